#include "tools/Raden.h"

#include "core/Algemeen.h"
#include "core/Tekst.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace quiz::check {
namespace {

// Answers longer than this are not compared letter by letter: the edit
// distance is quadratic, and such answers are sentences, not spellings.
constexpr std::size_t LangsteSpelling = 60;

// Of a part, only the first bytes are read for numbers and words, so that a
// huge line costs no more than a normal one. Its length counts in full.
constexpr std::size_t GelezenBytes = 400;

// ---- Texts as code points ---------------------------------------------------

std::string_view ZonderSpatiesAanRand(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The number of letters the child sees, without blanks around them.
std::size_t Lengte(std::string_view bytes) {
  bytes = ZonderSpatiesAanRand(bytes);
  if (!IsUtf8(bytes)) return bytes.size();  // Windows-1252: a letter a byte
  return static_cast<std::size_t>(
      std::count_if(bytes.begin(), bytes.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The first GelezenBytes of a part as UTF-8, decoded the way the window
// decodes the whole part.
std::string Begin(std::string_view bytes) {
  if (bytes.size() <= GelezenBytes) return NaarUtf8(bytes);
  if (IsUtf8(bytes)) {
    std::size_t n = GelezenBytes;
    while (n > 0 && (static_cast<unsigned char>(bytes[n]) & 0xC0) == 0x80) --n;  // not inside a letter
    return std::string(bytes.substr(0, n));
  }
  // Windows-1252. Byte 0xFF, never part of UTF-8, keeps the start from being
  // taken for UTF-8; its letter (two bytes) is dropped again.
  std::string s = NaarUtf8(std::string(bytes.substr(0, GelezenBytes)) + '\xFF');
  s.resize(s.size() - 2);
  return s;
}

// Small letters, as code points (Begin gives UTF-8), a curly apostrophe as a
// straight one, without blanks around.
std::u32string Tekens(std::string_view bytes) {
  std::u32string uit = CodePunten(KleineLetters(Begin(bytes)));
  std::replace(uit.begin(), uit.end(), U'\u2019', U'\'');
  while (!uit.empty() && (uit.back() == U' ' || uit.back() == U'\t')) uit.pop_back();
  const std::size_t begin = uit.find_first_not_of(U" \t");
  return begin == std::u32string::npos ? std::u32string() : uit.substr(begin);
}

bool IsCijfer(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// Words: runs of letters and digits, an apostrophe inside ("zo'n") kept.
std::vector<std::u32string> Woorden(const std::u32string& s) {
  std::vector<std::u32string> uit;
  std::u32string w;
  for (std::size_t i = 0; i <= s.size(); ++i) {
    const char32_t c = i < s.size() ? s[i] : U' ';
    if (IsLetter(c) || IsCijfer(c) || (c == U'\'' && !w.empty() && i + 1 < s.size() && IsLetter(s[i + 1]))) {
      w += c;
    } else if (!w.empty()) {
      uit.push_back(std::move(w));
      w.clear();
    }
  }
  return uit;
}

// ---- Numbers ----------------------------------------------------------------

// An answer that holds exactly one number: its value and what stands with it
// (the word after it, or "€" before it), as a child sees the form.
struct Getal {
  double waarde = 0;
  std::u32string eenheid;
  // How its digits are written: fewer than four, four or more together
  // ("1000"), or in groups of three ("1 000", "1.000").
  enum class Vorm { Kort, Aaneen, Groepen } vorm = Vorm::Kort;
};

bool IsGroepTeken(char32_t c) { return c == U'.' || c == U' ' || c == 0xA0 || c == 0x202F; }

// Reads the number that starts at s[i] (a digit); moves i past it. Dutch
// forms: "2,5", "1.000" and "1 000" (a point or a blank before three digits
// groups thousands, after a first group of at most three), "3/4", "19:30" (a
// time, in minutes).
double LeesGetal(const std::u32string& s, std::size_t& i, Getal::Vorm& vorm) {
  auto cijfers = [&](double& w) {
    std::size_t n = 0;
    while (i < s.size() && IsCijfer(s[i])) w = w * 10 + (s[i++] - U'0'), ++n;
    return n;
  };
  auto cijferNa = [&](std::size_t k) { return k + 1 < s.size() && IsCijfer(s[k + 1]); };
  double w = 0;
  const std::size_t eerste = cijfers(w);
  vorm = eerste >= 4 ? Getal::Vorm::Aaneen : Getal::Vorm::Kort;
  while (eerste <= 3 && i + 3 < s.size() && IsGroepTeken(s[i]) && IsCijfer(s[i + 1]) && IsCijfer(s[i + 2]) &&
         IsCijfer(s[i + 3]) && (i + 4 >= s.size() || !IsCijfer(s[i + 4]))) {
    ++i;
    cijfers(w);
    vorm = Getal::Vorm::Groepen;
  }
  if (i < s.size() && (s[i] == U',' || s[i] == U'.') && cijferNa(i)) {
    ++i;
    double deel = 0, schaal = 1;
    while (i < s.size() && IsCijfer(s[i])) deel = deel * 10 + (s[i++] - U'0'), schaal *= 10;
    w += deel / schaal;
  } else if (i < s.size() && s[i] == U'/' && cijferNa(i)) {
    ++i;
    double noemer = 0;
    cijfers(noemer);
    if (noemer != 0) w /= noemer;
  } else if (i < s.size() && s[i] == U':' && cijferNa(i)) {
    ++i;
    double minuten = 0;
    cijfers(minuten);
    w = w * 60 + minuten;
  }
  return w;
}

std::optional<Getal> EnigGetal(const std::u32string& s) {
  std::optional<Getal> g;
  for (std::size_t i = 0; i < s.size();) {
    if (!IsCijfer(s[i])) {
      ++i;
      continue;
    }
    if (g) return std::nullopt;  // a second number
    const std::size_t begin = i;
    Getal n;
    n.waarde = LeesGetal(s, i, n.vorm);
    // A minus sign: the hyphen, or the sign itself as a web page or Word writes it.
    if (begin > 0 && (s[begin - 1] == U'-' || s[begin - 1] == U'\u2212')) n.waarde = -n.waarde;
    std::size_t k = i;
    while (k < s.size() && s[k] == U' ') ++k;
    if (k < s.size() && (s[k] == U'%' || s[k] == U'°')) {
      n.eenheid = s.substr(k, 1);
    } else {
      while (k < s.size() && IsLetter(s[k])) n.eenheid += s[k++];
    }
    std::size_t v = begin;
    while (v > 0 && s[v - 1] == U' ') --v;
    if (v > 0 && s[v - 1] == U'€') n.eenheid.assign(1, U'€');
    g = std::move(n);
  }
  return g;
}

// ---- Words that give away --------------------------------------------------

// Words by which an answer hedges: the careful answer looks like the true one.
const std::vector<std::vector<std::u32string>>& Voorbehouden() {
  static const std::vector<std::vector<std::u32string>> lijst = {
      {U"ongeveer"}, {U"bijna"}, {U"ruim"},   {U"circa"},   {U"ca"},        {U"zo'n"},     {U"meestal"},
      {U"soms"},     {U"minstens"}, {U"hooguit"}, {U"meer", U"dan"}, {U"minder", U"dan"}, {U"rond", U"de"},
      {U"ten", U"minste"}, {U"ten", U"hoogste"}};
  return lijst;
}

bool HeeftVoorbehoud(const std::vector<std::u32string>& woorden) {
  for (const auto& v : Voorbehouden()) {
    if (std::search(woorden.begin(), woorden.end(), v.begin(), v.end()) != woorden.end()) return true;
  }
  return false;
}

// Words of a question that say nothing about its subject.
bool IsVulwoord(const std::u32string& w) {
  static const std::u32string lijst[] = {
      U"welk", U"welke", U"hoeveel", U"waar", U"waarom", U"wanneer", U"deze", U"zijn", U"heeft", U"hebben",
      U"wordt", U"worden", U"werd", U"niet", U"voor", U"naar", U"over", U"door", U"maar", U"heet", U"noem",
      U"jouw", U"onze", U"hier", U"daar", U"elke", U"iedere", U"veel", U"meer", U"minder", U"heel", U"kunnen",
      U"moet", U"moeten", U"zich", U"haar", U"waarmee", U"waarin", U"hoort", U"tussen", U"noemen", U"noemt"};
  return std::find(std::begin(lijst), std::end(lijst), w) != std::end(lijst);
}

// True when answer word `a` is question word `v`, or one holds the other as
// its start ("Leiden", "Leidens") or, from five letters, anywhere
// ("planten", "planteneter"). Numbers only when equal.
bool ZelfdeWoord(const std::u32string& a, const std::u32string& v) {
  if (a == v) return true;
  if (IsCijfer(a[0]) || IsCijfer(v[0])) return false;
  const std::u32string& kort = a.size() < v.size() ? a : v;
  const std::u32string& lang = a.size() < v.size() ? v : a;
  if (kort.size() < 4) return false;
  if (lang.starts_with(kort)) return true;
  return kort.size() >= 5 && lang.find(kort) != std::u32string::npos;
}

bool HerhaaltVraag(const std::vector<std::u32string>& antwoord, const std::vector<std::u32string>& vraag) {
  for (const auto& a : antwoord) {
    for (const auto& v : vraag) {
      if (ZelfdeWoord(a, v)) return true;
    }
  }
  return false;
}

// True when a word of the answer stands in the question exactly as it is
// ("worden" in "Hij ... wakker. (worden)").
bool HerhaaltLetterlijk(const std::vector<std::u32string>& antwoord, const std::vector<std::u32string>& vraag) {
  for (const auto& a : antwoord) {
    if (std::find(vraag.begin(), vraag.end(), a) != vraag.end()) return true;
  }
  return false;
}

// ---- The tricks ------------------------------------------------------------

// What a trick makes of one question: not applicable, or applicable with a
// pick (0, 1 or 2; 0 is the right answer) or none (a tie).
struct Keus {
  bool telt = false;
  std::optional<std::size_t> kies;  // for VraagWoordFout: the answer struck out
};

// The one of three that differs from the other two, which are equal.
template <typename T>
std::optional<std::size_t> Uitschieter(const T& a, const T& b, const T& c) {
  if (a != b && b == c) return 0;
  if (b != a && a == c) return 1;
  if (c != a && a == b) return 2;
  return std::nullopt;
}

// The index of the unique best by `beter` (strictly better than both others).
template <typename T, typename F>
std::optional<std::size_t> Beste(const std::array<T, 3>& w, F beter) {
  for (std::size_t i = 0; i < 3; ++i) {
    if (beter(w[i], w[(i + 1) % 3]) && beter(w[i], w[(i + 2) % 3])) return i;
  }
  return std::nullopt;
}

struct Vraag {
  std::array<std::size_t, 3> lengte;
  std::array<std::u32string, 3> antwoord;
  std::array<std::vector<std::u32string>, 3> woorden;
  std::array<std::optional<Getal>, 3> getal;
  std::vector<std::u32string> vraagWoorden;
  // The edit distances of the pairs, each across from the answer left out:
  // {1-2, 0-2, 0-1}; only when every answer is a spelling (LangsteSpelling).
  std::optional<std::array<std::size_t, 3>> paar;
  // The distance between answers a and b (a != b).
  std::size_t Afstand(std::size_t a, std::size_t b) const { return (*paar)[3 - a - b]; }
};

Vraag Ontleed(const RaadVraag& r) {
  Vraag v;
  for (std::size_t i = 0; i < 3; ++i) {
    v.lengte[i] = Lengte(r[i]);
    v.antwoord[i] = Tekens(r[i]);
    v.woorden[i] = Woorden(v.antwoord[i]);
    v.getal[i] = EnigGetal(v.antwoord[i]);
  }
  for (auto& w : Woorden(Tekens(r[3]))) {
    if (IsCijfer(w[0]) ? w.size() >= 4 : w.size() >= 4 && !IsVulwoord(w)) v.vraagWoorden.push_back(std::move(w));
  }
  if (std::all_of(v.lengte.begin(), v.lengte.end(), [](std::size_t n) { return n <= LangsteSpelling; })) {
    v.paar = {check::Afstand(v.antwoord[1], v.antwoord[2]), check::Afstand(v.antwoord[0], v.antwoord[2]),
              check::Afstand(v.antwoord[0], v.antwoord[1])};
  }
  return v;
}

Keus Speel(Truc truc, const Vraag& v) {
  Keus k;
  const bool getallen = v.getal[0] && v.getal[1] && v.getal[2];
  std::array<double, 3> w{};
  if (getallen) {
    for (std::size_t i = 0; i < 3; ++i) w[i] = v.getal[i]->waarde;
  }
  switch (truc) {
    case Truc::MiddelsteGetal:
      if (!getallen) return k;
      k.telt = true;
      if (w[0] != w[1] && w[1] != w[2] && w[0] != w[2]) {
        for (std::size_t i = 0; i < 3; ++i) {
          const double a = w[(i + 1) % 3], b = w[(i + 2) % 3];
          if ((a < w[i] && w[i] < b) || (b < w[i] && w[i] < a)) k.kies = i;
        }
      }
      return k;
    case Truc::GrootsteGetal:
      if (!getallen) return k;
      k.telt = true;
      k.kies = Beste(w, [](double a, double b) { return a > b; });
      return k;
    case Truc::KleinsteGetal:
      if (!getallen) return k;
      k.telt = true;
      k.kies = Beste(w, [](double a, double b) { return a < b; });
      return k;
    case Truc::VerGetal: {
      if (!getallen) return k;
      k.telt = true;
      std::array<std::size_t, 3> orde{0, 1, 2};
      std::sort(orde.begin(), orde.end(), [&](std::size_t a, std::size_t b) { return w[a] < w[b]; });
      const double laag = w[orde[1]] - w[orde[0]], hoog = w[orde[2]] - w[orde[1]];
      if (laag == 0 || hoog == 0) return k;  // two equal numbers: no pick
      // Gaps equal but for the rounding of decimals count as equal.
      const double marge = 1e-9 * std::max({std::abs(w[0]), std::abs(w[1]), std::abs(w[2]), 1.0});
      k.kies = laag > hoog + marge ? orde[0] : hoog > laag + marge ? orde[2] : orde[1];
      return k;
    }
    case Truc::Tussenvorm: {
      // Spellings of a word, not numbers (those have tricks of their own).
      if (getallen || !v.paar) return k;
      auto afstand = [&](std::size_t a, std::size_t b) { return v.Afstand(a, b); };
      if (afstand(0, 1) == 0 || afstand(0, 2) == 0 || afstand(1, 2) == 0) return k;
      // The one that lies on the way from one to the other, one edit from
      // at least one of them: "gebeurt" - "gebeurd" - "gebeurde".
      for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t a = (i + 1) % 3, b = (i + 2) % 3;
        if (afstand(a, i) + afstand(i, b) == afstand(a, b) && std::min(afstand(a, i), afstand(i, b)) == 1) {
          k.telt = true;
          k.kies = i;
        }
      }
      return k;
    }
    case Truc::VraagWoordFout: {
      const std::array<bool, 3> h{HerhaaltLetterlijk(v.woorden[0], v.vraagWoorden),
                                  HerhaaltLetterlijk(v.woorden[1], v.vraagWoorden),
                                  HerhaaltLetterlijk(v.woorden[2], v.vraagWoorden)};
      k.kies = Uitschieter(h[0], h[1], h[2]);
      if (k.kies && !h[*k.kies]) k.kies.reset();  // the only one without the word is no trick
      k.telt = k.kies.has_value();
      return k;
    }
    case Truc::Buitenbeentje: {
      // Words and sentences; numbers have tricks of their own.
      if (getallen || !v.paar) return k;
      // The pair nearest each other; the third is the odd one out.
      const std::array<std::size_t, 3>& paar = *v.paar;
      if (std::find(paar.begin(), paar.end(), 0u) != paar.end()) return k;
      k.kies = Beste(paar, [](std::size_t a, std::size_t b) { return a < b; });
      k.telt = k.kies.has_value();
      return k;
    }
    case Truc::Getalvorm: {
      if (!getallen) return k;
      using V = Getal::Vorm;
      const std::array<V, 3> f{v.getal[0]->vorm, v.getal[1]->vorm, v.getal[2]->vorm};
      // Only large numbers have a choice of form.
      if (std::count(f.begin(), f.end(), V::Kort) > 0) return k;
      k.telt = !(f[0] == f[1] && f[1] == f[2]);
      if (k.telt) k.kies = Uitschieter(f[0], f[1], f[2]);
      return k;
    }
    case Truc::MeestGelijkend: {
      if (!v.paar) return k;
      k.telt = true;
      const std::size_t d01 = v.Afstand(0, 1), d02 = v.Afstand(0, 2), d12 = v.Afstand(1, 2);
      const std::array<std::size_t, 3> som{d01 + d02, d01 + d12, d02 + d12};
      k.kies = Beste(som, [](std::size_t a, std::size_t b) { return a < b; });
      return k;
    }
    case Truc::Langste:
    case Truc::Kortste: {
      k.telt = true;
      k.kies = truc == Truc::Langste ? Beste(v.lengte, [](std::size_t a, std::size_t b) { return a > b; })
                                     : Beste(v.lengte, [](std::size_t a, std::size_t b) { return a < b; });
      return k;
    }
    case Truc::Voorbehoud: {
      const std::array<bool, 3> h{HeeftVoorbehoud(v.woorden[0]), HeeftVoorbehoud(v.woorden[1]),
                                  HeeftVoorbehoud(v.woorden[2])};
      k.telt = h[0] || h[1] || h[2];
      if (k.telt) k.kies = Uitschieter(h[0], h[1], h[2]);
      return k;
    }
    case Truc::Eenheid: {
      if (!getallen) return k;
      const auto &a = v.getal[0]->eenheid, &b = v.getal[1]->eenheid, &c = v.getal[2]->eenheid;
      k.telt = !(a == b && b == c);
      if (k.telt) k.kies = Uitschieter(a, b, c);
      return k;
    }
    case Truc::VraagWoord: {
      const std::array<bool, 3> h{HerhaaltVraag(v.woorden[0], v.vraagWoorden),
                                  HerhaaltVraag(v.woorden[1], v.vraagWoorden),
                                  HerhaaltVraag(v.woorden[2], v.vraagWoorden)};
      k.telt = h[0] || h[1] || h[2];
      if (k.telt) k.kies = Uitschieter(h[0], h[1], h[2]);
      return k;
    }
  }
  return k;
}

// How the trick reads in "wie steeds ... kiest".
const char* Omschrijving(Truc truc) {
  switch (truc) {
    case Truc::MiddelsteGetal: return "het middelste getal";
    case Truc::GrootsteGetal: return "het grootste getal";
    case Truc::KleinsteGetal: return "het kleinste getal";
    case Truc::MeestGelijkend: return "het antwoord dat het meest op de andere twee lijkt";
    case Truc::Langste: return "het langste antwoord";
    case Truc::Kortste: return "het kortste antwoord";
    case Truc::Voorbehoud: return "het enige antwoord met een woord als \"ongeveer\", \"bijna\" of \"meer dan\"";
    case Truc::Eenheid: return "het enige antwoord met een (andere) eenheid of een ander woord bij het getal";
    case Truc::VraagWoord: return "het enige antwoord waarin een woord uit de vraag terugkomt";
    case Truc::Tussenvorm:
      return "de middelste van drie schrijfwijzen die op elkaar lijken (het antwoord dat één letter van een ander "
             "verschilt en tussen de andere twee in ligt)";
    case Truc::VerGetal:
      return "het getal dat ver van de andere twee af ligt, en anders het middelste";
    case Truc::VraagWoordFout: return "het enige antwoord waarin een woord uit de vraag letterlijk terugkomt";
    case Truc::Buitenbeentje: return "het antwoord dat het minst op de andere twee lijkt";
    case Truc::Getalvorm:
      return "het enige getal dat anders geschreven is (met of zonder spatie of punt tussen de duizendtallen)";
  }
  return "";
}

const char* Advies(Truc truc) {
  switch (truc) {
    case Truc::MiddelsteGetal:
      return "Maak het goede antwoord vaker het grootste of het kleinste van de drie.";
    case Truc::GrootsteGetal:
      return "Maak het goede antwoord vaker het kleinste of het middelste van de drie.";
    case Truc::KleinsteGetal:
      return "Maak het goede antwoord vaker het grootste of het middelste van de drie.";
    case Truc::MeestGelijkend:
      return "Nu verschilt elk fout antwoord op een andere plek van het goede antwoord, zodat het goede antwoord "
             "tussen de twee foute in ligt. Zet ook eens beide fouten in één fout antwoord, bijvoorbeeld: goed "
             "\"ijskoud\", fout \"eiskoud\" en \"eiskaud\".";
    case Truc::Langste:
      return "Maak ook eens een fout antwoord het langste, of maak de antwoorden even lang.";
    case Truc::Kortste:
      return "Maak ook eens een fout antwoord het kortste, of maak de antwoorden even lang.";
    case Truc::Voorbehoud:
      return "Zet zo'n woord ook bij een fout antwoord, of bij geen enkel antwoord.";
    case Truc::Eenheid:
      return "Schrijf bij alle drie de antwoorden hetzelfde woord of teken bij het getal, of bij geen enkel "
             "antwoord.";
    case Truc::VraagWoord:
      return "Gebruik dat woord ook in een fout antwoord, of in geen enkel antwoord.";
    case Truc::Tussenvorm:
      return "Nu ligt het goede antwoord tussen de twee foute in (bijvoorbeeld goed \"gebeurd\", fout "
             "\"gebeurt\" en \"gebeurde\"). Maak ook eens een fout antwoord de middelste, of kies foute "
             "antwoorden die op een andere manier verschillen.";
    case Truc::VerGetal:
      return "Kies de foute antwoorden eens allebei boven of allebei onder het goede antwoord, en eens een "
             "fout antwoord dat ver van de andere twee af ligt.";
    case Truc::VraagWoordFout:
      return "Maak dat woord ook eens het goede antwoord, of zet het niet als antwoord.";
    case Truc::Buitenbeentje:
      return "Maak ook eens het antwoord dat er anders uitziet het goede, of laat de twee foute antwoorden niet "
             "op elkaar lijken.";
    case Truc::Getalvorm:
      return "Schrijf de getallen van één vraag op dezelfde manier, bijvoorbeeld alle drie als 12 500.";
  }
  return "";
}

}  // namespace

std::array<TrucScore, AantalTrucs> GeenScore() {
  std::array<TrucScore, AantalTrucs> score;
  for (std::size_t t = 0; t < AantalTrucs; ++t) score[t].truc = static_cast<Truc>(t);
  return score;
}

RaadUitslag SpeelVraag(const RaadVraag& r) {
  const Vraag v = Ontleed(r);
  RaadUitslag uitslag{};
  for (std::size_t t = 0; t < AantalTrucs; ++t) {
    const Keus k = Speel(static_cast<Truc>(t), v);
    // Striking out wins when the answer struck out is wrong.
    const bool wint = Schrapt(static_cast<Truc>(t)) ? k.kies && *k.kies != 0 : k.kies == 0u;
    uitslag[t] = static_cast<unsigned char>((k.telt ? 1 : 0) | (k.telt && wint ? 2 : 0));
  }
  return uitslag;
}

void TelMee(const RaadUitslag& uitslag, std::array<TrucScore, AantalTrucs>& score, std::size_t regel) {
  for (std::size_t t = 0; t < AantalTrucs; ++t) {
    score[t].telt += uitslag[t] & 1u;
    const bool wint = (uitslag[t] >> 1) & 1u;
    score[t].wint += wint;
    if (wint && score[t].regel == 0) score[t].regel = regel;
  }
}

std::array<TrucScore, AantalTrucs> ScoorTrucs(const std::vector<RaadVraag>& vragen) {
  std::array<TrucScore, AantalTrucs> score = GeenScore();
  for (const RaadVraag& r : vragen) TelMee(SpeelVraag(r), score);
  return score;
}

std::size_t Afstand(const std::u32string& a, const std::u32string& b) {
  std::vector<std::size_t> rij(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) rij[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t schuin = rij[0];
    rij[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t boven = rij[j];
      rij[j] = std::min({rij[j] + 1, rij[j - 1] + 1, schuin + (a[i - 1] == b[j - 1] ? 0 : 1)});
      schuin = boven;
    }
  }
  return rij[b.size()];
}

bool IsRaadtruc(const TrucScore& score) {
  if (score.telt < MinimumVragen) return false;
  if (Schrapt(score.truc)) return 10 * score.wint >= 9 * score.telt;
  return 2 * score.wint > score.telt;
}

void BeoordeelRaden(std::string_view inhoud, std::vector<Bevinding>& bevindingen) {
  std::array<TrucScore, AantalTrucs> score = GeenScore();
  std::vector<std::string_view> delen;
  std::size_t nummer = 0;
  VoorElkeRegel(inhoud, EindeVraagBestand, [&](std::string_view regel) {
    ++nummer;
    if (!regel.empty() && regel.front() == '*') return;
    SplitsTekst(regel, ';', delen);
    if (delen.size() == 4) TelMee(SpeelVraag({delen[0], delen[1], delen[2], delen[3]}), score, nummer);
  });
  MeldRaden(score, bevindingen);
}

void MeldRaden(const std::array<TrucScore, AantalTrucs>& score, std::vector<Bevinding>& bevindingen) {
  for (const TrucScore& s : score) {
    if (!IsRaadtruc(s)) continue;
    const std::string voorbeeld = s.regel ? " (bijvoorbeeld regel " + std::to_string(s.regel) + ")" : "";
    std::string tekst;
    if (Schrapt(s.truc)) {
      tekst = std::string("Raadtruc: ") + Omschrijving(s.truc) + ", is bijna nooit goed: het is fout in " +
              std::to_string(s.wint) + " van " + std::to_string(s.telt) + " vragen" + voorbeeld +
              ". Wie dat antwoord wegstreept, hoeft nog maar uit twee te kiezen. " + Advies(s.truc);
    } else if (s.truc == Truc::Getalvorm) {
      tekst = "Het goede antwoord is te herkennen aan hoe het getal geschreven is: wie steeds kiest voor " +
              std::string(Omschrijving(s.truc)) + ", heeft " + std::to_string(s.wint) + " van " +
              std::to_string(s.telt) + " vragen goed" + voorbeeld + ". " + Advies(s.truc);
    } else {
      tekst = std::string("Raadtruc: wie steeds kiest voor ") + Omschrijving(s.truc) +
              ", heeft het vaak goed zonder de stof te kennen. Die truc wint " + std::to_string(s.wint) + " van " +
              std::to_string(s.telt) + " vragen" + voorbeeld + "; wie gokt, heeft er 1 op de 3 goed. " +
              Advies(s.truc);
    }
    bevindingen.push_back(
        {0, Ernst::LetOp, s.truc == Truc::Getalvorm ? code::Getalvorm : code::Raadtruc, std::move(tekst), {}});
  }
}

}  // namespace quiz::check
