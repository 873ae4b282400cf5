// Keys on the quiz screen. Each key runs the handler of the control it
// stands for, with that handler's own guard, so a key does exactly what a
// click does; no key stands for a stop button.
#include "core/Kwis.h"

namespace quiz {

bool Kwis::ToetsIngedrukt(Toets toets) {
  // On the start screen every key is typing.
  if (!Beeld.VraagEnAntwoordPanel.Zichtbaar) return false;
  const auto antwoord = [this](Antwoord a) {
    // The child answers by key: the answers show the letters the keys name.
    AntwoordToetsGebruikt = true;
    Beeld.AntwoordLetters = true;
    LabelaClick(a);
  };
  switch (toets) {
    case Toets::Een:
    case Toets::A:
      antwoord(Labela);
      return true;
    case Toets::Twee:
    case Toets::B:
      antwoord(Labelb);
      return true;
    case Toets::Drie:
    case Toets::C:
      antwoord(Labelc);
      return true;
    case Toets::Enter:
    case Toets::Spatie:
    case Toets::PijlRechts:
      if (Beeld.RupsTimer && !Beeld.VraagEnAntwoordPanel.Ingeschakeld && VragenTeGaan > 0) {
        // Pressed during the answer's animation: kept until the button is back.
        VolgendeVraagGevraagd = true;
        return true;
      }
      VolgendeVraagBitBtnClick();
      return true;
    case Toets::R:
      LeesOpnieuw();
      return true;
    case Toets::Anders:
      break;
  }
  return false;
}

}  // namespace quiz
