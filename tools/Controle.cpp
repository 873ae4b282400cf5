#include "tools/Controle.h"
#include "tools/Raden.h"

#include "core/Algemeen.h"
#include "core/Kwis.h"
#include "core/Menu.h"
#include "core/Tekst.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <dirent.h>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <utility>

namespace quiz::check {
namespace {

namespace fs = std::filesystem;

// Fewest questions for a round of one player and of two players. A round has
// 10 questions for one player and 20 for two, fewer when the subject holds
// fewer; below these minimums no round can start.
constexpr auto MinimumEenSpeler = static_cast<std::size_t>(Kwis::MinimumVragen1Speler);
constexpr auto MinimumTweeSpelers = static_cast<std::size_t>(Kwis::MinimumVragen2Spelers);

constexpr const char* TeGroot = "Dit bestand is te groot om te lezen.";

std::string LeesFoutTekst(int foutcode) {
  switch (foutcode) {
    case ENOENT:
    case ENOTDIR:
      return "Dit bestand bestaat niet.";
    case EISDIR:
      return "Dit is een map, geen bestand.";
    case EACCES:
    case EPERM:
      return "Dit bestand mag niet gelezen worden (geen toestemming).";
    default:
      return std::string("Dit bestand kan niet gelezen worden (") + std::strerror(foutcode) + ").";
  }
}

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

// A text as the child reads it: decoded, small letters, without blanks. Two
// texts that give the same look the same on a button.
std::string Gelijkvorm(std::string_view bytes) {
  std::string s = KleineLetters(NaarUtf8(bytes));
  s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return IsSpatie(c); }), s.end());
  return s;
}

// A name from a file, decoded and in quotes, so that blanks around it show.
std::string Aangehaald(std::string_view bytes) { return '"' + NaarUtf8(bytes) + '"'; }

// The code points of UTF-8 text (invalid bytes taken one by one).
std::u32string Tekens(std::string_view utf8) {
  std::u32string uit;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (i + n > utf8.size()) n = 1;
    char32_t t = n == 1 ? c : c & (0xFF >> (n + 1));
    for (std::size_t k = 1; k < n; ++k) t = (t << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    uit += t;
    i += n;
  }
  return uit;
}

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
  std::u32string s = Tekens(NaarUtf8(bytes));
  for (char32_t& c : s) c = ZonderAccent(c);
  return s;
}

// Number of letters to add, drop or change to make `a` into `b`.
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
  if (n == 1 && std::count(regel.begin(), regel.end(), ',') >= 3) {
    b.code = code::KommaInPlaatsVanPuntkomma;
    b.tekst += " Er staan komma's waar puntkomma's horen: zet een ; tussen de vier delen.";
    return;
  }
  if (n > 4) {
    if (delen.back().empty() || AlleenSpaties(delen.back())) {
      b.tekst += " Er staat een ; te veel aan het eind van de regel; haal die weg.";
      return;
    }
    b.code = code::PuntkommaInVraag;
    const bool vierdeIsVraag = IsVraag(delen[3]);
    if (vierdeIsVraag && n == 5) {
      b.tekst += " Na de vraag staat nog een deel (" + Aangehaald(delen[4]) +
                 "); haal dat weg of zet het in de vraag zonder ;.";
    } else if (IsVraag(delen.back()) || !vierdeIsVraag) {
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
    melding(code::GoedAlsFout,
            d[i] == d[0]
                ? "Het goede antwoord " + Aangehaald(d[0]) + " staat ook als fout antwoord (deel " +
                      std::to_string(i + 1) + "): dan tellen twee knoppen als goed. Kies een ander fout antwoord."
                : "Het foute antwoord " + Aangehaald(d[i]) + " (deel " + std::to_string(i + 1) +
                      ") lijkt op het goede antwoord " + Aangehaald(d[0]) +
                      " (alleen hoofdletters of spaties verschillen): de leerling ziet twee dezelfde antwoorden, "
                      "en maar één telt als goed. Kies een ander fout antwoord.");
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

// What to say when `gevraagd` (hint + ".txt") is not among `namen`.
std::string Hint(std::string_view gevraagd, const std::vector<std::string>& namen) {
  const std::string_view stam = gevraagd.substr(0, gevraagd.size() - 4);
  auto staatEr = [&](std::string_view naam) {
    return std::any_of(namen.begin(), namen.end(), [&](const std::string& n) { return GelijkBehalveHoofdletters(n, naam); });
  };
  if (EindigtOpTxt(stam)) {
    return " In het menu staat \".txt\" achter de naam, en het programma zet er zelf nog eens \".txt\" achter. "
           "Schrijf in het menu alleen " +
           Aangehaald(stam.substr(0, stam.size() - 4)) + '.';
  }
  if (SpatiesAanRand(stam) && staatEr(std::string(ZonderSpatiesAanRand(stam)) + ".txt")) {
    return " In het menu staat een spatie aan het begin of eind van de bestandsnaam; haal die weg.";
  }
  if (staatEr(stam)) {
    return " In de map DATA staat " + Aangehaald(stam) +
           " zonder \".txt\" (Windows verbergt dat vaak). Geef het bestand de naam " + Aangehaald(gevraagd) + '.';
  }
  for (const std::string& n : namen) {
    if (!EindigtOpTxt(n)) continue;
    const std::string_view nStam = std::string_view(n).substr(0, n.size() - 4);
    if (nStam.size() > stam.size() && GelijkBehalveHoofdletters(ZonderSpatiesAanRand(nStam), stam)) {
      return " In de map DATA staat " + Aangehaald(n) + ", met een spatie voor \".txt\"; haal die spatie weg.";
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
    return tekst;
  }
  return {};
}

void BeoordeelOnderwerp(const VragenBron& bron, const TekstMaat* maat, OnderwerpVerslag& ov, VragenOordeel& oordeel) {
  const BronBestand b = bron(ov.bestand);
  switch (b.staat) {
    case BronBestand::Staat::BuitenData:
      ov.meldingen.push_back({0, Ernst::Fout, code::BuitenData,
                              "Deze bestandsnaam wijst buiten de map DATA; zo'n bestand gebruikt het programma niet.",
                              {}});
      return;
    case BronBestand::Staat::NietGevonden:
      ov.meldingen.push_back({0, Ernst::Fout, code::NietGevonden,
                              "Dit vragenbestand staat niet in de map DATA; het programma zegt dan \"Dit onderwerp "
                              "heeft geen vragen\"." +
                                  Hint(ov.bestand, b.namen),
                              {}});
      return;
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
    ov.meldingen.push_back({0, Ernst::Info, code::AndereSchrijfwijze,
                            "Gevonden als " + NaarUtf8(b.naam) +
                                (hoofdletters ? " (de hoofdletters verschillen; dat geeft niet)."
                                              : " (het menu is in een andere tekenset opgeslagen; dat geeft niet, "
                                                "maar namen zonder accenten zijn het veiligst)."),
                            {}});
  }
  oordeel = BeoordeelVragen(b.inhoud, maat);
  ov.vragen = oordeel.vragen;
  for (Bevinding& m : oordeel.bevindingen) ov.meldingen.push_back(std::move(m));
  oordeel.bevindingen.clear();
}

void Tel(const std::vector<Bevinding>& meldingen, Telling& t) {
  for (const Bevinding& m : meldingen) {
    if (m.ernst == Ernst::Fout) ++t.fouten;
    if (m.ernst == Ernst::LetOp) ++t.waarschuwingen;
  }
}

}  // namespace

// ---- Judging in memory --------------------------------------------------------

VragenOordeel BeoordeelVragen(std::string_view inhoud, const TekstMaat* maat) {
  VragenOordeel o;
  std::vector<std::string_view> delen;
  std::map<std::string, std::size_t> gezien;  // question as the child reads it -> first line
  std::size_t nummer = 0;
  VoorElkeRegel(inhoud, EindeVraagBestand, [&](std::string_view regel) {
    ++nummer;
    Bevinding basis{nummer, Ernst::LetOp, {}, {}, std::string(regel)};
    if (!regel.empty() && regel.front() == '*') return;
    const std::string_view kern = ZonderSpatiesAanRand(regel);
    if (kern.starts_with('*')) {
      basis.code = code::GeenCommentaar;
      basis.tekst = "Voor de * staat een spatie; daardoor is deze regel geen commentaar. De * moet het eerste "
                    "teken van de regel zijn.";
      o.bevindingen.push_back(basis);
      SplitsTekst(regel, ';', delen);
      if (delen.size() == 4) ++o.vragen;
      return;
    }
    SplitsTekst(regel, ';', delen);
    if (delen.size() != 4) {
      if (kern.empty()) {
        basis.ernst = Ernst::Info;
        basis.code = code::LegeRegel;
        basis.tekst = "lege regel";
      } else {
        BeoordeelAantalDelen(regel, delen, basis);
      }
      o.bevindingen.push_back(std::move(basis));
      return;
    }
    ++o.vragen;
    BeoordeelVraag(delen, maat, o.bevindingen, basis);
    if (AlleenSpaties(delen[3])) return;
    const auto [plek, nieuw] = gezien.emplace(Gelijkvorm(delen[3]), nummer);
    if (!nieuw) {
      basis.code = code::DubbeleVraag;
      basis.tekst = "Deze vraag staat ook op regel " + std::to_string(plek->second) + '.';
      o.bevindingen.push_back(std::move(basis));
    }
    o.vraagTeksten.push_back({plek->first, nummer, std::string(regel)});
  });
  BeoordeelEindteken(inhoud, EindeVraagBestand, o.bevindingen);
  BeoordeelAantal(o.vragen, o.bevindingen);
  BeoordeelRaden(inhoud, o.bevindingen);
  return o;
}

MenuOordeel BeoordeelMenu(std::string_view inhoud, const VragenBron& bron, const TekstMaat* maat) {
  MenuOordeel o;
  const Menu menu = LeesMenu(inhoud);
  const TekstLijst regels = SplitsRegels(inhoud, EindeMenuBestand);
  auto regelTekst = [&](std::size_t regel) { return regel >= 1 && regel <= regels.size() ? regels[regel - 1] : std::string(); };
  // The menu's own lines.
  std::map<std::string, std::size_t> categorieen;
  std::size_t nummer = 0;
  TekstLijst velden;
  VoorElkeRegel(inhoud, EindeMenuBestand, [&](std::string_view regel) {
    ++nummer;
    if (!regel.empty() && regel.front() == '*') return;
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
  for (CategorieVerslag& cv : o.categorieen) {
    for (OnderwerpVerslag& ov : cv.onderwerpen) {
      VragenOordeel vo;
      BeoordeelOnderwerp(bron, maat, ov, vo);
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
  if (!onderwerpen) {
    o.bevindingen.push_back({0, Ernst::Fout, code::GeenOnderwerpen,
                             "Er staat geen enkel onderwerp in het menu; er valt dus niets te kiezen.", {}});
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
  if (::stat(pad.c_str(), &st) != 0) return LeesFoutTekst(errno);
  if (S_ISDIR(st.st_mode)) return LeesFoutTekst(EISDIR);
  try {
    LeesBestand(pad, inhoud, lees);
  } catch (const BestandsFout& f) {
    return LeesFoutTekst(f.Foutcode());
  } catch (const std::bad_alloc&) {
    return TeGroot;
  }
  const std::string_view tekst(inhoud);
  if (tekst.starts_with("\xFF\xFE") || tekst.starts_with("\xFE\xFF")) {
    return "Dit bestand is opgeslagen als 'Unicode' (UTF-16); dat kan het programma niet lezen. "
           "Sla het op als UTF-8 of als ANSI.";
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
      b.namen = Namen(fs::path(pad).parent_path().string());
      return b;
    }
    b.naam = pad.substr(std::min(pad.size(), dataMap.size() + 1));
    if (auto fout = LeesTekst(pad, b.inhoud, lees)) {
      b.staat = BronBestand::Staat::Onleesbaar;
      b.fout = std::move(*fout);
      return b;
    }
    if (b.inhoud.size() > std::numeric_limits<std::uint32_t>::max()) {
      b.staat = BronBestand::Staat::Onleesbaar;
      b.fout = TeGroot;
      return b;
    }
    b.staat = BronBestand::Staat::Gevonden;
    return b;
  };
}

bool IsOvergeslagen(const Bevinding& b) {
  const std::string_view c = b.code;
  return b.regel > 0 && (c == code::LegeRegel || c == code::AantalDelen || c == code::KommaInPlaatsVanPuntkomma ||
                         c == code::PuntkommaInVraag || c == code::OnderwerpBovenCategorie);
}

Soort BepaalSoort(std::string_view pad) {
  const std::size_t slash = pad.rfind('/');
  const std::string_view naam = slash == std::string_view::npos ? pad : pad.substr(slash + 1);
  return GelijkBehalveHoofdletters(naam, "MENUS.TXT") ? Soort::Menu : Soort::Vragen;
}

Verslag Controleer(const std::string& pad, const LeesFunctie& lees, const TekstMaat* maat) {
  Verslag v;
  v.bestand = pad;
  v.soort = BepaalSoort(pad);
  std::string inhoud;
  v.fout = LeesTekst(pad, inhoud, lees);
  if (v.fout) return v;
  if (v.soort == Soort::Vragen) {
    VragenOordeel o = BeoordeelVragen(inhoud, maat);
    v.meldingen = std::move(o.bevindingen);
    try {
      v.vragen.Vul(std::move(inhoud));
    } catch (const std::length_error&) {
      v.fout = TeGroot;
    } catch (const std::bad_alloc&) {
      v.fout = TeGroot;
    }
    return v;
  }
  // The menu file is MENUS/MENUS.TXT beside the program, and DATA is beside MENUS.
  const fs::path menuMap = fs::absolute(fs::path(v.bestand)).lexically_normal().parent_path();
  v.dataMap = VindBestand(menuMap.parent_path().string(), "DATA");
  MenuOordeel o = BeoordeelMenu(inhoud, MapBron(v.dataMap, lees), maat);
  v.categorieen = std::move(o.categorieen);
  v.meldingen = std::move(o.bevindingen);
  std::error_code ec;
  if (!fs::is_directory(v.dataMap, ec)) {
    v.meldingen.insert(v.meldingen.begin(),
                       {0, Ernst::Fout, code::GeenDataMap,
                        "De map DATA met de vragenbestanden is niet gevonden (die hoort naast de map van het "
                        "menubestand).",
                        {}});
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
