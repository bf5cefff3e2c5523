// Visualizza > Svolgimento: a window beside the main window (not modal) with the worked solution of the
// active document window, typeset, selectable, written again whenever that document recalculates or
// changes unit, and following the active document; its buttons copy it (plain text and HTML), print it
// with a preview and save it as HTML or PDF; Esc and Ctrl+W close it. Its text is the one the command
// line and the Python module give for the same problem.
#include "ShellTestFixture.h"
#include <talmeo/document/frmDocument.h>
#include <talmeo/shell/frmMain.h>
#include <talmeo/shell/frmSvolgimento.h>
#include <talmeo/solver/WorkedSolution.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace talmeo {
namespace {

using SvolgimentoTest = ShellTest;

frmDocument* ActiveDocument(frmMain* Main) {
    return qobject_cast<frmDocument*>(Main->ActiveDocument()->widget());
}

frmSvolgimento* OpenSvolgimento(frmMain* Main) {
    MenuEntry(Main, "mnuViewSvolgimento")->trigger();
    auto* Window = Main->findChild<frmSvolgimento*>();
    EXPECT_NE(Window, nullptr);
    return Window;
}

QString WorkedLines(frmDocument* Doc) {
    return QString::fromStdString(WorkedSolutionLines(Doc->GetProblem()));
}

// A value committed as the window commits it.
void Give(frmDocument* Doc, int Id, const char* Value) {
    Doc->Text1(ElementOfCode(Id))->setText(QString::fromUtf8(Value));
    Doc->Check1(ElementOfCode(Id))->click();
}

TEST_F(SvolgimentoTest, TheViewMenuOpensTheWorkedSolutionOfTheActiveDocument) {
    frmMain* Main = StartMainWindow();
    EXPECT_EQ(MenuEntry(Main, "mnuViewSvolgimento")->text(), "S&volgimento");
    EXPECT_TRUE(Menu(Main, "mnuView")->actions().contains(MenuEntry(Main, "mnuViewSvolgimento")));
    frmSvolgimento* Window = OpenSvolgimento(Main);
    ASSERT_NE(Window, nullptr);
    EXPECT_TRUE(Window->isVisible());
    EXPECT_TRUE(Window->isWindow());
    EXPECT_FALSE(Window->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Window->windowTitle(), "Svolgimento");
    QTextBrowser* Text = Named<QTextBrowser>(Window, "Text1");
    QLabel* Figure = Named<QLabel>(Window, "Figure");
    EXPECT_TRUE(Text->isReadOnly());
    EXPECT_TRUE(Text->textInteractionFlags() & Qt::TextSelectableByMouse);
    frmDocument* Doc = ActiveDocument(Main);
    EXPECT_EQ(Window->PlainText(), WorkedLines(Doc));
    EXPECT_EQ(Window->PlainText(), Doc->WorkedText());
    EXPECT_TRUE(Window->PlainText().contains("Dato che i tre lati sono uguali")); // 100, 100, 100

    // Typeset: Greek letters and pi in the formulas, the element captions as they are in the values.
    const QString Shown = Text->toPlainText().simplified();
    EXPECT_TRUE(Shown.contains(QString::fromUtf8("α = β = γ = π / 3"))) << Shown.toStdString();
    EXPECT_TRUE(Shown.contains(QString::fromUtf8("Superficie = a · b · sin(γ) / 2"))) << Shown.toStdString();
    EXPECT_FALSE(Shown.contains("PIGRECO"));
    // The triangle beside the steps.
    EXPECT_FALSE(Figure->pixmap().isNull());
    EXPECT_TRUE(Figure->isVisible());

    // Selecting and copying in the view puts the selection on the clipboard.
    Text->selectAll();
    Text->copy();
    EXPECT_TRUE(
        QApplication::clipboard()->text().simplified().contains(QString::fromUtf8("α = β = γ = π / 3")));

    // The main window stays usable: the same menu entry again keeps one window.
    OpenSvolgimento(Main);
    EXPECT_EQ(Main->findChildren<frmSvolgimento*>().size(), 1);
}

TEST_F(SvolgimentoTest, RefreshedOnRecalculationAndUnitAndFollowsTheActiveDocument) {
    frmMain* Main = StartMainWindow();
    frmSvolgimento* Window = OpenSvolgimento(Main);
    ASSERT_NE(Window, nullptr);
    frmDocument* First = ActiveDocument(Main);

    First->Option1(AngleUnit::Deg)->click();
    EXPECT_TRUE(
        Window->PlainText().startsWith("Angoli misurati con gradi Sessadecimali (angolo giro = 360)\n"));
    EXPECT_EQ(Window->PlainText(), WorkedLines(First));

    // A recalculation: the text follows, step by step up to the failing test and its reason.
    Give(First, 3, "300");
    EXPECT_EQ(First->GetLastOutcome(), Outcome::None);
    EXPECT_TRUE(Window->PlainText().contains(QString::fromUtf8("c < a + b: 300 < 100 + 100 = 200: no\n")))
        << Window->PlainText().toStdString();
    EXPECT_TRUE(Window->PlainText().endsWith(
        QString::fromUtf8("Impossibile costruire triangoli: Il lato c (300) è troppo lungo: ogni lato deve "
                          "essere minore della somma degli altri due, a + b = 200.\n")))
        << Window->PlainText().toStdString();

    // A second document becomes the active one: the window shows it.
    MenuEntry(Main, "mnuFileNew")->trigger();
    ProcessEvents();
    frmDocument* Second = ActiveDocument(Main);
    ASSERT_NE(Second, First);
    EXPECT_EQ(Window->PlainText(), WorkedLines(Second));
    // The first one no longer writes into it.
    First->Option1(AngleUnit::Rad)->click();
    EXPECT_EQ(Window->PlainText(), WorkedLines(Second));

    // No document left.
    MenuEntry(Main, "mnuFileClose")->trigger();
    ProcessEvents();
    MenuEntry(Main, "mnuFileClose")->trigger();
    ProcessEvents();
    EXPECT_EQ(Window->PlainText(), "Nessun triangolo aperto.");
    EXPECT_EQ(Named<QTextBrowser>(Window, "Text1")->toPlainText(), "Nessun triangolo aperto.");
}

TEST_F(SvolgimentoTest, EscAndCtrlWCloseTheWindow) {
    frmMain* Main = StartMainWindow();
    for (const QKeyCombination Keys :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL | Qt::Key_W)}) {
        frmSvolgimento* Window = OpenSvolgimento(Main);
        ASSERT_NE(Window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
        // The keys work wherever the focus is in the window: in the text and on a button.
        for (QWidget* Focus : {static_cast<QWidget*>(Named<QTextBrowser>(Window, "Text1")),
                               static_cast<QWidget*>(Named<QPushButton>(Window, "cmdSave"))}) {
            if (!Window->isVisible()) {
                OpenSvolgimento(Main);
                ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
            }
            Focus->setFocus();
            Window->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Window; }, 5000));
            QTest::keyClick(Focus, Keys.key(), Keys.keyboardModifiers());
            EXPECT_FALSE(Window->isVisible()) << QKeySequence(Keys).toString().toStdString();
        }
        // Only the worked solution closed: the main window and its document stay.
        EXPECT_TRUE(Main->isVisible());
        EXPECT_NE(Main->ActiveDocument(), nullptr);
    }
}

TEST_F(SvolgimentoTest, CopyPutsPlainTextAndHtmlOnTheClipboard) {
    frmMain* Main = StartMainWindow();
    frmSvolgimento* Window = OpenSvolgimento(Main);
    ASSERT_NE(Window, nullptr);
    Give(ActiveDocument(Main), 3, "120");
    Named<QPushButton>(Window, "cmdCopy")->click();
    const QMimeData* Data = QApplication::clipboard()->mimeData();
    ASSERT_NE(Data, nullptr);
    EXPECT_EQ(Data->text(), Window->PlainText());
    ASSERT_TRUE(Data->hasHtml());
    EXPECT_EQ(Data->html(), Window->HtmlPage());
    EXPECT_TRUE(Data->html().startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(Data->html().contains("arccos(("));
    EXPECT_TRUE(Data->html().contains("<sup>2</sup>"));
}

TEST_F(SvolgimentoTest, SavesAsHtmlOrPdfAndRefusesOtherNames) {
    frmMain* Main = StartMainWindow();
    frmSvolgimento* Window = OpenSvolgimento(Main);
    ASSERT_NE(Window, nullptr);
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());

    const QString Html = Folder.filePath("svolgimento.html");
    ASSERT_TRUE(Window->SaveTo(Html));
    QFile Page(Html);
    ASSERT_TRUE(Page.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(Page.readAll()), Window->HtmlPage());

    const QString Pdf = Folder.filePath("svolgimento.pdf");
    ASSERT_TRUE(Window->SaveTo(Pdf));
    QFile Document(Pdf);
    ASSERT_TRUE(Document.open(QIODevice::ReadOnly));
    const QByteArray Bytes = Document.readAll();
    EXPECT_TRUE(Bytes.startsWith("%PDF-"));
    EXPECT_GT(Bytes.size(), 1000);
    EXPECT_FALSE(QFile::exists(Pdf + ".part"));

    // Another ending, or a folder that does not exist: nothing written.
    EXPECT_FALSE(Window->SaveTo(Folder.filePath("svolgimento.txt")));
    EXPECT_FALSE(QFile::exists(Folder.filePath("svolgimento.txt")));
    EXPECT_FALSE(Window->SaveTo(Folder.filePath("missing/svolgimento.html")));
    EXPECT_FALSE(Window->SaveTo(Folder.filePath("missing/svolgimento.pdf")));
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(SvolgimentoTest, PrintShowsAPreviewOfTheTypesetPages) {
    frmMain* Main = StartMainWindow();
    frmSvolgimento* Window = OpenSvolgimento(Main);
    ASSERT_NE(Window, nullptr);
    bool Previewed = false;
    ExpectDialog([&](QWidget* Modal) {
        auto* Preview = qobject_cast<QPrintPreviewDialog*>(Modal);
        ASSERT_NE(Preview, nullptr) << Modal->metaObject()->className();
        auto* Pages = Preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(Pages, nullptr);
        Pages->updatePreview();
        EXPECT_GE(Pages->pageCount(), 1);
        Previewed = true;
        Preview->reject();
    });
    Named<QPushButton>(Window, "cmdPrint")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Previewed; }, 10000));
}

// The output of a program, or "" with the reason added as a failure.
QString RunProgram(const QString& Program, const QStringList& Arguments,
                   const QProcessEnvironment& Environment) {
    QProcess Process;
    Process.setProcessEnvironment(Environment);
    Process.start(Program, Arguments);
    if (!Process.waitForFinished(60000) || Process.exitCode() != 0) {
        ADD_FAILURE() << Program.toStdString() << " failed: " << Process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(Process.readAllStandardOutput());
}

TEST_F(SvolgimentoTest, TheWindowTheCommandLineAndPythonGiveTheSameText) {
    frmMain* Main = StartMainWindow();
    frmSvolgimento* Window = OpenSvolgimento(Main);
    ASSERT_NE(Window, nullptr);
    frmDocument* Doc = ActiveDocument(Main);
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert("LC_ALL", "C");
    Environment.insert("PYTHONPATH", TALMEO_PYTHON_PATH);
    Environment.insert("PYTHONDONTWRITEBYTECODE", "1");
    const bool WithPython = QDir(QStringLiteral(TALMEO_PYTHON_PATH "/talmeo")).exists();
    // An instrumented module needs the sanitizer runtimes loaded before the interpreter, which is not.
    QProcessEnvironment PythonEnvironment = Environment;
    if (!QString::fromUtf8(TALMEO_PYTHON_PRELOAD).isEmpty()) {
        PythonEnvironment.insert("LD_PRELOAD", TALMEO_PYTHON_PRELOAD);
        PythonEnvironment.insert("ASAN_OPTIONS", "detect_leaks=0");
    }

    struct Problem {
        int Unit; // the window's unit button
        const char* CliUnit;
        std::vector<std::pair<int, const char*>> Given; // in the order typed
        std::vector<const char*> Names;
    };
    const Problem Problems[] = {
        {2, "grad", {{1, "3"}, {2, "4"}, {7, "5"}}, {"a", "b", "area"}},           // two triangles
        {1, "dms", {{3, "2"}, {4, "100"}, {5, "80,3"}}, {"c", "alfa", "beta"}},    // none
        {3, "rad", {{8, "12"}, {1, "3"}, {5, "0,9"}}, {"perimeter", "a", "beta"}}, // a search
    };
    for (const Problem& P : Problems) {
        Doc->Option1(AngleUnitOfCode(P.Unit))->click();
        QStringList CliArguments = {"solve", "--explain", "--unit", P.CliUnit};
        QString Python = "import sys, talmeo\nsys.stdout.write(talmeo.solve(";
        for (std::size_t k = 0; k < P.Given.size(); ++k) {
            Give(Doc, P.Given[k].first, P.Given[k].second);
            CliArguments << QString(P.Names[k]) + "=" + P.Given[k].second;
            Python += QString(P.Names[k]) + "='" + P.Given[k].second + "', ";
        }
        Python += QString("unit='") + P.CliUnit + "').explain())\n";
        const QString Shown = Window->PlainText();
        ASSERT_TRUE(Shown.startsWith("Angoli misurati")) << Shown.toStdString();

        // The command line writes the solution, a blank line, then the worked solution.
        const QString Cli = RunProgram(TALMEO_CLI_PATH, CliArguments, Environment);
        const qsizetype Blank = Cli.indexOf("\n\n");
        ASSERT_GE(Blank, 0) << Cli.toStdString();
        EXPECT_EQ(Cli.mid(Blank + 2), Shown) << CliArguments.join(' ').toStdString();
        if (WithPython) {
            EXPECT_EQ(RunProgram("python3", {"-c", Python}, PythonEnvironment), Shown)
                << Python.toStdString();
        }
    }
    if (!WithPython)
        GTEST_SKIP() << "the Python module is not built here: window and command line compared only";
}

} // namespace
} // namespace talmeo
