// The line reader of both file formats: byte 26 ends a question file, NUL a
// menu file. For each, the lines joined with the line ends that stand
// between them in the text give back the text up to the end byte; no line
// holds CR, LF or the end byte; CR LF is one line end (so a CR alone is
// never followed by LF), LF CR is two; and a line end at the very end adds
// no empty line; a UTF-8 byte-order mark at the start is no part of the
// first line. SplitsRegels gives the same lines.
#include "Eis.h"
#include "core/Algemeen.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Controleer(std::string_view alles, char eindteken) {
  std::string_view tekst = alles;
  if (tekst.starts_with(quiz::Utf8Bom)) tekst.remove_prefix(quiz::Utf8Bom.size());
  tekst = tekst.substr(0, tekst.find(eindteken));

  std::vector<std::string_view> regels;
  quiz::VoorElkeRegel(alles, eindteken, [&](std::string_view r) { regels.push_back(r); });
  const quiz::TekstLijst kopie = quiz::SplitsRegels(alles, eindteken);
  EIS(kopie.size() == regels.size());
  EIS(!tekst.empty() || regels.empty());  // an empty text has no line

  std::string samen;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < regels.size(); ++i) {
    const std::string_view r = regels[i];
    EIS(kopie[i] == r);
    EIS(r.find_first_of(std::string_view("\r\n", 2)) == std::string_view::npos);
    EIS(r.find(eindteken) == std::string_view::npos);
    EIS(r.data() == tekst.data() + pos);
    samen += r;
    pos += r.size();
    if (pos == tekst.size()) {
      EIS(i + 1 == regels.size());  // the text ended inside this line
      break;
    }
    // The line end: CR LF taken together, else one CR or one LF.
    const std::size_t lengte = tekst.substr(pos, 2) == "\r\n" ? 2 : 1;
    EIS(tekst[pos] == '\r' || tekst[pos] == '\n');
    samen += tekst.substr(pos, lengte);
    pos += lengte;
    // A line end at the very end of the text adds no empty line after it.
    if (pos == tekst.size()) EIS(i + 1 == regels.size());
  }
  EIS(samen == tekst);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view alles =
      size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
  Controleer(alles, quiz::EindeVraagBestand);
  Controleer(alles, quiz::EindeMenuBestand);
  return 0;
}
