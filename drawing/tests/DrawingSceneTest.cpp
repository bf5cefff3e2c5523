// The drawing as images and SVG files: the outcome circle's colour at known pixels, sizes, the SVG's
// circle, side lines and arcs where the figure puts them, and files that a failed save does not leave.
#include <talmeo/drawing/DrawingScene.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace talmeo {
namespace {

class DrawingSceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QGuiApplication::instance() != nullptr)
            return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int Argc = 1;
        static char Name[] = "drawing_tests";
        static char* Argv[] = {Name, nullptr};
        new QGuiApplication(Argc, Argv); // lives for the whole run
    }
};

struct Solved {
    TriangCalcCls Calc;
    TrigCls Trig;
    Outcome Result = Outcome::InsufficientData;
};

// Elements (Id, value; angles in radians) given one by one, as the window hands them to its solver.
std::unique_ptr<Solved> Solve(std::initializer_list<std::pair<std::int16_t, double>> Elements) {
    auto Result = std::make_unique<Solved>();
    for (const auto& [Id, Value] : Elements) {
        TrigItemCls Item;
        Item.Id = ElementOfCode(Id);
        Item.Misura = Value;
        Result->Result = Result->Calc.CalcWithThis(Item, AngleUnit::Deg);
    }
    return Result;
}

int ColourDistance(QColor P, QColor Q) {
    return std::abs(P.red() - Q.red()) + std::abs(P.green() - Q.green()) + std::abs(P.blue() - Q.blue());
}

// The colour nearest to Want among the pixels of column X, rows Y-4..Y+4 (the circle's pen straddles Y).
QColor NearestOnColumn(const QImage& Image, int X, int Y, QColor Want) {
    QColor Best = Image.pixelColor(X, Y);
    for (int Row = Y - 4; Row <= Y + 4; ++Row)
        if (ColourDistance(Image.pixelColor(X, Row), Want) < ColourDistance(Best, Want))
            Best = Image.pixelColor(X, Row);
    return Best;
}

TEST_F(DrawingSceneTest, OutcomeCircleColourAtItsLowestPoint) {
    // A 600-pixel image maps the circle of radius 45000 around (0, 0) to 270 pixels around (300, 300);
    // straight below the centre no side and no arc of these triangles comes near it.
    struct Case {
        const char* What;
        std::unique_ptr<Solved> Problem;
        ResultSet ShownSet;
        QColor Circle;
    };
    const double Deg = TalmeoPi / 180;
    std::vector<Case> Cases;
    Cases.push_back(
        {"one triangle", Solve({{1, 100}, {2, 100}, {3, 100}}), ResultSet::First, QColor(0, 0, 0)});
    Cases.push_back(
        {"two, the first", Solve({{1, 8}, {2, 10}, {4, 50 * Deg}}), ResultSet::First, QColor(0, 0xC0, 0)});
    Cases.push_back(
        {"two, the second", Solve({{1, 8}, {2, 10}, {4, 50 * Deg}}), ResultSet::Second, QColor(0, 0, 0)});
    Cases.push_back({"no triangle", Solve({{1, 1}, {2, 1}, {3, 5}}), ResultSet::First, QColor(255, 0, 0)});
    Cases.push_back({"too few elements", Solve({{1, 1}, {2, 1}}), ResultSet::First, QColor(255, 0, 0)});
    for (Case& c : Cases) {
        SCOPED_TRACE(c.What);
        const DrawingScene Scene =
            SolvedScene(c.Problem->Calc, c.Problem->Trig, c.Problem->Result, c.ShownSet, Qt::white);
        const QImage Image = SceneImage(Scene, 600);
        ASSERT_EQ(Image.size(), QSize(600, 600));
        EXPECT_LE(ColourDistance(NearestOnColumn(Image, 300, 570, c.Circle), c.Circle), 30);
        EXPECT_EQ(Image.pixelColor(5, 5), QColor(Qt::white)); // outside the circle: the background
    }
}

TEST_F(DrawingSceneTest, TheFigureOfARightAngleAtBChangesNothingOfTheSolver) {
    // Sides 3, 5, 4: Beta is a right angle, which the figure draws a hair smaller in its own copy.
    auto Problem = Solve({{1, 3}, {2, 5}, {3, 4}});
    ASSERT_EQ(Problem->Result, Outcome::FirstSet);
    const TriangCalcCls Before = Problem->Calc;
    const TriangleFigure First = MakeTriangleFigure(Problem->Calc, Problem->Trig, ResultSet::First);
    const TriangleFigure Again = MakeTriangleFigure(Problem->Calc, Problem->Trig, ResultSet::First);
    for (const ElementId Id : AllElements)
        EXPECT_EQ(Problem->Calc.GetItem(Id).Misura, Before.GetItem(Id).Misura) << ElementCaption(Id);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(First.Sides[k].From.X, Again.Sides[k].From.X);
        EXPECT_EQ(First.Sides[k].From.Y, Again.Sides[k].From.Y);
        EXPECT_EQ(First.Arcs[k].EndAngle, Again.Arcs[k].EndAngle);
    }
    // A' and C' diametrically opposite: the figure is that of a right angle at B.
    EXPECT_NEAR(First.Sides[1].To.X, -First.Sides[0].To.X, 1e-3);
    EXPECT_NEAR(First.Sides[1].To.Y, -First.Sides[0].To.Y, 1e-3);
}

TEST_F(DrawingSceneTest, ThickCircleScalesWithTheImage) {
    // The failure circle is 5 pixels wide in the window (376 pixels): about 16 in an image of 1200.
    auto Problem = Solve({{1, 1}, {2, 1}, {3, 5}});
    const QImage Image = SceneImage(
        SolvedScene(Problem->Calc, Problem->Trig, Problem->Result, ResultSet::First, Qt::white), 1200);
    int Red = 0;
    for (int Row = 1100; Row < 1170; ++Row)
        if (ColourDistance(Image.pixelColor(600, Row), QColor(255, 0, 0)) < 30)
            ++Red;
    EXPECT_NEAR(Red, 5.0 * 1200 / WindowDrawingSide, 2);
}

TEST_F(DrawingSceneTest, FileFormatFollowsTheExtension) {
    EXPECT_EQ(DrawingFormatOf("a.png"), DrawingFormat::Png);
    EXPECT_EQ(DrawingFormatOf("/tmp/x.y/A.PNG"), DrawingFormat::Png);
    EXPECT_EQ(DrawingFormatOf("a.Svg"), DrawingFormat::Svg);
    EXPECT_EQ(DrawingFormatOf("a.jpg"), DrawingFormat::Unknown);
    EXPECT_EQ(DrawingFormatOf("png"), DrawingFormat::Unknown);
    EXPECT_EQ(DrawingFormatOf("a.png.txt"), DrawingFormat::Unknown);
}

TEST_F(DrawingSceneTest, PngFileHoldsTheImageAtTheChosenSize) {
    QTemporaryDir Folder;
    auto Problem = Solve({{1, 100}, {2, 100}, {3, 100}});
    const DrawingScene Scene =
        SolvedScene(Problem->Calc, Problem->Trig, Problem->Result, ResultSet::First, Qt::white);
    const QString Name = Folder.filePath("t.png");
    const SaveOutcome Saved = SaveScene(Scene, Name, DrawingFormat::Png, 250, "Talmeo  1");
    ASSERT_TRUE(Saved.Saved) << Saved.Error.toStdString();
    const QImage Read(Name);
    ASSERT_EQ(Read.size(), QSize(250, 250));
    EXPECT_EQ(Read.convertToFormat(QImage::Format_ARGB32),
              SceneImage(Scene, 250).convertToFormat(QImage::Format_ARGB32));
}

// The SVG's drawing elements with the stroke colour of their group.
struct SvgShape {
    QString Kind;   // circle, polyline, path
    QString Stroke; // #rrggbb
    QXmlStreamAttributes Attributes;
};

std::vector<SvgShape> ReadShapes(const QString& Name) {
    QFile File(Name);
    EXPECT_TRUE(File.open(QIODevice::ReadOnly));
    QXmlStreamReader Xml(&File);
    std::vector<SvgShape> Shapes;
    std::vector<QString> Strokes{QString()};
    while (!Xml.atEnd()) {
        Xml.readNext();
        if (Xml.isStartElement()) {
            const QString Kind = Xml.name().toString();
            const QString Stroke = Xml.attributes().hasAttribute("stroke")
                                       ? Xml.attributes().value("stroke").toString()
                                       : Strokes.back();
            Strokes.push_back(Stroke);
            if (Kind == "circle" || Kind == "polyline" || Kind == "path")
                Shapes.push_back({Kind, Stroke, Xml.attributes()});
        } else if (Xml.isEndElement()) {
            Strokes.pop_back();
        }
    }
    EXPECT_FALSE(Xml.hasError()) << Xml.errorString().toStdString();
    return Shapes;
}

std::vector<double> Numbers(QString Text) {
    Text.replace(',', ' ');
    Text.replace('M', ' ');
    std::vector<double> Out;
    for (const QString& Part : Text.split(' ', Qt::SkipEmptyParts)) {
        bool Ok = false;
        const double Value = Part.toDouble(&Ok);
        if (!Ok)
            break; // the first curve command ends the starting point
        Out.push_back(Value);
    }
    return Out;
}

TEST_F(DrawingSceneTest, SvgHoldsTheCircleSidesAndArcsAsVectors) {
    QTemporaryDir Folder;
    auto Problem = Solve({{1, 3}, {2, 4}, {3, 5}});
    const DrawingScene Scene =
        SolvedScene(Problem->Calc, Problem->Trig, Problem->Result, ResultSet::First, Qt::white);
    const QString Name = Folder.filePath("t.svg");
    ASSERT_TRUE(SaveScene(Scene, Name, DrawingFormat::Svg, 400, "Talmeo  1").Saved);
    EXPECT_TRUE(QSvgRenderer(Name).isValid());

    DrawingMap Map;
    Map.Inner = QRectF(0, 0, 400, 400);
    const std::vector<SvgShape> Shapes = ReadShapes(Name);
    std::vector<SvgShape> Circles, Lines, Arcs;
    for (const SvgShape& Shape : Shapes)
        (Shape.Kind == "circle" ? Circles : Shape.Kind == "polyline" ? Lines : Arcs).push_back(Shape);

    ASSERT_EQ(Circles.size(), 1u);
    EXPECT_EQ(Circles[0].Stroke, "#000000");
    EXPECT_DOUBLE_EQ(Circles[0].Attributes.value("cx").toDouble(), 200);
    EXPECT_DOUBLE_EQ(Circles[0].Attributes.value("cy").toDouble(), 200);
    EXPECT_DOUBLE_EQ(Circles[0].Attributes.value("r").toDouble(), 180);

    ASSERT_EQ(Lines.size(), 3u);
    ASSERT_EQ(Arcs.size(), 3u);
    const std::array<const char*, 3> SideStrokes{"#ffff00", "#80ff80", "#00ffff"};
    const std::array<const char*, 3> ArcStrokes{"#80ff80", "#00ffff", "#ffff00"};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const DrawnSide& Side = Scene.Sides[k];
        EXPECT_EQ(Lines[k].Stroke, SideStrokes[k]);
        const std::vector<double> Points = Numbers(Lines[k].Attributes.value("points").toString());
        ASSERT_EQ(Points.size(), 4u);
        const QPointF From = Map.ToPixels(Side.X1, Side.Y1);
        const QPointF To = Map.ToPixels(Side.X2, Side.Y2);
        EXPECT_NEAR(Points[0], From.x(), 0.01);
        EXPECT_NEAR(Points[1], From.y(), 0.01);
        EXPECT_NEAR(Points[2], To.x(), 0.01);
        EXPECT_NEAR(Points[3], To.y(), 0.01);

        // Each arc starts on its circle around its vertex, at its start angle.
        const DrawnStroke& Arc = Scene.Strokes[k + 1];
        ASSERT_FALSE(Arc.Full);
        EXPECT_EQ(Arcs[k].Stroke, ArcStrokes[k]);
        const std::vector<double> Start = Numbers(Arcs[k].Attributes.value("d").toString());
        ASSERT_GE(Start.size(), 2u);
        const QPointF Centre = Map.ToPixels(Arc.X, Arc.Y);
        const double R = Map.RadiusPixels(Arc.Radius);
        EXPECT_NEAR(Start[0], Centre.x() + R * std::cos(Arc.StartAngle), 0.01);
        EXPECT_NEAR(Start[1], Centre.y() - R * std::sin(Arc.StartAngle), 0.01);
    }
}

TEST_F(DrawingSceneTest, FailedSaveLeavesNoFile) {
    QTemporaryDir Folder;
    DrawingScene Scene;
    const QString Missing = Folder.filePath("missing/t.png");
    const SaveOutcome Saved = SaveScene(Scene, Missing, DrawingFormat::Png, 100, "x");
    EXPECT_FALSE(Saved.Saved);
    EXPECT_TRUE(Saved.OpenFailed);
    EXPECT_FALSE(Saved.Error.isEmpty());
    EXPECT_FALSE(QFile::exists(Missing));
    // A folder under the chosen name stays a folder, and nothing else appears beside it.
    ASSERT_TRUE(QDir(Folder.path()).mkdir("taken.svg"));
    EXPECT_FALSE(SaveScene(Scene, Folder.filePath("taken.svg"), DrawingFormat::Svg, 100, "x").Saved);
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"taken.svg"});
}

} // namespace
} // namespace talmeo
