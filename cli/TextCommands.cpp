// talmeo-cli street|locality|company|phone|email: the text utilities on the command line.
//
// The normalising commands take their texts as arguments, or read standard input line by line when
// none are given, so a file of addresses can be piped through; they write one line per input. Every
// input goes through a fresh SempreCls, so that the folding memory that StreetNorm keeps between calls
// never makes a result depend on the inputs before it.
//
// Texts must be UTF-8. An argument that is not is a usage error (exit status 2, nothing written); a line of
// standard input that is not gets an empty output line, so that output lines still match input lines,
// its bytes escaped on standard error, and the command ends with exit status 2 after the last line.
#include "cli/Commands.h"
#include "cli/InputBytes.h"

#include "text/SempreCls.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace talmeo::cli {

namespace {

using Normaliser = std::function<std::string(SempreCls&, const std::string&)>;

// Refuses an argument that is not UTF-8 before anything is written.
void RequireUtf8(const char* Command, const std::vector<std::string>& Texts) {
    for (std::size_t k = 0; k < Texts.size(); ++k)
        if (!IsValidUtf8(Texts[k]))
            throw UsageError{std::string(Command) + ": " +
                             InvalidUtf8Message("argument " + std::to_string(k + 1), Texts[k])};
}

// Each line is flushed as it is written, so that a long file's results so far are never held back.
int NormaliseEach(const char* Command, const std::vector<std::string>& Texts, const Normaliser& Normalise) {
    const auto run = [&Normalise](const std::string& Text) {
        SempreCls sempre;
        std::cout << Normalise(sempre, Text) << '\n' << std::flush;
    };
    RequireUtf8(Command, Texts);
    if (!Texts.empty()) {
        for (const std::string& text : Texts)
            run(text);
        return 0;
    }
    int status = 0;
    std::string line;
    for (std::size_t number = 1; std::getline(std::cin, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back(); // a file written on Windows
        if (!IsValidUtf8(line)) {
            std::cout << '\n' << std::flush;
            std::cerr << "talmeo-cli: " << Command << ": "
                      << InvalidUtf8Message("line " + std::to_string(number), line) << '\n';
            status = 2;
            continue;
        }
        run(line);
    }
    return status;
}

void AddNormaliser(CLI::App& App, CliState& State, const char* Name, const char* Description,
                   Normaliser Normalise) {
    auto texts = std::make_shared<std::vector<std::string>>();
    CLI::App* command = App.add_subcommand(Name, Description);
    command->add_option("TEXT", *texts, "Texts to normalise; without any, each line of standard input");
    command->callback([texts, Name, &State, Normalise = std::move(Normalise)] {
        State.ExitCode = NormaliseEach(Name, *texts, Normalise);
    });
}

std::string JoinWords(const std::vector<std::string>& Words) {
    std::string joined;
    for (const std::string& word : Words)
        joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

} // namespace

void AddTextCommands(CLI::App& App, CliState& State) {
    AddNormaliser(App, State, "street",
                  "Normalise Italian street addresses (\"via roma 12\" -> \"Via Roma , 12\")",
                  [](SempreCls& Sempre, const std::string& Text) { return Sempre.StreetNorm(Text); });
    AddNormaliser(App, State, "locality", "Normalise Italian locality names",
                  [](SempreCls& Sempre, const std::string& Text) { return Sempre.LocaNorm(Text); });
    AddNormaliser(App, State, "company", "Normalise Italian company names (\"ALFA S.R.L.\" -> \"Alfa Srl\")",
                  [](SempreCls& Sempre, const std::string& Text) { return Sempre.RagSocNorm(Text); });

    auto phoneWords = std::make_shared<std::vector<std::string>>();
    CLI::App* phone = App.add_subcommand(
        "phone", "List the telephone numbers in a text, one per line (exit status 1: none)");
    phone->add_option("TEXT", *phoneWords, "The text (several arguments are joined by spaces)")->required();
    phone->callback([phoneWords, &State] {
        RequireUtf8("phone", *phoneWords);
        const SempreCls sempre;
        std::string numbers;
        if (!sempre.IsTel(JoinWords(*phoneWords), numbers)) {
            std::cerr << "talmeo-cli: phone: no telephone number found\n";
            State.ExitCode = 1;
            return;
        }
        while (!numbers.empty())
            std::cout << sempre.GetNextStr(",", numbers) << '\n';
    });

    auto address = std::make_shared<std::string>();
    CLI::App* email =
        App.add_subcommand("email", "Check an e-mail address: writes valido, or invalido with exit status 1");
    email->add_option("TEXT", *address, "The e-mail address")->required();
    email->callback([address, &State] {
        RequireUtf8("email", {*address});
        const SempreCls sempre;
        const bool valid = sempre.IsEmail(*address);
        std::cout << (valid ? "valido" : "invalido") << '\n';
        if (!valid)
            State.ExitCode = 1;
    });
}

} // namespace talmeo::cli
