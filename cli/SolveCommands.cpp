#include "cli/Commands.h"

#include <CLI/CLI.hpp>

namespace talmeo::cli {
void AddSolveCommands(CLI::App& /*App*/, CliState& /*State*/) {}
} // namespace talmeo::cli
