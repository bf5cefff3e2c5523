/*
 * Keeps the program's user-interface texts as number and UTF-8 text pairs, in one constant table
 * sorted by number. LoadResString finds a number by binary search over that table and turns the
 * matching text into a QString, or gives no value when the number is absent. The table's order is
 * checked when compiling, so an entry placed out of order stops the build rather than making
 * lookups miss at run time.
 */
#include <talmeo/shell/StringTable.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace talmeo {
namespace {

// One row of the table: a string number and its text, both fixed when compiling.
struct StringEntry {
    // A 16-bit signed number, so entries can only use numbers up to 32767.
    std::int16_t Number;
    // A view of a string literal, so the text lives for the whole program and need not end in NUL
    // where it is read.
    std::string_view Text; // UTF-8
};

// Sorted by number. The maker's lines (1048, 1062, 1063) and the disclaimer (1072) are our own.
constexpr std::array StringEntries{
    StringEntry{1000, "&File"},
    StringEntry{1001, "Nu&ovo"},
    StringEntry{1003, "&Chiudi"},
    StringEntry{1012, "&Esci"},
    StringEntry{1019, "&Visualizza"},
    StringEntry{1021, "&Barra di stato"},
    StringEntry{1025, "Fi&nestra"},
    StringEntry{1026, "Nuova &finestra"},
    StringEntry{1027, "&Sovrapponi"},
    StringEntry{1029, "Affianca &verticalmente"},
    StringEntry{1030, "&Disponi icone"},
    StringEntry{1031, "&?"},
    StringEntry{1034, "&Informazioni su "},
    StringEntry{1048, "Realizzato da Talmeo Software"},
    StringEntry{1062, "E-Mail: info@talmeo.example.org"},
    StringEntry{1063, "Tel: +39 02 0000 0000"},
    StringEntry{1069, "Informazioni su TALMEO"},
    StringEntry{1070, "&System Info..."},
    StringEntry{1071, "OK"},
    StringEntry{1072, "Attenzione: i risultati sono forniti senza alcuna garanzia; verificarli prima "
                      "di usarli."},
    StringEntry{1073, "Versione"},
    StringEntry{1074, "TALMEO"},
    StringEntry{1075,
                "TALMEO è una calcolatrice di triangoli. Si presenta al pubblico come la soluzione per i "
                "problemi di trigonometria. E' più semplice da usare di una comune calcolatrice !"},
    // The triangle properties panel and the drawing overlays (Visualizza menu).
    StringEntry{2000, "&Proprietà del triangolo"},
    StringEntry{2001, "&Altezze nel disegno"},
    StringEntry{2002, "&Mediane nel disegno"},
    StringEntry{2003, "B&isettrici nel disegno"},
    StringEntry{2004, "&Cerchio inscritto nel disegno"},
    StringEntry{2005, "Proprietà del triangolo"},
    StringEntry{2006, "Proprietà"},
    StringEntry{2007, "Valore"},
    StringEntry{2008, "Nessun triangolo da descrivere: i dati non ne formano uno."},
    StringEntry{2009, "&Copia"},
    StringEntry{2010, "Altezza relativa ad a"},
    StringEntry{2011, "Altezza relativa a b"},
    StringEntry{2012, "Altezza relativa a c"},
    StringEntry{2013, "Mediana relativa ad a"},
    StringEntry{2014, "Mediana relativa a b"},
    StringEntry{2015, "Mediana relativa a c"},
    StringEntry{2016, "Bisettrice dell'angolo Alfa"},
    StringEntry{2017, "Bisettrice dell'angolo Beta"},
    StringEntry{2018, "Bisettrice dell'angolo Gamma"},
    StringEntry{2019, "Raggio del cerchio inscritto"},
    StringEntry{2020, "Raggio del cerchio circoscritto"},
    StringEntry{2021, "Raggio del cerchio exinscritto relativo ad a"},
    StringEntry{2022, "Raggio del cerchio exinscritto relativo a b"},
    StringEntry{2023, "Raggio del cerchio exinscritto relativo a c"},
    StringEntry{2024, "Semiperimetro"},
    StringEntry{2025, "Vertice A"},
    StringEntry{2026, "Vertice B"},
    StringEntry{2027, "Vertice C"},
    StringEntry{2028, "Baricentro"},
    StringEntry{2029, "Incentro"},
    StringEntry{2030, "Circocentro"},
    StringEntry{2031, "Ortocentro"},
    StringEntry{2032, "Tipo"},
    StringEntry{2033, "2° triangolo"},
    StringEntry{2050, "S&volgimento"},
    StringEntry{2051, "Svolgimento"},
    StringEntry{2052, "Nessun triangolo aperto."},
    // The Svolgimento window's commands.
    StringEntry{2053, "&Copia"},
    StringEntry{2054, "S&tampa..."},
    StringEntry{2055, "&Salva..."},
    StringEntry{2056, "Salva lo svolgimento"},
    StringEntry{2057, "Pagina HTML (*.html *.htm)"},
    StringEntry{2058, "Documento PDF (*.pdf)"},
    StringEntry{2059, "Lo svolgimento non è stato salvato: impossibile scrivere il file\n%1"},
    StringEntry{2060, "Lo svolgimento non è stato salvato: il nome del file deve terminare con .html, .htm "
                      "o .pdf."},
    StringEntry{2061, "Copia lo svolgimento (testo e HTML)"},
    StringEntry{2062, "Anteprima di stampa"},
    // Taking the results away: the Modifica menu, exporting and printing.
    StringEntry{2100, "&Modifica"},
    StringEntry{2101, "&Copia risultati"},
    StringEntry{2102, "Copia &disegno"},
    StringEntry{2103, "Es&porta disegno..."},
    StringEntry{2104, "&Stampa..."},
    // Going back and forth through a document's givens (Modifica menu).
    StringEntry{2105, "&Annulla"},
    StringEntry{2106, "&Ripristina"},
    StringEntry{2110, "Esporta disegno"},
    StringEntry{2111, "Immagine PNG (*.png)"},
    StringEntry{2112, "Disegno vettoriale SVG (*.svg)"},
    StringEntry{2113, "&Lato dell'immagine (pixel):"},
    StringEntry{2114, "Il disegno non è stato salvato: il nome del file deve terminare con .png o .svg."},
    StringEntry{2115, "Il disegno non è stato salvato: impossibile creare il file\n%1\n\nLa cartella non "
                      "esiste o non si hanno i permessi per scrivervi."},
    StringEntry{2116, "Il disegno non è stato salvato: errore durante la scrittura del file\n%1\n\nIl disco "
                      "potrebbe essere pieno. Nessun file incompleto è stato lasciato."},
    StringEntry{2117, "Dettagli: %1"},
    StringEntry{2120, "Anteprima di stampa"},
    StringEntry{2121, "Impossibile avviare la stampa sulla stampante scelta."},
    // What a screen reader says of the main window's size grip.
    StringEntry{2130, "Maniglia di ridimensionamento"},
    StringEntry{2131, "Trascinare per cambiare le dimensioni della finestra"},
    // The drawing's labels and the overlays' further entries (Visualizza menu).
    StringEntry{2140, "&Etichette"},
    StringEntry{2141, "Cerchio c&ircoscritto nel disegno"},
    StringEntry{2142, "&Lunghezze delle linee nel disegno"},
};

// The binary search in LoadResString needs ascending numbers. Equal numbers still pass this check;
// a lookup then finds the first of them.
static_assert(std::ranges::is_sorted(StringEntries, {}, &StringEntry::Number));

} // namespace

// Returns the text stored under Number, or no value when the table has no such number.
std::optional<QString> LoadResString(std::int16_t Number) {
    // lower_bound gives the first entry whose number is not below Number: for 1002 it lands on
    // 1003, and for any number above 2142 it gives the end.
    const auto* Found = std::ranges::lower_bound(StringEntries, Number, {}, &StringEntry::Number);
    // Both cases of a miss end here: past the end, or landing on a larger number such as 1003 for
    // 1002.
    if (Found == StringEntries.end() || Found->Number != Number)
        return std::nullopt;
    // The length is passed explicitly because a string_view is not read up to a NUL.
    return QString::fromUtf8(Found->Text.data(), static_cast<qsizetype>(Found->Text.size()));
}

} // namespace talmeo
