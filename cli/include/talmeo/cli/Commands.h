#pragma once
// talmeo-cli's subcommands. Each Add...Commands registers its subcommands on the application; a
// subcommand's callback does the work and sets ExitCode (0 success, 1 a reported failure, 2 a usage
// error, whose one-line message names the offending argument on standard error).

#include <talmeo/solver/TriangleProblem.h>

#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace talmeo::cli {

struct CliState {
    int ExitCode = 0;
};

void AddSolveCommands(CLI::App& App, CliState& State);
void AddTextCommands(CLI::App& App, CliState& State);
void AddGeoCommands(CLI::App& App, CliState& State);
// talmeo-cli draw, built with the calculator windows only (it paints with their drawing code).
void AddDrawCommand(CLI::App& App, CliState& State);

// Gives one NAME=VALUE token (a command-line element name, the value as typed in the problem's unit) to
// Problem as the window's field would commit it, or explains in Why why not.
bool GiveToken(TriangleProblem& Problem, std::string_view Token, std::string& Why);

// Thrown by a subcommand for a usage error: main prints "talmeo-cli: <message>" and exits 2.
struct UsageError {
    const char* What() const { return Message.c_str(); }
    std::string Message;
};

} // namespace talmeo::cli
