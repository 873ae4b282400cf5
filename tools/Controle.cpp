#include "tools/Controle.h"

#include "core/Algemeen.h"
#include "core/Kwis.h"
#include "core/Menu.h"
#include "core/Tekst.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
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

constexpr const char* TeGroot = "Dit bestand is te groot om te lezen.";

// Reads a whole file and looks at its bytes as the program will. Returns why
// it cannot be used at all; findings that still let it be read go into
// `meldingen`.
std::optional<std::string> LeesTekst(const std::string& pad, Soort soort, std::string& inhoud,
                                     std::vector<Melding>& meldingen, const LeesFunctie& lees) {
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
  if (soort == Soort::Vragen && tekst.find('\0') != std::string_view::npos) {
    return "Dit lijkt geen tekstbestand: er staan nul-tekens in.";
  }
  if (tekst.starts_with("\xEF\xBB\xBF*")) {
    meldingen.push_back({Ernst::LetOp,
                         "Regel 1 begint met een onzichtbaar teken (een BOM, van het opslaan als "
                         "'UTF-8 met BOM'); daardoor is regel 1 geen commentaar. Sla het bestand op "
                         "als UTF-8 zonder BOM."});
  }
  // An end mark before the end drops the rest without a word.
  const char eindteken = soort == Soort::Vragen ? EindeVraagBestand : EindeMenuBestand;
  const std::size_t eind = tekst.find(eindteken);
  if (eind != std::string_view::npos &&
      tekst.find_first_not_of(std::string_view("\x1A\r\n\t \0", 6), eind) != std::string_view::npos) {
    meldingen.push_back({Ernst::LetOp, soort == Soort::Vragen
                                           ? "Er staat een einde-teken (Ctrl+Z) in het bestand; wat "
                                             "erna staat, leest het programma niet."
                                           : "Er staat een nul-teken in het bestand; wat erna staat, "
                                             "leest het programma niet."});
  }
  return std::nullopt;
}

void BeoordeelAantal(std::size_t vragen, std::vector<Melding>& meldingen) {
  if (vragen < MinimumEenSpeler) {
    meldingen.push_back({Ernst::Fout, "Te weinig vragen: er zijn er minstens " +
                                          std::to_string(MinimumEenSpeler) +
                                          " nodig om te kunnen spelen."});
  } else if (vragen < MinimumTweeSpelers) {
    meldingen.push_back({Ernst::LetOp, "Genoeg vragen voor 1 speler, maar te weinig voor 2 spelers "
                                       "(daarvoor zijn er minstens " +
                                           std::to_string(MinimumTweeSpelers) + " nodig)."});
  }
}

// Reads a question file as the program does and judges the number of its
// questions. Returns why it cannot be used at all.
std::optional<std::string> LeesVragen(const std::string& pad, VraagVoorraad& voorraad,
                                      std::vector<OvergeslagenRegel>* overgeslagen,
                                      std::vector<Melding>& meldingen, const LeesFunctie& lees) {
  std::string inhoud;
  if (auto fout = LeesTekst(pad, Soort::Vragen, inhoud, meldingen, lees)) return fout;
  try {
    voorraad.Vul(std::move(inhoud), ';', overgeslagen);
  } catch (const std::length_error&) {
    return TeGroot;
  } catch (const std::bad_alloc&) {
    return TeGroot;
  }
  BeoordeelAantal(voorraad.Aantal(), meldingen);
  return std::nullopt;
}

OvergeslagenMelding Beschrijf(const OvergeslagenRegel& r) {
  if (r.Velden == 0) return {r.Regel, "lege regel", Ernst::Info};
  std::string reden = Aantal(r.Velden, "veld", "velden") + ", er zijn er 4 nodig";
  if (r.Velden == 5) reden += " (staat er een ; te veel aan het eind?)";
  return {r.Regel, std::move(reden), Ernst::Fout};
}

OnderwerpVerslag ControleerOnderwerp(const std::string& dataMap, const MenuOnderwerp& o,
                                     const LeesFunctie& lees) {
  OnderwerpVerslag ov{o.Naam, o.Bestand + ".txt", o.Regel, false, std::nullopt, {}};
  const std::string pad = VindBestand(dataMap, ov.bestand);
  if (pad.empty()) {
    ov.meldingen.push_back({Ernst::Fout, "Deze bestandsnaam wijst buiten de map DATA; zo'n bestand "
                                         "gebruikt het programma niet."});
    return ov;
  }
  ov.gevonden = BestandBestaat(pad);
  if (!ov.gevonden) {
    ov.meldingen.push_back({Ernst::Fout, "Dit vragenbestand staat niet in de map DATA."});
    return ov;
  }
  std::string gevraagd = ov.bestand;
  std::replace(gevraagd.begin(), gevraagd.end(), '\\', '/');
  const std::string_view gevonden = std::string_view(pad).substr(std::min(pad.size(), dataMap.size() + 1));
  if (gevonden != gevraagd) {
    ov.meldingen.push_back({Ernst::Info, "Gevonden als " + NaarUtf8(gevonden) +
                                             " (de hoofdletters verschillen; dat geeft niet)."});
  }
  VraagVoorraad voorraad;
  if (auto fout = LeesVragen(pad, voorraad, nullptr, ov.meldingen, lees)) {
    ov.meldingen.push_back({Ernst::Fout, std::move(*fout)});
  } else {
    ov.vragen = voorraad.Aantal();
  }
  return ov;
}

void ControleerMenu(Verslag& v, std::string_view inhoud, const LeesFunctie& lees) {
  const Menu menu = LeesMenu(inhoud);
  // The menu file is MENUS/MENUS.TXT beside the program, and DATA is beside MENUS.
  const fs::path menuMap = fs::absolute(fs::path(v.bestand)).lexically_normal().parent_path();
  v.dataMap = VindBestand(menuMap.parent_path().string(), "DATA");
  std::error_code ec;
  if (!fs::is_directory(v.dataMap, ec)) {
    v.meldingen.push_back({Ernst::Fout, "De map DATA met de vragenbestanden is niet gevonden (die "
                                        "hoort naast de map van het menubestand)."});
  }
  for (const std::size_t regel : menu.OnderwerpenZonderCategorie) {
    v.overgeslagen.push_back(
        {regel, "onderwerp boven de eerste categorie; het komt niet in het menu", Ernst::Fout});
  }
  bool onderwerpen = false;
  for (const MenuCategorie& c : menu.Categorieen) {
    CategorieVerslag cv{c.Naam, c.Regel, {}};
    for (const MenuOnderwerp& o : c.Onderwerpen) {
      cv.onderwerpen.push_back(ControleerOnderwerp(v.dataMap, o, lees));
    }
    onderwerpen = onderwerpen || !cv.onderwerpen.empty();
    v.categorieen.push_back(std::move(cv));
  }
  if (!onderwerpen) {
    v.meldingen.push_back(
        {Ernst::Fout, "Er staat geen enkel onderwerp in het menu; er valt dus niets te kiezen."});
  }
}

void Tel(const std::vector<Melding>& meldingen, Telling& t) {
  for (const Melding& m : meldingen) {
    if (m.ernst == Ernst::Fout) ++t.fouten;
    if (m.ernst == Ernst::LetOp) ++t.waarschuwingen;
  }
}

}  // namespace

Soort BepaalSoort(std::string_view pad) {
  const std::size_t slash = pad.rfind('/');
  const std::string_view naam = slash == std::string_view::npos ? pad : pad.substr(slash + 1);
  return GelijkBehalveHoofdletters(naam, "MENUS.TXT") ? Soort::Menu : Soort::Vragen;
}

Verslag Controleer(const std::string& pad, const LeesFunctie& lees) {
  Verslag v;
  v.bestand = pad;
  v.soort = BepaalSoort(pad);
  if (v.soort == Soort::Vragen) {
    std::vector<OvergeslagenRegel> regels;
    v.fout = LeesVragen(pad, v.vragen, &regels, v.meldingen, lees);
    for (const OvergeslagenRegel& r : regels) v.overgeslagen.push_back(Beschrijf(r));
  } else {
    std::string inhoud;
    v.fout = LeesTekst(pad, Soort::Menu, inhoud, v.meldingen, lees);
    if (!v.fout) ControleerMenu(v, inhoud, lees);
  }
  return v;
}

Telling Tel(const Verslag& verslag) {
  Telling t;
  if (verslag.fout) ++t.fouten;
  Tel(verslag.meldingen, t);
  for (const OvergeslagenMelding& o : verslag.overgeslagen) {
    if (o.ernst == Ernst::Fout) ++t.fouten;
  }
  for (const CategorieVerslag& c : verslag.categorieen) {
    for (const OnderwerpVerslag& o : c.onderwerpen) Tel(o.meldingen, t);
  }
  return t;
}

std::string Aantal(std::size_t n, std::string_view enkelvoud, std::string_view meervoud) {
  return std::to_string(n) + ' ' + std::string(n == 1 ? enkelvoud : meervoud);
}

}  // namespace quiz::check
