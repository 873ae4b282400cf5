#include "core/Algemeen.h"

namespace quiz {
namespace {

template <typename Lijst>
void Splits(std::string_view tekst, char scheidingsteken, Lijst& velden) {
  velden.clear();
  if (tekst.empty()) return;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t pos = tekst.find(scheidingsteken, begin);
    if (pos == std::string_view::npos) {
      velden.emplace_back(tekst.substr(begin));
      return;
    }
    velden.emplace_back(tekst.substr(begin, pos - begin));
    begin = pos + 1;
    if (begin == tekst.size()) return;  // a separator in last place adds no field
  }
}

}  // namespace

void SplitsTekst(std::string_view tekst, char scheidingsteken, TekstLijst& velden) {
  Splits(tekst, scheidingsteken, velden);
}

void SplitsTekst(std::string_view tekst, char scheidingsteken,
                 std::vector<std::string_view>& velden) {
  Splits(tekst, scheidingsteken, velden);
}

TekstLijst SplitsRegels(std::string_view inhoud, char eindteken) {
  TekstLijst regels;
  VoorElkeRegel(inhoud, eindteken, [&](std::string_view r) { regels.emplace_back(r); });
  return regels;
}

}  // namespace quiz
