// talmeo-cli street|locality|company|phone|email: the text utilities on the command line.
//
// The normalising commands take their texts as arguments, or read standard input line by line when
// none are given, so a file of addresses can be piped through; they write one line per input. Every
// input goes through a fresh SempreCls, so that the folding memory that StreetNorm keeps between calls
// never makes a result depend on the inputs before it.
#include <talmeo/cli/Commands.h>

#include <talmeo/text/SempreCls.h>

#include <CLI/CLI.hpp>

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace talmeo::cli {

namespace {

using Normaliser = std::function<std::string(SempreCls&, const std::string&)>;

void NormaliseEach(const std::vector<std::string>& Texts, const Normaliser& Normalise) {
    const auto run = [&Normalise](const std::string& Text) {
        SempreCls sempre;
        std::cout << Normalise(sempre, Text) << '\n';
    };
    if (!Texts.empty()) {
        for (const std::string& text : Texts)
            run(text);
        return;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back(); // a file written on Windows
        run(line);
    }
}

void AddNormaliser(CLI::App& App, const char* Name, const char* Description, Normaliser Normalise) {
    auto texts = std::make_shared<std::vector<std::string>>();
    CLI::App* command = App.add_subcommand(Name, Description);
    command->add_option("TEXT", *texts, "Texts to normalise; without any, each line of standard input");
    command->callback([texts, Normalise = std::move(Normalise)] { NormaliseEach(*texts, Normalise); });
}

std::string JoinWords(const std::vector<std::string>& Words) {
    std::string joined;
    for (const std::string& word : Words)
        joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

} // namespace

void AddTextCommands(CLI::App& App, CliState& State) {
    AddNormaliser(App, "street",
                  "Normalizza indirizzi / normalise street addresses (\"via roma 12\" -> \"Via Roma , 12\")",
                  [](SempreCls& Sempre, const std::string& Text) { return Sempre.StreetNorm(Text); });
    AddNormaliser(App, "locality", "Normalizza località / normalise locality names",
                  [](SempreCls& Sempre, const std::string& Text) { return Sempre.LocaNorm(Text); });
    AddNormaliser(App, "company",
                  "Normalizza ragioni sociali / normalise company names (\"ALFA S.R.L.\" -> \"Alfa Srl\")",
                  [](SempreCls& Sempre, const std::string& Text) { return Sempre.RagSocNorm(Text); });

    auto phoneWords = std::make_shared<std::vector<std::string>>();
    CLI::App* phone = App.add_subcommand(
        "phone", "Numeri di telefono in un testo / telephone numbers in a text, one per line (exit 1: none)");
    phone->add_option("TEXT", *phoneWords, "The text (several arguments are joined by spaces)")->required();
    phone->callback([phoneWords, &State] {
        const SempreCls sempre;
        std::string numbers;
        if (!sempre.IsTel(JoinWords(*phoneWords), numbers)) {
            std::cerr << "talmeo-cli: nessun numero di telefono trovato\n";
            State.ExitCode = 1;
            return;
        }
        while (!numbers.empty())
            std::cout << sempre.GetNextStr(",", numbers) << '\n';
    });

    auto address = std::make_shared<std::string>();
    CLI::App* email = App.add_subcommand(
        "email",
        "Controlla un indirizzo e-mail / check an e-mail address: valido, or invalido with exit status 1");
    email->add_option("TEXT", *address, "The e-mail address")->required();
    email->callback([address, &State] {
        const SempreCls sempre;
        const bool valid = sempre.IsEmail(*address);
        std::cout << (valid ? "valido" : "invalido") << '\n';
        if (!valid)
            State.ExitCode = 1;
    });
}

} // namespace talmeo::cli
