#include "core/Bestandsoort.h"

#include <algorithm>
#include <cstddef>

namespace quiz {

namespace {

// Enough of the start of a file to know it; formats put their marks there.
constexpr std::size_t Proef = 4096;

bool BevatOpPlek(std::string_view tekst, std::string_view stuk) {
  return tekst.find(stuk) != std::string_view::npos;
}

// Text in UTF-16 without a byte-order mark: in Latin text every other byte
// is a NUL, on one side only.
bool LijktUtf16(std::string_view proef) {
  if (proef.size() < 4) return false;
  std::size_t even = 0, oneven = 0;
  for (std::size_t i = 0; i < proef.size(); ++i) {
    if (proef[i] != '\0') continue;
    (i % 2 == 0 ? even : oneven)++;
  }
  const std::size_t helft = proef.size() / 2;
  const auto veel = [helft](std::size_t n) { return n * 10 >= helft * 7; };
  const auto weinig = [helft](std::size_t n) { return n * 10 <= helft; };
  return (veel(even) && weinig(oneven)) || (veel(oneven) && weinig(even));
}

// Control bytes that no text editor writes into a text. Tab, line feed,
// carriage return and the end mark 26 are text.
bool IsStuurteken(unsigned char c) {
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != 0x1A && c != 0x0C) || c == 0x7F;
}

}  // namespace

Bestandsoort BepaalBestandsoort(std::string_view inhoud) {
  const std::string_view proef = inhoud.substr(0, std::min(inhoud.size(), Proef));
  if (proef.starts_with("\xFF\xFE") || proef.starts_with("\xFE\xFF")) return Bestandsoort::Utf16;
  if (proef.starts_with("{\\rtf")) return Bestandsoort::Rtf;
  if (proef.starts_with("%PDF-")) return Bestandsoort::Pdf;
  if (proef.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return Bestandsoort::Word;
  if (proef.starts_with("PK\x03\x04")) {
    // The names of the parts stand uncompressed in the archive's headers.
    if (BevatOpPlek(proef, "opendocument")) return Bestandsoort::OpenDocument;
    if (BevatOpPlek(proef, "word/")) return Bestandsoort::WordDocx;
    if (BevatOpPlek(proef, "xl/")) return Bestandsoort::Spreadsheet;
    return Bestandsoort::Zip;
  }
  if (LijktUtf16(proef)) return Bestandsoort::Utf16;
  const auto stuur = static_cast<std::size_t>(
      std::count_if(proef.begin(), proef.end(), [](char c) { return IsStuurteken(static_cast<unsigned char>(c)); }));
  if (stuur >= 8 && stuur * 10 >= proef.size()) return Bestandsoort::Binair;
  return Bestandsoort::Tekst;
}

}  // namespace quiz
