// The toolkit-free scene written as SVG text (what the page shows and saves): the same picture as the
// painter's, every label a <text> with the label's words, numbers with a point whatever the locale, and
// text that any XML reader takes.
#include <talmeo/drawing/DejaVuLabelMetrics.h>
#include <talmeo/drawing/DrawingScene.h>
#include <talmeo/drawing/FigureSvg.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace talmeo {
namespace {

class FigureSvgTest : public ::testing::Test {
protected:
    // Creates a single QGuiApplication before any test in the suite runs, and skips this when one
    // already exists. QPainter text and QSvgRenderer need a GUI application.
    static void SetUpTestSuite() {
        if (QGuiApplication::instance() != nullptr)
            return;
        // The variable is set before the application is constructed so that the offscreen platform
        // plugin is chosen and no display is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Argc and Argv are static because QGuiApplication keeps referring to them for its whole
        // lifetime; locals would dangle once this function returns.
        static int Argc = 1;
        static char Name[] = "drawing_tests";
        static char* Argv[] = {Name, nullptr};
        new QGuiApplication(Argc, Argv); // lives for the whole run
    }
};

// Counts of each drawn element kind; Texts and Bold are parallel vectors with one entry per <text>
// element, in document order.
struct SvgElements {
    int Circles = 0, Arcs = 0, Sides = 0, Leaders = 0;
    std::vector<std::string> Texts;
    std::vector<bool> Bold;
    bool Valid = false;
};

// Walks every start element and counts it in at most one bucket. An element named circle wins
// first, then the class values arc, side and leader, and only then a <text> name, so a <text>
// carrying one of those classes counts as that class and not as a text.
SvgElements ReadSvg(const std::string& Text) {
    SvgElements Found;
    QXmlStreamReader Reader(QByteArray::fromStdString(Text));
    while (!Reader.atEnd()) {
        if (Reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString Class = Reader.attributes().value("class").toString();
        if (Reader.name() == QLatin1String("circle"))
            ++Found.Circles;
        else if (Class == "arc")
            ++Found.Arcs;
        else if (Class == "side")
            ++Found.Sides;
        else if (Class == "leader")
            ++Found.Leaders;
        else if (Reader.name() == QLatin1String("text")) {
            // Bold is read before readElementText because that call moves the reader to the end
            // element, after which attributes() no longer belongs to the text element.
            Found.Bold.push_back(Reader.attributes().value("font-weight") == QLatin1String("bold"));
            // readElementText returns the character data with entities resolved, so an escaped
            // ampersand comes back as a plain &; a child element inside the text makes the reader
            // report an error.
            Found.Texts.push_back(Reader.readElementText().toStdString());
        }
    }
    // Valid turns false when the reader met malformed XML, such as an unescaped & or <.
    Found.Valid = !Reader.hasError();
    return Found;
}

// Gives each text in the listed order to a problem that uses the chosen angle unit.
TriangleProblem Given(AngleUnit Unit, std::initializer_list<std::pair<ElementId, const char*>> Elements) {
    TriangleProblem Problem(Unit);
    for (const auto& [Id, Text] : Elements)
        Problem.Give(Id, Text);
    return Problem;
}

struct Case {
    const char* Name;
    TriangleProblem Problem;
    SceneExtras Extras;
};

// Four scenes covering all three angle units, every overlay at once, an area typed with a decimal
// comma, and sides 1, 2, 5 that make no triangle (1 + 2 < 5).
std::vector<Case> Cases() {
    SceneExtras Labels;
    Labels.Labels = true;
    SceneExtras All = Labels;
    All.Overlays = OverlayHeightsFlag | OverlayMediansFlag | OverlayBisectorsFlag | OverlayIncircleFlag |
                   OverlayCircumcircleFlag;
    All.OverlayValues = true;
    return {
        {"3, 4, 5 with labels",
         Given(AngleUnit::Deg, {{ElementId::a, "3"}, {ElementId::b, "4"}, {ElementId::c, "5"}}), Labels},
        {"7, 8, 9 with every overlay",
         Given(AngleUnit::Grad, {{ElementId::a, "7"}, {ElementId::b, "8"}, {ElementId::c, "9"}}), All},
        {"obtuse with the area given",
         Given(AngleUnit::Rad, {{ElementId::a, "10"}, {ElementId::b, "1"}, {ElementId::Area, "0,8"}}),
         Labels},
        {"no triangle",
         Given(AngleUnit::Deg, {{ElementId::a, "1"}, {ElementId::b, "2"}, {ElementId::c, "5"}}), Labels},
    };
}

// The share of P's pixels with no pixel of nearly their colour in Q within a pixel of the same place
// (antialiased against crisp edges, text rasterised by two renderers).
double UnmatchedShare(const QImage& P, const QImage& Q) {
    // Colour distance is the sum of the absolute RGB differences (0 to 765); alpha is ignored.
    auto Distance = [](QColor A, QColor B) {
        return std::abs(A.red() - B.red()) + std::abs(A.green() - B.green()) + std::abs(A.blue() - B.blue());
    };
    int Unmatched = 0;
    // The loops skip P's outer one-pixel border so that X + Dx and Y + Dy stay inside Q, which
    // must be at least P's size.
    for (int Y = 1; Y + 1 < P.height(); ++Y)
        for (int X = 1; X + 1 < P.width(); ++X) {
            // 1000 is above the largest possible distance of 765, so the first neighbour always
            // replaces it.
            int Best = 1000;
            for (int Dy = -1; Dy <= 1; ++Dy)
                for (int Dx = -1; Dx <= 1; ++Dx)
                    Best = std::min(Best, Distance(P.pixelColor(X, Y), Q.pixelColor(X + Dx, Y + Dy)));
            // Tolerance example: white against grey 215,215,215 is 3 × 40 = 120 and still matches,
            // while grey 214 gives 123 and counts as unmatched.
            if (Best > 120)
                ++Unmatched;
        }
    // The denominator includes the skipped border, for example 400 × 400 = 160000 for these tests.
    return static_cast<double>(Unmatched) / (P.width() * P.height());
}

TEST_F(FigureSvgTest, TheSceneAsThePainterDrawsItWithEveryLabelAText) {
    const DejaVuLabelMetrics Metrics;
    for (const Case& C : Cases()) {
        SCOPED_TRACE(C.Name);
        const FigureScene Scene = BuildFigureScene(C.Problem, 0xFFFFFF, C.Extras, Metrics);
        const std::string Svg = FigureSvgText(Scene, 400, "Talmeo");
        const SvgElements Found = ReadSvg(Svg);
        ASSERT_TRUE(Found.Valid);
        // Strokes marked Full must come out as <circle> elements and all others as class "arc".
        int Full = 0, Arcs = 0;
        for (const SceneStroke& Stroke : Scene.Strokes)
            (Stroke.Full ? Full : Arcs) += 1;
        EXPECT_EQ(Found.Circles, Full);
        EXPECT_EQ(Found.Arcs, Arcs);
        EXPECT_EQ(Found.Sides, static_cast<int>(Scene.Sides.size()));
        EXPECT_EQ(Found.Leaders, static_cast<int>(Scene.Leaders.size()));
        // This is an ASSERT so that the indexed loop below cannot read past Found.Texts.
        ASSERT_EQ(Found.Texts.size(), Scene.Labels.size());
        for (std::size_t k = 0; k < Scene.Labels.size(); ++k) {
            EXPECT_EQ(Found.Texts[k], Scene.Labels[k].Text);
            EXPECT_EQ(Found.Bold[k], Scene.Labels[k].Bold);
        }
        if (C.Extras.Labels && ShowsFirstSet(C.Problem.LastOutcome())) {
            EXPECT_GE(Found.Texts.size(), 9u);
        }

        // Rendered, it is the painter's picture of the same scene but for the texts' and lines' edges
        // (the full circles left out: the painter draws them crisp, half a pixel off the SVG's).
        FigureScene Open = Scene;
        // Full circles are removed from both pictures, so the comparison covers only open strokes,
        // sides, leaders and labels.
        std::erase_if(Open.Strokes, [](const SceneStroke& Stroke) { return Stroke.Full; });
        QSvgRenderer Renderer(QByteArray::fromStdString(FigureSvgText(Open, 400, "Talmeo")));
        ASSERT_TRUE(Renderer.isValid());
        QImage FromSvg(400, 400, QImage::Format_ARGB32_Premultiplied);
        FromSvg.fill(Qt::white);
        QPainter Painter(&FromSvg);
        Renderer.render(&Painter);
        Painter.end();
        const QImage Painted = SceneImage(SceneOfFigure(Open, Qt::white), 400);
        if (qEnvironmentVariableIsSet("TALMEO_SVG_TEST_IMAGES")) {
            FromSvg.save(QString("/tmp/svg-%1.png").arg(C.Name));
            Painted.save(QString("/tmp/painted-%1.png").arg(C.Name));
        }
        // The labels' ink, measured as what a picture without them misses; the two renderers' texts differ
        // by much less than that.
        double LabelsShare = 0;
        // Without labels, LabelsShare stays 0 and the two checks below demand that no pixel at all
        // goes unmatched.
        if (!Open.Labels.empty()) {
            FigureScene Bare = Open;
            Bare.Labels.clear();
            QSvgRenderer BareRenderer(QByteArray::fromStdString(FigureSvgText(Bare, 400, "Talmeo")));
            QImage BareImage(400, 400, QImage::Format_ARGB32_Premultiplied);
            BareImage.fill(Qt::white);
            QPainter BarePainter(&BareImage);
            BareRenderer.render(&BarePainter);
            BarePainter.end();
            // The painter's pixels that a label-free SVG picture lacks measure how much ink the
            // labels add.
            LabelsShare = UnmatchedShare(Painted, BareImage);
            EXPECT_GT(LabelsShare, 0.005);
        }
        // Both directions are checked because UnmatchedShare is asymmetric: one call finds ink
        // only the SVG has, the other ink only the painter has. Example: a labels share of 0.02
        // allows at most 0.005, which is 800 of 160000 pixels.
        EXPECT_LE(UnmatchedShare(FromSvg, Painted), LabelsShare / 4);
        EXPECT_LE(UnmatchedShare(Painted, FromSvg), LabelsShare / 4);
    }
}

TEST_F(FigureSvgTest, NumbersWithAPointAndAtMostThreeDecimals) {
    // Rounding is to three decimals with trailing zeros dropped. Tiny negatives give "0" and not
    // "-0", 2.0005 rounds up to 2.001, -187.99951 carries over to -188, and large values are not
    // written in exponent form.
    const std::vector<std::pair<double, std::string>> Table{{12.5, "12.5"},
                                                            {-0.125, "-0.125"},
                                                            {3, "3"},
                                                            {0.0004, "0"},
                                                            {-0.0004, "0"},
                                                            {2.0005, "2.001"},
                                                            {-187.99951, "-188"},
                                                            {1234567.25, "1234567.25"}};
    for (const auto& [Value, Text] : Table)
        EXPECT_EQ(SvgNumber(Value), Text) << Value;
}

TEST_F(FigureSvgTest, TextsAreEscapedForXml) {
    FigureScene Scene;
    // The label contains every XML special character, and the title passed below also has an &, so
    // both must be escaped for the reader to succeed.
    Scene.Labels.push_back({"a < b & \"c\" > d", -1000, -1000, 2000, 1000, true, 0});
    const std::string Svg = FigureSvgText(Scene, 376, "Talmeo & co");
    const SvgElements Found = ReadSvg(Svg);
    ASSERT_TRUE(Found.Valid);
    ASSERT_EQ(Found.Texts.size(), 1u);
    EXPECT_EQ(Found.Texts[0], "a < b & \"c\" > d");
}

} // namespace
} // namespace talmeo
