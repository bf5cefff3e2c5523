#include "cli/Commands.h"

#include <CLI/CLI.hpp>

namespace talmeo::cli {
void AddTextCommands(CLI::App& /*App*/, CliState& /*State*/) {}
} // namespace talmeo::cli
