// The main window's panel as data: every control's place, size, font,
// colours, bevels, fixed caption and picture. The Qt window, the web page and
// quiz-check's fit measure all read this one table; nothing else holds a
// coordinate of the panel.
//
// Places are in the panel's own pixels, within the parent, as the control
// stands once its parent has aligned it (the places of the screen that shows
// it). A larger scale (Groot scherm, a large desktop) is one factor applied
// to all of it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quiz::indeling {

enum class Soort {
  Paneel,        // a panel with bevels and an optional caption
  Label,         // a text on its own background
  Invoer,        // a one-line edit box
  Keuzegroep,    // a framed group of radio buttons
  Vinkvak,       // a check box
  Knop,          // a push button with a caption
  PlaatjesKnop,  // a push button with a picture
  Afbeelding,    // a picture
};

// How a child keeps its place inside its parent's bevels when the parent's
// size changes or a sibling is shown or hidden.
enum class Lijn { Geen, Boven, Onder, Rechts, Vullen };  // none, top, bottom, right, fill

enum class Rand { Geen, Verhoogd, Verlaagd };  // a bevel: none, raised, lowered

struct Rgb {
  std::uint8_t R = 0, G = 0, B = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb Zilver{192, 192, 192};      // silver: the panels
inline constexpr Rgb Groenblauw{0, 128, 128};    // teal: the tracks
inline constexpr Rgb Marine{0, 0, 128};          // navy: the subject's title
inline constexpr Rgb Zwart{0, 0, 0};             // black: every other text
inline constexpr Rgb Geel{255, 255, 0};          // yellow: question and answers
inline constexpr Rgb Limoen{0, 255, 0};          // lime: an answer judged right
inline constexpr Rgb Rood{255, 0, 0};            // red: an answer judged wrong

struct Vak {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  friend constexpr bool operator==(const Vak&, const Vak&) = default;
};

// Fonts are Arial (or its metric twin Liberation Sans), sized by the pixel
// height of the em.
struct Letter {
  int Pixels = 0;  // 0: the parent's font
  bool Vet = false;
};

struct Element {
  std::string_view Naam;   // the control's name
  std::string_view Ouder;  // its parent's name
  Soort Type = Soort::Paneel;
  Vak Plaats;
  Lijn Uitlijning = Lijn::Geen;
  Letter Font;
  // Panels: the outer and inner bevel, both of one width.
  Rand Buiten = Rand::Verhoogd;
  Rand Binnen = Rand::Geen;
  int RandBreedte = 1;
  bool EigenKleur = false;  // false: the background is the parent's
  Rgb Achtergrond = Zilver;
  Rgb Tekstkleur = Zwart;
  bool Afbreken = false;   // the text wraps at word boundaries
  bool Centreren = false;  // each line of the text is centred
  std::string_view Tekst;  // a fixed caption (UTF-8); empty when the game writes it
  std::string_view Plaatje;  // the picture's file in resources/, without folder
  bool Transparant = false;  // the picture's bottom-left colour is see-through
};

inline constexpr int PaneelBreedte = 760;  // MainPanel
inline constexpr int PaneelHoogte = 540;
inline constexpr Letter VensterLetter{17, false};  // the window's font
inline constexpr Letter TabelKop{15, true};        // the score table's headings
inline constexpr Letter TabelWaarde{15, false};    // the score table's values
inline constexpr int RupsInterval = 80;            // ms between two steps of a caterpillar

namespace detail {

constexpr Element Paneel(std::string_view naam, std::string_view ouder, Vak vak, Lijn lijn = Lijn::Geen) {
  Element e;
  e.Naam = naam, e.Ouder = ouder, e.Type = Soort::Paneel, e.Plaats = vak, e.Uitlijning = lijn;
  return e;
}

constexpr Element Label(std::string_view naam, std::string_view ouder, Vak vak, std::string_view tekst = {}) {
  Element e;
  e.Naam = naam, e.Ouder = ouder, e.Type = Soort::Label, e.Plaats = vak, e.Tekst = tekst;
  return e;
}

constexpr Element Met(Element e, Soort soort) { return e.Type = soort, e; }
constexpr Element Kleur(Element e, Rgb kleur) { return e.EigenKleur = true, e.Achtergrond = kleur, e; }
constexpr Element Bevels(Element e, Rand buiten, Rand binnen, int breedte) {
  return e.Buiten = buiten, e.Binnen = binnen, e.RandBreedte = breedte, e;
}
constexpr Element Font(Element e, Letter letter) { return e.Font = letter, e; }
constexpr Element Lijnt(Element e, Lijn lijn) { return e.Uitlijning = lijn, e; }

constexpr Element Tabelvak(std::string_view naam, Vak vak, Letter letter, std::string_view tekst = {}) {
  Element e = Paneel(naam, "ControllPanel", vak);
  e.Font = letter, e.Tekst = tekst;
  return e;
}

constexpr Element Afbeelding(std::string_view naam, std::string_view ouder, Vak vak, std::string_view plaatje,
                             bool transparant) {
  Element e;
  e.Naam = naam, e.Ouder = ouder, e.Type = Soort::Afbeelding, e.Plaats = vak, e.Plaatje = plaatje;
  e.Transparant = transparant;
  return e;
}

constexpr Element Knop(std::string_view naam, std::string_view ouder, Vak vak, std::string_view plaatje) {
  Element e;
  e.Naam = naam, e.Ouder = ouder, e.Type = Soort::PlaatjesKnop, e.Plaats = vak, e.Plaatje = plaatje;
  e.Transparant = true;
  return e;
}

constexpr Element Antwoordpaneel(std::string_view naam, int top) {
  return Bevels(Paneel(naam, "VraagEnAntwoordPanel", {26, top, 399, 40}), Rand::Verlaagd, Rand::Verhoogd, 2);
}

constexpr Element Antwoordlabel(std::string_view naam, std::string_view ouder) {
  return Lijnt(Kleur(Label(naam, ouder, {4, 4, 391, 32}), Geel), Lijn::Vullen);
}

constexpr Element Spoor(std::string_view naam, int top) {
  return Bevels(Kleur(Paneel(naam, "ScorePanel", {24, top, 697, 33}), Groenblauw), Rand::Geen, Rand::Geen, 1);
}

// The name on a track, on the face colour of a button (silver).
constexpr Element Spoornaam(std::string_view naam, std::string_view ouder) {
  return Kleur(Label(naam, ouder, {0, 0, 129, 34}), Zilver);
}

}  // namespace detail

// Parents come before their children; within a parent, the order is the
// order of stacking (later ones on top).
inline constexpr auto Elementen = [] {
  using namespace detail;
  return std::array{
      Paneel("MainPanel", "", {0, 0, PaneelBreedte, PaneelHoogte}),

      // ---- start screen
      Paneel("StartPanel", "MainPanel", {1, 1, 758, 538}, Lijn::Vullen),
      Paneel("Panel8", "StartPanel", {1, 1, 756, 129}, Lijn::Boven),
      Label("Label3", "Panel8", {24, 16, 314, 19}, "Om te beginnen moet je het volgende doen:"),
      [] {
        Element e = Label("Label4", "Panel8", {24, 40, 677, 57},
                          "Vul eerst je naam in. Als je met twee spelers wilt spelen moet je twee namen opgeven. "
                          "Daarna kies je \xC3\xA9\xC3\xA9n van de onderwerpen die hieboven staan. Als je dat gedaan "
                          "hebt, klik je op de knop 'Beginnen met de quiz'.");
        e.Afbreken = true;
        return e;
      }(),
      Paneel("StartMiddenPanel", "StartPanel", {1, 130, 756, 280}, Lijn::Vullen),
      Label("Label1", "StartMiddenPanel", {32, 152, 115, 19}, "Naam speler 1: "),
      Label("Label2", "StartMiddenPanel", {32, 184, 115, 19}, "Naam speler 2: "),
      Label("GekozenCategorieLabel", "StartMiddenPanel", {32, 240, 697, 25}),
      Met(Label("AantalSpelersRadioGroup", "StartMiddenPanel", {32, 16, 297, 105}, "Aantal spelers"),
          Soort::Keuzegroep),
      Met(Label("NaamSpeler1Edit", "StartMiddenPanel", {160, 152, 169, 27}), Soort::Invoer),
      Met(Label("NaamSpeler2Edit", "StartMiddenPanel", {160, 184, 169, 27}), Soort::Invoer),
      Met(Label("HerhaalFoutenCheckBox", "StartMiddenPanel", {352, 16, 361, 33},
                "Fout beantwoorde vragen opnieuw laten zien"),
          Soort::Vinkvak),
      Paneel("Panel10", "StartPanel", {1, 410, 756, 127}, Lijn::Onder),
      Met(Label("StartKwisButton", "Panel10", {24, 35, 305, 49}, "Beginnen met de quiz"), Soort::Knop),
      Knop("StopProgrammaBitBtn", "Panel10", {632, 14, 97, 97}, "stop.xpm"),

      // ---- quiz screen: the tracks
      Paneel("ScorePanel", "MainPanel", {1, 424, 758, 115}, Lijn::Onder),
      Spoor("GrotPanel1", 8),
      Spoornaam("NaamSpeler1Label", "GrotPanel1"),
      Afbeelding("GrotImage1a", "GrotPanel1", {532, 0, 40, 33}, "grot-a.xpm", false),
      Afbeelding("Rups1Speler1", "GrotPanel1", {129, 0, 33, 33}, "rups1-speler1.xpm", true),
      Afbeelding("Rups2Speler1", "GrotPanel1", {129, 0, 33, 33}, "rups2-speler1.xpm", true),
      Lijnt(Afbeelding("GrotImage1b", "GrotPanel1", {572, 0, 125, 33}, "grot-b.xpm", false), Lijn::Rechts),
      Spoor("GrotPanel2", 64),
      Afbeelding("GrotImage2a", "GrotPanel2", {532, 0, 40, 33}, "grot-a.xpm", false),
      Afbeelding("Rups2Speler2", "GrotPanel2", {129, 0, 33, 33}, "rups2-speler2.xpm", true),
      Afbeelding("Rups1Speler2", "GrotPanel2", {129, 0, 33, 33}, "rups1-speler2.xpm", true),
      Lijnt(Afbeelding("GrotImage2b", "GrotPanel2", {572, 0, 125, 33}, "grot-b.xpm", false), Lijn::Rechts),
      Spoornaam("NaamSpeler2Label", "GrotPanel2"),

      // ---- quiz screen: the score table and the round's buttons
      Paneel("ControllPanel", "MainPanel", {473, 1, 286, 423}, Lijn::Rechts),
      Tabelvak("Panel2", {32, 12, 121, 33}, TabelKop, "Antal vragen"),
      Tabelvak("Panel3", {160, 12, 105, 33}, TabelKop, "Nog te doen"),
      Tabelvak("AantalVragenPanel", {32, 52, 121, 33}, TabelWaarde),
      Tabelvak("NogTeDoenPanel", {160, 52, 105, 33}, TabelWaarde),
      Tabelvak("Panel1", {32, 104, 121, 33}, TabelKop, "Speler"),
      Tabelvak("Panel4", {160, 104, 49, 33}, TabelKop, "Goed"),
      Tabelvak("NaamSpeler1Panel", {32, 144, 121, 33}, TabelWaarde),
      Tabelvak("AantalGoedSpeler1Panel", {160, 144, 49, 33}, TabelWaarde),
      Tabelvak("Panel7", {216, 104, 49, 33}, TabelKop, "Fout"),
      Tabelvak("AantalFoutSpeler1Panel", {216, 144, 49, 33}, TabelWaarde),
      Tabelvak("NaamSpeler2Panel", {32, 184, 121, 33}, TabelWaarde),
      Tabelvak("AantalGoedSpeler2Panel", {160, 184, 49, 33}, TabelWaarde),
      Tabelvak("AantalFoutSpeler2Panel", {216, 184, 49, 33}, TabelWaarde),
      Paneel("Panel5", "ControllPanel", {32, 256, 233, 113}),
      Knop("VolgendeVraagBitBtn", "ControllPanel", {40, 264, 97, 97}, "pijl.xpm"),
      Knop("StopDezeRondeBitBtn", "ControllPanel", {160, 264, 97, 97}, "stop.xpm"),

      // ---- quiz screen: question and answers
      Paneel("VraagEnAntwoordPanel", "MainPanel", {1, 1, 472, 423}, Lijn::Vullen),
      [] {
        Element e = Label("KwisInfoLabel", "VraagEnAntwoordPanel", {26, 356, 401, 53});
        e.Centreren = true;
        return e;
      }(),
      [] {
        Element e = Font(Label("KwisCategorieLabel", "VraagEnAntwoordPanel", {26, 12, 400, 37}), TabelWaarde);
        e.Tekstkleur = Marine;
        return e;
      }(),
      Bevels(Paneel("Panelvraag", "VraagEnAntwoordPanel", {25, 52, 400, 109}), Rand::Verlaagd, Rand::Geen, 3),
      [] {
        Element e = Lijnt(Kleur(Label("Labelvraag", "Panelvraag", {3, 3, 394, 103}), Geel), Lijn::Vullen);
        e.Afbreken = true;
        return e;
      }(),
      Antwoordpaneel("Panellaba", 184),
      Antwoordlabel("Labela", "Panellaba"),
      Antwoordpaneel("Panellabb", 240),
      Antwoordlabel("Labelb", "Panellabb"),
      Antwoordpaneel("Panellabc", 296),
      Antwoordlabel("Labelc", "Panellabc"),
  };
}();

// The element named `naam`; a name the table does not hold is a fault of the
// caller (in a constant expression it does not compile).
constexpr const Element& Zoek(std::string_view naam) {
  for (const Element& e : Elementen) {
    if (e.Naam == naam) return e;
  }
  throw "no such control in the layout";
}

constexpr Vak Plaats(std::string_view naam) { return Zoek(naam).Plaats; }

// Every name once, and every parent before its children.
static_assert([] {
  for (std::size_t i = 0; i < Elementen.size(); ++i) {
    bool ouderEerder = Elementen[i].Ouder.empty();
    for (std::size_t j = 0; j < i; ++j) {
      if (Elementen[j].Naam == Elementen[i].Naam) return false;
      if (Elementen[j].Naam == Elementen[i].Ouder) ouderEerder = true;
    }
    if (!ouderEerder) return false;
  }
  return true;
}());

}  // namespace quiz::indeling
