// Reading aloud: what is said, in which order, and what cuts it off. The
// platform speaks; every text goes to it as speakable Dutch (UTF-8), the
// answers of a subject whose file asks for it spelled letter by letter.
#include "core/Kwis.h"
#include "core/Tekst.h"
#include "core/Uitspraak.h"

namespace quiz {

void Kwis::ZetVoorlezen(bool aan) {
  if (Voorlezen == aan) return;
  Voorlezen = aan;
  Beeld.AntwoordLetters = aan || AntwoordToetsGebruikt;
  if (!aan) {
    platform_.StopSpreken();
  } else if (KwisBezig) {
    LeesOpnieuw();
  } else {
    LeesStartSchermVoor();
  }
}

void Kwis::Zeg(std::string_view tekst) { platform_.Zeg(Uitspreekbaar(NaarUtf8(tekst))); }

bool Kwis::AntwoordenSpellen() { return Voorraad.Spellen(); }

std::string Kwis::AlsAntwoord(std::string_view tekst) {
  return AntwoordenSpellen() ? Spel(NaarUtf8(tekst)) : Uitspreekbaar(NaarUtf8(tekst));
}

void Kwis::ZegVraag(bool metBeurt) {
  // A new round first names its subject.
  if (metBeurt && OnderwerpNoemen) Zeg("Onderwerp: " + Beeld.KwisCategorieLabel.Tekst);
  OnderwerpNoemen = false;
  // With two players the turn comes first; the info line holds it while a
  // question is open.
  if (metBeurt && AantalSpelers == 2 && !Beeld.KwisInfoLabel.Tekst.empty()) Zeg(Beeld.KwisInfoLabel.Tekst);
  Zeg(Beeld.Labelvraag.Tekst);
  platform_.Zeg("A: " + AlsAntwoord(Beeld.Labela.Tekst) + ", B: " + AlsAntwoord(Beeld.Labelb.Tekst) +
                ", C: " + AlsAntwoord(Beeld.Labelc.Tekst));
}

void Kwis::ZegOordeel() {
  if (GekozenAntwoord == GoedAntwoord) {
    Zeg("Goed");
  } else {
    platform_.Zeg("Niet goed, het moest zijn: " + AlsAntwoord(GoedAntwoord));
  }
  if (VragenTeGaan > 0) return;
  // The end of the round: the score, and how to go on.
  Zeg("Dit was de laatste vraag.");
  if (AantalSpelers == 1) {
    Zeg("Je had " + std::to_string(AantalGoed1) + " goed en " + std::to_string(AantalFout1) + " fout.");
  } else {
    Zeg(Beeld.NaamSpeler1Edit.Tekst + " had " + std::to_string(AantalGoed1) + " goed en " +
        std::to_string(AantalFout1) + " fout.");
    Zeg(Beeld.NaamSpeler2Edit.Tekst + " had " + std::to_string(AantalGoed2) + " goed en " +
        std::to_string(AantalFout2) + " fout.");
  }
  // The stop button is pressed from the keyboard once Tab has put the focus
  // on it.
  Zeg(AntwoordToetsGebruikt ? "Druk op Tab en dan op Enter om te stoppen." : "Klik op STOP.");
}

void Kwis::LeesStartSchermVoor() {
  if (!Voorlezen) return;
  platform_.StopSpreken();
  Zeg("Om te beginnen moet je het volgende doen.");
  Zeg("Vul eerst je naam in. Als je met twee spelers wilt spelen, vul je twee namen in. "
      "Daarna kies je een onderwerp in het menu bovenaan. Dan kun je beginnen met de quiz.");
}

void Kwis::LeesOnderwerpVoor() {
  if (!Voorlezen || Beeld.GekozenCategorieLabel.Tekst.empty()) return;
  platform_.StopSpreken();
  Zeg(Beeld.GekozenCategorieLabel.Tekst);
}

void Kwis::LeesVerderVraagVoor() {
  if (!Voorlezen) return;
  platform_.StopSpreken();
  Zeg("Er zijn nog meer vragen over dit onderwerp. Wil je daar mee verder?");
  // The box's default button is Ja; N presses Nee.
  Zeg(AntwoordToetsGebruikt ? "Druk op Enter voor ja, of op N voor nee." : "Klik op Ja of op Nee.");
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
  ZegOordeel();
}

void Kwis::LeesOpnieuw() {
  if (!Voorlezen || !KwisBezig || Beeld.Labelvraag.Tekst.empty()) return;
  const bool beantwoord = !Beeld.VraagEnAntwoordPanel.Ingeschakeld;
  platform_.StopSpreken();
  ZegVraag(!beantwoord);
  if (beantwoord) ZegOordeel();
}

void Kwis::StopVoorlezen() {
  if (Voorlezen) platform_.StopSpreken();
}

}  // namespace quiz
