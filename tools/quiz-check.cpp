// quiz-check: tells a teacher, in Dutch, what the quiz program will make of
// question files and the menu file.
#include "tools/Controle.h"
#include "tools/Uitvoer.h"
#ifdef QUIZ_TEKSTMAAT
#include "tools/TekstMaatQt.h"
#endif

#include "core/Algemeen.h"
#include "core/Bestanden.h"
#include "core/Tekst.h"
#include "core/Uitspraak.h"

#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view Gebruik =
    "Gebruik: quiz-check [--json] [BESTAND...]\n"
    "         quiz-check --voorlezen BESTAND\n";

constexpr std::string_view Uitleg = R"(
Controleert vragenbestanden en het menubestand van de quiz en vertelt wat het
programma ervan maakt. Een bestand met de naam MENUS.TXT (hoofdletters maken
niet uit) is een menubestand; elk ander bestand is een vragenbestand. Bij een
menubestand wordt ook elk vragenbestand van het menu gecontroleerd.

Zonder bestandsnaam controleert quiz-check het menu en de vragen die de quiz
zelf gebruikt: de mappen MENUS en DATA naast het programma.

  --json               geef het resultaat als JSON, voor scripts
  --voorlezen BESTAND  laat per vraag zien wat de quiz voorleest: de woorden
                       die de stem zegt, met een Engels deel als [Engels: ...]
  --help               toon deze uitleg

Een vragenbestand heeft één vraag per regel, in vier delen gescheiden door ";":
  goed antwoord;fout antwoord;fout antwoord;vraag
Een regel die met * begint, is commentaar. Een ronde heeft 10 vragen bij 1 speler
en 20 bij 2 spelers; er zijn er minstens 5 nodig voor 1 speler en 10 voor 2.

Bij een menubestand wordt elk vragenbestand gezocht in de map DATA, naast de map
waarin het menubestand staat.

Afsluitcode:
  0  alles is bruikbaar (er kunnen wel waarschuwingen zijn)
  1  er is iets mis:
     - een bestand bestaat niet, is een map, kan niet gelezen worden, is
       opgeslagen als UTF-16 ('Unicode') of is geen platte tekst (een
       Word-document, RTF, PDF of spreadsheet met een naam op .txt)
     - een regel in een vragenbestand wordt overgeslagen en is niet leeg
       (een verkeerd aantal delen, tabs in plaats van ;, een vraag die over
       twee regels is verdeeld)
     - een vragenbestand heeft minder dan 5 vragen
     - een onderwerp in het menu: het vragenbestand is niet gevonden, kan niet
       gelezen worden of heeft minder dan 5 vragen
     - een onderwerp staat boven de eerste categorie, of er staat een komma
       waar de ; van een onderwerp hoort
     - het menubestand heet anders dan MENUS.TXT of staat niet in de map MENUS
     - het menu heeft geen enkel onderwerp, of de map DATA is niet gevonden
  2  verkeerde aanroep (onbekende optie)

Wel gemeld, maar geen fout ("Let op"): minder dan 10 vragen (te weinig voor 2
spelers), lege delen, een goed antwoord dat ook als fout antwoord staat, de
vraag op de verkeerde plaats, spaties voor een * of rond een deel of naam,
dubbele vragen en categorieën, teksten die niet in het venster passen, een
einde-teken midden in een bestand, een kopregel van een spreadsheet, delen
tussen aanhalingstekens, nummers of letters voor de vraag of de antwoorden,
een * voor een antwoord, verminkte letters ("GenÃ¨ve"), een kopie van een
vragenbestand onder een andere naam. Ook gemeld: lege regels en lege rijen
(;;;), een categorie zonder onderwerpen, een bestandsnaam met andere
hoofdletters.

Elke melding heeft een vaste code; --json geeft die mee.
)";

// Every entry of the question file at `pad` as the quiz reads it aloud: the
// question and its three answers (in the game they come as "A: ..., B: ...,
// C: ..." in a drawn order), each part in its language.
int Voorlezen(const std::string& pad) {
  std::string inhoud;
  try {
    quiz::LeesBestand(pad, inhoud);
  } catch (const std::exception& e) {
    std::cerr << "quiz-check: " << pad << ": " << e.what() << '\n';
    return 1;
  }
  quiz::Voorleeswijze wijze;
  quiz::VoorElkeRegel(inhoud, quiz::EindeVraagBestand, [&](std::string_view regel) {
    wijze.spellen = wijze.spellen || quiz::IsSpelRegel(regel);
    wijze.engels = wijze.engels || quiz::IsEngelsRegel(regel);
  });
  std::cout << "Zo leest de quiz " << pad << " voor";
  if (wijze.spellen) std::cout << ", met gespelde antwoorden";
  if (wijze.engels) std::cout << (wijze.spellen ? " en" : ",") << " met Engels waar de vraag erom vraagt";
  std::cout << ".\n";
  if (wijze.engels) std::cout << "Wat de Engelse stem zegt, staat als [Engels: ...].\n";
  std::vector<std::string_view> velden;
  std::size_t nummer = 0;
  std::size_t vragen = 0;
  quiz::VoorElkeRegel(inhoud, quiz::EindeVraagBestand, [&](std::string_view regel) {
    ++nummer;
    if (!regel.empty() && regel.front() == '*') return;
    quiz::SplitsTekst(regel, ';', velden);
    if (velden.size() != 4) return;
    ++vragen;
    const std::string vraag = quiz::NaarUtf8(velden[3]);
    std::cout << "\nregel " << nummer << '\n';
    std::cout << "  vraag: " << quiz::AlsRegel(quiz::SpreekVraag(vraag, wijze), true) << '\n';
    const char* const soorten[] = {"goed:  ", "fout:  ", "fout:  "};
    for (int i = 0; i < 3; ++i) {
      std::cout << "  " << soorten[i] << quiz::AlsRegel(quiz::SpreekAntwoord(quiz::NaarUtf8(velden[i]), vraag, wijze), true)
                << '\n';
    }
  });
  if (vragen == 0) std::cout << "\nDit bestand heeft geen vragen.\n";
  std::cout.flush();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  bool json = false;
  bool optiesKlaar = false;
  std::vector<std::string> bestanden;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optiesKlaar || arg.size() < 2 || arg[0] != '-') {
      bestanden.emplace_back(arg);
    } else if (arg == "--") {
      optiesKlaar = true;
    } else if (arg == "--json") {
      json = true;
    } else if (arg == "--voorlezen") {
      if (i + 1 >= argc) {
        std::cerr << "quiz-check: na --voorlezen hoort een vragenbestand\n" << Gebruik;
        return 2;
      }
      return Voorlezen(argv[i + 1]);
    } else if (arg == "--help" || arg == "-h") {
      std::cout << Gebruik << Uitleg;
      return 0;
    } else {
      std::cerr << "quiz-check: onbekende optie " << arg << '\n' << Gebruik;
      return 2;
    }
  }
  if (bestanden.empty()) {
    // The quiz's own content, found beside the real program as the quiz
    // finds it (quiz-check is installed in the same folder).
    bestanden.push_back(quiz::ZoekMappen(quiz::BepaalExeNaam()).MenuBestand);
  }

  std::unique_ptr<quiz::check::TekstMaat> maat;
#ifdef QUIZ_TEKSTMAAT
  maat = std::make_unique<quiz::check::TekstMaatQt>();
#endif

  bool fouten = false;
  if (json) std::cout << '[';
  for (std::size_t i = 0; i < bestanden.size(); ++i) {
    const quiz::check::Verslag verslag = quiz::check::Controleer(bestanden[i], {}, maat.get());
    fouten = fouten || quiz::check::Tel(verslag).fouten > 0;
    if (json) {
      if (i > 0) std::cout << ',';
      quiz::check::SchrijfJson(std::cout, verslag);
    } else {
      if (i > 0) std::cout << '\n';
      quiz::check::SchrijfTekst(std::cout, verslag);
    }
  }
  if (json) std::cout << "]\n";
  std::cout.flush();
  return fouten ? 1 : 0;
}
