// What assistive technology reads from a document window, through QAccessible on real widgets: the name
// and role of every control, the descriptions of the fields and of the drawing, the focus traps kept out of
// sight, and the status text announcing itself.
#include "DocumentFixture.h"
#include <talmeo/document/FormsControls.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QtTest/QTest>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace talmeo {
namespace {

// Looks up the interface Qt's accessibility layer gives Object; a missing one is recorded as a
// failure, and the pointer is returned as it came.
QAccessibleInterface* Accessible(QObject* Object) {
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Object);
    EXPECT_NE(Interface, nullptr);
    return Interface;
}

// The name a screen reader announces, as UTF-8 in a std::string, so it compares directly with the
// narrow literals in the tables below.
std::string NameOf(QObject* Object) {
    return Accessible(Object)->text(QAccessible::Name).toStdString();
}

// The accessible description; controls that carry none give the empty string, which the tests
// below expect for fields without a unit.
std::string DescriptionOf(QObject* Object) {
    return Accessible(Object)->text(QAccessible::Description).toStdString();
}

// Every interface below Root, depth first, as a reader walks the tree.
void Walk(QAccessibleInterface* Root, const std::function<void(QAccessibleInterface*)>& Visit) {
    // Pre-order walk: each child is visited before its own children, in index order, so Visit sees
    // nodes in the order a reader steps through them.
    for (int Index = 0; Index < Root->childCount(); ++Index) {
        QAccessibleInterface* Child = Root->child(Index);
        // ASSERT_NE returns from this call of Walk only, so a null child leaves its later siblings
        // unvisited while the callers' loops go on.
        ASSERT_NE(Child, nullptr);
        // A reader that moves to a child and asks for its index must land on the same position, or
        // navigating back and forth would skip or repeat nodes.
        EXPECT_EQ(Root->indexOfChild(Child), Index);
        Visit(Child);
        Walk(Child, Visit);
    }
}

using DocumentAccessibility = DocumentFixture;

TEST_F(DocumentAccessibility, EveryControlIsNamedAfterWhatItHolds) {
    auto Doc = OpenDocument();
    struct Expected {
        QWidget* Control;
        QAccessible::Role Role;
        const char* Name;
    };
    // In the opened document the sides a, b, c are the givens, with c first in the queue and a
    // third, so their marks read positions 1, 2, 3 in reverse; the other five marks read "non
    // dato".
    const std::vector<Expected> Table{
        {Doc->Text1(ElementOfCode(1)), QAccessible::EditableText, "Lato a"},
        {Doc->Text1(ElementOfCode(2)), QAccessible::EditableText, "Lato b"},
        {Doc->Text1(ElementOfCode(3)), QAccessible::EditableText, "Lato c"},
        {Doc->Text1(ElementOfCode(4)), QAccessible::EditableText, "Angolo Alfa"},
        {Doc->Text1(ElementOfCode(5)), QAccessible::EditableText, "Angolo Beta"},
        {Doc->Text1(ElementOfCode(6)), QAccessible::EditableText, "Angolo Gamma"},
        {Doc->Text1(ElementOfCode(7)), QAccessible::EditableText, "Superficie"},
        {Doc->Text1(ElementOfCode(8)), QAccessible::EditableText, "Perimetro"},
        {Doc->Check1(ElementOfCode(1)), QAccessible::CheckBox, "Lato a: dato, posizione 3"},
        {Doc->Check1(ElementOfCode(2)), QAccessible::CheckBox, "Lato b: dato, posizione 2"},
        {Doc->Check1(ElementOfCode(3)), QAccessible::CheckBox, "Lato c: dato, posizione 1"},
        {Doc->Check1(ElementOfCode(4)), QAccessible::CheckBox, "Angolo Alfa: non dato"},
        {Doc->Check1(ElementOfCode(5)), QAccessible::CheckBox, "Angolo Beta: non dato"},
        {Doc->Check1(ElementOfCode(6)), QAccessible::CheckBox, "Angolo Gamma: non dato"},
        {Doc->Check1(ElementOfCode(7)), QAccessible::CheckBox, "Superficie: non dato"},
        {Doc->Check1(ElementOfCode(8)), QAccessible::CheckBox, "Perimetro: non dato"},
        {Doc->Check2(), QAccessible::CheckBox, "2° Triangolo"},
        {Doc->Option1(AngleUnitOfCode(0)), QAccessible::RadioButton, "Gradi sessagesimali (Deg)"},
        {Doc->Option1(AngleUnitOfCode(1)), QAccessible::RadioButton, "Gradi, primi, secondi (Dms)"},
        {Doc->Option1(AngleUnitOfCode(2)), QAccessible::RadioButton, "Gradi centesimali (Grad)"},
        {Doc->Option1(AngleUnitOfCode(3)), QAccessible::RadioButton, "Radianti (Rad)"},
        {Doc->Picture1(), QAccessible::Graphic, "Disegno del triangolo"},
        {Doc->Vertice(FigureVertex::A), QAccessible::Graphic, "Vertice A"},
        {Doc->Vertice(FigureVertex::B), QAccessible::Graphic, "Vertice B"},
        {Doc->Vertice(FigureVertex::C), QAccessible::Graphic, "Vertice C"},
    };
    for (const Expected& Row : Table) {
        // The role is checked first, with the expected name as the message, so a failing row can
        // be identified even when the name is also wrong.
        EXPECT_EQ(Accessible(Row.Control)->role(), Row.Role) << Row.Name;
        EXPECT_EQ(NameOf(Row.Control), Row.Name);
    }
    // The captions stay as they are: the marks show the queue position, the fields their numbers.
    EXPECT_EQ(Doc->Check1(ElementOfCode(1))->Caption(), "3");
    // A mark for an element that is not given has an empty caption, while its accessible name
    // still says "non dato".
    EXPECT_EQ(Doc->Check1(ElementOfCode(4))->Caption(), "");
    EXPECT_EQ(Doc->Text1(ElementOfCode(1))->text(), "100");
    // The labels beside the area, the perimeter and the unit buttons name them as their buddies.
    EXPECT_EQ(Doc->Label2(0)->buddy(), Doc->Text1(ElementOfCode(7)));
    EXPECT_EQ(Doc->Label3(AngleUnitOfCode(3))->buddy(), Doc->Option1(AngleUnitOfCode(3)));
}

TEST_F(DocumentAccessibility, FocusableControlsHaveUniqueNamesAndTheFocusTrapsAreNotExposed) {
    auto Doc = OpenDocument();
    std::set<QString> Names;
    int Focusable = 0;
    Walk(Accessible(Doc.get()), [&](QAccessibleInterface* Node) {
        EXPECT_EQ(qobject_cast<FormsFocusTrap*>(Node->object()), nullptr) << "a focus trap is in the tree";
        const QAccessible::State State = Node->state();
        const QString Name = Node->text(QAccessible::Name);
        // Buttons and check boxes must be named whether or not they are visible or focusable,
        // because this check comes before the early return.
        if (Node->role() == QAccessible::Button || Node->role() == QAccessible::CheckBox) {
            EXPECT_FALSE(Name.trimmed().isEmpty()) << "an unnamed button";
        }
        // Only nodes a reader can land on are counted and held to unique names; hidden or
        // unfocusable ones stop here.
        if (!State.focusable || State.invisible)
            return;
        ++Focusable;
        EXPECT_FALSE(Name.trimmed().isEmpty()) << Node->object()->metaObject()->className();
        // set::insert returns false in second when the name is already present, so two focusable
        // controls sharing a name fail here.
        EXPECT_TRUE(Names.insert(Name).second) << "two controls named " << Name.toStdString();
    });
    EXPECT_EQ(Focusable, 24); // 8 fields, 8 marks, the second-triangle box, 4 unit buttons, 3 vertices
    // Command1 and Command2, found by object name, must show nothing to a reader: no role, no
    // name, no focus, and either no action interface or one with no actions.
    for (QWidget* Trap : {Doc->findChild<QWidget*>(QStringLiteral("Command1")),
                          Doc->findChild<QWidget*>(QStringLiteral("Command2"))}) {
        QAccessibleInterface* Interface = Accessible(Trap);
        EXPECT_EQ(Interface->role(), QAccessible::NoRole);
        EXPECT_TRUE(Interface->state().invisible);
        EXPECT_FALSE(Interface->state().focusable);
        EXPECT_TRUE(Interface->text(QAccessible::Name).isEmpty());
        auto* Actions = Interface->actionInterface();
        EXPECT_TRUE(Actions == nullptr || Actions->actionNames().isEmpty());
    }
    // The hidden ratio fields stay hidden.
    for (int Side = 1; Side <= 3; ++Side)
        EXPECT_TRUE(Accessible(Doc->Text3(ElementOfCode(Side)))->state().invisible) << Side;
}

TEST_F(DocumentAccessibility, TheFocusTrapsStillPassTheFocusOn) {
    auto Doc = OpenDocument();
    // Opening the document puts the focus on the first mark; Backtab from it reaches the eighth
    // mark and Tab comes back, so the wrap round both ends still works though the traps are hidden
    // from readers.
    EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(1)));
    Key(Qt::Key_Backtab);
    EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(8)));
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), Doc->Check1(ElementOfCode(1)));
}

TEST_F(DocumentAccessibility, MarksFollowTheQueue) {
    auto Doc = OpenDocument();
    // Giving Alfa puts it first in the queue of three: c moves from 1 to 2, b from 2 to 3, and a,
    // which was third, drops out and reads "non dato".
    Give(*Doc, 4, QStringLiteral("50"));
    EXPECT_EQ(NameOf(Doc->Check1(ElementOfCode(4))), "Angolo Alfa: dato, posizione 1");
    EXPECT_EQ(NameOf(Doc->Check1(ElementOfCode(3))), "Lato c: dato, posizione 2");
    EXPECT_EQ(NameOf(Doc->Check1(ElementOfCode(2))), "Lato b: dato, posizione 3");
    EXPECT_EQ(NameOf(Doc->Check1(ElementOfCode(1))), "Lato a: non dato");
}

TEST_F(DocumentAccessibility, AngleFieldsDescribeTheirUnit) {
    auto Doc = OpenDocument();
    const std::vector<std::pair<int, const char*>> Units{{0, "Gradi sessagesimali (Deg)"},
                                                         {1, "Gradi, primi, secondi (Dms)"},
                                                         {3, "Radianti (Rad)"},
                                                         {2, "Gradi centesimali (Grad)"}};
    // Each unit is clicked in turn; only the three angle fields, ids 4 to 6, take the unit into
    // their description.
    for (const auto& [Unit, Name] : Units) {
        Click(Doc->Option1(AngleUnitOfCode(Unit)));
        // The test stops if the click did not switch the unit, since every description after it
        // would be compared against the wrong unit name.
        ASSERT_EQ(Doc->GetAngleUnit(), AngleUnitOfCode(Unit));
        for (int Id = 4; Id <= 6; ++Id)
            EXPECT_EQ(DescriptionOf(Doc->Text1(ElementOfCode(Id))), std::string("Unità di misura: ") + Name)
                << Id;
    }
    // Sides, area and perimeter have no unit text, so their description stays empty whatever the
    // angle unit.
    for (int Id : {1, 2, 3, 7, 8})
        EXPECT_EQ(DescriptionOf(Doc->Text1(ElementOfCode(Id))), "") << Id;
}

TEST_F(DocumentAccessibility, ARedFieldSaysWhy) {
    auto Doc = OpenDocument();
    struct Case {
        int Id;
        const char* Typed;
        const char* Description;
    };
    // No unit is clicked, so the descriptions show the document opens in Grad: angle fields put
    // the unit first and the reason after "; ", and 250 is refused because a flat angle is 200
    // Grad.
    const std::vector<Case> Cases{
        {2, "12a", "Numero non valido"},
        {2, "0", "Il valore deve essere maggiore di zero"},
        {8, "-3", "Il valore deve essere maggiore di zero"},
        {5, "abc", "Unità di misura: Gradi centesimali (Grad); Numero non valido"},
        {5, "0", "Unità di misura: Gradi centesimali (Grad); Il valore deve essere maggiore di zero"},
        {5, "250",
         "Unità di misura: Gradi centesimali (Grad); L'angolo deve essere minore dell'angolo piatto (200)"},
    };
    for (const Case& Row : Cases) {
        Doc->Check1(ElementOfCode(Row.Id))->setFocus();
        // Return on a mark moves the focus into its field; the ASSERT stops the row if it did not,
        // since the typing would go to another control.
        Key(Qt::Key_Return);
        ASSERT_EQ(Focused(), Doc->Text1(ElementOfCode(Row.Id)));
        Type(QString::fromUtf8(Row.Typed));
        EXPECT_EQ(Doc->Text1(ElementOfCode(Row.Id))->BackColor(), 0x0000FFu) << Row.Typed;
        EXPECT_EQ(DescriptionOf(Doc->Text1(ElementOfCode(Row.Id))), Row.Description) << Row.Typed;
        // One reason: what a reader hears is what the tooltip says.
        EXPECT_TRUE(QString::fromUtf8(Row.Description).endsWith(Doc->Text1(ElementOfCode(Row.Id))->toolTip()))
            << Row.Typed;
        // The tooltip holds the reason alone, the same text the document reports through
        // InvalidReason for that element.
        EXPECT_EQ(Doc->Text1(ElementOfCode(Row.Id))->toolTip(), Doc->InvalidReason(ElementOfCode(Row.Id)));
        // Made valid again, the field loses the reason.
        Doc->Text1(ElementOfCode(Row.Id))->selectAll();
        Type(QStringLiteral("7"));
        EXPECT_EQ(DescriptionOf(Doc->Text1(ElementOfCode(Row.Id))),
                  Row.Id >= 4 && Row.Id <= 6 ? "Unità di misura: Gradi centesimali (Grad)" : "")
            << Row.Typed;
        Key(Qt::Key_Return);
    }
}

TEST_F(DocumentAccessibility, TheDrawingIsDescribedAfterEveryRecalculation) {
    auto Doc = OpenDocument();
    EXPECT_EQ(Accessible(Doc->Picture1())->role(), QAccessible::Graphic);
    // The opened document has the sides 100, 100, 100, hence the equilateral description before
    // any scene.
    EXPECT_EQ(DescriptionOf(Doc->Picture1()), "Triangolo equilatero acutangolo inscritto in un cerchio");

    struct Scene {
        std::vector<std::pair<int, const char*>> Given;
        const char* Description;
    };
    // The givens add up from scene to scene, but each scene gives three new values, which fill the
    // queue of three; 1, 2, 3 fails because 1 + 2 is not more than 3.
    const std::vector<Scene> Scenes{
        {{{1, "3"}, {2, "5"}, {3, "4"}}, "Triangolo scaleno rettangolo inscritto in un cerchio"},
        {{{1, "10"}, {2, "7"}, {3, "5"}}, "Triangolo scaleno ottusangolo inscritto in un cerchio"},
        {{{1, "5"}, {2, "6"}, {3, "5"}}, "Triangolo isoscele acutangolo inscritto in un cerchio"},
        {{{1, "6"}, {2, "7"}, {3, "8"}}, "Triangolo scaleno acutangolo inscritto in un cerchio"},
        {{{1, "1"}, {2, "2"}, {3, "3"}}, "Nessun triangolo: impossibile costruire triangoli con questi dati"},
        // Right angle from an angle of 100 Grad and a side: the sides come out of the sines.
        {{{1, "2"}, {5, "100"}, {4, "50"}}, "Triangolo isoscele rettangolo inscritto in un cerchio"},
    };
    for (const Scene& Row : Scenes) {
        for (const auto& [Id, Value] : Row.Given)
            Give(*Doc, static_cast<std::int16_t>(Id), QString::fromUtf8(Value));
        EXPECT_EQ(DescriptionOf(Doc->Picture1()), Row.Description);
    }
}

TEST_F(DocumentAccessibility, WithLabelsTheDescriptionReadsThem) {
    auto Doc = OpenDocument();
    // In Deg with a = 3, b = 4 and Gamma = 90, c = sqrt(9 + 16) = 5 and Alfa = atan(3/4) =
    // 36.8699; values are written with a decimal comma and givens marked "(dato)".
    Click(Doc->Option1(AngleUnit::Deg));
    Give(*Doc, 1, QStringLiteral("3"));
    Give(*Doc, 2, QStringLiteral("4"));
    Give(*Doc, 6, QStringLiteral("90"));
    Doc->SetLabels(true);
    EXPECT_EQ(
        DescriptionOf(Doc->Picture1()),
        "Triangolo scaleno rettangolo inscritto in un cerchio; etichette: vertici A, B, C; a = 3 (dato); "
        "b = 4 (dato); c = 5; \u03B1 = 36,8699\u00B0; \u03B2 = 53,1301\u00B0; \u03B3 = 90\u00B0 (dato)");
    // With the labels off, the description returns to the kind of triangle alone.
    Doc->SetLabels(false);
    EXPECT_EQ(DescriptionOf(Doc->Picture1()), "Triangolo scaleno rettangolo inscritto in un cerchio");
}

TEST_F(DocumentAccessibility, TwoTrianglesAreToldApart) {
    auto Doc = OpenDocument();
    Click(Doc->Option1(AngleUnit::Deg));
    Give(*Doc, 1, QStringLiteral("6"));
    Give(*Doc, 2, QStringLiteral("8"));
    Give(*Doc, 4, QStringLiteral("30"));
    // With a = 6, b = 8 and Alfa = 30 degrees, sin Beta = 8 * 0.5 / 6 = 0.667, and since b sin
    // Alfa = 4 < a = 6 < b, two triangles fit.
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::BothSets);
    EXPECT_EQ(DescriptionOf(Doc->Picture1()),
              "Triangolo scaleno ottusangolo inscritto in un cerchio (il primo dei due triangoli)");
    // Clicking the second-triangle box switches the drawing to the other result set; its Value
    // becomes 1, and a second click returns to the first.
    Click(Doc->Check2());
    ASSERT_EQ(Doc->Check2()->Value(), 1);
    // Both are obtuse: Beta is 41.8 or 138.2 degrees, Gamma 108.2 or 11.8.
    EXPECT_EQ(DescriptionOf(Doc->Picture1()),
              "Triangolo scaleno ottusangolo inscritto in un cerchio (il secondo dei due triangoli)");
    Click(Doc->Check2());
    EXPECT_EQ(DescriptionOf(Doc->Picture1()),
              "Triangolo scaleno ottusangolo inscritto in un cerchio (il primo dei due triangoli)");
}

// The status text is read as the name of the status bar's panel. (That each change of it reaches a reader as
// a name change is checked over the real accessibility bus by atspi-tree-test.sh: the headless platform has
// no accessibility bridge and delivers no accessibility events.)
TEST_F(DocumentAccessibility, TheStatusTextIsThePanelsName) {
    auto Doc = OpenDocument();
    // The panel is the first QLabel found below the status bar; the test stops if there is none.
    QLabel* Panel = Doc->StatusBar1()->findChild<QLabel*>();
    ASSERT_NE(Panel, nullptr);
    EXPECT_EQ(Accessible(Panel)->role(), QAccessible::StaticText);
    EXPECT_EQ(NameOf(Panel), "E' possibile costruire un solo triangolo");
    // With a and c still 100, a side b of 1000 exceeds their sum of 200, so no triangle can be
    // built and the panel's name changes with the status.
    Give(*Doc, 2, QStringLiteral("1000"));
    EXPECT_EQ(NameOf(Panel), "Impossibile costruire triangoli");
}

} // namespace
} // namespace talmeo
