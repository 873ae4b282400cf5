#include "core/Kwis.h"

#include "core/Bestanden.h"

#include <cmath>
#include <exception>

namespace quiz {
namespace {

// Rounds to the nearest whole number, a half to the even neighbour.
long long Afronden(double x) { return std::llrint(x); }  // the default mode: to nearest, ties to even

const char Cr = '\r';

}  // namespace

Kwis::Kwis(Platform& platform, std::string exeNaam) : ExeNaam(std::move(exeNaam)), platform_(platform) {}

AntwoordLabel& Kwis::Label(Antwoord a) {
  switch (a) {
    case Labela: return Beeld.Labela;
    case Labelb: return Beeld.Labelb;
    case Labelc: break;
  }
  return Beeld.Labelc;
}

// ---------------------------------------------------------------- start-up

void Kwis::FormCreate() {
  const Mappen mappen = ZoekMappen(ExeNaam);
  ProgrammaMap = mappen.ProgrammaMap;
  DataMap = mappen.DataMap;
  MenuBestand = mappen.MenuBestand;

  // An unreadable menu file is reported once the rest of the start-up is in
  // place, so that the window opens all the same.
  std::exception_ptr fout;
  try {
    MaakMenu();
  } catch (const BestandsFout&) {
    fout = std::current_exception();
  }

  Beeld.NaamSpeler2Edit.Ingeschakeld = false;
  KwisBezig = false;
  AantalSpelers = 1;
  BeurtSpeler1 = false;
  BeurtSpeler2 = false;
  BepaalMinimum();
  ToonStartScherm();
  if (fout) std::rethrow_exception(fout);
}

void Kwis::FormClose() { StopVoorlezen(); }

void Kwis::MaakMenu() {
  Beeld.MainMenu1.clear();
  MenuInhoud = LeesMenuBestand(MenuBestand);
  for (const MenuCategorie& c : MenuInhoud.Categorieen) {
    MenuItem categorie{MenuItem::Soort::Categorie, c.Naam, "", 99, true, {}};
    for (const MenuOnderwerp& o : c.Onderwerpen) {
      categorie.Items.push_back({MenuItem::Soort::Onderwerp, o.Naam, o.Bestand, 0, true, {}});
    }
    Beeld.MainMenu1.push_back(std::move(categorie));
  }
  MenuItem help{MenuItem::Soort::Help, std::string(HelpMenu), "", 0, true, {}};
  help.Items.push_back({MenuItem::Soort::Info, "Info", "", 0, true, {}});
  help.Items.push_back({MenuItem::Soort::Handleiding, "Handleiding voor de leerkracht", "", 0, true, {}});
  Beeld.MainMenu1.push_back(std::move(help));
}

// ------------------------------------------------------------ subject menu

void Kwis::MenuItemClick(const MenuItem& sender) {
  if (KwisBezig) return;
  if (sender.Tag == 99) {
    Categorie = sender.Caption;
    return;
  }
  Onderwerp.clear();
  VragenBestand = VindBestand(DataMap, sender.Hint + ".txt");
  if (BestandBestaat(VragenBestand)) {
    try {
      LeesVragen();
    } catch (...) {
      // The subject is not chosen; the round size follows what the store
      // still holds, and no round can start on it.
      BepaalAantalVragen();
      Beeld.StartKwisButton.Ingeschakeld = false;
      throw;
    }
    BepaalAantalVragen();
    if (VragenTeGaan < MinimumVragen) {
      platform_.Melding("Niet genoeg vragen om verder te gaan",
                        std::string("Dit onderwerp heeft niet genoeg vragen") + Cr + "Kies een ander onderwerp.");
    }
    Onderwerp = sender.Caption;
    Beeld.GekozenCategorieLabel.Tekst = "Gekozen onderwerp: " + Categorie + " - " + Onderwerp;
    ToonStartKwisKnop();
    LeesOnderwerpVoor();
  } else {
    platform_.Melding("Geen vragen gevonden",
                      std::string("Dit onderwerp heeft geen vragen") + Cr + "Kies een ander onderwerp.");
    ToonStartKwisKnop();
  }
}

void Kwis::LeesVragen() { LeesVragenBestand(VragenBestand, Voorraad, Scheidingsteken); }

// ------------------------------------------------------------------ rounds

void Kwis::BepaalAantalVragen() {
  VragenPerRonde = AantalSpelers == 1 ? VragenPerRonde1Speler : VragenPerRonde2Spelers;
  const auto n = static_cast<std::int32_t>(Voorraad.Aantal());
  if (n < VragenPerRonde) {
    VragenTeGaan = n;
    if (AantalSpelers == 2 && n % 2 == 1) VragenTeGaan = n - 1;
  } else {
    VragenTeGaan = VragenPerRonde;
  }
}

void Kwis::BepaalMinimum() {
  MinimumVragen = AantalSpelers == 1 ? MinimumVragen1Speler : MinimumVragen2Spelers;
}

void Kwis::StartRonde() {
  // A caterpillar still crawling from the last answer would otherwise act on
  // the new round: hand the turn to player 2 or release the next question.
  Beeld.RupsTimer = false;
  VolgendeVraagGevraagd = false;
  OnderwerpNoemen = true;

  Beeld.KwisCategorieLabel.Tekst = Categorie + " - " + Onderwerp;
  WisVraag();
  Beeld.KwisInfoLabel.Tekst.clear();
  const std::string perSpeler = std::to_string(Afronden(static_cast<double>(VragenTeGaan) / AantalSpelers));
  Beeld.AantalVragenPanel.Tekst = perSpeler;
  Beeld.NogTeDoenPanel.Tekst = perSpeler;
  AantalGoed1 = AantalGoed2 = AantalFout1 = AantalFout2 = 0;
  Beeld.NaamSpeler1Panel.Tekst = Beeld.NaamSpeler1Edit.Tekst;
  Beeld.AantalGoedSpeler1Panel.Tekst = "0";
  Beeld.AantalFoutSpeler1Panel.Tekst = "0";
  if (AantalSpelers == 2) {
    Beeld.NaamSpeler2Panel.Tekst = Beeld.NaamSpeler2Edit.Tekst;
    Beeld.AantalGoedSpeler2Panel.Tekst = "0";
    Beeld.AantalFoutSpeler2Panel.Tekst = "0";
  } else {
    Beeld.NaamSpeler2Panel.Tekst.clear();
    Beeld.AantalGoedSpeler2Panel.Tekst.clear();
    Beeld.AantalFoutSpeler2Panel.Tekst.clear();
  }
  Beeld.VolgendeVraagBitBtn.Ingeschakeld = false;
  Beeld.NaamSpeler1Label.Tekst = Beeld.NaamSpeler1Edit.Tekst;
  if (AantalSpelers == 1) {
    Beeld.GrotPanel2.Zichtbaar = false;
  } else {
    Beeld.NaamSpeler2Label.Tekst = Beeld.NaamSpeler2Edit.Tekst;
    Beeld.GrotPanel2.Zichtbaar = true;
    Beeld.KwisInfoLabel.Tekst = "Vraag voor: " + Beeld.NaamSpeler1Edit.Tekst;
  }
  ZetRupsenKlaar();
  BeurtSpeler1 = true;
  BeurtSpeler2 = false;
}

void Kwis::StartKwisButtonClick() {
  if (!Beeld.StartKwisButton.Ingeschakeld || OpenVraag) return;  // a disabled button runs no handler
  TabGekozen = false;
  StartRonde();
  ToonKwisScherm();
  KiesVraag();
  ToonVraag();
}

void Kwis::StopDezeRondeBitBtnClick() {
  if (OpenVraag) return;  // the question is open; it is answered first
  // The last answer's caterpillar may still crawl: its remaining ticks would
  // act on the next round's size behind the question below, releasing the
  // next question or passing the turn.
  Beeld.RupsTimer = false;
  VolgendeVraagGevraagd = false;
  if (VragenTeGaan > 0) {
    ToonStartScherm();
    return;
  }
  BepaalAantalVragen();
  if (VragenTeGaan < MinimumVragen) {
    ToonStartScherm();
    return;
  }
  LeesVerderVraagVoor();
  OpenVraag = Vraag{"Verder met dit onderwerp?",
                    std::string("Er zijn nog meer vragen over dit onderwerp.") + Cr + "Wil je daar mee verder?"};
  if (const std::optional<bool> ja = platform_.StelVraag(OpenVraag->Titel, OpenVraag->Tekst)) BeantwoordVraag(*ja);
}

void Kwis::BeantwoordVraag(bool ja) {
  if (!OpenVraag) return;
  OpenVraag.reset();
  if (ja) {
    VerderMetOnderwerp();
  } else {
    ToonStartScherm();
  }
}

void Kwis::VerderMetOnderwerp() {
  StartRonde();
  KiesVraag();
  ToonVraag();
}

// ---------------------------------------------------------- question cycle

void Kwis::WisVraag() {
  Beeld.VraagEnAntwoordPanel.Ingeschakeld = true;
  Beeld.Labelvraag.Tekst.clear();
  Beeld.Labela.Tekst.clear();
  Beeld.Labelb.Tekst.clear();
  Beeld.Labelc.Tekst.clear();
  Beeld.Panellaba.Binnen = Beeld.Panellabb.Binnen = Beeld.Panellabc.Binnen = Bevel::Verhoogd;
  Beeld.Labela.Achtergrond = Beeld.Labelb.Achtergrond = Beeld.Labelc.Achtergrond = Kleur::Geel;
}

void Kwis::KiesVraag() { VraagIndex = platform_.Willekeurig(static_cast<int>(Voorraad.Aantal())); }

void Kwis::ToonVraag() {
  const auto i = static_cast<std::size_t>(VraagIndex);
  Beeld.Labelvraag.Tekst = Voorraad.Vraag(i);
  const std::string goed(Voorraad.GoedAntwoord(i));
  const std::string fout1(Voorraad.FoutAntwoord1(i));
  const std::string fout2(Voorraad.FoutAntwoord2(i));
  switch (platform_.Willekeurig(3)) {
    case 0:
      Beeld.Labela.Tekst = goed, Beeld.Labelb.Tekst = fout1, Beeld.Labelc.Tekst = fout2;
      break;
    case 1:
      Beeld.Labela.Tekst = fout1, Beeld.Labelb.Tekst = goed, Beeld.Labelc.Tekst = fout2;
      break;
    default:
      Beeld.Labela.Tekst = fout2, Beeld.Labelb.Tekst = fout1, Beeld.Labelc.Tekst = goed;
      break;
  }
  LeesVraagVoor();
}

void Kwis::LabelaClick(Antwoord sender) {
  // While the answer panel is disabled or hidden its labels take no clicks.
  if (!Beeld.VraagEnAntwoordPanel.Ingeschakeld || !Beeld.VraagEnAntwoordPanel.Zichtbaar || OpenVraag) return;
  // An answer ends the choice of a button made with Tab before it.
  TabGekozen = false;
  --VragenTeGaan;
  Beeld.NogTeDoenPanel.Tekst =
      std::to_string(AantalSpelers == 2 ? Afronden((VragenTeGaan + 0.5) / 2) : VragenTeGaan);
  GekozenAntwoord = Label(sender).Tekst;
  Beeld.VraagEnAntwoordPanel.Ingeschakeld = false;
  BeoordeelAntwoord();
  Label(sender).Achtergrond =
      GekozenAntwoord == Voorraad.GoedAntwoord(static_cast<std::size_t>(VraagIndex)) ? Kleur::Limoen : Kleur::Rood;
  VerwijderVraag();
  if (VragenTeGaan <= 0) {
    Beeld.KwisInfoLabel.Tekst += Cr;
    Beeld.KwisInfoLabel.Tekst += "Dit was de laatste vraag. Klik op STOP";
  }
  LeesOordeelVoor();
}

void Kwis::BeoordeelAntwoord() {
  GoedAntwoord = Voorraad.GoedAntwoord(static_cast<std::size_t>(VraagIndex));
  if (GekozenAntwoord == GoedAntwoord) {
    Beeld.KwisInfoLabel.Tekst = "Goed";
    if (BeurtSpeler1) Beeld.AantalGoedSpeler1Panel.Tekst = std::to_string(++AantalGoed1);
    if (BeurtSpeler2) Beeld.AantalGoedSpeler2Panel.Tekst = std::to_string(++AantalGoed2);
  } else {
    Beeld.KwisInfoLabel.Tekst = "Niet goed, het moest zijn: " + GoedAntwoord;
    if (BeurtSpeler1) Beeld.AantalFoutSpeler1Panel.Tekst = std::to_string(++AantalFout1);
    if (BeurtSpeler2) Beeld.AantalFoutSpeler2Panel.Tekst = std::to_string(++AantalFout2);
  }
  TikTeller = 0;
  Beeld.RupsTimer = true;
  RupsTimerTimer();
}

void Kwis::VerwijderVraag() {
  const auto i = static_cast<std::size_t>(VraagIndex);
  if (Beeld.HerhaalFoutenCheckBox && GekozenAntwoord != Voorraad.GoedAntwoord(i)) return;
  Voorraad.Verwijder(i);
}

void Kwis::VolgendeVraagBitBtnClick() {
  if (!Beeld.VolgendeVraagBitBtn.Ingeschakeld || OpenVraag) return;
  WisVraag();
  if (AantalSpelers == 2) {
    Beeld.KwisInfoLabel.Tekst =
        "Vraag voor: " + (BeurtSpeler1 ? Beeld.NaamSpeler1Edit.Tekst : Beeld.NaamSpeler2Edit.Tekst);
  } else {
    Beeld.KwisInfoLabel.Tekst.clear();
  }
  Beeld.VolgendeVraagBitBtn.Ingeschakeld = false;
  KiesVraag();
  ToonVraag();
}

// ------------------------------------------------------- screens, controls

void Kwis::ZetOnderwerpItems(bool enabled) {
  for (MenuItem& categorie : Beeld.MainMenu1) {
    for (MenuItem& item : categorie.Items) {
      if (item.Type == MenuItem::Soort::Onderwerp) item.Enabled = enabled;
    }
  }
}

void Kwis::ToonKwisScherm() {
  Beeld.VraagEnAntwoordPanel.Zichtbaar = true;
  Beeld.ScorePanel.Zichtbaar = true;
  Beeld.ControllPanel.Zichtbaar = true;
  Beeld.StartPanel.Zichtbaar = false;
  KwisBezig = true;
  ZetOnderwerpItems(false);
}

void Kwis::ToonStartScherm() {
  // The start screen ends a running animation, so that no leftover tick
  // passes the turn or releases a question.
  Beeld.RupsTimer = false;
  VolgendeVraagGevraagd = false;
  OpenVraag.reset();

  Beeld.VraagEnAntwoordPanel.Zichtbaar = false;
  Beeld.ScorePanel.Zichtbaar = false;
  Beeld.ControllPanel.Zichtbaar = false;
  Beeld.StartPanel.Zichtbaar = true;
  KwisBezig = false;
  Beeld.StartKwisButton.Ingeschakeld = false;
  Categorie.clear();
  Onderwerp.clear();
  Beeld.GekozenCategorieLabel.Tekst.clear();
  VragenTeGaan = 0;
  ZetOnderwerpItems(true);
  // Reading aloud: what was being read is cut off, the start screen read.
  LeesStartSchermVoor();
}

void Kwis::ToonStartKwisKnop() {
  Beeld.StartKwisButton.Ingeschakeld = VragenTeGaan >= MinimumVragen && !Beeld.NaamSpeler1Edit.Tekst.empty() &&
                                       (AantalSpelers != 2 || !Beeld.NaamSpeler2Edit.Tekst.empty()) &&
                                       !Onderwerp.empty();
}

void Kwis::AantalSpelersRadioGroupClick() {
  AantalSpelers = Beeld.AantalSpelersRadioGroup == 0 ? 1 : 2;
  Beeld.NaamSpeler2Edit.Ingeschakeld = AantalSpelers == 2;
  BepaalAantalVragen();
  BepaalMinimum();
  ToonStartKwisKnop();
}

void Kwis::PanellabaMouseMove() {
  Beeld.Panellaba.Binnen = Bevel::Verlaagd;
  Beeld.Panellabb.Binnen = Bevel::Verhoogd;
  Beeld.Panellabc.Binnen = Bevel::Verhoogd;
}

void Kwis::PanellabbMouseMove() {
  Beeld.Panellaba.Binnen = Bevel::Verhoogd;
  Beeld.Panellabb.Binnen = Bevel::Verlaagd;
  Beeld.Panellabc.Binnen = Bevel::Verhoogd;
}

void Kwis::PanellabcMouseMove() {
  Beeld.Panellaba.Binnen = Bevel::Verhoogd;
  Beeld.Panellabb.Binnen = Bevel::Verhoogd;
  Beeld.Panellabc.Binnen = Bevel::Verlaagd;
}

void Kwis::FormMouseMove() {
  Beeld.Panellaba.Binnen = Beeld.Panellabb.Binnen = Beeld.Panellabc.Binnen = Bevel::Verhoogd;
}

void Kwis::StopProgrammaBitBtnClick() { Beeld.Sluiten = true; }

// ------------------------------------------------------- caterpillar track

void Kwis::ZetRupsenKlaar() {
  Beeld.Rups1Speler1.Top = Beeld.Rups2Speler1.Top = Beeld.Rups1Speler2.Top = Beeld.Rups2Speler2.Top = 0;
  RupsPositie1 = static_cast<double>(Beeld.NaamSpeler1LabelWidth);
  RupsPositie2 = RupsPositie1;
  Beeld.Rups1Speler1.Left = static_cast<int>(Afronden(RupsPositie1));
  Beeld.Rups2Speler1.Left = Beeld.Rups1Speler2.Left = Beeld.Rups2Speler2.Left = Beeld.Rups1Speler1.Left;
  Beeld.Rups1Speler1.Zichtbaar = Beeld.Rups1Speler2.Zichtbaar = true;
  Beeld.Rups2Speler1.Zichtbaar = Beeld.Rups2Speler2.Zichtbaar = false;
  if (VragenTeGaan == 0) {
    StapPerVraag = 1;
  } else {
    const std::int32_t afstand = Beeld.GrotImage1a.Left + Beeld.Rups1Speler1.Width - Beeld.NaamSpeler1LabelWidth;
    const std::int32_t product = afstand * AantalSpelers;
    StapPerVraag = static_cast<std::uint8_t>(Afronden(static_cast<double>(product) / VragenTeGaan) & 0xFF);
  }
  StapPerTik = StapPerVraag / 10.0;
  if (StapPerTik < 1.0) StapPerTik = 1.0;
}

void Kwis::RupsTimerTimer() {
  if (GekozenAntwoord == GoedAntwoord) {
    auto stap = [this](double& positie, Plaatje& frame1, Plaatje& frame2) {
      positie += StapPerTik;
      frame1.Left = static_cast<int>(Afronden(positie));
      frame2.Left = frame1.Left;
      frame1.Zichtbaar = !frame1.Zichtbaar;
      frame2.Zichtbaar = !frame2.Zichtbaar;
    };
    if (BeurtSpeler1) stap(RupsPositie1, Beeld.Rups1Speler1, Beeld.Rups2Speler1);
    if (BeurtSpeler2) stap(RupsPositie2, Beeld.Rups1Speler2, Beeld.Rups2Speler2);
  }
  ++TikTeller;
  if (TikTeller < 10) return;
  Beeld.RupsTimer = false;
  if (VragenTeGaan > 0) Beeld.VolgendeVraagBitBtn.Ingeschakeld = true;
  if (AantalSpelers == 2) {
    if (BeurtSpeler1) {
      BeurtSpeler1 = false;
      BeurtSpeler2 = true;
    } else {
      BeurtSpeler2 = false;
      BeurtSpeler1 = true;
    }
  }
  if (VolgendeVraagGevraagd) {
    VolgendeVraagGevraagd = false;
    VolgendeVraagBitBtnClick();
  }
}

}  // namespace quiz
