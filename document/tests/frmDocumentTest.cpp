// The document window on real widgets: creation, commits and marks, validation and the red field,
// the keyboard cycle, angle units, the second triangle.
#include "DocumentFixture.h"
#include <talmeo/document/ElementColors.h>
#include <talmeo/document/FormsTwips.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest/QTest>

#include <cmath>

namespace talmeo {
namespace {

constexpr std::uint32_t Red = 0x0000FF;

QString Num(double Value) {
    return QString::fromStdString(NumberText(Value));
}

// Captions of the eight marks, "-" for an unchecked mark (whose caption must then be empty).
std::string Marks(const frmDocument& Doc) {
    std::string Out;
    for (int Id = 1; Id <= 8; ++Id) {
        const FormsCheckBox* Mark = Doc.Check1(ElementOfCode(Id));
        if (Mark->Value() == 0)
            Out += Mark->Caption().isEmpty() ? "-" : "?";
        else
            Out += Mark->Caption().toStdString();
    }
    return Out;
}

QString StatusText(const frmDocument& Doc) {
    return Doc.StatusBar1()->PanelText(1);
}

using DocumentWindow = DocumentFixture;

TEST_F(DocumentWindow, OpensSolvedAsTheEquilateralTriangleInGrad) {
    auto Doc = OpenDocument();
    for (int Id = 1; Id <= 3; ++Id)
        EXPECT_EQ(Doc->Text1(ElementOfCode(Id))->text(), "100") << Id;
    for (int Id = 4; Id <= 6; ++Id)
        EXPECT_EQ(Doc->Text1(ElementOfCode(Id))->text(), Num(200.0 / 3)) << Id;
    EXPECT_EQ(Doc->Text1(ElementOfCode(7))->text(), Num(100.0 * 100.0 * std::sin(TalmeoPi / 3) / 2));
    EXPECT_EQ(Doc->Text1(ElementOfCode(8))->text(), "300");
    EXPECT_EQ(Marks(*Doc), "321-----");
    EXPECT_EQ(StatusText(*Doc), "E' possibile costruire un solo triangolo");
    EXPECT_EQ(Doc->GetLastOutcome(), Outcome::FirstSet);
    EXPECT_EQ(Doc->GetAngleUnit(), AngleUnit::Grad);
    EXPECT_TRUE(Doc->Option1(AngleUnit::Grad)->isChecked());
    EXPECT_FALSE(Doc->Check2()->isEnabled());
    EXPECT_EQ(Doc->Check2()->Value(), 0);
    EXPECT_EQ(Doc->Check2()->text(), QString::fromUtf8("2° Triangolo"));
    EXPECT_EQ(Doc->Frame1(0)->title(), "Lati");
    EXPECT_EQ(Doc->Frame1(1)->title(), "Angoli");
    EXPECT_EQ(Doc->Label2(0)->text(), "Superficie");
    EXPECT_EQ(Doc->Label2(1)->text(), "Perimetro");
    const char* Units[] = {"Deg", "Dms", "Grad", "Rad"};
    for (int Unit = 0; Unit <= 3; ++Unit)
        EXPECT_EQ(Doc->Label3(AngleUnitOfCode(Unit))->text(), Units[Unit]);
    for (int Id = 1; Id <= 8; ++Id)
        EXPECT_EQ(Doc->Text1(ElementOfCode(Id))->BackColor(), ElementColors[Id]) << Id;
    for (int Side = 1; Side <= 3; ++Side)
        EXPECT_FALSE(Doc->Text3(ElementOfCode(Side))->isVisible());
    // The focus went to Command2, which handed it on to the first mark.
    EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(1)));
    EXPECT_STREQ(frmDocumentAccess::FocusKind(*Doc), "Check1");
    EXPECT_EQ(frmDocumentAccess::FocusIndex(*Doc), ElementId::a);
}

TEST_F(DocumentWindow, ControlsSitAtTheirTwipsPositions) {
    auto Doc = OpenDocument();
    auto At = [&Doc](QWidget* W) { return QRect(W->mapTo(Doc.get(), QPoint(0, 0)), W->size()); };
    const QPoint InFrame0 = Doc->Frame1(0)->pos();
    const QPoint InFrame1 = Doc->Frame1(1)->pos();
    EXPECT_EQ(Doc->Frame1(0)->geometry(), TwipsRect(120, 120, 2655, 1335));
    EXPECT_EQ(Doc->Frame1(1)->geometry(), TwipsRect(3120, 120, 2655, 1335));
    EXPECT_EQ(At(Doc->Check1(ElementOfCode(2))), TwipsRect(120, 600, 255, 285).translated(InFrame0));
    EXPECT_EQ(At(Doc->Text1(ElementOfCode(6))), TwipsRect(480, 960, 2055, 285).translated(InFrame1));
    EXPECT_EQ(At(Doc->Text1(ElementOfCode(7))), TwipsRect(480, 1800, 2295, 285));
    EXPECT_EQ(At(Doc->Check1(ElementOfCode(8))), TwipsRect(3120, 1800, 255, 285));
    EXPECT_EQ(At(Doc->Check2()), TwipsRect(120, 2160, 1335, 255));
    EXPECT_EQ(At(Doc->Picture1()), TwipsRect(120, 2520, 5700, 5700));
    // The unit row, between the Perimetro mark's left edge and the drawing's right edge: each caption
    // shows its whole text, the same gap before every button, nothing past the window's edge.
    const int RowLeft = TwipsRect(3120, 0, 1, 1).left();
    const int RowRight = At(Doc->Picture1()).right();
    int Gap = -1;
    for (int Unit = 0; Unit <= 3; ++Unit) {
        const QRect Caption = At(Doc->Label3(AngleUnitOfCode(Unit)));
        const QRect Button = At(Doc->Option1(AngleUnitOfCode(Unit)));
        EXPECT_GE(Caption.width(), Doc->Label3(AngleUnitOfCode(Unit))
                                       ->fontMetrics()
                                       .horizontalAdvance(Doc->Label3(AngleUnitOfCode(Unit))->text()))
            << Unit;
        EXPECT_GE(Caption.left(), RowLeft) << Unit;
        EXPECT_LE(Button.right(), RowRight) << Unit;
        EXPECT_EQ(Caption.top(), TwipsRect(0, 2160, 1, 1).top()) << Unit;
        if (Gap < 0)
            Gap = Button.left() - Caption.right();
        EXPECT_EQ(Button.left() - Caption.right(), Gap) << Unit;
        EXPECT_GT(Gap, 0);
        if (Unit < 3) {
            EXPECT_LT(Button.right(), At(Doc->Label3(AngleUnitOfCode(Unit + 1))).left()) << Unit;
        }
    }
    // The traps take the focus but show nothing.
    EXPECT_FALSE(Doc->rect().intersects(Doc->findChild<QWidget*>(QStringLiteral("Command1"))->geometry()));
    EXPECT_FALSE(Doc->rect().intersects(Doc->findChild<QWidget*>(QStringLiteral("Command2"))->geometry()));
}

TEST_F(DocumentWindow, AFourthElementDropsTheOldestAndARecommitRenumbers) {
    auto Doc = OpenDocument();
    Give(*Doc, 4, "50"); // Alfa in Grad with b and c: two sides and the included angle
    EXPECT_EQ(Marks(*Doc), "-321----");
    EXPECT_EQ(StatusText(*Doc), "E' possibile costruire un solo triangolo");
    EXPECT_EQ(Doc->Text1(ElementOfCode(4))->text(), "50");
    EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(5)));
    // b is already given: it becomes the most recent and nothing is dropped.
    Give(*Doc, 2, "100");
    EXPECT_EQ(Marks(*Doc), "-132----");
    // A click on a mark commits its field as it stands; the focus stays on the mark.
    Click(Doc->Check1(ElementOfCode(8)));
    EXPECT_EQ(Marks(*Doc), "-2-3---1");
    EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(8)));
    EXPECT_EQ(Doc->GetLastOutcome(), Outcome::FirstSet);
}

TEST_F(DocumentWindow, LeavingAFieldCommitsItEvenUnchanged) {
    auto Doc = OpenDocument();
    Give(*Doc, 4, "50");
    ASSERT_EQ(Marks(*Doc), "-321----");
    Doc->Text1(ElementOfCode(1))->setFocus();
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), Doc->Text1(ElementOfCode(4)));
    EXPECT_EQ(Marks(*Doc), "321-----");
}

TEST_F(DocumentWindow, ARedFieldHoldsTheFocusUntilItIsValid) {
    struct Case {
        std::int16_t Id;
        const char* Text;
    };
    for (const Case& C : {Case{1, "abc"}, Case{2, "0"}, Case{3, "-5"}, Case{7, "1,2,3"}, Case{5, "200"}}) {
        SCOPED_TRACE(C.Text);
        auto Doc = OpenDocument();
        const std::string MarksBefore = Marks(*Doc);
        FormsTextBox* Field = Doc->Text1(ElementOfCode(C.Id));
        Field->setFocus();
        Field->selectAll();
        Type(C.Text);
        EXPECT_EQ(Field->BackColor(), Red);
        Key(Qt::Key_Tab);
        EXPECT_EQ(Focused(), Field);
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), Field);
        // A click on another field or on a mark neither moves the focus nor toggles the mark.
        Click(Doc->Text1(ElementOfCode(C.Id == 8 ? 1 : 8)));
        EXPECT_EQ(Focused(), Field);
        Click(Doc->Check1(ElementOfCode(4)));
        EXPECT_EQ(Focused(), Field);
        EXPECT_EQ(Doc->Check1(ElementOfCode(4))->Value(), 0);
        Click(Doc->Option1(AngleUnit::Deg));
        EXPECT_TRUE(Doc->Option1(AngleUnit::Grad)->isChecked());
        EXPECT_EQ(Marks(*Doc), MarksBefore);
        EXPECT_EQ(Field->text(), C.Text);

        Field->selectAll();
        Type("40");
        EXPECT_EQ(Field->BackColor(), ElementColors[C.Id]);
        Key(Qt::Key_Tab);
        EXPECT_NE(Focused(), Field);
        EXPECT_EQ(Doc->Check1(ElementOfCode(C.Id))->Caption(), "1");
    }
}

TEST_F(DocumentWindow, HalfTurnIsNoAngleInDeg) {
    auto Doc = OpenDocument();
    Click(Doc->Option1(AngleUnit::Deg));
    FormsTextBox* Alfa = Doc->Text1(ElementOfCode(4));
    Alfa->setFocus();
    Alfa->selectAll();
    Type("180");
    EXPECT_EQ(Alfa->BackColor(), Red);
    Alfa->selectAll();
    Type("179,9");
    EXPECT_EQ(Alfa->BackColor(), ElementColors[4]);
}

TEST_F(DocumentWindow, ALoneSeparatorBecomesZeroComma) {
    for (const char* Separator : {",", "."}) {
        auto Doc = OpenDocument();
        FormsTextBox* Field = Doc->Text1(ElementOfCode(2));
        Field->setFocus();
        Field->selectAll();
        Key(Qt::Key_Delete);
        Type(Separator);
        EXPECT_EQ(Field->text(), "0,");
        EXPECT_EQ(Field->cursorPosition(), 2);
        EXPECT_EQ(Field->BackColor(), Red);
        Type("5");
        EXPECT_EQ(Field->text(), "0,5");
        EXPECT_EQ(Field->BackColor(), ElementColors[2]);
    }
}

TEST_F(DocumentWindow, ValidationWritesTheNormalisedNumber) {
    auto Doc = OpenDocument();
    FormsTextBox* Field = Doc->Text1(ElementOfCode(1));
    Field->setFocus();
    Field->selectAll();
    Type("99.50");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), Doc->Text1(ElementOfCode(2)));
    EXPECT_EQ(Field->text(), "99,5");
    EXPECT_EQ(Doc->Check1(ElementOfCode(1))->Caption(), "1");
}

TEST_F(DocumentWindow, KeyboardCyclesAmongTheMarks) {
    auto Doc = OpenDocument();
    ASSERT_EQ(Focused(), Doc->Check1(ElementOfCode(1)));
    for (int Id = 2; Id <= 8; ++Id) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(Id)));
    }
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(1)));
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(8)));
    // Tab never toggled a mark; the space bar on a mark commits its field.
    EXPECT_EQ(Marks(*Doc), "321-----");
    Doc->Check1(ElementOfCode(5))->setFocus();
    Key(Qt::Key_Space);
    EXPECT_EQ(Marks(*Doc), "-32-1---");
    EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(5)));

    // Enter on a mark opens its field with the whole text selected; Enter there goes to the next mark.
    Doc->Check1(ElementOfCode(3))->setFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), Doc->Text1(ElementOfCode(3)));
    EXPECT_EQ(Doc->Text1(ElementOfCode(3))->selectedText(), "100");
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(4)));
    Doc->Text1(ElementOfCode(8))->setFocus();
    Key(Qt::Key_Enter);
    EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(1)));
    // Backspace goes back one mark, from a mark and from a unit button.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(8)));
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(7)));
    Doc->Option1(AngleUnit::Grad)->setFocus();
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(6)));
    Doc->Option1(AngleUnit::Grad)->setFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(7)));
}

TEST_F(DocumentWindow, TabFromTheLastControlReturnsToTheMarks) {
    auto Doc = OpenDocument();
    Doc->Text1(ElementOfCode(8))->setFocus();
    Key(Qt::Key_Tab); // Check2 is disabled: the unit group is next
    EXPECT_EQ(Focused(), Doc->Option1(AngleUnit::Grad));
    for (const FigureVertex Vertex : {FigureVertex::A, FigureVertex::B, FigureVertex::C}) {
        Key(Qt::Key_Tab); // the vertices of the drawing
        EXPECT_EQ(Focused(), Doc->Vertice(Vertex));
    }
    Key(Qt::Key_Tab); // round again through Command1
    EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(8)));
}

TEST_F(DocumentWindow, SwitchingUnitsRewritesOnlyTheAngles) {
    auto Doc = OpenDocument();
    Give(*Doc, 1, "30");
    std::array<QString, 9> Before;
    for (int Id = 1; Id <= 8; ++Id)
        Before[Id] = Doc->Text1(ElementOfCode(Id))->text();
    const std::string MarksBefore = Marks(*Doc);
    for (AngleUnit Unit : {AngleUnit::Deg, AngleUnit::Dms, AngleUnit::Rad, AngleUnit::Grad}) {
        Click(Doc->Option1(Unit));
        EXPECT_EQ(Doc->GetAngleUnit(), Unit);
        EXPECT_EQ(Focused(), Doc->Check1(frmDocumentAccess::FocusIndex(*Doc)));
        for (int Id : {1, 2, 3, 7, 8})
            EXPECT_EQ(Doc->Text1(ElementOfCode(Id))->text(), Before[Id])
                << AngleUnitCliName(Unit) << " " << Id;
        if (Unit != AngleUnit::Grad) {
            EXPECT_NE(Doc->Text1(ElementOfCode(4))->text(), Before[4]) << AngleUnitCliName(Unit);
        }
    }
    for (int Id = 4; Id <= 6; ++Id)
        EXPECT_EQ(Doc->Text1(ElementOfCode(Id))->text(), Before[Id]);
    EXPECT_EQ(Marks(*Doc), MarksBefore);

    auto Fresh = OpenDocument();
    Click(Fresh->Option1(AngleUnit::Deg));
    for (int Id = 4; Id <= 6; ++Id)
        EXPECT_EQ(Fresh->Text1(ElementOfCode(Id))->text(), "60");
    EXPECT_EQ(Fresh->Text1(ElementOfCode(8))->text(), "300");
}

TEST_F(DocumentWindow, TwoTrianglesAndTheSecondTriangleBox) {
    auto Doc = OpenDocument();
    Click(Doc->Option1(AngleUnit::Deg));
    Give(*Doc, 1, "6");
    Give(*Doc, 2, "8");
    EXPECT_EQ(StatusText(*Doc), "Impossibile costruire triangoli"); // 6, 8, 100
    Give(*Doc, 4, "30"); // a = 6, b = 8, Alfa = 30 degrees: b sin Alfa < a < b
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::BothSets);
    EXPECT_EQ(StatusText(*Doc), "E' possibile costruire due triangoli");
    EXPECT_TRUE(Doc->Check2()->isEnabled());
    const TriangCalcCls& Calc = frmDocumentAccess::Calc(*Doc);
    const QString FirstC = Doc->Text1(ElementOfCode(3))->text();
    EXPECT_EQ(FirstC, Num(Calc.GetItem(ElementId::c).Misura));

    Click(Doc->Check2());
    ASSERT_EQ(Doc->Check2()->Value(), 1);
    EXPECT_EQ(Doc->Text1(ElementOfCode(3))->text(), Num(Calc.GetItemB(ElementId::c).Misura));
    EXPECT_NE(Doc->Text1(ElementOfCode(3))->text(), FirstC);
    EXPECT_EQ(Doc->Text1(ElementOfCode(5))->text(),
              Num(Calc.GetItemB(ElementId::Beta).Misura * 180 / TalmeoPi));
    EXPECT_EQ(Doc->Text1(ElementOfCode(7))->text(), Num(Calc.GetSuperfB()));
    EXPECT_EQ(Doc->Text1(ElementOfCode(8))->text(), Num(Calc.GetPerimB()));
    EXPECT_EQ(Doc->Text1(ElementOfCode(1))->text(), "6");
    // The units follow the set shown.
    Click(Doc->Option1(AngleUnit::Rad));
    EXPECT_EQ(Doc->Text1(ElementOfCode(6))->text(), Num(Calc.GetItemB(ElementId::Gamma).Misura));
    Click(Doc->Option1(AngleUnit::Deg));

    Click(Doc->Check2());
    EXPECT_EQ(Doc->Text1(ElementOfCode(3))->text(), FirstC);
    EXPECT_EQ(Doc->Text1(ElementOfCode(8))->text(), Num(Calc.GetPerim()));

    // The next commit disables and unchecks the box before solving.
    Click(Doc->Check2());
    ASSERT_EQ(Doc->Check2()->Value(), 1);
    Give(*Doc, 2, "7");
    EXPECT_EQ(Doc->Check2()->Value(), 0);
    EXPECT_EQ(Doc->GetLastOutcome(), Outcome::BothSets); // 6, 7 and 30 degrees: still two triangles
    EXPECT_TRUE(Doc->Check2()->isEnabled());
    Give(*Doc, 2, "6");
    EXPECT_EQ(Doc->GetLastOutcome(), Outcome::FirstSet);
    EXPECT_FALSE(Doc->Check2()->isEnabled());
}

TEST_F(DocumentWindow, AFailureLeavesTheFields) {
    auto Doc = OpenDocument();
    Give(*Doc, 1, "1");
    Give(*Doc, 2, "2");
    Give(*Doc, 3, "3");
    EXPECT_EQ(StatusText(*Doc), "Impossibile costruire triangoli");
    EXPECT_EQ(Doc->GetLastOutcome(), Outcome::None);
    // A failure rewrites nothing: the fields show what was typed and the last triangle's perimeter.
    EXPECT_EQ(Doc->Text1(ElementOfCode(2))->text(), "2");
    EXPECT_EQ(Doc->Text1(ElementOfCode(3))->text(), "3");
    EXPECT_EQ(Doc->Text1(ElementOfCode(8))->text(), "201");
    EXPECT_EQ(Marks(*Doc), "321-----");
    // A unit switch rewrites the angle fields from the solver's current first set all the same.
    Click(Doc->Option1(AngleUnit::Rad));
    const TriangCalcCls& Calc = frmDocumentAccess::Calc(*Doc);
    for (std::int16_t Id = 4; Id <= 6; ++Id)
        EXPECT_EQ(Doc->Text1(ElementOfCode(Id))->text(), Num(Calc.GetItem(ElementOfCode(Id)).Misura)) << Id;
    EXPECT_EQ(Doc->Text1(ElementOfCode(3))->text(), "3");
}

TEST_F(DocumentWindow, RatioFieldsHoldTheLawOfSinesRatios) {
    auto Doc = OpenDocument();
    const TriangCalcCls& Calc = frmDocumentAccess::Calc(*Doc);
    for (int Side = 1; Side <= 3; ++Side) {
        const double Ratio =
            Calc.GetItem(ElementOfCode(Side)).Misura / std::sin(Calc.GetItem(ElementOfCode(Side + 3)).Misura);
        EXPECT_EQ(Doc->Text3(ElementOfCode(Side))->text(), Num(Ratio));
        EXPECT_EQ(Doc->Text3(ElementOfCode(Side))->BackColor(), ElementColors[Side]);
    }
}

TEST_F(DocumentWindow, AMarkWhoseFieldIsInvalidSendsTheFocusThere) {
    auto Doc = OpenDocument();
    Doc->Text1(ElementOfCode(6))->setText("abc"); // a program's edit: Change runs and the field turns red
    EXPECT_EQ(Doc->Text1(ElementOfCode(6))->BackColor(), Red);
    Click(Doc->Check1(ElementOfCode(6)));
    EXPECT_EQ(Focused(), Doc->Text1(ElementOfCode(6)));
    // The marks are not redrawn: the clicked one shows its toggle, the queue is unchanged.
    EXPECT_EQ(Doc->Check1(ElementOfCode(6))->Value(), 1);
    EXPECT_EQ(Doc->Check1(ElementOfCode(3))->Caption(), "1");
    EXPECT_EQ(Doc->GetLastOutcome(), Outcome::FirstSet);
}

TEST_F(DocumentWindow, OpensWithTheFocusOnTheFirstMarkInsideAMultipleDocumentArea) {
    // As the main window opens them: the window is built first, then put into a sub-window and shown;
    // the first one before the area is on screen, the next one while it is active.
    QMdiArea Area;
    Area.resize(900, 700);
    auto Open = [&Area] {
        auto* Doc = new frmDocument(nullptr);
        frmDocumentAccess::SetFlashPause(*Doc, std::chrono::milliseconds(0));
        auto* Child = new QMdiSubWindow(&Area);
        Child->setWidget(Doc);
        Area.addSubWindow(Child);
        Child->show();
        return Doc;
    };
    frmDocument* First = Open();
    Area.show();
    Area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Area));
    EXPECT_EQ(Focused(), First->Check1(ElementOfCode(1)));
    EXPECT_EQ(frmDocumentAccess::FocusIndex(*First), ElementId::a);
    frmDocument* Second = Open();
    EXPECT_EQ(Area.activeSubWindow()->widget(), Second);
    EXPECT_EQ(Focused(), Second->Check1(ElementOfCode(1)));
    EXPECT_EQ(frmDocumentAccess::FocusIndex(*Second), ElementId::a);
}

TEST_F(DocumentWindow, InsideAMultipleDocumentArea) {
    // As the main window holds them: each document in a sub-window of one area.
    QMdiArea Area;
    Area.resize(900, 700);
    auto Open = [&Area] {
        auto* Doc = new frmDocument(nullptr);
        frmDocumentAccess::SetFlashPause(*Doc, std::chrono::milliseconds(0));
        QMdiSubWindow* Child = Area.addSubWindow(Doc);
        Child->show();
        return Doc;
    };
    frmDocument* First = Open();
    Area.show();
    Area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Area));
    Area.setActiveSubWindow(Area.subWindowList().at(0));
    EXPECT_EQ(Focused(), First->Check1(ElementOfCode(1)));
    First->Check1(ElementOfCode(8))->setFocus();
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), First->Check1(ElementOfCode(1))); // Tab stays among the marks of this window
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), First->Check1(ElementOfCode(8)));

    frmDocument* Second = Open();
    Area.setActiveSubWindow(Area.subWindowList().at(1));
    EXPECT_EQ(Focused(), Second->Check1(ElementOfCode(1)));
    // A red field holds the focus inside its own window only: another window may still be used.
    Area.setActiveSubWindow(Area.subWindowList().at(0));
    First->Text1(ElementOfCode(1))->setFocus();
    First->Text1(ElementOfCode(1))->selectAll();
    Type("x");
    Click(First->Text1(ElementOfCode(2)));
    EXPECT_EQ(Focused(), First->Text1(ElementOfCode(1)));
    Area.setActiveSubWindow(Area.subWindowList().at(1));
    Second->Text1(ElementOfCode(2))->setFocus();
    EXPECT_EQ(Focused(), Second->Text1(ElementOfCode(2)));
    EXPECT_EQ(First->Text1(ElementOfCode(1))->text(), "x");
    EXPECT_EQ(First->Check1(ElementOfCode(1))->Caption(), "3"); // nothing was committed
}

} // namespace
} // namespace talmeo
