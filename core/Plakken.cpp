#include "core/Plakken.h"

#include "core/Bestanden.h"

#include <algorithm>

namespace quiz {

namespace {
std::string_view ZonderBom(std::string_view t) {
  if (t.starts_with("\xEF\xBB\xBF")) t.remove_prefix(3);
  return t;
}

std::string Bijgesneden(std::string_view s) {
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}
}  // namespace

char RaadScheiding(std::string_view tekst) {
  tekst = ZonderBom(tekst);
  std::size_t komma = 0, puntkomma = 0;
  bool citaat = false;
  for (const char c : tekst) {
    if (c == '"') citaat = !citaat;
    if (citaat) continue;
    if (c == '\r' || c == '\n') break;
    if (c == '\t') return '\t';
    if (c == ',') ++komma;
    if (c == ';') ++puntkomma;
  }
  return puntkomma > komma ? ';' : ',';
}

std::vector<TabelRij> LeesTabel(std::string_view tekst, char scheiding) {
  tekst = ZonderBom(tekst);
  std::vector<TabelRij> rijen;
  TabelRij rij;
  std::string cel;
  bool geciteerd = false;  // the cell began with a quote
  bool tekstInRij = false;
  auto sluitCel = [&] {
    rij.push_back(geciteerd ? cel : Bijgesneden(cel));
    if (!rij.back().empty() || geciteerd) tekstInRij = true;
    cel.clear();
    geciteerd = false;
  };
  auto sluitRij = [&] {
    sluitCel();
    if (tekstInRij) rijen.push_back(std::move(rij));
    rij.clear();
    tekstInRij = false;
  };
  std::size_t i = 0;
  while (i < tekst.size()) {
    const char c = tekst[i];
    if (c == '"' && Bijgesneden(cel).empty() && !geciteerd) {
      // A quoted cell: up to the closing quote, "" standing for one quote.
      cel.clear();
      geciteerd = true;
      ++i;
      while (i < tekst.size()) {
        if (tekst[i] == '"') {
          if (i + 1 < tekst.size() && tekst[i + 1] == '"') {
            cel += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        cel += tekst[i++];
      }
      // Anything between the closing quote and the separator is kept too.
      continue;
    }
    if (c == scheiding) {
      sluitCel();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
      sluitRij();
    } else {
      cel += c;
    }
    ++i;
  }
  if (!cel.empty() || geciteerd || !rij.empty()) sluitRij();
  return rijen;
}

std::vector<TabelRij> VraagRijen(std::string_view tekst, bool* aangepast) {
  std::vector<TabelRij> rijen = LeesTabel(tekst, RaadScheiding(tekst));
  if (aangepast) *aangepast = false;
  if (!rijen.empty() && !rijen[0].empty() && GelijkBehalveHoofdletters(rijen[0][0], "Vraag")) {
    rijen.erase(rijen.begin());
  }
  for (TabelRij& rij : rijen) {
    rij.resize(4);
    for (std::string& cel : rij) {
      for (char& c : cel) {
        char nieuw = c;
        if (c == '\r' || c == '\n' || c == '\t') nieuw = ' ';
        if (c == ';') nieuw = ',';
        if (nieuw != c && aangepast) *aangepast = true;
        c = nieuw;
      }
    }
  }
  return rijen;
}

}  // namespace quiz
