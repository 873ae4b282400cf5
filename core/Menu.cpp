#include "core/Menu.h"

#include "core/Algemeen.h"
#include "core/Bestanden.h"
#include "core/Bestandsoort.h"

namespace quiz {

Menu LeesMenu(std::string_view inhoud) {
  Menu menu;
  TekstLijst velden;
  std::size_t nummer = 0;
  VoorElkeRegel(inhoud, EindeMenuBestand, [&](std::string_view regel) {
    ++nummer;
    if (!regel.empty() && regel.front() == '*') return;
    SplitsTekst(regel, ';', velden);
    if (velden.size() == 1) {
      menu.Categorieen.push_back({std::move(velden[0]), {}, nummer});
    } else if (velden.size() >= 2) {
      if (menu.Categorieen.empty()) {
        menu.OnderwerpenZonderCategorie.push_back(nummer);
      } else {
        menu.Categorieen.back().Onderwerpen.push_back({std::move(velden[0]), std::move(velden[1]), nummer});
      }
    }
  });
  return menu;
}

Menu LeesMenuBestand(const std::string& pad) {
  if (!BestandBestaat(pad)) return {};
  std::string inhoud;
  LeesBestand(pad, inhoud);
  if (!IsTekstBestand(inhoud)) return {};
  return LeesMenu(inhoud);
}

}  // namespace quiz
