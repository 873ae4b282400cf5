// Keys. Each key runs the handler of the control it stands for, with that
// handler's own guard, so a key does exactly what a click does; no key of
// the quiz's own stands for a stop button, which only Enter and Space press
// when the child chose it with Tab.
#include "core/Kwis.h"

namespace quiz {

Toetsgevolg Kwis::Toetsaanslag(const Toetsdruk& druk) {
  // A command, the menu bar's own keys and typing in a name box are never
  // the quiz's.
  if (druk.Bevel || druk.Waar == Focus::Menubalk || druk.Waar == Focus::Tekstvak) return Toetsgevolg::Geen;
  if (druk.Wat == Toets::Tab) {
    // The button Tab reaches is the child's choice, until the next answer.
    TabGekozen = true;
    return Toetsgevolg::Geen;
  }
  const bool drukToets = druk.Wat == Toets::Enter || druk.Wat == Toets::Spatie;
  const bool quizScherm = KwisBezig && Beeld.VraagEnAntwoordPanel.Zichtbaar;
  // Enter and Space press the focused control: on the start screen any
  // button; on the quiz screen an answer (with a screen reader) or a button
  // chosen with Tab since the last answer. A key held down presses it once.
  const bool knop = druk.Waar == Focus::Knop || druk.Waar == Focus::KnopMetTab;
  const bool eigenDruk = quizScherm ? druk.Waar == Focus::Antwoord || (druk.Waar == Focus::KnopMetTab && TabGekozen)
                                    : knop || druk.Waar == Focus::Antwoord;
  if (drukToets && eigenDruk) return druk.Herhaald ? Toetsgevolg::Niets : Toetsgevolg::DrukBesturing;
  // On the start screen every other key is typing.
  if (!quizScherm || druk.Wat == Toets::Anders) return Toetsgevolg::Geen;
  // A key held down counts once: its repeats do nothing.
  if (druk.Herhaald) return Toetsgevolg::Niets;
  const auto antwoord = [this](Antwoord a, Toetsgevolg gevolg) {
    // The child answers by key: the answers show the letters the keys name.
    AntwoordToetsGebruikt = true;
    Beeld.AntwoordLetters = true;
    LabelaClick(a);
    return gevolg;
  };
  switch (druk.Wat) {
    case Toets::Een:
    case Toets::A:
      return antwoord(Labela, Toetsgevolg::AntwoordA);
    case Toets::Twee:
    case Toets::B:
      return antwoord(Labelb, Toetsgevolg::AntwoordB);
    case Toets::Drie:
    case Toets::C:
      return antwoord(Labelc, Toetsgevolg::AntwoordC);
    case Toets::Enter:
    case Toets::Spatie:
    case Toets::PijlRechts:
      if (Beeld.RupsTimer && !Beeld.VraagEnAntwoordPanel.Ingeschakeld && VragenTeGaan > 0) {
        // Pressed during the answer's animation: kept until the button is back.
        VolgendeVraagGevraagd = true;
      } else {
        VolgendeVraagBitBtnClick();
      }
      return Toetsgevolg::VolgendeVraag;
    case Toets::R:
      LeesOpnieuw();
      return Toetsgevolg::LeesOpnieuw;
    case Toets::Anders:
    case Toets::Tab:
      break;
  }
  return Toetsgevolg::Geen;
}

bool Kwis::ToetsIngedrukt(Toets toets) { return Toetsaanslag({toets}) != Toetsgevolg::Geen; }

}  // namespace quiz
