// The document window in real use: long numbers, unit captions, red fields that say why, stale values
// after a failure, and untouched fields that keep their full precision when the focus passes through.
#include "DocumentFixture.h"

#include <QLabel>
#include <QtTest/QTest>

namespace talmeo {
namespace {

using DocumentRealUse = DocumentFixture;

constexpr std::uint32_t Red = 0x0000FF;

TEST_F(DocumentRealUse, AWrittenLongNumberShowsItsStart) {
    auto Doc = OpenDocument();
    for (std::int16_t Id = 1; Id <= 3; ++Id)
        Give(*Doc, Id, QStringLiteral("123456789012345678901234567890"));
    ASSERT_EQ(Doc->GetLastOutcome(), 1);
    for (std::int16_t Id = 1; Id <= 8; ++Id) {
        EXPECT_EQ(Doc->Text1[Id]->cursorPosition(), 0)
            << "field " << Id << " \"" << Doc->Text1[Id]->text().toStdString() << "\"";
    }
    EXPECT_EQ(Doc->Text1[1]->text(), QStringLiteral("1,23456789012346E+29"));
}

TEST_F(DocumentRealUse, AUnitCaptionSelectsItsUnitLikeItsButton) {
    auto Doc = OpenDocument();
    const QRect CaptionPlace = Doc->Label3[0]->geometry();
    for (int Unit : {0, 3, 1, 2}) {
        Click(Doc->Label3[static_cast<std::size_t>(Unit)]);
        EXPECT_TRUE(Doc->Option1->Button(Unit)->isChecked()) << Unit;
        EXPECT_EQ(static_cast<int>(Doc->GetAngleUnit()), Unit);
    }
    EXPECT_EQ(Doc->Text1[4]->text(), QStringLiteral("66,6666666666667")) << "back in Grad";
    EXPECT_EQ(Doc->Label3[0]->geometry(), CaptionPlace);

    // A red field keeps the focus: the caption selects nothing.
    Click(Doc->Text1[2]);
    Type(QStringLiteral("x"));
    ASSERT_EQ(Doc->Text1[2]->BackColor(), Red);
    Click(Doc->Label3[0]);
    EXPECT_TRUE(Doc->Option1->Button(2)->isChecked());
    EXPECT_EQ(Focused(), Doc->Text1[2]);
}

TEST_F(DocumentRealUse, ARedFieldSaysWhyAndEscRestoresItsLastValidText) {
    // Restored: the last valid text the field held (nullptr: the text before the typing).
    struct Case {
        std::int16_t Id;
        const char* Typed;
        const char* Reason;
        const char* Restored;
    };
    const Case Cases[] = {
        {1, "abc", "Numero non valido", nullptr},
        {1, "1,2,3", "Numero non valido", "1,2"},
        {2, "-3", "Il valore deve essere maggiore di zero", nullptr},
        {7, "0", "Il valore deve essere maggiore di zero", nullptr},
        {4, "250", "L'angolo deve essere minore dell'angolo piatto", "25"}, // Grad: the flat angle is 200
        {6, "200", "L'angolo deve essere minore dell'angolo piatto", "20"},
    };
    auto Doc = OpenDocument();
    for (const Case& Each : Cases) {
        FormsTextBox* Field = Doc->Text1[Each.Id];
        Click(Field); // commits the field of the case before
        const QString Outcome = Doc->StatusBar1->PanelText(1);
        const QString Before = Field->text();
        const std::uint32_t Colour = Field->BackColor();
        QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier);
        Type(QString::fromUtf8(Each.Typed));
        ASSERT_EQ(Field->BackColor(), Red) << Each.Typed;
        EXPECT_EQ(Doc->InvalidReason(Each.Id), QString::fromUtf8(Each.Reason)) << Each.Typed;
        EXPECT_EQ(Field->toolTip(), QString::fromUtf8(Each.Reason)) << Each.Typed;
        EXPECT_EQ(Doc->StatusBar1->PanelText(1), QString::fromUtf8(Each.Reason)) << Each.Typed;

        Key(Qt::Key_Escape);
        EXPECT_EQ(Field->text(), Each.Restored != nullptr ? QString::fromUtf8(Each.Restored) : Before)
            << Each.Typed;
        EXPECT_EQ(Field->BackColor(), Colour) << Each.Typed;
        EXPECT_EQ(Focused(), Field) << Each.Typed;
        EXPECT_TRUE(Doc->InvalidReason(Each.Id).isEmpty());
        EXPECT_TRUE(Field->toolTip().isEmpty());
        EXPECT_EQ(Doc->StatusBar1->PanelText(1), Outcome);
    }

    // Typing on to a valid text gives the outcome's text back as well.
    Click(Doc->Text1[3]);
    const QString Outcome = Doc->StatusBar1->PanelText(1);
    Type(QStringLiteral("e"));
    ASSERT_EQ(Doc->StatusBar1->PanelText(1), QStringLiteral("Numero non valido"));
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Doc->StatusBar1->PanelText(1), Outcome);
    EXPECT_NE(Doc->Text1[3]->BackColor(), Red);
}

TEST_F(DocumentRealUse, AfterAFailureTheFieldsNotGivenAreDimmedUntilATriangleIsFound) {
    auto Doc = OpenDocument();
    Give(*Doc, 1, QStringLiteral("1"));
    const QString Area = Doc->Text1[7]->text();
    Give(*Doc, 2, QStringLiteral("1"));
    Give(*Doc, 3, QStringLiteral("5"));
    ASSERT_EQ(Doc->GetLastOutcome(), 0);
    for (std::int16_t Id = 1; Id <= 8; ++Id)
        EXPECT_EQ(Doc->Text1[Id]->IsDimmed(), Id > 3) << Id;
    EXPECT_EQ(Doc->Text1[7]->text(), Area) << "the texts stay";
    EXPECT_NE(Doc->Text1[7]->palette().color(QPalette::Text), Doc->Text1[1]->palette().color(QPalette::Text));

    Give(*Doc, 3, QStringLiteral("1"));
    ASSERT_EQ(Doc->GetLastOutcome(), 1);
    for (std::int16_t Id = 1; Id <= 8; ++Id)
        EXPECT_FALSE(Doc->Text1[Id]->IsDimmed()) << Id;
    EXPECT_EQ(Doc->Text1[7]->palette().color(QPalette::Text), Doc->Text1[1]->palette().color(QPalette::Text));
}

TEST_F(DocumentRealUse, MovingTheFocusThroughUntouchedFieldsChangesNothing) {
    auto Doc = OpenDocument();
    QStringList Before;
    for (std::int16_t Id = 1; Id <= 8; ++Id)
        Before << Doc->Text1[Id]->text();
    // Each field the focus leaves is committed: clicking Alfa, Beta, then Gamma, then a mark.
    for (const std::int16_t Id : std::initializer_list<std::int16_t>{4, 5, 6})
        Click(Doc->Text1[Id]);
    Click(Doc->Check1[1]);
    ASSERT_EQ(ElementIndex(frmDocumentAccess::Calc(*Doc).GetCodaItem(2).Id), 6u) << "Gamma was committed";
    QStringList After;
    for (std::int16_t Id = 1; Id <= 8; ++Id)
        After << Doc->Text1[Id]->text();
    EXPECT_EQ(After, Before);
    EXPECT_EQ(Doc->Text1[2]->text(), QStringLiteral("100"));

    // Typed text is read as typed, even when it is the shown text retyped.
    Click(Doc->Text1[4]);
    QTest::keyClick(Doc->Text1[4], Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("66,6666666666667"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Doc->Text1[4]->text(), QStringLiteral("66,6666666666667"));
    EXPECT_EQ(ElementIndex(frmDocumentAccess::Calc(*Doc).GetCodaItem(1).Id), 4u);
}

} // namespace
} // namespace talmeo
