// Reshaping the triangle by its vertices, and the history of the givens, on real widgets: a mouse drag on
// the drawing area, the keyboard on the vertex controls, Esc, Ctrl+Z / Ctrl+Y, the stop at a degenerate
// triangle, and what the status announces.
#include "DocumentFixture.h"
#include <talmeo/drawing/VertexDrag.h>
#include <talmeo/trig/NumberText.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QtTest/QTest>

#include <array>
#include <cmath>

namespace talmeo {
namespace {

using DocumentDrag = DocumentFixture;

const QString OneTriangle = QStringLiteral("E' possibile costruire un solo triangolo");

double FieldValue(const frmDocument& Doc, ElementId Id) {
    return NumberTextValue(Doc.Text1(Id)->text().toStdString());
}

std::array<double, 3> Sides(const frmDocument& Doc) {
    return {FieldValue(Doc, ElementId::a), FieldValue(Doc, ElementId::b), FieldValue(Doc, ElementId::c)};
}

// The marks' captions of a, b, c ("" for one not given).
std::array<QString, 3> SideMarks(const frmDocument& Doc) {
    return {Doc.Check1(ElementId::a)->Caption(), Doc.Check1(ElementId::b)->Caption(),
            Doc.Check1(ElementId::c)->Caption()};
}

QPointF VertexPixel(const frmDocument& Doc, FigureVertex Vertex) {
    const FormsVertexHandle* Handle = Doc.Vertice(Vertex);
    return Doc.Picture1()->ToPixels(Handle->PointX(), Handle->PointY());
}

struct UserPoint {
    double X, Y;
};

double Dist(UserPoint P, UserPoint Q) {
    return std::hypot(P.X - Q.X, P.Y - Q.Y);
}

// The drawn vertices A, B, C (user units) as the vertex controls sit on them.
std::array<UserPoint, 3> DrawnVertices(const frmDocument& Doc) {
    std::array<UserPoint, 3> V{};
    for (std::size_t k = 0; k < 3; ++k) {
        const FormsVertexHandle* Handle = Doc.Vertice(static_cast<FigureVertex>(k));
        V[k] = {Handle->PointX(), Handle->PointY()};
    }
    return V;
}

// Expects the window's sides to be in the ratio of the triangle A, B, C, with side a as given.
void ExpectSidesOf(const frmDocument& Doc, const std::array<UserPoint, 3>& V, double a) {
    const std::array<double, 3> S = Sides(Doc);
    const double Scale = a / Dist(V[1], V[2]);
    EXPECT_NEAR(S[0], a, 1e-9 * a);
    EXPECT_NEAR(S[1], Dist(V[2], V[0]) * Scale, 1e-9 * S[1]);
    EXPECT_NEAR(S[2], Dist(V[0], V[1]) * Scale, 1e-9 * S[2]);
}

TEST_F(DocumentDrag, TheVertexControlsAreNamedAndFollowTheUnitButtonsInTheTabOrder) {
    auto Doc = OpenDocument();
    for (const auto& [Vertex, Name] :
         {std::pair{FigureVertex::A, "Vertice A"}, std::pair{FigureVertex::B, "Vertice B"},
          std::pair{FigureVertex::C, "Vertice C"}}) {
        QWidget* Control = Doc->findChild<QWidget*>(QString::fromUtf8(Name));
        ASSERT_EQ(Control, Doc->Vertice(Vertex)) << Name;
        QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Control);
        ASSERT_NE(Interface, nullptr);
        EXPECT_EQ(Interface->text(QAccessible::Name), QString::fromUtf8(Name));
        EXPECT_FALSE(Interface->text(QAccessible::Description).isEmpty());
        EXPECT_TRUE(Interface->state().focusable);
    }
    Doc->Option1(AngleUnit::Grad)->setFocus();
    for (const FigureVertex Vertex : {FigureVertex::A, FigureVertex::B, FigureVertex::C}) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(Focused(), Doc->Vertice(Vertex));
    }
    Key(Qt::Key_Tab); // round again through Command1
    EXPECT_EQ(Focused(), Doc->Check1(ElementId::Perimeter));
}

TEST_F(DocumentDrag, WithoutTheFocusTheVertexControlsLeaveTheDrawingAsItIs) {
    auto Doc = OpenDocument();
    const QImage Before = Doc->Picture1()->grab().toImage();
    Doc->Vertice(FigureVertex::B)->setFocus();
    const QImage Focused = Doc->Picture1()->grab().toImage();
    EXPECT_NE(Focused, Before); // the ring around the vertex
    Doc->Check1(ElementId::a)->setFocus();
    EXPECT_EQ(Doc->Picture1()->grab().toImage(), Before);
}

TEST_F(DocumentDrag, AMouseDragGivesTheSidesItMakesAndUndoRedoWalkThroughThem) {
    auto Doc = OpenDocument();
    FormsPictureBox* Picture = Doc->Picture1();
    const std::array<UserPoint, 3> Start = DrawnVertices(*Doc);
    const QPoint Press = VertexPixel(*Doc, FigureVertex::A).toPoint();
    const QPoint Delta(37, 21); // right and down
    const QPoint Move = Press + Delta;
    ASSERT_FALSE(Doc->CanUndo());

    QTest::mousePress(Picture, Qt::LeftButton, Qt::NoModifier, Press);
    EXPECT_EQ(Focused(), Doc->Vertice(FigureVertex::A));
    ASSERT_TRUE(Doc->Dragging());
    QTest::mouseMove(Picture, Move);
    // Mid-drag: the vertex went as the pointer did (B and C stay), and every field follows.
    const double PerPixel = Picture->UnitsPerPixel();
    std::array<UserPoint, 3> Moved = Start;
    Moved[0] = {Start[0].X + Delta.x() * PerPixel, Start[0].Y - Delta.y() * PerPixel};
    ExpectSidesOf(*Doc, Moved, 100);
    EXPECT_EQ(SideMarks(*Doc), (std::array<QString, 3>{"3", "2", "1"}));
    EXPECT_EQ(Doc->StatusBar1()->PanelText(1), OneTriangle);
    const QString MidAngle = Doc->Text1(ElementId::Alfa)->text();
    EXPECT_NE(MidAngle, Doc->Text1(ElementId::Beta)->text());
    const UserPoint Handle{Doc->Vertice(FigureVertex::A)->PointX(), Doc->Vertice(FigureVertex::A)->PointY()};
    EXPECT_LT(Dist(Handle, Moved[0]), 1e-6 * 45000); // the vertex stays under the pointer

    QTest::mouseRelease(Picture, Qt::LeftButton, Qt::NoModifier, Move);
    EXPECT_FALSE(Doc->Dragging());
    const std::array<double, 3> Dragged = Sides(*Doc);
    ExpectSidesOf(*Doc, Moved, 100);
    EXPECT_EQ(Doc->Text1(ElementId::Alfa)->text(), MidAngle);
    // The three sides are the givens, as if typed a, b, c.
    EXPECT_EQ(SideMarks(*Doc), (std::array<QString, 3>{"3", "2", "1"}));
    for (const ElementId Id : {ElementId::a, ElementId::b, ElementId::c})
        EXPECT_EQ(Doc->GetProblem().Entry(Id).CommittedText, Doc->Text1(Id)->text().toStdString());
    EXPECT_EQ(Doc->GetProblem().GivenValue(1), Dragged[2]);
    EXPECT_EQ(Doc->GetLastOutcome(), Outcome::FirstSet);
    // The normal picture is back: the triangle inscribed in the outcome circle.
    for (const UserPoint P : DrawnVertices(*Doc))
        EXPECT_NEAR(std::hypot(P.X, P.Y), 45000, 1e-6);
    ASSERT_TRUE(Doc->CanUndo());
    EXPECT_FALSE(Doc->CanRedo());

    // The focus stayed on the vertex: Ctrl+Z there goes back to the sides before the drag.
    ASSERT_EQ(Focused(), Doc->Vertice(FigureVertex::A));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Sides(*Doc), (std::array<double, 3>{100, 100, 100}));
    EXPECT_EQ(SideMarks(*Doc), (std::array<QString, 3>{"3", "2", "1"}));
    EXPECT_EQ(Doc->Text1(ElementId::Perimeter)->text(), "300");
    EXPECT_FALSE(Doc->CanUndo());
    EXPECT_TRUE(Doc->CanRedo());
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Sides(*Doc), Dragged);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Sides(*Doc), Dragged);
    EXPECT_EQ(Doc->Text1(ElementId::Alfa)->text(), MidAngle);
}

TEST_F(DocumentDrag, EscDuringADragPutsEverythingBack) {
    auto Doc = OpenDocument();
    FormsPictureBox* Picture = Doc->Picture1();
    const QPoint Press = VertexPixel(*Doc, FigureVertex::C).toPoint();
    QTest::mousePress(Picture, Qt::LeftButton, Qt::NoModifier, Press);
    QTest::mouseMove(Picture, Press + QPoint(-40, 30));
    ASSERT_NE(Sides(*Doc), (std::array<double, 3>{100, 100, 100}));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Doc->Dragging());
    QTest::mouseRelease(Picture, Qt::LeftButton, Qt::NoModifier, Press + QPoint(-40, 30));
    EXPECT_EQ(Sides(*Doc), (std::array<double, 3>{100, 100, 100}));
    EXPECT_FALSE(Doc->CanUndo());
    for (const UserPoint P : DrawnVertices(*Doc))
        EXPECT_NEAR(std::hypot(P.X, P.Y), 45000, 1e-6);
}

TEST_F(DocumentDrag, APressAwayFromTheVerticesDragsNothing) {
    auto Doc = OpenDocument();
    const QPoint Centre = Doc->Picture1()->ToPixels(0, 0).toPoint();
    QTest::mousePress(Doc->Picture1(), Qt::LeftButton, Qt::NoModifier, Centre);
    EXPECT_FALSE(Doc->Dragging());
    QTest::mouseMove(Doc->Picture1(), Centre + QPoint(30, 30));
    QTest::mouseRelease(Doc->Picture1(), Qt::LeftButton, Qt::NoModifier, Centre + QPoint(30, 30));
    EXPECT_EQ(Sides(*Doc), (std::array<double, 3>{100, 100, 100}));
    EXPECT_FALSE(Doc->CanUndo());
}

TEST_F(DocumentDrag, AFieldThatRefusesToLetGoKeepsTheVertex) {
    auto Doc = OpenDocument();
    Doc->Check1(ElementId::b)->setFocus();
    Key(Qt::Key_Return);
    Type(QStringLiteral("abc"));
    const QPoint Press = VertexPixel(*Doc, FigureVertex::A).toPoint();
    QTest::mousePress(Doc->Picture1(), Qt::LeftButton, Qt::NoModifier, Press);
    EXPECT_FALSE(Doc->Dragging());
    EXPECT_EQ(Focused(), Doc->Text1(ElementId::b));
    QTest::mouseRelease(Doc->Picture1(), Qt::LeftButton, Qt::NoModifier, Press);
    EXPECT_EQ(FieldValue(*Doc, ElementId::a), 100);
}

TEST_F(DocumentDrag, TheArrowKeysMoveTheFocusedVertex) {
    auto Doc = OpenDocument();
    Doc->Vertice(FigureVertex::A)->setFocus();
    struct Case {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Dx, Dy; // pixels, y upwards
    };
    const std::array<Case, 4> Cases{
        {{Qt::Key_Up, Qt::NoModifier, 0, frmDocument::VertexStepPixels},
         {Qt::Key_Left, Qt::NoModifier, -frmDocument::VertexStepPixels, 0},
         {Qt::Key_Down, Qt::ShiftModifier, 0, -frmDocument::VertexLargeStepPixels},
         {Qt::Key_Right, Qt::ShiftModifier, frmDocument::VertexLargeStepPixels, 0}}};
    int Steps = 0;
    for (const Case& Row : Cases) {
        const std::array<UserPoint, 3> Before = DrawnVertices(*Doc);
        const double a = FieldValue(*Doc, ElementId::a);
        const double PerPixel = Doc->Picture1()->UnitsPerPixel();
        Key(Row.Key, Row.Modifiers);
        ++Steps;
        std::array<UserPoint, 3> Moved = Before;
        Moved[0] = {Before[0].X + Row.Dx * PerPixel, Before[0].Y + Row.Dy * PerPixel};
        ExpectSidesOf(*Doc, Moved, a);
        EXPECT_EQ(SideMarks(*Doc), (std::array<QString, 3>{"3", "2", "1"}));
        EXPECT_EQ(Focused(), Doc->Vertice(FigureVertex::A));
        // What a reader hears: the new values, through the status.
        const QString Announced = Doc->StatusBar1()->Announcement();
        EXPECT_TRUE(Announced.contains(QStringLiteral("b = ") + Doc->Text1(ElementId::b)->text()))
            << Announced.toStdString();
        EXPECT_TRUE(Announced.contains(QStringLiteral("Alfa = ") + Doc->Text1(ElementId::Alfa)->text()))
            << Announced.toStdString();
        QLabel* Panel = Doc->StatusBar1()->findChild<QLabel*>();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Panel)->text(QAccessible::Name), Announced);
    }
    // Each key press is one step of the history.
    for (int k = 0; k < Steps; ++k)
        EXPECT_TRUE(Doc->Undo());
    EXPECT_FALSE(Doc->CanUndo());
    EXPECT_EQ(Sides(*Doc), (std::array<double, 3>{100, 100, 100}));
}

TEST_F(DocumentDrag, AnArrowHeldDownMovesOnAndIsOneStepOfTheHistory) {
    auto Doc = OpenDocument();
    FormsVertexHandle* Handle = Doc->Vertice(FigureVertex::C);
    Handle->setFocus();
    const std::array<UserPoint, 3> Before = DrawnVertices(*Doc);
    // The first press, then what the keyboard sends while the key stays down: released and pressed
    // again, each marked as a repeat; then the real release.
    QTest::keyPress(Handle, Qt::Key_Right);
    for (int Repeat = 0; Repeat < 3; ++Repeat) {
        QKeyEvent Up(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(Handle, &Up);
        QKeyEvent Down(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(Handle, &Down);
        EXPECT_TRUE(Doc->Dragging());
    }
    EXPECT_FALSE(Doc->CanUndo());
    QTest::keyRelease(Handle, Qt::Key_Right);
    EXPECT_FALSE(Doc->Dragging());
    std::array<UserPoint, 3> Moved = Before;
    Moved[2].X += 4 * frmDocument::VertexStepPixels * Doc->Picture1()->UnitsPerPixel();
    ExpectSidesOf(*Doc, Moved, FieldValue(*Doc, ElementId::a));
    EXPECT_TRUE(Doc->Undo());
    EXPECT_FALSE(Doc->CanUndo());
    EXPECT_EQ(Sides(*Doc), (std::array<double, 3>{100, 100, 100}));
}

TEST_F(DocumentDrag, ADragTowardsAFlatTriangleStopsAndTheStatusSaysWhy) {
    auto Doc = OpenDocument();
    FormsPictureBox* Picture = Doc->Picture1();
    const TriangleProblem Before = Doc->GetProblem();
    // A pulled straight down through side a, to its mirror image: the triangle would turn flat on the way.
    const QPointF A = VertexPixel(*Doc, FigureVertex::A);
    const QPointF Mid = (VertexPixel(*Doc, FigureVertex::B) + VertexPixel(*Doc, FigureVertex::C)) / 2;
    const QPoint Press = A.toPoint();
    const QPoint Through = (2 * Mid - A).toPoint();
    QTest::mousePress(Picture, Qt::LeftButton, Qt::NoModifier, Press);
    QTest::mouseMove(Picture, Through);
    // What the model says of that target is what the window shows.
    const std::optional<VertexDrag> Frame = StartVertexDrag(Before);
    ASSERT_TRUE(Frame.has_value());
    const QPointF Target =
        Picture->ToUser(QPointF(Through)) +
        (QPointF(Frame->Vertices[0].X, Frame->Vertices[0].Y) - Picture->ToUser(QPointF(Press)));
    PuntoCls To;
    To.X = Target.x();
    To.Y = Target.y();
    const VertexDragStep Step = MoveVertex(*Frame, FigureVertex::A, To);
    const QString Why = QString::fromStdString(DragStopText(Step.Stop, *Frame));
    ASSERT_FALSE(Why.isEmpty());
    EXPECT_EQ(Doc->StatusBar1()->PanelText(1), Why);
    EXPECT_EQ(Doc->GetLastOutcome(), Outcome::FirstSet); // still a triangle
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(Doc->Text1(ElementOfCode(static_cast<int>(k) + 1))->text().toStdString(),
                  Step.SideTexts[k]);
    QTest::mouseRelease(Picture, Qt::LeftButton, Qt::NoModifier, Through);
    EXPECT_EQ(Doc->StatusBar1()->PanelText(1), Why); // until something else is shown there
    EXPECT_EQ(Doc->GetLastOutcome(), Outcome::FirstSet);
    // The next field entered shows the outcome again.
    Doc->Check1(ElementId::a)->setFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(Doc->StatusBar1()->PanelText(1), OneTriangle);
}

TEST_F(DocumentDrag, TypedGivensAreUndoneOneByOneAndAnEditInAFieldUndoesItsTyping) {
    auto Doc = OpenDocument();
    Give(*Doc, ElementId::a, QStringLiteral("3"));
    Give(*Doc, ElementId::b, QStringLiteral("4"));
    Give(*Doc, ElementId::c, QStringLiteral("5"));
    ASSERT_EQ(Sides(*Doc), (std::array<double, 3>{3, 4, 5}));

    Doc->Check1(ElementId::a)->setFocus();

    // On a mark, Ctrl+Z goes back one commit at a time, the marks with it.
    struct Step {
        std::array<double, 3> Sides;
        std::array<QString, 3> Marks;
    };
    const std::array<Step, 3> Back{{{{3, 4, 100}, {"2", "1", "3"}},
                                    {{3, 100, 100}, {"1", "3", "2"}},
                                    {{100, 100, 100}, {"3", "2", "1"}}}};
    for (const Step& Expected : Back) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Sides(*Doc), Expected.Sides);
        EXPECT_EQ(SideMarks(*Doc), Expected.Marks);
    }
    EXPECT_FALSE(Doc->CanUndo());
    Key(Qt::Key_Y, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Sides(*Doc), (std::array<double, 3>{3, 4, 100}));
    // A new commit ends the way forward.
    Give(*Doc, ElementId::Alfa, QStringLiteral("50"));
    EXPECT_FALSE(Doc->CanRedo());
    ASSERT_TRUE(Doc->CanUndo());

    // Typing in a field, Ctrl+Z takes the typing back; the givens stay.
    const QString Area = Doc->Text1(ElementId::Area)->text();
    const std::array<double, 3> Now = Sides(*Doc);
    Doc->Check1(ElementId::Area)->setFocus();
    Key(Qt::Key_Return);
    Type(QStringLiteral("77"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Doc->Text1(ElementId::Area)->text(), Area);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Doc->Text1(ElementId::Area)->text(), "77");
    EXPECT_EQ(Sides(*Doc), Now);
    EXPECT_FALSE(Doc->CanRedo());
}

TEST_F(DocumentDrag, TheHistoryKeepsFiftyStepsAndTheUnit) {
    auto Doc = OpenDocument();
    for (int k = 1; k <= 50; ++k) {
        Doc->Text1(ElementId::a)->setText(QString::number(100 + k));
        ASSERT_TRUE(frmDocumentAccess::CommitElement(*Doc, ElementId::a));
    }
    Click(Doc->Option1(AngleUnit::Deg));
    int Undone = 0;
    while (Doc->Undo())
        ++Undone;
    EXPECT_GE(Undone, 50);
    EXPECT_EQ(FieldValue(*Doc, ElementId::a), 100);
    EXPECT_EQ(Doc->GetAngleUnit(), AngleUnit::Deg);
    EXPECT_EQ(Doc->Text1(ElementId::Alfa)->text(), "60");
}

TEST_F(DocumentDrag, WhileDraggingTheLabelsComeWhenThePointerRests) {
    auto Doc = OpenDocument();
    Doc->SetLabels(true);
    Doc->SetOverlays(frmDocument::OverlayHeights | frmDocument::OverlayValues);
    FormsPictureBox* Picture = Doc->Picture1();
    ASSERT_FALSE(Doc->Drawing().Labels.empty());
    const QPoint Press = VertexPixel(*Doc, FigureVertex::B).toPoint();
    QTest::mousePress(Picture, Qt::LeftButton, Qt::NoModifier, Press);
    QTest::mouseMove(Picture, Press + QPoint(-25, -35));
    // A frame is drawn at once, the overlays with it, without the labels (their layout takes longer).
    const DrawingScene Frame = Doc->Drawing();
    EXPECT_TRUE(Frame.Labels.empty());
    EXPECT_FALSE(Frame.Sides.size() == 3); // the heights under the sides
    QTest::qWait(400);
    const DrawingScene Rested = Doc->Drawing();
    ASSERT_FALSE(Rested.Labels.empty());
    QStringList Texts;
    for (const DrawnLabel& Label : Rested.Labels)
        Texts << Label.Text;
    // The labels of the triangle as it stands now (the model's texts for it).
    const FigureLabelTexts Now = LabelTextsOf(Doc->GetProblem(), ResultSet::First);
    for (const std::string& Side : Now.Sides)
        EXPECT_TRUE(Texts.contains(QString::fromStdString(Side)))
            << Side << " in " << Texts.join(' ').toStdString();
    QTest::mouseRelease(Picture, Qt::LeftButton, Qt::NoModifier, Press + QPoint(-25, -35));
    EXPECT_FALSE(Doc->Drawing().Labels.empty());
    // The description of the drawing reads the new values.
    const QString Description =
        QAccessible::queryAccessibleInterface(Picture)->text(QAccessible::Description);
    const FigureLabelTexts Released = LabelTextsOf(Doc->GetProblem(), ResultSet::First);
    EXPECT_TRUE(Description.contains(QString::fromStdString(Released.Sides[1]))) << Description.toStdString();
}

TEST_F(DocumentDrag, NoTriangleNoVertexControls) {
    auto Doc = OpenDocument();
    Give(*Doc, ElementId::a, QStringLiteral("1000"));
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::None);
    for (const FigureVertex Vertex : {FigureVertex::A, FigureVertex::B, FigureVertex::C})
        EXPECT_TRUE(Doc->Vertice(Vertex)->isHidden());
    Doc->Undo();
    for (const FigureVertex Vertex : {FigureVertex::A, FigureVertex::B, FigureVertex::C})
        EXPECT_FALSE(Doc->Vertice(Vertex)->isHidden());
}

} // namespace
} // namespace talmeo
