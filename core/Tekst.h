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

// UTF-8 `utf8` with every Latin-1 letter written as a letter and an accent
// mark of its own ("e" and U+0301, as a Mac writes names) made the one
// letter ("\u00E9"): the composed form (NFC) for those letters.
std::string Samengesteld(std::string_view utf8);

// True for the characters that show as nothing or as a blank although they
// are no ordinary space: the non-breaking and narrow spaces, the soft
// hyphen, zero-width spaces and joiners, the word joiner and a byte-order
// mark inside a text.
bool IsOnzichtbaar(char32_t c);

// A text as a child tells it apart on a button: `bytes` decoded (see
// NaarUtf8), without blanks and invisible characters (IsOnzichtbaar), in
// small letters and without accents ("Café", "cafe\u0301", "ca fe" and
// "CAFE" are all "cafe"). Two texts with the same form look alike to a
// child. UTF-8.
std::string Gelijkvorm(std::string_view bytes);

}  // namespace quiz
