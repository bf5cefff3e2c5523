#pragma once
// frmDocument: one triangle problem on screen.
//
// How an edit travels through the window:
//   typing in Text1(Id) ──Change──► red (invalid or not positive) or the element's colour again
//   the focus leaves Text1(Id) ──Validate──► the text normalised, or the focus kept in the field
//       ──LostFocus──► CommitElement(Id) ──► CalcWithText(Id): the value (angles from AngleUnit to
//       radians) goes to Calc.CalcWithThis ──► outcome code ──► OutItems / OutItemsB / OutError (fields
//       rewritten in AngleUnit, the triangle drawn in Picture1) and the status text ──► ShowGivenMarks:
//       the marks Check1 show the solver's queue of given elements (caption "1" the most recent).
//   a click on Check1(Id) commits Text1(Id) the same way; Option1(unit) rewrites the angle fields only.
//
// The window is a plain widget: the main window puts it into its multiple-document area. Its class is
// what tells a document window apart (qobject_cast<frmDocument*>). Closing it releases its solver and
// library objects; its QObject::destroyed signal is its Terminate event.

#include "document/FormsCheckBox.h"
#include "document/FormsControls.h"
#include "document/FormsOptionButton.h"
#include "document/FormsPictureBox.h"
#include "document/FormsTextBox.h"
#include "solver/TriangCalcCls.h"
#include "trig/TrigCls.h"

#include <QWidget>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>

class QGroupBox;
class QLabel;

namespace talmeo {

struct frmDocumentAccess; // tests and benchmarks look inside through it

class frmDocument : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs its creation sequence: it opens solved as the equilateral triangle of
    // side 100 in the unit Grad. The caller shows it.
    explicit frmDocument(QWidget* parent = nullptr);
    ~frmDocument() override;

    // ---- Controls (index = element Id 1..8, or unit code 0..3 for the option buttons) -------------
    std::array<FormsTextBox*, 9> Text1{};   // index 0 unused
    std::array<FormsCheckBox*, 9> Check1{}; // index 0 unused
    FormsCheckBox* Check2 = nullptr;
    FormsOptionGroup* Option1 = nullptr;
    std::array<QGroupBox*, 2> Frame1{};
    std::array<QLabel*, 2> Label2{};
    std::array<QLabel*, 4> Label3{};
    FormsPictureBox* Picture1 = nullptr;
    std::array<FormsLine*, 4> Line1{};    // index 0 unused
    std::array<FormsTextBox*, 4> Text3{}; // index 0 unused; hidden ratio fields
    FormsStatusBar* StatusBar1 = nullptr;
    FormsFocusTrap* Command1 = nullptr;
    FormsFocusTrap* Command2 = nullptr;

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

    // The outcome code of the last recalculation and the current angle unit code.
    std::int16_t GetLastOutcome() const { return LastOutcome; }
    std::int16_t GetAngleUnit() const { return AngleUnit; }

protected:
    void showEvent(QShowEvent* Event) override;

private:
    friend struct frmDocumentAccess;

    // frmDocument.cpp: creation, recalculation, marks, units
    void BuildControls();
    void ConnectEvents();
    void Load();
    TriangCalcCls& Calc();
    TrigCls& Trig();
    void CalcWithText(std::int16_t Id);
    bool CommitElement(std::int16_t Id);
    bool NormalizeText(std::int16_t Id);
    void SetTextQuiet(std::int16_t Id, const QString& Text);
    void ShowGivenMarks();
    std::int16_t ReadAngleUnit();
    void Check1_Click(std::int16_t Index);
    void Check2_Click();
    void Option1_Click(int Index);
    // Writes the angle fields from set A (or B when SetB) in AngleUnit, quietly.
    void WriteAngleFields(bool SetB);

    // frmDocument-input.cpp: editing, validation and the keyboard cycle
    bool ReadValidValue(std::int16_t Id, double& TextValue);
    void Text1_Change(std::int16_t Index);
    void Text1_Validate(std::int16_t Index, bool& Cancel);
    void Text1_LostFocus(std::int16_t Index);
    void Text1_GotFocus(std::int16_t Index);
    void Text1_KeyPress(std::int16_t Index, int& KeyAscii);
    void Check1_GotFocus(std::int16_t Index);
    void Check1_KeyPress(std::int16_t Index, int& KeyAscii);
    void Option1_KeyPress(int Index, int& KeyAscii);
    void MarkInvalid(std::int16_t Id);
    void MarkValid(std::int16_t Id);
    void FocusPrevMark();
    void FocusNextMark();

    // frmDocument-results.cpp
    void OutSet(bool SetB);
    void ReportsOf(bool SetB);

    // frmDocument-drawing.cpp
    void FlashCircle(std::string_view Pattern, std::uint32_t Color);
    void DrawTriangle(int Set);

    std::unique_ptr<TriangCalcCls> CalcObject;
    std::unique_ptr<TrigCls> TrigObject;
    std::int16_t LastOutcome = 0;
    std::int16_t AngleUnit = 0;
    bool CalcOn = false;
    bool SecondOn = false;
    bool ChangeOn = false;
    QString FocusKind;
    std::int16_t FocusIndex = 0;
    bool Unloading = false; // set while the window is being destroyed: no handler runs then
    bool FirstShow = true;  // the creation sequence's focus is given again when the window first shows
    std::chrono::milliseconds FlashPause{50};
};

} // namespace talmeo
