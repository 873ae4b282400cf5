// Rows pasted from a spreadsheet or read from a CSV file, made into question
// rows with an account of what was left out or changed.
//
// Two readers, because the two sources quote differently:
// - LeesKlembord: the clipboard of LibreOffice Calc or Excel. Cells are
//   separated by tabs; a program quotes a cell only when it holds a tab, a
//   line end or a quote, so a quote in any other cell is the cell's own text.
//   Text without a tab is one column: one cell to a line, whatever commas or
//   semicolons it holds.
// - LeesCsv: a CSV file (comma, semicolon or tab, see RaadCsvScheiding), in
//   which a writer may quote any field.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

using TabelRij = std::vector<std::string>;

// The rows of spreadsheet cells on the clipboard (UTF-8). Row i of the
// result is row i + 1 of the copied cells: empty rows are kept (as rows
// without text), only the one line end after the last row is not a row.
// A cell is quoted only when it starts with a quote, ends in a quote that is
// followed by a tab, a line end or the end of the text, holds every other
// quote doubled, and holds a tab, line end or quote; its text is what lies
// between the quotes with "" read as ". Any other cell is taken literally.
// Blanks around a cell that is not quoted are dropped.
std::vector<TabelRij> LeesKlembord(std::string_view tekst);

// The separator of a CSV file's text: the first of tab, ";" and "," that
// splits the first row with every quote there read as a quote (as LeesCsv
// reads them), else the first that splits it at all, else ",". A semicolon
// file (as Dutch spreadsheets write them) may hold unquoted commas; a comma
// file quotes its commas.
char RaadCsvScheiding(std::string_view tekst);

// The rows of a CSV file's text (UTF-8, without byte-order mark), numbered
// as LeesKlembord numbers them. A field may be quoted (blanks around the
// quotes allowed); a quoted field may hold the separator, line ends and ""
// for one quote. A field whose opening quote is not closed properly (by a
// quote followed by the separator, a line end or the end) is read literally.
std::vector<TabelRij> LeesCsv(std::string_view tekst, char scheiding);

// A CSV file's bytes as UTF-8 text: a UTF-8 byte-order mark dropped, UTF-16
// (little- or big-endian, with or without byte-order mark: a spreadsheet's
// "Unicode text") converted, other bytes read as NaarUtf8 reads them.
// Nothing when the bytes are no text (a workbook, a PDF, a picture, ...).
std::optional<std::string> CsvTekst(std::string_view bytes);

// True when `cel` is a column title that a spreadsheet's first row may hold
// ("Vraag", "Goed antwoord", "Fout antwoord 1", "Antwoord A", ...): letters
// case-insensitive, blanks and punctuation not counted.
bool IsKolomtitel(std::string_view cel);

// Question rows from a table read by LeesKlembord or LeesCsv, and what
// became of the table's other rows and cells. Row numbers count from 1 as
// the table's rows.
struct VraagInvoer {
  // Question, right answer, wrong answer 1, wrong answer 2: always four
  // cells, in the table's order.
  std::vector<TabelRij> rijen;
  std::vector<std::size_t> nummers;  // the table row of each of `rijen`

  std::optional<std::size_t> kopregel;     // left out: a row of column titles
  std::vector<std::size_t> zonderVraag;    // left out: text, but no question
  std::vector<std::size_t> sterAntwoord;   // left out: the right answer starts with "*"
  std::size_t kolommen = 0;                // up to the last column with text in a kept row
  std::vector<std::size_t> regeleinde;     // a line end or tab in a cell became a blank
  std::vector<std::size_t> puntkomma;      // a ";" in a cell (still there: see below)
  bool puntkommaVervangen = false;
};

// The question rows of `tabel`: a first row of column titles (IsKolomtitel:
// the first cell, or two of the first four) left out, rows without text
// left out silently, rows without a question or whose right answer starts
// with "*" (the line would be a comment) left out and named, cells past
// the fourth dropped, missing cells empty, line ends and tabs in a cell
// made blanks. A ";" cannot stand in a question file either (it separates
// the fields): the rows that hold one are named in `puntkomma` and keep it,
// for the caller to ask about.
VraagInvoer VraagRijen(const std::vector<TabelRij>& tabel);

// The text of the one spreadsheet cell on the clipboard (LeesKlembord's
// text), when that is what it holds, for the current cell of a table:
// - one row of one cell (with or without the line end a spreadsheet puts
//   after it, quoted or not);
// - text without a tab that does not end in a line end: a spreadsheet ends
//   every row it copies with one, so the line ends inside are the cell's
//   own (LibreOffice sends such a cell unquoted).
// Line ends and other control characters become blanks, as in VraagRijen;
// blanks around the text are dropped. Nothing when the clipboard holds
// rows or more than one cell.
std::optional<std::string> EneCel(std::string_view klembord);

// Makes every ";" in the rows a ",".
void VervangPuntkomma(VraagInvoer& invoer);

// What was left out or changed, in Dutch, one sentence to a line; empty
// when nothing was. `geplakt`: the rows were pasted (said "geplakte rij").
std::string Verslag(const VraagInvoer& invoer, bool geplakt);

// "rij 7", "rijen 3 en 9", "rijen 3, 4, 5, ... en 20 andere" (up to ten
// numbers shown).
std::string Rijen(const std::vector<std::size_t>& nummers, bool geplakt = false);

// A column's name as a spreadsheet shows it: 0 is "A", 26 is "AA".
std::string KolomLetter(std::size_t kolom);

}  // namespace quiz
