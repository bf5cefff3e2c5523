// talmeo-draw: the drawing half of `talmeo-cli draw`, a program of its own so that talmeo-cli starts without
// the toolkit's libraries. talmeo-cli checks the arguments and the elements, and starts this program in its
// place with them in exact form:
//
//   talmeo-draw FILE SIDE SECOND UNIT EXTRAS NAME=VALUE...  (SECOND 0 or 1; UNIT deg, dms, grad or rad;
//                                                            EXTRAS "-" for the window's picture or a
//                                                            comma list of labels, heights, medians,
//                                                            bisectors, incircle, circumcircle, values;
//                                                            NAME=VALUE as talmeo-cli solve takes them)
//
// It gives them to the problem model (solver/TriangleProblem.h) as the window's fields do, paints the
// window's drawing (talmeo_drawing) on the offscreen platform, writes FILE (PNG or SVG by its extension)
// through a QSaveFile and writes the status line. Exit status as talmeo-cli draw: 0 drawn, 1 no triangle (the
// failure picture drawn), 2 not written.
#include <talmeo/drawing/DrawingScene.h>
#include <talmeo/solver/ElementId.h>
#include <talmeo/solver/TriangleProblem.h>
#include <talmeo/trig/AngleUnit.h>
#include <talmeo/trig/TrigCls.h>

#include <QGuiApplication>
#include <QPalette>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The toolkit's own notes (a missing runtime folder and the like) are no concern of a script: only its
// critical messages reach standard error; the program reports its own failures.
void ToolkitMessage(QtMsgType Type, const QMessageLogContext& /*Context*/, const QString& Message) {
    if (Type == QtCriticalMsg || Type == QtFatalMsg)
        std::fprintf(stderr, "talmeo-cli: %s\n", Message.toLocal8Bit().constData());
}

int Refuse(const std::string& Message) {
    std::fprintf(stderr, "talmeo-cli: draw: %s\n", Message.c_str());
    return 2;
}

// The extras named in Text ("-", or words parted by commas); false for an unknown word.
bool ReadExtras(std::string_view Text, talmeo::SceneExtras& Extras) {
    if (Text == "-")
        return true;
    while (!Text.empty()) {
        const auto Comma = Text.find(',');
        const std::string_view Word = Text.substr(0, Comma);
        if (Word == "labels")
            Extras.Labels = true;
        else if (Word == "heights")
            Extras.Overlays |= talmeo::OverlayHeightsFlag;
        else if (Word == "medians")
            Extras.Overlays |= talmeo::OverlayMediansFlag;
        else if (Word == "bisectors")
            Extras.Overlays |= talmeo::OverlayBisectorsFlag;
        else if (Word == "incircle")
            Extras.Overlays |= talmeo::OverlayIncircleFlag;
        else if (Word == "circumcircle")
            Extras.Overlays |= talmeo::OverlayCircumcircleFlag;
        else if (Word == "values")
            Extras.OverlayValues = true;
        else
            return false;
        Text = Comma == std::string_view::npos ? std::string_view() : Text.substr(Comma + 1);
    }
    return true;
}

bool ReadInt(std::string_view Text, int& Value) {
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    return Error == std::errc{} && End == Text.data() + Text.size();
}

// Gives "NAME=VALUE" to Problem; false for a token that talmeo-cli would not have passed on.
bool GiveToken(talmeo::TriangleProblem& Problem, std::string_view Token) {
    const auto Equals = Token.find('=');
    if (Equals == std::string_view::npos)
        return false;
    const auto Id = talmeo::ElementIdFromCliName(Token.substr(0, Equals));
    return Id && Problem.Give(*Id, Token.substr(Equals + 1));
}

} // namespace

int main(int argc, char** argv) {
    using namespace talmeo;
    int Side = 0;
    int Second = 0;
    SceneExtras Extras;
    const auto Unit = argc < 6 ? std::nullopt : AngleUnitFromName(argv[4]);
    if (argc < 6 || !ReadInt(argv[2], Side) || Side < 1 || !ReadInt(argv[3], Second) || !Unit ||
        !ReadExtras(argv[5], Extras))
        return Refuse("talmeo-draw is started by talmeo-cli draw (see talmeo-cli draw --help)");

    // Solved before the toolkit starts (it would switch the process to the user's locale).
    TriangleProblem Problem(*Unit);
    for (int k = 6; k < argc; ++k)
        if (!GiveToken(Problem, argv[k]))
            return Refuse(std::string("talmeo-draw: not an element: '") + argv[k] + "'");
    // The set the window shows: the second when it alone fits, or on request when two fit.
    Problem.ChooseSecond(Second != 0);
    const Outcome Result = Problem.LastOutcome();

    qputenv("QT_QPA_PLATFORM", "offscreen"); // no display needed
    qInstallMessageHandler(ToolkitMessage);
    int QtArgc = 1;
    QGuiApplication Application(QtArgc, argv);
    const QString FileName = QString::fromLocal8Bit(argv[1]);
    const DrawingFormat Format = DrawingFormatOf(FileName);
    if (Format == DrawingFormat::Unknown)
        return Refuse(std::string("'") + argv[1] + "': the file name must end in .png or .svg");
    const DrawingScene Scene = SolvedScene(Problem, QGuiApplication::palette().color(QPalette::Base), Extras);
    const SaveOutcome Saved = SaveScene(Scene, FileName, Format, Side, QStringLiteral("Talmeo"));
    if (!Saved.Saved)
        return Refuse(std::string("cannot write '") + argv[1] + "': " + Saved.Error.toStdString());
    const std::string_view Status = Problem.StatusText();
    std::fwrite(Status.data(), 1, Status.size(), stdout);
    std::fputc('\n', stdout);
    return ShowsFirstSet(Result) || ShowsSecondSet(Result) ? 0 : 1;
}
