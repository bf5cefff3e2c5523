/*
 * Builds the modal information dialog: its controls are placed in twips and tagged with
 * string-table numbers, then Form_Load fills in their texts and sets the version and title last.
 * The System Info button reads a program path from the registry through RegistryApi and starts it
 * through ProgramLauncher; when neither registry entry leads to a program that starts, a message
 * box is shown instead. The dialog paints a two-tone separator line itself, and it does not stay
 * minimised.
 */
#include <talmeo/shell/frmAbout.h>

#include <talmeo/document/FormsTwips.h>
#include <talmeo/shell/ApplicationInfo.h>
#include <talmeo/shell/ApplyResourceStrings.h>
#include <talmeo/shell/ProgramLauncher.h>
#include <talmeo/shell/RegistryApi.h>

#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <array>
#include <cstring>

namespace talmeo {
namespace {

// Read access only: the System Information entries are never written.
constexpr std::uint32_t KeyReadAccess = 0x20019; // KEY_READ
// The number of bytes read for one registry value; a value that does not fit counts as unreadable.
constexpr std::uint32_t ValueBufferSize = 1024;

// Creates a top-left aligned label whose Tag holds its string-table number, with the position and
// size given in twips.
QLabel* AddLabel(QWidget* Form, const char* Name, const char* Tag, int Left, int Top, int Width, int Height) {
    auto* Caption = new QLabel(Form);
    Caption->setObjectName(QString::fromLatin1(Name));
    Caption->setProperty("Tag", QString::fromLatin1(Tag));
    Caption->setGeometry(TwipsRect(Left, Top, Width, Height));
    Caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return Caption;
}

// Buttons carry their string-table number in Tag, as the labels do.
QPushButton* AddButton(QWidget* Form, const char* Name, const char* Tag, int Left, int Top, int Width,
                       int Height) {
    auto* Button = new QPushButton(Form);
    Button->setObjectName(QString::fromLatin1(Name));
    Button->setProperty("Tag", QString::fromLatin1(Tag));
    Button->setGeometry(TwipsRect(Left, Top, Width, Height));
    return Button;
}

} // namespace

// The controls must exist before Form_Load, which fills in their texts.
frmAbout::frmAbout(QWidget* Owner) : QDialog(Owner) {
    BuildControls();
    Form_Load();
}

void frmAbout::BuildControls() {
    setObjectName(QStringLiteral("frmAbout"));
    // The dialog's own Tag names its title text.
    setProperty("Tag", QStringLiteral("1069"));
    // Fixed dialog frame: no minimise, no maximise, no resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Only the size of this twips rectangle is kept, as the dialog's fixed size.
    setFixedSize(TwipsRect(0, 0, 5865, 3630).size());
    setModal(true);

    // The picture box sizes itself to its picture.
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    const QPixmap Picture = ApplicationPicture(64);
    picIcon->setPixmap(Picture);
    picIcon->setAutoFillBackground(true);
    QPalette IconPalette = picIcon->palette();
    IconPalette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    picIcon->setPalette(IconPalette);
    // Only the top-left corner comes from the twips rectangle; the size is the picture's own.
    picIcon->setGeometry(QRect(TwipsRect(240, 240, 2010, 2010).topLeft(), Picture.size()));

    Label1 = AddLabel(this, "Label1", "1048", 2520, 240, 3255, 240);
    Label2 = AddLabel(this, "Label2", "1062", 2520, 480, 3255, 240);
    Label3 = AddLabel(this, "Label3", "1063", 2520, 720, 3255, 240);
    lblTitle = AddLabel(this, "lblTitle", "1074", 2520, 1080, 735, 240);
    lblVersion = AddLabel(this, "lblVersion", "1073", 3360, 1080, 1575, 225);
    lblDescription = AddLabel(this, "lblDescription", "1075", 2520, 1440, 3255, 1035);
    lblDescription->setWordWrap(true);
    lblDisclaimer = AddLabel(this, "lblDisclaimer", "1072", 255, 2745, 3870, 825);
    lblDisclaimer->setWordWrap(true);

    cmdOK = AddButton(this, "cmdOK", "1071", 4245, 2745, 1467, 345);
    cmdOK->setDefault(true);
    cmdSysInfo = AddButton(this, "cmdSysInfo", "1070", 4260, 3195, 1452, 345);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    // Esc presses OK (a plain reject would skip OK's Click).
    auto* Escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(Escape, &QShortcut::activated, cmdOK, &QPushButton::click);
    cmdOK->setFocus(Qt::OtherFocusReason);
}

void frmAbout::Form_Load() {
    ApplyResourceStrings(this);
    // Set after ApplyResourceStrings, so these two texts are the last ones written to their
    // labels.
    lblVersion->setText(QStringLiteral("Versione ") + ApplicationVersionText());
    lblTitle->setText(QString::fromLatin1(ApplicationTitle).toUpper());
}

void frmAbout::paintEvent(QPaintEvent* Event) {
    QDialog::paintEvent(Event);
    QPainter Painter(this);
    // The separator's row and right end, both converted from twips.
    const int Y = TwipsToPixels(2520);
    const int Right = TwipsToPixels(5657);
    // Line1(0): white, two pixels wide, just below Line1(1), which is grey and one pixel wide.
    Painter.fillRect(QRect(QPoint(TwipsToPixels(240), Y), QPoint(Right, Y + 1)), Qt::white);
    // Painted after the white band, so the grey covers the band's first row and starts a little
    // further left; the white stays visible only on the row below.
    Painter.fillRect(QRect(QPoint(TwipsToPixels(225), Y), QPoint(Right, Y)), QColor(0x80, 0x80, 0x80));
}

void frmAbout::cmdOK_Click() {
    accept();
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

// The folder key is tried only when the path key cannot be read. A path that is read but fails to
// start goes straight to the message, and so does a folder with no MSINFO32.EXE in it.
void frmAbout::StartSysInfo() {
    ProgramLauncher& Launcher = SystemLauncher();
    QString SysInfoPath;
    if (GetKeyValue(HKeyLocalMachine, QString::fromLatin1(SysInfoPathKey),
                    QString::fromLatin1(SysInfoPathValue), SysInfoPath)) {
        if (Launcher.StartProgram(SysInfoPath))
            return;
    } else if (GetKeyValue(HKeyLocalMachine, QString::fromLatin1(SysInfoFolderKey),
                           QString::fromLatin1(SysInfoFolderValue), SysInfoPath)) {
        const QString Program = SysInfoPath + QStringLiteral("\\MSINFO32.EXE");
        if (Launcher.FileExists(Program) && Launcher.StartProgram(Program))
            return;
    }
    QMessageBox Message(QMessageBox::NoIcon, QString::fromLatin1(ApplicationTitle),
                        QStringLiteral("Informazioni sul sistema non disponibili in questa fase."),
                        QMessageBox::Ok, this);
    Message.exec();
}

// Fills KeyVal from the named value under KeyName and returns whether the key opened and the value
// was read. KeyVal is cleared on failure, and left as it was for value types other than text and
// DWORD.
bool frmAbout::GetKeyValue(std::uint32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                           QString& KeyVal) {
    RegistryApi& Registry = SystemRegistry();
    RegistryKey Key = 0;
    // The key is opened for reading only, with the access mask above.
    if (Registry.OpenKey(KeyRoot, KeyName.toStdString(), 0, KeyReadAccess, Key) != RegistrySuccess) {
        KeyVal.clear();
        return false;
    }
    // The buffer starts zeroed, so bytes the registry did not write read as NUL.
    std::array<unsigned char, ValueBufferSize> Buffer{};
    std::uint32_t Size = ValueBufferSize;
    std::uint32_t Type = 0;
    const long Result = Registry.QueryValue(Key, SubKeyRef.toStdString(), Type, Buffer.data(), Size);
    // The key is closed before the result is checked, so it is closed on success and on failure
    // alike.
    Registry.CloseKey(Key);
    // A failed query, or a reported size beyond the buffer's capacity, counts as no value.
    if (Result != RegistrySuccess || Size > ValueBufferSize) {
        KeyVal.clear();
        return false;
    }
    if (Type == RegistryTypeText) {
        // A stored text need not end in NUL: read no further than what the registry wrote.
        const auto* Text = reinterpret_cast<const char*>(Buffer.data());
        // The text is decoded in the local 8-bit code page.
        KeyVal = QString::fromLocal8Bit(Text, static_cast<qsizetype>(::strnlen(Text, Size)));
    } else if (Type == RegistryTypeDword && Size >= 4) {
        std::uint32_t Number = 0;
        std::memcpy(&Number, Buffer.data(), sizeof Number); // little-endian, as REG_DWORD is stored
        KeyVal = QString::number(Number);
    }
    return true;
}

void frmAbout::changeEvent(QEvent* Event) {
    QDialog::changeEvent(Event);
    // A minimised dialog is restored on the next turn of the event loop, unless it has been hidden
    // by then.
    if (Event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                setWindowState(windowState() & ~Qt::WindowMinimized);
        });
}

} // namespace talmeo
