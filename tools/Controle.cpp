#include "tools/Controle.h"
#include "tools/Raden.h"

#include "core/Algemeen.h"
#include "core/Bestandsmeldingen.h"
#include "core/Bestandsoort.h"
#include "core/Kwis.h"
#include "core/Menu.h"
#include "core/Tekst.h"
#include "core/Uitspraak.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <deque>
#include <dirent.h>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unordered_map>
#include <utility>

namespace quiz::check {
namespace {

namespace fs = std::filesystem;

// Fewest questions for a round of one player and of two players. A round has
// 10 questions for one player and 20 for two, fewer when the subject holds
// fewer; below these minimums no round can start.
constexpr auto MinimumEenSpeler = static_cast<std::size_t>(Kwis::MinimumVragen1Speler);
constexpr auto MinimumTweeSpelers = static_cast<std::size_t>(Kwis::MinimumVragen2Spelers);

// ---- Texts ------------------------------------------------------------------

bool IsSpatie(char c) { return c == ' ' || c == '\t'; }

bool AlleenSpaties(std::string_view s) {
  return std::all_of(s.begin(), s.end(), IsSpatie);
}

bool SpatiesAanRand(std::string_view s) {
  return !s.empty() && (IsSpatie(s.front()) || IsSpatie(s.back()));
}

std::string_view ZonderSpatiesAanRand(std::string_view s) {
  while (!s.empty() && IsSpatie(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpatie(s.back())) s.remove_suffix(1);
  return s;
}

// A text as the child reads it on a button: decoded, accents composed, small
// letters, without blanks and invisible characters, but with its accents.
std::u32string MetAccenten(std::string_view bytes) {
  std::u32string uit;
  for (const char32_t c : CodePunten(KleineLetters(Samengesteld(NaarUtf8(bytes))))) {
    if (c != U' ' && c != U'\t' && !IsOnzichtbaar(c)) uit += c;
  }
  return uit;
}

bool HeeftOnzichtbaar(std::string_view bytes) {
  const std::u32string t = CodePunten(NaarUtf8(bytes));
  return std::any_of(t.begin(), t.end(), IsOnzichtbaar);
}

// A name from a file, decoded and in quotes, so that blanks around it show.
std::string Aangehaald(std::string_view bytes) { return '"' + NaarUtf8(bytes) + '"'; }

// The letter without its accent, for the Latin-1 letters; others unchanged.
char32_t ZonderAccent(char32_t c) {
  static constexpr char32_t Basis[64] = {
      U'a', U'a', U'a', U'a', U'a', U'a', U'a', U'c', U'e', U'e', U'e', U'e', U'i', U'i', U'i', U'i',
      U'd', U'n', U'o', U'o', U'o', U'o', U'o', 0xD7, U'o', U'u', U'u', U'u', U'u', U'y', 0xDE, 0xDF,
      U'a', U'a', U'a', U'a', U'a', U'a', U'a', U'c', U'e', U'e', U'e', U'e', U'i', U'i', U'i', U'i',
      U'd', U'n', U'o', U'o', U'o', U'o', U'o', 0xF7, U'o', U'u', U'u', U'u', U'u', U'y', 0xFE, U'y'};
  if (c >= 0xC0 && c <= 0xFF) return Basis[c - 0xC0];
  if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
  return c;
}

std::u32string Vergelijkvorm(std::string_view bytes) {
  std::u32string s = CodePunten(NaarUtf8(bytes));
  for (char32_t& c : s) c = ZonderAccent(c);
  return s;
}

// True when a part reads as a question: it ends in "?", perhaps followed by
// a closing quote or bracket ('Wat betekent "How are you?"').
bool IsVraag(std::string_view s) {
  s = ZonderSpatiesAanRand(s);
  while (!s.empty() && std::string_view("\"')").find(s.back()) != std::string_view::npos) s.remove_suffix(1);
  return s.ends_with('?');
}

bool EindigtOpTxt(std::string_view s) {
  return s.size() >= 4 && GelijkBehalveHoofdletters(s.substr(s.size() - 4), ".txt");
}

constexpr const char* DeelNamen[4] = {"het goede antwoord (deel 1)", "het eerste foute antwoord (deel 2)",
                                      "het tweede foute antwoord (deel 3)", "de vraag (deel 4)"};

// "deel 1", "deel 1 en 3", "deel 1, 2 en 4".
std::string Opsomming(const std::vector<std::size_t>& delen, std::string_view woord) {
  std::string s(woord);
  for (std::size_t i = 0; i < delen.size(); ++i) {
    s += i == 0 ? " " : i + 1 == delen.size() ? " en " : ", ";
    s += std::to_string(delen[i] + 1);
  }
  return s;
}


// ---- Files that are no text ----------------------------------------------------

// The finding for a file that is plainly not a text file, or nothing.
std::optional<Bevinding> BeoordeelBestandsoort(std::string_view inhoud) {
  const Bestandsoort soort = BepaalBestandsoort(inhoud);
  if (soort == Bestandsoort::Tekst) return std::nullopt;
  const auto c = soort == Bestandsoort::Utf16 ? code::Utf16 : code::GeenTekst;
  return Bevinding{0, Ernst::Fout, c, GeenTekstUitleg(soort), {}};
}

// ---- Text pasted from elsewhere and spreadsheet exports ----------------------

// The length of a number or letter that numbers a part ("1. ", "2) ", "a) ",
// "A: ", "(b) "), counted from the part's start; 0 when there is none.
std::size_t NummerLengte(std::string_view deel) {
  std::size_t i = 0;
  while (i < deel.size() && (IsSpatie(deel[i]) || deel[i] == '"')) ++i;
  const bool haakje = i < deel.size() && deel[i] == '(';
  if (haakje) ++i;
  const std::size_t cijfers = i;
  while (i < deel.size() && i - cijfers < 3 && deel[i] >= '0' && deel[i] <= '9') ++i;
  // A letter takes ")" or ":" only: "A. Einstein" and "d. w. z." are no numbering.
  const bool letter = i == cijfers;
  if (letter) {
    const char c = i < deel.size() ? deel[i] : '\0';
    if (!((c >= 'a' && c <= 'd') || (c >= 'A' && c <= 'D'))) return 0;
    ++i;
  }
  if (i >= deel.size()) return 0;
  const std::string_view tekens = haakje ? ")" : letter ? "):" : ".):";
  if (tekens.find(deel[i]) == std::string_view::npos) return 0;
  ++i;
  if (i >= deel.size() || !IsSpatie(deel[i])) return 0;
  while (i < deel.size() && IsSpatie(deel[i])) ++i;
  if (i >= deel.size()) return 0;
  return i;
}

// Numbering as the teacher typed it, without the blanks and quotes around it.
std::string Nummer(std::string_view deel) {
  std::string_view n = ZonderSpatiesAanRand(deel.substr(0, NummerLengte(deel)));
  while (n.starts_with('"')) n.remove_prefix(1);
  return '"' + std::string(n) + '"';
}

// A part written as a spreadsheet writes a cell: in double quotes.
bool IsAangehaaldeCel(std::string_view deel) {
  deel = ZonderSpatiesAanRand(deel);
  return deel.size() >= 2 && deel.front() == '"' && deel.back() == '"';
}

// The cells of a line as a spreadsheet wrote them: a ";" between double
// quotes belongs to the cell, and "" inside them is one quote.
std::vector<std::string_view> SplitsCellen(std::string_view regel) {
  std::vector<std::string_view> cellen;
  std::size_t begin = 0;
  bool binnen = false;
  for (std::size_t i = 0; i < regel.size(); ++i) {
    if (regel[i] == '"') binnen = !binnen;
    if (regel[i] == ';' && !binnen) {
      cellen.push_back(regel.substr(begin, i - begin));
      begin = i + 1;
    }
  }
  if (begin < regel.size()) cellen.push_back(regel.substr(begin));
  return cellen;
}

// The words a spreadsheet's header row puts above the columns.
bool IsKopWoord(std::string_view deel) {
  std::string w = Gelijkvorm(deel);
  std::erase_if(w, [](char c) { return (c >= '0' && c <= '9') || std::string_view("\"'.:()-_").find(c) != std::string_view::npos; });
  for (const char* k : {"vraag", "vragen", "goed", "goedantwoord", "goedeantwoord", "juist", "juistantwoord",
                        "juisteantwoord", "antwoord", "antwoorden", "fout", "foutantwoord", "fouteantwoord",
                        "onjuist", "onjuistantwoord", "onjuisteantwoord", "afleider", "question", "answer",
                        "correct", "wrong", "right", "incorrect"}) {
    if (w == k) return true;
  }
  return false;
}

bool IsKopregel(const std::vector<std::string_view>& delen) {
  std::size_t woorden = 0;
  for (const std::string_view d : delen) {
    if (AlleenSpaties(d)) continue;
    if (!IsKopWoord(d)) return false;
    ++woorden;
  }
  return woorden >= 2;
}

bool IsVervolgByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence of more than one byte at `i`, or 0.
std::size_t Utf8Reeks(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  const std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if (!IsVervolgByte(static_cast<unsigned char>(s[i + k]))) return 0;
  }
  return IsUtf8(s.substr(i, n)) ? n : 0;
}

// What a part was meant to say when its letters are garbled, or nothing:
//  - UTF-8 and Windows-1252 mixed in one part: the window reads all of it
//    as Windows-1252 and shows "GenÃ¨ve";
//  - text that was garbled that way before it was pasted: valid UTF-8 that
//    reads well once written back in Windows-1252.
struct Verminkt {
  const char* code;
  std::string bedoeld;  // UTF-8
};
std::optional<Verminkt> BeoordeelLetters(std::string_view deel) {
  bool ascii = true;
  for (const char c : deel) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) return std::nullopt;
  if (!IsUtf8(deel)) {
    std::string bedoeld;
    bool gemengd = false;
    for (std::size_t i = 0; i < deel.size();) {
      if (const std::size_t n = Utf8Reeks(deel, i)) {
        bedoeld.append(deel.substr(i, n));
        gemengd = true;
        i += n;
      } else {
        bedoeld += NaarUtf8(deel.substr(i, 1));
        ++i;
      }
    }
    if (gemengd) return Verminkt{code::GemengdeTekenset, std::move(bedoeld)};
    return std::nullopt;
  }
  const std::optional<std::string> terug = NaarCp1252(deel);
  if (terug && *terug != deel && IsUtf8(*terug)) {
    for (const char c : *terug) {
      if (static_cast<unsigned char>(c) >= 0x80) return Verminkt{code::VerminkteLetters, *terug};
    }
  }
  return std::nullopt;
}

// ---- Marks of a word processor, placeholders ------------------------------------

bool IsLetterTeken(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// The bullet a word processor puts before each item of a list, when the
// part begins with one (UTF-8): "•", "▪", "◦" and the like, the bullet of
// Word's symbol font, or "-", "–" and "·" followed by a blank.
std::optional<std::string> Opsommingsteken(std::string_view deel) {
  const std::string utf8 = NaarUtf8(ZonderSpatiesAanRand(deel));
  const std::u32string t = CodePunten(utf8);
  if (t.size() < 2) return std::nullopt;
  const char32_t c = t[0];
  const bool altijd = c == 0x2022 || c == 0x25AA || c == 0x25AB || c == 0x25E6 || c == 0x25CF || c == 0x25A0 ||
                      c == 0x2023 || c == 0x2043 || c == 0x27A2 || c == 0xF0B7 || c == 0xF0A7 || c == 0xF0D8;
  const bool metSpatie = c == U'-' || c == 0x2013 || c == 0x2014 || c == 0xB7;
  if (!altijd && !(metSpatie && IsSpatie(static_cast<char>(t[1])))) return std::nullopt;
  std::size_t n = 1;
  while (n < utf8.size() && IsVervolgByte(static_cast<unsigned char>(utf8[n]))) ++n;
  return utf8.substr(0, n);
}

// A letter lost by saving in a code page that lacks it: "Gen?ve" (a "?"
// between letters) or the replacement character U+FFFD.
bool HeeftVerlorenLetter(std::string_view deel) {
  const std::u32string t = CodePunten(NaarUtf8(deel));
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == 0xFFFD) return true;
    if (t[i] == U'?' && i > 0 && i + 1 < t.size() && IsLetterTeken(t[i - 1]) && IsLetterTeken(t[i + 1])) return true;
  }
  return false;
}

// A date a spreadsheet made of a fraction: "1/2" shows as "1-feb" (or
// "feb-01", or "1-2-2026" with the year added).
bool IsDatum(std::string_view deel) {
  const std::string s = KleineLetters(std::string(ZonderSpatiesAanRand(deel)));
  std::vector<std::string_view> d;
  SplitsTekst(s, '-', d);
  auto cijfers = [](std::string_view x, std::size_t van, std::size_t tot) {
    return x.size() >= van && x.size() <= tot && std::all_of(x.begin(), x.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  auto maand = [](std::string_view x) {
    if (x.ends_with('.')) x.remove_suffix(1);
    for (const char* m : {"jan", "feb", "mrt", "mar", "apr", "mei", "may", "jun", "jul", "aug", "sep", "okt", "oct",
                          "nov", "dec"}) {
      if (x == m) return true;
    }
    return false;
  };
  if (d.size() == 2) return (cijfers(d[0], 1, 2) && maand(d[1])) || (maand(d[0]) && cijfers(d[1], 1, 2));
  if (d.size() == 3) {
    return (cijfers(d[0], 1, 2) && cijfers(d[1], 1, 2) && cijfers(d[2], 4, 4) && d[2].starts_with("20")) ||
           (cijfers(d[0], 4, 4) && d[0].starts_with("20") && cijfers(d[1], 2, 2) && cijfers(d[2], 2, 2));
  }
  return false;
}

// A comment as other languages and files write it.
bool IsAnderCommentaar(std::string_view regel) {
  regel = ZonderSpatiesAanRand(regel);
  return regel.starts_with('#') || regel.starts_with("//");
}

// What a teacher leaves to fill in later.
bool IsPlekhouderWoord(std::string_view deel) {
  const std::string w = Gelijkvorm(deel);
  for (const char* p : {"noginvullen", "invullen", "nognietingevuld", "nietingevuld", "nnb", "todo", "xxx", "tbd",
                        "volgtnog"}) {
    if (w == p) return true;
  }
  return false;
}
bool IsPlekhouderTeken(std::string_view deel) {
  deel = ZonderSpatiesAanRand(deel);
  for (const std::string_view p : {"...", "\xE2\x80\xA6", "\x85", "?", "??", "???", "-", "--", "_", "__", "___"}) {
    if (deel == p) return true;
  }
  return false;
}
bool HeeftWoord(std::string_view deel) {
  std::size_t letters = 0;
  for (const char32_t c : CodePunten(NaarUtf8(deel))) letters += IsLetterTeken(c) ? 1 : 0;
  return letters >= 2;
}

// A read-aloud comment line ("* Voorlezen: spellen", "* Voorlezen: Engels")
// written a little otherwise ("* Voorlezen: spellen.", "* Voorlezen: spelen"):
// the line it was meant to be, or nothing.
std::optional<std::string_view> LijktVoorleesregel(std::string_view regel) {
  if (regel.size() < 2 || regel.size() > 40 || IsSpelRegel(regel) || IsEngelsRegel(regel)) return std::nullopt;
  std::string z = KleineLetters(NaarUtf8(regel.substr(1)));
  std::erase_if(z, [](char c) { return IsSpatie(c); });
  if (Afstand(CodePunten(z), U"voorlezen:spellen") <= 3) return "* Voorlezen: spellen";
  if (Afstand(CodePunten(z), U"voorlezen:engels") <= 3) return "* Voorlezen: Engels";
  return std::nullopt;
}

// A cell of a spreadsheet's column of row numbers: "1", "12.", "104".
bool IsRijnummer(std::string_view deel) {
  deel = ZonderSpatiesAanRand(deel);
  if (deel.ends_with('.')) deel.remove_suffix(1);
  return !deel.empty() && deel.size() <= 4 && std::all_of(deel.begin(), deel.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ---- Question files -----------------------------------------------------------

constexpr std::string_view Vorm = " Een vraagregel is: goed antwoord;fout antwoord;fout antwoord;vraag";

// Why a line that is not four parts is passed over, and what probably went wrong.
void BeoordeelAantalDelen(std::string_view regel, const std::vector<std::string_view>& delen,
                          Bevinding& b) {
  const std::size_t n = delen.size();
  b.ernst = Ernst::Fout;
  b.code = code::AantalDelen;
  b.tekst = "Deze regel heeft " + Aantal(n, "deel", "delen") +
            ", er zijn er 4 nodig; het programma slaat hem over.";
  if (std::all_of(delen.begin(), delen.end(), AlleenSpaties)) {
    b.ernst = Ernst::Info;
    b.code = code::LegeRij;
    b.tekst = "Deze regel bevat alleen puntkomma's (een lege rij uit een spreadsheet); het programma slaat hem "
              "over, net als een lege regel. Dat geeft niet; u kunt hem weghalen.";
    return;
  }
  if (n == 1 && std::count(regel.begin(), regel.end(), '\t') >= 3) {
    b.code = code::Tabs;
    b.tekst += " Tussen de delen staan tabs in plaats van ;. Zo slaat een spreadsheet een tabel op als "
               "tekst. Kies in de spreadsheet Opslaan als \"CSV (puntkomma als scheidingsteken)\", of vervang in "
               "de teksteditor elke tab door een ;.";
    return;
  }
  if (n == 1 && std::count(regel.begin(), regel.end(), ',') >= 3) {
    b.code = code::KommaInPlaatsVanPuntkomma;
    b.tekst += " Er staan komma's waar puntkomma's horen: zet een ; tussen de vier delen.";
    return;
  }
  if (n == 5) {
    // A spreadsheet's column of row numbers before or after the four.
    const bool ervoor = IsRijnummer(delen[0]) && IsVraag(delen[4]) && !IsRijnummer(delen[1]);
    const bool erna = IsRijnummer(delen[4]) && IsVraag(delen[3]) && !IsRijnummer(delen[0]);
    if (ervoor || erna) {
      b.code = code::Nummerkolom;
      b.tekst += std::string(" Het ") + (ervoor ? "eerste" : "laatste") + " deel (" +
                 NaarUtf8(ZonderSpatiesAanRand(delen[ervoor ? 0 : 4])) +
                 ") is een nummer, zoals de kolom met nummers van een spreadsheet. Haal die kolom weg (verwijder "
                 "hem in de spreadsheet voordat u opslaat, of haal in de teksteditor het nummer en de ; weg).";
      return;
    }
  }
  if (n > 4) {
    if (delen.back().empty() || AlleenSpaties(delen.back())) {
      b.tekst += " Er staat een ; te veel aan het eind van de regel; haal die weg.";
      return;
    }
    b.code = code::PuntkommaInVraag;
    // A spreadsheet puts a cell with a ";" in quotes; the program knows no
    // quotes and splits there all the same.
    const std::vector<std::string_view> cellen = SplitsCellen(regel);
    if (cellen.size() == 4) {
      for (std::size_t i = 0; i < 4; ++i) {
        if (cellen[i].find(';') == std::string_view::npos) continue;
        b.tekst += std::string(" In ") + DeelNamen[i] + " staat een ; tussen aanhalingstekens (" +
                   NaarUtf8(ZonderSpatiesAanRand(cellen[i])) +
                   "), zoals een spreadsheet dat opslaat. Een deel kan geen ; bevatten; maak er een komma van en "
                   "haal de aanhalingstekens weg.";
        return;
      }
    }
    // Where a ";" was typed in a sentence, a blank follows it: the part after
    // it continues the one before.
    std::size_t vervolg = 0;
    for (std::size_t i = 1; i < n && vervolg == 0; ++i) {
      if (!delen[i].empty() && IsSpatie(delen[i].front())) vervolg = i;
    }
    const bool vierdeIsVraag = IsVraag(delen[3]);
    if (vervolg >= 1 && vervolg <= 3 && n == 5) {
      b.tekst += std::string(" Waarschijnlijk staat er een ; in ") + DeelNamen[vervolg - 1] + ": " +
                 Aangehaald(std::string(delen[vervolg - 1]) + ";" + std::string(delen[vervolg])) +
                 " hoort één deel te zijn. Een deel kan geen ; bevatten; maak er bijvoorbeeld een komma van.";
    } else if (vierdeIsVraag && n == 5 && vervolg == 0) {
      b.tekst += " Na de vraag staat nog een deel (" + Aangehaald(delen[4]) +
                 "); haal dat weg of zet het in de vraag zonder ;.";
    } else if (vervolg >= 4 || (vervolg == 0 && (IsVraag(delen.back()) || !vierdeIsVraag))) {
      b.tekst += " Waarschijnlijk staat er een ; in de vraag: de delen 4 tot en met " + std::to_string(n) +
                 " (vanaf " + Aangehaald(delen[3]) +
                 ") horen samen de vraag te zijn. Een deel kan geen ; bevatten; maak er bijvoorbeeld een "
                 "komma van.";
    } else {
      b.tekst += " Waarschijnlijk staat er een ; in een van de antwoorden; een deel kan geen ; bevatten.";
    }
    return;
  }
  if (n == 3 && IsVraag(delen[2])) {
    b.tekst += " Er ontbreekt waarschijnlijk een fout antwoord.";
    return;
  }
  b.tekst += std::string(Vorm) + '.';
}

// Warnings about a line that is an entry.
void BeoordeelVraag(const std::vector<std::string_view>& d, const TekstMaat* maat,
                    std::vector<Bevinding>& uit, const Bevinding& basis) {
  auto melding = [&](const char* c, std::string tekst) {
    Bevinding b = basis;
    b.ernst = Ernst::LetOp;
    b.code = c;
    b.tekst = std::move(tekst);
    uit.push_back(std::move(b));
  };
  std::vector<std::size_t> leeg, spaties;
  for (std::size_t i = 0; i < 4; ++i) {
    if (AlleenSpaties(d[i])) {
      leeg.push_back(i);
    } else if (SpatiesAanRand(d[i])) {
      spaties.push_back(i);
    }
  }
  if (!leeg.empty()) {
    std::string tekst = leeg.size() == 1 ? std::string("Er is niets ingevuld voor ") + DeelNamen[leeg[0]]
                                         : "Er is niets ingevuld in " + Opsomming(leeg, "deel");
    tekst += leeg.size() == 1 && leeg[0] == 3 ? "; de leerling ziet een lege vraag."
                                               : "; de leerling ziet dan een lege knop.";
    melding(code::LeegDeel, std::move(tekst));
  }
  if (!spaties.empty()) {
    std::string tekst = "Er staat een spatie aan het begin of eind van " +
                        (spaties.size() == 1 ? std::string(DeelNamen[spaties[0]]) : Opsomming(spaties, "deel"));
    tekst += ": " + Aangehaald(d[spaties[0]]) + ". Haal die spatie weg.";
    melding(code::Spaties, std::move(tekst));
  }
  const std::string goed = Gelijkvorm(d[0]);
  for (std::size_t i = 1; i <= 2; ++i) {
    if (goed.empty() || Gelijkvorm(d[i]) != goed) continue;
    const std::string deel = " (deel " + std::to_string(i + 1) + ")";
    if (d[i] == d[0]) {
      melding(code::GoedAlsFout, "Het goede antwoord " + Aangehaald(d[0]) + " staat ook als fout antwoord" + deel +
                                     ": dan tellen twee knoppen als goed. Kies een ander fout antwoord.");
    } else if (MetAccenten(d[i]) == MetAccenten(d[0])) {
      melding(code::GoedAlsFout,
              "Het foute antwoord " + Aangehaald(d[i]) + deel + " lijkt op het goede antwoord " + Aangehaald(d[0]) +
                  (HeeftOnzichtbaar(d[0]) || HeeftOnzichtbaar(d[i])
                       ? " (er staat een onzichtbaar teken in, zoals een harde spatie, een zacht afbreekstreepje of "
                         "een spatie zonder breedte)"
                       : " (alleen hoofdletters of spaties verschillen)") +
                  ": de leerling ziet twee dezelfde antwoorden, en maar één telt als goed. Kies een ander fout "
                  "antwoord.");
    } else {
      melding(code::AlleenAccent,
              "Het foute antwoord " + Aangehaald(d[i]) + deel + " verschilt van het goede antwoord " +
                  Aangehaald(d[0]) +
                  " alleen in een accent (of in hoofdletters en spaties): op het scherm lijken ze bijna hetzelfde, "
                  "en wie het antwoord weet, kiest toch vaak het verkeerde. Kies een ander fout antwoord. Gaat de "
                  "vraag juist over dat accent, zet dan bovenaan het bestand de regel * Voorlezen: spellen; dan "
                  "worden de antwoorden gespeld voorgelezen en meldt quiz-check dit niet.");
    }
    break;
  }
  if (!AlleenSpaties(d[1]) && Gelijkvorm(d[1]) == Gelijkvorm(d[2]) && Gelijkvorm(d[1]) != goed) {
    melding(code::DubbelFout, "De twee foute antwoorden zijn hetzelfde (" + Aangehaald(d[1]) +
                                  "); de leerling ziet twee dezelfde knoppen. Kies een ander fout antwoord.");
  }
  if (!IsVraag(d[3])) {
    for (std::size_t i = 0; i < 3; ++i) {
      if (!IsVraag(d[i])) continue;
      melding(code::VraagNietLaatst,
              "Deel " + std::to_string(i + 1) + " (" + Aangehaald(d[i]) +
                  ") lijkt de vraag, maar de vraag hoort als vierde deel achteraan: goed antwoord;fout "
                  "antwoord;fout antwoord;vraag.");
      break;
    }
  }
  // Text pasted from a worksheet or a web page keeps its numbering.
  if (NummerLengte(d[3]) > 0) {
    melding(code::Nummering, "Voor de vraag staat een nummer of letter (" + Nummer(d[3]) +
                                 "); de quiz kiest de vragen in een andere volgorde, dus dat nummer klopt dan niet. "
                                 "Haal het weg.");
  }
  std::vector<std::size_t> genummerd;
  for (std::size_t i = 0; i < 3; ++i) {
    if (NummerLengte(d[i]) > 0) genummerd.push_back(i);
  }
  if (genummerd == std::vector<std::size_t>{0}) {
    melding(code::NummerVerraadt, "Alleen het goede antwoord heeft een nummer of letter ervoor (" + Nummer(d[0]) +
                                      "); daaraan herkent de leerling het goede antwoord. Haal het weg.");
  } else if (genummerd == std::vector<std::size_t>{1, 2}) {
    melding(code::NummerVerraadt, "Alleen de foute antwoorden hebben een nummer of letter ervoor (" + Nummer(d[1]) +
                                      ", " + Nummer(d[2]) +
                                      "); daaraan herkent de leerling het goede antwoord. Haal ze weg.");
  } else if (!genummerd.empty()) {
    melding(code::Nummering, "Voor " + Opsomming(genummerd, "deel") + " staat een nummer of letter (" +
                                 Nummer(d[genummerd[0]]) +
                                 "); de quiz zet de antwoorden in een andere volgorde en zet er zelf A, B en C "
                                 "voor. Haal de nummers weg.");
  }
  // An export puts a cell in quotes when it holds a quote, and some put
  // every cell in quotes; the child sees them.
  std::vector<std::size_t> aangehaald;
  bool dubbel = false;
  for (std::size_t i = 0; i < 4; ++i) {
    if (!IsAangehaaldeCel(d[i])) continue;
    aangehaald.push_back(i);
    dubbel = dubbel || ZonderSpatiesAanRand(d[i]).substr(1).find("\"\"") != std::string_view::npos;
  }
  if (aangehaald.size() >= 2 || dubbel) {
    melding(code::Aanhalingstekens,
            "In " + Opsomming(aangehaald, "deel") + " staat de tekst tussen aanhalingstekens (bijvoorbeeld " +
                NaarUtf8(ZonderSpatiesAanRand(d[aangehaald[0]])) +
                "), zoals een spreadsheet dat bij opslaan doet; de leerling ziet die aanhalingstekens. Haal ze "
                "weg" + (dubbel ? std::string(" en maak van \"\" één \".") : std::string(".")));
  }
  for (std::size_t i = 1; i < 3; ++i) {
    if (!ZonderSpatiesAanRand(d[i]).starts_with('*')) continue;
    melding(code::SterVoorAntwoord, "Voor het antwoord " + Aangehaald(d[i]) +
                                        " staat een *; de leerling ziet die ster. Haal hem weg (het goede "
                                        "antwoord is altijd het eerste deel).");
    break;
  }
  if (IsAnderCommentaar(d[0])) {
    melding(code::AnderCommentaar,
            "Deze regel begint met " + std::string(ZonderSpatiesAanRand(d[0]).starts_with('#') ? "#" : "//") +
                ", maar in de quiz begint commentaar met een *. Nu is de regel een vraag, en ziet de leerling het "
                "teken voor het goede antwoord. Is het commentaar, zet dan een * aan het begin van de regel; anders "
                "haalt u het teken weg.");
  } else if (const std::optional<std::string> teken = Opsommingsteken(d[0])) {
    melding(code::Opsommingsteken,
            "Voor het goede antwoord staat een opsommingsteken (" + *teken +
                "), zoals een tekstverwerker dat voor elk item van een lijst zet. De leerling ziet het op de knop en "
                "herkent daaraan het goede antwoord. Zet in de tekstverwerker de opsomming uit en sla opnieuw op, of "
                "haal de tekens weg.");
  }
  for (std::size_t i = 0; i < 4; ++i) {
    if (!HeeftVerlorenLetter(d[i])) continue;
    melding(code::VerlorenLetters,
            std::string("In ") + DeelNamen[i] + " staat een ? of \xEF\xBF\xBD waar een letter hoort (" + Aangehaald(d[i]) +
                "). Zo raakt een letter met een accent kwijt als het bestand wordt opgeslagen of omgezet in een "
                "tekenset zonder die letter. Typ de letter opnieuw en sla het bestand op als UTF-8.");
    break;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    if (!IsDatum(d[i])) continue;
    melding(code::DatumVoorBreuk,
            std::string("In ") + DeelNamen[i] + " staat een datum (" + Aangehaald(d[i]) +
                "). Was dit een breuk zoals 1/2? Een spreadsheet maakt van een breuk een datum. Typ in de "
                "spreadsheet een ' voor de breuk ('1/2) of geef de kolom de opmaak Tekst, en sla opnieuw op.");
    break;
  }
  for (std::size_t i = 0; i < 4; ++i) {
    bool plekhouder = IsPlekhouderWoord(d[i]);
    // "?", "..." and "-" can be answers (about punctuation); among words,
    // or as the question, they stand for something still to write.
    if (!plekhouder && IsPlekhouderTeken(d[i])) {
      plekhouder = i == 3;
      for (std::size_t j = 0; j < 3 && !plekhouder; ++j) plekhouder = j != i && HeeftWoord(d[j]);
    }
    if (!plekhouder) continue;
    melding(code::NogInvullen, std::string("In ") + DeelNamen[i] + " staat nog " + Aangehaald(d[i]) +
                                   ": dat lijkt een plek die nog ingevuld moest worden, en de leerling ziet het zo. "
                                   "Vul het in, of zet een * voor de regel zolang de vraag niet af is.");
    break;
  }
  for (std::size_t i = 0; i < 4; ++i) {
    const std::optional<Verminkt> v = BeoordeelLetters(d[i]);
    if (!v) continue;
    const bool gemengd = std::string_view(v->code) == code::GemengdeTekenset;
    melding(v->code, std::string("In ") + DeelNamen[i] +
                         (gemengd ? " staan letters in twee tekensets door elkaar (UTF-8 en ANSI)"
                                  : " staan verminkte letters, meestal van tekst uit een webpagina of PDF") +
                         ": de leerling ziet " + Aangehaald(d[i]) + " in plaats van \"" + v->bedoeld +
                         "\". Typ de letters met een accent opnieuw" +
                         (gemengd ? " en sla het bestand op als UTF-8." : "."));
    break;
  }
  if (maat) {
    if (!AlleenSpaties(d[3]) && !maat->Past(TekstMaat::Plek::Vraag, NaarUtf8(d[3]))) {
      melding(code::VraagTeLang, "De vraag is te lang: niet alles past in het vraagvak van het scherm. "
                                 "Maak de vraag korter.");
    }
    for (std::size_t i = 0; i < 3; ++i) {
      if (maat->Past(TekstMaat::Plek::Antwoord, NaarUtf8(d[i]))) continue;
      melding(code::AntwoordTeBreed, std::string("Het antwoord ") + Aangehaald(d[i]) + " (deel " +
                                         std::to_string(i + 1) +
                                         ") is te breed voor de antwoordknop; het valt er rechts af. "
                                         "Maak het korter.");
    }
    const std::string oordeel = std::string(OordeelFout) + std::string(d[0]);
    if (!maat->PastInforegel(NaarUtf8(oordeel))) {
      melding(code::OordeelTeBreed, "De regel " + Aangehaald(oordeel) +
                                        ", die na een fout antwoord onder de antwoorden staat, is te breed voor het "
                                        "scherm (401 beeldpunten); hij valt er links en rechts af. Maak het goede "
                                        "antwoord korter.");
    }
  }
}

void BeoordeelAantal(std::size_t vragen, std::vector<Bevinding>& meldingen) {
  if (vragen < MinimumEenSpeler) {
    meldingen.push_back({0, Ernst::Fout, code::TeWeinigVragen,
                         "Te weinig vragen: er zijn er minstens " + std::to_string(MinimumEenSpeler) +
                             " nodig om te kunnen spelen.",
                         {}});
  } else if (vragen < MinimumTweeSpelers) {
    meldingen.push_back({0, Ernst::LetOp, code::WeinigVoorTwee,
                         "Genoeg vragen voor 1 speler, maar te weinig voor 2 spelers (daarvoor zijn er minstens " +
                             std::to_string(MinimumTweeSpelers) + " nodig).",
                         {}});
  }
}

// An end mark before the end drops the rest without a word.
void BeoordeelEindteken(std::string_view tekst, char eindteken, std::vector<Bevinding>& meldingen) {
  const std::size_t eind = tekst.find(eindteken);
  if (eind == std::string_view::npos ||
      tekst.find_first_not_of(std::string_view("\x1A\r\n\t \0", 6), eind) == std::string_view::npos) {
    return;
  }
  std::size_t regel = 1;
  for (std::size_t i = 0; i < eind; ++i) {
    if (tekst[i] == '\n' || (tekst[i] == '\r' && (i + 1 >= eind || tekst[i + 1] != '\n'))) ++regel;
  }
  const bool vragen = eindteken == EindeVraagBestand;
  meldingen.push_back(
      {0, Ernst::LetOp, vragen ? code::EindeTeken : code::NulTeken,
       std::string(vragen ? "Er staat een einde-teken (Ctrl+Z)" : "Er staat een nul-teken") + " in regel " +
           std::to_string(regel) + "; wat erna staat, leest het programma niet.",
       {}});
}

// ---- Menu files -----------------------------------------------------------

// Bytes that show as nothing or as a blank: the non-breaking space (in
// UTF-8 and in Windows-1252), the narrow one, zero-width spaces and joiners,
// the soft hyphen and a byte-order mark.
std::string Zichtbaar(std::string_view s) {
  std::string uit;
  const bool utf8 = IsUtf8(s);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const std::string_view rest = s.substr(i);
    if (rest.starts_with("\xC2\xA0") || rest.starts_with("\xE2\x80\xAF")) {
      uit += ' ';
      i += rest[0] == '\xC2' ? 1 : 2;
    } else if (rest.starts_with("\xC2\xAD")) {
      i += 1;
    } else if (rest.starts_with("\xE2\x80\x8B") || rest.starts_with("\xE2\x80\x8C") ||
               rest.starts_with("\xE2\x80\x8D") || rest.starts_with("\xEF\xBB\xBF")) {
      i += 2;
    } else if (!utf8 && (s[i] == '\xA0' || s[i] == '\xAD')) {
      if (s[i] == '\xA0') uit += ' ';
    } else {
      uit += s[i];
    }
  }
  return uit;
}

// The name a browser or a spreadsheet gave a copy of `naam`: "naam (1).txt",
// "naam(2).txt", "naam - kopie.txt", "naam.csv", "naam.txt.txt". Gives the
// name it stands for (with ".txt"), or nothing.
std::optional<std::string> DownloadVan(std::string_view naam) {
  std::string n(naam);
  bool csv = false;
  if (n.size() > 4 && GelijkBehalveHoofdletters(n.substr(n.size() - 4), ".csv")) {
    csv = true;
  } else if (!EindigtOpTxt(n)) {
    return std::nullopt;
  }
  n.resize(n.size() - 4);
  bool anders = csv;
  if (EindigtOpTxt(n)) {
    n.resize(n.size() - 4);
    anders = true;
  }
  if (!n.empty() && n.back() == ')') {
    const std::size_t open = n.rfind('(');
    if (open != std::string::npos && open + 2 < n.size() &&
        std::all_of(n.begin() + static_cast<std::ptrdiff_t>(open) + 1, n.end() - 1,
                    [](char c) { return c >= '0' && c <= '9'; })) {
      n.resize(open);
      anders = true;
    }
  }
  for (const std::string_view kopie : {" - kopie", " - copy", " kopie", " copy"}) {
    if (n.size() > kopie.size() && GelijkBehalveHoofdletters(n.substr(n.size() - kopie.size()), kopie)) {
      n.resize(n.size() - kopie.size());
      anders = true;
      break;
    }
  }
  while (!n.empty() && IsSpatie(n.back())) n.pop_back();
  if (!anders || n.empty()) return std::nullopt;
  return n + ".txt";
}

// What the file `naam` in DATA is, when a sync service, a spreadsheet or a
// word processor made it of a question file: the code of that kind and the
// name it stands for (with ".txt").
struct Verwant {
  const char* code;
  std::string naam;
};
std::optional<Verwant> VerwantVan(std::string_view naam) {
  if (std::optional<std::string> van = DownloadVan(naam)) {
    // A spreadsheet's download named after its sheet: "tafels - Blad1.csv".
    const std::size_t streep = van->rfind(" - ");
    if (streep != std::string::npos && streep > 0 && streep + 3 + 4 < van->size()) {
      return Verwant{code::Werkbladnaam, van->substr(0, streep) + ".txt"};
    }
    return Verwant{code::DownloadNaam, std::move(*van)};
  }
  const std::size_t punt = naam.rfind('.');
  if (punt == std::string_view::npos || punt == 0) return std::nullopt;
  std::string_view stam = naam.substr(0, punt);
  const std::string_view ext = naam.substr(punt);
  // Saved from a word processor: "tafels.docx", "tafels.rtf", "tafels.txt.rtf".
  for (const std::string_view e : {".docx", ".doc", ".rtf", ".odt", ".pages", ".pdf"}) {
    if (!GelijkBehalveHoofdletters(ext, e)) continue;
    if (EindigtOpTxt(stam)) stam.remove_suffix(4);
    return Verwant{code::Opgemaakt, std::string(stam) + ".txt"};
  }
  const bool txt = GelijkBehalveHoofdletters(ext, ".txt");
  // The same with a tab between the cells, or saved as text.
  if (txt || GelijkBehalveHoofdletters(ext, ".tsv")) {
    const std::size_t streep = stam.rfind(" - ");
    if (streep != std::string_view::npos && streep > 0 && streep + 3 < stam.size()) {
      return Verwant{code::Werkbladnaam, std::string(stam.substr(0, streep)) + ".txt"};
    }
  }
  if (!txt) return std::nullopt;
  // A sync service's copy when two computers changed the file:
  // "tafels (conflicted copy 2026-01-05).txt", "tafels-LAPTOP-4F2A.txt".
  const std::string klein = KleineLetters(std::string(stam));
  const std::size_t conflict = klein.find("conflict");
  if (conflict != std::string::npos) {
    const std::size_t haakje = klein.rfind('(', conflict);
    std::string_view voor = stam.substr(0, haakje == std::string::npos ? conflict : haakje);
    voor = ZonderSpatiesAanRand(voor);
    while (!voor.empty() && voor.back() == '-') voor.remove_suffix(1);
    if (!voor.empty()) return Verwant{code::Conflictkopie, std::string(voor) + ".txt"};
  }
  for (std::size_t p = stam.find('-'); p != std::string_view::npos && p > 0; p = stam.find('-', p + 1)) {
    const std::string_view computer = stam.substr(p + 1);
    const bool computernaam = computer.size() >= 3 && std::all_of(computer.begin(), computer.end(), [](char c) {
      return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    }) && std::any_of(computer.begin(), computer.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (computernaam) return Verwant{code::Conflictkopie, std::string(stam.substr(0, p)) + ".txt"};
  }
  return std::nullopt;
}

struct Hinttekst {
  const char* code;
  std::string tekst;
};

// What to say when `gevraagd` (hint + ".txt") is not among `namen`; `onderwerp`
// is the subject's name in the menu.
Hinttekst Hint(std::string_view gevraagd, std::string_view onderwerp, const std::vector<std::string>& namen) {
  const std::string_view stam = gevraagd.substr(0, gevraagd.size() - 4);
  auto staatEr = [&](std::string_view naam) {
    return std::any_of(namen.begin(), namen.end(), [&](const std::string& n) { return GelijkBehalveHoofdletters(n, naam); });
  };
  if (stam.size() > 5 && (GelijkBehalveHoofdletters(stam.substr(0, 5), "DATA\\") ||
                          GelijkBehalveHoofdletters(stam.substr(0, 5), "DATA/"))) {
    return {code::DataVoorNaam, " In het menu staat " + Aangehaald(stam.substr(0, 5)) +
                                    " voor de naam; het programma zoekt al in de map DATA. Schrijf in het menu "
                                    "alleen " +
                                    Aangehaald(stam.substr(5)) + '.'};
  }
  if (EindigtOpTxt(stam)) {
    return {code::NietGevonden,
            " In het menu staat \".txt\" achter de naam, en het programma zet er zelf nog eens \".txt\" achter. "
            "Schrijf in het menu alleen " +
                Aangehaald(stam.substr(0, stam.size() - 4)) + '.'};
  }
  if (SpatiesAanRand(stam) && staatEr(std::string(ZonderSpatiesAanRand(stam)) + ".txt")) {
    return {code::NietGevonden, " In het menu staat een spatie aan het begin of eind van de bestandsnaam; haal die weg."};
  }
  const std::string zichtbaar = Zichtbaar(stam);
  if (zichtbaar != stam) {
    return {code::OnzichtbaarTeken,
            " In de bestandsnaam in het menu staat een onzichtbaar teken, meestal een harde spatie uit een "
            "tekstverwerker of webpagina. Typ de naam opnieuw, met gewone spaties."};
  }
  for (const std::string& n : namen) {
    if (Zichtbaar(n) != n && GelijkBehalveHoofdletters(Zichtbaar(n), gevraagd)) {
      return {code::OnzichtbaarTeken, " In de map DATA staat " + Aangehaald(n) +
                                          " met een onzichtbaar teken in de naam (meestal een harde spatie). "
                                          "Geef het bestand de naam " +
                                          Aangehaald(gevraagd) + ", met gewone spaties."};
    }
  }
  if (staatEr(stam)) {
    return {code::NietGevonden, " In de map DATA staat " + Aangehaald(stam) +
                                    " zonder \".txt\" (Windows verbergt dat vaak). Geef het bestand de naam " +
                                    Aangehaald(gevraagd) + '.'};
  }
  for (const std::string& n : namen) {
    const std::optional<std::string> van = DownloadVan(n);
    if (!van || !GelijkBehalveHoofdletters(*van, gevraagd)) continue;
    const bool csv = GelijkBehalveHoofdletters(std::string_view(n).substr(n.size() - 4), ".csv");
    return {code::DownloadNaam,
            " In de map DATA staat " + Aangehaald(n) +
                (csv ? ", een export uit een spreadsheet. Geef het de naam "
                     : " (zo noemt een browser of Verkenner een tweede exemplaar). Geef het de naam ") +
                Aangehaald(gevraagd) + '.'};
  }
  for (const std::string& n : namen) {
    const std::optional<Verwant> v = VerwantVan(n);
    if (!v || v->code == code::DownloadNaam || !GelijkBehalveHoofdletters(Samengesteld(v->naam), Samengesteld(gevraagd))) {
      continue;
    }
    const std::string wat =
        v->code == code::Opgemaakt
            ? ", een opgemaakt document (uit Word, WordPad, Pages of een PDF). Het programma leest alleen platte "
              "tekst: open het, kies Opslaan als, met als type Platte tekst (.txt), en de naam "
        : v->code == code::Werkbladnaam
            ? ", een download uit een spreadsheet, genoemd naar het werkblad. Geef het de naam "
            : ", een kopie die OneDrive, Dropbox of Google Drive maakt als het bestand op twee computers tegelijk "
              "veranderd is. Kijk of daarin de goede vragen staan en geef het de naam ";
    return {v->code, " In de map DATA staat " + Aangehaald(n) + wat + Aangehaald(gevraagd) + '.'};
  }
  if (!AlleenSpaties(onderwerp) && staatEr(std::string(ZonderSpatiesAanRand(onderwerp)) + ".txt")) {
    return {code::Omgewisseld, " In de map DATA staat " + Aangehaald(std::string(ZonderSpatiesAanRand(onderwerp)) + ".txt") +
                                   ": de naam en de bestandsnaam lijken omgewisseld. Eerst komt de naam die in het "
                                   "menu staat, na de ; de bestandsnaam: " +
                                   NaarUtf8(stam) + ";" + NaarUtf8(ZonderSpatiesAanRand(onderwerp)) + '.'};
  }
  for (const std::string& n : namen) {
    if (!EindigtOpTxt(n)) continue;
    const std::string_view nStam = std::string_view(n).substr(0, n.size() - 4);
    if (nStam.size() > stam.size() && GelijkBehalveHoofdletters(ZonderSpatiesAanRand(nStam), stam)) {
      return {code::NietGevonden,
              " In de map DATA staat " + Aangehaald(n) + ", met een spatie voor \".txt\"; haal die spatie weg."};
    }
  }
  // A name a letter or two off, or differing in accents only.
  const std::u32string doel = Vergelijkvorm(gevraagd);
  const std::string* beste = nullptr;
  std::size_t besteAfstand = 3;
  for (const std::string& n : namen) {
    if (!EindigtOpTxt(n)) continue;
    const std::size_t a = Afstand(doel, Vergelijkvorm(n));
    if (a < besteAfstand) besteAfstand = a, beste = &n;
  }
  if (beste && (besteAfstand == 0 || doel.size() > 6)) {
    std::string tekst = " Bedoelt u " + NaarUtf8(*beste) + "?";
    if (besteAfstand == 0) tekst += " (De naam verschilt alleen in accenten; namen zonder accenten zijn het veiligst.)";
    return {code::NietGevonden, tekst};
  }
  return {code::NietGevonden, {}};
}

void BeoordeelOnderwerp(const VragenBron& bron, const TekstMaat* maat, RegelGeheugen* geheugen, OnderwerpVerslag& ov,
                        VragenOordeel& oordeel) {
  const BronBestand b = bron(ov.bestand);
  switch (b.staat) {
    case BronBestand::Staat::BuitenData:
      ov.meldingen.push_back({0, Ernst::Fout, code::BuitenData,
                              "Deze bestandsnaam wijst buiten de map DATA; zo'n bestand gebruikt het programma niet.",
                              {}});
      return;
    case BronBestand::Staat::NietGevonden: {
      Hinttekst hint = b.dieper.empty()
                           ? Hint(ov.bestand, ov.naam, b.namen)
                           : Hinttekst{code::MapDieper, " Het staat wel in een map in DATA: " + Aangehaald(b.dieper[0]) +
                                                            ". Het programma zoekt in DATA zelf; zet het bestand "
                                                            "daar neer (of schrijf in het menu de map voor de naam, "
                                                            "met een /)."};
      ov.meldingen.push_back({0, Ernst::Fout, hint.code,
                              "Dit vragenbestand staat niet in de map DATA; het programma zegt dan \"Dit onderwerp "
                              "heeft geen vragen\"." +
                                  hint.tekst,
                              {}});
      return;
    }
    case BronBestand::Staat::Onleesbaar:
      ov.gevonden = true;
      ov.meldingen.push_back({0, Ernst::Fout, code::Onleesbaar, b.fout, {}});
      return;
    case BronBestand::Staat::Gevonden:
      break;
  }
  ov.gevonden = true;
  std::string gevraagd = ov.bestand;
  std::replace(gevraagd.begin(), gevraagd.end(), '\\', '/');
  if (b.naam != gevraagd) {
    const bool hoofdletters = GelijkBehalveHoofdletters(b.naam, gevraagd);
    // A name a Mac wrote with the accent as a mark of its own, asked for
    // by a menu in UTF-8.
    const bool losAccent = !hoofdletters && IsUtf8(gevraagd) && Samengesteld(b.naam) != b.naam;
    ov.meldingen.push_back({0, Ernst::Info, code::AndereSchrijfwijze,
                            "Gevonden als " + NaarUtf8(b.naam) +
                                (hoofdletters ? " (de hoofdletters verschillen; dat geeft niet)."
                                 : losAccent
                                     ? " (in de bestandsnaam staat het accent als los teken achter de letter, zoals "
                                       "een Mac dat schrijft; dat geeft niet, maar namen zonder accenten zijn het "
                                       "veiligst)."
                                     : " (het menu is in een andere tekenset opgeslagen; dat geeft niet, maar namen "
                                       "zonder accenten zijn het veiligst)."),
                            {}});
  }
  // A newer copy saved beside it under a download's name is not read.
  const std::string_view gevonden = std::string_view(b.naam).substr(b.naam.rfind('/') + 1);
  for (const std::string& n : b.namen) {
    const std::optional<Verwant> van = VerwantVan(n);
    if (!van || van->code == code::Opgemaakt || !GelijkBehalveHoofdletters(van->naam, gevonden)) continue;
    ov.meldingen.push_back({0, Ernst::LetOp, code::AndereVersie,
                            "Naast " + NaarUtf8(gevonden) + " staat in de map DATA ook " + Aangehaald(n) +
                                "; het programma leest alleen " + NaarUtf8(gevonden) +
                                ". Staan de goede vragen in " + Aangehaald(n) + ", verwijder dan " +
                                NaarUtf8(gevonden) + " en geef " + Aangehaald(n) + " die naam.",
                            {}});
  }
  oordeel = BeoordeelVragen(b.inhoud, maat, geheugen);
  ov.vragen = oordeel.vragen;
  for (Bevinding& m : oordeel.bevindingen) ov.meldingen.push_back(std::move(m));
  oordeel.bevindingen.clear();
}

// The line before the one being judged.
struct VorigeRegel {
  std::string_view regel;
  std::size_t nummer = 0;
  bool vraag = false;                    // an entry whose question does not read as finished
  std::optional<std::size_t> overslaan;  // the place of its finding, when it was passed over
};

// A line passed over that makes one question line with the line before it:
// a question broken over two lines, as text pasted from a page or a PDF is.
// `b` is the finding about the line; the one before is changed or added to.
void BeoordeelAfgebroken(const VorigeRegel& vorige, std::string_view regel, Bevinding& b,
                         std::vector<Bevinding>& bevindingen) {
  if (vorige.nummer == 0 || (!vorige.vraag && !vorige.overslaan)) return;
  const std::string samen = std::string(vorige.regel) + ' ' + std::string(ZonderSpatiesAanRand(regel));
  std::vector<std::string_view> delen;
  SplitsTekst(samen, ';', delen);
  if (delen.size() != 4 || !IsVraag(delen[3])) return;
  const std::string eerste = std::to_string(vorige.nummer);
  b.ernst = Ernst::Fout;
  b.code = code::RegelAfgebroken;
  b.tekst = "Deze regel lijkt het vervolg van regel " + eerste +
            ": samen zijn ze één vraagregel. Zet ze op één regel (haal de regelovergang aan het eind van regel " +
            eerste + " weg); nu slaat het programma deze regel over.";
  const std::string tweede = std::to_string(vorige.nummer + 1);
  if (vorige.overslaan) {
    Bevinding& v = bevindingen[*vorige.overslaan];
    v.code = code::RegelAfgebroken;
    v.tekst = "Deze regel gaat verder op regel " + tweede +
              ": samen zijn ze één vraagregel. Zet ze op één regel; nu slaat het programma allebei over.";
  } else {
    SplitsTekst(vorige.regel, ';', delen);
    bevindingen.push_back({vorige.nummer, Ernst::LetOp, code::RegelAfgebroken,
                           "De vraag gaat verder op regel " + tweede + "; de leerling ziet alleen " +
                               Aangehaald(delen.size() == 4 ? delen[3] : vorige.regel) +
                               ". Zet de twee regels op één regel.",
                           std::string(vorige.regel)});
  }
}

// Findings about lines in line order, those about the file as a whole last.
void SorteerOpRegel(std::vector<Bevinding>& bevindingen) {
  std::stable_sort(bevindingen.begin(), bevindingen.end(), [](const Bevinding& a, const Bevinding& b) {
    return (a.regel == 0 ? SIZE_MAX : a.regel) < (b.regel == 0 ? SIZE_MAX : b.regel);
  });
}

void Tel(const std::vector<Bevinding>& meldingen, Telling& t) {
  for (const Bevinding& m : meldingen) {
    if (m.ernst == Ernst::Fout) ++t.fouten;
    if (m.ernst == Ernst::LetOp) ++t.waarschuwingen;
  }
}

}  // namespace

// ---- Judging in memory --------------------------------------------------------

// One question line on its own: its findings (without line number and text,
// which the line's place gives), its question as the child reads it, and what
// the guessing tricks do with it.
struct RegelGeheugen::Regel {
  std::vector<Bevinding> bevindingen;
  std::string vorm;
  std::array<std::string, 3> antwoorden;  // the answers as the child tells them apart
  RaadUitslag raden{};
  std::uint64_t ronde = 0;
};

namespace {

struct TekstHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

}  // namespace

struct RegelGeheugen::Binnen {
  std::unordered_map<std::string, Regel, TekstHash, std::equal_to<>> regels;
  std::uint64_t ronde = 1;
};

RegelGeheugen::RegelGeheugen() : binnen_(std::make_unique<Binnen>()) {}
RegelGeheugen::~RegelGeheugen() = default;

void RegelGeheugen::Opruimen() {
  std::erase_if(binnen_->regels, [&](const auto& r) { return r.second.ronde < binnen_->ronde; });
  ++binnen_->ronde;
}

std::size_t RegelGeheugen::Omvang() const { return binnen_->regels.size(); }

const RegelGeheugen::Regel* RegelGeheugen::Zoek(std::string_view regel) {
  const auto it = binnen_->regels.find(regel);
  if (it == binnen_->regels.end()) return nullptr;
  it->second.ronde = binnen_->ronde;
  return &it->second;
}

const RegelGeheugen::Regel& RegelGeheugen::Bewaar(std::string_view regel, Regel uitslag) {
  uitslag.ronde = binnen_->ronde;
  return binnen_->regels.insert_or_assign(std::string(regel), std::move(uitslag)).first->second;
}

VragenOordeel BeoordeelVragen(std::string_view inhoud, const TekstMaat* maat, RegelGeheugen* geheugen) {
  VragenOordeel o;
  if (std::optional<Bevinding> soort = BeoordeelBestandsoort(inhoud)) {
    // Its bytes are no lines to speak of; the program reads no questions.
    o.bevindingen.push_back(std::move(*soort));
    return o;
  }
  std::vector<std::string_view> delen;
  // Question as the child reads it -> first line. The forms stand in the
  // memory of lines, or without one in `vormen`.
  // Question as the child reads it -> the lines it stands on, with their
  // answers.
  std::unordered_map<std::string_view, std::vector<std::pair<std::size_t, const std::array<std::string, 3>*>>> gezien;
  std::deque<std::string> vormen;
  std::deque<std::array<std::string, 3>> antwoordVormen;
  std::size_t nummer = 0;
  bool eersteRegel = true;
  VorigeRegel vorige;  // for a question line broken over two lines
  std::array<TrucScore, AantalTrucs> raden = GeenScore();
  bool spellen = false;  // a spelling file: answers that differ in an accent are meant
  std::size_t opsomming = 0, opsommingRegel = 0;  // question lines after "* "
  VoorElkeRegel(inhoud, EindeVraagBestand, [&](std::string_view regel) {
    ++nummer;
    VorigeRegel nu{regel, nummer, false, std::nullopt};
    // Whatever this line turns out to be, the next one sees it.
    struct Bewaar {
      VorigeRegel& vorige;
      VorigeRegel& nu;
      ~Bewaar() { vorige = nu; }
    } bewaar{vorige, nu};
    Bevinding basis{nummer, Ernst::LetOp, {}, {}, std::string(regel)};
    if (!regel.empty() && regel.front() == '*') {
      spellen = spellen || IsSpelRegel(regel);
      if (const auto bedoeld = LijktVoorleesregel(regel)) {
        const std::string b(*bedoeld);
        const bool spel = b.ends_with("spellen");
        basis.code = code::Voorleesregel;
        basis.tekst = "Deze regel lijkt de regel " + b + ", maar staat er net anders; de quiz herkent hem niet en " +
                      (spel ? "leest de antwoorden als woorden voor" : "leest alles met een Nederlandse stem voor") +
                      ". Schrijf " + b + " (hoofdletters en spaties mogen anders, een punt of een ander woord niet).";
        o.bevindingen.push_back(std::move(basis));
        return;
      }
      // A "*" put before the right answer to mark it makes the line a comment.
      SplitsTekst(regel.substr(1), ';', delen);
      // "* " before a question line: Google Docs writes a bulleted list so.
      if (regel.size() > 1 && IsSpatie(regel[1]) && delen.size() == 4 && IsVraag(delen[3]) &&
          !AlleenSpaties(delen[0])) {
        if (opsomming++ == 0) opsommingRegel = nummer;
        return;
      }
      if (regel.size() > 1 && !IsSpatie(regel[1]) && delen.size() == 4 && IsVraag(delen[3]) &&
          !AlleenSpaties(delen[0])) {
        basis.code = code::SterVoorAntwoord;
        basis.tekst = "Deze regel begint met een * en is daardoor commentaar: deze vraag doet niet mee. Wilt u met "
                      "de * het goede antwoord aanwijzen? Dat hoeft niet: het goede antwoord is altijd het eerste "
                      "deel. Haal de * weg. (Hebt u de vraag met opzet uitgezet, dan is het goed zo.)";
        o.bevindingen.push_back(std::move(basis));
      }
      return;
    }
    const std::string_view kern = ZonderSpatiesAanRand(regel);
    if (kern.starts_with('*')) {
      basis.code = code::GeenCommentaar;
      basis.tekst = "Voor de * staat een spatie; daardoor is deze regel geen commentaar. De * moet het eerste "
                    "teken van de regel zijn.";
      o.bevindingen.push_back(basis);
      SplitsTekst(regel, ';', delen);
      if (delen.size() == 4) {
        ++o.vragen;
        TelMee(SpeelVraag({delen[0], delen[1], delen[2], delen[3]}), raden, nummer);
      }
      return;
    }
    SplitsTekst(regel, ';', delen);
    const bool kop = !kern.empty() && std::exchange(eersteRegel, false) && IsKopregel(delen);
    if (delen.size() != 4) {
      if (kern.empty()) {
        basis.ernst = Ernst::Info;
        basis.code = code::LegeRegel;
        basis.tekst = "lege regel";
      } else if (IsAnderCommentaar(kern)) {
        basis.ernst = Ernst::Info;
        basis.code = code::AnderCommentaar;
        basis.tekst = "Deze regel begint met " + std::string(kern.starts_with('#') ? "#" : "//") +
                      "; het programma slaat hem over omdat hij geen 4 delen heeft, maar in de quiz begint "
                      "commentaar met een *. Zet er een * voor.";
      } else if (kop) {
        basis.ernst = Ernst::Info;
        basis.code = code::Kopregel;
        basis.tekst = "Dit is de kopregel van een spreadsheet; het programma slaat hem over. Zet er een * voor, "
                      "dan is het duidelijk commentaar.";
      } else {
        BeoordeelAantalDelen(regel, delen, basis);
        BeoordeelAfgebroken(vorige, regel, basis, o.bevindingen);
        if (basis.code != code::LegeRij) nu.overslaan = o.bevindingen.size();
      }
      o.bevindingen.push_back(std::move(basis));
      return;
    }
    ++o.vragen;
    nu.vraag = !IsVraag(delen[3]);
    if (kop) {
      basis.code = code::Kopregel;
      basis.tekst = "Dit lijkt de kopregel van een spreadsheet (" + Aangehaald(regel) +
                    "); de quiz maakt er een vraag van. Zet er een * voor, dan is het commentaar, of haal de regel "
                    "weg.";
      o.bevindingen.push_back(basis);
    }
    // What the line comes to on its own, from memory when it was judged before.
    const RegelGeheugen::Regel* eigen = geheugen ? geheugen->Zoek(regel) : nullptr;
    RegelGeheugen::Regel nieuwe;
    if (!eigen) {
      BeoordeelVraag(delen, maat, nieuwe.bevindingen, Bevinding{});
      if (!AlleenSpaties(delen[3])) nieuwe.vorm = Gelijkvorm(delen[3]);
      for (std::size_t i = 0; i < 3; ++i) nieuwe.antwoorden[i] = Gelijkvorm(delen[i]);
      nieuwe.raden = SpeelVraag({delen[0], delen[1], delen[2], delen[3]});
      eigen = geheugen ? &geheugen->Bewaar(regel, std::move(nieuwe)) : &nieuwe;
    }
    for (const Bevinding& b : eigen->bevindingen) {
      Bevinding& kopie = o.bevindingen.emplace_back(b);
      kopie.regel = nummer;
      kopie.regelTekst = regel;
    }
    TelMee(eigen->raden, raden, nummer);
    if (AlleenSpaties(delen[3])) return;
    const std::string_view vorm = geheugen ? std::string_view(eigen->vorm) : vormen.emplace_back(std::move(nieuwe.vorm));
    const std::array<std::string, 3>* antwoorden =
        geheugen ? &eigen->antwoorden : &antwoordVormen.emplace_back(std::move(nieuwe.antwoorden));
    auto& eerder = gezien[vorm];
    // A question asked again is a repeat when one of its right answers is
    // among the other's answers; "Welk woord is goed gespeld?" over other
    // words is a new question.
    for (const auto& [r, a] : eerder) {
      const auto heeft = [](const std::array<std::string, 3>& x, const std::string& w) {
        return std::find(x.begin(), x.end(), w) != x.end();
      };
      if (!heeft(*a, (*antwoorden)[0]) && !heeft(*antwoorden, (*a)[0])) continue;
      basis.code = code::DubbeleVraag;
      basis.tekst = "Deze vraag staat ook op regel " + std::to_string(r) + '.';
      o.bevindingen.push_back(std::move(basis));
      break;
    }
    eerder.emplace_back(nummer, antwoorden);
    o.vraagTeksten.push_back({std::string(gezien.find(vorm)->first), nummer, std::string(regel)});
  });
  if (spellen) std::erase_if(o.bevindingen, [](const Bevinding& b) { return b.code == code::AlleenAccent; });
  if (opsomming >= 2) {
    o.bevindingen.push_back(
        {0, o.vragen < MinimumEenSpeler ? Ernst::Fout : Ernst::LetOp, code::Opsomming,
         std::to_string(opsomming) + " vraagregels beginnen met \"* \" en zijn daardoor commentaar (de eerste is regel " +
             std::to_string(opsommingRegel) +
             "): zo schrijft Google Docs een lijst met opsommingstekens als platte tekst. Die vragen doen niet mee. "
             "Zet in Google Docs de opsomming uit voordat u het bestand downloadt, of haal aan het begin van die "
             "regels de * en de spatie weg. (Hebt u die vragen met opzet uitgezet, dan is het goed zo.)",
         {}});
  }
  BeoordeelEindteken(inhoud, EindeVraagBestand, o.bevindingen);
  BeoordeelAantal(o.vragen, o.bevindingen);
  MeldRaden(raden, o.bevindingen);
  SorteerOpRegel(o.bevindingen);
  return o;
}

namespace {

// The menu bar holds the categories and then the program's own menus. On a
// narrow screen those that do not fit go behind the bar's "»" button, where
// a child does not look: one finding, at the first category that is hidden
// (or at the last category, when only the program's own menus are).
void BeoordeelMenubalk(const std::vector<CategorieVerslag>& categorieen, const TekstMaat& maat,
                       const std::function<std::string(std::size_t)>& regelTekst, std::vector<Bevinding>& bevindingen) {
  if (categorieen.empty()) return;
  std::vector<std::string> titels;
  titels.reserve(categorieen.size() + 2);
  for (const CategorieVerslag& c : categorieen) titels.push_back(NaarUtf8(c.naam));
  titels.emplace_back(OptiesMenu);
  titels.emplace_back(HelpMenu);
  const std::size_t staan = maat.OpMenubalk(titels, SchermBreedte);
  if (staan >= titels.size()) return;
  const std::string begin =
      "Op een scherm van " + std::to_string(SchermBreedte) + " beeldpunten breed past de menubalk niet: ";
  const std::string eind = " Gebruik minder categorieën of kortere namen.";
  if (staan < categorieen.size()) {
    const CategorieVerslag& c = categorieen[staan];
    bevindingen.push_back({c.regel, Ernst::LetOp, code::MenubalkTeVol,
                           begin + "de categorie " + Aangehaald(c.naam) + " en alles wat erna komt (ook " +
                               std::string(OptiesMenu) + " en " + std::string(HelpMenu) +
                               ") staan achter de knop \"»\" rechts in de menubalk, en een kind ziet ze niet." + eind,
                           regelTekst(c.regel)});
  } else {
    const CategorieVerslag& c = categorieen.back();
    const bool beide = staan == categorieen.size();
    const std::string verborgen = beide ? std::string(OptiesMenu) + " en " + std::string(HelpMenu) + " staan"
                                        : std::string(HelpMenu) + " staat";
    bevindingen.push_back({c.regel, Ernst::LetOp, code::MenubalkTeVol,
                           begin + verborgen + " achter de knop \"»\" rechts in de menubalk en " +
                               (beide ? "zijn" : "is") + " daardoor moeilijk te vinden." + eind,
                           regelTekst(c.regel)});
  }
}

}  // namespace

MenuOordeel BeoordeelMenu(std::string_view inhoud, const VragenBron& bron, const TekstMaat* maat,
                          RegelGeheugen* geheugen) {
  MenuOordeel o;
  if (std::optional<Bevinding> soort = BeoordeelBestandsoort(inhoud)) {
    // The program builds no menu from it.
    o.bevindingen.push_back(std::move(*soort));
    return o;
  }
  const Menu menu = LeesMenu(inhoud);
  const TekstLijst regels = SplitsRegels(inhoud, EindeMenuBestand);
  auto regelTekst = [&](std::size_t regel) { return regel >= 1 && regel <= regels.size() ? regels[regel - 1] : std::string(); };
  // The menu's own lines.
  std::map<std::string, std::size_t> categorieen;
  std::size_t nummer = 0;
  TekstLijst velden;
  std::size_t opsommingRegel = 0;  // the first subject line after "* "
  VoorElkeRegel(inhoud, EindeMenuBestand, [&](std::string_view regel) {
    ++nummer;
    if (!regel.empty() && regel.front() == '*') {
      // "* Tafels;tafels": Google Docs writes a bulleted list so.
      if (opsommingRegel == 0 && regel.size() > 1 && IsSpatie(regel[1])) {
        SplitsTekst(regel.substr(1), ';', velden);
        if (velden.size() == 2 && !AlleenSpaties(velden[0]) && !AlleenSpaties(velden[1])) opsommingRegel = nummer;
      }
      return;
    }
    auto melding = [&](Ernst e, const char* c, std::string tekst) {
      o.bevindingen.push_back({nummer, e, c, std::move(tekst), std::string(regel)});
    };
    if (ZonderSpatiesAanRand(regel).starts_with('*')) {
      melding(Ernst::LetOp, code::GeenCommentaar,
              "Voor de * staat een spatie; daardoor is deze regel geen commentaar, maar komt hij in het menu. De * "
              "moet het eerste teken van de regel zijn.");
      return;
    }
    SplitsTekst(regel, ';', velden);
    if (velden.size() == 1) {
      if (AlleenSpaties(velden[0])) {
        melding(Ernst::LetOp, code::LegeCategorie,
                "Deze regel bevat alleen spaties; daardoor komt er een categorie zonder naam in de menubalk, met "
                "de onderwerpen die eronder staan. Maak de regel helemaal leeg.");
        return;
      }
      if (SpatiesAanRand(velden[0])) {
        melding(Ernst::LetOp, code::Spaties,
                "Er staat een spatie aan het begin of eind van de categorie " + Aangehaald(velden[0]) +
                    ". Haal die spatie weg.");
      }
      const auto [plek, nieuw] = categorieen.emplace(Gelijkvorm(velden[0]), nummer);
      if (!nieuw) {
        melding(Ernst::LetOp, code::DubbeleCategorie,
                "De categorie " + Aangehaald(velden[0]) + " staat ook op regel " + std::to_string(plek->second) +
                    "; in de menubalk staat ze dan twee keer. Zet de onderwerpen onder één categorie.");
      }
    } else if (velden.size() >= 2) {
      if (AlleenSpaties(velden[0])) {
        melding(Ernst::LetOp, code::OnderwerpZonderNaam,
                "Dit onderwerp heeft geen naam: vóór de ; staat niets. Het staat als lege regel in het menu.");
      } else if (SpatiesAanRand(velden[0])) {
        melding(Ernst::LetOp, code::Spaties,
                "Er staat een spatie aan het begin of eind van het onderwerp " + Aangehaald(velden[0]) +
                    ". Haal die spatie weg.");
      }
      if (velden.size() >= 4 && !AlleenSpaties(velden[2]) && !AlleenSpaties(velden[3])) {
        melding(Ernst::LetOp, code::TweeOnderwerpen,
                "Op deze regel staan twee onderwerpen (" + Aangehaald(velden[0]) + " en " + Aangehaald(velden[2]) +
                    "); het programma neemt alleen het eerste. Zet elk onderwerp op een eigen regel: naam;bestandsnaam.");
      }
      if (SpatiesAanRand(velden[1])) {
        melding(Ernst::LetOp, code::Spaties,
                "Er staat een spatie aan het begin of eind van de bestandsnaam " + Aangehaald(velden[1]) +
                    "; het programma zoekt dan " + Aangehaald(velden[1] + ".txt") + ". Haal die spatie weg.");
      }
    }
  });
  for (const std::size_t regel : menu.OnderwerpenZonderCategorie) {
    o.bevindingen.push_back({regel, Ernst::Fout, code::OnderwerpBovenCategorie,
                             "onderwerp boven de eerste categorie; het komt niet in het menu", regelTekst(regel)});
  }
  BeoordeelEindteken(inhoud.starts_with(Utf8Bom) ? inhoud.substr(Utf8Bom.size()) : inhoud, EindeMenuBestand,
                     o.bevindingen);

  // The subjects and their question files.
  std::map<std::string, std::pair<const OnderwerpVerslag*, std::size_t>> vragen;  // question -> subject, line
  bool onderwerpen = false;
  o.categorieen.reserve(menu.Categorieen.size());
  for (const MenuCategorie& c : menu.Categorieen) {
    CategorieVerslag& cv = o.categorieen.emplace_back(CategorieVerslag{c.Naam, c.Regel, {}});
    cv.onderwerpen.reserve(c.Onderwerpen.size());
    for (const MenuOnderwerp& m : c.Onderwerpen) {
      onderwerpen = true;
      cv.onderwerpen.push_back(OnderwerpVerslag{m.Naam, m.Bestand + ".txt", m.Regel, false, std::nullopt, {}});
      if (maat && !maat->Past(TekstMaat::Plek::Titel, NaarUtf8(c.Naam) + " - " + NaarUtf8(m.Naam))) {
        o.bevindingen.push_back({m.Regel, Ernst::LetOp, code::TitelTeBreed,
                                 "De titel " + Aangehaald(c.Naam + " - " + m.Naam) +
                                     " is te breed voor de titelregel boven de vraag (400 beeldpunten). Maak de naam "
                                     "van de categorie of het onderwerp korter.",
                                 regelTekst(m.Regel)});
      }
    }
  }
  if (maat) BeoordeelMenubalk(o.categorieen, *maat, regelTekst, o.bevindingen);
  for (CategorieVerslag& cv : o.categorieen) {
    for (OnderwerpVerslag& ov : cv.onderwerpen) {
      VragenOordeel vo;
      BeoordeelOnderwerp(bron, maat, geheugen, ov, vo);
      for (const VragenOordeel::Vraag& v : vo.vraagTeksten) {
        const auto [plek, nieuw] = vragen.emplace(v.vorm, std::make_pair(&ov, v.regel));
        if (nieuw || plek->second.first == &ov || plek->second.first->bestand == ov.bestand) continue;
        ov.meldingen.push_back({v.regel, Ernst::LetOp, code::VraagInTweeOnderwerpen,
                                "Deze vraag staat ook in het onderwerp " + Aangehaald(plek->second.first->naam) +
                                    " (regel " + std::to_string(plek->second.second) + " van " +
                                    NaarUtf8(plek->second.first->bestand) + ").",
                                v.regelTekst});
      }
    }
  }
  // "Tafels,tafels": a comma where the ";" of a subject belongs makes a
  // category of it, an item of the menu bar that opens nothing (or that
  // holds the subjects below it).
  for (const CategorieVerslag& cv : o.categorieen) {
    const std::size_t komma = cv.naam.find(',');
    if (komma == std::string::npos) continue;
    const std::string naam(ZonderSpatiesAanRand(std::string_view(cv.naam).substr(0, komma)));
    const std::string bestand(ZonderSpatiesAanRand(std::string_view(cv.naam).substr(komma + 1)));
    if (naam.empty() || bestand.empty() || bestand.find(',') != std::string::npos) continue;
    const bool gevonden = bron(bestand + ".txt").staat == BronBestand::Staat::Gevonden;
    if (!gevonden && !cv.onderwerpen.empty()) continue;
    o.bevindingen.push_back(
        {cv.regel, gevonden ? Ernst::Fout : Ernst::LetOp, code::KommaInMenu,
         std::string(gevonden ? "Hier staat een komma waar een ; hoort"
                              : "Staat hier een komma waar een ; hoort?") +
             ": zo wordt " + Aangehaald(cv.naam) + " een categorie" +
             (cv.onderwerpen.empty() ? " zonder onderwerpen, een menu-item in de menubalk dat niets doet,"
                                     : " met de onderwerpen eronder") +
             " in plaats van het onderwerp " + Aangehaald(naam) + ". Schrijf " + NaarUtf8(naam) + ";" +
             NaarUtf8(bestand) + '.',
         regelTekst(cv.regel)});
  }
  if (!onderwerpen) {
    o.bevindingen.push_back({0, Ernst::Fout, code::GeenOnderwerpen,
                             "Er staat geen enkel onderwerp in het menu; er valt dus niets te kiezen.", {}});
    if (opsommingRegel != 0) {
      o.bevindingen.push_back({opsommingRegel, Ernst::Fout, code::Opsomming,
                               "Deze regel begint met \"* \" en is daardoor commentaar, net als de andere regels "
                               "die zo beginnen: zo schrijft Google Docs een lijst met opsommingstekens als platte "
                               "tekst. Zet in Google Docs de opsomming uit voordat u het bestand downloadt, of haal "
                               "aan het begin van elke regel de * en de spatie weg.",
                               regelTekst(opsommingRegel)});
    }
  }
  std::stable_sort(o.bevindingen.begin(), o.bevindingen.end(),
                   [](const Bevinding& a, const Bevinding& b) { return (a.regel == 0 ? SIZE_MAX : a.regel) < (b.regel == 0 ? SIZE_MAX : b.regel); });
  return o;
}

// ---- Files on disk ------------------------------------------------------------

namespace {

// Reads a whole file. Returns why it cannot be used at all.
std::optional<std::string> LeesTekst(const std::string& pad, std::string& inhoud, const LeesFunctie& lees) {
  struct stat st;
  if (::stat(pad.c_str(), &st) != 0) return LeesFoutUitleg(errno);
  if (S_ISDIR(st.st_mode)) return LeesFoutUitleg(EISDIR);
  try {
    LeesBestand(pad, inhoud, lees);
  } catch (const BestandsFout& f) {
    return LeesFoutUitleg(f.Foutcode());
  } catch (const std::bad_alloc&) {
    return TeGrootOmTeLezen;
  }
  return std::nullopt;
}

std::vector<std::string> Namen(const std::string& map) {
  std::vector<std::string> namen;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(map.c_str()), ::closedir);
  if (!dir) return namen;
  while (const dirent* e = ::readdir(dir.get())) {
    const std::string_view n(e->d_name);
    if (n != "." && n != "..") namen.emplace_back(n);
  }
  std::sort(namen.begin(), namen.end());
  return namen;
}

}  // namespace

VragenBron MapBron(std::string dataMap, LeesFunctie lees) {
  return [dataMap = std::move(dataMap), lees = std::move(lees)](std::string_view bestand) {
    BronBestand b;
    const std::string pad = VindBestand(dataMap, bestand);
    if (pad.empty()) {
      b.staat = BronBestand::Staat::BuitenData;
      return b;
    }
    if (!BestandBestaat(pad)) {
      b.staat = BronBestand::Staat::NietGevonden;
      // The folder the name would be in: DATA itself, or a folder in it.
      const std::string map = fs::path(pad).parent_path().string();
      b.namen = Namen(map);
      // And the folders in it, where an unpacked zip file or a copied
      // folder puts the file one level down.
      const std::string naam = fs::path(pad).filename().string();
      for (const std::string& n : b.namen) {
        std::error_code ec;
        if (!fs::is_directory(map + "/" + n, ec)) continue;
        const std::string daar = VindBestand(map + "/" + n, naam);
        if (!daar.empty() && BestandBestaat(daar)) b.dieper.push_back(n + "/" + fs::path(daar).filename().string());
      }
      return b;
    }
    b.naam = pad.substr(std::min(pad.size(), dataMap.size() + 1));
    b.namen = Namen(fs::path(pad).parent_path().string());
    if (auto fout = LeesTekst(pad, b.inhoud, lees)) {
      b.staat = BronBestand::Staat::Onleesbaar;
      b.fout = std::move(*fout);
      return b;
    }
    if (b.inhoud.size() > std::numeric_limits<std::uint32_t>::max()) {
      b.staat = BronBestand::Staat::Onleesbaar;
      b.fout = TeGrootOmTeLezen;
      return b;
    }
    b.staat = BronBestand::Staat::Gevonden;
    return b;
  };
}

bool IsOvergeslagen(const Bevinding& b) {
  const std::string_view c = b.code;
  if (b.regel == 0) return false;
  // These two also name lines that are entries, as a warning.
  if (c == code::RegelAfgebroken || c == code::Kopregel) return b.ernst != Ernst::LetOp;
  if (c == code::AnderCommentaar) return b.ernst == Ernst::Info;
  return c == code::LegeRegel || c == code::AantalDelen || c == code::KommaInPlaatsVanPuntkomma ||
         c == code::PuntkommaInVraag || c == code::OnderwerpBovenCategorie || c == code::Tabs ||
         c == code::LegeRij || c == code::Nummerkolom;
}

Soort BepaalSoort(std::string_view pad) {
  const std::size_t slash = pad.rfind('/');
  const std::string_view naam = slash == std::string_view::npos ? pad : pad.substr(slash + 1);
  if (GelijkBehalveHoofdletters(naam, "MENUS.TXT")) return Soort::Menu;
  const std::optional<std::string> van = DownloadVan(naam);
  return van && GelijkBehalveHoofdletters(*van, "MENUS.txt") ? Soort::Menu : Soort::Vragen;
}

namespace {

// Where the menu file stands when it is not MENUS/MENUS.TXT beside DATA: in
// the program's folder, in DATA, or under a download's name. `root` is the
// folder that should hold MENUS and DATA.
std::optional<std::string> MenuElders(const fs::path& root) {
  std::vector<std::string> mappen{"MENUS", "DATA", ""};
  // A folder named otherwise: "Menu", "Menu's", "menus (1)".
  for (const std::string& n : Namen(root.string())) {
    std::error_code ec;
    if (n.size() >= 4 && GelijkBehalveHoofdletters(n.substr(0, 4), "menu") && !GelijkBehalveHoofdletters(n, "MENUS") &&
        fs::is_directory(root / n, ec)) {
      mappen.push_back(n);
    }
  }
  for (const std::string& map : mappen) {
    const std::string pad = map.empty() ? root.string() : VindBestand(root.string(), map);
    if (pad.empty()) continue;
    for (const std::string& n : Namen(pad)) {
      if (BepaalSoort(n) != Soort::Menu || !BestandBestaat(pad + "/" + n)) continue;
      if (map == "MENUS" && GelijkBehalveHoofdletters(n, "MENUS.TXT")) continue;
      return (map.empty() ? n : fs::path(pad).filename().string() + "/" + n);
    }
  }
  return std::nullopt;
}

// What is wrong with the place or name of a menu file that was found.
std::optional<Bevinding> BeoordeelMenuPlek(const fs::path& pad) {
  const std::string naam = pad.filename().string();
  const std::string map = pad.parent_path().filename().string();
  if (GelijkBehalveHoofdletters(naam, "MENUS.TXT") && GelijkBehalveHoofdletters(map, "MENUS")) return std::nullopt;
  std::string tekst = std::string(MenuHoortInMenus) + ' ';
  if (!GelijkBehalveHoofdletters(naam, "MENUS.TXT")) {
    tekst += "Dit bestand heet " + Aangehaald(naam) + "; geef het de naam MENUS.TXT (Windows verbergt vaak de "
             "laatste \".txt\")";
    tekst += GelijkBehalveHoofdletters(map, "MENUS") ? "." : " en zet het in de map MENUS.";
  } else {
    tekst += "Dit bestand staat in de map " + Aangehaald(map) + "; zet het in de map MENUS.";
  }
  return Bevinding{0, Ernst::Fout, code::MenuElders, std::move(tekst), {}};
}

}  // namespace

Verslag Controleer(const std::string& pad, const LeesFunctie& lees, const TekstMaat* maat) {
  Verslag v;
  v.bestand = pad;
  v.soort = BepaalSoort(pad);
  std::string inhoud;
  v.fout = LeesTekst(pad, inhoud, lees);
  if (v.fout) {
    std::error_code ec;
    const bool bestaat = fs::exists(pad, ec);
    v.foutCode = bestaat ? code::Onleesbaar : code::NietGevonden;
    if (!bestaat && v.soort == Soort::Menu) {
      const fs::path root = fs::absolute(fs::path(pad)).lexically_normal().parent_path().parent_path();
      if (const std::optional<std::string> elders = MenuElders(root)) {
        v.foutCode = code::MenuElders;
        *v.fout += " Wel staat er " + Aangehaald(*elders) +
                   ". Het programma leest alleen het bestand MENUS.TXT in de map MENUS, naast de map DATA: geef "
                   "het die naam en zet het daar neer.";
      }
    }
    return v;
  }
  if (v.soort == Soort::Vragen) {
    VragenOordeel o = BeoordeelVragen(inhoud, maat);
    v.meldingen = std::move(o.bevindingen);
    if (!IsTekstBestand(inhoud)) return v;
    try {
      v.vragen.Vul(std::move(inhoud));
    } catch (const std::length_error&) {
      v.fout = TeGrootOmTeLezen;
    } catch (const std::bad_alloc&) {
      v.fout = TeGrootOmTeLezen;
    }
    return v;
  }
  // The menu file is MENUS/MENUS.TXT beside the program, and DATA is beside MENUS.
  const fs::path menuMap = fs::absolute(fs::path(v.bestand)).lexically_normal().parent_path();
  v.dataMap = VindBestand(menuMap.parent_path().string(), "DATA");
  MenuOordeel o = BeoordeelMenu(inhoud, MapBron(v.dataMap, lees), maat);
  v.categorieen = std::move(o.categorieen);
  v.meldingen = std::move(o.bevindingen);
  if (std::optional<Bevinding> plek = BeoordeelMenuPlek(fs::absolute(fs::path(v.bestand)).lexically_normal())) {
    v.meldingen.insert(v.meldingen.begin(), std::move(*plek));
  }
  // A new menu saved in DATA, while the quiz still reads the old one.
  for (const std::string& n : Namen(v.dataMap)) {
    const std::string ander = v.dataMap + "/" + n;
    if (BepaalSoort(n) != Soort::Menu || !BestandBestaat(ander)) continue;
    struct stat nieuw, oud;
    const bool nieuwer = ::stat(ander.c_str(), &nieuw) == 0 && ::stat(v.bestand.c_str(), &oud) == 0 &&
                         nieuw.st_mtime > oud.st_mtime;
    v.meldingen.push_back({0, Ernst::LetOp, code::NieuwerMenu,
                           "In de map DATA staat ook een menubestand, " + Aangehaald("DATA/" + n) +
                               (nieuwer ? ", nieuwer dan dit menu" : "") +
                               ". De quiz leest alleen MENUS.TXT in de map MENUS. Staat het goede menu in DATA, "
                               "zet het dan in de map MENUS in plaats van het oude, met de naam MENUS.TXT.",
                           {}});
  }
  std::error_code ec;
  if (!fs::is_directory(v.dataMap, ec)) {
    v.meldingen.insert(v.meldingen.begin(),
                       {0, Ernst::Fout, code::GeenDataMap, GeenDataMapUitleg, {}});
  }
  return v;
}

Telling Tel(const Verslag& verslag) {
  Telling t;
  if (verslag.fout) ++t.fouten;
  Tel(verslag.meldingen, t);
  for (const CategorieVerslag& c : verslag.categorieen) {
    for (const OnderwerpVerslag& o : c.onderwerpen) Tel(o.meldingen, t);
  }
  return t;
}

std::string Aantal(std::size_t n, std::string_view enkelvoud, std::string_view meervoud) {
  return std::to_string(n) + ' ' + std::string(n == 1 ? enkelvoud : meervoud);
}

}  // namespace quiz::check
