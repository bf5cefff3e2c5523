#pragma once
// frmMain: the multiple-document main window. It holds the triangle document windows, offers the commands
// to open, close and arrange them, shows or hides its status bar, opens the About box, and keeps its own
// placement between runs.
//
//   construction = Load: menu texts from the string table (ApplyResourceStrings) --> placement from the
//                        settings store --> OpenNewDocument (the first document window, already solved)
//   menu commands --> OpenNewDocument / close the active document / arrange / status bar / About box
//   closeEvent = Unload: documents closed, then the placement saved (unless minimised)
//
// Menu entries are QActions named as the menus are (mnuFileNew ...); at design each caption is the number
// of its string-table text.

#include <talmeo/shell/MainWindowSettings.h>

#include <QMainWindow>
#include <QPointer>

#include <cstdint>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QStatusBar;
class QTimer;

namespace talmeo {

class frmDocument;
class frmSvolgimento;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // Arrangement codes of the document windows.
    static constexpr int ArrangeCascade = 0;
    static constexpr int ArrangeTileVertical = 2;
    static constexpr int ArrangeIcons = 3;

    // Builds and loads the window: texts, stored placement, first document window. Not yet shown.
    explicit frmMain(QWidget* Parent = nullptr);
    ~frmMain() override;

    // The active document window (the MDI area's current child), or null when none is left.
    QMdiSubWindow* ActiveDocument() const;

    // Places the document windows: 0 cascade, 2 side by side from the left edge, 3 the minimised ones in
    // rows along the bottom edge. Other codes do nothing.
    void Arrange(int Arrangement);

    std::int32_t DocCounter = 0; // document windows opened during this run; never decreased

    QMdiArea* MdiArea = nullptr;
    QStatusBar* sbStatusBar = nullptr;
    QLabel* StatusPanel = nullptr; // the status bar's first panel

    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileClose = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuViewStatusBar = nullptr;
    QAction* mnuViewSvolgimento = nullptr; // opens frmSvolgimento
    QMenu* mnuWindow = nullptr;
    QAction* mnuWindowNewWindow = nullptr;
    QAction* mnuWindowCascade = nullptr;
    QAction* mnuWindowTileVertical = nullptr;
    QAction* mnuWindowArrangeIcons = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // Taking the results away (frmMain-export.cpp): File → Esporta disegno..., Stampa...; the Modifica
    // menu between File and Visualizza. Enabled while a document window is open.
    QAction* mnuFileExport = nullptr;
    QAction* mnuFilePrint = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuEditCopyResults = nullptr;
    QAction* mnuEditCopyDrawing = nullptr;

    // The active document window itself, or null.
    frmDocument* ActiveFrmDocument() const;
    // Saves the active document's drawing into FileName (PNG or SVG by its extension), Side pixels square.
    // A failure shows an Italian message box and leaves no file under the name. True when saved.
    bool ExportDrawing(const QString& FileName, int Side);
    // Prints the active document's solution and drawing on one page of Printer. False (with a message
    // box) when the printer cannot start.
    bool PrintDocument(QPrinter& Printer);

protected:
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    // Menu commands; each runs when its entry is chosen (QAction::triggered).
    void mnuFileNew_Click();
    void mnuFileClose_Click();
    void mnuFileExit_Click();
    void mnuViewStatusBar_Click();
    void mnuViewSvolgimento_Click();
    // The worked solution's window follows the active document window.
    void FollowActiveDocument();
    void mnuWindowNewWindow_Click();
    void mnuWindowCascade_Click();
    void mnuWindowTileVertical_Click();
    void mnuWindowArrangeIcons_Click();
    void mnuHelpAbout_Click();
    void mnuFileExport_Click();
    void mnuFilePrint_Click();
    void mnuEditCopyResults_Click();
    void mnuEditCopyDrawing_Click();
    void BuildTakeAwayMenus();
    void EnableDocumentCommands(bool Enabled);

    void BuildControls();
    void BuildMenus();
    void Form_Load();
    void Form_Unload();
    void OpenNewDocument();
    QList<QMdiSubWindow*> OpenDocuments() const;
    void ApplyPlacement();
    void ApplyOuterSize();
    void PlacementMayHaveChanged();
    void DocumentReleased(const QObject* Released);
    void RebuildWindowList();
    void TileSideBySide();
    void ArrangeMinimisedAlongBottom();

    MainWindowPlacement Placement_; // the stored placement as applied (checked, fitted to the screen)
    QRect PlacedOuter_;             // the same in pixels: the outer edges the window was given
    bool OuterPending_ = false;     // the outer size still waits for the window manager's frame
    bool FittedToScreen_ = false;   // the stored size was larger than the screen's available area
    bool OuterCheckQueued_ = false;
    bool RestoreNormalOnce_ = false; // started maximised: un-maximising restores PlacedOuter_
    bool OuterFramed_ = false;       // the outer size was applied once with a known frame
    int OuterLooks_ = 0;             // how often the outer edges were looked at while pending
    int OuterHeld_ = 0;              // looks in a row that found the stored outer edges
    QRect NormalOuter_;              // the outer edges in the normal (neither maximised nor minimised) state
    QTimer* NormalOuterSettle_ = nullptr;
    QList<QAction*> WindowListEntries_;
    QPointer<frmSvolgimento> Svolgimento_; // created the first time it is asked for
};

} // namespace talmeo
