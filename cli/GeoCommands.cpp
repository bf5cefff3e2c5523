// talmeo-cli geo: bearing and distance between two positions, and the distance from a position to a line,
// through the library's planetary operations. Coordinates are read with the library's own readers, in
// the unit chosen with --unit (deg by default); distances are in nautical miles.
#include "cli/Commands.h"
#include "cli/InputBytes.h"

#include "geo/BearingText.h"
#include "geo/GeoCls.h"
#include "trig/NumberText.h"
#include "trig/PolarCls.h"
#include "trig/PuntoCls.h"
#include "trig/TrigCls.h"

#include <CLI/CLI.hpp>

#include <array>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <string>

namespace talmeo::cli {

namespace {

// The two subcommands share one set of fields. Lon1/Lat1 hold the first position or the lone
// position, Lon2/Lat2 the second position or the line's position. They stay raw text until the
// unit is known.
struct GeoOptions {
    std::string Unit = "deg";
    std::string Lon1, Lat1, Lon2, Lat2, LineBearing;
};

// The unit named on the command line, in any case.
AngleUnit UnitCode(const std::string& Name) {
    if (const auto Unit = AngleUnitFromName(Name))
        return *Unit;
    throw UsageError{"--unit: unknown angle unit '" + QuotedInput(Name) + "' (deg, dms, grad or rad)"};
}

// TextToLongitu yields the value in Unit and in radians; only the radians are kept. On failure it
// throws a UsageError naming the argument and its accepted range.
double ReadLongitude(const TrigCls& Lib, const std::string& Name, const std::string& Text, AngleUnit Unit) {
    double value = 0;
    double radians = 0;
    if (!Lib.TextToLongitu(Text, Unit, value, radians))
        throw UsageError{Name + ": '" + QuotedInput(Text) + "' is not a longitude in " +
                         std::string(AngleUnitCliName(Unit)) +
                         " (from minus a half turn up to, not including, a half turn)"};
    return radians;
}

double ReadLatitude(const TrigCls& Lib, const std::string& Name, const std::string& Text, AngleUnit Unit) {
    double value = 0;
    double radians = 0;
    if (!Lib.TextToLatitu(Text, Unit, value, radians))
        throw UsageError{Name + ": '" + QuotedInput(Text) + "' is not a latitude in " +
                         std::string(AngleUnitCliName(Unit)) + " (at most a quarter turn north or south)"};
    return radians;
}

// A bearing, as the library reads it (geo/BearingText.h).
double ReadBearing(const std::string& Name, const std::string& Text, AngleUnit Unit) {
    double radians = 0;
    if (!ReadBearingText(Text, Unit, radians))
        throw UsageError{Name + ": " + NotABearingMessage(QuotedInput(Text), Unit)};
    return radians;
}

// Converts from radians to Unit and appends the unit's CLI name, so the printed angle is in the
// same unit as the input.
std::string AngleText(const TrigCls& Lib, double Radians, AngleUnit Unit) {
    return NumberText(Lib.Angle1ToAngle2(AngleUnit::Rad, Unit, Radians)) + " " +
           std::string(AngleUnitCliName(Unit));
}

// Both commands print this message when PlanetCooToPolar cannot give a bearing and distance.
const char* const NoTriangleMessage =
    "talmeo-cli: impossibile calcolare rotta e distanza: la posizione di arrivo è sull'equatore o a un polo "
    "e non sullo stesso meridiano o parallelo della partenza\n";

void RunBearing(const GeoOptions& O, CliState& State) {
    const TrigCls lib;
    const AngleUnit unit = UnitCode(O.Unit);
    // A braced initialiser evaluates left to right, so when several arguments are bad the error
    // reported is the first in LON1, LAT1, LON2, LAT2 order.
    const PuntoCls first{ReadLongitude(lib, "LON1", O.Lon1, unit), ReadLatitude(lib, "LAT1", O.Lat1, unit)};
    const PuntoCls second{ReadLongitude(lib, "LON2", O.Lon2, unit), ReadLatitude(lib, "LAT2", O.Lat2, unit)};
    PolarCls way;
    // On failure only the message goes to stderr and the exit code becomes 1; nothing is written
    // to stdout.
    if (!GeoCls::PlanetCooToPolar(first, second, way)) {
        std::cerr << NoTriangleMessage;
        State.ExitCode = 1;
        return;
    }
    // way.Angolo is in radians and shown in the input unit; way.Distanza is printed as nautical
    // miles.
    std::cout << "Rotta: " << AngleText(lib, way.Angolo, unit) << "\n"
              << "Distanza: " << NumberText(way.Distanza) << " miglia nautiche\n";
}

void RunLine(const GeoOptions& O, CliState& State) {
    const TrigCls lib;
    const AngleUnit unit = UnitCode(O.Unit);
    // The same fields as bearing's are read here under the names LON, LAT, LINELON and LINELAT.
    const PuntoCls point{ReadLongitude(lib, "LON", O.Lon1, unit), ReadLatitude(lib, "LAT", O.Lat1, unit)};
    const PuntoCls linePoint{ReadLongitude(lib, "LINELON", O.Lon2, unit),
                             ReadLatitude(lib, "LINELAT", O.Lat2, unit)};
    const double lineBearing = ReadBearing("LINEBEARING", O.LineBearing, unit);
    // The distance to the line builds on the way from the position to the line's position; when that
    // cannot be worked out the line operation would silently work on nothing, so say so instead.
    PolarCls way;
    if (!GeoCls::PlanetCooToPolar(point, linePoint, way)) {
        std::cerr << NoTriangleMessage;
        State.ExitCode = 1;
        return;
    }
    PolarCls toLine;
    double offset = 0;
    double joining = 0;
    // Fills toLine with the distance and perpendicular bearing to the line, offset with the
    // distance along the line, and joining with the 45-degree course length.
    GeoCls::DistPointToLine(point, linePoint, lineBearing, toLine, offset, joining);
    std::cout << "Distanza dalla linea: " << NumberText(toLine.Distanza) << " miglia nautiche\n"
              << "Scostamento lungo la linea: " << NumberText(offset) << " miglia nautiche\n"
              << "Rotta della perpendicolare: " << AngleText(lib, toLine.Angolo, unit) << "\n"
              << "Raccordo a 45 gradi: " << NumberText(joining) << " miglia nautiche\n";
}

// Both subcommands bind --unit to the same field; capture_default_str makes the help show its
// starting value, deg.
void AddUnitOption(CLI::App& Command, GeoOptions& O) {
    Command
        .add_option("--unit", O.Unit,
                    "Angle unit of coordinates and bearings: deg, dms (d.mmss), grad or rad")
        ->capture_default_str();
}

} // namespace

// The options live in a shared_ptr held by both callbacks, so they outlive this function. Sharing
// fields is sound because only the chosen subcommand's options are filled and its callback run.
// State is captured by reference and must outlive parsing.
void AddGeoCommands(CLI::App& App, CliState& State) {
    auto options = std::make_shared<GeoOptions>();
    CLI::App* geo = App.add_subcommand("geo", "Bearings and distances on the Earth");
    geo->require_subcommand(1);

    CLI::App* bearing = geo->add_subcommand(
        "bearing", "Bearing and distance (nautical miles) from the first position to the second");
    bearing->add_option("LON1", options->Lon1, "Longitude of the first position")->required();
    bearing->add_option("LAT1", options->Lat1, "Latitude of the first position")->required();
    bearing->add_option("LON2", options->Lon2, "Longitude of the second position")->required();
    bearing->add_option("LAT2", options->Lat2, "Latitude of the second position")->required();
    AddUnitOption(*bearing, *options);
    bearing->callback([options, &State] { RunBearing(*options, State); });

    CLI::App* line = geo->add_subcommand(
        "line",
        "Distance from a position to the line through a second position with a given bearing, the offset "
        "along the line, the bearing of the perpendicular and the 45-degree joining course");
    line->add_option("LON", options->Lon1, "Longitude of the position")->required();
    line->add_option("LAT", options->Lat1, "Latitude of the position")->required();
    line->add_option("LINELON", options->Lon2, "Longitude of a position on the line")->required();
    line->add_option("LINELAT", options->Lat2, "Latitude of that position")->required();
    line->add_option("LINEBEARING", options->LineBearing, "Bearing of the line (0 north, clockwise)")
        ->required();
    AddUnitOption(*line, *options);
    line->callback([options, &State] { RunLine(*options, State); });
}

} // namespace talmeo::cli
