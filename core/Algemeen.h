// General routines: the field splitter and the line rules of the two file
// formats. Texts are bytes; nothing here knows about encodings.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// A text list (TekstLijst): ordered, duplicates allowed, addressed from 0.
using TekstLijst = std::vector<std::string>;

// Cuts `tekst` into fields at `scheidingsteken`; `velden` is emptied first.
// An empty text gives no field; a separator in last place ends the field
// before it and adds no empty field after it.
void SplitsTekst(std::string_view tekst, char scheidingsteken, TekstLijst& velden);
// The same, with the fields as views into `tekst` (for bulk reading).
void SplitsTekst(std::string_view tekst, char scheidingsteken,
                 std::vector<std::string_view>& velden);

// End-of-text bytes of the two formats: a question file ends at byte 26
// (the old end-of-file mark), a menu file at a NUL byte.
inline constexpr char EindeVraagBestand = 26;
inline constexpr char EindeMenuBestand = 0;

// The UTF-8 byte-order mark that Windows editors put at the start of a file
// saved as "UTF-8 met BOM". It marks the encoding and is no text.
inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// Calls `regel(std::string_view)` for every line of `inhoud`. A UTF-8
// byte-order mark at its start is passed over. The text ends at
// the first `eindteken`. A line ends at CR LF, at CR alone or at LF alone; an
// LF followed by a CR is two line ends. A line end at the very end of the
// text adds no empty line.
template <typename F>
void VoorElkeRegel(std::string_view inhoud, char eindteken, F&& regel) {
  if (inhoud.starts_with(Utf8Bom)) inhoud.remove_prefix(Utf8Bom.size());
  if (inhoud.empty()) return;  // its data() may be null, which memchr must not get
  if (const void* eind = std::memchr(inhoud.data(), eindteken, inhoud.size())) {
    inhoud = inhoud.substr(0, static_cast<const char*>(eind) - inhoud.data());
  }
  const char* p = inhoud.data();
  const char* const einde = p + inhoud.size();
  while (p != einde) {
    const char* q = p;
    while (q != einde && *q != '\r' && *q != '\n') ++q;
    regel(std::string_view(p, static_cast<std::size_t>(q - p)));
    if (q == einde) break;
    if (*q == '\r' && q + 1 != einde && q[1] == '\n') ++q;
    p = q + 1;
  }
}

// All lines of a text at once, as the menu reader keeps them.
TekstLijst SplitsRegels(std::string_view inhoud, char eindteken);

}  // namespace quiz
