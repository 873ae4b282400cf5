// The keys that the quiz answers to, where the keyboard focus is when one
// comes, and what the key does: the one place where a key's meaning is
// decided. The window and the page translate their key events into a
// Toetsdruk, hand it to Kwis::Toetsaanslag and act on the Toetsgevolg.
#pragma once

namespace quiz {

enum class Toets {
  Anders,      // any other key: not the quiz's
  Een,         // 1: answer A
  Twee,        // 2: answer B
  Drie,        // 3: answer C
  A,           // answer A
  B,           // answer B
  C,           // answer C
  Enter,       // next question
  Spatie,      // space: next question
  PijlRechts,  // right arrow: next question
  R,           // read the question again
  Tab,         // Tab or Shift+Tab: moves the focus
};

// The control that has the keyboard focus.
enum class Focus {
  Geen,        // none of the quiz's controls (the window itself, the page's body)
  Tekstvak,    // a name box
  Menubalk,    // the menu bar or one of its menus
  Knop,        // a button that got the focus by a click or on its own
  KnopMetTab,  // a button that the child moved the focus to with Tab
  Antwoord,    // an answer (or the question) that can be pressed, with a screen reader
  Anders,      // any other control: a radio button, the tick box
};

struct Toetsdruk {
  Toets Wat = Toets::Anders;
  bool Herhaald = false;  // an auto-repeat of a key held down
  bool Bevel = false;     // Ctrl, Alt or Meta is held: a command, never the quiz's key
  Focus Waar = Focus::Geen;
};

// What a key does.
enum class Toetsgevolg {
  Geen,           // not the quiz's: the focused control or the menu bar has it as usual
  Niets,          // the quiz's key, and it does nothing now: it reaches no control
  AntwoordA,      // answered (or refused, as a second click is) with A, B or C
  AntwoordB,
  AntwoordC,
  VolgendeVraag,  // the next question (kept until the caterpillar has crawled)
  LeesOpnieuw,    // the question is read again
  DrukBesturing,  // the focused button or answer is pressed, as by a click
};

}  // namespace quiz
