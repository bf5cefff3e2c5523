// The labels of the drawn triangle: over every family of cases at ordinary, needle-like (smallest angle
// 0,5°) and very obtuse (179°) shapes, no label overlaps another, a line of the figure or another label's
// leader, each stays inside the picture and next to what it names (or joined to it by a leader). The
// boxes are checked here point by point along every line, independently of how the placement tests them.
#include <talmeo/drawing/DejaVuLabelMetrics.h>
#include <talmeo/drawing/DrawingScene.h>
#include <talmeo/drawing/FigureLabels.h>
#include <talmeo/drawing/FigureOverlays.h>
#include <talmeo/trig/NumberText.h>

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace talmeo {
namespace {

// Fixed text sizes: every character 7.5 pixels wide (8.5 bold), lines 14 pixels high.
class FixedMetrics : public LabelMetrics {
public:
    LabelTextSize Measure(std::string_view Text, bool Bold) const override {
        double Characters = 0;
        for (const char Ch : Text)
            if ((static_cast<unsigned char>(Ch) & 0xC0u) != 0x80u) // one per UTF-8 character
                Characters += 1;
        return {Characters * (Bold ? 8.5 : 7.5), 14};
    }
};

constexpr double K = UnitsPerReferencePixel;

double Deg(double Degrees) {
    return Degrees * 3.14159265358979323846 / 180;
}

// The distance from P to the box of Label (0 inside).
double DistanceToBox(double X, double Y, const PlacedLabel& Label) {
    const double Dx = std::max({Label.Left - X, 0.0, X - (Label.Left + Label.Width)});
    const double Dy = std::max({Label.Bottom - Y, 0.0, Y - (Label.Bottom + Label.Height)});
    return std::hypot(Dx, Dy);
}

// Points every quarter pixel along Line.
std::vector<PuntoCls> PointsAlong(const FigureLine& Line) {
    std::vector<PuntoCls> Points;
    auto Add = [&Points](double X, double Y) {
        PuntoCls P;
        P.X = X;
        P.Y = Y;
        Points.push_back(P);
    };
    if (Line.Shape == FigureLine::ShapeKind::Segment) {
        const double Length = std::hypot(Line.To.X - Line.From.X, Line.To.Y - Line.From.Y);
        const int Count = static_cast<int>(Length / (0.25 * K)) + 1;
        for (int k = 0; k <= Count; ++k)
            Add(Line.From.X + (Line.To.X - Line.From.X) * k / Count,
                Line.From.Y + (Line.To.Y - Line.From.Y) * k / Count);
        return Points;
    }
    double Start = Line.StartAngle;
    double Span = Line.EndAngle - Line.StartAngle;
    if (Line.Shape == FigureLine::ShapeKind::Circle) {
        Start = 0;
        Span = 2 * 3.14159265358979323846;
    } else if (Span < 0) {
        Span += FullTurn;
    }
    const int Count = static_cast<int>(Span * Line.Radius / (0.25 * K)) + 1;
    for (int k = 0; k <= Count; ++k) {
        const double Angle = Start + Span * k / Count;
        Add(Line.Centre.X + Line.Radius * std::cos(Angle), Line.Centre.Y + Line.Radius * std::sin(Angle));
    }
    return Points;
}

// What is wrong with the labels of one picture; empty when nothing.
std::string Problems(const std::vector<PlacedLabel>& Labels, const std::vector<FigureLine>& Lines) {
    std::ostringstream Out;
    const double Half = DrawingScaleWidth / 2;
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        const PlacedLabel& L = Labels[i];
        if (!L.Fitted)
            Out << "'" << L.Text << "' found no free place; ";
        if (L.Left < -Half || L.Bottom < -Half || L.Left + L.Width > Half || L.Bottom + L.Height > Half)
            Out << "'" << L.Text << "' leaves the picture; ";
        for (std::size_t j = i + 1; j < Labels.size(); ++j) {
            const PlacedLabel& M = Labels[j];
            if (L.Left < M.Left + M.Width && M.Left < L.Left + L.Width && L.Bottom < M.Bottom + M.Height &&
                M.Bottom < L.Bottom + L.Height)
                Out << "'" << L.Text << "' overlaps '" << M.Text << "'; ";
        }
        for (std::size_t n = 0; n < Lines.size(); ++n)
            for (const PuntoCls& P : PointsAlong(Lines[n]))
                if (DistanceToBox(P.X, P.Y, L) < Lines[n].Width / 2 * K) {
                    Out << "'" << L.Text << "' overlaps line " << n << "; ";
                    break;
                }
        for (std::size_t j = 0; j < Labels.size(); ++j) {
            if (j == i || !Labels[j].HasLeader)
                continue;
            FigureLine Leader;
            Leader.From = Labels[j].LeaderFrom;
            Leader.To = Labels[j].LeaderTo;
            for (const PuntoCls& P : PointsAlong(Leader))
                if (DistanceToBox(P.X, P.Y, L) < 0.5 * K) {
                    Out << "'" << L.Text << "' overlaps the leader of '" << Labels[j].Text << "'; ";
                    break;
                }
        }
        // Next to what it names, or joined to it by a leader that starts there and ends at the box.
        const double Near = DistanceToBox(L.Anchor.X, L.Anchor.Y, L);
        if (L.InCornerList && L.Kind == LabelKind::Vertex)
            Out << "'" << L.Text << "' is a vertex letter listed in a corner; ";
        if (L.Kind != LabelKind::Note && !L.InCornerList && !L.HasLeader && Near > 6 * K)
            Out << "'" << L.Text << "' is " << Near / K << " px from what it names, without a leader; ";
        if (L.HasLeader && (std::hypot(L.LeaderFrom.X - L.Anchor.X, L.LeaderFrom.Y - L.Anchor.Y) > 2 * K ||
                            DistanceToBox(L.LeaderTo.X, L.LeaderTo.Y, L) > 0.01 * K))
            Out << "'" << L.Text << "' has a leader that does not join it to what it names; ";
    }
    return Out.str();
}

struct Shape {
    const char* Name;
    double Alfa, Beta, Gamma; // degrees
};

// Ordinary, needle-like with the smallest angle 0,5° at each vertex, very obtuse with 179° at each
// vertex, and right-angled.
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> List{
        {"ordinary", 50, 60, 70},
        {"equilateral", 60, 60, 60},
        {"right at B", 36.87, 90, 53.13},
        {"needle at A", 0.5, 89.75, 89.75},
        {"needle at B", 89.75, 0.5, 89.75},
        {"needle at C", 89.75, 89.75, 0.5},
        {"needle, scalene", 0.5, 30, 149.5},
        {"obtuse at A", 179, 0.5, 0.5},
        {"obtuse at B", 0.7, 179, 0.3},
        {"obtuse at C", 0.25, 0.75, 179},
        {"obtuse 120", 120, 25, 35},
    };
    return List;
}

struct Family {
    const char* Name;
    std::array<ElementId, 3> Given;
};

const std::vector<Family>& Families() {
    using E = ElementId;
    static const std::vector<Family> List{
        {"TreLati", {E::a, E::b, E::c}},
        {"DueLatiAngComp", {E::a, E::b, E::Gamma}},
        {"LatoAngOppAng", {E::a, E::Alfa, E::Beta}},
        {"LatoDueAngAdiac", {E::a, E::Beta, E::Gamma}},
        {"DueLatiAngOpp", {E::a, E::b, E::Alfa}},
        {"Superf2Lati", {E::Area, E::a, E::b}},
        {"SuperfLatoAngAdiac", {E::Area, E::a, E::Beta}},
        {"SuperfLatoAngOpp", {E::Area, E::a, E::Alfa}},
        {"DueAngSuperf", {E::Area, E::Alfa, E::Beta}},
        {"Perim2Lati", {E::Perimeter, E::a, E::b}},
        {"PerimLatoAngOpp", {E::Perimeter, E::a, E::Alfa}},
        {"PerimLatoAngAdiac", {E::Perimeter, E::a, E::Beta}},
        {"DueAngPerim", {E::Perimeter, E::Alfa, E::Beta}},
        {"SuperfPerimLato", {E::Area, E::Perimeter, E::a}},
        {"SuperfPerimAng", {E::Area, E::Perimeter, E::Alfa}},
    };
    return List;
}

// The elements of the triangle of Shape with circumradius 10 (angles in degrees), by element id.
std::array<double, 9> ElementsOf(const Shape& S) {
    std::array<double, 9> V{};
    const std::array<double, 3> Angles{S.Alfa, S.Beta, S.Gamma};
    for (std::size_t k = 0; k < 3; ++k) {
        V[1 + k] = 20 * std::sin(Deg(Angles[k]));
        V[4 + k] = Angles[k];
    }
    V[7] = V[1] * V[2] * std::sin(Deg(S.Gamma)) / 2;
    V[8] = V[1] + V[2] + V[3];
    return V;
}

struct Row {
    std::string Name;
    TriangleProblem Problem;
};

// Every family at every shape in Deg, and the three-sides family in the other units, as the window
// gives the elements (their 15-digit number texts).
std::vector<Row> Rows() {
    std::vector<Row> Result;
    for (const Family& F : Families())
        for (const Shape& S : Shapes()) {
            const std::array<double, 9> V = ElementsOf(S);
            std::vector<AngleUnit> Units{AngleUnit::Deg};
            if (F.Given[0] == ElementId::a && F.Given[2] == ElementId::c)
                Units = {AngleUnit::Deg, AngleUnit::Dms, AngleUnit::Grad, AngleUnit::Rad};
            for (const AngleUnit Unit : Units) {
                TriangleProblem Problem(Unit);
                const TrigCls Trig;
                bool Taken = true;
                for (const ElementId Id : F.Given) {
                    double Value = V[ElementIndex(Id)];
                    if (Id == ElementId::Alfa || Id == ElementId::Beta || Id == ElementId::Gamma)
                        Value = Trig.Angle1ToAngle2(AngleUnit::Deg, Unit, Value);
                    Taken = Taken && Problem.Give(Id, NumberText(Value));
                }
                if (!Taken)
                    continue;
                Result.push_back(
                    {std::string(F.Name) + " " + S.Name + " " + std::string(AngleUnitCaption(Unit)),
                     Problem});
                if (Problem.LastOutcome() == Outcome::BothSets) {
                    Problem.ChooseSecond(true);
                    Result.push_back({Result.back().Name + " (second)", Problem});
                }
            }
        }
    return Result;
}

// The labels of a row's picture and the lines they keep clear of.
std::string RowProblems(const TriangleProblem& Problem, const LabelMetrics& Metrics, std::size_t& Labels) {
    const TrigCls Trig;
    const ResultSet Set = Problem.ShownSet();
    const TriangleFigure Figure = MakeTriangleFigure(Problem.Solver(), Trig, Set);
    const std::vector<FigureLine> Lines =
        FigureLinesOf(Figure, OutcomeCircleOf(Problem.LastOutcome(), Set).Width);
    const std::vector<PlacedLabel> Placed = PlaceLabels(
        TriangleLabelRequests(Figure, LabelTextsOf(Problem, Set)), Lines, FigureVertices(Figure), Metrics);
    Labels = Placed.size();
    return Problems(Placed, Lines);
}

TEST(FigureLabels, NoOverlapAtAnyShapeOfAnyFamily) {
    const FixedMetrics Metrics;
    int Drawn = 0;
    int Needles = 0;
    for (const Row& R : Rows()) {
        const Outcome Result = R.Problem.LastOutcome();
        if (!ShowsFirstSet(Result) && !ShowsSecondSet(Result))
            continue; // the failure picture has no labels
        ++Drawn;
        if (R.Name.find("needle") != std::string::npos || R.Name.find("obtuse at") != std::string::npos)
            ++Needles;
        std::size_t Count = 0;
        EXPECT_EQ(RowProblems(R.Problem, Metrics, Count), "") << R.Name;
        // Three letters, three sides, three angles, and the area and perimeter when given.
        EXPECT_GE(Count, 9u) << R.Name;
    }
    // Every family solves most shapes; the thin and obtuse ones are among them.
    EXPECT_GE(Drawn, static_cast<int>(Families().size() * Shapes().size() * 8 / 10));
    EXPECT_GE(Needles, static_cast<int>(Families().size() * 4));
}

TEST(FigureLabels, OverlaysNamedWithoutOverlapAtEveryShape) {
    // Each kind of overlay with its lengths, over the three-sides family at every shape: each line
    // named, no overlap.
    struct Kind {
        unsigned Flags;
        std::size_t Segments, Circles;
        const char* Names;
    };
    const std::vector<Kind> Kinds{
        {OverlayHeightsFlag, 3, 0, "ha hb hc "},
        {OverlayMediansFlag, 3, 0, "ma mb mc "},
        {OverlayBisectorsFlag, 3, 0, "ta tb tc "},
        {OverlayIncircleFlag | OverlayCircumcircleFlag, 1, 1, "r R "},
    };
    const FixedMetrics Metrics;
    int Checked = 0;
    for (const Row& R : Rows()) {
        if (R.Name.rfind("TreLati", 0) != 0 || R.Name.find(" Deg") == std::string::npos)
            continue;
        const TriangleProblem& Problem = R.Problem;
        ASSERT_TRUE(ShowsFirstSet(Problem.LastOutcome())) << R.Name;
        const TrigCls Trig;
        const TriangleFigure Figure = MakeTriangleFigure(Problem.Solver(), Trig, ResultSet::First);
        TriangleProperties P;
        auto V = [&](ElementId Id) { return Problem.Value(ResultSet::First, Id); };
        ASSERT_TRUE(ComputeTriangleProperties(V(ElementId::a), V(ElementId::b), V(ElementId::c),
                                              V(ElementId::Alfa), V(ElementId::Beta), V(ElementId::Gamma),
                                              P));
        for (const Kind& Wanted : Kinds) {
            const FigureOverlays Overlays = MakeFigureOverlays(Figure, P, Wanted.Flags, true);
            EXPECT_EQ(Overlays.Segments.size(), Wanted.Segments) << R.Name;
            EXPECT_EQ(Overlays.Circles.size(), Wanted.Circles) << R.Name;
            std::vector<FigureLine> Lines = FigureLinesOf(Figure, 1);
            AddOverlayLines(Lines, Overlays);
            std::vector<LabelRequest> Requests =
                TriangleLabelRequests(Figure, LabelTextsOf(Problem, ResultSet::First));
            Requests.insert(Requests.end(), Overlays.Labels.begin(), Overlays.Labels.end());
            const auto Placed = PlaceLabels(Requests, Lines, FigureVertices(Figure), Metrics);
            EXPECT_EQ(Problems(Placed, Lines), "") << R.Name << " " << Wanted.Names;
            std::string Names;
            for (const PlacedLabel& L : Placed)
                if (L.Kind == LabelKind::Overlay)
                    Names += L.Text.substr(0, L.Text.find(' ')) + " ";
            EXPECT_EQ(Names, Wanted.Names) << R.Name;
            ++Checked;
        }
    }
    EXPECT_EQ(Checked, static_cast<int>(Shapes().size() * Kinds.size()));
}

void StartGuiApplication() {
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int Argc = 1;
        static char Name[] = "drawing_tests";
        static char* Argv[] = {Name, nullptr};
        new QGuiApplication(Argc, Argv); // lives for the whole run
    }
}

TEST(FigureLabels, NoOverlapWithTheFontsTextSizes) {
    StartGuiApplication();
    const FontLabelMetrics Metrics;
    for (const Row& R : Rows()) {
        const Outcome Result = R.Problem.LastOutcome();
        if (!ShowsFirstSet(Result) && !ShowsSecondSet(Result))
            continue;
        std::size_t Count = 0;
        EXPECT_EQ(RowProblems(R.Problem, Metrics, Count), "") << R.Name;
    }
}

TEST(FigureLabels, TextsNameTheElementsInTheUnitAndMarkTheGivenOnes) {
    struct Case {
        AngleUnit Unit;
        std::vector<std::pair<ElementId, const char*>> Given;
        std::array<const char*, 3> Sides;
        std::array<const char*, 3> Angles;
        std::array<bool, 6> Marked; // a, b, c, Alfa, Beta, Gamma
        const char* Area;
        const char* Perimeter;
    };
    using E = ElementId;
    const std::vector<Case> Cases{
        {AngleUnit::Deg,
         {{E::a, "3"}, {E::b, "4"}, {E::c, "5"}},
         {"a = 3", "b = 4", "c = 5"},
         {"\u03B1 = 36,8699\u00B0", "\u03B2 = 53,1301\u00B0", "\u03B3 = 90\u00B0"},
         {true, true, true, false, false, false},
         "",
         ""},
        // 36°52'11,6" and 53°7'48,4" to the second.
        {AngleUnit::Dms,
         {{E::a, "3"}, {E::b, "4"}, {E::Gamma, "90"}},
         {"a = 3", "b = 4", "c = 5"},
         {"\u03B1 = 36,5212", "\u03B2 = 53,0748", "\u03B3 = 90"},
         {true, true, false, false, false, true},
         "",
         ""},
        {AngleUnit::Grad,
         {{E::Area, "6"}, {E::a, "3"}, {E::b, "4"}},
         {"a = 3", "b = 4", "c = 5"},
         {"\u03B1 = 40,9666 gon", "\u03B2 = 59,0334 gon", "\u03B3 = 100 gon"},
         {true, true, false, false, false, false},
         "S = 6",
         ""},
        {AngleUnit::Deg,
         {{E::Perimeter, "12"}, {E::a, "3"}, {E::b, "4"}},
         {"a = 3", "b = 4", "c = 5"},
         {"\u03B1 = 36,8699\u00B0", "\u03B2 = 53,1301\u00B0", "\u03B3 = 90\u00B0"},
         {true, true, false, false, false, false},
         "",
         "2p = 12"},
        {AngleUnit::Rad,
         {{E::a, "100"}, {E::Alfa, "1,0471975511966"}, {E::Beta, "1,0471975511966"}},
         {"a = 100", "b = 100", "c = 100"},
         {"\u03B1 = 1,0472 rad", "\u03B2 = 1,0472 rad", "\u03B3 = 1,0472 rad"},
         {true, false, false, true, true, false},
         "",
         ""},
    };
    for (const Case& C : Cases) {
        TriangleProblem Problem(C.Unit);
        for (const auto& [Id, Text] : C.Given)
            ASSERT_TRUE(Problem.Give(Id, Text));
        ASSERT_TRUE(ShowsFirstSet(Problem.LastOutcome()));
        const FigureLabelTexts Texts = LabelTextsOf(Problem, ResultSet::First);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(Texts.Sides[k], C.Sides[k]);
            EXPECT_EQ(Texts.Angles[k], C.Angles[k]);
            EXPECT_EQ(Texts.SideGiven[k], C.Marked[k]) << Texts.Sides[k];
            EXPECT_EQ(Texts.AngleGiven[k], C.Marked[3 + k]) << Texts.Angles[k];
        }
        EXPECT_EQ(Texts.Area, C.Area);
        EXPECT_EQ(Texts.Perimeter, C.Perimeter);
    }
}

TEST(FigureLabels, NumbersToSixSignificantDigitsWithADecimalComma) {
    const std::vector<std::pair<double, const char*>> Cases{
        {3, "3"},
        {36.86989764584402, "36,8699"},
        {0.004363323129985824, "0,00436332"},
        {123456789, "123457000"},
        {1.23456789e-7, "1,23457E-07"},
        {2.5, "2,5"},
        {999999.7, "1000000"},
    };
    for (const auto& [Value, Text] : Cases)
        EXPECT_EQ(LabelNumberText(Value), Text) << Value;
}

TEST(FigureLabels, EachLetterAtItsVertexAndEachSideLabelBesideItsSide) {
    // A scalene triangle drawn at ordinary size: A' is where the figure puts vertex A, and so on; the
    // letter's box is the nearest of the three to its vertex, and a side's label lies on the outer side
    // of that side.
    TriangleProblem Problem(AngleUnit::Deg);
    ASSERT_TRUE(Problem.Give(ElementId::a, "6"));
    ASSERT_TRUE(Problem.Give(ElementId::b, "7"));
    ASSERT_TRUE(Problem.Give(ElementId::c, "8"));
    const TrigCls Trig;
    const TriangleFigure Figure = MakeTriangleFigure(Problem.Solver(), Trig, ResultSet::First);
    const std::array<PuntoCls, 3> V = FigureVertices(Figure);
    const FixedMetrics Metrics;
    const auto Placed = PlaceLabels(TriangleLabelRequests(Figure, LabelTextsOf(Problem, ResultSet::First)),
                                    FigureLinesOf(Figure, 1), V, Metrics);
    ASSERT_EQ(Placed.size(), 9u);
    for (std::size_t k = 0; k < 3; ++k) {
        const PlacedLabel& Letter = Placed[k];
        EXPECT_EQ(Letter.Text, std::string(1, static_cast<char>('A' + k)));
        for (std::size_t j = 0; j < 3; ++j) {
            if (j == k)
                continue;
            EXPECT_LT(DistanceToBox(V[k].X, V[k].Y, Letter), DistanceToBox(V[j].X, V[j].Y, Letter));
        }
        // Side k (opposite vertex k): the label's centre and vertex k on different sides of its line.
        const PlacedLabel& Side = Placed[3 + k];
        const PuntoCls& P = V[(k + 1) % 3];
        const PuntoCls& Q = V[(k + 2) % 3];
        auto SideOf = [&](double X, double Y) { return (Q.X - P.X) * (Y - P.Y) - (Q.Y - P.Y) * (X - P.X); };
        EXPECT_LT(SideOf(Side.Left + Side.Width / 2, Side.Bottom + Side.Height / 2) * SideOf(V[k].X, V[k].Y),
                  0)
            << Side.Text;
        EXPECT_FALSE(Letter.HasLeader);
        EXPECT_FALSE(Side.HasLeader);
    }
}

} // namespace
} // namespace talmeo

namespace talmeo {
namespace {

// The table of DejaVu Sans (what the page measures with) against the font as the painter measures it:
// every label text of every row, with the overlays' names and lengths, the same width and height to the
// last bit, and so the same placement of the triangle's labels.
TEST(FigureLabels, TheFontTableMeasuresAndPlacesAsTheFont) {
    StartGuiApplication();
    const FontLabelMetrics Font;
    const DejaVuLabelMetrics Table;
    int Texts = 0;
    for (const Row& R : Rows()) {
        const TriangleProblem& Problem = R.Problem;
        if (!ShowsFirstSet(Problem.LastOutcome()) && !ShowsSecondSet(Problem.LastOutcome()))
            continue;
        const TrigCls Trig;
        const ResultSet Set = Problem.ShownSet();
        const TriangleFigure Figure = MakeTriangleFigure(Problem.Solver(), Trig, Set);
        std::vector<FigureLine> Lines = FigureLinesOf(Figure, 1);
        std::vector<LabelRequest> Requests = TriangleLabelRequests(Figure, LabelTextsOf(Problem, Set));
        TriangleProperties P;
        auto V = [&](ElementId Id) { return Problem.Value(Set, Id); };
        if (ComputeTriangleProperties(V(ElementId::a), V(ElementId::b), V(ElementId::c), V(ElementId::Alfa),
                                      V(ElementId::Beta), V(ElementId::Gamma), P)) {
            const FigureOverlays Overlays = MakeFigureOverlays(Figure, P, 31, true);
            AddOverlayLines(Lines, Overlays);
            Requests.insert(Requests.end(), Overlays.Labels.begin(), Overlays.Labels.end());
        }
        for (const LabelRequest& Request : Requests)
            for (const bool Bold : {false, true}) {
                const LabelTextSize Want = Font.Measure(Request.Text, Bold);
                const LabelTextSize Got = Table.Measure(Request.Text, Bold);
                EXPECT_EQ(Got.Width, Want.Width) << R.Name << ": " << Request.Text << (Bold ? " bold" : "");
                EXPECT_EQ(Got.Height, Want.Height) << R.Name << ": " << Request.Text;
                ++Texts;
            }
        // Placed: the triangle's own labels (with every overlay the placement takes long).
        Requests = TriangleLabelRequests(Figure, LabelTextsOf(Problem, Set));
        Lines = FigureLinesOf(Figure, 1);
        const auto WithFont = PlaceLabels(Requests, Lines, FigureVertices(Figure), Font);
        const auto WithTable = PlaceLabels(Requests, Lines, FigureVertices(Figure), Table);
        ASSERT_EQ(WithTable.size(), WithFont.size()) << R.Name;
        for (std::size_t k = 0; k < WithFont.size(); ++k) {
            EXPECT_EQ(WithTable[k].Left, WithFont[k].Left) << R.Name << ": " << WithFont[k].Text;
            EXPECT_EQ(WithTable[k].Bottom, WithFont[k].Bottom) << R.Name << ": " << WithFont[k].Text;
        }
    }
    EXPECT_GT(Texts, 1000);
}

} // namespace
} // namespace talmeo
