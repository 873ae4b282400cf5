// Reading aloud: what is said, in which order, and what cuts it off. The
// platform speaks; every text goes to it as speakable text (UTF-8) with its
// language: the answers of a subject whose file asks for it spelled letter
// by letter, English where the file asks for English.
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

void Kwis::Zeg(std::string_view tekst) { platform_.Zeg(Uitspreekbaar(NaarUtf8(tekst)), Taal::Nederlands); }

void Kwis::Zeg(const Gesproken& gesproken) {
  for (const Deel& deel : gesproken) platform_.Zeg(deel.tekst, deel.taal);
}

bool Kwis::AntwoordenSpellen() { return Voorraad.Spellen(); }

Voorleeswijze Kwis::Leeswijze() const { return {Voorraad.Spellen(), Voorraad.Engels()}; }

Gesproken Kwis::GesprokenVraag() const { return SpreekVraag(NaarUtf8(Beeld.Labelvraag.Tekst), Leeswijze()); }

Gesproken Kwis::GesprokenAntwoord(std::string_view antwoord) const {
  return SpreekAntwoord(NaarUtf8(antwoord), NaarUtf8(Beeld.Labelvraag.Tekst), Leeswijze());
}

std::string Kwis::GesprokenInfo() const {
  std::string info = NaarUtf8(Beeld.KwisInfoLabel.Tekst);
  constexpr std::string_view klik = "Klik op STOP";
  if (const std::size_t i = info.find(klik); i != std::string::npos && AntwoordToetsGebruikt) {
    info.replace(i, klik.size(), "Druk op Tab en dan op Enter om te stoppen");
  }
  return Uitspreekbaar(info);
}

void Kwis::ZegVraag(bool metBeurt) {
  // A new round first names its subject.
  if (metBeurt && OnderwerpNoemen) Zeg("Onderwerp: " + Beeld.KwisCategorieLabel.Tekst);
  OnderwerpNoemen = false;
  // With two players the turn comes first; the info line holds it while a
  // question is open.
  if (metBeurt && AantalSpelers == 2 && !Beeld.KwisInfoLabel.Tekst.empty()) Zeg(Beeld.KwisInfoLabel.Tekst);
  Zeg(GesprokenVraag());
  // The options in one utterance where all is Dutch; an English answer is a
  // part of its own.
  Gesproken opties;
  const std::pair<std::string_view, const std::string*> antwoorden[] = {
      {"A: ", &Beeld.Labela.Tekst}, {", B: ", &Beeld.Labelb.Tekst}, {", C: ", &Beeld.Labelc.Tekst}};
  for (const auto& [naam, tekst] : antwoorden) {
    VoegToe(opties, Taal::Nederlands, naam);
    for (const Deel& deel : GesprokenAntwoord(*tekst)) VoegToe(opties, deel.taal, deel.tekst);
  }
  Zeg(opties);
}

void Kwis::ZegOordeel() {
  if (GekozenAntwoord == GoedAntwoord) {
    Zeg("Goed");
  } else {
    Gesproken oordeel{{Taal::Nederlands, "Niet goed, het moest zijn: "}};
    for (const Deel& deel : GesprokenAntwoord(GoedAntwoord)) VoegToe(oordeel, deel.taal, deel.tekst);
    Zeg(oordeel);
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
  Zeg(AntwoordToetsGebruikt ? "Druk op Enter voor ja, of op de letter N voor nee." : "Klik op Ja of op Nee.");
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
