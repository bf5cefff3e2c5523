#include "cli/Commands.h"

#include <CLI/CLI.hpp>

namespace talmeo::cli {
void AddGeoCommands(CLI::App& /*App*/, CliState& /*State*/) {}
} // namespace talmeo::cli
