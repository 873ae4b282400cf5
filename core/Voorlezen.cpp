// Reading aloud: what is said, in which order, and what cuts it off. The
// platform speaks; a text goes to it as the bytes the window shows.
#include "core/Kwis.h"

namespace quiz {

void Kwis::ZetVoorlezen(bool aan) {
  if (Voorlezen == aan) return;
  Voorlezen = aan;
  if (aan) {
    LeesOpnieuw();
  } else {
    platform_.StopSpreken();
  }
}

void Kwis::ZegVraag(bool metBeurt) {
  // With two players the turn comes first; the info line holds it while a
  // question is open.
  if (metBeurt && AantalSpelers == 2 && !Beeld.KwisInfoLabel.Tekst.empty()) platform_.Zeg(Beeld.KwisInfoLabel.Tekst);
  platform_.Zeg(Beeld.Labelvraag.Tekst);
  platform_.Zeg("A: " + Beeld.Labela.Tekst + ", B: " + Beeld.Labelb.Tekst + ", C: " + Beeld.Labelc.Tekst);
}

void Kwis::LeesVraagVoor() {
  if (!Voorlezen) return;
  platform_.StopSpreken();
  ZegVraag(true);
}

void Kwis::LeesOordeelVoor() {
  if (!Voorlezen) return;
  // The child has answered: the rest of the question is not read on.
  platform_.StopSpreken();
  platform_.Zeg(Beeld.KwisInfoLabel.Tekst);
}

void Kwis::LeesOpnieuw() {
  if (!Voorlezen || !KwisBezig || Beeld.Labelvraag.Tekst.empty()) return;
  const bool beantwoord = !Beeld.VraagEnAntwoordPanel.Ingeschakeld;
  platform_.StopSpreken();
  ZegVraag(!beantwoord);
  if (beantwoord) platform_.Zeg(Beeld.KwisInfoLabel.Tekst);
}

void Kwis::StopVoorlezen() {
  if (Voorlezen) platform_.StopSpreken();
}

}  // namespace quiz
