#pragma once
// frmDocument: one triangle problem on screen.
//
// How an edit travels through the window:
//   typing in Text1(Id) ──Change──► red (invalid or not positive) or the element's colour again
//   the focus leaves Text1(Id) ──Validate──► the text normalised, or the focus kept in the field
//       ──LostFocus──► CommitElement(Id) ──► CalcWithText(Id): the problem model commits its entry
//       (TriangleProblem::Commit: the value the text stands for, angles from the unit to radians, goes
//       to the solver) ──► outcome ──► OutItems / OutItemsB / OutError (fields rewritten with the
//       model's entries, the triangle drawn in Picture1 from the model, read only) and the status
//       text ──► ShowGivenMarks: the marks Check1 show the model's queue of given elements (caption
//       "1" the most recent).
//   a click on Check1(Id) commits Text1(Id) the same way; Option1(unit) rewrites the angle fields only.
//   Esc in a field gives it back its last committed text (TriangleProblem::Revert) and commits nothing.
//   a vertex of the drawn triangle dragged with the mouse, or moved with the arrow keys on its control
//       Vertice(A/B/C) ──► each frame: the problem as it was when the drag began, with the sides the
//       vertex makes given (CommitDraggedSides), shown in the fields, marks, status and drawing (the
//       triangle at the dragged vertices in the drag's fixed frame) ──► release: those sides given
//       once more, now through the history, and shown as a typed commit is. Esc during a drag puts
//       everything back as it was.
//   every commit that gives goes through the window's ProblemHistory: Undo / Redo (Ctrl+Z, Ctrl+Y or
//       Ctrl+Shift+Z; in a field with an uncommitted edit they undo and redo its typing instead) give
//       the previous or next givens back and show them as a recalculation does.
//
// What a field holds, whether it is red and why, is the model's field entry (TriangleProblem::Entry):
// every edit goes there, and the window only shows it.
//
// The window is a plain widget: the main window puts it into its multiple-document area. Its class is
// what tells a document window apart (qobject_cast<frmDocument*>). Closing it releases its solver and
// library objects; its QObject::destroyed signal is its Terminate event.

#include <talmeo/document/FormsCheckBox.h>
#include <talmeo/document/FormsControls.h>
#include <talmeo/document/FormsOptionButton.h>
#include <talmeo/document/FormsPictureBox.h>
#include <talmeo/document/FormsTextBox.h>
#include <talmeo/document/FormsVertexHandle.h>
#include <talmeo/drawing/VertexDrag.h>
#include <talmeo/solver/ProblemHistory.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/solver/TriangleProperties.h>
#include <talmeo/trig/TrigCls.h>

#include <QPointF>
#include <QStringList>
#include <QWidget>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QTimer;

namespace talmeo {

struct frmDocumentAccess; // tests and benchmarks look inside through it

// Switches a Boolean flag off for a stretch of work and on again at its end (the window's CalcOn,
// SecondOn and ChangeOn are true except inside such stretches).
class FlagOffStretch {
public:
    explicit FlagOffStretch(bool& Flag) : FlagRef(Flag) { FlagRef = false; }
    ~FlagOffStretch() { FlagRef = true; }
    FlagOffStretch(const FlagOffStretch&) = delete;
    FlagOffStretch& operator=(const FlagOffStretch&) = delete;

private:
    bool& FlagRef;
};

class frmDocument : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs its creation sequence: it opens solved as the equilateral triangle of
    // side 100 in the unit Grad. The caller shows it.
    explicit frmDocument(QWidget* parent = nullptr);
    ~frmDocument() override;

    // ---- Controls, by element or unit (each also has an object name: "Text1_4", "Option1_2", ...) -----
    FormsTextBox* Text1(ElementId Id) const { return Fields[ElementIndex(Id)]; }
    FormsCheckBox* Check1(ElementId Id) const { return Marks[ElementIndex(Id)]; }
    FormsCheckBox* Check2() const { return SecondBox; }
    FormsOptionButton* Option1(AngleUnit Unit) const;
    QLabel* Label3(AngleUnit Unit) const { return UnitCaptions[AngleUnitIndex(Unit)]; }
    QGroupBox* Frame1(int Index) const; // 0 "Lati", 1 "Angoli"
    QLabel* Label2(int Index) const;    // 0 "Superficie", 1 "Perimetro"
    FormsPictureBox* Picture1() const { return Picture; }
    // The line control and the hidden ratio field of side a, b or c.
    FormsLine* Line1(ElementId Side) const;
    FormsTextBox* Text3(ElementId Side) const;
    FormsStatusBar* StatusBar1() const { return Status; }

    // ---- Results display -------------------------------------------------------------------------
    // Shows result set A (B) in the eight fields, draws it and fills the ratio fields.
    void OutItems();
    void OutItemsB();
    // The law-of-sines ratios of set A (B) into Text3(1..3).
    void Reports();
    void ReportsB();

    // ---- Drawing ---------------------------------------------------------------------------------
    // The failure picture: the fixed tip-down triangle and the thick red circle.
    void OutError();
    // Signals the outcome on the circle and draws result set A (B).
    void VisTriang1();
    void VisTriang2();
    // NewValue2 when NewValue1 > NewValue2, else NewValue1.
    double MinDouble(double NewValue1, double NewValue2) const;
    // One third of the drawn length of a side NewLato of a triangle of circumradius Raggio.
    double ConcGraf(double NewLato, double Raggio) const;

    // ---- Taking the results away (frmDocument-export.cpp) -----------------------------------------
    // The solution as the model holds it, for the clipboard, files and printing: the status text, the
    // angle unit, the given elements, the reason when there is no triangle, the fields whose typed text
    // is not used, and for each triangle found the texts of its eight elements in the window's unit
    // (index = element Id).
    struct ShownSolution {
        QString Status;
        QString Unit;        // "Unità angolare: Deg"
        QString Given;       // "Elementi dati: a = 3; b = 4; c = 5"
        QString Reason;      // why there is no triangle ("Motivo: ..."); empty when there is one
        QStringList NotUsed; // a line for each field whose text is not what the results were solved from
        std::vector<std::array<QString, 9>> Triangles;
        // Beside each triangle, its properties as "name", "text" pairs (ha ... s, then "tipo"), as
        // talmeo-cli solve --properties names and writes them.
        std::vector<std::vector<std::pair<QString, QString>>> Properties;
    };
    ShownSolution Solution() const;
    // What the drawing area shows (inside its frame), to paint at any size.
    DrawingScene Drawing() const;
    // The same with the labels (vertex letters, sides and angles with their values) also when the window
    // does not show them: what is copied, exported and printed.
    DrawingScene LabelledDrawing() const;

    // The outcome of the last recalculation and the current angle unit.
    Outcome GetLastOutcome() const { return GetProblem().LastOutcome(); }
    AngleUnit GetAngleUnit() const { return GetProblem().Unit(); }
    // The problem on screen: what the fields show, the outcome, the given elements.
    const TriangleProblem& GetProblem() const;

    // Why field Id is red, in Italian, with its limit ("Numero non valido", ...), or an empty text while
    // it is not. The same text is the field's tooltip, and the status bar's while the field is red.
    QString InvalidReason(ElementId Id) const;
    // ---- Properties panel and drawing overlays -----------------------------------------------------
    // The result set on screen (Second: "2° Triangolo"), or nothing when no triangle is shown.
    // (The model's shown set, while its outcome holds a triangle.)
    std::optional<ResultSet> ShownSet() const;
    // The sides a, b, c of the triangle on screen; false when none is shown.
    bool ShownSides(std::array<double, 3>& RetSides) const;
    // The properties of the triangle on screen, from its sides and angles (so that a needle-like or very
    // obtuse triangle gets them exactly); false when none is shown.
    bool ShownProperties(TriangleProperties& RetProperties) const;
    // Lines and circles drawn over the triangle, off by default; any combination of the flags.
    // Each overlay is named (ha, mb, tc, r, R); OverlayValues adds the lengths to the names.
    enum Overlay : unsigned {
        OverlayHeights = 1,
        OverlayMedians = 2,
        OverlayBisectors = 4,
        OverlayIncircle = 8,
        OverlayCircumcircle = 16, // the circumscribed circle's radius to A'
        OverlayValues = 32,
    };
    // Sets the overlays and draws the triangle on screen again (without the flash) when they change.
    void SetOverlays(unsigned Flags);
    unsigned Overlays() const { return OverlayFlags; }
    // Shows or hides the labels (off in a new window, which shows the drawing as specified) and draws
    // the triangle on screen again (without the flash) when that changes.
    void SetLabels(bool On);
    bool Labels() const { return LabelsOn; }

    // ---- Reshaping by the vertices, and the history of the givens (frmDocument-drag.cpp) ------------
    // The control of vertex A, B or C of the drawn triangle ("Vertice A", ...): it takes the focus (after
    // the unit buttons in the tab order) and the arrow keys move its vertex (Shift: larger steps). It
    // shows nothing until it has the focus; it is hidden while no triangle is drawn.
    FormsVertexHandle* Vertice(FigureVertex Vertex) const {
        return Handles[static_cast<std::size_t>(Vertex)];
    }
    // Whether a vertex is being moved (the mouse button still down, or an arrow key not yet released).
    bool Dragging() const { return Drag.has_value(); }
    // The step of one arrow key press, in pixels of the drawing area, and with Shift.
    static constexpr int VertexStepPixels = 4;
    static constexpr int VertexLargeStepPixels = 20;
    // How near (pixels) a press must be to a drawn vertex to take hold of it.
    static constexpr int VertexGrabPixels = 12;
    // Whether there are earlier (later) givens to go back (forward) to.
    bool CanUndo() const { return History.CanUndo(); }
    bool CanRedo() const { return History.CanRedo(); }
    // The earlier (later) givens back on screen, shown as a recalculation shows them; the angle unit
    // stays. False, with nothing changed, when there are none.
    bool Undo();
    bool Redo();

    // ---- Reason and worked solution (frmDocument-reason.cpp) ---------------------------------------
    // The worked solution of the current problem in the current unit, lines ended by "\n": the solver's
    // steps and values, and the reason when there is no triangle; one line while too few are given.
    QString WorkedText() const;

signals:
    // After every recalculation, switch between the two triangles and unit switch: what the window
    // shows has changed (the properties panel and the drawing's overlays follow it).
    void ResultsShown();
    // The same moments, for the worked-solution window (not the frames of a drag: its release).
    void SolutionChanged();
    // The history of the givens changed (a commit that gives, an undo, a redo): CanUndo and CanRedo
    // may answer otherwise.
    void HistoryChanged();

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    friend struct frmDocumentAccess;

    // frmDocument.cpp: creation, recalculation, marks, units
    void BuildControls();
    void ConnectEvents();
    void Load();
    TriangleProblem& Problem();
    TrigCls& Trig();
    bool CalcWithText(ElementId Id);
    bool CommitElement(ElementId Id);
    void SetTextQuiet(ElementId Id, const QString& Text);
    // Writes the model's entry of field Id into the field, quietly, showing the start of the text, and
    // shows its state.
    void ShowEntry(ElementId Id);
    void ShowGivenMarks();
    // Shows the model's outcome as a recalculation does: the result set on show (with the flash) or the
    // failure picture, the fields (Committed alone after a failure, when given; else all of them), the
    // status text, "2° Triangolo", the reason and the descriptions.
    void ShowSolved(std::optional<ElementId> Committed);
    // Runs Change (a change of the problem that gives elements) through the history, unless the window
    // is still being created.
    template <class F> void GiveRecorded(F&& Change);
    AngleUnit ReadAngleUnit();
    void Check1_Click(ElementId Index);
    void Check2_Click();
    void Option1_Click(AngleUnit Index);
    // Writes the angle fields from the model's entries.
    void WriteAngleFields();

    // frmDocument-input.cpp: editing, validation and the keyboard cycle
    void Text1_Change(ElementId Index);
    void Text1_Validate(ElementId Index, bool& Cancel);
    void Text1_LostFocus(ElementId Index);
    void Text1_GotFocus(ElementId Index);
    void Text1_KeyPress(ElementId Index, int& KeyAscii);
    void Check1_GotFocus(ElementId Index);
    void Check1_KeyPress(ElementId Index, int& KeyAscii);
    void Option1_KeyPress(AngleUnit Index, int& KeyAscii);
    // Shows the state of field Id's entry: red or its element's colour, the reason as its tooltip and,
    // while it is red, on the status bar.
    void ShowEntryState(ElementId Id);
    void SetOutcomeStatus(const QString& Text);
    void DimStaleFields(bool Dim);
    void FocusPrevMark();
    void FocusNextMark();

    // frmDocument-results.cpp
    void OutSet(ResultSet Set);
    void ReportsOf(ResultSet Set);

    // frmDocument-reason.cpp: the reason for no triangle beside the status text (panel 2 and tooltips)
    void ShowReason();

    // frmDocument-drawing.cpp
    void FlashCircle(std::string_view Pattern, std::uint32_t Color);
    void DrawTriangle(ResultSet Set);
    // Draws Figure (the triangle of set Set, solved or dragged) over the circle already drawn: the sides,
    // the arcs, the overlays, and the labels now (Labelled) or once the pointer rests.
    void DrawFigure(const TriangleFigure& Figure, ResultSet Set,
                    bool Labelled); // The shown triangle drawn again as the last output left it, without the
                                    // flash (the overlays or the
    // labels changed); nothing for the failure picture.
    void RedrawShown();
    // Draws the overlays of the triangle drawn as Figure and returns them (for their names).
    FigureOverlays DrawOverlays(const TriangleFigure& Figure);
    // The overlays of the triangle drawn as Figure, not drawn (none when none is chosen).
    FigureOverlays OverlaysOf(const TriangleFigure& Figure) const;
    // The labels of the triangle drawn as Figure (Triangle: also its letters, sides and angles) with the
    // overlays' names, laid out around every line.
    void LayOutLabels(const TriangleFigure& Figure, ResultSet Set, const FigureOverlays& Overlays,
                      bool Triangle, std::vector<DrawnSide>& RetLeaders,
                      std::vector<DrawnLabel>& RetLabels) const;

    // frmDocument-drag.cpp: dragging a vertex, its keyboard control, undo and redo
    struct DragSession {
        TriangleProblem Start; // the problem when the drag began
        VertexDrag Frame;      // the drawn triangle then, the drag's fixed frame
        FigureVertex Vertex = FigureVertex::A;
        bool Mouse = false; // dragged with the mouse (else moved with the arrow keys)
        QPointF Grip;       // user units from the pointer to the vertex when it was taken
        std::optional<VertexDragStep> Last;
    };
    void BuildVertexHandles();
    void PlaceVertexHandles(const std::array<PuntoCls, 3>& Vertices);
    void HideVertexHandles();
    bool PictureMouse(QEvent* Event);
    std::optional<FigureVertex> VertexNear(const QPointF& Pixel) const;
    bool BeginDrag(FigureVertex Vertex, bool Mouse);
    void DragTo(const QPointF& Target);
    void ShowDragFrame(const VertexDragStep& Step);
    // The labels of the dragged triangle as it now stands (DragLabels' timeout).
    void LabelDraggedFigure();
    void EndDrag();
    void CancelDrag();
    void Vertice_KeyPress(FigureVertex Vertex, QKeyEvent* Event);
    void Vertice_KeyRelease(FigureVertex Vertex, QKeyEvent* Event);
    bool UndoKey(QObject* Watched, QEvent* Event);
    void ShowRestored();
    // Every field that holds a typed text not committed gets its committed text back (Revert).
    void RevertTyping();
    // What a reader hears after a vertex moved: the sides and angles now shown.
    QString MovedValuesText() const;

    // frmDocument-accessible.cpp: the names and descriptions that assistive technology reads
    void DescribeControls();
    void DescribeMarks();
    void DescribeField(ElementId Id);
    void DescribeOutcome();

    // ---- Controls (index = element Id 1..8, side 1..3, or unit code 0..3; index 0 of the element
    // arrays unused) ------------------------------------------------------------------------------
    std::array<FormsTextBox*, 9> Fields{};
    std::array<FormsCheckBox*, 9> Marks{};
    FormsCheckBox* SecondBox = nullptr;
    FormsOptionGroup* UnitButtons = nullptr;
    std::array<QGroupBox*, 2> Frames{};
    std::array<QLabel*, 2> AreaPerimeterCaptions{};
    std::array<QLabel*, 4> UnitCaptions{};
    FormsPictureBox* Picture = nullptr;
    std::array<FormsLine*, 4> SideLines{};
    std::array<FormsTextBox*, 4> RatioFields{}; // hidden
    FormsStatusBar* Status = nullptr;
    FormsFocusTrap* Command1 = nullptr;
    FormsFocusTrap* Command2 = nullptr;
    std::array<FormsVertexHandle*, 3> Handles{}; // A, B, C

    // Created on first use; mutable so that reading the problem of a window never yet asked creates it.
    mutable std::unique_ptr<TriangleProblem> ProblemObject;
    std::unique_ptr<TrigCls> TrigObject;
    bool CalcOn = false;
    bool SecondOn = false;
    bool ChangeOn = false;
    // Which kind of control among the fields and marks had the focus last (None before any).
    enum class FocusKindType : std::int16_t { None, Text1, Check1 };
    FocusKindType FocusKind = FocusKindType::None;
    ElementId FocusIndex = ElementId::Empty;
    bool Unloading = false; // set while the window is being destroyed: no handler runs then
    bool FirstShow = true;  // the creation sequence's focus is given again when the window first shows
    std::chrono::milliseconds FlashPause{50};

    ProblemHistory History;
    bool Recording = false; // commits go through History (not during the creation sequence)
    std::optional<DragSession> Drag;
    QTimer* DragLabels = nullptr; // single shot: the pointer has rested long enough for the labels
    static constexpr std::chrono::milliseconds DragLabelPause{150};

    QString OutcomeStatus; // the status text of the last recalculation
    unsigned OverlayFlags = 0;
    bool LabelsOn = false;
};

template <class F> void frmDocument::GiveRecorded(F&& Change) {
    if (!Recording) {
        Change();
        return;
    }
    History.Apply(Problem(), std::forward<F>(Change));
    emit HistoryChanged();
}

} // namespace talmeo
