// Taking the results away: the Modifica menu and the clipboard, exporting the drawing, printing.
#include "ShellTestFixture.h"
#include <talmeo/document/SolutionReport.h>
#include <talmeo/document/frmDocument.h>
#include <talmeo/shell/frmMain.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace talmeo {
namespace {

class TakeAwayTest : public ShellTest {};

// Joins the captions of a menu's actions into one list, a separator becoming "-", so that a menu's
// whole layout is checked by a single comparison; the "&" mnemonic markers stay in the captions.
QStringList Captions(const QList<QAction*>& Actions) {
    QStringList Out;
    for (const QAction* Action : Actions)
        Out << (Action->isSeparator() ? QStringLiteral("-") : Action->text());
    return Out;
}

// Output of a poppler tool on File, or the empty text when it cannot run.
QString Poppler(const QString& Tool, const QStringList& Arguments) {
    QProcess Run;
    Run.start(Tool, Arguments);
    // A tool that cannot start, runs longer than 20 seconds or exits with a nonzero code gives the
    // empty text, so callers can test for emptiness and stop on a missing tool.
    if (!Run.waitForFinished(20000) || Run.exitCode() != 0)
        return {};
    return QString::fromUtf8(Run.readAllStandardOutput());
}

// The menu bar order, the File and Modifica entries in their order with separators, and the two
// shortcuts.
TEST_F(TakeAwayTest, ModificaSitsBetweenFileAndVisualizzaAndFileKeepsItsEntriesInOrder) {
    frmMain* Main = StartMainWindow();
    EXPECT_EQ(Captions(Main->menuBar()->actions()),
              (QStringList{"&File", "&Modifica", "&Visualizza", "Fi&nestra", "&?"}));
    EXPECT_EQ(Captions(Menu(Main, "mnuFile")->actions()),
              (QStringList{"Nu&ovo", "&Chiudi", "-", "Es&porta disegno...", "&Stampa...", "-", "&Esci"}));
    EXPECT_EQ(Captions(Menu(Main, "mnuEdit")->actions()),
              (QStringList{"&Annulla", "&Ripristina", "-", "&Copia risultati", "Copia &disegno"}));
    EXPECT_EQ(MenuEntry(Main, "mnuEditCopyResults")->shortcut(), QKeySequence("Ctrl+Shift+C"));
    EXPECT_EQ(MenuEntry(Main, "mnuFilePrint")->shortcut(), QKeySequence("Ctrl+P"));
}

// The four commands start enabled because the main window starts with a document open. They turn
// off when the last document closes and on again after Nuovo.
TEST_F(TakeAwayTest, CommandsAreDisabledWhileNoDocumentIsOpen) {
    frmMain* Main = StartMainWindow();
    const QList<QAction*> Commands{MenuEntry(Main, "mnuEditCopyResults"),
                                   MenuEntry(Main, "mnuEditCopyDrawing"), MenuEntry(Main, "mnuFileExport"),
                                   MenuEntry(Main, "mnuFilePrint")};
    for (QAction* Command : Commands)
        EXPECT_TRUE(Command->isEnabled()) << Command->objectName().toStdString();
    MenuEntry(Main, "mnuFileClose")->trigger();
    ProcessEvents();
    for (QAction* Command : Commands)
        EXPECT_FALSE(Command->isEnabled()) << Command->objectName().toStdString();
    // The clipboard is filled first, so that a disabled command leaving it alone can be seen.
    QGuiApplication::clipboard()->setText("kept");
    MenuEntry(Main, "mnuEditCopyResults")->trigger(); // a disabled action does nothing
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    MenuEntry(Main, "mnuFileNew")->trigger();
    ProcessEvents();
    for (QAction* Command : Commands)
        EXPECT_TRUE(Command->isEnabled()) << Command->objectName().toStdString();
}

// Inside a text field, Ctrl+C copies only the field's selection, while Ctrl+Shift+C copies the
// whole solution even though the focus is still in that field.
TEST_F(TakeAwayTest, CtrlShiftCCopiesTheSolutionAsTextAndHtmlWhileCtrlCInAFieldCopiesItsSelection) {
    frmMain* Main = StartMainWindow();
    frmDocument* Doc = Main->ActiveFrmDocument();
    ASSERT_NE(Doc, nullptr);
    QLineEdit* Field = Doc->findChildren<QLineEdit*>().value(0);
    ASSERT_NE(Field, nullptr);
    Field->setFocus();
    ProcessEvents();
    ASSERT_EQ(QApplication::focusWidget(), Field);
    // The first field holds 100 for side a, so selecting its first two characters gives "10".
    Field->setSelection(0, 2);
    ASSERT_EQ(Field->selectedText(), "10");
    QTest::keyClick(Field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "10");

    QTest::keyClick(Field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(Data, nullptr);
    // The unit and the given elements under the status, then the elements and properties.
    EXPECT_EQ(Data->text(), "E' possibile costruire un solo triangolo\n"
                            "Unit\u00e0 angolare: Grad\n"
                            "Elementi dati: a = 100; b = 100; c = 100\n"
                            "a = 100\nb = 100\nc = 100\nAlfa = 66,6666666666667\nBeta = 66,6666666666667\n"
                            "Gamma = 66,6666666666667\nSuperficie = 4330,12701892219\nPerimetro = 300\n"
                            "ha = 86,6025403784439\nhb = 86,6025403784439\nhc = 86,6025403784439\n"
                            "ma = 86,6025403784439\nmb = 86,6025403784439\nmc = 86,6025403784439\n"
                            "ta = 86,6025403784439\ntb = 86,6025403784439\ntc = 86,6025403784439\n"
                            "r = 28,8675134594813\nR = 57,7350269189626\nra = 86,6025403784439\n"
                            "rb = 86,6025403784439\nrc = 86,6025403784439\ns = 150\n"
                            "tipo = equilatero, acutangolo\n");
    // The clipboard also carries an HTML version: a table with one row per element, the caption
    // left-aligned and the value right-aligned, still with the decimal comma.
    ASSERT_TRUE(Data->hasHtml());
    const QString Html = Data->html();
    EXPECT_TRUE(Html.contains("<table"));
    EXPECT_TRUE(
        Html.contains("<tr><th align=\"left\">Superficie</th><td align=\"right\">4330,12701892219</td></tr>"))
        << Html.toStdString();
    EXPECT_TRUE(Html.contains("<tr><th align=\"left\">R</th><td align=\"right\">57,7350269189626</td></tr>"))
        << Html.toStdString();
    // Either form of the apostrophe is accepted, escaped or not.
    EXPECT_TRUE(Html.contains("<p>E&#x27;") || Html.contains("<p>E'")) << Html.toStdString();
}

// A solution built by hand, with no window, checks the layout when there are two triangles.
TEST_F(TakeAwayTest, TwoTrianglesAreBothCopied) {
    frmDocument::ShownSolution Two;
    Two.Status = "E' possibile costruire due triangoli";
    // Each array gives one triangle's values by position, as the checks below read them: index 1
    // is shown as a, index 3 as c and the last index as Perimetro.
    std::array<QString, 9> First{"", "8", "10", "1", "50", "73", "57", "S1", "P1"};
    std::array<QString, 9> Second{"", "8", "10", "2", "50", "107", "23", "S2", "P2"};
    Two.Triangles = {First, Second};
    const QString Text = SolutionPlainText(Two);
    // In the text, each triangle has its own numbered heading and the triangles come one after
    // another.
    EXPECT_TRUE(Text.startsWith("E' possibile costruire due triangoli\n1° Triangolo\na = 8\n"));
    EXPECT_TRUE(Text.contains("Perimetro = P1\n2° Triangolo\na = 8\n"));
    EXPECT_TRUE(Text.endsWith("Perimetro = P2\n"));
    // In the HTML, the triangles sit side by side: one column per triangle, so the c row holds 1
    // and then 2.
    const QString Html = SolutionHtml(Two, "Talmeo  1");
    EXPECT_TRUE(Html.contains("<th>1° Triangolo</th><th>2° Triangolo</th>"));
    EXPECT_TRUE(
        Html.contains("<th align=\"left\">c</th><td align=\"right\">1</td><td align=\"right\">2</td>"));
}

TEST_F(TakeAwayTest, CopiaDisegnoPutsTheLabelledDrawingOnTheClipboard) {
    frmMain* Main = StartMainWindow();
    frmDocument* Doc = Main->ActiveFrmDocument();
    ASSERT_NE(Doc, nullptr);
    QWidget* Area = Doc->findChild<FormsPictureBox*>();
    ASSERT_NE(Area, nullptr);
    // Grabs the window's drawing area, skips the 2-pixel frame on its top and left, and converts
    // to RGB32 so that the comparisons ignore differences in image format.
    auto ShownArea = [Area] {
        return Area->grab()
            .toImage()
            .copy(2, 2, WindowDrawingSide, WindowDrawingSide)
            .convertToFormat(QImage::Format_RGB32);
    };
    // A new window shows the drawing without labels; the copy carries them.
    ASSERT_FALSE(Doc->Labels());
    const QImage Bare = ShownArea();
    MenuEntry(Main, "mnuEditCopyDrawing")->trigger();
    const QImage Copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(Copied.size(), QSize(WindowDrawingSide, WindowDrawingSide));
    // The new window shows no labels but the copy carries them, so the two images must differ.
    EXPECT_NE(Copied, Bare);
    // The window's drawing area with its labels on, inside its frame, pixel for pixel.
    MenuEntry(Main, "mnuViewLabels")->trigger();
    ASSERT_TRUE(Doc->Labels());
    EXPECT_EQ(Copied, ShownArea());
    MenuEntry(Main, "mnuEditCopyDrawing")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), ShownArea());
}

TEST_F(TakeAwayTest, ExportDialogSavesAtTheChosenSizeAndRemembersTheFolder) {
    frmMain* Main = StartMainWindow();
    QTemporaryDir Folder;
    const QString Name = Folder.filePath("disegno.svg");
    QStringList Chosen;
    // The handler is set up before the command that opens the dialog. The checks run inside it
    // while the dialog is open, and it closes the dialog itself.
    ExpectDialog([&](QWidget* Dialog) {
        auto* Chooser = qobject_cast<QFileDialog*>(Dialog);
        ASSERT_NE(Chooser, nullptr);
        EXPECT_EQ(Chooser->windowTitle(), "Esporta disegno");
        EXPECT_EQ(Chooser->nameFilters(),
                  (QStringList{"Immagine PNG (*.png)", "Disegno vettoriale SVG (*.svg)"}));
        auto* Side = Chooser->findChild<QSpinBox*>("ExportSide");
        ASSERT_NE(Side, nullptr);
        // The side starts at 600 and is changed to 240, which the SVG's viewBox must then show.
        EXPECT_EQ(Side->value(), 600);
        Side->setValue(240);
        // Typed into the name field, as a user does: selectFile() leaves that field alone while the
        // shown dialog has the focus there, which depends on when the dialog was activated.
        auto* NameField = Chooser->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(NameField, nullptr);
        NameField->setText(Name);
        // The selected files are read before accepting, only so that a failure message can show
        // them.
        Chosen = Chooser->selectedFiles();
        static_cast<QDialog*>(Chooser)->accept(); // as the Save button does
    });
    MenuEntry(Main, "mnuFileExport")->trigger();
    ProcessEvents();
    QFile File(Name);
    // If the file is missing, the message lists what was chosen and what the folder actually
    // holds.
    ASSERT_TRUE(File.open(QIODevice::ReadOnly))
        << "chosen: " << Chosen.join(", ").toStdString()
        << "; in the folder: " << QDir(Folder.path()).entryList(QDir::Files).join(", ").toStdString();
    const QByteArray Svg = File.readAll();
    EXPECT_TRUE(Svg.contains("viewBox=\"0 0 240 240\"")) << Svg.left(400).toStdString();
    // A successful export stores the folder of the chosen file as the export folder.
    EXPECT_EQ(StoredSetting("ExportFolder"), QFileInfo(Name).absolutePath());
    // The specified keys are still there, untouched by the export.
    EXPECT_EQ(StoredSetting("MainLeft"), "<missing>");
}

TEST_F(TakeAwayTest, ExportedPngHasTheSizeAndTheOutcomeCircle) {
    frmMain* Main = StartMainWindow();
    QTemporaryDir Folder;
    const QString Name = Folder.filePath("disegno.png");
    // The export is called directly, with no dialog; a side of 500 must give a 500 × 500 image.
    ASSERT_TRUE(Main->ExportDrawing(Name, 500));
    const QImage Image(Name);
    ASSERT_EQ(Image.size(), QSize(500, 500));
    // One triangle: a thin black circle of radius 225 around (250, 250); its lowest point is clear.
    bool Black = false;
    // The circle's lowest point is at y = 250 + 225 = 475. Column 250 is scanned from row 470 to
    // row 480 so that a thin, smoothed line is still found, and lightness below 60 counts as
    // black.
    for (int Row = 470; Row <= 480; ++Row)
        Black = Black || Image.pixelColor(250, Row).lightness() < 60;
    EXPECT_TRUE(Black);
}

// Two ways an export can fail: the folder "manca" does not exist, so the file cannot be created,
// and a ".gif" name is refused. Each failure shows its message box.
TEST_F(TakeAwayTest, FailedExportSaysWhyInItalianAndLeavesNoFile) {
    frmMain* Main = StartMainWindow();
    QTemporaryDir Folder;
    const QString Name = Folder.filePath("manca/disegno.png");
    ExpectDialog([](QWidget* Dialog) {
        auto* Box = qobject_cast<QMessageBox*>(Dialog);
        ASSERT_NE(Box, nullptr);
        EXPECT_TRUE(Box->text().startsWith("Il disegno non è stato salvato: impossibile creare il file"));
        EXPECT_TRUE(Box->text().contains("manca"));
        EXPECT_TRUE(Box->informativeText().startsWith("Dettagli: "));
        Box->button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(Main->ExportDrawing(Name, 300));
    ExpectDialog([](QWidget* Dialog) {
        auto* Box = qobject_cast<QMessageBox*>(Dialog);
        ASSERT_NE(Box, nullptr);
        EXPECT_EQ(Box->text(),
                  "Il disegno non è stato salvato: il nome del file deve terminare con .png o .svg.");
        Box->button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(Main->ExportDrawing(Folder.filePath("disegno.gif"), 300));
    // After both failures the temporary folder is empty: no image was written and no "manca"
    // folder was made.
    EXPECT_TRUE(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // A failed export does not store an export folder.
    EXPECT_EQ(StoredSetting("ExportFolder"), "<missing>");
}

TEST_F(TakeAwayTest, PrintingPutsTitleSolutionAndDrawingOnOnePdfPage) {
    frmMain* Main = StartMainWindow();
    QTemporaryDir Folder;
    const QString Name = Folder.filePath("stampa.pdf");
    // The drawing is printed to a PDF at high resolution, so that the poppler tools can read back
    // the pages, the text and the colours.
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(Name);
    ASSERT_TRUE(Main->PrintDocument(Printer));
    ASSERT_TRUE(QFile::exists(Name));
    const QString Info = Poppler("pdfinfo", {Name});
    // Without pdfinfo the test stops here rather than judging an empty text.
    ASSERT_FALSE(Info.isEmpty()) << "pdfinfo (poppler-utils) did not run";
    // The page count must be exactly 1, followed by a line end, so that a count such as 10 does
    // not match.
    EXPECT_TRUE(Info.contains(QRegularExpression("Pages:\\s+1\\n"))) << Info.toStdString();
    // The font may join "fi" into one ligature glyph; the text is read with it spelt out.
    const QString Text = Poppler("pdftotext", {"-layout", Name, "-"}).replace(QChar(0xFB01), "fi");
    // The title may come out with one space or two, depending on how pdftotext lays out the line.
    EXPECT_TRUE(Text.contains("Talmeo 1") || Text.contains("Talmeo  1")) << Text.toStdString();
    EXPECT_TRUE(Text.contains("E' possibile costruire un solo triangolo")) << Text.toStdString();
    EXPECT_TRUE(Text.contains("Superficie")) << Text.toStdString();
    EXPECT_TRUE(Text.contains("4330,12701892219")) << Text.toStdString();
    // The drawing: the page, rendered, holds the side colours (yellow, light green, cyan).
    const QString Png = Folder.filePath("pagina");
    // The page is rendered at 40 dpi, which is enough to find the colours. With -singlefile,
    // pdftoppm adds ".png" to the given name, which the next line relies on.
    Poppler("pdftoppm", {"-png", "-r", "40", "-singlefile", Name, Png});
    const QImage Page(Png + ".png");
    ASSERT_FALSE(Page.isNull());
    bool Yellow = false, Cyan = false;
    // Every pixel is scanned, and each colour counts once any pixel falls within its thresholds.
    for (int y = 0; y < Page.height(); ++y)
        for (int x = 0; x < Page.width(); ++x) {
            const QColor P = Page.pixelColor(x, y);
            Yellow = Yellow || (P.red() > 200 && P.green() > 200 && P.blue() < 80);
            Cyan = Cyan || (P.red() < 80 && P.green() > 200 && P.blue() > 200);
        }
    EXPECT_TRUE(Yellow);
    EXPECT_TRUE(Cyan);
}

// Stampa opens a preview, not a direct print; rejecting the preview closes it without printing.
TEST_F(TakeAwayTest, StampaOpensAPrintPreview) {
    frmMain* Main = StartMainWindow();
    bool Seen = false;
    ExpectDialog([&](QWidget* Dialog) {
        Seen = true;
        auto* Preview = qobject_cast<QPrintPreviewDialog*>(Dialog);
        ASSERT_NE(Preview, nullptr);
        EXPECT_EQ(Preview->windowTitle(), "Anteprima di stampa");
        Preview->reject();
    });
    MenuEntry(Main, "mnuFilePrint")->trigger();
    // Seen proves that the handler ran, which means the preview really opened.
    EXPECT_TRUE(Seen);
}

TEST_F(TakeAwayTest, PrintPreviewSetsMarginsAndTheFileNameAndSpeaksItalian) {
    frmMain* Main = StartMainWindow();
    bool Seen = false;
    ExpectDialog([&](QWidget* Dialog) {
        Seen = true;
        auto* Preview = qobject_cast<QPrintPreviewDialog*>(Dialog);
        ASSERT_NE(Preview, nullptr);
        // The print dialog offers "Talmeo 1.pdf" from the document's name, as the export offers
        // "Talmeo 1.png"; the page keeps 15 mm from every edge.
        EXPECT_EQ(Preview->printer()->docName(), "Talmeo 1");
        const QMarginsF Margins = Preview->printer()->pageLayout().margins(QPageLayout::Millimeter);
        for (double Margin : {Margins.left(), Margins.top(), Margins.right(), Margins.bottom()})
            EXPECT_NEAR(Margin, 15.0, 0.01);
        // The zoom box is the first combo box on the preview's first tool bar.
        auto* Zoom = Preview->findChild<QToolBar*>()->findChild<QComboBox*>();
        auto* View = Preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(Zoom, nullptr);
        ASSERT_NE(View, nullptr);
        // The zoom the Italian way: decimal comma, in the box and in its list.
        EXPECT_FALSE(Zoom->currentText().contains(QLatin1Char('.'))) << Zoom->currentText().toStdString();
        EXPECT_TRUE(Zoom->currentText().endsWith(QLatin1Char('%'))) << Zoom->currentText().toStdString();
        EXPECT_EQ(Zoom->itemText(0), "12,5%");
        Zoom->lineEdit()->selectAll();
        // A value typed with a decimal comma and confirmed with Return sets the zoom: "37,5"
        // becomes 0.375.
        QTest::keyClicks(Zoom->lineEdit(), "37,5");
        QTest::keyClick(Zoom->lineEdit(), Qt::Key_Return);
        EXPECT_NEAR(View->zoomFactor(), 0.375, 1e-9);
        EXPECT_EQ(Zoom->currentText(), "37,5%");
        Zoom->setCurrentIndex(2); // 50%
        EXPECT_NEAR(View->zoomFactor(), 0.5, 1e-9);
        Preview->reject();
    });
    MenuEntry(Main, "mnuFilePrint")->trigger();
    EXPECT_TRUE(Seen);
}

TEST_F(TakeAwayTest, TabInThePrintPreviewReachesEveryToolButtonAndStampa) {
    frmMain* Main = StartMainWindow();
    QStringList Reached;
    QStringList Buttons;
    ExpectDialog([&](QWidget* Dialog) {
        auto* Preview = qobject_cast<QPrintPreviewDialog*>(Dialog);
        ASSERT_NE(Preview, nullptr);
        // The buttons that can be pressed now (one page: no page to turn to).
        QToolBar* Bar = Preview->findChild<QToolBar*>();
        // The enabled tool-bar actions that appear as tool buttons, in tool-bar order. With one
        // page the page-turning buttons are disabled, so they are left out.
        for (QAction* Entry : Bar->actions())
            if (!Entry->isSeparator() && Entry->isEnabled() &&
                qobject_cast<QToolButton*>(Bar->widgetForAction(Entry)) != nullptr)
                Buttons << Entry->text();
        // Tab, as the window itself handles it, from wherever the focus is, once round.
        for (int Press = 0; Press < 40 && Preview->focusWidget() != nullptr; ++Press) {
            QTest::keyClick(Preview->focusWidget(), Qt::Key_Tab);
            auto* Button = qobject_cast<QToolButton*>(Preview->focusWidget());
            if (Button != nullptr && Button->defaultAction() != nullptr &&
                !Reached.contains(Button->defaultAction()->text()))
                Reached << Button->defaultAction()->text();
        }
        Preview->reject();
    });
    MenuEntry(Main, "mnuFilePrint")->trigger();
    // In the tool bar's order: fit, zoom, orientation, pages, view, page set-up and Stampa last.
    EXPECT_EQ(Reached, Buttons);
    EXPECT_TRUE(Reached.contains("Stampa")) << Reached.join(QLatin1Char('|')).toStdString();
}

} // namespace
} // namespace talmeo
