// The quiz for a web page: core's game behind a handful of functions that the
// page calls for its events, and a platform that hands messages, questions
// and speech to the page. As the Qt window does, the page forwards every
// event, then paints the view model that `beeld` returns; no rule lives in
// the page.
#include "core/Bestanden.h"
#include "core/Bestandsmeldingen.h"
#include "core/Kwis.h"
#include "core/Tekst.h"
#include "web/Json.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cerrno>
#include <exception>
#include <sys/stat.h>
#include <memory>
#include <string>

namespace quiz {
namespace {

using emscripten::val;

std::string Tekst(std::string_view bytes) { return NaarUtf8(bytes); }

// What the game needs from the page. `pagina` is the page's object with the
// functions melding(titel, tekst), vraag(titel, tekst), zeg(tekst, taal) and
// stop(); `taal` is "nl" or "en".
class PaginaPlatform : public Platform {
 public:
  explicit PaginaPlatform(val pagina) : pagina_(std::move(pagina)) {}

  void Melding(std::string_view titel, std::string_view tekst) override {
    pagina_.call<void>("melding", Tekst(titel), Tekst(tekst));
  }
  // The page asks in a dialog of its own; the answer comes back through
  // `antwoord`.
  bool JaNee(std::string_view, std::string_view) override { return true; }
  std::optional<bool> StelVraag(std::string_view titel, std::string_view tekst) override {
    pagina_.call<void>("vraag", Tekst(titel), Tekst(tekst));
    return std::nullopt;
  }
  int Willekeurig(int grens) override { return vasteTrekking ? 0 : toeval_.Trek(grens); }

  // For the page's tests only (Module.vasteTrekking()): every draw is 0, so
  // that the questions and where the right answer stands are known. Nothing
  // in the page calls it.
  static inline bool vasteTrekking = false;
  void Zeg(std::string_view tekst, Taal taal) override {
    pagina_.call<void>("zeg", std::string(tekst), std::string(taal == Taal::Engels ? "en" : "nl"));
  }
  void StopSpreken() override { pagina_.call<void>("stop"); }

 private:
  val pagina_;
  KlokToeval toeval_;
};

std::unique_ptr<PaginaPlatform> platform;
std::unique_ptr<Kwis> kwis;

// Runs one event of the page. A file that cannot be read ends the event with
// the system's message in a box, and the quiz goes on, as in the window.
template <typename F>
void Voer(F&& gebeurtenis) {
  if (!kwis) return;
  try {
    gebeurtenis();
  } catch (const std::exception& e) {
    platform->Melding("Fout", e.what());
  }
}

// Starts the game on the folder of `exeNaam` (its DATA and MENUS), with the
// options the page had set.
void Start(const std::string& exeNaam, val pagina) {
  const bool voorlezen = kwis && kwis->Voorlezen;
  kwis.reset();
  platform = std::make_unique<PaginaPlatform>(std::move(pagina));
  kwis = std::make_unique<Kwis>(*platform, exeNaam);
  Voer([] { kwis->FormCreate(); });
  kwis->Voorlezen = voorlezen;
}

void Besturing(Json& j, const quiz::Besturing& b) {
  j.Veld("zichtbaar", b.Zichtbaar).Veld("ingeschakeld", b.Ingeschakeld);
}

void TekstBesturing(Json& j, const quiz::TekstBesturing& b) {
  Besturing(j, b);
  j.Veld("tekst", Tekst(b.Tekst));
}

const char* Kleurnaam(Kleur k) {
  switch (k) {
    case Kleur::Limoen: return "limoen";
    case Kleur::Rood: return "rood";
    case Kleur::Geel: break;
  }
  return "geel";
}

void Menu(Json& j, const std::vector<MenuItem>& items) {
  static const char* const soorten[] = {"categorie", "onderwerp", "help", "info", "handleiding"};
  j.Array();
  for (const MenuItem& m : items) {
    j.Object();
    j.Veld("soort", soorten[static_cast<int>(m.Type)]);
    j.Veld("tekst", Tekst(m.Caption));
    j.Veld("ingeschakeld", m.Enabled);
    Menu(j.Sleutel("items"), m.Items);
    j.Einde();
  }
  j.Einde();
}

// The view model as JSON, every text decoded to UTF-8 as the window shows
// it.
std::string Beeld() {
  Json j;
  j.Object();
  if (!kwis) return j.Einde().Klaar();
  const KwisBeeld& b = kwis->Beeld;
  const std::pair<const char*, const quiz::Besturing*> besturingen[] = {
      {"StartPanel", &b.StartPanel},
      {"VraagEnAntwoordPanel", &b.VraagEnAntwoordPanel},
      {"ControllPanel", &b.ControllPanel},
      {"ScorePanel", &b.ScorePanel},
      {"StartKwisButton", &b.StartKwisButton},
      {"VolgendeVraagBitBtn", &b.VolgendeVraagBitBtn},
      {"GrotPanel2", &b.GrotPanel2},
  };
  for (const auto& [naam, besturing] : besturingen) {
    Besturing(j.Sleutel(naam).Object(), *besturing);
    j.Einde();
  }
  const std::pair<const char*, const quiz::TekstBesturing*> teksten[] = {
      {"NaamSpeler1Edit", &b.NaamSpeler1Edit},
      {"NaamSpeler2Edit", &b.NaamSpeler2Edit},
      {"GekozenCategorieLabel", &b.GekozenCategorieLabel},
      {"KwisCategorieLabel", &b.KwisCategorieLabel},
      {"Labelvraag", &b.Labelvraag},
      {"KwisInfoLabel", &b.KwisInfoLabel},
      {"AantalVragenPanel", &b.AantalVragenPanel},
      {"NogTeDoenPanel", &b.NogTeDoenPanel},
      {"NaamSpeler1Panel", &b.NaamSpeler1Panel},
      {"AantalGoedSpeler1Panel", &b.AantalGoedSpeler1Panel},
      {"AantalFoutSpeler1Panel", &b.AantalFoutSpeler1Panel},
      {"NaamSpeler2Panel", &b.NaamSpeler2Panel},
      {"AantalGoedSpeler2Panel", &b.AantalGoedSpeler2Panel},
      {"AantalFoutSpeler2Panel", &b.AantalFoutSpeler2Panel},
      {"NaamSpeler1Label", &b.NaamSpeler1Label},
      {"NaamSpeler2Label", &b.NaamSpeler2Label},
  };
  for (const auto& [naam, besturing] : teksten) {
    TekstBesturing(j.Sleutel(naam).Object(), *besturing);
    j.Einde();
  }
  const std::tuple<const char*, const char*, const AntwoordLabel*, const AntwoordPaneel*> antwoorden[] = {
      {"Labela", "Panellaba", &b.Labela, &b.Panellaba},
      {"Labelb", "Panellabb", &b.Labelb, &b.Panellabb},
      {"Labelc", "Panellabc", &b.Labelc, &b.Panellabc},
  };
  for (const auto& [label, paneel, l, p] : antwoorden) {
    TekstBesturing(j.Sleutel(label).Object(), *l);
    j.Veld("kleur", Kleurnaam(l->Achtergrond)).Einde();
    Besturing(j.Sleutel(paneel).Object(), *p);
    j.Veld("verlaagd", p->Binnen == Bevel::Verlaagd).Einde();
  }
  const std::pair<const char*, const Plaatje*> plaatjes[] = {
      {"GrotImage1a", &b.GrotImage1a},   {"GrotImage1b", &b.GrotImage1b},   {"GrotImage2a", &b.GrotImage2a},
      {"GrotImage2b", &b.GrotImage2b},   {"Rups1Speler1", &b.Rups1Speler1}, {"Rups2Speler1", &b.Rups2Speler1},
      {"Rups1Speler2", &b.Rups1Speler2}, {"Rups2Speler2", &b.Rups2Speler2},
  };
  for (const auto& [naam, p] : plaatjes) {
    Besturing(j.Sleutel(naam).Object(), *p);
    j.Veld("left", p->Left).Veld("top", p->Top).Einde();
  }
  j.Veld("AantalSpelersRadioGroup", b.AantalSpelersRadioGroup);
  j.Veld("HerhaalFoutenCheckBox", b.HerhaalFoutenCheckBox);
  j.Veld("RupsTimer", b.RupsTimer);
  j.Veld("Sluiten", b.Sluiten);
  j.Veld("KwisBezig", kwis->KwisBezig);
  j.Veld("AntwoordLetters", b.AntwoordLetters);
  j.Veld("StopProgrammaMetTab", kwis->StopProgrammaMetTab());
  j.Veld("Voorlezen", kwis->Voorlezen);
  // What the live region announces: the info line as the quiz says it.
  j.Sleutel("Gesproken").Object();
  j.Veld("info", kwis->GesprokenInfo());
  j.Einde();
  Menu(j.Sleutel("MainMenu1"), b.MainMenu1);
  if (kwis->OpenVraag) {
    j.Sleutel("OpenVraag").Object();
    j.Veld("titel", Tekst(kwis->OpenVraag->Titel)).Veld("tekst", Tekst(kwis->OpenVraag->Tekst)).Einde();
  } else {
    j.Sleutel("OpenVraag").Null();
  }
  return j.Einde().Klaar();
}

// What was wrong with a teacher's folder once the game has started on it,
// in the checker's words: one paragraph per file or folder, named from the
// chosen folder ("MENUS/MENUS.TXT: Dit bestand bestaat niet. ..."); empty
// when nothing was. `wortel` is where the page copied the folder to;
// `teGroot` and `onleesbaar` name, one per line, the files the page passed
// over because they were too large or the browser could not read them.
std::string MapOordeel(const std::string& wortel, const std::string& teGroot, const std::string& onleesbaar) {
  if (!kwis) return {};
  std::string uit;
  const auto meld = [&uit](std::string_view pad, std::string_view tekst) {
    if (!uit.empty()) uit += "\r\r";
    uit.append(pad).append(": ").append(tekst);
  };
  const auto binnen = [&wortel](const std::string& pad) {
    return pad.starts_with(wortel + "/") ? pad.substr(wortel.size() + 1) : pad;
  };
  const std::string& menu = kwis->MenuBestand;
  if (!BestandBestaat(menu)) {
    meld(binnen(menu), LeesFoutUitleg(ENOENT) + ' ' + MenuHoortInMenus);
  } else {
    std::string inhoud;
    try {
      LeesBestand(menu, inhoud);
      const Bestandsoort soort = BepaalBestandsoort(inhoud);
      if (soort != Bestandsoort::Tekst) meld(binnen(menu), GeenTekstUitleg(soort));
    } catch (const BestandsFout& f) {
      meld(binnen(menu), LeesFoutUitleg(f.Foutcode()));
    }
  }
  struct stat st;
  if (::stat(kwis->DataMap.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) meld("DATA", GeenDataMapUitleg);
  const auto lijst = [&meld](const std::string& namen, std::string_view tekst) {
    std::size_t begin = 0;
    while (begin < namen.size()) {
      std::size_t eind = namen.find('\n', begin);
      if (eind == std::string::npos) eind = namen.size();
      if (eind > begin) meld(std::string_view(namen).substr(begin, eind - begin), tekst);
      begin = eind + 1;
    }
  };
  lijst(teGroot, TeGrootOmTeLezen);
  lijst(onleesbaar, "Dit bestand kan niet gelezen worden.");
  return uit;
}

void Klik(const std::string& naam) {
  Voer([&] {
    if (naam == "StartKwisButton") kwis->StartKwisButtonClick();
    else if (naam == "StopProgrammaBitBtn") kwis->StopProgrammaBitBtnClick();
    else if (naam == "VolgendeVraagBitBtn") kwis->VolgendeVraagBitBtnClick();
    else if (naam == "StopDezeRondeBitBtn") kwis->StopDezeRondeBitBtnClick();
    else if (naam == "Labela") kwis->LabelaClick(Kwis::Labela);
    else if (naam == "Labelb") kwis->LabelaClick(Kwis::Labelb);
    else if (naam == "Labelc") kwis->LabelaClick(Kwis::Labelc);
    else if (naam == "Labelvraag") kwis->LeesOpnieuw();
  });
}

void Muis(const std::string& naam) {
  Voer([&] {
    if (naam == "Panellaba") kwis->PanellabaMouseMove();
    else if (naam == "Panellabb") kwis->PanellabbMouseMove();
    else if (naam == "Panellabc") kwis->PanellabcMouseMove();
    else kwis->FormMouseMove();
  });
}

void Namen(const std::string& naam1, const std::string& naam2) {
  Voer([&] {
    kwis->Beeld.NaamSpeler1Edit.Tekst = naam1;
    kwis->Beeld.NaamSpeler2Edit.Tekst = naam2;
    kwis->ToonStartKwisKnop();
  });
}

void Spelers(int index) {
  Voer([&] {
    kwis->Beeld.AantalSpelersRadioGroup = index;
    kwis->AantalSpelersRadioGroupClick();
  });
}

void Herhaal(bool aan) {
  if (kwis) kwis->Beeld.HerhaalFoutenCheckBox = aan;
}

void Menukeuze(int categorie, int onderwerp) {
  Voer([&] {
    const MenuItem& c = kwis->Beeld.MainMenu1.at(static_cast<std::size_t>(categorie));
    // A copy: the game may change the menu's view model while it handles it.
    const MenuItem item = onderwerp < 0 ? c : c.Items.at(static_cast<std::size_t>(onderwerp));
    kwis->MenuItemClick(item);
  });
}

// A key, by the browser's KeyboardEvent.key, whether it repeats, whether
// Ctrl, Alt or Meta is held, and the kind of control with the focus (the
// names of Focus); returns what the key does (the names of Toetsgevolg).
std::string ToetsIngedrukt(const std::string& toets, bool herhaald, bool bevel, const std::string& focus) {
  static const std::pair<const char*, Toets> toetsen[] = {
      {"1", Toets::Een},   {"2", Toets::Twee},          {"3", Toets::Drie},         {"a", Toets::A},
      {"A", Toets::A},     {"b", Toets::B},             {"B", Toets::B},            {"c", Toets::C},
      {"C", Toets::C},     {"Enter", Toets::Enter},     {" ", Toets::Spatie},       {"ArrowRight", Toets::PijlRechts},
      {"r", Toets::R},     {"R", Toets::R},             {"Tab", Toets::Tab},
  };
  static const std::pair<const char*, Focus> plekken[] = {
      {"Tekstvak", Focus::Tekstvak}, {"Menubalk", Focus::Menubalk},     {"Knop", Focus::Knop},
      {"KnopMetTab", Focus::KnopMetTab}, {"Antwoord", Focus::Antwoord}, {"Anders", Focus::Anders},
  };
  static const char* const gevolgen[] = {"Geen",      "Niets",         "AntwoordA",   "AntwoordB",
                                         "AntwoordC", "VolgendeVraag", "LeesOpnieuw", "DrukBesturing"};
  Toetsdruk druk{Toets::Anders, herhaald, bevel, Focus::Geen};
  for (const auto& [naam, waarde] : toetsen) {
    if (toets == naam) druk.Wat = waarde;
  }
  for (const auto& [naam, waarde] : plekken) {
    if (focus == naam) druk.Waar = waarde;
  }
  Toetsgevolg gevolg = Toetsgevolg::Geen;
  Voer([&] { gevolg = kwis->Toetsaanslag(druk); });
  return gevolgen[static_cast<int>(gevolg)];
}

void VasteTrekking() { PaginaPlatform::vasteTrekking = true; }

void Tik() {
  Voer([] {
    if (kwis->Beeld.RupsTimer) kwis->RupsTimerTimer();
  });
}

void Antwoord(bool ja) {
  Voer([&] { kwis->BeantwoordVraag(ja); });
}

void Voorlezen(bool aan) {
  Voer([&] { kwis->ZetVoorlezen(aan); });
}

void Sluit() {
  Voer([] { kwis->FormClose(); });
}

}  // namespace
}  // namespace quiz

EMSCRIPTEN_BINDINGS(quiz) {
  emscripten::function("start", &quiz::Start);
  emscripten::function("beeld", &quiz::Beeld);
  emscripten::function("klik", &quiz::Klik);
  emscripten::function("muis", &quiz::Muis);
  emscripten::function("namen", &quiz::Namen);
  emscripten::function("spelers", &quiz::Spelers);
  emscripten::function("herhaal", &quiz::Herhaal);
  emscripten::function("menu", &quiz::Menukeuze);
  emscripten::function("toets", &quiz::ToetsIngedrukt);
  emscripten::function("tik", &quiz::Tik);
  emscripten::function("antwoord", &quiz::Antwoord);
  emscripten::function("voorlezen", &quiz::Voorlezen);
  emscripten::function("sluit", &quiz::Sluit);
  emscripten::function("mapOordeel", &quiz::MapOordeel);
  emscripten::function("vasteTrekking", &quiz::VasteTrekking);
}
