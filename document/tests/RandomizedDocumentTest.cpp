// A randomized check of one document window: long sequences of user actions from a fixed seed (typing
// valid and invalid texts, Tab, Shift+Tab, Enter, Backspace, Esc, clicks on fields, marks, unit buttons
// and the second-triangle box, copying the results). After every action the window is checked against
// the Qt-free solver:
//   - the solver, given the window's queue of elements, answers the window's outcome;
//   - each field the user is not editing shows what that solver gives, in the window's unit;
//   - a field is red exactly when its text is not a valid value, and a red field holds the focus and says
//     why (tooltip and status bar);
//   - the marks show the queue (caption "1" the most recent), the second-triangle box is enabled exactly
//     after two triangles, and the status text matches the outcome;
//   - Esc in a field brings back the whole text the field held when the focus entered it, and gives
//     nothing to the solver (same queue, same outcome);
//   - a copy holds the triangles as that solver gives them (never a text being typed), names a red
//     field as not used, states the unit and the given elements, and the reason when there is none.
// TALMEO_RANDOM_ACTIONS sets the number of actions (2,000 by default), TALMEO_RANDOM_SEED the seed.
// Every kind of violation is counted; the first of each kind is printed with the actions that led to it.
#include "DocumentFixture.h"
#include <talmeo/document/SolutionReport.h>

#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest/QTest>

#include <array>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace talmeo {
namespace {

constexpr std::uint32_t RedColor = 0x0000FF;

bool IsAngle(std::int16_t Id) {
    return Id >= 4 && Id <= 6;
}

class RandomizedDocumentTest : public DocumentFixture {
protected:
    struct Violations {
        std::map<std::string, int> Count;
        std::map<std::string, std::string> First;
        void Add(const std::string& Kind, const std::string& Detail, const std::deque<std::string>& Recent) {
            if (Count[Kind]++ > 0)
                return;
            std::ostringstream Text;
            Text << Detail << "\n    after:";
            for (const std::string& Action : Recent)
                Text << " [" << Action << "]";
            First[Kind] = Text.str();
        }
    };

    // Is Text a value the window accepts for element Id in Unit (a number, an angle below a half turn,
    // above zero)?
    static bool ValidText(std::int16_t Id, const std::string& Text, AngleUnit Unit) {
        TrigCls Trig;
        double Value = 0;
        bool Valid = false;
        if (IsAngle(Id)) {
            double Radians = 0;
            Valid = Trig.TextToAngle(Text, Unit, Value, Radians);
        } else {
            Valid = Trig.TextToDouble(Text, Value);
        }
        return Valid && Value > 0;
    }

    static QString StatusFor(std::int16_t Outcome) {
        switch (Outcome) {
        case 0:
            return QStringLiteral("Impossibile costruire triangoli");
        case 1:
        case 2:
            return QStringLiteral("E' possibile costruire un solo triangolo");
        case 3:
            return QStringLiteral("E' possibile costruire due triangoli");
        default:
            return QStringLiteral("Dati insufficienti");
        }
    }

    // The solver's queue as the window holds it: ids and values, most recent first.
    static std::string Queue(frmDocument& Doc) {
        std::ostringstream Text;
        for (std::int16_t Slot = 1; Slot <= 3; ++Slot) {
            const TrigItemCls Item = frmDocumentAccess::Calc(Doc).GetCodaItem(Slot);
            Text << ElementCode(Item.Id) << "=" << NumberText(Item.Misura) << " ";
        }
        return Text.str();
    }

    // Element Id of the solver's result set as the window shows it, in Unit.
    static std::string OracleText(const TriangCalcCls& Oracle, bool SetB, std::int16_t Id, AngleUnit Unit) {
        const TrigCls Trig;
        double Value = 0;
        if (Id <= 6) {
            Value =
                SetB ? Oracle.GetItemB(ElementOfCode(Id)).Misura : Oracle.GetItem(ElementOfCode(Id)).Misura;
            if (IsAngle(Id))
                Value = Trig.Angle1ToAngle2(AngleUnit::Rad, Unit, Value);
        } else if (Id == 7) {
            Value = SetB ? Oracle.GetSuperfB() : Oracle.GetSuperf();
        } else {
            Value = SetB ? Oracle.GetPerimB() : Oracle.GetPerim();
        }
        return NumberText(Value);
    }

    // The solver given the window's queue (oldest first), and its outcome.
    static std::int16_t Replay(frmDocument& Doc, TriangCalcCls& Oracle) {
        std::int16_t OracleOutcome = -1;
        for (std::int16_t Index = 3; Index >= 1; --Index) {
            const TrigItemCls Item = frmDocumentAccess::Calc(Doc).GetCodaItem(Index);
            if (Item.Id != ElementId::Empty)
                OracleOutcome = OutcomeCode(Oracle.CalcWithThis(Item, Doc.GetAngleUnit()));
        }
        return OracleOutcome;
    }

    // The copy: what the clipboard gets from "Copia risultati".
    void CheckCopy(frmDocument& Doc, Violations& Found, const std::deque<std::string>& Recent) {
        const frmDocument::ShownSolution Solution = Doc.Solution();
        const QString Text = SolutionPlainText(Solution);
        const std::int16_t Outcome = OutcomeCode(Doc.GetLastOutcome());
        const QString UnitLine = QString::fromUtf8("Unità angolare: ") +
                                 QString::fromLatin1(AngleUnitCaption(Doc.GetAngleUnit()).data());
        if (!Text.contains(UnitLine + QLatin1Char('\n')) || !Text.contains(QStringLiteral("Elementi dati: ")))
            Found.Add("copy without unit or data", Text.toStdString(), Recent);
        if ((Outcome == 0 || Outcome == -1) != Text.contains(QStringLiteral("\nMotivo: ")))
            Found.Add("copy reason", Text.toStdString(), Recent);
        TriangCalcCls Oracle;
        Replay(Doc, Oracle);
        std::vector<bool> Sets;
        if (Outcome == 1 || Outcome == 3)
            Sets.push_back(false);
        if (Outcome == 2 || Outcome == 3)
            Sets.push_back(true);
        if (Solution.Triangles.size() != Sets.size()) {
            Found.Add("copy triangles",
                      std::to_string(Solution.Triangles.size()) + " for outcome " + std::to_string(Outcome),
                      Recent);
            return;
        }
        for (std::size_t t = 0; t < Sets.size(); ++t)
            for (std::int16_t Id = 1; Id <= 8; ++Id)
                if (Solution.Triangles[t][static_cast<std::size_t>(Id)].toStdString() !=
                    OracleText(Oracle, Sets[t], Id, Doc.GetAngleUnit()))
                    Found.Add("copied value",
                              "field " + std::to_string(Id) + " copied as \"" +
                                  Solution.Triangles[t][static_cast<std::size_t>(Id)].toStdString() + "\"",
                              Recent);
        for (std::int16_t Id = 1; Id <= 8; ++Id) {
            FormsTextBox* Field = Doc.Text1(ElementOfCode(Id));
            const QString NotUsed = QString::fromUtf8("Non valido, non usato: ") +
                                    QString::fromLatin1(ElementCaption(ElementOfCode(Id)).data()) +
                                    QStringLiteral(" = ") + Field->text() + QStringLiteral(" (");
            if (Field->BackColor() == RedColor && !Text.contains(NotUsed))
                Found.Add("red field in the copy", Text.toStdString(), Recent);
        }
    }

    void Check(frmDocument& Doc, Violations& Found, const std::deque<std::string>& Recent) {
        const AngleUnit Unit = Doc.GetAngleUnit();
        const std::int16_t Outcome = OutcomeCode(Doc.GetLastOutcome());
        const TriangCalcCls& Calc = frmDocumentAccess::Calc(Doc);
        QWidget* Focus = Focused();

        // The solver, given the same queue (oldest first), answers the same outcome.
        TriangCalcCls Oracle;
        std::int16_t OracleOutcome = -1;
        std::array<bool, 9> Given{};
        std::array<int, 9> Slot{};
        for (std::int16_t Index = 3; Index >= 1; --Index) {
            const TrigItemCls Item = Calc.GetCodaItem(Index);
            if (Item.Id != ElementId::Empty) {
                OracleOutcome = OutcomeCode(Oracle.CalcWithThis(Item, Unit));
                Given[ElementIndex(Item.Id)] = true;
                Slot[ElementIndex(Item.Id)] = Index;
            }
        }
        if (OracleOutcome != Outcome)
            Found.Add("outcome",
                      "window " + std::to_string(Outcome) + ", solver " + std::to_string(OracleOutcome),
                      Recent);
        // While a field is red the status bar says why; otherwise it states the outcome.
        QString ExpectedStatus = StatusFor(Outcome);
        for (std::int16_t Id = 1; Id <= 8; ++Id) {
            if (Doc.Text1(ElementOfCode(Id))->BackColor() == RedColor)
                ExpectedStatus = Doc.InvalidReason(ElementOfCode(Id));
        }
        if (Doc.StatusBar1()->PanelText(1) != ExpectedStatus || ExpectedStatus.isEmpty())
            Found.Add("status text",
                      Doc.StatusBar1()->PanelText(1).toStdString() + " for outcome " +
                          std::to_string(Outcome),
                      Recent);
        if (Doc.Check2()->isEnabled() != (Outcome == 3))
            Found.Add("second-triangle box",
                      "enabled " + std::to_string(Doc.Check2()->isEnabled()) + " for outcome " +
                          std::to_string(Outcome),
                      Recent);

        TrigCls Trig;
        const bool SetB = Outcome == 2 || (Outcome == 3 && Doc.Check2()->Value() == 1);
        for (std::int16_t Id = 1; Id <= 8; ++Id) {
            const QString Text = Doc.Text1(ElementOfCode(Id))->text();
            const bool Red = Doc.Text1(ElementOfCode(Id))->BackColor() == RedColor;
            const bool Valid = ValidText(Id, Text.toStdString(), Unit);
            // After a failure a unit change rewrites the angle fields from the solver's last result set,
            // which may hold no valid angle: such a text turns red only when someone tries to commit it.
            const bool MustJudge =
                (Outcome >= 1 && Outcome <= 3) || Focus == Doc.Text1(ElementOfCode(Id)) || Red;
            if (MustJudge && Red == Valid)
                Found.Add("red field",
                          "field " + std::to_string(Id) + " \"" + Text.toStdString() + "\" red " +
                              std::to_string(Red),
                          Recent);
            if (Red && Doc.InvalidReason(ElementOfCode(Id)).isEmpty())
                Found.Add("red field without a reason", "field " + std::to_string(Id), Recent);
            if (Red && Focus != Doc.Text1(ElementOfCode(Id)))
                Found.Add("red field without the focus", "field " + std::to_string(Id), Recent);

            const bool Marked = Doc.Check1(ElementOfCode(Id))->Value() == 1;
            const QString Caption = Given[Id] ? QString::number(Slot[Id]) : QString();
            // A mark clicked while its field cannot be committed keeps its click until the next commit,
            // which comes when the focus leaves that field.
            const bool MarkPending = Focus == Doc.Text1(ElementOfCode(Id));
            if (!MarkPending && (Marked != Given[Id] || Doc.Check1(ElementOfCode(Id))->Caption() != Caption))
                Found.Add("marks",
                          "mark " + std::to_string(Id) + " value " + std::to_string(Marked) + " caption \"" +
                              Doc.Check1(ElementOfCode(Id))->Caption().toStdString() + "\"",
                          Recent);

            // Shown values: every field the user is not editing, after an outcome that holds a triangle.
            if (Outcome < 1 || Outcome > 3 || Focus == Doc.Text1(ElementOfCode(Id)))
                continue;
            double Value = 0;
            if (Id <= 6) {
                Value = SetB ? Oracle.GetItemB(ElementOfCode(Id)).Misura
                             : Oracle.GetItem(ElementOfCode(Id)).Misura;
                if (IsAngle(Id))
                    Value = Trig.Angle1ToAngle2(AngleUnit::Rad, Unit, Value);
            } else if (Id == 7) {
                Value = SetB ? Oracle.GetSuperfB() : Oracle.GetSuperf();
            } else {
                Value = SetB ? Oracle.GetPerimB() : Oracle.GetPerim();
            }
            const std::string Expected = NumberText(Value);
            if (Text.toStdString() != Expected)
                Found.Add(Given[Id] ? "shown given value" : "shown result",
                          "field " + std::to_string(Id) + " shows \"" + Text.toStdString() + "\", solver \"" +
                              Expected + "\" (unit " + std::to_string(static_cast<int>(Unit)) + ", outcome " +
                              std::to_string(Outcome) + ")",
                          Recent);
        }
    }

    // The box's square sits at its left end.
    static QPoint IndicatorCentre(QWidget* Box) { return {Box->height() / 2, Box->height() / 2}; }
};

TEST_F(RandomizedDocumentTest, LongRandomSequencesKeepTheWindowConsistentWithTheSolver) {
    const int Actions = qEnvironmentVariableIsSet("TALMEO_RANDOM_ACTIONS")
                            ? qEnvironmentVariableIntValue("TALMEO_RANDOM_ACTIONS")
                            : 2000;
    const unsigned Seed = qEnvironmentVariableIsSet("TALMEO_RANDOM_SEED")
                              ? static_cast<unsigned>(qEnvironmentVariableIntValue("TALMEO_RANDOM_SEED"))
                              : 20261213u;
    std::mt19937 Random(Seed);
    const auto Pick = [&Random](int Count) {
        return std::uniform_int_distribution<int>(0, Count - 1)(Random);
    };

    static const std::array<const char*, 16> ValidTexts{"3",   "4",   "5",     "10",    "100", "2,5",
                                                        "0,5", "1E3", "7",     "12,75", "30",  "45",
                                                        "60",  "1,2", "0,001", "150"};
    static const std::array<const char*, 9> InvalidTexts{"abc", "-3", "0",   "1,2,3", "e",
                                                         ",",   "1E", "++2", "999999"};
    static const std::array<const char*, 15> ActionNames{
        "type valid",  "type invalid",    "replace valid", "Tab",
        "Shift+Tab",   "Enter",           "Backspace",     "Esc",
        "click field", "click mark",      "click unit",    "click second-triangle box",
        "type digit",  "replace invalid", "copy"};
    // The text each field held when the focus last entered it: while the focus stays, nothing else
    // commits it, so that is the text Esc must bring back.
    std::array<QString, 9> TextOnEntry{};
    QWidget* FocusBefore = nullptr;

    std::unique_ptr<frmDocument> Doc = OpenDocument();
    Violations Found;
    std::deque<std::string> Recent;
    std::map<std::string, int> Done;
    QElapsedTimer Clock;
    Clock.start();
    for (int Step = 0; Step < Actions; ++Step) {
        if (!Doc->isActiveWindow()) {
            Doc->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Doc.get()));
        }
        const int Kind = Pick(static_cast<int>(ActionNames.size()));
        std::string Action = ActionNames[static_cast<std::size_t>(Kind)];
        QWidget* Target = Focused();
        ASSERT_NE(Target, nullptr) << "no focus at step " << Step;
        switch (Kind) {
        case 0:
        case 1: {
            const char* Text = Kind == 0 ? ValidTexts[static_cast<std::size_t>(Pick(ValidTexts.size()))]
                                         : InvalidTexts[static_cast<std::size_t>(Pick(InvalidTexts.size()))];
            Action += std::string(" \"") + Text + "\"";
            QTest::keyClicks(Target, QString::fromUtf8(Text));
            break;
        }
        case 2:
        case 13: {
            const char* Text = Kind == 2 ? ValidTexts[static_cast<std::size_t>(Pick(ValidTexts.size()))]
                                         : InvalidTexts[static_cast<std::size_t>(Pick(InvalidTexts.size()))];
            Action += std::string(" \"") + Text + "\"";
            QTest::keyClick(Target, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(Target, QString::fromUtf8(Text));
            break;
        }
        case 3:
            QTest::keyClick(Target, Qt::Key_Tab);
            break;
        case 4:
            QTest::keyClick(Target, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case 5:
            QTest::keyClick(Target, Qt::Key_Return);
            break;
        case 6:
            QTest::keyClick(Target, Qt::Key_Backspace);
            break;
        case 7: {
            const std::string QueueBefore = Queue(*Doc);
            const Outcome OutcomeBefore = Doc->GetLastOutcome();
            QTest::keyClick(Target, Qt::Key_Escape);
            for (std::int16_t Id = 1; Id <= 8; ++Id) {
                if (Target != Doc->Text1(ElementOfCode(Id)))
                    continue;
                if (Doc->Text1(ElementOfCode(Id))->text() != TextOnEntry[static_cast<std::size_t>(Id)])
                    Found.Add("Esc",
                              "field " + std::to_string(Id) + " shows \"" +
                                  Doc->Text1(ElementOfCode(Id))->text().toStdString() + "\", not \"" +
                                  TextOnEntry[static_cast<std::size_t>(Id)].toStdString() + "\"",
                              Recent);
                if (Queue(*Doc) != QueueBefore || Doc->GetLastOutcome() != OutcomeBefore)
                    Found.Add("Esc committed", "field " + std::to_string(Id) + ": " + Queue(*Doc), Recent);
            }
            break;
        }
        case 8: {
            const int Id = 1 + Pick(8);
            Action += " " + std::to_string(Id);
            Click(Doc->Text1(ElementOfCode(Id)));
            break;
        }
        case 9: {
            const int Id = 1 + Pick(8);
            Action += " " + std::to_string(Id);
            FormsCheckBox* Mark = Doc->Check1(ElementOfCode(Id));
            QTest::mouseClick(Mark, Qt::LeftButton, Qt::NoModifier, Mark->rect().center());
            break;
        }
        case 10: {
            const int Unit = Pick(4);
            Action += " " + std::to_string(Unit);
            Click(Doc->Option1(AngleUnitOfCode(Unit)));
            break;
        }
        case 11:
            QTest::mouseClick(Doc->Check2(), Qt::LeftButton, Qt::NoModifier, IndicatorCentre(Doc->Check2()));
            break;
        case 12: {
            const char Digit = static_cast<char>('0' + Pick(10));
            Action += std::string(" ") + Digit;
            QTest::keyClicks(Target, QString(QChar::fromLatin1(Digit)));
            break;
        }
        case 14:
            CheckCopy(*Doc, Found, Recent);
            break;
        default:
            break;
        }
        for (std::int16_t Id = 1; Id <= 8; ++Id) {
            QWidget* Field = Doc->Text1(ElementOfCode(Id));
            if (Focused() == Field && FocusBefore != Field)
                TextOnEntry[static_cast<std::size_t>(Id)] = Doc->Text1(ElementOfCode(Id))->text();
        }
        FocusBefore = Focused();
        ++Done[ActionNames[static_cast<std::size_t>(Kind)]];
        Recent.push_back(Action);
        if (Recent.size() > 12)
            Recent.pop_front();
        Check(*Doc, Found, Recent);
    }

    std::ostringstream Summary;
    Summary << Actions << " actions (seed " << Seed << ") in " << Clock.elapsed() << " ms; outcome now "
            << OutcomeCode(Doc->GetLastOutcome()) << "\n";
    for (const auto& [Name, Count] : Done)
        Summary << "  " << Name << ": " << Count << "\n";
    std::cout << Summary.str();
    for (const auto& [Kind, Count] : Found.Count)
        ADD_FAILURE() << Kind << ": " << Count << " time(s); first: " << Found.First[Kind];
}

} // namespace
} // namespace talmeo
