// The worked solution typeset as a textbook page: each line of the plain text is recognised by its form
// (the unit heading, the section captions, the value lines that begin with a tab, the equations, the
// sentences) and each equation is set in mathematical notation: root signs over their radicand,
// exponents raised, a centred dot for the product, a true minus sign, Greek letters for the angles and
// for pi, the equations of one step in one table so that their equal signs line up.
#include <talmeo/solver/WorkedSolution.h>

#include <talmeo/solver/TextLines.h>

#include "SuperscriptDigits.h"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace talmeo {

namespace {

std::vector<std::string_view> SplitLines(std::string_view Text) {
    std::vector<std::string_view> Lines;
    while (!Text.empty()) {
        std::size_t End = Text.find('\n');
        std::string_view Line = Text.substr(0, End);
        if (!Line.empty() && Line.back() == '\r')
            Line.remove_suffix(1);
        Lines.push_back(Line);
        if (End == std::string_view::npos)
            break;
        Text.remove_prefix(End + 1);
    }
    return Lines;
}

bool IsDigit(char Ch) {
    return Ch >= '0' && Ch <= '9';
}
bool IsLetter(char Ch) {
    return (Ch >= 'A' && Ch <= 'Z') || (Ch >= 'a' && Ch <= 'z');
}

// One formula, from its plain form to HTML. The plain form is the worked solution's own: numbers in
// number text (or Dms degrees, minutes and seconds), names, Sqr( ), Sin( ), Cos( ), ArcSin( ), ArcCos( ),
// ^ for a power, * / + - and brackets.
class FormulaSetter {
public:
    explicit FormulaSetter(std::string_view Formula) : F(Formula) {}

    std::string Set() {
        std::string Out;
        Expression(Out, false);
        return Out;
    }

private:
    std::string_view F;
    std::size_t P = 0;

    bool At(std::string_view Piece) const { return F.substr(P, Piece.size()) == Piece; }

    // Sets pieces up to the end, or up to the bracket that closes the one opened before (Nested).
    void Expression(std::string& Out, bool Nested) {
        while (P < F.size()) {
            const char Ch = F[P];
            if (Ch == ')') {
                if (Nested)
                    return;
                Out += ')';
                ++P;
            } else if (Ch == '(') {
                ++P;
                Out += '(';
                Expression(Out, true);
                if (P < F.size()) {
                    Out += ')';
                    ++P;
                }
            } else if (At(" * ")) {
                Out += "&#8201;&middot;&#8201;";
                P += 3;
            } else if (At(" - ")) {
                Out += " &minus; ";
                P += 3;
            } else if (Ch == '-') {
                Out += "&minus;";
                ++P;
            } else if (Ch == '^') {
                ++P;
                Out += "<sup>";
                while (P < F.size() && (IsDigit(F[P]) || IsLetter(F[P])))
                    Out += F[P++];
                Out += "</sup>";
            } else if (IsDigit(Ch) || At("\u2212")) {
                Number(Out);
            } else if (IsLetter(Ch)) {
                Name(Out);
            } else {
                AppendMarkupEscaped(Out, F.substr(P, 1));
                ++P;
            }
        }
    }

    // A number text, or an angle in degrees, minutes and seconds (kept as written, with a true minus).
    void Number(std::string& Out) {
        if (At("\u2212")) {
            Out += "&minus;";
            P += std::string_view("\u2212").size();
        }
        const std::size_t Start = P;
        while (P < F.size()) {
            const char Ch = F[P];
            if (IsDigit(Ch) || Ch == ',' || Ch == '\'' || Ch == '"')
                ++P;
            else if (Ch == 'E' && P + 1 < F.size() && (F[P + 1] == '+' || F[P + 1] == '-'))
                P += 2;
            else if (At("°"))
                P += std::string_view("°").size();
            else
                break;
        }
        std::string_view Text = F.substr(Start, P - Start);
        const std::size_t E = Text.find('E');
        if (E == std::string_view::npos) {
            AppendMarkupEscaped(Out, Text);
            if (At("\u00B710"))
                PowerOfTen(Out);
            return;
        }
        // 1,5E-07 as 1,5 · 10^-7.
        AppendMarkupEscaped(Out, Text.substr(0, E));
        Out += "&#8201;&middot;&#8201;10<sup>";
        if (Text[E + 1] == '-')
            Out += "&minus;";
        std::string_view Exponent = Text.substr(E + 2);
        while (Exponent.size() > 1 && Exponent.front() == '0')
            Exponent.remove_prefix(1);
        AppendMarkupEscaped(Out, Exponent);
        Out += "</sup>";
    }

    // The seconds of a tiny angle in degrees, minutes and seconds, written with a power of ten: ·10⁻⁹"
    // becomes the same power as an exponent of the number text is set, then the seconds sign.
    void PowerOfTen(std::string& Out) {
        P += std::string_view("\u00B710").size();
        Out += "&#8201;&middot;&#8201;10<sup>";
        if (At(SuperscriptMinus)) {
            Out += "&minus;";
            P += SuperscriptMinus.size();
        }
        for (bool More = true; More;) {
            More = false;
            for (std::size_t d = 0; d < SuperscriptDigits.size(); ++d) {
                if (At(SuperscriptDigits[d])) {
                    Out += static_cast<char>('0' + d);
                    P += SuperscriptDigits[d].size();
                    More = true;
                    break;
                }
            }
        }
        Out += "</sup>";
        if (At("\""))
            AppendMarkupEscaped(Out, F.substr(P++, 1));
    }

    void Name(std::string& Out) {
        const std::size_t Start = P;
        while (P < F.size() && (IsLetter(F[P]) || IsDigit(F[P]) || F[P] == '\''))
            ++P;
        const std::string_view Word = F.substr(Start, P - Start);
        const bool Call = P < F.size() && F[P] == '(';
        if (Call && Word == "Sqr") {
            // The root sign with a bar over the whole radicand.
            ++P;
            Out += "&radic;<span style=\"text-decoration: overline\">";
            Expression(Out, true);
            Out += "</span>";
            if (P < F.size())
                ++P;
            return;
        }
        if (Call && (Word == "Sin" || Word == "Cos" || Word == "ArcSin" || Word == "ArcCos")) {
            std::string Lower(Word);
            for (char& Ch : Lower)
                Ch = static_cast<char>(std::tolower(static_cast<unsigned char>(Ch)));
            Out += Lower;
            return; // the bracket follows as an ordinary one
        }
        if (Word == "Alfa")
            Out += "&alpha;";
        else if (Word == "Beta")
            Out += "&beta;";
        else if (Word == "Gamma")
            Out += "&gamma;";
        else if (Word == "PIGRECO")
            Out += "&pi;";
        else if (Word == "Delta")
            Out += "&Delta;";
        else if (Word == "Fi")
            Out += "&phi;";
        else if (Word == "Superficie" || Word == "Perimetro" || Word == "inf" || Word == "sup" ||
                 Word == "Acuto" || Word == "Smax")
            AppendMarkupEscaped(Out, Word); // words stay upright
        else
            Symbol(Out, Word);
    }

    // A letter name in italics, its digits as a subscript and its prime as a prime: a1, c0, b'.
    static void Symbol(std::string& Out, std::string_view Word) {
        std::size_t Letters = 0;
        while (Letters < Word.size() && IsLetter(Word[Letters]))
            ++Letters;
        std::size_t Digits = Letters;
        while (Digits < Word.size() && IsDigit(Word[Digits]))
            ++Digits;
        const std::string_view Base = Word.substr(0, Letters);
        if (Base == "Alfa" || Base == "Beta" || Base == "Gamma")
            Out += Base == "Alfa" ? "&alpha;" : Base == "Beta" ? "&beta;" : "&gamma;";
        else {
            Out += "<i>";
            AppendMarkupEscaped(Out, Base);
            Out += "</i>";
        }
        if (Digits > Letters) {
            Out += "<sub>";
            AppendMarkupEscaped(Out, Word.substr(Letters, Digits - Letters));
            Out += "</sub>";
        }
        for (std::size_t k = Digits; k < Word.size(); ++k)
            Out += "&prime;";
    }
};

bool IsSectionCaption(std::string_view Line) {
    return Line == "Sono dati:" || Line == "Soluzione:" || Line == "Primo triangolo:" ||
           Line == "Secondo triangolo:" || Line == "Risultato:";
}

// An equation: a name or a number, " = ", and a formula; no sentence (those have words with blanks
// after commas, colons or full stops, or begin with a dash or a bracket).
bool IsEquation(std::string_view Line) {
    const std::size_t Equals = Line.find(" = ");
    if (Equals == std::string_view::npos || Equals == 0)
        return false;
    if (Line.substr(0, Equals).find(' ') != std::string_view::npos)
        return false;
    if (Line.front() == '-' || Line.front() == '(')
        return false;
    if (Line.find(", ") != std::string_view::npos || Line.find(": ") != std::string_view::npos ||
        Line.find("; ") != std::string_view::npos)
        return false;
    const char Last = Line.back();
    return Last != '.' && Last != ':' && Last != ';';
}

// A sentence: escaped, with pi as a letter.
void Sentence(std::string& Out, std::string_view Line) {
    std::string Escaped;
    AppendMarkupEscaped(Escaped, Line);
    std::size_t At = 0;
    while ((At = Escaped.find("PIGRECO", At)) != std::string::npos) {
        Escaped.replace(At, 7, "&pi;");
        At += 4;
    }
    Out += Escaped;
}

void EquationRow(std::string& Out, std::string_view Line) {
    const std::size_t Equals = Line.find(" = ");
    Out += "<tr><td class=\"l\" align=\"right\">";
    Out += FormulaSetter(Line.substr(0, Equals)).Set();
    Out += "</td><td class=\"e\">&nbsp;=&nbsp;</td><td class=\"r\">";
    // A chained equation (Alfa = Beta = PIGRECO / 3) keeps its further equal signs in the formula.
    std::string Right = FormulaSetter(Line.substr(Equals + 3)).Set();
    Out += Right;
    Out += "</td></tr>\n";
}

} // namespace

std::string WorkedSolutionHtml(std::string_view Text) {
    const std::vector<std::string_view> Lines = SplitLines(Text);
    std::string Out = "<div class=\"svolgimento\">\n";
    enum class Open { None, Equations, Values } Table = Open::None;
    const auto Close = [&] {
        if (Table != Open::None)
            Out += "</table>\n";
        Table = Open::None;
    };
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        const std::string_view Line = Lines[i];
        if (i == 0) {
            Out += "<p class=\"unit\"><b>";
            Sentence(Out, Line);
            Out += "</b></p>\n";
        } else if (!Line.empty() && Line.front() == '\t') {
            if (Table != Open::Values) {
                Close();
                Out += "<table class=\"values\" cellspacing=\"0\" cellpadding=\"1\">\n";
                Table = Open::Values;
            }
            const std::string_view Value = Line.substr(1);
            const std::size_t Equals = Value.find(" = ");
            Out += "<tr><td class=\"name\">";
            AppendMarkupEscaped(Out, Value.substr(0, Equals));
            Out += "</td><td class=\"e\">&nbsp;=&nbsp;</td><td class=\"num\">";
            if (Equals != std::string_view::npos)
                Out += FormulaSetter(Value.substr(Equals + 3)).Set();
            Out += "</td></tr>\n";
        } else if (IsSectionCaption(Line)) {
            Close();
            Out += "<h3>";
            AppendMarkupEscaped(Out, Line.substr(0, Line.size() - 1));
            Out += "</h3>\n";
        } else if (IsEquation(Line)) {
            if (Table != Open::Equations) {
                Close();
                Out += "<table class=\"eq\" cellspacing=\"0\" cellpadding=\"1\">\n";
                Table = Open::Equations;
            }
            EquationRow(Out, Line);
        } else {
            Close();
            Out += "<p>";
            Sentence(Out, Line);
            Out += "</p>\n";
        }
    }
    Close();
    Out += "</div>\n";
    return Out;
}

std::string WorkedSolutionStyle() {
    return "body { font-family: serif; max-width: 60em; margin: 1em auto; padding: 0 1em; }\n"
           "h1 { font-size: 1.3em; }\n"
           "h3 { font-size: 1.05em; margin: 1em 0 0.3em 0; }\n"
           "p { margin: 0.4em 0 0.1em 0; }\n"
           "table.eq, table.values { margin: 0.1em 0 0.3em 1.5em; border-collapse: collapse; }\n"
           "table.eq td.l { text-align: right; white-space: nowrap; }\n"
           "table.eq td.r { white-space: nowrap; }\n"
           "td.e { white-space: nowrap; }\n"
           "td.num { font-variant-numeric: tabular-nums; }\n"
           "pre.result { font-family: monospace; }\n"
           "i { font-style: italic; }\n";
}

std::string WorkedSolutionPage(std::string_view Title, std::string_view Result, std::string_view Text) {
    std::string Out = "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    AppendMarkupEscaped(Out, Title);
    Out += "</title>\n<style>\n" + WorkedSolutionStyle() + "</style>\n</head>\n<body>\n<h1>";
    AppendMarkupEscaped(Out, Title);
    Out += "</h1>\n";
    if (!Result.empty()) {
        Out += "<pre class=\"result\">";
        AppendMarkupEscaped(Out, Result);
        Out += "</pre>\n";
    }
    Out += WorkedSolutionHtml(Text);
    Out += "</body>\n</html>\n";
    return Out;
}

} // namespace talmeo
