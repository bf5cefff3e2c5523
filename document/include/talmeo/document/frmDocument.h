#pragma once
// frmDocument: one triangle problem on screen.
//
// How an edit travels through the window:
//   typing in Text1(Id) ──Change──► red (invalid or not positive) or the element's colour again
//   the focus leaves Text1(Id) ──Validate──► the text normalised, or the focus kept in the field
//       ──LostFocus──► CommitElement(Id) ──► CalcWithText(Id): the value the field shows goes to the
//       problem model (TriangleProblem::GiveShownValue: angles from the unit to radians, then the
//       solver) ──► outcome ──► OutItems / OutItemsB / OutError (fields rewritten with the model's shown
//       texts, the triangle drawn in Picture1) and the status text ──► ShowGivenMarks: the marks Check1
//       show the model's queue of given elements (caption "1" the most recent).
//   a click on Check1(Id) commits Text1(Id) the same way; Option1(unit) rewrites the angle fields only.
//
// The window is a plain widget: the main window puts it into its multiple-document area. Its class is
// what tells a document window apart (qobject_cast<frmDocument*>). Closing it releases its solver and
// library objects; its QObject::destroyed signal is its Terminate event.

#include <talmeo/document/FormsCheckBox.h>
#include <talmeo/document/FormsControls.h>
#include <talmeo/document/FormsOptionButton.h>
#include <talmeo/document/FormsPictureBox.h>
#include <talmeo/document/FormsTextBox.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/trig/TrigCls.h>

#include <QWidget>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class QGroupBox;
class QLabel;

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

    // ---- Taking the results away (frmDocument-export.cpp) -----------------------------------------
    // The solution as the window shows it: the status text and, for each triangle found, the texts of
    // its eight elements in the window's unit (index = element Id; the shown triangle as its fields
    // show it).
    struct ShownSolution {
        QString Status;
        std::vector<std::array<QString, 9>> Triangles;
        // Beside each triangle, its properties as "name", "text" pairs (ha ... s, then "tipo"), as
        // talmeo-cli solve --properties names and writes them.
        std::vector<std::vector<std::pair<QString, QString>>> Properties;
    };
    ShownSolution Solution();
    // What the drawing area shows (inside its frame), to paint at any size.
    DrawingScene Drawing() const;

    // The outcome code of the last recalculation and the current angle unit.
    std::int16_t GetLastOutcome() const { return OutcomeCode(GetProblem().LastOutcome()); }
    AngleUnit GetAngleUnit() const { return GetProblem().Unit(); }
    // The problem on screen: what the fields show, the outcome, the given elements.
    const TriangleProblem& GetProblem() const;

    // Why field Id (1..8) is red, in Italian ("Numero non valido", ...), or an empty text while it is not.
    // The same text is the field's tooltip, and the status bar's while the field is red.
    QString InvalidReason(std::int16_t Id) const;
    // ---- Properties panel and drawing overlays -----------------------------------------------------
    // The result set on screen: 1 (set A), 2 (set B, "2° Triangolo"), or 0 when no triangle is shown.
    int ShownSet() const { return ShownSetNumber; }
    // The sides a, b, c of the triangle on screen; false when none is shown.
    bool ShownSides(std::array<double, 3>& RetSides);
    // Lines and circles drawn over the triangle, off by default; any combination of the flags.
    enum Overlay : unsigned {
        OverlayHeights = 1,
        OverlayMedians = 2,
        OverlayBisectors = 4,
        OverlayIncircle = 8,
    };
    // Sets the overlays and draws the triangle on screen again (without the flash) when they change.
    void SetOverlays(unsigned Flags);
    unsigned Overlays() const { return OverlayFlags; }

    // ---- Reason and worked solution (frmDocument-reason.cpp) ---------------------------------------
    // The worked solution of the current problem in the current unit, lines ended by "\n": the solver's
    // steps and values, and the reason when there is no triangle; one line while too few are given.
    QString WorkedText();

signals:
    // After every recalculation, switch between the two triangles and unit switch: what the window
    // shows has changed (the properties panel and the drawing's overlays follow it).
    void ResultsShown();
    // The same moments, for the worked-solution window.
    void SolutionChanged();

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
    void CalcWithText(std::int16_t Id);
    bool CommitElement(std::int16_t Id);
    bool NormalizeText(std::int16_t Id);
    void SetTextQuiet(std::int16_t Id, const QString& Text);
    // Writes element Id of result set Set into field Id as the problem shows it, quietly, shows the start
    // of the text, and remembers it (RememberShown): committed untouched, the field gives back the
    // full-precision value behind its text.
    void ShowValue(std::int16_t Id, ResultSet Set);
    void RememberShown(std::int16_t Id, ResultSet Set);
    void ShowGivenMarks();
    AngleUnit ReadAngleUnit();
    void Check1_Click(std::int16_t Index);
    void Check2_Click();
    void Option1_Click(int Index);
    // Writes the angle fields from set A (or B when SetB) in the problem's unit, quietly.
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
    void SetOutcomeStatus(const QString& Text);
    void DimStaleFields(bool Dim);
    void FocusPrevMark();
    void FocusNextMark();

    // frmDocument-results.cpp
    void OutSet(bool SetB);
    void ReportsOf(bool SetB);

    // frmDocument-reason.cpp: the reason for no triangle beside the status text (panel 2 and tooltips)
    void ShowReason();

    // frmDocument-drawing.cpp
    void FlashCircle(std::string_view Pattern, std::uint32_t Color);
    void DrawTriangle(int Set);
    void DrawOverlays(const PuntoCls& A1, const PuntoCls& B1, const PuntoCls& C1);

    // frmDocument-accessible.cpp: the names and descriptions that assistive technology reads
    void DescribeControls();
    void DescribeMarks();
    void DescribeField(std::int16_t Id);
    void DescribeOutcome();

    // Created on first use; mutable so that reading the problem of a window never yet asked creates it.
    mutable std::unique_ptr<TriangleProblem> ProblemObject;
    std::unique_ptr<TrigCls> TrigObject;
    bool CalcOn = false;
    bool SecondOn = false;
    bool ChangeOn = false;
    // Which kind of control among the fields and marks had the focus last (None before any).
    enum class FocusKindType : std::int16_t { None, Text1, Check1 };
    FocusKindType FocusKind = FocusKindType::None;
    std::int16_t FocusIndex = 0;
    bool Unloading = false; // set while the window is being destroyed: no handler runs then
    bool FirstShow = true;  // the creation sequence's focus is given again when the window first shows
    std::chrono::milliseconds FlashPause{50};

    // What the window last wrote into each field and the full-precision value behind it (angles in the
    // unit): a field committed with exactly that text commits that value, so that moving the focus
    // through untouched fields never changes the triangle.
    std::array<QString, 9> ShownText{};
    std::array<double, 9> ShownValue{};
    std::array<QString, 9> LastValidText{}; // Esc in a red field brings it back
    QString OutcomeStatus;                  // the status text of the last recalculation
    int ShownSetNumber = 0;
    unsigned OverlayFlags = 0;
    std::uint32_t CircleColor = 0; // the outcome circle as the last flash left it
    int CircleWidth = 1;
};

} // namespace talmeo
