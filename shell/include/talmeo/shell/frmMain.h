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

#include <talmeo/shell/MainWindowPlacer.h>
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

namespace talmeo {

class frmDocument;
class frmSvolgimento;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // How the document windows are arranged; the values are the window toolkit's arrangement codes.
    enum class Arrangement : std::int16_t {
        Cascade = 0,      // cascade
        TileVertical = 2, // side by side from the left edge
        Icons = 3,        // the minimised ones in rows along the bottom edge
    };

    // Builds and loads the window: texts, stored placement, first document window. Not yet shown.
    explicit frmMain(QWidget* Parent = nullptr);
    ~frmMain() override;

    // The active document window (the MDI area's current child), or null when none is left.
    QMdiSubWindow* ActiveDocument() const;
    // The MDI area's current child as the area itself reports it: it stays the last active one while
    // another top-level window is active, and while it is being closed.
    QMdiSubWindow* CurrentSubWindow() const;
    // Every document window the MDI area holds, in its activation order.
    QList<frmDocument*> DocumentWindows() const;
    // The width the document area needs to show its open, not minimised document windows whole (at least
    // its own minimum), and its width now.
    // @{
    int DocumentAreaWidthNeeded() const;
    int DocumentAreaWidth() const;
    // @}
    // The Visualizza menu, for the entries other parts of the shell add to it.
    QMenu* ViewMenu() const { return mnuView; }

    // Places the document windows.
    void Arrange(Arrangement How);

    // Document windows opened during this run; never decreased.
    std::int32_t DocCounter() const { return DocCounter_; }

    // The active document window itself, or null.
    frmDocument* ActiveFrmDocument() const;
    // Saves the active document's drawing into FileName (PNG or SVG by its extension), Side pixels square.
    // A failure shows an Italian message box and leaves no file under the name. True when saved.
    bool ExportDrawing(const QString& FileName, int Side);
    // Prints the active document's solution and drawing on one page of Printer. False (with a message
    // box) when the printer cannot start.
    bool PrintDocument(QPrinter& Printer);

signals:
    // The MDI area activated Child (null when the main window itself loses the activation, or when no
    // document window is left). Listeners hear of it only while the main window lives.
    void DocumentActivated(QMdiSubWindow* Child);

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
    void mnuEditUndo_Click();
    void mnuEditRedo_Click();
    void BuildTakeAwayMenus();
    // Modifica → Annulla / Ripristina: the active document's history of givens.
    void BuildHistoryMenus();
    // The two entries follow the active document: enabled as its history allows.
    void FollowHistory();
    void ShowHistoryState();
    void EnableDocumentCommands(bool Enabled);

    void BuildControls();
    void BuildMenus();
    void Form_Load();
    void Form_Unload();
    void OpenNewDocument();
    QList<QMdiSubWindow*> OpenDocuments() const;
    void DocumentReleased(const QObject* Released);
    void RebuildWindowList();
    void TileSideBySide();
    void ArrangeMinimisedAlongBottom();

    std::int32_t DocCounter_ = 0;

    QMdiArea* MdiArea = nullptr;
    QStatusBar* sbStatusBar = nullptr;
    QLabel* StatusPanel = nullptr; // the status bar's first panel

    // Menu entries are QActions named as the menus are (mnuFileNew ...): tests find them by that name.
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
    QAction* mnuEditUndo = nullptr; // Annulla (Ctrl+Z)
    QAction* mnuEditRedo = nullptr; // Ripristina (Ctrl+Y, Ctrl+Shift+Z)
    QMetaObject::Connection FollowedHistory_;

    MainWindowPlacer* Placer_ = nullptr; // the window's own placement, stored between runs
    QList<QAction*> WindowListEntries_;
    QPointer<frmSvolgimento> Svolgimento_; // created the first time it is asked for
};

} // namespace talmeo
