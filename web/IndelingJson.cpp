// Writes the panel's layout table as JSON for the page, when the page is
// built: {"maten": {...}, "tabel": [{...}, ...]} into the file it is given
// (run under Node on the real file system). The page builds its panel
// from it before the game has started, as the Qt window builds its own from
// the same table.
#include "core/Indeling.h"
#include "web/Json.h"

#include <cstdio>
#include <string>

namespace quiz {
namespace {

// The layout table: an array of plain objects.
void Indeling(Json& j) {
  static const char* const soorten[] = {"paneel", "label",        "invoer",    "keuzegroep",
                                        "vinkvak", "knop", "plaatjesknop", "afbeelding"};
  static const char* const lijnen[] = {"geen", "boven", "onder", "rechts", "vullen"};
  static const char* const randen[] = {"geen", "verhoogd", "verlaagd"};
  const auto rgb = [](indeling::Rgb k) {
    return "rgb(" + std::to_string(k.R) + "," + std::to_string(k.G) + "," + std::to_string(k.B) + ")";
  };
  j.Array();
  for (const indeling::Element& e : indeling::Elementen) {
    j.Object();
    j.Veld("naam", e.Naam).Veld("ouder", e.Ouder).Veld("soort", soorten[static_cast<int>(e.Type)]);
    j.Veld("left", e.Plaats.Left).Veld("top", e.Plaats.Top);
    j.Veld("width", e.Plaats.Width).Veld("height", e.Plaats.Height);
    j.Veld("lijn", lijnen[static_cast<int>(e.Uitlijning)]);
    j.Veld("font", e.Font.Pixels).Veld("vet", e.Font.Vet);
    j.Veld("buiten", randen[static_cast<int>(e.Buiten)]).Veld("binnen", randen[static_cast<int>(e.Binnen)]);
    j.Veld("rand", e.RandBreedte);
    if (e.EigenKleur) j.Veld("achtergrond", rgb(e.Achtergrond));
    j.Veld("tekstkleur", rgb(e.Tekstkleur));
    j.Veld("afbreken", e.Afbreken).Veld("centreren", e.Centreren);
    j.Veld("tekst", e.Tekst).Veld("plaatje", e.Plaatje).Veld("transparant", e.Transparant);
    j.Einde();
  }
  j.Einde();
}

void Maten(Json& j) {
  j.Object();
  j.Veld("breedte", indeling::PaneelBreedte).Veld("hoogte", indeling::PaneelHoogte);
  j.Veld("font", indeling::VensterLetter.Pixels).Veld("interval", indeling::RupsInterval);
  j.Einde();
}

}  // namespace
}  // namespace quiz

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: indeling-json UIT.json\n");
    return 2;
  }
  quiz::Json j;
  j.Object();
  quiz::Maten(j.Sleutel("maten"));
  quiz::Indeling(j.Sleutel("tabel"));
  const std::string tekst = j.Einde().Klaar();
  std::FILE* uit = std::fopen(argv[1], "wb");
  if (!uit) {
    std::perror(argv[1]);
    return 1;
  }
  const bool goed = std::fwrite(tekst.data(), 1, tekst.size(), uit) == tekst.size();
  return std::fclose(uit) == 0 && goed ? 0 : 1;
}
