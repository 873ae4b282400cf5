// The menu file reader. Every category comes from a non-comment line of
// exactly one field, every subject from one of two or more (name, question
// file); a subject always stands under the closest category line above it
// and never before its category; subject lines before the first category
// are listed apart; no line of either kind is lost; and a NUL ends the text.
#include "Eis.h"
#include "core/Algemeen.h"
#include "core/Menu.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The number of fields a line splits into at ";", counted from its bytes.
std::size_t Velden(std::string_view regel) {
  if (regel.empty()) return 0;
  return static_cast<std::size_t>(std::count(regel.begin(), regel.end(), ';')) + (regel.back() != ';' ? 1 : 0);
}

bool ZelfdeMenu(const quiz::Menu& a, const quiz::Menu& b) {
  if (a.Categorieen.size() != b.Categorieen.size() || a.OnderwerpenZonderCategorie != b.OnderwerpenZonderCategorie) {
    return false;
  }
  for (std::size_t i = 0; i < a.Categorieen.size(); ++i) {
    const auto& ca = a.Categorieen[i];
    const auto& cb = b.Categorieen[i];
    if (ca.Naam != cb.Naam || ca.Regel != cb.Regel || ca.Onderwerpen.size() != cb.Onderwerpen.size()) return false;
    for (std::size_t j = 0; j < ca.Onderwerpen.size(); ++j) {
      const auto& oa = ca.Onderwerpen[j];
      const auto& ob = cb.Onderwerpen[j];
      if (oa.Naam != ob.Naam || oa.Bestand != ob.Bestand || oa.Regel != ob.Regel) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string inhoud(reinterpret_cast<const char*>(data), size);
  const quiz::Menu menu = quiz::LeesMenu(inhoud);
  const quiz::TekstLijst regels = quiz::SplitsRegels(inhoud, quiz::EindeMenuBestand);

  auto regel = [&](std::size_t nummer) -> const std::string& {
    EIS(nummer >= 1 && nummer <= regels.size());
    return regels[nummer - 1];
  };
  auto geenCommentaar = [](const std::string& r) { return r.empty() || r.front() != '*'; };

  std::size_t categorieRegels = 0, onderwerpRegels = 0;
  for (const std::string& r : regels) {
    if (!geenCommentaar(r)) continue;
    const std::size_t n = Velden(r);
    if (n == 1) ++categorieRegels;
    if (n >= 2) ++onderwerpRegels;
  }

  std::size_t onderwerpen = 0;
  std::size_t vorige = 0;
  for (std::size_t c = 0; c < menu.Categorieen.size(); ++c) {
    const quiz::MenuCategorie& cat = menu.Categorieen[c];
    const std::string& r = regel(cat.Regel);
    EIS(cat.Regel > vorige);
    EIS(geenCommentaar(r));
    EIS(Velden(r) == 1);
    EIS(cat.Naam == r || cat.Naam + ';' == r);
    const std::size_t volgende = c + 1 < menu.Categorieen.size() ? menu.Categorieen[c + 1].Regel : regels.size() + 1;
    std::size_t vorigOnderwerp = cat.Regel;
    for (const quiz::MenuOnderwerp& o : cat.Onderwerpen) {
      // Under the closest category line above it: after its own, before the next.
      EIS(o.Regel > vorigOnderwerp && o.Regel < volgende);
      vorigOnderwerp = o.Regel;
      const std::string& s = regel(o.Regel);
      EIS(geenCommentaar(s));
      EIS(Velden(s) >= 2);
      EIS(o.Naam.find(';') == std::string::npos && o.Bestand.find(';') == std::string::npos);
      // Name and file are the first two fields, exactly as they stand.
      EIS(s.compare(0, o.Naam.size() + 1 + o.Bestand.size(), o.Naam + ';' + o.Bestand) == 0);
      ++onderwerpen;
    }
    vorige = cat.Regel;
  }
  const std::size_t eersteCategorie = menu.Categorieen.empty() ? regels.size() + 1 : menu.Categorieen[0].Regel;
  for (const std::size_t nummer : menu.OnderwerpenZonderCategorie) {
    EIS(nummer < eersteCategorie);
    EIS(geenCommentaar(regel(nummer)) && Velden(regel(nummer)) >= 2);
  }
  EIS(menu.Categorieen.size() == categorieRegels);
  EIS(onderwerpen + menu.OnderwerpenZonderCategorie.size() == onderwerpRegels);

  // Whatever follows a NUL is never read.
  std::string metStaart = inhoud.substr(0, inhoud.find('\0'));
  metStaart += std::string_view("\0Staart\r\nA;a\r\n", 14);
  EIS(ZelfdeMenu(quiz::LeesMenu(metStaart), menu));
  return 0;
}
