// Keys on the quiz screen. Each key runs the handler of the control it
// stands for, with that handler's own guard, so a key does exactly what a
// click does; no key stands for a stop button.
#include "core/Kwis.h"

namespace quiz {

bool Kwis::ToetsIngedrukt(Toets toets) {
  // On the start screen every key is typing.
  if (!Beeld.VraagEnAntwoordPanel.Zichtbaar) return false;
  switch (toets) {
    case Toets::Een:
    case Toets::A:
      LabelaClick(Labela);
      return true;
    case Toets::Twee:
    case Toets::B:
      LabelaClick(Labelb);
      return true;
    case Toets::Drie:
    case Toets::C:
      LabelaClick(Labelc);
      return true;
    case Toets::Enter:
    case Toets::Spatie:
    case Toets::PijlRechts:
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
