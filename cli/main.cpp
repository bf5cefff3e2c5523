// talmeo-cli: the command-line face of Talmeo's libraries.
#include <talmeo/cli/Commands.h>
#include <talmeo/cli/InputBytes.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

namespace {

// The names of Command's subcommands, comma-separated.
std::string SubcommandNames(const CLI::App& Command) {
    std::string Names;
    for (const CLI::App* Sub : Command.get_subcommands({}))
        Names += (Names.empty() ? "" : ", ") + Sub->get_name();
    return Names;
}

// When the command line names a command that does not exist where one is required (talmeo-cli bogus,
// talmeo-cli geo bogus), or names none there (talmeo-cli, talmeo-cli geo), the message that says so and
// lists the commands; empty otherwise. CLI11 itself would only say that a subcommand is required,
// without naming the word it did not know.
std::string UnknownCommandMessage(CLI::App& App, int argc, char** argv) {
    // Whether a command must follow at Level.
    const auto ExpectsCommand = [](CLI::App* Level) {
        return Level->get_require_subcommand_min() > 0 && !Level->get_subcommands({}).empty();
    };
    CLI::App* Current = &App;
    std::string Path;
    for (int Index = 1; Index < argc; ++Index) {
        const std::string Word = argv[Index];
        if (Word.empty())
            return {};
        if (Word.front() == '-') {
            // An option this level does not know, where a command must follow (talmeo-cli --bogus).
            const std::string Name = Word.substr(0, Word.find('='));
            if (!ExpectsCommand(Current) || Current->get_option_no_throw(Name) != nullptr)
                return {};
            return "unknown option '" + talmeo::cli::QuotedInput(Word) + "'; a " + Path +
                   "command is expected: " + SubcommandNames(*Current) + " (see 'talmeo-cli " + Path +
                   "--help')";
        }
        CLI::App* Sub = nullptr;
        for (CLI::App* Candidate : Current->get_subcommands({}))
            if (Candidate->check_name(Word))
                Sub = Candidate;
        if (Sub == nullptr) {
            if (!ExpectsCommand(Current))
                return {};
            return "unknown " + Path + "command '" + talmeo::cli::QuotedInput(Word) + "'; the " + Path +
                   "commands are: " + SubcommandNames(*Current) + " (see 'talmeo-cli " + Path + "--help')";
        }
        Path += Word + " ";
        Current = Sub;
    }
    if (!ExpectsCommand(Current))
        return {};
    return "a " + Path + "command is required: " + SubcommandNames(*Current) + " (see 'talmeo-cli " + Path +
           "--help')";
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"talmeo-cli: plane triangles, geographic bearings and distances, and Italian street "
                 "addresses and company names, from the command line. Results are written in Italian, as "
                 "the Talmeo calculator shows them.",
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
        const std::string Unknown = UnknownCommandMessage(app, argc, argv);
        std::cerr << "talmeo-cli: " << (Unknown.empty() ? std::string(e.what()) : Unknown) << "\n";
        return 2;
    } catch (const talmeo::cli::UsageError& e) {
        std::cerr << "talmeo-cli: " << e.What() << "\n";
        return 2;
    } catch (const std::exception& e) { // out of memory, a stream that failed: a message, not an abort
        std::cerr << "talmeo-cli: " << talmeo::cli::EscapedBytes(e.what()) << "\n";
        return 1;
    }
    return state.ExitCode;
}
