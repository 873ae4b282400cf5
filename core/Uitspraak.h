// Texts for the ear: what the quiz shows, turned into words that a speech
// synthesiser reads the way a teacher would, each part in its language.
#pragma once

#include "core/Taal.h"

#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// The comment line by which a question file says that its answers are to be
// spelled when read aloud ("pijnlijk" and "peinlijk" sound alike). A comment
// to every other reader, so the file stays valid everywhere.
inline constexpr std::string_view SpelRegel = "* Voorlezen: spellen";

// The comment line by which a question file says that it asks about English:
// a question that asks for something "in het Engels" has English answers;
// any other question has English words between its quotes, and Dutch
// answers. The questions themselves stay Dutch.
inline constexpr std::string_view EngelsRegel = "* Voorlezen: Engels";

// True when `regel` (one line of a question file, without its line end) is
// that comment: "*", then "Voorlezen: spellen" with any blanks around its
// words and the colon (or none) and in any case.
bool IsSpelRegel(std::string_view regel);
// The same for "* Voorlezen: Engels".
bool IsEngelsRegel(std::string_view regel);

// How a question file asks to be read aloud, from its comment lines.
struct Voorleeswijze {
  bool spellen = false;
  bool engels = false;
};

// One part of what is said, and the language to say it in.
struct Deel {
  Taal taal;
  std::string tekst;
  bool operator==(const Deel&) const = default;
};
// What is said: parts in turn, neighbours never in the same language.
using Gesproken = std::vector<Deel>;

// UTF-8 `tekst` as speakable Dutch UTF-8: signs, numbers, letters and
// abbreviations written out as words.
std::string Uitspreekbaar(std::string_view tekst);

// UTF-8 `tekst` spelled letter by letter, in Dutch, every letter by its name.
std::string Spel(std::string_view tekst);

// A question (UTF-8) as it is said in a file read the way `wijze` says.
Gesproken SpreekVraag(std::string_view vraag, Voorleeswijze wijze);

// An answer (UTF-8) to `vraag` as it is said: spelled where the file asks
// for it, in English where the question asks for English; an answer of one
// letter as "de letter ..." so that it is never heard as an option's name;
// a year as a year where the question asks for one.
Gesproken SpreekAntwoord(std::string_view antwoord, std::string_view vraag, Voorleeswijze wijze);

// True when the answers to `vraag` are English in a file read as `wijze`.
bool AntwoordenEngels(std::string_view vraag, Voorleeswijze wijze);

// Appends `tekst` in `taal` to `gesproken`, joined to the last part when
// that has the same language.
void VoegToe(Gesproken& gesproken, Taal taal, std::string_view tekst);

// What is said as one line for a reader: the parts joined, each English part
// marked "[Engels: ...]" when `talenTonen`.
std::string AlsRegel(const Gesproken& gesproken, bool talenTonen);

}  // namespace quiz
