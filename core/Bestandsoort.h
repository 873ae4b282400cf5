// What kind of file a question or menu file really is. Teachers save files
// from Word, WordPad, a spreadsheet or a PDF reader and rename them ".txt";
// the program and the checker both pass over such a file instead of showing
// its bytes as questions or menu items.
#pragma once

#include <string_view>

namespace quiz {

enum class Bestandsoort {
  Tekst,      // plain 8-bit text (any code page, UTF-8 with or without BOM)
  Utf16,      // "Unicode" text: two bytes to a letter
  Rtf,        // rich text (WordPad, Word's "RTF")
  Word,       // an old Word document (.doc) or other Office file of that kind
  WordDocx,   // a Word document (.docx)
  Spreadsheet,  // an Excel workbook (.xlsx)
  OpenDocument,  // LibreOffice / OpenOffice (.odt, .ods)
  Zip,        // another zip archive
  Pdf,
  Binair,     // other bytes that are no text (a picture, a program, ...)
};

// Judges the start of a file's bytes. A file is text unless it is plainly
// not: a known format's signature, UTF-16 (with or without byte-order mark),
// or many control bytes. A single NUL or odd byte in a text keeps it text.
Bestandsoort BepaalBestandsoort(std::string_view inhoud);

inline bool IsTekstBestand(std::string_view inhoud) { return BepaalBestandsoort(inhoud) == Bestandsoort::Tekst; }

}  // namespace quiz
