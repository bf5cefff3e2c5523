// frmDocument: reshaping the triangle by its vertices, and the history of the givens.
//
// A drag works on a copy of the problem as it was when it began: each frame gives that copy the sides
// the moved vertex makes and shows it everywhere (fields, marks, status, properties, drawing in the
// drag's fixed frame), without the flash and without the history; the release gives the last frame's
// sides once more through the history and shows them as a typed commit is shown.
#include <talmeo/document/frmDocument.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>

namespace talmeo {

namespace {

QString Text(const char* Utf8) {
    return QString::fromUtf8(Utf8);
}

QString Text(std::string_view Utf8) {
    return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
}

std::size_t VertexIndex(FigureVertex Vertex) {
    return static_cast<std::size_t>(Vertex);
}

// The history keys: Ctrl+Z goes back, Ctrl+Y and Ctrl+Shift+Z forward.
enum class HistoryKey { None, Back, Forward };

HistoryKey HistoryKeyOf(const QKeyEvent* Event) {
    const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~Qt::KeypadModifier;
    if (Event->key() == Qt::Key_Z && Modifiers == Qt::ControlModifier)
        return HistoryKey::Back;
    if ((Event->key() == Qt::Key_Y && Modifiers == Qt::ControlModifier) ||
        (Event->key() == Qt::Key_Z && Modifiers == (Qt::ControlModifier | Qt::ShiftModifier)))
        return HistoryKey::Forward;
    return HistoryKey::None;
}

bool IsArrow(int Key) {
    return Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Up || Key == Qt::Key_Down;
}

} // namespace

void frmDocument::BuildVertexHandles() {
    for (std::size_t k = 0; k < Handles.size(); ++k) {
        const auto Vertex = static_cast<FigureVertex>(k);
        auto* Handle = new FormsVertexHandle(Picture);
        Handle->setObjectName(Text(FigureVertexNames[k]));
        Handle->setAccessibleName(Text(FigureVertexNames[k]));
        Handle->setAccessibleDescription(
            Text("Le frecce spostano il vertice (con Maiusc a passi più lunghi); Esc annulla lo spostamento "
                 "in corso; Ctrl+Z annulla l'ultimo"));
        Handle->OnKeyPress = [this, Vertex](QKeyEvent* Event) { Vertice_KeyPress(Vertex, Event); };
        Handle->OnKeyRelease = [this, Vertex](QKeyEvent* Event) { Vertice_KeyRelease(Vertex, Event); };
        Handle->OnLostFocus = [this] {
            // A keyboard move is given when the focus goes elsewhere before its key is released.
            if (!Unloading && Drag && !Drag->Mouse)
                EndDrag();
        };
        Handle->hide(); // shown on the first triangle drawn
        Handles[k] = Handle;
    }
    DragLabels = new QTimer(this);
    DragLabels->setSingleShot(true);
    DragLabels->setInterval(DragLabelPause);
    connect(DragLabels, &QTimer::timeout, this, &frmDocument::LabelDraggedFigure);
    Picture->setMouseTracking(true); // the cursor tells where a vertex can be taken
    Picture->installEventFilter(this);
}

void frmDocument::PlaceVertexHandles(const std::array<PuntoCls, 3>& Vertices) {
    for (std::size_t k = 0; k < Handles.size(); ++k) {
        Handles[k]->MoveTo(Vertices[k].X, Vertices[k].Y);
        if (Handles[k]->isHidden())
            Handles[k]->show();
    }
}

void frmDocument::HideVertexHandles() {
    for (FormsVertexHandle* Handle : Handles)
        Handle->hide();
}

std::optional<FigureVertex> frmDocument::VertexNear(const QPointF& Pixel) const {
    std::optional<FigureVertex> Nearest;
    double Best = VertexGrabPixels;
    for (std::size_t k = 0; k < Handles.size(); ++k) {
        if (Handles[k]->isHidden())
            continue;
        const QPointF At = Picture->ToPixels(Handles[k]->PointX(), Handles[k]->PointY());
        const double Distance = std::hypot(At.x() - Pixel.x(), At.y() - Pixel.y());
        if (Distance <= Best) {
            Best = Distance;
            Nearest = static_cast<FigureVertex>(k);
        }
    }
    return Nearest;
}

bool frmDocument::PictureMouse(QEvent* Event) {
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* Mouse = static_cast<QMouseEvent*>(Event);
        if (Mouse->button() != Qt::LeftButton)
            return Drag.has_value();
        if (Drag)
            return true;
        const QPointF Pixel = Mouse->position();
        const std::optional<FigureVertex> Vertex = VertexNear(Pixel);
        if (!Vertex)
            return false;
        // As a click on a control: the field that has the focus is validated first; a refusal keeps the
        // focus there, and nothing is dragged.
        FormsVertexHandle* Handle = Vertice(*Vertex);
        Handle->setFocus(Qt::MouseFocusReason);
        if (!Handle->hasFocus() && isActiveWindow())
            return true;
        // Leaving a field commits it, which may have drawn another triangle: the vertex must still be there.
        if (VertexNear(Pixel) != Vertex || !BeginDrag(*Vertex, true))
            return true;
        const QPointF Pointer = Picture->ToUser(Pixel);
        const PuntoCls& Taken = Drag->Frame.Vertices[VertexIndex(*Vertex)];
        Drag->Grip = QPointF(Taken.X - Pointer.x(), Taken.Y - Pointer.y());
        Picture->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        auto* Mouse = static_cast<QMouseEvent*>(Event);
        if (Drag && Drag->Mouse) {
            DragTo(Picture->ToUser(Mouse->position()) + Drag->Grip);
            return true;
        }
        if (Mouse->buttons() == Qt::NoButton) {
            if (VertexNear(Mouse->position()))
                Picture->setCursor(Qt::OpenHandCursor);
            else
                Picture->unsetCursor();
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* Mouse = static_cast<QMouseEvent*>(Event);
        if (!Drag || !Drag->Mouse || Mouse->button() != Qt::LeftButton)
            return Drag.has_value();
        DragTo(Picture->ToUser(Mouse->position()) + Drag->Grip);
        EndDrag();
        Picture->setCursor(Qt::OpenHandCursor);
        return true;
    }
    default:
        return false;
    }
}

bool frmDocument::BeginDrag(FigureVertex Vertex, bool Mouse) {
    std::optional<VertexDrag> Frame = StartVertexDrag(GetProblem());
    if (!Frame)
        return false;
    Drag.emplace(DragSession{GetProblem(), *Frame, Vertex, Mouse, QPointF(), std::nullopt});
    return true;
}

void frmDocument::DragTo(const QPointF& Target) {
    PuntoCls To;
    To.X = Target.x();
    To.Y = Target.y();
    Drag->Last = MoveVertex(Drag->Frame, Drag->Vertex, To);
    ShowDragFrame(*Drag->Last);
}

void frmDocument::ShowDragFrame(const VertexDragStep& Step) {
    // The problem as the drag found it, with the sides of this frame given.
    Problem() = Drag->Start;
    CommitDraggedSides(Problem(), Step);
    const TriangleProblem& Live = GetProblem();
    const Outcome Result = Live.LastOutcome();
    {
        const FlagOffStretch NoSwitch(SecondOn);
        if (SecondBox->isEnabled())
            SecondBox->setEnabled(false);
        if (SecondBox->Value() == 1)
            SecondBox->SetValue(0);
    }
    // The status says why the vertex stops, while it does; every field shown below keeps that text.
    const std::string Stop = DragStopText(Step.Stop, Drag->Frame);
    OutcomeStatus = Stop.empty() ? Text(OutcomeStatusText(Result)) : QString::fromStdString(Stop);
    for (const ElementId Id : AllElements)
        ShowEntry(Id);
    Status->SetPanelText(1, OutcomeStatus);
    ShowGivenMarks();
    DimStaleFields(Result == Outcome::None || Result == Outcome::InsufficientData);

    // The triangle at the dragged vertices, in the drag's frame, inside the circle through them.
    const std::optional<ResultSet> Shown = ShownSet();
    if (Shown) {
        const TriangleFigure Figure = MakeDraggedFigure(Step.Vertices);
        const OutcomeCircle Circle = OutcomeCircleOf(Result, *Shown);
        Picture->Cls();
        Picture->SetDrawWidth(Circle.Width);
        Picture->Circle(Figure.CircleCentre.X, Figure.CircleCentre.Y, Figure.CircleRadius, Circle.Color);
        DrawFigure(Figure, *Shown, false);
    }
    if (Shown)
        ReportsOf(*Shown);
    ShowReason();
    emit ResultsShown();
}

void frmDocument::LabelDraggedFigure() {
    const std::optional<ResultSet> Shown = ShownSet();
    if (Unloading || !Drag || !Drag->Last || !Shown)
        return;
    const TriangleFigure Figure = MakeDraggedFigure(Drag->Last->Vertices);
    std::vector<DrawnSide> Leaders;
    std::vector<DrawnLabel> Labels;
    LayOutLabels(Figure, *Shown, OverlaysOf(Figure), LabelsOn, Leaders, Labels);
    Picture->SetLabels(std::move(Leaders), std::move(Labels));
}

void frmDocument::EndDrag() {
    if (!Drag)
        return;
    DragSession Session = std::move(*Drag);
    Drag.reset();
    DragLabels->stop();
    Problem() = Session.Start;
    if (!Session.Last)
        return; // taken and let go without a move: nothing changed
    const VertexDragStep& Step = *Session.Last;
    GiveRecorded([this, &Step] { CommitDraggedSides(Problem(), Step); });
    ShowRestored();
    // Where the vertex stopped, the status keeps saying why until something else is shown there.
    const std::string Stop = DragStopText(Step.Stop, Session.Frame);
    if (!Stop.empty())
        Status->SetPanelText(1, QString::fromStdString(Stop));
    Status->Announce(MovedValuesText());
}

void frmDocument::CancelDrag() {
    if (!Drag)
        return;
    const bool Moved = Drag->Last.has_value();
    Problem() = Drag->Start;
    Drag.reset();
    DragLabels->stop();
    if (Picture->cursor().shape() == Qt::ClosedHandCursor)
        Picture->unsetCursor();
    if (Moved)
        ShowRestored();
}

void frmDocument::ShowRestored() {
    ShowSolved(std::nullopt);
    ShowGivenMarks();
}

void frmDocument::Vertice_KeyPress(FigureVertex Vertex, QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        if (Drag) {
            CancelDrag();
            Event->accept();
        }
        return;
    }
    if (!IsArrow(Event->key()))
        return;
    Event->accept();
    if (!Drag && !BeginDrag(Vertex, false))
        return;
    if (Drag->Mouse || Drag->Vertex != Vertex)
        return; // the mouse holds the vertex: the keys wait
    const int Pixels =
        (Event->modifiers() & Qt::ShiftModifier) != 0 ? VertexLargeStepPixels : VertexStepPixels;
    const double Step = Pixels * Picture->UnitsPerPixel();
    const PuntoCls& From =
        Drag->Last ? Drag->Last->Vertices[VertexIndex(Vertex)] : Drag->Frame.Vertices[VertexIndex(Vertex)];
    QPointF To(From.X, From.Y);
    switch (Event->key()) {
    case Qt::Key_Left:
        To.rx() -= Step;
        break;
    case Qt::Key_Right:
        To.rx() += Step;
        break;
    case Qt::Key_Up:
        To.ry() += Step; // y grows upwards
        break;
    default:
        To.ry() -= Step;
        break;
    }
    DragTo(To);
}

void frmDocument::Vertice_KeyRelease(FigureVertex /*Vertex*/, QKeyEvent* Event) {
    // Held down, an arrow repeats: its move is given once, when it is let go.
    if (!IsArrow(Event->key()) || Event->isAutoRepeat())
        return;
    Event->accept();
    if (Drag && !Drag->Mouse)
        EndDrag();
}

bool frmDocument::UndoKey(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::ShortcutOverride && Event->type() != QEvent::KeyPress)
        return false;
    const auto* Key = static_cast<QKeyEvent*>(Event);
    const HistoryKey Which = HistoryKeyOf(Key);
    if (Which == HistoryKey::None)
        return false;
    if (Event->type() == QEvent::ShortcutOverride) {
        // The window's own keys, before any menu's: the key press comes here next.
        Event->accept();
        return true;
    }
    // In a field with an uncommitted edit the keys undo and redo its typing.
    for (const ElementId Id : AllElements) {
        if (Watched != Text1(Id))
            continue;
        if (GetProblem().Entry(Id).Edited) {
            if (Which == HistoryKey::Back)
                Text1(Id)->undo();
            else
                Text1(Id)->redo();
            return true;
        }
    }
    if (Which == HistoryKey::Back)
        Undo();
    else
        Redo();
    return true;
}

bool frmDocument::Undo() {
    CancelDrag();
    if (!History.Undo(Problem()))
        return false;
    RevertTyping();
    ShowRestored();
    emit HistoryChanged();
    return true;
}

bool frmDocument::Redo() {
    CancelDrag();
    if (!History.Redo(Problem()))
        return false;
    RevertTyping();
    ShowRestored();
    emit HistoryChanged();
    return true;
}

void frmDocument::RevertTyping() {
    // The history keeps the whole problem, with any text that was typed but not committed then: the
    // fields show the givens and results the problem goes back to, as Esc would.
    for (const ElementId Id : AllElements) {
        const FieldEntry& Entry = GetProblem().Entry(Id);
        if (Entry.Edited || Entry.Refused)
            Problem().Revert(Id);
    }
}

QString frmDocument::MovedValuesText() const {
    const TriangleProblem& Shown = GetProblem();
    const Outcome Result = Shown.LastOutcome();
    if (!ShowsFirstSet(Result) && !ShowsSecondSet(Result))
        return {};
    QStringList Values;
    for (const ElementId Id :
         {ElementId::a, ElementId::b, ElementId::c, ElementId::Alfa, ElementId::Beta, ElementId::Gamma})
        Values << Text(ElementCaption(Id)) + Text(" = ") + QString::fromStdString(Shown.ShownText(Id));
    return Values.join(Text("; ")) + Text(" (") + Text(AngleUnitCaption(Shown.Unit())) + Text(")");
}

} // namespace talmeo
