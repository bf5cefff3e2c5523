// The document window in real use: long numbers, unit captions, red fields that say why, stale values
// after a failure, and untouched fields that keep their full precision when the focus passes through.
#include "DocumentFixture.h"
#include <talmeo/trig/NumberText.h>

#include <QLabel>
#include <QtTest/QTest>

namespace talmeo {
namespace {

using DocumentRealUse = DocumentFixture;

// The colour a field's BackColor takes while its text is invalid. Every "red field" check in these
// tests compares against this value.
constexpr std::uint32_t Red = 0x0000FF;

// Each side is given a thirty-digit number. All eight fields must then show their text from its
// start, with the cursor at position 0. Field 1 keeps 15 significant digits in exponent form with
// a comma: 123456789012345678901234567890 becomes "1,23456789012346E+29".
TEST_F(DocumentRealUse, AWrittenLongNumberShowsItsStart) {
    auto Doc = OpenDocument();
    for (std::int16_t Id = 1; Id <= 3; ++Id)
        Give(*Doc, Id, QStringLiteral("123456789012345678901234567890"));
    // Stops here unless exactly one triangle was solved, because the cursor checks below assume
    // the solved texts were written.
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::FirstSet);
    for (std::int16_t Id = 1; Id <= 8; ++Id) {
        // The message carries the field's number and its text, so a failure shows which field was
        // scrolled and what it held.
        EXPECT_EQ(Doc->Text1(ElementOfCode(Id))->cursorPosition(), 0)
            << "field " << Id << " \"" << Doc->Text1(ElementOfCode(Id))->text().toStdString() << "\"";
    }
    EXPECT_EQ(Doc->Text1(ElementOfCode(1))->text(), QStringLiteral("1,23456789012346E+29"));
}

// Every caption is clicked, and after each click its button must be checked and its unit current.
// The order 0, 3, 1, 2 ends on unit 2, which the Alfa check calls Grad. The caption's geometry is
// read first, to prove the clicks leave it in place.
TEST_F(DocumentRealUse, AUnitCaptionSelectsItsUnitLikeItsButton) {
    auto Doc = OpenDocument();
    const QRect CaptionPlace = Doc->Label3(AngleUnitOfCode(0))->geometry();
    for (int Unit : {0, 3, 1, 2}) {
        Click(Doc->Label3(AngleUnitOfCode(Unit)));
        EXPECT_TRUE(Doc->Option1(AngleUnitOfCode(Unit))->isChecked()) << Unit;
        EXPECT_EQ(static_cast<int>(Doc->GetAngleUnit()), Unit);
    }
    // The opening equilateral triangle's Alfa is 200/3 in Grad, written to 15 digits. This shows
    // the trip through every unit lost nothing.
    EXPECT_EQ(Doc->Text1(ElementOfCode(4))->text(), QStringLiteral("66,6666666666667")) << "back in Grad";
    EXPECT_EQ(Doc->Label3(AngleUnitOfCode(0))->geometry(), CaptionPlace);

    // A red field keeps the focus: the caption selects nothing.
    Click(Doc->Text1(ElementOfCode(2)));
    // "x" makes field 2 invalid, so the caption click that follows must be refused.
    Type(QStringLiteral("x"));
    ASSERT_EQ(Doc->Text1(ElementOfCode(2))->BackColor(), Red);
    Click(Doc->Label3(AngleUnitOfCode(0)));
    // Unit 2 is still checked and the focus never left field 2: the red field blocked the caption.
    EXPECT_TRUE(Doc->Option1(AngleUnitOfCode(2))->isChecked());
    EXPECT_EQ(Focused(), Doc->Text1(ElementOfCode(2)));
}

TEST_F(DocumentRealUse, ARedFieldSaysWhyWithItsLimitAndEscRestoresItsCommittedText) {
    struct Case {
        std::int16_t Id;
        AngleUnit Unit;
        const char* Typed;
        const char* Reason;
    };
    // The angle limits in the reasons follow the unit in force: 200 in Grad, 180 in Deg and Dms,
    // pi to 15 digits in Rad.
    const Case Cases[] = {
        {1, AngleUnit::Grad, "abc", "Numero non valido"},
        {1, AngleUnit::Grad, "1,2,3", "Numero non valido"},
        {2, AngleUnit::Grad, "-3", "Il valore deve essere maggiore di zero"},
        {7, AngleUnit::Grad, "0", "Il valore deve essere maggiore di zero"},
        {4, AngleUnit::Grad, "250", "L'angolo deve essere minore dell'angolo piatto (200)"},
        {6, AngleUnit::Deg, "180", "L'angolo deve essere minore dell'angolo piatto (180)"},
        {5, AngleUnit::Rad, "3,2", "L'angolo deve essere minore dell'angolo piatto (3,14159265358979)"},
        {4, AngleUnit::Dms, "190", "L'angolo deve essere minore dell'angolo piatto (180)"},
        {4, AngleUnit::Dms, "10,6", "I minuti devono essere minori di 60"},
        {5, AngleUnit::Dms, "10,3075", "I secondi devono essere minori di 60"},
    };
    auto Doc = OpenDocument();
    for (const Case& Each : Cases) {
        SCOPED_TRACE(Each.Typed);
        if (Doc->GetAngleUnit() != Each.Unit)
            Click(Doc->Option1(Each.Unit));
        // Clicking the field commits the field of the previous case, so the snapshots below are
        // taken after that commit.
        FormsTextBox* Field = Doc->Text1(ElementOfCode(Each.Id));
        Click(Field); // commits the field of the case before
        const QString Outcome = Doc->StatusBar1()->PanelText(1);
        const QString Before = Field->text();
        const std::uint32_t Colour = Field->BackColor();
        // The solver's newest queue item. After Esc its Id and Misura must be unchanged, which
        // shows the invalid text never reached the solver.
        const TrigItemCls Latest = frmDocumentAccess::Calc(*Doc).GetCodaItem(1);
        // Ctrl+A selects the whole text, so the typed case replaces it instead of being appended.
        QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier);
        Type(QString::fromUtf8(Each.Typed));
        ASSERT_EQ(Field->BackColor(), Red);
        // The same reason must appear in three places: the window's record, the field's tooltip
        // and the status panel.
        EXPECT_EQ(Doc->InvalidReason(ElementOfCode(Each.Id)), QString::fromUtf8(Each.Reason));
        EXPECT_EQ(Field->toolTip(), QString::fromUtf8(Each.Reason));
        EXPECT_EQ(Doc->StatusBar1()->PanelText(1), QString::fromUtf8(Each.Reason));

        // Esc brings back the whole committed text, not the last valid prefix of the typing ("25" of
        // "250"), and gives nothing to the solver.
        Key(Qt::Key_Escape);
        EXPECT_EQ(Field->text(), Before);
        EXPECT_EQ(Field->BackColor(), Colour);
        EXPECT_EQ(Focused(), Field);
        EXPECT_TRUE(Doc->InvalidReason(ElementOfCode(Each.Id)).isEmpty());
        EXPECT_TRUE(Field->toolTip().isEmpty());
        EXPECT_EQ(Doc->StatusBar1()->PanelText(1), Outcome);
        EXPECT_EQ(frmDocumentAccess::Calc(*Doc).GetCodaItem(1).Id, Latest.Id);
        EXPECT_EQ(frmDocumentAccess::Calc(*Doc).GetCodaItem(1).Misura, Latest.Misura);
    }

    // Typing on to a valid text gives the outcome's text back as well.
    Click(Doc->Text1(ElementOfCode(3)));
    const QString Outcome = Doc->StatusBar1()->PanelText(1);
    // "e" turns a valid text invalid. Backspace must then put back both the outcome text recorded
    // just before and the field's normal colour.
    Type(QStringLiteral("e"));
    ASSERT_EQ(Doc->StatusBar1()->PanelText(1), QStringLiteral("Numero non valido"));
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Doc->StatusBar1()->PanelText(1), Outcome);
    EXPECT_NE(Doc->Text1(ElementOfCode(3))->BackColor(), Red);
}

// In Deg, 180 and 200 are each rejected for Alfa. Tab must not move the focus off the red field,
// and Esc must restore the committed text. The text at index 3 of Before is taken as Alfa's.
TEST_F(DocumentRealUse, EscAfterAnAngleOfAHalfTurnKeepsTheTriangle) {
    auto Doc = OpenDocument();
    Click(Doc->Option1(AngleUnit::Deg));
    Give(*Doc, 1, QStringLiteral("3"));
    Give(*Doc, 2, QStringLiteral("4"));
    Give(*Doc, 3, QStringLiteral("5"));
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::FirstSet);
    QStringList Before;
    for (const ElementId Id : AllElements)
        Before << Doc->Text1(Id)->text();
    // The triangle as its fields show it, to 12 digits (solved again from b, c and Alfa, the last digits
    // may differ).
    const auto Values = [&Doc] {
        std::vector<double> Read;
        for (const ElementId Id : AllElements)
            Read.push_back(NumberTextValue(Doc->Text1(Id)->text().toStdString()));
        return Read;
    };
    const std::vector<double> Triangle = Values();
    for (const char* Typed : {"180", "200"}) {
        Click(Doc->Text1(ElementId::Alfa));
        QTest::keyClick(Doc->Text1(ElementId::Alfa), Qt::Key_A, Qt::ControlModifier);
        Type(QString::fromUtf8(Typed));
        Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), Doc->Text1(ElementId::Alfa)) << "a red field keeps the focus";
        Key(Qt::Key_Escape);
        EXPECT_EQ(Doc->Text1(ElementId::Alfa)->text(), Before[3]) << Typed;
        // Clicking b commits Alfa's restored text. The solve must again give one triangle.
        Click(Doc->Text1(ElementId::b)); // Alfa is committed as it shows: the same triangle
        ASSERT_EQ(Doc->GetLastOutcome(), Outcome::FirstSet);
        const std::vector<double> After = Values();
        for (std::size_t k = 0; k < After.size(); ++k)
            EXPECT_NEAR(After[k], Triangle[k], 1e-12 * Triangle[k]) << Typed << " " << k;
    }
}

TEST_F(DocumentRealUse, AfterAFailureTheFieldsNotGivenAreDimmedUntilATriangleIsFound) {
    auto Doc = OpenDocument();
    // The area text is read while a = 1 and b = c = 100 still form a triangle. The failure that
    // follows must not overwrite it.
    Give(*Doc, 1, QStringLiteral("1"));
    const QString Area = Doc->Text1(ElementOfCode(7))->text();
    Give(*Doc, 2, QStringLiteral("1"));
    Give(*Doc, 3, QStringLiteral("5"));
    // Sides 1, 1 and 5 cannot close, since 1 + 1 < 5. Fields 1 to 3 were given; fields 4 to 8 must
    // be dimmed.
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::None);
    for (std::int16_t Id = 1; Id <= 8; ++Id)
        EXPECT_EQ(Doc->Text1(ElementOfCode(Id))->IsDimmed(), Id > 3) << Id;
    EXPECT_EQ(Doc->Text1(ElementOfCode(7))->text(), Area) << "the texts stay";
    // Dimming is seen as a text colour different from that of the given field 1.
    EXPECT_NE(Doc->Text1(ElementOfCode(7))->palette().color(QPalette::Text),
              Doc->Text1(ElementOfCode(1))->palette().color(QPalette::Text));

    // Setting c to 1 forms a triangle again, which clears every dim and restores the text colour.
    Give(*Doc, 3, QStringLiteral("1"));
    ASSERT_EQ(Doc->GetLastOutcome(), Outcome::FirstSet);
    for (std::int16_t Id = 1; Id <= 8; ++Id)
        EXPECT_FALSE(Doc->Text1(ElementOfCode(Id))->IsDimmed()) << Id;
    EXPECT_EQ(Doc->Text1(ElementOfCode(7))->palette().color(QPalette::Text),
              Doc->Text1(ElementOfCode(1))->palette().color(QPalette::Text));
}

TEST_F(DocumentRealUse, MovingTheFocusThroughUntouchedFieldsChangesNothing) {
    auto Doc = OpenDocument();
    QStringList Before;
    for (std::int16_t Id = 1; Id <= 8; ++Id)
        Before << Doc->Text1(ElementOfCode(Id))->text();
    // Each field the focus leaves is committed: clicking Alfa, Beta, then Gamma, then a mark.
    for (const std::int16_t Id : std::initializer_list<std::int16_t>{4, 5, 6})
        Click(Doc->Text1(ElementOfCode(Id)));
    // The mark click commits field 1. Gamma, the last field the focus left, should then be second
    // in the queue.
    Click(Doc->Check1(ElementOfCode(1)));
    ASSERT_EQ(ElementIndex(frmDocumentAccess::Calc(*Doc).GetCodaItem(2).Id), 6u) << "Gamma was committed";
    QStringList After;
    for (std::int16_t Id = 1; Id <= 8; ++Id)
        After << Doc->Text1(ElementOfCode(Id))->text();
    // Committing untouched fields must not round their shown texts. All eight must match the texts
    // read before.
    EXPECT_EQ(After, Before);
    EXPECT_EQ(Doc->Text1(ElementOfCode(2))->text(), QStringLiteral("100"));

    // Typed text is read as typed, even when it is the shown text retyped.
    Click(Doc->Text1(ElementOfCode(4)));
    QTest::keyClick(Doc->Text1(ElementOfCode(4)), Qt::Key_A, Qt::ControlModifier);
    // The shown 15-digit text is retyped and committed with Return. Alfa, index 4, must become the
    // newest queue item, while the text stays exactly as typed.
    Type(QStringLiteral("66,6666666666667"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Doc->Text1(ElementOfCode(4))->text(), QStringLiteral("66,6666666666667"));
    EXPECT_EQ(ElementIndex(frmDocumentAccess::Calc(*Doc).GetCodaItem(1).Id), 4u);
}

} // namespace
} // namespace talmeo
