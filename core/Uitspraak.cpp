#include "core/Uitspraak.h"

#include "core/Tekst.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quiz {

namespace {

std::string_view ZonderBlanco(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// One code point read from UTF-8; a byte that starts no valid sequence is
// read as a code point of its own, so nothing is ever lost.
struct Teken {
  char32_t c;
  std::size_t lengte;
  bool geldig;
};

Teken LeesTeken(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return {b, 1, true};
  std::size_t n = 0;
  char32_t c = 0;
  if (b >= 0xC2 && b <= 0xDF) {
    n = 1;
    c = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 2;
    c = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 3;
    c = b & 0x07;
  } else {
    return {b, 1, false};
  }
  if (i + n >= s.size()) return {b, 1, false};
  for (std::size_t k = 1; k <= n; ++k) {
    const auto v = static_cast<unsigned char>(s[i + k]);
    if ((v & 0xC0) != 0x80) return {b, 1, false};
    c = (c << 6) | (v & 0x3F);
  }
  // Overlong forms, surrogates and what lies beyond Unicode are no text.
  const char32_t minimum = n == 1 ? 0x80 : n == 2 ? 0x800 : 0x10000;
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {b, 1, false};
  return {c, n + 1, true};
}

bool IsCijfer(char32_t c) { return c >= '0' && c <= '9'; }

// Letters of the scripts that Dutch classroom texts use: ASCII and the Latin
// letters with accents (not the signs × and ÷ that sit among them).
bool IsLetter(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

bool IsBlanco(char32_t c) { return c == ' ' || c == '\t' || c == 0xA0; }

// ---------------------------------------------------------------------------
// Numbers as Dutch words.

constexpr std::array<std::string_view, 20> kEenheden = {
    "nul",   "een",   "twee",    "drie",     "vier",     "vijf",    "zes",
    "zeven", "acht",  "negen",   "tien",     "elf",      "twaalf",  "dertien",
    "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien"};
constexpr std::array<std::string_view, 10> kTientallen = {
    "", "", "twintig", "dertig", "veertig", "vijftig", "zestig", "zeventig", "tachtig", "negentig"};

// The cardinal number `n` as one Dutch word ("tweeëntwintig"). @pre n < 10^6
std::string Hoofdtelwoord(std::uint32_t n) {
  if (n < 20) return std::string(kEenheden[n]);
  if (n < 100) {
    const std::uint32_t eenheid = n % 10;
    std::string tiental(kTientallen[n / 10]);
    if (eenheid == 0) return tiental;
    std::string w(kEenheden[eenheid]);
    // "tweeëntwintig": a trema where "en" follows a word ending in "e".
    w += w.back() == 'e' ? "\xC3\xABn" : "en";
    return w + tiental;
  }
  if (n < 1000) {
    const std::uint32_t honderdtal = n / 100;
    std::string w = honderdtal == 1 ? "honderd" : std::string(kEenheden[honderdtal]) + "honderd";
    return n % 100 == 0 ? w : w + Hoofdtelwoord(n % 100);
  }
  const std::uint32_t duizendtal = n / 1000;
  std::string w = duizendtal == 1 ? "duizend" : Hoofdtelwoord(duizendtal) + "duizend";
  return n % 1000 == 0 ? w : w + Hoofdtelwoord(n % 1000);
}

bool EindigtOp(std::string_view s, std::string_view eind) {
  return s.size() >= eind.size() && s.substr(s.size() - eind.size()) == eind;
}

// The ordinal number `n` as one Dutch word ("derde", "honderdeerste").
// @pre 0 < n < 10^6
std::string Rangtelwoord(std::uint32_t n) {
  std::string w = Hoofdtelwoord(n);
  if (EindigtOp(w, "een")) return w.substr(0, w.size() - 3) + "eerste";
  if (EindigtOp(w, "drie")) return w.substr(0, w.size() - 4) + "derde";
  if (EindigtOp(w, "acht") || EindigtOp(w, "tig") || EindigtOp(w, "honderd") || EindigtOp(w, "duizend")) {
    return w + "ste";
  }
  return w + "de";
}

// The value of a run of digits, when it has at most six of them.
std::optional<std::uint32_t> Waarde(std::string_view cijfers) {
  if (cijfers.empty() || cijfers.size() > 6) return std::nullopt;
  std::uint32_t n = 0;
  for (const char c : cijfers) n = n * 10 + static_cast<std::uint32_t>(c - '0');
  return n;
}

// A king's number in Roman numerals, I to XXXIX, in its one correct form.
std::optional<std::uint32_t> RomeinsGetal(std::string_view s) {
  static constexpr std::array<std::string_view, 10> kEen = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  static constexpr std::array<std::string_view, 4> kTien = {"", "X", "XX", "XXX"};
  if (s.empty() || s.size() > 8 || s.find_first_not_of("IVX") != std::string_view::npos) return std::nullopt;
  for (std::uint32_t n = 1; n < 40; ++n) {
    if (std::string(kTien[n / 10]) + std::string(kEen[n % 10]) == s) return n;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// The text in pieces: runs of digits, runs of letters, runs of blanks, and
// every other code point on its own.

enum class Soort { Getal, Woord, Blanco, Teken };

struct Stuk {
  Soort soort;
  std::string_view tekst;
  char32_t teken;  // the code point of a Teken
  std::size_t begin;
};

std::vector<Stuk> InStukken(std::string_view s) {
  std::vector<Stuk> stukken;
  std::size_t i = 0;
  while (i < s.size()) {
    const Teken t = LeesTeken(s, i);
    Soort soort = Soort::Teken;
    if (t.geldig && IsCijfer(t.c)) soort = Soort::Getal;
    else if (t.geldig && IsLetter(t.c)) soort = Soort::Woord;
    else if (t.geldig && IsBlanco(t.c)) soort = Soort::Blanco;
    std::size_t j = i + t.lengte;
    if (soort != Soort::Teken) {
      while (j < s.size()) {
        const Teken v = LeesTeken(s, j);
        const bool zelfde = v.geldig && ((soort == Soort::Getal && IsCijfer(v.c)) ||
                                         (soort == Soort::Woord && IsLetter(v.c)) ||
                                         (soort == Soort::Blanco && IsBlanco(v.c)));
        if (!zelfde) break;
        j += v.lengte;
      }
    }
    stukken.push_back({soort, s.substr(i, j - i), t.c, i});
    i = j;
  }
  return stukken;
}

// The vulgar fractions, as the Dutch say them.
std::optional<std::string_view> BreukTeken(char32_t c) {
  switch (c) {
    case 0xBD: return "een half";
    case 0xBC: return "een kwart";
    case 0xBE: return "drie kwart";
    case 0x2153: return "een derde";
    case 0x2154: return "twee derde";
    case 0x215B: return "een achtste";
    case 0x215C: return "drie achtste";
    case 0x215D: return "vijf achtste";
    case 0x215E: return "zeven achtste";
    default: return std::nullopt;
  }
}

// Abbreviations written out, matched at the start of a word and followed by
// no letter or digit. A capital at the start stays a capital.
struct Afkorting {
  std::string_view kort;
  std::string_view voluit;
};
constexpr std::array<Afkorting, 17> kAfkortingen = {{
    {"bijv.", "bijvoorbeeld"},
    {"bv.", "bijvoorbeeld"},
    {"o.a.", "onder andere"},
    {"a.u.b.", "alsjeblieft"},
    {"d.w.z.", "dat wil zeggen"},
    {"i.p.v.", "in plaats van"},
    {"m.a.w.", "met andere woorden"},
    {"z.s.m.", "zo snel mogelijk"},
    {"t/m", "tot en met"},
    {"enz.", "enzovoort"},
    {"blz.", "bladzijde"},
    {"ca.", "ongeveer"},
    {"nr.", "nummer"},
    {"incl.", "inclusief"},
    {"excl.", "exclusief"},
    {"dhr.", "meneer"},
    {"mevr.", "mevrouw"},
}};

// Units after a number; Dutch says them in the singular ("5 kilometer").
struct Eenheid {
  std::string_view kort;
  std::string_view voluit;
};
constexpr std::array<Eenheid, 12> kEenheidNamen = {{
    {"km", "kilometer"},
    {"m", "meter"},
    {"dm", "decimeter"},
    {"cm", "centimeter"},
    {"mm", "millimeter"},
    {"kg", "kilo"},
    {"g", "gram"},
    {"mg", "milligram"},
    {"l", "liter"},
    {"dl", "deciliter"},
    {"cl", "centiliter"},
    {"ml", "milliliter"},
}};

// The Dutch names of the letters, written so that espeak-ng's Dutch voice
// says them as a teacher does ("vee" for v, where the voice left to itself
// says "fee"; "èr" for r, where "er" would be heard as the word).
constexpr std::array<std::string_view, 26> kLetternamen = {
    "aa", "bee", "cee", "dee", "ee",  "ef",  "gee", "haa", "ie",  "jee", "kaa", "el",  "em",
    "en", "oo",  "pee", "kuu", "\xC3\xA8r", "es", "tee", "uu", "vee", "wee", "iks", "ypsilon", "zet"};

std::string_view NaamVanLetter(char c) {
  if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return kLetternamen[static_cast<std::size_t>(c - 'a')];
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsHoofdletter(char c) { return c >= 'A' && c <= 'Z'; }

// Abbreviations in capitals that are said as a word, not letter by letter;
// and words that a text writes in capitals for weight.
constexpr std::array<std::string_view, 16> kWoordAfkortingen = {
    "NAVO", "NATO", "NASA", "UNESCO", "UNICEF", "HAVO", "MAVO", "AIDS",
    "OPEC", "IJ",   "STOP", "START",  "JA",     "NEE",  "NIET", "GEEN"};

// Names and loanwords that the Dutch voice misreads, one per line: the word
// as it is written, "=", and how to write it for the voice. A word written
// with a small letter also matches when a sentence starts with it.
constexpr std::string_view kUitspraaklijst = R"(
Texel = Tessel
Curaçao = Kurasau
Ruyter = Ruiter
Caesar = Seezar
stopwatch = stopwotsj
stopwatches = stopwotsjes
skatebaan = skeetbaan
skateboard = skeetbord
skaten = skeeten
computer = kompjoeter
)";

struct Uitspraakregel {
  std::string_view geschreven;
  std::string_view gezegd;
};

const std::vector<Uitspraakregel>& Uitspraaklijst() {
  static const std::vector<Uitspraakregel> lijst = [] {
    std::vector<Uitspraakregel> l;
    std::string_view rest = kUitspraaklijst;
    while (!rest.empty()) {
      const std::size_t eind = rest.find('\n');
      const std::string_view regel = rest.substr(0, eind);
      rest = eind == std::string_view::npos ? std::string_view() : rest.substr(eind + 1);
      const std::size_t is = regel.find('=');
      if (is == std::string_view::npos) continue;
      l.push_back({ZonderBlanco(regel.substr(0, is)), ZonderBlanco(regel.substr(is + 1))});
    }
    return l;
  }();
  return lijst;
}

// A year from 1100 to 1999 as a Dutch speaker says it:
// "zestienhonderdachtenveertig". @pre 1100 <= n <= 1999
std::string Jaartal(std::uint32_t n) {
  std::string w = Hoofdtelwoord(n / 100) + "honderd";
  return n % 100 == 0 ? w : w + Hoofdtelwoord(n % 100);
}

std::optional<std::uint32_t> JaarWaarde(std::string_view cijfers) {
  if (cijfers.size() != 4) return std::nullopt;
  const auto n = Waarde(cijfers);
  if (!n || *n < 1100 || *n > 1999) return std::nullopt;
  return n;
}

// Words after which a number of four digits is a year.
bool IsJaarWoord(std::string_view w) {
  static constexpr std::string_view woorden[] = {
      "in",      "rond",     "sinds", "na",    "voor",     "van",       "tot",     "vanaf",
      "jaar",    "omstreeks", "tussen", "januari", "februari", "maart", "april", "mei",
      "juni",    "juli",     "augustus", "september", "oktober", "november", "december"};
  const std::string klein = KleineLetters(w);
  for (std::string_view j : woorden) {
    if (klein == j) return true;
  }
  return false;
}

class Uitspraak {
 public:
  explicit Uitspraak(std::string_view tekst) : tekst_(tekst), s_(InStukken(tekst)) {
    int woorden = 0;
    for (const Stuk& st : s_) {
      if (st.soort != Soort::Woord) continue;
      ++woorden;
      if (KleineLetters(st.tekst) == "cent") centGenoemd_ = true;
      for (const char c : st.tekst) {
        if (c >= 'a' && c <= 'z') kleineLetters_ = true;
      }
    }
    // One word alone ("RIVM" as an answer) is no text in capitals.
    if (woorden == 1) kleineLetters_ = true;
  }

  std::string Maak() {
    std::size_t i = 0;
    while (i < s_.size()) i = Stap(i);
    return std::move(uit_);
  }

 private:
  // --- looking around --------------------------------------------------

  bool Is(std::size_t i, Soort soort) const { return i < s_.size() && s_[i].soort == soort; }
  bool IsTeken(std::size_t i, char32_t c) const { return Is(i, Soort::Teken) && s_[i].teken == c; }
  bool IsBreukTeken(std::size_t i) const { return Is(i, Soort::Teken) && BreukTeken(s_[i].teken).has_value(); }

  // The piece before `i`, passing over one run of blanks; npos when none.
  std::size_t Vorige(std::size_t i) const {
    if (i == 0) return npos;
    --i;
    if (s_[i].soort == Soort::Blanco) {
      if (i == 0) return npos;
      --i;
    }
    return i;
  }
  std::size_t Volgende(std::size_t i) const {
    ++i;
    if (Is(i, Soort::Blanco)) ++i;
    return i < s_.size() ? i : npos;
  }
  // A piece that ends a number: its digits, a fraction sign, a closing bracket.
  bool EindigtGetal(std::size_t i) const {
    return i != npos && (Is(i, Soort::Getal) || IsBreukTeken(i) || IsTeken(i, ')'));
  }
  bool BegintGetal(std::size_t i) const {
    return i != npos && (Is(i, Soort::Getal) || IsBreukTeken(i) || IsTeken(i, '(') || IsTeken(i, 0x20AC));
  }

  // --- writing ------------------------------------------------------------

  // Words in place of a sign: blanks around them where the text had none.
  void Zeg(std::string_view woorden) {
    if (!uit_.empty() && uit_.back() != ' ' && uit_.back() != '(') uit_ += ' ';
    uit_ += woorden;
    spatieNodig_ = true;
  }
  void Kopieer(std::size_t i) {
    if (spatieNodig_ && (s_[i].soort == Soort::Getal || s_[i].soort == Soort::Woord ||
                         IsBreukTeken(i) || IsTeken(i, '('))) {
      uit_ += ' ';
    }
    spatieNodig_ = false;
    uit_ += s_[i].tekst;
  }

  // --- the rules ------------------------------------------------------------

  // Handles the piece at `i` and perhaps some after it; returns the next.
  std::size_t Stap(std::size_t i) {
    const Stuk& st = s_[i];
    switch (st.soort) {
      case Soort::Getal:
        if (auto n = Tijd(i)) return *n;
        if (auto n = JaartalNa(i)) return *n;
        if (auto n = Rangtelwoorden(i)) return *n;
        if (auto n = Breuk(i)) return *n;
        if (auto n = Kommagetal(i)) return *n;
        break;
      case Soort::Woord:
        if (auto n = Afkortingen(i)) return *n;
        if (auto n = Keer(i)) return *n;
        if (auto n = EenheidNa(i)) return *n;
        if (auto n = Koningsnummer(i)) return *n;
        if (auto n = OfTussenWoorden(i)) return *n;
        if (auto n = UitDeLijst(i)) return *n;
        if (auto n = LosseLetter(i)) return *n;
        if (auto n = Letterwoord(i)) return *n;
        break;
      case Soort::Blanco:
        break;
      case Soort::Teken:
        if (auto n = TekenRegel(i)) return *n;
        break;
    }
    Kopieer(i);
    return i + 1;
  }

  // "14:00": "veertien uur"; "07:05": "zeven uur vijf", as a digital clock
  // is read (saying "vijf over zeven" would answer a question that asks how
  // a digital time is said).
  std::optional<std::size_t> Tijd(std::size_t i) {
    if (!IsTeken(i + 1, ':') || !IsTijd(i + 1)) return std::nullopt;
    if (i > 0 && (IsTeken(i - 1, ':') || IsTeken(i - 1, '.') || IsTeken(i - 1, ','))) return std::nullopt;
    if (IsTeken(i + 3, ':') && Is(i + 4, Soort::Getal)) return std::nullopt;  // 10:30:15
    const std::uint32_t uren = *Waarde(s_[i].tekst);
    const std::uint32_t minuten = *Waarde(s_[i + 2].tekst);
    std::string w = quiz::Hoofdtelwoord(uren) + " uur";
    if (minuten > 0) w += " " + quiz::Hoofdtelwoord(minuten);
    Zeg(w);
    return i + 3;
  }

  // "in 1648": "in zestienhonderdachtenveertig"; "1568-1648": both years.
  // Only after a word that asks for a year, so that "1250 gram" and sums
  // keep their thousands.
  std::optional<std::size_t> JaartalNa(std::size_t i) {
    const auto jaar = JaarWaarde(s_[i].tekst);
    if (!jaar || !IsLosGetal(i)) return std::nullopt;
    const std::size_t v = Vorige(i);
    const bool isJaar = jaarBereik_ ||
                        (v != npos && Is(v, Soort::Woord) && Is(i - 1, Soort::Blanco) && IsJaarWoord(s_[v].tekst));
    jaarBereik_ = false;
    if (!isJaar) return std::nullopt;
    Zeg(Jaartal(*jaar));
    // A range's dash between two years is "tot".
    const std::size_t n = Volgende(i);
    if (n != npos && (IsTeken(n, '-') || IsTeken(n, 0x2013))) {
      const std::size_t m = Volgende(n);
      if (m != npos && Is(m, Soort::Getal) && JaarWaarde(s_[m].tekst)) {
        Zeg("tot");
        jaarBereik_ = true;
        return n + 1;
      }
    }
    return i + 1;
  }

  // A number on its own: no decimal comma or thousands point against it, no
  // amount or unit after it.
  bool IsLosGetal(std::size_t i) const {
    if (i > 0 && (IsTeken(i - 1, '.') || IsTeken(i - 1, ',') || IsTeken(i - 1, 0x20AC))) return false;
    if ((IsTeken(i + 1, '.') || IsTeken(i + 1, ',')) && Is(i + 2, Soort::Getal)) return false;
    const std::size_t n = Volgende(i);
    if (n == npos) return true;
    if (IsTeken(n, 0x20AC) || IsTeken(n, '%')) return false;
    if (Is(n, Soort::Woord)) {
      const std::string w = KleineLetters(s_[n].tekst);
      if (w == "euro" || w == "cent") return false;
      for (const auto& e : kEenheidNamen) {
        if (w == e.kort || w == e.voluit) return false;
      }
    }
    return true;
  }

  // Names and loanwords from the list, as the voice must be told them.
  std::optional<std::size_t> UitDeLijst(std::size_t i) {
    const std::string_view w = s_[i].tekst;
    for (const auto& r : Uitspraaklijst()) {
      if (w == r.geschreven) {
        Zeg(r.gezegd);
        return i + 1;
      }
      // "Stopwatch" at the start of a sentence.
      if (w.size() == r.geschreven.size() && IsHoofdletter(w[0]) && !IsHoofdletter(r.geschreven[0]) &&
          w[0] - 'A' + 'a' == r.geschreven[0] && w.substr(1) == r.geschreven.substr(1)) {
        std::string gezegd(r.gezegd);
        gezegd[0] = static_cast<char>(gezegd[0] - 'a' + 'A');
        Zeg(gezegd);
        return i + 1;
      }
    }
    return std::nullopt;
  }

  // A letter on its own ("de letter v", "m...s", "plan B") by its name. Not
  // the letters of "'s", "zo'n", "e-mail" or "A4"; not "u", which the voice
  // says as its name anyway and a reader knows as a word; not "I", a king's
  // number or English.
  std::optional<std::size_t> LosseLetter(std::size_t i) {
    const std::string_view w = s_[i].tekst;
    if (w.size() != 1 || !IsAsciiLetter(w[0]) || w == "u" || w == "I") return std::nullopt;
    const auto isAanhaling = [this](std::size_t j) {
      return IsTeken(j, '\'') || IsTeken(j, 0x2019) || IsTeken(j, '-');
    };
    if ((i > 0 && isAanhaling(i - 1)) || isAanhaling(i + 1)) return std::nullopt;
    // "A4", "K3": a code, said as the voice reads it.
    if ((i > 0 && Is(i - 1, Soort::Getal)) || Is(i + 1, Soort::Getal)) return std::nullopt;
    Zeg(NaamVanLetter(w[0]));
    return i + 1;
  }

  // An abbreviation in capitals ("VOC", "RIVM") letter by letter, unless it
  // is said as a word ("NAVO"). A text in capitals throughout is left alone:
  // its capitals are no abbreviations.
  std::optional<std::size_t> Letterwoord(std::size_t i) {
    const std::string_view w = s_[i].tekst;
    if (!kleineLetters_ || w.size() < 2 || w.size() > 6) return std::nullopt;
    for (const char c : w) {
      if (!IsHoofdletter(c)) return std::nullopt;
    }
    // "II", "XIV", "IIII": a Roman number, right or wrong, not letters.
    if (w.find('I') != std::string_view::npos && w.find_first_not_of("IVX") == std::string_view::npos) {
      return std::nullopt;
    }
    for (std::string_view a : kWoordAfkortingen) {
      if (w == a) return std::nullopt;
    }
    std::string namen;
    for (const char c : w) {
      if (!namen.empty()) namen += ' ';
      namen += NaamVanLetter(c);
    }
    Zeg(namen);
    return i + 1;
  }

  // "1e", "3de", "8ste": the ordinal as a word.
  std::optional<std::size_t> Rangtelwoorden(std::size_t i) {
    if (!Is(i + 1, Soort::Woord)) return std::nullopt;
    const std::string_view achter = s_[i + 1].tekst;
    if (achter != "e" && achter != "de" && achter != "ste") return std::nullopt;
    const auto n = Waarde(s_[i].tekst);
    if (!n || *n == 0) return std::nullopt;
    Zeg(quiz::Rangtelwoord(*n));
    return i + 2;
  }

  // "3/8": "drie achtste"; "2 1/2": "2 en een half". Dates (1/2/2020) stay.
  std::optional<std::size_t> Breuk(std::size_t i) {
    if (!IsTeken(i + 1, '/') || !Is(i + 2, Soort::Getal)) return std::nullopt;
    if ((i > 0 && IsTeken(i - 1, '/')) || IsTeken(i + 3, '/')) return std::nullopt;
    const auto teller = Waarde(s_[i].tekst);
    const auto noemer = Waarde(s_[i + 2].tekst);
    if (!teller || !noemer || *noemer < 2) return std::nullopt;
    if (i >= 2 && Is(i - 1, Soort::Blanco) && Is(i - 2, Soort::Getal) && !(i >= 3 && IsTeken(i - 3, '/'))) {
      Zeg("en");
    }
    std::string w = *teller == 1 ? std::string("een") : std::string(s_[i].tekst);
    w += ' ';
    if (*noemer == 2) w += *teller == 1 ? "half" : "halve";
    else if (*noemer == 4) w += "kwart";
    else w += quiz::Rangtelwoord(*noemer);
    Zeg(w);
    return i + 3;
  }

  // "2,5": "2 komma 5"; "0,05": "0 komma 0 5"; "12,50 euro": "12 euro 50".
  // A list of numbers ("1,2,3") stays as it is.
  std::optional<std::size_t> Kommagetal(std::size_t i) {
    if (!IsTeken(i + 1, ',') || !Is(i + 2, Soort::Getal)) return std::nullopt;
    if ((i >= 1 && IsTeken(i - 1, ',')) || (IsTeken(i + 3, ',') && Is(i + 4, Soort::Getal))) return std::nullopt;
    const std::string_view heel = s_[i].tekst;
    const std::string_view deel = s_[i + 2].tekst;
    if (Is(i + 3, Soort::Blanco) && Is(i + 4, Soort::Woord) && KleineLetters(s_[i + 4].tekst) == "euro" &&
        deel.size() <= 2) {
      Bedrag(heel, deel);
      return i + 5;
    }
    Kopieer(i);
    Zeg("komma");
    if (deel.size() <= 3 && deel.front() != '0') {
      Zeg(deel);
    } else {
      // Digit by digit, as a teacher reads 0,05 or 3,14159.
      for (const char c : deel) Zeg(std::string_view(&c, 1));
    }
    return i + 3;
  }

  // An amount in euros and cents, as it is said.
  void Bedrag(std::string_view euros, std::string_view centen) {
    std::string c(centen);
    if (c.size() == 1) c += '0';  // "€ 2,5" is 2 euro 50
    while (c.size() > 1 && c.front() == '0') c.erase(0, 1);
    const bool geenEuros = euros.find_first_not_of("0.") == std::string_view::npos;
    if (c.empty() || c == "0") {
      Zeg(std::string(euros) + " euro");
    } else if (geenEuros && !centGenoemd_) {
      Zeg(c + " cent");
    } else if (geenEuros) {
      // "Hoeveel cent is € 0,75?" must not say "75 cent".
      Zeg("0 euro " + c);
    } else {
      Zeg(std::string(euros) + " euro " + c);
    }
  }

  std::optional<std::size_t> Afkortingen(std::size_t i) {
    if (i > 0 && Is(i - 1, Soort::Getal)) return std::nullopt;
    const std::string_view rest = tekst_.substr(s_[i].begin);
    for (const auto& a : kAfkortingen) {
      if (rest.size() < a.kort.size()) continue;
      std::string begin(rest.substr(0, a.kort.size()));
      const bool hoofdletter = begin[0] >= 'A' && begin[0] <= 'Z';
      if (hoofdletter) begin[0] = static_cast<char>(begin[0] - 'A' + 'a');
      if (begin != a.kort) continue;
      const std::size_t eind = s_[i].begin + a.kort.size();
      if (eind < tekst_.size()) {
        const Teken na = LeesTeken(tekst_, eind);
        if (na.geldig && (IsLetter(na.c) || IsCijfer(na.c))) continue;
      }
      std::string voluit(a.voluit);
      if (hoofdletter) voluit[0] = static_cast<char>(voluit[0] - 'a' + 'A');
      Zeg(voluit);
      std::size_t j = i;
      while (j < s_.size() && s_[j].begin < eind) ++j;
      return j;
    }
    return std::nullopt;
  }

  // "2 x 3", "2x3", "3x per week": "keer". A capital X only between numbers.
  std::optional<std::size_t> Keer(std::size_t i) {
    const std::string_view w = s_[i].tekst;
    if (w != "x" && w != "X") return std::nullopt;
    if (!EindigtGetal(Vorige(i))) return std::nullopt;
    if (w == "X" && !BegintGetal(Volgende(i))) return std::nullopt;
    Zeg("keer");
    return i + 1;
  }

  // "5 km": "5 kilometer"; "10 m²": "10 vierkante meter"; "50 km/u":
  // "50 kilometer per uur".
  std::optional<std::size_t> EenheidNa(std::size_t i) {
    if (!EindigtGetal(Vorige(i))) return std::nullopt;
    for (const auto& e : kEenheidNamen) {
      if (s_[i].tekst != e.kort) continue;
      if (IsTeken(i + 1, 0xB2) || IsTeken(i + 1, 0xB3)) {
        Zeg(std::string(IsTeken(i + 1, 0xB2) ? "vierkante " : "kubieke ") + std::string(e.voluit));
        return i + 2;
      }
      if (IsTeken(i + 1, '/') && Is(i + 2, Soort::Woord) && (s_[i + 2].tekst == "u" || s_[i + 2].tekst == "h")) {
        Zeg(std::string(e.voluit) + " per uur");
        return i + 3;
      }
      Zeg(e.voluit);
      return i + 1;
    }
    return std::nullopt;
  }

  // "Willem III": "Willem de derde", only right after a name (a capital
  // followed by small letters), so that "ik" or a lone "I" stays as it is.
  std::optional<std::size_t> Koningsnummer(std::size_t i) {
    const auto n = RomeinsGetal(s_[i].tekst);
    if (!n || i < 2 || !Is(i - 1, Soort::Blanco) || s_[i - 1].tekst != " " || !Is(i - 2, Soort::Woord)) {
      return std::nullopt;
    }
    const std::string_view naam = s_[i - 2].tekst;
    if (naam.size() < 2 || !(naam[0] >= 'A' && naam[0] <= 'Z') || !(naam[1] >= 'a' && naam[1] <= 'z')) {
      return std::nullopt;
    }
    if (*n == 1 && (IsEngelseIk(i) || IsEngelsVoorIk(naam))) return std::nullopt;
    Zeg("de " + quiz::Rangtelwoord(*n));
    return i + 1;
  }

  // The English "I" of "Yes I can" or "Then I'm late" after a capitalised
  // word: an apostrophe or a verb that English puts after "I" follows it.
  // ("was" is left out: "Willem I was koning" is Dutch.)
  bool IsEngelseIk(std::size_t i) const {
    if (IsTeken(i + 1, '\'') || IsTeken(i + 1, 0x2019)) return true;
    const std::size_t v = Volgende(i);
    if (v == npos || !Is(v, Soort::Woord)) return false;
    static constexpr std::string_view werkwoorden[] = {
        "am",   "can",  "could", "did",    "do",     "don",   "feel",  "get",   "go",    "got",
        "had",  "have", "hope",  "know",   "like",   "live",  "love",  "may",   "might", "must",
        "need", "play", "saw",   "see",    "should", "think", "want",  "went",  "will",  "would",
        "also", "always", "never", "often", "really", "usually", "just", "read", "eat"};
    for (std::string_view w : werkwoorden) {
      if (s_[v].tekst == w) return true;
    }
    return false;
  }

  // An English word that puts a capitalised word before "I" ("Can I go?",
  // "May I", "Then I"): no king is called Can.
  static bool IsEngelsVoorIk(std::string_view naam) {
    static constexpr std::string_view woorden[] = {
        "Am",  "And",  "But",   "Can",   "Could", "Did",  "Do",    "Have", "Here", "How",  "If",
        "May", "Must", "Now",   "Shall", "Should", "So",  "Then",  "Today", "What", "When", "Where",
        "Why", "Will", "Would", "Yes",   "No",    "Sorry", "Please", "Maybe", "Could", "Tomorrow"};
    for (std::string_view w : woorden) {
      if (naam == w) return true;
    }
    return false;
  }

  // "en/of": "en of".
  std::optional<std::size_t> OfTussenWoorden(std::size_t i) {
    if (!IsTeken(i + 1, '/') || !Is(i + 2, Soort::Woord)) return std::nullopt;
    Kopieer(i);
    Zeg("of");
    return i + 2;
  }

  std::optional<std::size_t> TekenRegel(std::size_t i) {
    const char32_t c = s_[i].teken;
    const bool getalVoor = EindigtGetal(Vorige(i));
    const bool getalNa = BegintGetal(Volgende(i));
    if (auto breuk = BreukTeken(c)) {
      if (i > 0 && Is(i - 1, Soort::Getal)) Zeg("en");  // "2½"
      Zeg(*breuk);
      return i + 1;
    }
    switch (c) {
      case 0xD7:  // ×
        Zeg("keer");
        return i + 1;
      case 0xF7:  // ÷
        Zeg("gedeeld door");
        return i + 1;
      case ':':
        if (!getalVoor || !getalNa) return std::nullopt;
        if (IsTijd(i)) return std::nullopt;
        Zeg("gedeeld door");
        return i + 1;
      case '-':
      case 0x2013:  // en dash
      case 0x2212:  // minus sign
        return Min(i, getalVoor, getalNa);
      case '+':
        Zeg("plus");
        return i + 1;
      case '=':
        Zeg("is");
        return i + 1;
      case '%':
        Zeg("procent");
        return i + 1;
      case 0xB0:  // °
        if (Is(i + 1, Soort::Woord) && s_[i + 1].tekst == "C") {
          Zeg("graden Celsius");
          return i + 2;
        }
        Zeg("graden");
        return i + 1;
      case '&':
        Zeg("en");
        return i + 1;
      case 0x20AC:  // €
        return Euro(i);
      case 0x2026:  // …
        Zeg("puntje puntje puntje");
        return i + 1;
      case '.':
      case '_': {
        std::size_t j = i;
        while (IsTeken(j, c)) ++j;
        if (j - i < (c == '.' ? 3u : 2u)) return std::nullopt;
        Zeg("puntje puntje puntje");
        return j;
      }
      default:
        return std::nullopt;
    }
  }

  // "10:30" is a time and espeak reads it well; "14 : 2" and "270:9" are sums.
  bool IsTijd(std::size_t i) const {
    if (i == 0 || !Is(i - 1, Soort::Getal) || !Is(i + 1, Soort::Getal)) return false;
    const std::string_view uren = s_[i - 1].tekst;
    const std::string_view minuten = s_[i + 1].tekst;
    if (uren.size() > 2 || minuten.size() != 2) return false;
    return *Waarde(uren) <= 24 && *Waarde(minuten) < 60;
  }

  // A minus between numbers, spaced or a real minus sign: "min". Unspaced
  // between two whole numbers it is a range when the first is the smaller
  // ("groep 3-4": "3 tot 4"). Before a number that nothing precedes: "-5" is
  // "min 5".
  std::optional<std::size_t> Min(std::size_t i, bool getalVoor, bool getalNa) {
    const bool spaties = (i > 0 && Is(i - 1, Soort::Blanco)) || Is(i + 1, Soort::Blanco);
    if (getalVoor && getalNa) {
      if (!spaties && s_[i].teken != 0x2212 && i > 0 && Is(i - 1, Soort::Getal) && Is(i + 1, Soort::Getal) &&
          !IsTeken(i + 2, '/')) {
        const auto links = Waarde(s_[i - 1].tekst);
        const auto rechts = Waarde(s_[i + 1].tekst);
        if (links && rechts && *links < *rechts) {
          Zeg("tot");
          return i + 1;
        }
      }
      Zeg("min");
      return i + 1;
    }
    if (!getalVoor && Is(i + 1, Soort::Getal) && (i == 0 || Is(i - 1, Soort::Blanco) || IsTeken(i - 1, '('))) {
      Zeg("min");
      return i + 1;
    }
    return std::nullopt;
  }

  // "€ 12,90": "12 euro 90"; "€ 0,50": "50 cent"; "€ 12,-": "12 euro".
  std::size_t Euro(std::size_t i) {
    std::size_t j = i + 1;
    if (Is(j, Soort::Blanco)) ++j;
    if (!Is(j, Soort::Getal)) {
      Zeg("euro");
      return i + 1;
    }
    std::size_t eind = j + 1;
    while (IsTeken(eind, '.') && Is(eind + 1, Soort::Getal) && s_[eind + 1].tekst.size() == 3) eind += 2;
    const std::string_view euros = tekst_.substr(s_[j].begin, s_[eind - 1].begin + s_[eind - 1].tekst.size() - s_[j].begin);
    std::string_view centen;
    if (IsTeken(eind, ',')) {
      if (Is(eind + 1, Soort::Getal) && s_[eind + 1].tekst.size() <= 2) {
        centen = s_[eind + 1].tekst;
        eind += 2;
      } else if (IsTeken(eind + 1, '-') || IsTeken(eind + 1, 0x2013)) {
        eind += 2;
      }
    }
    Bedrag(euros, centen);
    return eind;
  }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  std::string_view tekst_;
  std::vector<Stuk> s_;
  std::string uit_;
  bool spatieNodig_ = false;
  bool centGenoemd_ = false;    // the text speaks of cents itself
  bool kleineLetters_ = false;  // the text is not in capitals throughout
  bool jaarBereik_ = false;     // a range of years goes on with its second
};

// ---------------------------------------------------------------------------
// Spelling.

// Accented letters: the plain letter and the name of its sign.
struct Accent {
  char32_t c;
  std::string_view letter;
  std::string_view teken;
};
constexpr std::array<Accent, 24> kAccenten = {{
    {0xE0, "a", "accent grave"},       {0xE1, "a", "accent aigu"},  {0xE2, "a", "accent circonflexe"},
    {0xE4, "a", "trema"},              {0xE8, "e", "accent grave"}, {0xE9, "e", "accent aigu"},
    {0xEA, "e", "accent circonflexe"}, {0xEB, "e", "trema"},        {0xEC, "i", "accent grave"},
    {0xED, "i", "accent aigu"},        {0xEE, "i", "accent circonflexe"}, {0xEF, "i", "trema"},
    {0xF2, "o", "accent grave"},       {0xF3, "o", "accent aigu"},  {0xF4, "o", "accent circonflexe"},
    {0xF6, "o", "trema"},              {0xF9, "u", "accent grave"}, {0xFA, "u", "accent aigu"},
    {0xFB, "u", "accent circonflexe"}, {0xFC, "u", "trema"},        {0xE7, "c", "cedille"},
    {0xF1, "n", "tilde"},              {0xE5, "a", "rondje"},       {0xF8, "o", "streep"},
}};

char32_t Klein(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  return c;
}

// The name of one character when spelling, or nothing for a character that
// is passed over.
std::optional<std::string> Letternaam(char32_t c, std::string_view bytes) {
  c = Klein(c);
  if (c == 'y') return "ypsilon";  // espeak says "ei" for a lone y
  if (c >= 'a' && c <= 'z') return std::string(NaamVanLetter(static_cast<char>(c)));
  if (IsCijfer(c)) return std::string(1, static_cast<char>(c));
  for (const auto& a : kAccenten) {
    if (a.c == c) return std::string(NaamVanLetter(a.letter[0])) + " " + std::string(a.teken);
  }
  switch (c) {
    case '-': return "streepje";
    case '/': return "schuine streep";
    case '\'':
    case 0x2019: return "apostrof";
    case '.': return "punt";
    case ',': return "komma";
    case '?': return "vraagteken";
    case '!': return "uitroepteken";
    case ':': return "dubbele punt";
    default: break;
  }
  if (IsLetter(c)) return std::string(bytes);
  return std::nullopt;
}

}  // namespace

namespace {

// "* Voorlezen: <woord>" in any case, with blanks anywhere ("Voorlezen : spellen"
// is the line too); a full stop or a near word is not, and the checker names those.
bool IsVoorleesregel(std::string_view regel, std::string_view woord) {
  if (regel.empty() || regel.front() != '*') return false;
  std::string zonder(regel.substr(1));
  std::erase_if(zonder, [](char c) { return c == ' ' || c == '\t'; });
  return KleineLetters(zonder) == "voorlezen:" + std::string(woord);
}

}  // namespace

bool IsSpelRegel(std::string_view regel) { return IsVoorleesregel(regel, "spellen"); }

bool IsEngelsRegel(std::string_view regel) { return IsVoorleesregel(regel, "engels"); }

std::string Uitspreekbaar(std::string_view tekst) { return Uitspraak(tekst).Maak(); }

void VoegToe(Gesproken& gesproken, Taal taal, std::string_view tekst) {
  if (tekst.empty()) return;
  if (!gesproken.empty() && gesproken.back().taal == taal) {
    gesproken.back().tekst += tekst;
  } else {
    gesproken.push_back({taal, std::string(tekst)});
  }
}

namespace {

bool HeeftLetterOfCijfer(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const Teken t = LeesTeken(s, i);
    if (t.geldig && (IsLetter(t.c) || IsCijfer(t.c))) return true;
    i += t.lengte;
  }
  return false;
}

// A Dutch piece of a question: made speakable; a piece with nothing to say
// (the "?" after an English quote) is left out.
void VoegNederlandsToe(Gesproken& g, std::string_view stuk) {
  if (!HeeftLetterOfCijfer(stuk)) return;
  VoegToe(g, Taal::Nederlands, Uitspreekbaar(ZonderBlanco(stuk)));
}

}  // namespace

bool AntwoordenEngels(std::string_view vraag, Voorleeswijze wijze) {
  return wijze.engels && KleineLetters(vraag).find("in het engels") != std::string::npos;
}

Gesproken SpreekVraag(std::string_view vraag, Voorleeswijze wijze) {
  Gesproken g;
  if (!wijze.engels || AntwoordenEngels(vraag, wijze)) {
    VoegToe(g, Taal::Nederlands, Uitspreekbaar(vraag));
    return g;
  }
  // What stands between quotes (straight or curly) is English.
  std::size_t begin = 0;
  while (begin < vraag.size()) {
    std::size_t open = vraag.find('"', begin);
    const std::size_t krul = vraag.find("\xE2\x80\x9C", begin);
    std::string_view sluit = "\"";
    std::size_t openLengte = 1;
    if (krul < open) {
      open = krul;
      sluit = "\xE2\x80\x9D";
      openLengte = 3;
    }
    if (open == std::string_view::npos) break;
    const std::size_t dicht = vraag.find(sluit, open + openLengte);
    if (dicht == std::string_view::npos) break;
    VoegNederlandsToe(g, vraag.substr(begin, open - begin));
    const std::string_view engels = ZonderBlanco(vraag.substr(open + openLengte, dicht - open - openLengte));
    VoegToe(g, Taal::Engels, engels);
    begin = dicht + sluit.size();
  }
  VoegNederlandsToe(g, vraag.substr(std::min(begin, vraag.size())));
  return g;
}

Gesproken SpreekAntwoord(std::string_view antwoord, std::string_view vraag, Voorleeswijze wijze) {
  Gesproken g;
  const std::string_view kaal = ZonderBlanco(antwoord);
  if (kaal.size() == 1 && IsAsciiLetter(kaal[0])) {
    VoegToe(g, Taal::Nederlands, "de letter " + std::string(NaamVanLetter(kaal[0])));
  } else if (wijze.spellen) {
    VoegToe(g, Taal::Nederlands, Spel(antwoord));
  } else if (AntwoordenEngels(vraag, wijze)) {
    VoegToe(g, Taal::Engels, kaal);
  } else if (const auto jaar = JaarWaarde(kaal);
             jaar && (KleineLetters(vraag).find("jaar") != std::string::npos ||
                      KleineLetters(vraag).find("wanneer") != std::string::npos)) {
    VoegToe(g, Taal::Nederlands, Jaartal(*jaar));
  } else {
    VoegToe(g, Taal::Nederlands, Uitspreekbaar(antwoord));
  }
  return g;
}

std::string AlsRegel(const Gesproken& gesproken, bool talenTonen) {
  std::string uit;
  for (const Deel& d : gesproken) {
    // Parts are said apart; on one line a blank keeps them apart.
    if (!uit.empty() && uit.back() != ' ' && !d.tekst.empty() && d.tekst.front() != ' ' &&
        std::string_view(",.?!:;").find(d.tekst.front()) == std::string_view::npos) {
      uit += ' ';
    }
    if (talenTonen && d.taal == Taal::Engels) {
      uit += "[Engels: " + d.tekst + "]";
    } else {
      uit += d.tekst;
    }
  }
  return uit;
}

std::string Spel(std::string_view tekst) {
  std::vector<std::string> namen;
  bool spatie = false;
  std::size_t i = 0;
  while (i < tekst.size()) {
    const Teken t = LeesTeken(tekst, i);
    if (!t.geldig) {
      i += t.lengte;
      continue;
    }
    const char32_t c = Klein(t.c);
    // "ij" is one letter of the Dutch alphabet; "ei" is its short twin.
    // Every other pair is spelled letter by letter, which is how it is told
    // apart ("au" and "ou" sound alike, their letters do not).
    if ((c == 'i' || c == 'e') && i + 1 < tekst.size()) {
      const char32_t volgend = Klein(LeesTeken(tekst, i + 1).c);
      if (c == 'i' && volgend == 'j') {
        namen.emplace_back("lange ij");
        spatie = false;
        i += 2;
        continue;
      }
      if (c == 'e' && volgend == 'i') {
        namen.emplace_back("korte ei");
        spatie = false;
        i += 2;
        continue;
      }
    }
    if (t.geldig && IsBlanco(t.c)) {
      // One "spatie" for a run of blanks, none at either end.
      if (!namen.empty() && !spatie) {
        namen.emplace_back("spatie");
        spatie = true;
      }
      i += t.lengte;
      continue;
    }
    if (auto naam = Letternaam(t.c, tekst.substr(i, t.lengte))) {
      namen.push_back(std::move(*naam));
      spatie = false;
    }
    i += t.lengte;
  }
  if (spatie) namen.pop_back();
  std::string uit;
  for (const auto& naam : namen) {
    if (!uit.empty()) uit += ", ";
    uit += naam;
  }
  return uit;
}

}  // namespace quiz
