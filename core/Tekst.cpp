#include "core/Tekst.h"

#include <cstddef>

namespace quiz {
namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the upper half equals Latin-1.
constexpr char16_t Cp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void VoegToe(std::string& uit, char32_t c) {
  if (c < 0x80) {
    uit += static_cast<char>(c);
  } else if (c < 0x800) {
    uit += static_cast<char>(0xC0 | (c >> 6));
    uit += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    uit += static_cast<char>(0xE0 | (c >> 12));
    uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    uit += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    uit += static_cast<char>(0xF0 | (c >> 18));
    uit += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    uit += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The length of the UTF-8 sequence at `p`, or 0 when none begins there: an
// overlong form, a surrogate, a code point above U+10FFFF, a sequence cut
// short or a byte that begins none.
std::size_t Lengte(const unsigned char* p, const unsigned char* einde) {
  const unsigned char c = *p;
  if (c < 0x80) return 1;
  // Number of continuation bytes, and the range allowed for the first of
  // them (narrower where it rules out overlong forms, surrogates and code
  // points above U+10FFFF).
  std::size_t n;
  unsigned char laag = 0x80;
  unsigned char hoog = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 1;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 2;
    if (c == 0xE0) laag = 0xA0;
    if (c == 0xED) hoog = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 3;
    if (c == 0xF0) laag = 0x90;
    if (c == 0xF4) hoog = 0x8F;
  } else {
    return 0;
  }
  if (static_cast<std::size_t>(einde - p) <= n) return 0;
  if (p[1] < laag || p[1] > hoog) return 0;
  for (std::size_t i = 2; i <= n; ++i) {
    if (p[i] < 0x80 || p[i] > 0xBF) return 0;
  }
  return n + 1;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const einde = p + bytes.size();
  while (p != einde) {
    const std::size_t n = Lengte(p, einde);
    if (n == 0) return false;
    p += n;
  }
  return true;
}

std::u32string CodePunten(std::string_view utf8) {
  std::u32string uit;
  uit.reserve(utf8.size());
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* const einde = p + utf8.size();
  while (p != einde) {
    const std::size_t n = Lengte(p, einde);
    if (n <= 1) {
      uit += *p++;
      continue;
    }
    char32_t c = *p & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) c = (c << 6) | (p[i] & 0x3F);
    uit += c;
    p += n;
  }
  return uit;
}

std::string NaarUtf8(std::string_view bytes) {
  if (IsUtf8(bytes)) return std::string(bytes);
  std::string uit;
  uit.reserve(bytes.size() * 2);
  for (const char b : bytes) {
    const auto c = static_cast<unsigned char>(b);
    VoegToe(uit, c >= 0x80 && c < 0xA0 ? Cp1252[c - 0x80] : c);
  }
  return uit;
}

std::optional<std::string> NaarCp1252(std::string_view utf8) {
  if (!IsUtf8(utf8)) return std::nullopt;
  std::string uit;
  uit.reserve(utf8.size());
  for (const char32_t c : CodePunten(utf8)) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      uit += static_cast<char>(c);
      continue;
    }
    std::size_t b = 0;
    while (b < 32 && Cp1252[b] != c) ++b;
    if (b == 32) return std::nullopt;
    uit += static_cast<char>(0x80 + b);
  }
  return uit;
}

std::string KleineLetters(std::string_view utf8) {
  std::string uit(utf8);
  for (std::size_t i = 0; i < uit.size(); ++i) {
    const auto c = static_cast<unsigned char>(uit[i]);
    if (c >= 'A' && c <= 'Z') {
      uit[i] = static_cast<char>(c + ('a' - 'A'));
    } else if (c == 0xC3 && i + 1 < uit.size()) {
      const auto d = static_cast<unsigned char>(uit[i + 1]);
      if (d >= 0x80 && d <= 0x9E && d != 0x97) uit[i + 1] = static_cast<char>(d + 0x20);
      ++i;
    }
  }
  return uit;
}

bool IsOnzichtbaar(char32_t c) {
  return c == 0xA0 || c == 0xAD || c == 0x202F || c == 0x2007 || (c >= 0x200B && c <= 0x200D) || c == 0x2060 ||
         c == 0xFEFF;
}

namespace {

// The letter without its accent, for the Latin-1 letters, as a small letter;
// others unchanged.
char32_t ZonderAccent(char32_t c) {
  static constexpr char32_t Basis[64] = {
      U'a', U'a', U'a', U'a', U'a', U'a', 0xE6, U'c', U'e', U'e', U'e', U'e', U'i', U'i', U'i', U'i',
      0xF0, U'n', U'o', U'o', U'o', U'o', U'o', 0xD7, 0xF8, U'u', U'u', U'u', U'u', U'y', 0xFE, 0xDF,
      U'a', U'a', U'a', U'a', U'a', U'a', 0xE6, U'c', U'e', U'e', U'e', U'e', U'i', U'i', U'i', U'i',
      0xF0, U'n', U'o', U'o', U'o', U'o', U'o', 0xF7, 0xF8, U'u', U'u', U'u', U'u', U'y', 0xFE, U'y'};
  if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
  if (c >= 0xC0 && c <= 0xFF) return Basis[c - 0xC0];
  return c;
}

}  // namespace

std::string Samengesteld(std::string_view utf8) {
  // Capital, accent mark, composed capital; the small letters are 0x20 on.
  static constexpr char32_t Tabel[][3] = {
      {U'A', 0x300, 0xC0}, {U'A', 0x301, 0xC1}, {U'A', 0x302, 0xC2}, {U'A', 0x303, 0xC3}, {U'A', 0x308, 0xC4},
      {U'A', 0x30A, 0xC5}, {U'C', 0x327, 0xC7}, {U'E', 0x300, 0xC8}, {U'E', 0x301, 0xC9}, {U'E', 0x302, 0xCA},
      {U'E', 0x308, 0xCB}, {U'I', 0x300, 0xCC}, {U'I', 0x301, 0xCD}, {U'I', 0x302, 0xCE}, {U'I', 0x308, 0xCF},
      {U'N', 0x303, 0xD1}, {U'O', 0x300, 0xD2}, {U'O', 0x301, 0xD3}, {U'O', 0x302, 0xD4}, {U'O', 0x303, 0xD5},
      {U'O', 0x308, 0xD6}, {U'U', 0x300, 0xD9}, {U'U', 0x301, 0xDA}, {U'U', 0x302, 0xDB}, {U'U', 0x308, 0xDC},
      {U'Y', 0x301, 0xDD}};
  if ((utf8.find('\xCC') == std::string_view::npos && utf8.find('\xCD') == std::string_view::npos) ||
      !IsUtf8(utf8)) {
    return std::string(utf8);  // no accent mark of its own (U+0300..U+036F), or no UTF-8
  }
  std::u32string tekens = CodePunten(utf8);
  std::u32string samen;
  samen.reserve(tekens.size());
  for (const char32_t c : tekens) {
    if (c >= 0x300 && c <= 0x36F && !samen.empty()) {
      char32_t& vorige = samen.back();
      if (vorige == U'y' && c == 0x308) {
        vorige = 0xFF;
        continue;
      }
      const bool klein = vorige >= U'a' && vorige <= U'z';
      const char32_t hoofd = klein ? vorige - 0x20 : vorige;
      bool gevonden = false;
      for (const auto& r : Tabel) {
        if (r[0] != hoofd || r[1] != c) continue;
        vorige = klein ? r[2] + 0x20 : r[2];
        gevonden = true;
        break;
      }
      if (gevonden) continue;
    }
    samen += c;
  }
  std::string uit;
  uit.reserve(utf8.size());
  for (const char32_t c : samen) VoegToe(uit, c);
  return uit;
}

std::string Gelijkvorm(std::string_view bytes) {
  std::string uit;
  uit.reserve(bytes.size());
  for (const char32_t c : CodePunten(NaarUtf8(bytes))) {
    // Blanks, invisible characters and accents written as a mark of their
    // own after the letter (as a Mac writes them).
    if (c == U' ' || c == U'\t' || IsOnzichtbaar(c) || (c >= 0x300 && c <= 0x36F)) continue;
    VoegToe(uit, ZonderAccent(c));
  }
  return uit;
}

}  // namespace quiz
