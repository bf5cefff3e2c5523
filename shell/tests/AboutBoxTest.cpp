// The About box: its texts and version line, OK by Enter and Esc, and the System Information button on
// each of its paths, with the registry and the program launcher replaced.
#include "ShellTestFixture.h"
#include <talmeo/document/FormsTwips.h>
#include <talmeo/shell/ProgramLauncher.h>
#include <talmeo/shell/RegistryApi.h>
#include <talmeo/shell/frmAbout.h>
#include <talmeo/shell/frmMain.h>
#include <talmeo/trig/Version.h>

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace talmeo {
namespace {

// The exact text of the message box the About box must show whenever System Information cannot be
// started; ExpectNotAvailableMessage compares the box's text with it.
const QString NotAvailable = QString::fromUtf8("Informazioni sul sistema non disponibili in questa fase.");

// A registry with the values a test puts in it; it records what was asked of it.
class FakeRegistry final : public RegistryApi {
public:
    // One stored registry value: its type code and its raw bytes, which QueryValue hands out
    // unchanged.
    struct Value {
        std::uint32_t Type;
        std::string Bytes;
    };
    // Keyed by key name and value name together, so one key can hold several values, as key "K"
    // does with five in the GetKeyValue test.
    std::map<std::pair<std::string, std::string>, Value> Values; // (key, value name) -> value
    // The access mask of every OpenKey call, in call order, including calls for keys that are not
    // found; the last test checks each one.
    std::vector<std::uint32_t> AccessAsked;
    // Keys opened and not yet closed; the tests expect 0 after each action, so each successful
    // OpenKey must be matched by a CloseKey.
    int OpenKeys = 0;

    // Succeeds only under HKeyLocalMachine and only for a key name that holds at least one value;
    // the handle is the 1-based position of the name in Keys_, so the first open gives 1, the
    // second 2, and 0 never names a key.
    long OpenKey(std::uint32_t Root, const std::string& KeyName, std::uint32_t, std::uint32_t Access,
                 RegistryKey& RetKey) override {
        AccessAsked.push_back(Access);
        if (Root != HKeyLocalMachine)
            return RegistryNotFound;
        // A key exists here only through its values: a key name with no stored value is reported
        // as not found.
        for (const auto& [Where, Stored] : Values) {
            if (Where.first == KeyName) {
                // Each open appends a new entry, even for a name that is already open, so a handle
                // is never reused.
                Keys_.push_back(KeyName);
                RetKey = Keys_.size();
                ++OpenKeys;
                return RegistrySuccess;
            }
        }
        return RegistryNotFound;
    }
    long QueryValue(RegistryKey Key, const std::string& ValueName, std::uint32_t& RetType,
                    unsigned char* Buffer, std::uint32_t& Size) override {
        // at(Key - 1) turns the 1-based handle back into the key name; a handle OpenKey never gave
        // throws instead of reading past the list.
        const auto Found = Values.find({Keys_.at(Key - 1), ValueName});
        if (Found == Values.end())
            return RegistryNotFound;
        // Size comes in as the buffer's capacity; a longer value is refused without copying, which
        // is how the 1500-character TooLong value fails.
        if (Found->second.Bytes.size() > Size)
            return 234; // ERROR_MORE_DATA
        // The bytes are copied as stored, with no terminator added, so the reader must cope with
        // values such as "ABCD" that carry none.
        std::memcpy(Buffer, Found->second.Bytes.data(), Found->second.Bytes.size());
        Size = static_cast<std::uint32_t>(Found->second.Bytes.size());
        RetType = Found->second.Type;
        return RegistrySuccess;
    }
    // Only lowers the count; the name stays in Keys_, so handles keep their numbers.
    long CloseKey(RegistryKey) override {
        --OpenKeys;
        return RegistrySuccess;
    }

private:
    std::vector<std::string> Keys_;
};

// A file exists only if its path is in Files; StartProgram records the path, or, with Starts
// false, fails without recording it.
class FakeLauncher final : public ProgramLauncher {
public:
    std::set<QString> Files;
    bool Starts = true;
    QStringList Started;

    bool FileExists(const QString& Path) override { return Files.count(Path) > 0; }
    bool StartProgram(const QString& Path) override {
        if (!Starts)
            return false;
        Started << Path;
        return true;
    }
};

class AboutBoxTest : public ShellTest {
protected:
    // The fakes go in after the base setup and come out before the base teardown, so every
    // frmAbout built in a test reads this registry and starts through this launcher.
    void SetUp() override {
        ShellTest::SetUp();
        ReplaceSystemRegistry(&Registry);
        ReplaceSystemLauncher(&Launcher);
    }
    void TearDown() override {
        ReplaceSystemRegistry(nullptr);
        ReplaceSystemLauncher(nullptr);
        ShellTest::TearDown();
    }
    // Must be called before the action that opens the box: the message is modal and would block
    // the test, so the handler checks its text and presses OK.
    void ExpectNotAvailableMessage() {
        ExpectDialog([](QWidget* Dialog) {
            auto* Message = qobject_cast<QMessageBox*>(Dialog);
            ASSERT_NE(Message, nullptr);
            EXPECT_EQ(Message->text(), NotAvailable);
            ASSERT_NE(Message->button(QMessageBox::Ok), nullptr);
            Message->button(QMessageBox::Ok)->click();
        });
    }

    FakeRegistry Registry;
    FakeLauncher Launcher;
};

// Builds the box directly, without the menu; sizes and positions are given in twips and converted
// by TwipsRect, so the comparisons hold whatever the screen's pixel scale.
TEST_F(AboutBoxTest, LoadFillsEveryTextFromTheTableAndTheVersion) {
    frmAbout About;
    EXPECT_EQ(About.windowTitle(), "Informazioni su TALMEO");
    EXPECT_EQ(Named<QLabel>(&About, "lblTitle")->text(), "TALMEO");
    EXPECT_EQ(Named<QLabel>(&About, "lblVersion")->text(),
              QStringLiteral("Versione ") + QStringLiteral(TALMEO_VERSION_TEXT));
    EXPECT_EQ(
        Named<QLabel>(&About, "lblDescription")->text(),
        QString::fromUtf8("TALMEO è una calcolatrice di triangoli. Si presenta al pubblico come la soluzione "
                          "per i problemi di trigonometria. E' più semplice da usare di una comune "
                          "calcolatrice !"));
    EXPECT_TRUE(Named<QLabel>(&About, "Label2")->text().startsWith("E-Mail: "));
    EXPECT_TRUE(Named<QLabel>(&About, "Label3")->text().startsWith("Tel: "));
    EXPECT_FALSE(Named<QLabel>(&About, "Label1")->text().isEmpty());
    EXPECT_FALSE(Named<QLabel>(&About, "lblDisclaimer")->text().isEmpty());
    EXPECT_EQ(Named<QPushButton>(&About, "cmdOK")->text(), "OK");
    EXPECT_EQ(Named<QPushButton>(&About, "cmdSysInfo")->text(), "&System Info...");
    EXPECT_TRUE(Named<QPushButton>(&About, "cmdOK")->isDefault());
    EXPECT_EQ(About.size(), TwipsRect(0, 0, 5865, 3630).size());
    EXPECT_EQ(About.minimumSize(), About.maximumSize()) << "fixed dialog frame";
    EXPECT_EQ(Named<QPushButton>(&About, "cmdOK")->geometry(), TwipsRect(4245, 2745, 1467, 345));
    EXPECT_EQ(Named<QLabel>(&About, "lblDescription")->geometry(), TwipsRect(2520, 1440, 3255, 1035));
    EXPECT_EQ(Named<QLabel>(&About, "picIcon")->pos(), TwipsRect(240, 240, 0, 0).topLeft());
}

// Runs the same checks twice, closing once with Enter and once with Esc; both must act as exactly
// one click on cmdOK and hide the box.
TEST_F(AboutBoxTest, MenuShowsItModallyAndEnterOrEscPressesOk) {
    frmMain* Main = StartMainWindow();
    Main->setGeometry(40, 40, 500, 400); // on every test screen, so that centring needs no clamping
    for (const Qt::Key Key : {Qt::Key_Return, Qt::Key_Escape}) {
        bool Seen = false;
        ExpectDialog([&](QWidget* Dialog) {
            Seen = true;
            auto* About = qobject_cast<frmAbout*>(Dialog);
            ASSERT_NE(About, nullptr);
            EXPECT_EQ(About->parentWidget(), Main);
            EXPECT_TRUE(About->isModal());
            // Qt centres the outer frame; without a window manager it allows for a frame it cannot see
            // yet (up to 10 pixels across and 40 down), so the inner rectangle sits that much higher.
            const QPoint Offset = About->geometry().center() - Main->geometry().center();
            EXPECT_LE(std::abs(Offset.x()), 10) << "centred over the main window";
            EXPECT_LE(std::abs(Offset.y()), 40) << "centred over the main window";
            // Close only: no minimise or maximise button is asked for, and a minimised box comes back.
            const Qt::WindowFlags Flags = About->windowFlags();
            EXPECT_TRUE(Flags & Qt::WindowCloseButtonHint);
            EXPECT_FALSE(Flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            EXPECT_EQ(About->minimumSize(), About->maximumSize());
            About->setWindowState(Qt::WindowMinimized);
            // The box must come back from minimised by itself within 2 seconds.
            QTRY_VERIFY_WITH_TIMEOUT(!(About->windowState() & Qt::WindowMinimized), 2000);
            QSignalSpy OkClicks(Named<QPushButton>(About, "cmdOK"), &QPushButton::clicked);
            QTest::keyClick(About, Key);
            EXPECT_EQ(OkClicks.count(), 1);
            EXPECT_FALSE(About->isVisible());
        });
        // The handler registered above runs while the menu's modal box is open; Seen proves it ran
        // for this key.
        MenuEntry(Main, "mnuHelpAbout")->trigger();
        EXPECT_TRUE(Seen) << Key;
    }
}

TEST_F(AboutBoxTest, SystemInformationStartsTheProgramTheRegistryNames) {
    struct Case {
        const char* Name;
        bool HasPath;
        bool HasFolder;
        bool FileInFolder;
        bool Starts;
        const char* ExpectedStart; // nullptr: the message box instead
    };
    // The path entry is used as it stands; the folder entry is joined with "MSINFO32.EXE" and used
    // only when that file exists; when no program is found, or the found one fails to start, the
    // message box appears and nothing is recorded.
    const Case Cases[] = {
        {"path entry", true, true, true, true, "C:\\Programmi\\msinfo32.exe"},
        {"folder entry with the program", false, true, true, true, "C:\\Strumenti\\MSINFO32.EXE"},
        {"folder entry without the program", false, true, false, true, nullptr},
        {"neither entry", false, false, false, true, nullptr},
        {"path entry that does not start", true, false, false, false, nullptr},
    };
    for (const Case& Each : Cases) {
        SCOPED_TRACE(Each.Name);
        Registry.Values.clear();
        Launcher.Files.clear();
        Launcher.Started.clear();
        if (Each.HasPath)
            Registry.Values[{SysInfoPathKey, SysInfoPathValue}] = {
                RegistryTypeText, std::string("C:\\Programmi\\msinfo32.exe\0", 27)};
        if (Each.HasFolder)
            Registry.Values[{SysInfoFolderKey, SysInfoFolderValue}] = {RegistryTypeText, "C:\\Strumenti"};
        if (Each.FileInFolder)
            Launcher.Files.insert("C:\\Strumenti\\MSINFO32.EXE");
        Launcher.Starts = Each.Starts;

        frmAbout About;
        About.setWindowModality(Qt::NonModal); // shown by the test itself, not by the menu
        About.show();
        // The handler is registered before the click because the message box is modal.
        if (Each.ExpectedStart == nullptr)
            ExpectNotAvailableMessage();
        QTest::mouseClick(Named<QPushButton>(&About, "cmdSysInfo"), Qt::LeftButton);
        ProcessEvents();
        if (Each.ExpectedStart != nullptr)
            EXPECT_EQ(Launcher.Started, QStringList{Each.ExpectedStart});
        else
            EXPECT_TRUE(Launcher.Started.isEmpty());
        EXPECT_TRUE(About.isVisible()) << "the About box stays open";
        EXPECT_EQ(Registry.OpenKeys, 0) << "every opened key is closed again";
    }
}

TEST_F(AboutBoxTest, WithoutARegistryTheButtonSaysSystemInformationIsNotAvailable) {
    // Takes the fake registry out again so the box finds none; the fake launcher stays, and it
    // must not be asked to start anything.
    ReplaceSystemRegistry(nullptr);
    frmAbout About;
    ExpectNotAvailableMessage();
    About.StartSysInfo();
    EXPECT_TRUE(Launcher.Started.isEmpty());
}

TEST_F(AboutBoxTest, GetKeyValueReadsTextsAndNumbersAndAsksOnlyToRead) {
    // The length 10 keeps bytes after the NUL; the expected "C:\\X" shows that reading stops at
    // the first NUL.
    Registry.Values[{"K", "Text"}] = {RegistryTypeText, std::string("C:\\X\0resto", 10)};
    Registry.Values[{"K", "Unterminated"}] = {RegistryTypeText, "ABCD"};
    // The expected 305419896 shows that a dword value is read as a number and written in decimal.
    Registry.Values[{"K", "Number"}] = {RegistryTypeDword, std::string("\x78\x56\x34\x12", 4)};
    // A type that is neither RegistryTypeText nor RegistryTypeDword: the read still reports
    // success but leaves KeyVal as it was.
    Registry.Values[{"K", "Binary"}] = {3, "\x01\x02"};
    Registry.Values[{"K", "TooLong"}] = {RegistryTypeText, std::string(1500, 'x')};
    frmAbout About;
    struct Case {
        const char* Key;
        const char* Value;
        bool Read;
        const char* Expected;
    };
    // Read is GetKeyValue's result, Expected is KeyVal afterwards: every failed read empties
    // KeyVal, while the binary value succeeds and keeps "prima".
    const Case Cases[] = {
        {"K", "Text", true, "C:\\X"},       {"K", "Unterminated", true, "ABCD"},
        {"K", "Number", true, "305419896"}, {"K", "Binary", true, "prima"},
        {"K", "Missing", false, ""},        {"Nessuna", "Text", false, ""},
        {"K", "TooLong", false, ""},
    };
    for (const Case& Each : Cases) {
        // Set again on each pass, so that a case that does not write KeyVal shows up as "prima".
        QString KeyVal = "prima";
        EXPECT_EQ(About.GetKeyValue(HKeyLocalMachine, Each.Key, Each.Value, KeyVal), Each.Read) << Each.Value;
        EXPECT_EQ(KeyVal, QString::fromLatin1(Each.Expected)) << Each.Value;
    }
    // After seven reads, the failing ones included, no key may be left open.
    EXPECT_EQ(Registry.OpenKeys, 0);
    for (const std::uint32_t Access : Registry.AccessAsked)
        EXPECT_EQ(Access, 0x20019u) << "read access (KEY_READ) only";
}

} // namespace
} // namespace talmeo
