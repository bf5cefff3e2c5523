#pragma once
// TrianglePropertiesPanel: the non-modal panel "Proprietà del triangolo", docked at the main window's
// right edge, and the drawing overlays, all under the Visualizza menu.
//
//   Visualizza -> Proprietà del triangolo --> the panel shown or hidden
//   active document changes (QMdiArea::subWindowActivated) --> Follow: the panel listens to that
//       document's ResultsShown (recalculation, "2° Triangolo", unit switch) --> Refresh:
//       frmDocument::ShownProperties (sides and angles) --> one row per property (caption from the
//       string table, value as number text); no triangle shown --> a short sentence instead
//   Visualizza -> Altezze / Mediane / Bisettrici / Cerchio inscritto / Cerchio circoscritto / Lunghezze delle
//       linee --> every document's SetOverlays
//   Visualizza -> Etichette --> every document's SetLabels; kept in the settings ("DrawingLabels" = "1" or
//       "0" beside the window's placement), off when never chosen
//
// The rows can be selected and copied (Ctrl+C or the context menu): "caption<TAB>value" lines.

#include <QDockWidget>
#include <QPointer>

class QAction;
class QLabel;
class QMdiSubWindow;
class QTableWidget;

namespace talmeo {

class frmDocument;
class frmMain;

class TrianglePropertiesPanel : public QDockWidget {
    Q_OBJECT
public:
    // Adds the panel, hidden, to Main's right dock area and its entries to Main's Visualizza menu (their
    // captions are string-table numbers, replaced when Main loads its texts).
    explicit TrianglePropertiesPanel(frmMain* Main);

    // The document whose triangle the panel shows (null when none).
    frmDocument* FollowedDocument() const;
    // The overlays chosen in the menu (frmDocument::Overlay flags).
    unsigned OverlayFlags() const;
    // Puts the selected rows (all rows when none is selected) on the clipboard.
    void CopyRows() const;

private:
    void Follow(QMdiSubWindow* Child);
    void Refresh();
    void ApplyOverlays();
    void ApplyLabels();
    void SetRow(int Row, const QString& Value);
    // The first showing: beside the main window's right edge (or its left one, when the screen ends
    // there), big enough for every row, never over the main window's title bar.
    void PlaceBesideMain();
    // The width that shows the caption and the value columns whole, without scrolling sideways.
    int WidthForBothColumns() const;
    // Docked: the panel (and the main window, as the screen allows) widened to WidthForBothColumns.
    void WidenWhenDocked();

    // Named (objectName) as the members, except Table: "PropertiesTable".
    QAction* mnuViewProperties = nullptr; // checked while the panel is shown
    QAction* mnuViewHeights = nullptr;
    QAction* mnuViewMedians = nullptr;
    QAction* mnuViewBisectors = nullptr;
    QAction* mnuViewIncircle = nullptr;
    QAction* mnuViewCircumcircle = nullptr;
    QAction* mnuViewOverlayValues = nullptr;
    QAction* mnuViewLabels = nullptr;
    QAction* CopyCommand = nullptr;

    QLabel* DocumentCaption = nullptr; // which document and triangle the rows describe
    QTableWidget* Table = nullptr;     // caption and value of each property
    QLabel* EmptyNote = nullptr;       // shown instead of the table when there is no triangle

    frmMain* Main_;
    QPointer<frmDocument> Followed_;
    QMetaObject::Connection FollowedResults_;
    bool Placed_ = false;
};

} // namespace talmeo
