#include "document/frmDocument.h"

#include "document/ElementColors.h"
#include "document/FormsAccessible.h"
#include "document/FormsEvents.h"
#include "document/FormsTwips.h"
#include "trig/Check.h"
#include "trig/NumberText.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace talmeo {

namespace {

// Client area: the window's outer size of 5925 twips wide, less a frame of two pixels on each side (the
// rightmost unit button needs the room); high enough for the drawing area and the status bar under it.
constexpr int ClientWidthTwips = 5925;
constexpr int FramePixels = 2;
constexpr int StatusBarPixels = 22;

QString Caption(const char* Utf8) {
    return QString::fromUtf8(Utf8);
}

QString Caption(std::string_view Utf8) {
    return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
}

// The unit row between Left and Right (pixels): each caption as wide as its text, the same small gap
// before its button for all four, the room left over spread evenly between the pairs. The designed
// twips gave every caption the width of "Deg" and put the last button past the window's edge.
void FitUnitRow(const std::array<QLabel*, 4>& Captions, const FormsOptionGroup& Buttons, int Left,
                int Right) {
    constexpr int CaptionGap = 3;
    std::array<int, 4> CaptionWidth{};
    int Used = 0;
    for (std::size_t Unit = 0; Unit < Captions.size(); ++Unit) {
        const QLabel* Label = Captions[Unit];
        const QWidget* Button = Buttons.Button(static_cast<int>(Unit));
        CaptionWidth[Unit] = Label->fontMetrics().horizontalAdvance(Label->text()) + 1;
        Used += CaptionWidth[Unit] + CaptionGap +
                Button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, Button);
    }
    const int Spare = std::max(0, Right - Left - Used);
    int X = Left;
    for (std::size_t Unit = 0; Unit < Captions.size(); ++Unit) {
        QLabel* Label = Captions[Unit];
        QWidget* Button = Buttons.Button(static_cast<int>(Unit));
        const int Indicator =
            Button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, Button);
        const int IndicatorHeight =
            Button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, Button);
        Label->setGeometry(X, Label->y(), CaptionWidth[Unit], Label->height());
        X += CaptionWidth[Unit] + CaptionGap;
        // The button centred on the caption's line.
        Button->setGeometry(X, Label->y() + (Label->height() - IndicatorHeight) / 2, Indicator,
                            IndicatorHeight);
        X += Indicator;
        if (Unit + 1 < Captions.size())
            X += Spare / 3 + (static_cast<int>(Unit) < Spare % 3 ? 1 : 0);
    }
}

} // namespace

frmDocument::frmDocument(QWidget* parent) : QWidget(parent) {
    InstallFormsAccessibility();
    MarkAsForm(this);
    BuildControls();
    ConnectEvents();
    Load();
    DescribeControls();
}

frmDocument::~frmDocument() {
    // Controls emit focus and value events while they go; none of them may reach a half-destroyed window.
    Unloading = true;
    const auto Children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* Child : Children)
        delete Child;
}

void frmDocument::BuildControls() {
    QFont Small = font();
    Small.setPointSize(8);
    setFont(Small);

    const int Width = TwipsToPixels(ClientWidthTwips) - 2 * FramePixels;
    const QRect PictureRect = TwipsRect(120, 2520, 5700, 5700);
    setFixedSize(Width, PictureRect.bottom() + 1 + FramePixels + StatusBarPixels);

    // The focus traps come first: with the marks between them they make Tab cycle among the marks.
    Command1 = new FormsFocusTrap(this);

    Frame1[0] = new QGroupBox(Caption("Lati"), this);
    Frame1[0]->setGeometry(TwipsRect(120, 120, 2655, 1335));
    Frame1[1] = new QGroupBox(Caption("Angoli"), this);
    Frame1[1]->setGeometry(TwipsRect(3120, 120, 2655, 1335));
    for (std::int16_t Id = 1; Id <= 8; ++Id) {
        QWidget* Holder = Id <= 3 ? Frame1[0] : Id <= 6 ? static_cast<QWidget*>(Frame1[1]) : this;
        Check1[Id] = new FormsCheckBox(Holder, FormsCheckBox::Look::Toggle);
        Text1[Id] = new FormsTextBox(Holder);
        Text1[Id]->SetBackColor(ElementColors[Id]);
        if (Id <= 6) {
            const int Top = 240 + 360 * ((Id - 1) % 3);
            Check1[Id]->setGeometry(TwipsRect(120, Top, 255, 285));
            Text1[Id]->setGeometry(TwipsRect(480, Top, 2055, 285));
        }
    }
    Check1[7]->setGeometry(TwipsRect(120, 1800, 255, 285));
    Text1[7]->setGeometry(TwipsRect(480, 1800, 2295, 285));
    Check1[8]->setGeometry(TwipsRect(3120, 1800, 255, 285));
    Text1[8]->setGeometry(TwipsRect(3480, 1800, 2295, 285));

    Label2[0] = new QLabel(Caption(ElementCaption(ElementId::Area)), this);
    Label2[0]->setGeometry(TwipsRect(120, 1560, 1575, 255));
    Label2[1] = new QLabel(Caption(ElementCaption(ElementId::Perimeter)), this);
    Label2[1]->setGeometry(TwipsRect(3120, 1545, 1575, 255));

    Check2 = new FormsCheckBox(this, FormsCheckBox::Look::Standard);
    Check2->setText(Caption("2° Triangolo"));
    Check2->setGeometry(TwipsRect(120, 2160, 1335, 255));
    Check2->setEnabled(false);

    QFont UnitFont = Small; // the unit names fit the narrow labels left of their buttons
    UnitFont.setPointSizeF(7.5);
    Option1 = new FormsOptionGroup(this);
    for (int Unit = 0; Unit <= 3; ++Unit) {
        Label3[Unit] = new QLabel(Caption(AngleUnitCaption(AngleUnitOfCode(Unit))), this);
        Label3[Unit]->setFont(UnitFont);
        Label3[Unit]->setGeometry(TwipsRect(3120 + 720 * Unit, 2160, 375, 255));
        FormsOptionButton* Button = Option1->AddButton(this);
        Button->setGeometry(TwipsRect(3480 + 720 * Unit, 2160, 255, 195));
        // The caption selects its unit like a buddy: a click on it is a click on the button.
        Label3[Unit]->installEventFilter(this);
    }
    FitUnitRow(Label3, *Option1, TwipsToPixels(3120), PictureRect.right() + 1);
    Option1->Button(static_cast<int>(AngleUnit::Grad))->setChecked(true);

    Picture1 = new FormsPictureBox(this);
    Picture1->setGeometry(PictureRect);
    Picture1->SetScale(DrawingScaleLeft, DrawingScaleTop, DrawingScaleWidth, DrawingScaleHeight);
    Picture1->SetBackColor(SystemWindowBackground);
    for (int Side = 1; Side <= 3; ++Side) {
        Line1[Side] = Picture1->AddLine();
        Line1[Side]->BorderColor = SideColors[Side];
        Line1[Side]->BorderWidth = SideWidth;
    }
    QFont Tiny(Caption("MS Serif"));
    Tiny.setPointSize(6);
    for (int Side = 1; Side <= 3; ++Side) {
        Text3[Side] = new FormsTextBox(Picture1);
        Text3[Side]->SetBackColor(ElementColors[Side]);
        Text3[Side]->setFont(Tiny);
        Text3[Side]->setFocusPolicy(Qt::NoFocus);
        Text3[Side]->hide();
    }

    Command2 = new FormsFocusTrap(this);

    StatusBar1 = new FormsStatusBar(this);
    StatusBar1->setGeometry(0, height() - StatusBarPixels, width(), StatusBarPixels);

    // Tab order: Command1, the marks, Command2, the fields, Check2, the unit group; then round again.
    QWidget* Previous = Command1;
    auto Chain = [&Previous](QWidget* Next) {
        QWidget::setTabOrder(Previous, Next);
        Previous = Next;
    };
    for (std::int16_t Id = 1; Id <= 8; ++Id)
        Chain(Check1[Id]);
    Chain(Command2);
    for (std::int16_t Id = 1; Id <= 8; ++Id)
        Chain(Text1[Id]);
    Chain(Check2);
    for (int Unit = 0; Unit <= 3; ++Unit)
        Chain(Option1->Button(Unit));
}

void frmDocument::ConnectEvents() {
    for (std::int16_t Id = 1; Id <= 8; ++Id) {
        Text1[Id]->OnChange = [this, Id] { Text1_Change(Id); };
        Text1[Id]->OnValidate = [this, Id](bool& Cancel) { Text1_Validate(Id, Cancel); };
        Text1[Id]->OnLostFocus = [this, Id] { Text1_LostFocus(Id); };
        Text1[Id]->OnGotFocus = [this, Id] { Text1_GotFocus(Id); };
        Text1[Id]->OnKeyPress = [this, Id](int& KeyAscii) { Text1_KeyPress(Id, KeyAscii); };
        Check1[Id]->OnClick = [this, Id] { Check1_Click(Id); };
        Check1[Id]->OnGotFocus = [this, Id] { Check1_GotFocus(Id); };
        Check1[Id]->OnKeyPress = [this, Id](int& KeyAscii) { Check1_KeyPress(Id, KeyAscii); };
    }
    Check2->OnClick = [this] { Check2_Click(); };
    Option1->OnClick = [this](int Index) { Option1_Click(Index); };
    Option1->OnKeyPress = [this](int Index, int& KeyAscii) { Option1_KeyPress(Index, KeyAscii); };
    Command1->OnGotFocus = [this] {
        if (!Unloading)
            Check1[8]->setFocus();
    };
    Command2->OnGotFocus = [this] {
        if (!Unloading)
            Check1[1]->setFocus();
    };
}

void frmDocument::Load() {
    CalcOn = true;
    ChangeOn = true;
    // The caller shows the window once it is built.
    ChangeOn = false;
    ReadAngleUnit();
    for (std::int16_t Id = 1; Id <= 3; ++Id) {
        Text1[Id]->setText(Caption("100"));
        CalcWithText(Id);
    }
    ShowGivenMarks();
    ChangeOn = true;
    FocusKind = FocusKindType::Check1;
    FocusIndex = 1;
    Command2->setFocus();
}

bool frmDocument::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::MouseButtonPress && !Unloading &&
        static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
        for (int Unit = 0; Unit <= 3; ++Unit) {
            if (Watched != Label3[static_cast<std::size_t>(Unit)])
                continue;
            FormsOptionButton* Button = Option1->Button(Unit);
            // As a click on the button: the field that has the focus is validated first, and a refusal
            // keeps the focus there and selects nothing.
            Button->setFocus(Qt::MouseFocusReason);
            if (Button->hasFocus() && !Button->isChecked())
                Button->click();
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void frmDocument::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // Load gave the focus to Command2 before the caller showed the window; a multiple-document area
    // that takes the window in forgets that focus, so the first show gives it once more.
    if (std::exchange(FirstShow, false))
        Command2->setFocus();
}

TriangleProblem& frmDocument::Problem() {
    if (!ProblemObject)
        ProblemObject = std::make_unique<TriangleProblem>();
    return *ProblemObject;
}

const TriangleProblem& frmDocument::GetProblem() const {
    if (!ProblemObject)
        ProblemObject = std::make_unique<TriangleProblem>();
    return *ProblemObject;
}

TrigCls& frmDocument::Trig() {
    if (!TrigObject)
        TrigObject = std::make_unique<TrigCls>();
    return *TrigObject;
}

void frmDocument::CalcWithText(std::int16_t Id) {
    if (!CalcOn || Unloading)
        return;
    // The field holds a normalised number text. Untouched since the window wrote it, it stands for the
    // full-precision value behind it, not for that value rounded to 15 digits.
    const bool Untouched = !ShownText[Id].isEmpty() && Text1[Id]->text() == ShownText[Id];
    const double Value = Untouched ? ShownValue[Id] : NumberTextValue(Text1[Id]->text().toStdString());

    {
        const FlagOffStretch NoSwitch(SecondOn);
        if (Check2->isEnabled())
            Check2->setEnabled(false);
        if (Check2->Value() == 1)
            Check2->SetValue(0);
    }

    const Outcome Result = Problem().GiveShownValue(ElementOfCode(Id), Value);
    switch (Result) {
    case Outcome::FirstSet:
    case Outcome::BothSets:
        OutItems();
        break;
    case Outcome::SecondSetOnly:
        OutItemsB();
        break;
    case Outcome::None:
    case Outcome::InsufficientData:
        OutError();
        break;
    }
    SetOutcomeStatus(Caption(OutcomeStatusText(Result)));
    if (Result == Outcome::BothSets)
        Check2->setEnabled(true);
    DescribeOutcome();
    DimStaleFields(Result == Outcome::None || Result == Outcome::InsufficientData);
    ShowReason();
    emit SolutionChanged();
}

void frmDocument::SetOutcomeStatus(const QString& Text) {
    OutcomeStatus = Text;
    StatusBar1->SetPanelText(1, Text);
}

void frmDocument::DimStaleFields(bool Dim) {
    // After a failure the fields keep the values of the last triangle found; those the user did not
    // give are drawn dimmed, so that nobody reads them as results, until a triangle is found again.
    std::array<bool, 9> Given{};
    for (std::int16_t Slot = 1; Slot <= 3; ++Slot) {
        const ElementId Id = Problem().GivenId(Slot);
        if (Id != ElementId::Empty)
            Given[static_cast<std::size_t>(ElementIndex(Id))] = true;
    }
    for (std::int16_t Id = 1; Id <= 8; ++Id)
        Text1[Id]->SetDimmed(Dim && !Given[static_cast<std::size_t>(Id)]);
}

bool frmDocument::CommitElement(std::int16_t Id) {
    if (!CalcOn || Unloading)
        return false;
    if (NormalizeText(Id)) {
        CalcWithText(Id);
        ShowGivenMarks();
        return true;
    }
    // The text cannot be committed (the window itself may have written it, after a failure): the field
    // says why, and keeps the focus.
    MarkInvalid(Id);
    Text1[Id]->setFocus();
    return false;
}

bool frmDocument::NormalizeText(std::int16_t Id) {
    double TextValue = 0;
    if (!ReadValidValue(Id, TextValue))
        return false;
    SetTextQuiet(Id, QString::fromStdString(NumberText(TextValue)));
    return true;
}

void frmDocument::SetTextQuiet(std::int16_t Id, const QString& Text) {
    const FlagOffStretch Quiet(ChangeOn);
    Text1[Id]->setText(Text);
    // A long number shows its start (the sign, the leading digits), not its end.
    Text1[Id]->setCursorPosition(0);
}

void frmDocument::ShowValue(std::int16_t Id, ResultSet Set) {
    const QString Text = QString::fromStdString(Problem().ShownText(Set, ElementOfCode(Id)));
    SetTextQuiet(Id, Text);
    RememberShown(Id, Set);
}

void frmDocument::RememberShown(std::int16_t Id, ResultSet Set) {
    ShownText[Id] = Text1[Id]->text();
    ShownValue[Id] = Problem().ShownValue(Set, ElementOfCode(Id));
    double TextValue = 0;
    if (ReadValidValue(Id, TextValue))
        LastValidText[Id] = ShownText[Id];
}

void frmDocument::ShowGivenMarks() {
    // The Click events raised by the following value changes do nothing.
    const FlagOffStretch NoCommits(CalcOn);
    // Every mark cleared, then the given ones set from the queue; only what differs from the marks as
    // they are is written, so that a screen reader hears each mark that changes once, and no other.
    std::array<QString, 9> Captions{};
    for (std::int16_t Slot = 1; Slot <= 3; ++Slot) {
        const ElementId Id = Problem().GivenId(Slot);
        if (Id != ElementId::Empty)
            Captions[ElementIndex(Id)] = QString::number(Slot);
    }
    for (std::int16_t Id = 1; Id <= 8; ++Id) {
        const QString& Caption = Captions[static_cast<std::size_t>(Id)];
        const int Value = Caption.isEmpty() ? 0 : 1;
        if (Check1[Id]->Value() != Value)
            Check1[Id]->SetValue(Value);
        Check1[Id]->SetCaption(Caption);
    }
    DescribeMarks();
}

AngleUnit frmDocument::ReadAngleUnit() {
    for (int Unit = 0; Unit <= 3; ++Unit) {
        if (Option1->Button(Unit)->isChecked()) {
            Problem().SetUnit(AngleUnitOfCode(Unit));
            break;
        }
    }
    for (std::int16_t Id = 4; Id <= 6; ++Id)
        ShowValue(Id, ResultSet::First);
    return Problem().Unit();
}

void frmDocument::WriteAngleFields(bool SetB) {
    const ResultSet Set = SetB ? ResultSet::Second : ResultSet::First;
    for (std::int16_t Id = 4; Id <= 6; ++Id)
        ShowValue(Id, Set);
}

void frmDocument::Check1_Click(std::int16_t Index) {
    if (Unloading)
        return;
    if (CalcOn && CommitElement(Index))
        Check1[Index]->setFocus();
}

void frmDocument::Check2_Click() {
    if (!SecondOn || Unloading)
        return;
    Problem().ChooseSecond(Check2->Value() == 1);
    if (Check2->Value() == 1)
        OutItemsB();
    else
        OutItems();
    DescribeOutcome();
    emit SolutionChanged();
}

void frmDocument::Option1_Click(int Index) {
    if (Unloading)
        return;
    Problem().SetUnit(AngleUnitOfCode(Index));
    // When only the second set holds a triangle, that is the set on show.
    WriteAngleFields(Check2->Value() == 1 || Problem().LastOutcome() == Outcome::SecondSetOnly);
    for (std::int16_t Id = 4; Id <= 6; ++Id)
        DescribeField(Id);
    emit ResultsShown();
    ShowReason(); // its angles are written in the unit
    emit SolutionChanged();
    if (FocusIndex >= 1 && FocusIndex <= 8)
        Check1[FocusIndex]->setFocus();
}

} // namespace talmeo
