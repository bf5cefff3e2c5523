// talmeo-cli: the command-line face of Talmeo's libraries.
#include <talmeo/cli/Commands.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"talmeo-cli: risolve triangoli piani e normalizza testi dalla riga di comando.\n"
                 "Talmeo's command line: plane triangles, geographic bearings, Italian addresses.",
                 "talmeo-cli"};
    app.require_subcommand(1);
    talmeo::cli::CliState state;
    talmeo::cli::AddSolveCommands(app, state);
    talmeo::cli::AddTextCommands(app, state);
    talmeo::cli::AddGeoCommands(app, state);
#ifdef TALMEO_CLI_DRAW
    talmeo::cli::AddDrawCommand(app, state);
#endif
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "talmeo-cli: " << e.what() << "\n";
        return 2;
    } catch (const talmeo::cli::UsageError& e) {
        std::cerr << "talmeo-cli: " << e.What() << "\n";
        return 2;
    }
    return state.ExitCode;
}
