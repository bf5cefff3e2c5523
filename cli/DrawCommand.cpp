// talmeo-cli draw: the solved triangle's drawing, as the calculator window shows it, into a PNG or SVG
// file. The arguments are checked and the elements read here, as `solve` reads them; the painting is done
// by talmeo-draw (cli/draw/), started in this process's place, so that talmeo-cli itself never loads the
// toolkit's libraries.
#include <talmeo/cli/Commands.h>
#include <talmeo/cli/InputBytes.h>
#include <talmeo/solver/Outcome.h>
#include <talmeo/trig/AngleUnit.h>

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace talmeo::cli {

namespace {

// Defaults match the help text: 600-pixel images, labels on, degrees.
struct DrawOptions {
    std::string Unit = "deg";
    std::string Output;
    int Size = 600;
    bool Second = false;
    bool Labels = true;
    std::vector<std::string> Overlays;
    bool OverlayValues = false;
    std::vector<std::string> Pairs;
};

// Bounds for --size, enforced by CLI::Range when the options are parsed.
constexpr int MinSize = 16;
constexpr int MaxSize = 10000;

// Looks only at the last path component, case-insensitively: out.PNG passes, while a folder named
// x.png holding a file without an extension does not.
bool KnownExtension(const std::string& FileName) {
    const std::string Name = std::filesystem::path(FileName).filename().string();
    const auto Dot = Name.rfind('.');
    if (Dot == std::string::npos)
        return false;
    std::string Suffix = Name.substr(Dot + 1);
    for (char& Ch : Suffix)
        Ch = static_cast<char>(std::tolower(static_cast<unsigned char>(Ch)));
    return Suffix == "png" || Suffix == "svg";
}

// talmeo-draw: next to this program (the build tree), or in the installed libexec folder.
std::string DrawHelperPath() {
    std::error_code Error;
    // On failure to read the link, the bare name is returned instead of a path.
    const std::filesystem::path Self = std::filesystem::read_symlink("/proc/self/exe", Error);
    if (Error)
        return "talmeo-draw";
    const std::filesystem::path Folder = Self.parent_path();
    // Tried in order: the same folder first, then the installed location; the first executable
    // candidate wins.
    for (const std::filesystem::path& Candidate :
         {Folder / "talmeo-draw", Folder / TALMEO_DRAW_HELPER_FROM_BIN / "talmeo-draw"}) {
        if (::access(Candidate.c_str(), X_OK) == 0)
            return Candidate.string();
    }
    // When neither candidate is executable, the same-folder path is returned, so that the failure
    // message after execv names a concrete file.
    return (Folder / "talmeo-draw").string();
}

// The extras as talmeo-draw reads them: "-" for none, else words parted by commas.
std::string ExtrasWord(const DrawOptions& Options) {
    // With labels, heights, medians and values requested, the word is
    // "labels,heights,medians,values"; with nothing requested, it is "-".
    std::string Word = Options.Labels ? "labels" : "";
    auto Add = [&Word](const std::string& Part) { Word += (Word.empty() ? "" : ",") + Part; };
    for (const std::string& Overlay : Options.Overlays)
        Add(Overlay);
    if (Options.OverlayValues)
        Add("values");
    return Word.empty() ? "-" : Word;
}

} // namespace

void AddDrawCommand(CLI::App& App, CliState& State) {
    // Held by a shared pointer so the options outlive this function; the parser writes into them,
    // and the callback captures the same object.
    auto Options = std::make_shared<DrawOptions>();
    CLI::App* Draw = App.add_subcommand("draw", "Draw the solved triangle into a PNG or SVG file.");
    Draw->footer("The elements are given and solved as for 'solve' (NAME=VALUE, --unit).\n"
                 "The drawing is the calculator window's: the triangle inscribed in the outcome circle, an\n"
                 "arc at each angle; the circle is thick green for the first of two triangles, thin black\n"
                 "for one triangle or the second one, thick red with a fixed triangle on its tip when no\n"
                 "triangle fits. No display is needed.\n"
                 "The format follows the output file's extension: .png (an image) or .svg (vectors).\n"
                 "The status line is written to standard output.\n"
                 "--labels (the default) names the vertices A, B, C and writes each side's and angle's\n"
                 "value beside it (six significant digits, angles in --unit; the given elements bold);\n"
                 "--no-labels draws the window's picture alone. In an SVG file every label is a <text>.\n"
                 "--overlays draws heights, medians, bisectors (ha, mb, tc), the inscribed circle (r) or\n"
                 "the circumscribed circle's radius (R), each named; --overlay-values adds their lengths.\n"
                 "--second draws the second of two triangles; when only one triangle fits, it is an error\n"
                 "(nothing is drawn, exit status 1).\n"
                 "Exit status: 0 drawn, 1 no triangle (the failure picture is drawn) or no second triangle\n"
                 "for --second, 2 a usage error or a file that cannot be written (no file is left behind).");
    Draw->add_option("--unit", Options->Unit, "Angle unit: deg, dms, grad or rad (default deg)")
        ->check(CLI::IsMember({"deg", "dms", "grad", "rad"}, CLI::ignore_case));
    Draw->add_option("-o,--output", Options->Output, "The file to write: FILE.png or FILE.svg")->required();
    Draw->add_option("--size", Options->Size, "The square image's side in pixels (default 600)")
        ->check(CLI::Range(MinSize, MaxSize));
    Draw->add_flag("--second", Options->Second, "Draw the second triangle when two fit");
    Draw->add_flag("--labels,!--no-labels", Options->Labels,
                   "Name the vertices, sides and angles with their values (default on)");
    // With the comma delimiter, "--overlays heights,medians" yields two entries, each checked
    // against the list on its own.
    Draw->add_option("--overlays", Options->Overlays,
                     "Lines over the triangle: heights, medians, bisectors, incircle, circumcircle")
        ->delimiter(',')
        ->check(CLI::IsMember({"heights", "medians", "bisectors", "incircle", "circumcircle"}));
    Draw->add_flag("--overlay-values", Options->OverlayValues,
                   "Write the overlays' lengths beside their names");
    Draw->add_option("elements", Options->Pairs, "The given elements, NAME=VALUE");
    // On success the process becomes talmeo-draw, whose exit status is the command's.
    Draw->callback([Options, &State]() {
        // Checked before any solving, so a bad file name is reported even when the elements are
        // also wrong.
        if (!KnownExtension(Options->Output))
            throw UsageError{"draw: '" + QuotedInput(Options->Output) +
                             "': the file name must end in .png or .svg"};
        if (Options->Pairs.empty())
            throw UsageError{"draw: give the elements as NAME=VALUE (for example a=3 b=4 c=5)"};
        // Solved here as by `solve`, for its messages; talmeo-draw gives the same tokens to its own model.
        const AngleUnit Unit = AngleUnitFromName(Options->Unit).value_or(AngleUnit::Deg);
        TriangleProblem Problem(Unit);
        // Positional order that talmeo-draw reads: output, size, second flag as 1 or 0, unit name,
        // extras, then the element pairs appended below.
        std::vector<std::string> Arguments{"talmeo-draw",
                                           Options->Output,
                                           std::to_string(Options->Size),
                                           Options->Second ? "1" : "0",
                                           std::string(AngleUnitCliName(Unit)),
                                           ExtrasWord(*Options)};
        for (const std::string& Pair : Options->Pairs) {
            std::string Why;
            // The first pair that fails to parse aborts with a usage error before talmeo-draw is
            // started, so the helper only receives pairs that were accepted here.
            if (!GiveToken(Problem, Pair, Why))
                throw UsageError{"draw: " + Why};
            Arguments.push_back(Pair);
        }
        // One triangle fits: drawing it under --second would pass the first off as a second one.
        if (Options->Second &&
            (Problem.LastOutcome() == Outcome::FirstSet || Problem.LastOutcome() == Outcome::SecondSetOnly)) {
            std::fprintf(stderr,
                         "talmeo-cli: draw --second: only one triangle fits these elements (%s), there is no "
                         "second triangle to draw\n",
                         std::string(Problem.StatusText()).c_str());
            State.ExitCode = 1;
            return;
        }
        // execv takes a null-terminated array of mutable char pointers; these point into
        // Arguments, which stays alive until the call.
        std::vector<char*> Argv;
        for (std::string& Argument : Arguments)
            Argv.push_back(Argument.data());
        Argv.push_back(nullptr);
        const std::string Helper = DrawHelperPath();
        // execv replaces the process image, so anything still buffered on standard output would
        // otherwise be lost.
        std::fflush(stdout);
        ::execv(Helper.c_str(), Argv.data());
        // execv returns only on failure, leaving errno to say why.
        throw UsageError{"draw: cannot start the drawing program " + Helper + ": " + std::strerror(errno)};
    });
}

} // namespace talmeo::cli
