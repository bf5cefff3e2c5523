#pragma once
// talmeo-cli's subcommands. Each Add...Commands registers its subcommands on the application; a
// subcommand's callback does the work and sets ExitCode (0 success, 1 a reported failure, 2 a usage
// error, whose one-line message names the offending argument on standard error).

#include <string>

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

// Thrown by a subcommand for a usage error: main prints "talmeo-cli: <message>" and exits 2.
struct UsageError {
    const char* What() const { return Message.c_str(); }
    std::string Message;
};

} // namespace talmeo::cli
