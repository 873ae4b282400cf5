// Texts from the classroom files, for display. core keeps them as the files'
// bytes; files written on Windows are Windows-1252, newer ones UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quiz {

// True when `bytes` are valid UTF-8: no overlong forms, no surrogates, nothing
// above U+10FFFF, no sequence cut short.
bool IsUtf8(std::string_view bytes);

// The code points of `utf8`. A byte that begins no valid sequence (see
// IsUtf8) counts as one code point of its own value, so that nothing of an
// invalid text is lost.
std::u32string CodePunten(std::string_view utf8);

// `bytes` unchanged when they are valid UTF-8; otherwise every byte read as a
// Windows-1252 character and written as UTF-8. The five bytes that code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the code points of
// the same number.
std::string NaarUtf8(std::string_view bytes);

// UTF-8 `utf8` written in Windows-1252, or nothing when it holds a character
// that code page has no byte for (or is no valid UTF-8). The inverse of
// NaarUtf8 for text that is not valid UTF-8 already.
std::optional<std::string> NaarCp1252(std::string_view utf8);

// UTF-8 text with its capitals made small: the ASCII letters and the
// Latin-1 letters U+00C0..U+00DE (not U+00D7), so that "FRYSLÂN" and
// "fryslân" compare equal. Everything else is kept.
std::string KleineLetters(std::string_view utf8);

}  // namespace quiz
