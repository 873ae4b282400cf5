// Rows pasted from a spreadsheet (tab-separated, as LibreOffice Calc and
// Excel put them on the clipboard) or read from a CSV file (comma or
// semicolon, cells in double quotes with "" for a quote, a UTF-8 BOM).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quiz {

using TabelRij = std::vector<std::string>;

// The separator a text most likely uses: a tab when its first row holds one,
// otherwise ";" or ",", whichever the first row holds more of outside quotes.
char RaadScheiding(std::string_view tekst);

// The cells of `tekst`, row by row. A quoted cell may hold the separator,
// line ends and "" for one quote. Rows end at CR LF, CR or LF; rows without
// any text are left out (also the empty row after the final line end that
// spreadsheets add). Blanks around an unquoted cell are dropped.
std::vector<TabelRij> LeesTabel(std::string_view tekst, char scheiding);

// Question rows in the table's order (question, right answer, wrong answer
// 1, wrong answer 2) from pasted or imported text: the separator guessed, a
// header row ("Vraag", ...) left out, missing cells empty, extra cells
// dropped. A line end or ";" in a cell cannot stand in a question file: they
// become a blank and a ",", and `aangepast` says that happened.
std::vector<TabelRij> VraagRijen(std::string_view tekst, bool* aangepast = nullptr);

}  // namespace quiz
