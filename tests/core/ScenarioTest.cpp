// The scenario table played against core directly: each step becomes the
// call a front end makes (a click's handler, Toetsaanslag for a key), and
// after it the facts a child would see are read from the view model.
#include "core/Kwis.h"

#include "NepPlatform.h"
#include "../scenarios/Scenarios.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quiz {
namespace {

using scenario::Scenario;
using scenario::Stap;

const std::vector<Scenario>& Tabel() {
  static const std::vector<Scenario> tabel = scenario::Lees(QUIZ_BRON "/tests/scenarios/toetsen.txt");
  return tabel;
}

Toets AlsToets(const std::string& naam) {
  static const std::map<std::string, Toets> toetsen = {
      {"1", Toets::Een},   {"2", Toets::Twee},   {"3", Toets::Drie},        {"a", Toets::A},
      {"b", Toets::B},     {"c", Toets::C},      {"Enter", Toets::Enter},   {"Spatie", Toets::Spatie},
      {"Rechts", Toets::PijlRechts},             {"R", Toets::R},
  };
  const auto it = toetsen.find(naam);
  if (it == toetsen.end()) throw std::runtime_error("unknown key " + naam);
  return it->second;
}

class Speler {
 public:
  Speler() { platform_.VraagInPagina = true; }

  void Speel(const Scenario& s) {
    kwis_.FormCreate();
    for (const Stap& stap : s.Stappen) {
      SCOPED_TRACE("line " + std::to_string(stap.Regel) + ": " + stap.Wat + " " + stap.Waarde);
      Doe(stap);
      for (const auto& [feit, waarde] : stap.Feiten) EXPECT_EQ(Feit(feit, waarde), waarde) << feit;
    }
  }

 private:
  void Klik(const std::string& naam) {
    if (naam == "A") kwis_.LabelaClick(Kwis::Labela);
    else if (naam == "B") kwis_.LabelaClick(Kwis::Labelb);
    else if (naam == "C") kwis_.LabelaClick(Kwis::Labelc);
    else if (naam == "Start" || naam == "StartKwisButton") kwis_.StartKwisButtonClick();
    else if (naam == "Volgende" || naam == "VolgendeVraagBitBtn") kwis_.VolgendeVraagBitBtnClick();
    else if (naam == "Stop" || naam == "StopDezeRondeBitBtn") kwis_.StopDezeRondeBitBtnClick();
    else if (naam == "StopProgrammaBitBtn") kwis_.StopProgrammaBitBtnClick();
    else throw std::runtime_error("unknown control " + naam);
  }

  void Toets(const std::string& naam, bool herhaald) {
    const Toetsgevolg gevolg = kwis_.Toetsaanslag({AlsToets(naam), herhaald, false, focus_});
    if (gevolg == Toetsgevolg::DrukBesturing) Klik(focusNaam_);
  }

  void Doe(const Stap& stap) {
    const std::string& w = stap.Wat;
    if (w == "naam") {
      kwis_.Beeld.NaamSpeler1Edit.Tekst = stap.Waarde;
      kwis_.ToonStartKwisKnop();
    } else if (w == "onderwerp") {
      kwis_.MenuItemClick(kwis_.Beeld.MainMenu1.at(0));
      kwis_.MenuItemClick(kwis_.Beeld.MainMenu1.at(0).Items.at(0));
    } else if (w == "klik" || w == "tik") {
      // A button that is clicked takes the focus, an answer does not.
      const bool antwoord = stap.Waarde.size() == 1;
      focus_ = antwoord ? Focus::Geen : Focus::Knop;
      focusNaam_ = antwoord ? std::string() : stap.Waarde;
      Klik(stap.Waarde);
    } else if (w == "toets" || w == "houd") {
      Toets(stap.Waarde, false);
    } else if (w == "herhaal") {
      Toets(stap.Waarde, true);
    } else if (w == "los") {
    } else if (w == "tab") {
      EXPECT_EQ(kwis_.Toetsaanslag({quiz::Toets::Tab}), Toetsgevolg::Geen);
      focus_ = Focus::KnopMetTab;
      focusNaam_ = stap.Waarde;
    } else if (w == "tabrond") {
      EXPECT_EQ(kwis_.Toetsaanslag({quiz::Toets::Tab}), Toetsgevolg::Geen);
      bereikt_.clear();
      if (kwis_.Beeld.StartPanel.Zichtbaar && kwis_.Beeld.StartKwisButton.Ingeschakeld) {
        bereikt_.insert("StartKwisButton");
      }
      if (kwis_.Beeld.StartPanel.Zichtbaar && kwis_.StopProgrammaMetTab()) bereikt_.insert("StopProgrammaBitBtn");
      focus_ = Focus::Tekstvak;
      focusNaam_.clear();
    } else if (w == "wacht") {
      for (int tik = 0; tik < 10000 && kwis_.Beeld.RupsTimer; ++tik) kwis_.RupsTimerTimer();
      ASSERT_FALSE(kwis_.Beeld.RupsTimer);
    } else if (w == "ja" || w == "nee") {
      kwis_.BeantwoordVraag(w == "ja");
    } else {
      throw std::runtime_error("unknown step " + w);
    }
  }

  std::string Feit(const std::string& feit, const std::string& verwacht) const {
    const KwisBeeld& b = kwis_.Beeld;
    const auto janee = [](bool ja) { return std::string(ja ? "ja" : "nee"); };
    const auto aanuit = [](bool aan) { return std::string(aan ? "aan" : "uit"); };
    if (feit == "scherm") return b.StartPanel.Zichtbaar ? "start" : b.VraagEnAntwoordPanel.Zichtbaar ? "vraag" : "?";
    if (feit == "goed") return b.AantalGoedSpeler1Panel.Tekst;
    if (feit == "fout") return b.AantalFoutSpeler1Panel.Tekst;
    if (feit == "nog") return b.NogTeDoenPanel.Tekst;
    if (feit == "letters") return janee(b.AntwoordLetters);
    if (feit == "volgende") return aanuit(b.VolgendeVraagBitBtn.Zichtbaar && b.VolgendeVraagBitBtn.Ingeschakeld);
    if (feit == "antwoorden") return aanuit(b.VraagEnAntwoordPanel.Zichtbaar && b.VraagEnAntwoordPanel.Ingeschakeld);
    if (feit == "open") return janee(kwis_.OpenVraag.has_value());
    if (feit == "gesloten") return janee(b.Sluiten);
    if (feit == "gemarkeerd") {
      std::string uit;
      const std::pair<const char*, const AntwoordLabel*> labels[] = {{"A", &b.Labela}, {"B", &b.Labelb}, {"C", &b.Labelc}};
      for (const auto& [letter, label] : labels) {
        if (label->Achtergrond == Kleur::Geel) continue;
        if (!uit.empty()) uit += ", ";
        uit += std::string(letter) + (label->Achtergrond == Kleur::Limoen ? " goed" : " fout");
      }
      return uit.empty() ? "-" : uit;
    }
    if (feit == "bereikt") {
      const auto [naam, janeeTekst] = scenario::Woord(verwacht);
      return naam + " " + janee(bereikt_.contains(naam));
    }
    throw std::runtime_error("unknown fact " + feit);
  }

  NepPlatform platform_;
  Kwis kwis_{platform_, QUIZ_BRON "/quiz"};
  Focus focus_ = Focus::Tekstvak;  // the program starts with the focus in the name box
  std::string focusNaam_;
  std::set<std::string> bereikt_;
};

class Scenarios : public testing::TestWithParam<std::size_t> {};

TEST_P(Scenarios, CoreShowsWhatTheTableSays) {
  const Scenario& s = Tabel().at(GetParam());
  SCOPED_TRACE(s.Naam);
  Speler().Speel(s);
}

INSTANTIATE_TEST_SUITE_P(Tabel, Scenarios, testing::Range<std::size_t>(0, Tabel().size()));

}  // namespace
}  // namespace quiz
