// The field splitter. Input: the first byte is the separator, the rest the
// text. Checks both forms (owning strings and views) against the rules:
// the number of fields, no field holding the separator, and the fields
// joined with the separator giving back the text less one separator at its
// very end.
#include "Eis.h"
#include "core/Algemeen.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char sep = static_cast<char>(data[0]);
  const std::string_view tekst(reinterpret_cast<const char*>(data) + 1, size - 1);

  // Whatever the lists held before is gone.
  quiz::TekstLijst velden{"oud", "oud"};
  quiz::SplitsTekst(tekst, sep, velden);
  std::vector<std::string_view> stukken{"oud"};
  quiz::SplitsTekst(tekst, sep, stukken);

  const auto scheidingen = static_cast<std::size_t>(std::count(tekst.begin(), tekst.end(), sep));
  const std::size_t verwacht = tekst.empty() ? 0 : scheidingen + (tekst.back() != sep ? 1 : 0);
  EIS(velden.size() == verwacht);
  EIS(stukken.size() == velden.size());

  std::string samen;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < velden.size(); ++i) {
    EIS(velden[i].find(sep) == std::string::npos);
    EIS(stukken[i] == velden[i]);
    // The views lie in the text itself, one after the other.
    EIS(stukken[i].data() == tekst.data() + pos);
    pos += stukken[i].size() + 1;
    if (i > 0) samen += sep;
    samen += velden[i];
  }
  std::string_view zonderLaatste = tekst;
  if (!zonderLaatste.empty() && zonderLaatste.back() == sep) zonderLaatste.remove_suffix(1);
  EIS(samen == zonderLaatste);
  return 0;
}
