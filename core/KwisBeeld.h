// The view model: what the window shows, one member per control, named after
// the control. The game writes it; the window copies it onto its widgets
// after every event and tick. Inputs (names typed, number of players, the
// repeat box) are written here by the window before it forwards an event.
#pragma once

#include "core/Indeling.h"

#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// Background colours of the answer labels.
enum class Kleur { Geel, Limoen, Rood };  // yellow, lime, red
// A panel's inner bevel.
enum class Bevel { Verhoogd, Verlaagd };  // raised, lowered

struct Besturing {  // any control
  bool Zichtbaar = true;     // visible
  bool Ingeschakeld = true;  // enabled
};

struct TekstBesturing : Besturing {  // a control that shows text
  std::string Tekst;  // bytes: UTF-8 or Windows-1252, decoded by the window
};

struct AntwoordLabel : TekstBesturing {
  Kleur Achtergrond = Kleur::Geel;
};

struct AntwoordPaneel : Besturing {
  Bevel Binnen = Bevel::Verhoogd;
};

struct Plaatje : Besturing {  // a picture; places in pixels within its parent
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

struct MenuItem {
  enum class Soort { Categorie, Onderwerp, Help, Info, Handleiding };
  Soort Type = Soort::Categorie;
  std::string Caption;
  std::string Hint;  // a subject's question file, without ".txt"
  int Tag = 0;       // 99 marks a category
  bool Enabled = true;
  std::vector<MenuItem> Items;  // the drop-down
};

// The program's own menus, which follow the categories on the menu bar in
// this order.
inline constexpr std::string_view OptiesMenu = "Opties";
inline constexpr std::string_view HelpMenu = "Help";

// A picture at its place in the layout table.
constexpr Plaatje PlaatjeOp(std::string_view naam, bool zichtbaar = true) {
  const indeling::Vak v = indeling::Plaats(naam);
  return {{zichtbaar, true}, v.Left, v.Top, v.Width, v.Height};
}

struct KwisBeeld {
  // The two screens.
  Besturing StartPanel;
  Besturing VraagEnAntwoordPanel;
  Besturing ControllPanel;
  Besturing ScorePanel;

  // Start screen. The three inputs are written by the window.
  TekstBesturing NaamSpeler1Edit;
  TekstBesturing NaamSpeler2Edit;
  int AantalSpelersRadioGroup = 0;  // selected item: 0 "1 speler", 1 "2 spelers"
  bool HerhaalFoutenCheckBox = true;  // ticked
  TekstBesturing GekozenCategorieLabel;
  Besturing StartKwisButton;

  // Question and answers.
  TekstBesturing KwisCategorieLabel;
  TekstBesturing Labelvraag;
  AntwoordLabel Labela, Labelb, Labelc;
  AntwoordPaneel Panellaba, Panellabb, Panellabc;
  TekstBesturing KwisInfoLabel;

  // Score table and the round's buttons.
  TekstBesturing AantalVragenPanel;
  TekstBesturing NogTeDoenPanel;
  TekstBesturing NaamSpeler1Panel, AantalGoedSpeler1Panel, AantalFoutSpeler1Panel;
  TekstBesturing NaamSpeler2Panel, AantalGoedSpeler2Panel, AantalFoutSpeler2Panel;
  Besturing VolgendeVraagBitBtn;

  // Caterpillar tracks. The geometry is the window's fixed layout.
  Besturing GrotPanel2;
  TekstBesturing NaamSpeler1Label;
  TekstBesturing NaamSpeler2Label;
  Plaatje GrotImage1a = PlaatjeOp("GrotImage1a");
  Plaatje GrotImage1b = PlaatjeOp("GrotImage1b");
  Plaatje GrotImage2a = PlaatjeOp("GrotImage2a");
  Plaatje GrotImage2b = PlaatjeOp("GrotImage2b");
  Plaatje Rups1Speler1 = PlaatjeOp("Rups1Speler1");
  Plaatje Rups2Speler1 = PlaatjeOp("Rups2Speler1", false);
  Plaatje Rups1Speler2 = PlaatjeOp("Rups1Speler2");
  Plaatje Rups2Speler2 = PlaatjeOp("Rups2Speler2", false);
  int NaamSpeler1LabelWidth = indeling::Plaats("NaamSpeler1Label").Width;

  // The caterpillar timer (80 ms): the window runs a timer while this is set
  // and calls RupsTimerTimer on every tick.
  bool RupsTimer = false;

  // The menu bar: the categories with their subjects, then Help with Info.
  std::vector<MenuItem> MainMenu1;

  // The answers show their letters A, B and C: while reading aloud is on, or
  // once a key has answered in this round.
  bool AntwoordLetters = false;

  // Set when the program asks the window to close.
  bool Sluiten = false;
};

}  // namespace quiz
