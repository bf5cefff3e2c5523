#include <talmeo/document/frmDocument.h>

#include <talmeo/document/ElementColors.h>
#include <talmeo/document/FormsAccessible.h>
#include <talmeo/document/FormsEvents.h>
#include <talmeo/document/FormsTwips.h>
#include <talmeo/trig/Check.h>
#include <talmeo/trig/NumberText.h>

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
    Command1->setObjectName(QStringLiteral("Command1"));

    Frames[0] = new QGroupBox(Caption("Lati"), this);
    Frames[0]->setGeometry(TwipsRect(120, 120, 2655, 1335));
    Frames[1] = new QGroupBox(Caption("Angoli"), this);
    Frames[1]->setGeometry(TwipsRect(3120, 120, 2655, 1335));
    for (const ElementId Element : AllElements) {
        const std::size_t Id = ElementIndex(Element);
        QWidget* Holder = IsSide(Element)    ? Frames[0]
                          : IsAngle(Element) ? static_cast<QWidget*>(Frames[1])
                                             : this;
        Marks[Id] = new FormsCheckBox(Holder, FormsCheckBox::Look::Toggle);
        Marks[Id]->setObjectName(QStringLiteral("Check1_%1").arg(Id));
        Fields[Id] = new FormsTextBox(Holder);
        Fields[Id]->setObjectName(QStringLiteral("Text1_%1").arg(Id));
        Fields[Id]->SetBackColor(ElementColors[Id]);
        if (Id <= 6) {
            const int Top = 240 + 360 * static_cast<int>((Id - 1) % 3);
            Marks[Id]->setGeometry(TwipsRect(120, Top, 255, 285));
            Fields[Id]->setGeometry(TwipsRect(480, Top, 2055, 285));
        }
    }
    Marks[7]->setGeometry(TwipsRect(120, 1800, 255, 285));
    Fields[7]->setGeometry(TwipsRect(480, 1800, 2295, 285));
    Marks[8]->setGeometry(TwipsRect(3120, 1800, 255, 285));
    Fields[8]->setGeometry(TwipsRect(3480, 1800, 2295, 285));

    AreaPerimeterCaptions[0] = new QLabel(Caption(ElementCaption(ElementId::Area)), this);
    AreaPerimeterCaptions[0]->setGeometry(TwipsRect(120, 1560, 1575, 255));
    AreaPerimeterCaptions[1] = new QLabel(Caption(ElementCaption(ElementId::Perimeter)), this);
    AreaPerimeterCaptions[1]->setGeometry(TwipsRect(3120, 1545, 1575, 255));

    SecondBox = new FormsCheckBox(this, FormsCheckBox::Look::Standard);
    SecondBox->setObjectName(QStringLiteral("Check2"));
    SecondBox->setText(Caption("2° Triangolo"));
    SecondBox->setGeometry(TwipsRect(120, 2160, 1335, 255));
    SecondBox->setEnabled(false);

    QFont UnitFont = Small; // the unit names fit the narrow labels left of their buttons
    UnitFont.setPointSizeF(7.5);
    UnitButtons = new FormsOptionGroup(this);
    for (int Unit = 0; Unit <= 3; ++Unit) {
        const auto Index = static_cast<std::size_t>(Unit);
        UnitCaptions[Index] = new QLabel(Caption(AngleUnitCaption(AngleUnitOfCode(Unit))), this);
        UnitCaptions[Index]->setObjectName(QStringLiteral("Label3_%1").arg(Unit));
        UnitCaptions[Index]->setFont(UnitFont);
        UnitCaptions[Index]->setGeometry(TwipsRect(3120 + 720 * Unit, 2160, 375, 255));
        FormsOptionButton* Button = UnitButtons->AddButton(this);
        Button->setObjectName(QStringLiteral("Option1_%1").arg(Unit));
        Button->setGeometry(TwipsRect(3480 + 720 * Unit, 2160, 255, 195));
        // The caption selects its unit like a buddy: a click on it is a click on the button.
        UnitCaptions[Index]->installEventFilter(this);
    }
    FitUnitRow(UnitCaptions, *UnitButtons, TwipsToPixels(3120), PictureRect.right() + 1);
    Option1(AngleUnit::Grad)->setChecked(true);

    Picture = new FormsPictureBox(this);
    Picture->setObjectName(QStringLiteral("Picture1"));
    Picture->setGeometry(PictureRect);
    Picture->SetScale(DrawingScaleLeft, DrawingScaleTop, DrawingScaleWidth, DrawingScaleHeight);
    Picture->SetBackColor(SystemWindowBackground);
    for (std::size_t Side = 1; Side <= 3; ++Side) {
        SideLines[Side] = Picture->AddLine();
        SideLines[Side]->SetBorder(SideColors[Side], SideWidth);
    }
    QFont Tiny(Caption("MS Serif"));
    Tiny.setPointSize(6);
    for (std::size_t Side = 1; Side <= 3; ++Side) {
        RatioFields[Side] = new FormsTextBox(Picture);
        RatioFields[Side]->setObjectName(QStringLiteral("Text3_%1").arg(Side));
        RatioFields[Side]->SetBackColor(ElementColors[Side]);
        RatioFields[Side]->setFont(Tiny);
        RatioFields[Side]->setFocusPolicy(Qt::NoFocus);
        RatioFields[Side]->hide();
    }

    BuildVertexHandles();

    Command2 = new FormsFocusTrap(this);
    Command2->setObjectName(QStringLiteral("Command2"));

    Status = new FormsStatusBar(this);
    Status->setObjectName(QStringLiteral("StatusBar1"));
    Status->setGeometry(0, height() - StatusBarPixels, width(), StatusBarPixels);

    // Tab order: Command1, the marks, Command2, the fields, Check2, the unit group, the vertices; then
    // round again.
    QWidget* Previous = Command1;
    auto Chain = [&Previous](QWidget* Next) {
        QWidget::setTabOrder(Previous, Next);
        Previous = Next;
    };
    for (const ElementId Id : AllElements)
        Chain(Check1(Id));
    Chain(Command2);
    for (const ElementId Id : AllElements)
        Chain(Text1(Id));
    Chain(SecondBox);
    for (int Unit = 0; Unit <= 3; ++Unit)
        Chain(UnitButtons->Button(Unit));
    for (FormsVertexHandle* Handle : Handles)
        Chain(Handle);
}

void frmDocument::ConnectEvents() {
    for (const ElementId Id : AllElements) {
        Text1(Id)->OnChange = [this, Id] { Text1_Change(Id); };
        Text1(Id)->OnValidate = [this, Id](bool& Cancel) { Text1_Validate(Id, Cancel); };
        Text1(Id)->OnLostFocus = [this, Id] { Text1_LostFocus(Id); };
        Text1(Id)->OnGotFocus = [this, Id] { Text1_GotFocus(Id); };
        Text1(Id)->OnKeyPress = [this, Id](int& KeyAscii) { Text1_KeyPress(Id, KeyAscii); };
        Check1(Id)->OnClick = [this, Id] { Check1_Click(Id); };
        Check1(Id)->OnGotFocus = [this, Id] { Check1_GotFocus(Id); };
        Check1(Id)->OnKeyPress = [this, Id](int& KeyAscii) { Check1_KeyPress(Id, KeyAscii); };
    }
    SecondBox->OnClick = [this] { Check2_Click(); };
    UnitButtons->OnClick = [this](int Index) { Option1_Click(AngleUnitOfCode(Index)); };
    UnitButtons->OnKeyPress = [this](int Index, int& KeyAscii) {
        Option1_KeyPress(AngleUnitOfCode(Index), KeyAscii);
    };
    Command1->OnGotFocus = [this] {
        if (!Unloading)
            Check1(ElementId::Perimeter)->setFocus();
    };
    Command2->OnGotFocus = [this] {
        if (!Unloading)
            Check1(ElementId::a)->setFocus();
    };
    // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z on any control of the window go through the window's history.
    for (const ElementId Id : AllElements) {
        Text1(Id)->installEventFilter(this);
        Check1(Id)->installEventFilter(this);
    }
    SecondBox->installEventFilter(this);
    for (int Unit = 0; Unit <= 3; ++Unit)
        UnitButtons->Button(Unit)->installEventFilter(this);
    for (FormsVertexHandle* Handle : Handles)
        Handle->installEventFilter(this);
}

FormsOptionButton* frmDocument::Option1(AngleUnit Unit) const {
    return UnitButtons->Button(static_cast<int>(AngleUnitIndex(Unit)));
}

QGroupBox* frmDocument::Frame1(int Index) const {
    TALMEO_CHECK(Index == 0 || Index == 1, "a frame index is 0 or 1");
    return Frames[static_cast<std::size_t>(Index)];
}

QLabel* frmDocument::Label2(int Index) const {
    TALMEO_CHECK(Index == 0 || Index == 1, "a caption index is 0 or 1");
    return AreaPerimeterCaptions[static_cast<std::size_t>(Index)];
}

FormsLine* frmDocument::Line1(ElementId Side) const {
    TALMEO_CHECK(IsSide(Side), "a side line is a, b or c");
    return SideLines[ElementIndex(Side)];
}

FormsTextBox* frmDocument::Text3(ElementId Side) const {
    TALMEO_CHECK(IsSide(Side), "a ratio field is that of a, b or c");
    return RatioFields[ElementIndex(Side)];
}

void frmDocument::Load() {
    CalcOn = true;
    ChangeOn = true;
    // The caller shows the window once it is built.
    ChangeOn = false;
    ReadAngleUnit();
    for (const ElementId Id : {ElementId::a, ElementId::b, ElementId::c}) {
        Text1(Id)->setText(Caption("100"));
        CalcWithText(Id);
    }
    ShowGivenMarks();
    ChangeOn = true;
    Recording = true; // the opening triangle is where the history starts
    FocusKind = FocusKindType::Check1;
    FocusIndex = ElementId::a;
    Command2->setFocus();
}

bool frmDocument::eventFilter(QObject* Watched, QEvent* Event) {
    if (Unloading)
        return QWidget::eventFilter(Watched, Event);
    if (Watched == Picture && PictureMouse(Event))
        return true;
    if (UndoKey(Watched, Event))
        return true;
    if (Event->type() == QEvent::MouseButtonPress && !Unloading &&
        static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
        for (int Unit = 0; Unit <= 3; ++Unit) {
            if (Watched != UnitCaptions[static_cast<std::size_t>(Unit)])
                continue;
            FormsOptionButton* Button = UnitButtons->Button(Unit);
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

bool frmDocument::CalcWithText(ElementId Id) {
    if (!CalcOn || Unloading)
        return false;
    // The model normalises the text (unless Validate just did), gives its value and solves; a text it
    // refuses changes nothing, "2° Triangolo" included.
    bool Committed = false;
    GiveRecorded([this, Id, &Committed] {
        // A text the window wrote while its Change handling was off (the creation sequence) is the
        // model's too.
        if (Text1(Id)->text().toStdString() != Problem().Entry(Id).Text)
            Problem().Edit(Id, Text1(Id)->text().toStdString());
        Committed = Problem().Commit(Id);
    });
    if (!Committed) {
        ShowEntryState(Id);
        return false;
    }
    ShowSolved(Id);
    return true;
}

void frmDocument::ShowSolved(std::optional<ElementId> Committed) {
    {
        // Every solve chooses the first triangle again (the model did; an undone one may have chosen
        // the second); the box follows unheard.
        const FlagOffStretch NoSwitch(SecondOn);
        if (SecondBox->isEnabled())
            SecondBox->setEnabled(false);
        const int Chosen = GetProblem().SecondChosen() ? 1 : 0;
        if (SecondBox->Value() != Chosen)
            SecondBox->SetValue(Chosen);
    }
    const Outcome Result = Problem().LastOutcome();
    switch (Result) {
    case Outcome::FirstSet:
    case Outcome::BothSets:
        if (GetProblem().SecondChosen())
            OutItemsB();
        else
            OutItems();
        break;
    case Outcome::SecondSetOnly:
        OutItemsB();
        break;
    case Outcome::None:
    case Outcome::InsufficientData:
        // The fields stay; the committed one shows its normalised text.
        if (Committed) {
            ShowEntry(*Committed);
        } else {
            for (const ElementId Id : AllElements)
                ShowEntry(Id);
        }
        OutError();
        break;
    }
    SetOutcomeStatus(Caption(OutcomeStatusText(Result)));
    if (Result == Outcome::BothSets)
        SecondBox->setEnabled(true);
    DescribeOutcome();
    DimStaleFields(Result == Outcome::None || Result == Outcome::InsufficientData);
    ShowReason();
    emit SolutionChanged();
}

void frmDocument::SetOutcomeStatus(const QString& Text) {
    OutcomeStatus = Text;
    Status->SetPanelText(1, Text);
}

void frmDocument::DimStaleFields(bool Dim) {
    // After a failure the fields keep the values of the last triangle found; those the user did not
    // give are drawn dimmed, so that nobody reads them as results, until a triangle is found again.
    std::array<bool, 9> Given{};
    for (std::int16_t Slot = 1; Slot <= 3; ++Slot) {
        const ElementId Id = Problem().GivenId(Slot);
        if (Id != ElementId::Empty)
            Given[ElementIndex(Id)] = true;
    }
    for (const ElementId Id : AllElements)
        Text1(Id)->SetDimmed(Dim && !Given[ElementIndex(Id)]);
}

bool frmDocument::CommitElement(ElementId Id) {
    if (!CalcOn || Unloading)
        return false;
    // The commit normalises the text as it takes it (once: Validate may have done so already).
    if (CalcWithText(Id)) {
        ShowGivenMarks();
        return true;
    }
    // The text cannot be committed (the window itself may have written it, after a failure): the field
    // says why (CalcWithText showed it), and keeps the focus.
    Text1(Id)->setFocus();
    return false;
}

void frmDocument::SetTextQuiet(ElementId Id, const QString& Text) {
    const FlagOffStretch Quiet(ChangeOn);
    Text1(Id)->setText(Text);
    // A long number shows its start (the sign, the leading digits), not its end.
    Text1(Id)->setCursorPosition(0);
}

void frmDocument::ShowEntry(ElementId Id) {
    SetTextQuiet(Id, QString::fromStdString(Problem().Entry(Id).Text));
    ShowEntryState(Id);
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
    for (const ElementId Id : AllElements) {
        const QString& Caption = Captions[ElementIndex(Id)];
        const int Value = Caption.isEmpty() ? 0 : 1;
        if (Check1(Id)->Value() != Value)
            Check1(Id)->SetValue(Value);
        Check1(Id)->SetCaption(Caption);
    }
    DescribeMarks();
}

AngleUnit frmDocument::ReadAngleUnit() {
    for (int Unit = 0; Unit <= 3; ++Unit) {
        if (UnitButtons->Button(Unit)->isChecked()) {
            Problem().SetUnit(AngleUnitOfCode(Unit));
            break;
        }
    }
    WriteAngleFields();
    return Problem().Unit();
}

void frmDocument::WriteAngleFields() {
    for (const ElementId Id : {ElementId::Alfa, ElementId::Beta, ElementId::Gamma})
        ShowEntry(Id);
}

void frmDocument::Check1_Click(ElementId Index) {
    if (Unloading)
        return;
    if (CalcOn && CommitElement(Index))
        Check1(Index)->setFocus();
}

void frmDocument::Check2_Click() {
    if (!SecondOn || Unloading)
        return;
    // The box's new state goes to the model; what is shown is the model's choice.
    Problem().ChooseSecond(SecondBox->Value() == 1);
    if (GetProblem().SecondChosen())
        OutItemsB();
    else
        OutItems();
    DescribeOutcome();
    emit SolutionChanged();
}

void frmDocument::Option1_Click(AngleUnit Index) {
    if (Unloading)
        return;
    // The model writes the angle entries from the set on show (the second when only it holds a
    // triangle, or when chosen).
    Problem().SetUnit(Index);
    WriteAngleFields();
    for (const ElementId Id : {ElementId::Alfa, ElementId::Beta, ElementId::Gamma})
        DescribeField(Id);
    emit ResultsShown();
    ShowReason(); // its angles are written in the unit
    emit SolutionChanged();
    if (FocusIndex != ElementId::Empty)
        Check1(FocusIndex)->setFocus();
}

} // namespace talmeo
