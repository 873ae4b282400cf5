// The quiz: the round state, the question cycle, the caterpillar animation,
// the screens and the subject choice. One object per window; every operation
// writes what the window shows into `Beeld` (the view model).
#pragma once

#include "core/KwisBeeld.h"
#include "core/Menu.h"
#include "core/Platform.h"
#include "core/Uitspraak.h"
#include "core/Toetsen.h"
#include "core/VraagVoorraad.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quiz {

class Kwis {
 public:
  // The answer labels, as the sender of LabelaClick.
  enum Antwoord { Labela = 0, Labelb = 1, Labelc = 2 };

  // `exeNaam` is the real path of the program; its folder holds DATA and MENUS.
  Kwis(Platform& platform, std::string exeNaam);

  KwisBeeld Beeld;

  // Settings, fixed at start-up.
  static constexpr std::int32_t VragenPerRonde1Speler = 10;   // round size, one player
  static constexpr std::int32_t VragenPerRonde2Spelers = 20;  // round size, two players
  static constexpr std::int32_t MinimumVragen1Speler = 5;     // fewest answers of a round, one player
  static constexpr std::int32_t MinimumVragen2Spelers = 10;   // fewest answers of a round, two players
  static constexpr char Scheidingsteken = ';';                // field separator of question files

  // Folders.
  std::string ExeNaam;
  std::string ProgrammaMap;
  std::string DataMap;
  std::string MenuBestand;

  // The choice.
  std::string Categorie;      // category opened last in the menu
  std::string Onderwerp;      // chosen subject; empty while none is chosen
  std::string VragenBestand;  // question file of the subject clicked last

  // Round state.
  std::int32_t AantalGoed1 = 0, AantalGoed2 = 0;  // right answers per player
  std::int32_t AantalFout1 = 0, AantalFout2 = 0;  // wrong answers per player
  std::int32_t AantalSpelers = 1;                 // number of players, 1 or 2
  std::int32_t VragenPerRonde = 0;                // round size for the present player count
  std::int32_t MinimumVragen = 0;                 // minimum for the present player count
  bool KwisBezig = false;                         // the quiz screen is shown
  bool BeurtSpeler1 = false, BeurtSpeler2 = false;  // whose turn it is
  std::int32_t VragenTeGaan = 0;  // answers still due (between rounds: size of a round)
  std::int32_t VraagIndex = 0;    // position of the current question in the store
  std::string GekozenAntwoord;    // the answer clicked last
  std::string GoedAntwoord;       // the right answer of the question judged last

  // Animation state.
  std::uint8_t TikTeller = 0;    // ticks of the running animation, 10 ends it
  std::uint8_t StapPerVraag = 0;  // whole pixels per right answer this round
  double StapPerTik = 0;          // pixels per tick
  double RupsPositie1 = 0, RupsPositie2 = 0;  // caterpillars' lefts

  // The question store of the chosen subject.
  VraagVoorraad Voorraad;
  // The menu file as read at start-up.
  Menu MenuInhoud;

  // Start-up and close. FormCreate reports an unreadable menu file by
  // throwing BestandsFout after the rest of the start-up is done.
  void FormCreate();
  void FormClose();
  void MaakMenu();

  // Subject menu.
  void MenuItemClick(const MenuItem& sender);
  void LeesVragen();

  // Rounds.
  void BepaalAantalVragen();
  void BepaalMinimum();
  void StartRonde();
  void StartKwisButtonClick();
  void StopDezeRondeBitBtnClick();
  void VerderMetOnderwerp();

  // A Yes/No question that waits for its answer (the further round, asked
  // by the stop button). While one waits the round's buttons and the answers
  // take no clicks; the answer comes through BeantwoordVraag.
  struct Vraag {
    std::string Titel;
    std::string Tekst;  // a carriage return starts a new line
  };
  std::optional<Vraag> OpenVraag;
  void BeantwoordVraag(bool ja);  // ignored when no question waits

  // Question cycle.
  void WisVraag();
  void KiesVraag();
  void ToonVraag();
  void LabelaClick(Antwoord sender);
  void BeoordeelAntwoord();
  void VerwijderVraag();
  void VolgendeVraagBitBtnClick();

  // Screens and controls.
  void ToonKwisScherm();
  void ToonStartScherm();
  void ToonStartKwisKnop();
  void AantalSpelersRadioGroupClick();
  void PanellabaMouseMove();
  void PanellabbMouseMove();
  void PanellabcMouseMove();
  void FormMouseMove();
  void StopProgrammaBitBtnClick();

  // Caterpillar track.
  void ZetRupsenKlaar();
  void RupsTimerTimer();

  // Keys (core/Toetsen.cpp): the one entry point for a key of the window or
  // the page. Runs what the key stands for and says what happened; Geen
  // when the key is not the quiz's and goes its usual way.
  Toetsgevolg Toetsaanslag(const Toetsdruk& druk);
  // A key with no focus and no repeat: true unless Toetsaanslag says Geen.
  bool ToetsIngedrukt(Toets toets);
  // Tab has moved the focus since the last answer: Enter and Space press a
  // button it reached, not the quiz's next question.
  bool TabGekozen = false;
  // Tab reaches the button that ends the program only while the start
  // button can be pressed, so that a child tabbing through the start
  // screen never lands on it by accident.
  bool StopProgrammaMetTab() const { return Beeld.StartKwisButton.Ingeschakeld; }
  // A next-question key pressed while the answer's caterpillar still crawls:
  // the next question follows as soon as the animation has ended.
  bool VolgendeVraagGevraagd = false;
  bool AntwoordToetsGebruikt = false;  // a key has answered since the program started

  // Reading aloud (core/Voorlezen.cpp), off when the program starts.
  bool Voorlezen = false;
  void ZetVoorlezen(bool aan);  // switching on reads the open question
  void LeesVraagVoor();         // a question is shown: turn, question, answers
  void LeesOordeelVoor();       // an answer was given: the verdict
  void LeesOpnieuw();           // the question once more, and the verdict if given
  void StopVoorlezen();         // cuts off what is being read
  void LeesStartSchermVoor();   // the start screen is shown: what to do
  void LeesOnderwerpVoor();     // a subject was chosen: its name
  void LeesVerderVraagVoor();   // the question about a further round, and how to answer it
  bool OnderwerpNoemen = false;  // the next question read is a round's first: its subject first
  // The chosen subject's question file asks for its answers to be spelled
  // when read aloud (core/Uitspraak.h, SpelRegel).
  bool AntwoordenSpellen();
  // How the chosen subject's file asks to be read aloud.
  Voorleeswijze Leeswijze() const;
  // The open question and an answer to it (bytes, as the view model holds
  // them) as they are said, each part in its language: what the voice reads
  // and what a screen reader is given.
  Gesproken GesprokenVraag() const;
  Gesproken GesprokenAntwoord(std::string_view antwoord) const;
  // The info line (turn, verdict, end of the round) as a screen reader is
  // to say it: speakable, and for a child who answers by keys the keys that
  // stop the round in place of the click.
  std::string GesprokenInfo() const;

 private:
  void Zeg(std::string_view tekst);  // bytes as the view model holds them, said as speakable Dutch
  void Zeg(const Gesproken& gesproken);
  void ZegVraag(bool metBeurt);
  void ZegOordeel();
  void ZetOnderwerpItems(bool enabled);
  AntwoordLabel& Label(Antwoord a);

  Platform& platform_;
};

}  // namespace quiz
