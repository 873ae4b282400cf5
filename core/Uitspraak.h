// Texts for the ear: what the quiz shows, turned into Dutch that a speech
// synthesiser reads the way a teacher would.
#pragma once

#include <string>
#include <string_view>

namespace quiz {

// The comment line by which a question file says that its answers are to be
// spelled when read aloud ("pijnlijk" and "peinlijk" sound alike). A comment
// to every other reader, so the file stays valid everywhere.
inline constexpr std::string_view SpelRegel = "* Voorlezen: spellen";

// True when `regel` (one line of a question file, without its line end) is
// that comment: "*", then "Voorlezen: spellen" with any blanks around its
// words and the colon (or none) and in any case.
bool IsSpelRegel(std::string_view regel);

// UTF-8 `tekst` as speakable Dutch UTF-8: signs, numbers and abbreviations
// written out as words.
std::string Uitspreekbaar(std::string_view tekst);

// UTF-8 `tekst` spelled letter by letter, in Dutch.
std::string Spel(std::string_view tekst);

}  // namespace quiz
