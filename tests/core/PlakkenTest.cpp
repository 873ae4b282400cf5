// Rows from a spreadsheet's clipboard or a CSV file, and the question rows
// made of them with an account of what was left out or changed.
#include "core/Plakken.h"

#include <gtest/gtest.h>

#include <optional>

namespace quiz {
namespace {

using Tabel = std::vector<TabelRij>;

struct LeesCase {
  const char* naam;
  std::string tekst;
  Tabel rijen;
};
void PrintTo(const LeesCase& c, std::ostream* os) { *os << c.naam; }
auto Naam = [](const auto& p) { return std::string(p.param.naam); };

// The clipboard as LibreOffice Calc and Excel fill it: tabs between cells,
// a line end after every row, a cell quoted only when it holds a tab, a line
// end or a quote.
class Klembord : public testing::TestWithParam<LeesCase> {};
TEST_P(Klembord, ReadsTheCellsAsTheSpreadsheetWroteThem) {
  EXPECT_EQ(LeesKlembord(GetParam().tekst), GetParam().rijen);
}
INSTANTIATE_TEST_SUITE_P(
    Tabel, Klembord,
    testing::Values(
        LeesCase{"calc_rows", "3+4?\t7\t6\t8\n5+5?\t10\t9\t11\n", {{"3+4?", "7", "6", "8"}, {"5+5?", "10", "9", "11"}}},
        LeesCase{"excel_crlf_and_blanks", " a \tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        LeesCase{"lone_cr", "a\rb", {{"a"}, {"b"}}},
        LeesCase{"quoted_cell_with_line_end", "\"twee\nregels\"\tb\n", {{"twee\nregels", "b"}}},
        LeesCase{"quoted_cell_with_tab_at_the_end", "a\t\"b\tc\"", {{"a", "b\tc"}}},
        LeesCase{"quoted_cell_keeps_its_quotes", "\"Zeg \"\"hallo\"\"\"\tb\n", {{"Zeg \"hallo\"", "b"}}},
        LeesCase{"quotes_inside_a_plain_cell", "Hij zei \"ja\"\tb\n", {{"Hij zei \"ja\"", "b"}}},
        // Without a closing quote the cell is text, and the next rows are
        // rows, not part of it.
        LeesCase{"unclosed_quote",
                 "\"Hallo\ta\tb\tc\nx?\ty\tz\tw\nv?\t1\t2\t3\n",
                 {{"\"Hallo", "a", "b", "c"}, {"x?", "y", "z", "w"}, {"v?", "1", "2", "3"}}},
        LeesCase{"unclosed_quote_before_a_quoted_cell",
                 "\"Hallo\ta\nx?\t\"Zeg \"\"ja\"\"\"\n",
                 {{"\"Hallo", "a"}, {"x?", "Zeg \"ja\""}}},
        LeesCase{"quote_not_at_the_cell_end", "\"ja\" zei hij\tb\n", {{"\"ja\" zei hij", "b"}}},
        // Excel copies a cell holding "ja" (with its quotes) as it is.
        LeesCase{"quotes_no_program_would_add", "\"ja\"\tb\n", {{"\"ja\"", "b"}}},
        LeesCase{"one_column_with_commas_and_semicolons",
                 "Wat is 1,5 + 1?\nNoem een kleur; rood of blauw?\n",
                 {{"Wat is 1,5 + 1?"}, {"Noem een kleur; rood of blauw?"}}},
        LeesCase{"empty_rows_keep_their_place", "x\n\n\t\ny", {{"x"}, {""}, {"", ""}, {"y"}}},
        LeesCase{"nothing", "", {}}),
    Naam);

// CSV files: comma, semicolon or tab (guessed from the first row), and any
// field may be quoted.
class Csv : public testing::TestWithParam<LeesCase> {};
TEST_P(Csv, ReadsTheFields) {
  const std::string& t = GetParam().tekst;
  EXPECT_EQ(LeesCsv(t, RaadCsvScheiding(t)), GetParam().rijen);
}
INSTANTIATE_TEST_SUITE_P(
    Tabel, Csv,
    testing::Values(
        LeesCase{"comma_and_quotes",
                 "\"Wat is 1,5 + 1?\",\"2,5\",3,\"zei \"\"ik\"\"\"\n",
                 {{"Wat is 1,5 + 1?", "2,5", "3", "zei \"ik\""}}},
        LeesCase{"semicolon", "x?;a,b;c\r\ny?;d;e\r\n", {{"x?", "a,b", "c"}, {"y?", "d", "e"}}},
        LeesCase{"semicolon_with_decimal_commas", "Wat is 1,5 + 1?;2,5;3\n", {{"Wat is 1,5 + 1?", "2,5", "3"}}},
        LeesCase{"empty_first_lines", "\n\nx?;a,b\n", {{""}, {""}, {"x?", "a,b"}}},
        LeesCase{"tab", "x?\ta,b;c\td\n", {{"x?", "a,b;c", "d"}}},
        LeesCase{"every_field_quoted", "\"x?\",\"a\"\n", {{"x?", "a"}}},
        LeesCase{"blanks_around_quotes", " \"x?\" , a \n", {{"x?", "a"}}},
        LeesCase{"quoted_line_end", "\"twee\r\nregels\";b\r\n", {{"twee\r\nregels", "b"}}},
        LeesCase{"separator_inside_quotes_in_first_row", "\"a;b;c\",d\n", {{"a;b;c", "d"}}},
        LeesCase{"unclosed_quote", "\"Hallo;a;b\nx?;\"y\";z\n", {{"\"Hallo", "a", "b"}, {"x?", "y", "z"}}},
        LeesCase{"nothing", "", {}}),
    Naam);

// A file's bytes as text: byte-order marks, spreadsheets' "Unicode text"
// (UTF-16) and Windows' own code page.
struct CodeerCase {
  const char* naam;
  std::string bytes;
  std::optional<std::string> tekst;
};
void PrintTo(const CodeerCase& c, std::ostream* os) { *os << c.naam; }
class CsvBytes : public testing::TestWithParam<CodeerCase> {};
TEST_P(CsvBytes, BecomeUtf8Text) { EXPECT_EQ(CsvTekst(GetParam().bytes), GetParam().tekst); }
using namespace std::string_literals;
INSTANTIATE_TEST_SUITE_P(
    Tabel, CsvBytes,
    testing::Values(
        CodeerCase{"utf8", "caf\xC3\xA9;x\n", "caf\xC3\xA9;x\n"},
        CodeerCase{"utf8_bom", "\xEF\xBB\xBFVraag;x\n", "Vraag;x\n"},
        CodeerCase{"windows_1252", "caf\xE9;\x80\n", "caf\xC3\xA9;\xE2\x82\xAC\n"},
        CodeerCase{"utf16_le_bom", "\xFF\xFEV\0r\0\t\0\xE9\0\r\0\n\0"s, "Vr\t\xC3\xA9\r\n"},
        CodeerCase{"utf16_be_bom", "\xFE\xFF\0V\0r\0\t\0\xE9\x20\xAC"s, "Vr\t\xC3\xA9\xE2\x82\xAC"},
        CodeerCase{"utf16_le_without_bom", "V\0r\0a\0a\0g\0\t\0x\0\n\0"s, "Vraag\tx\n"},
        CodeerCase{"utf16_be_without_bom", "\0V\0r\0a\0a\0g\0\t\0x\0\n"s, "Vraag\tx\n"},
        CodeerCase{"utf16_surrogate_pair", "\xFF\xFE\x3D\xD8\x00\xDE!\0"s, "\xF0\x9F\x98\x80!"},
        CodeerCase{"utf16_lone_surrogate", "\xFF\xFE\x3D\xD8!\0"s, "\xEF\xBF\xBD!"},
        CodeerCase{"empty", "", ""},
        CodeerCase{"excel_workbook", "PK\x03\x04\x14\0\0\0[Content_Types].xml xl/workbook.xml"s, std::nullopt},
        CodeerCase{"pdf", "%PDF-1.4\n", std::nullopt}),
    Naam);

TEST(Kolomtitel, KnowsTheCommonWordings) {
  for (const char* titel :
       {"Vraag", "vragen", " VRAAG ", "Vraag:", "Goed antwoord", "Goed", "goede antwoord", "Juist antwoord",
        "Juiste antwoord", "Fout antwoord 1", "Foutantwoord2", "Fout 1", "fout-antwoord (2)", "Antwoord A",
        "Antwoord b", "Fout\xC2\xA0" "antwoord 1", "Question", "Wrong answer 2"}) {
    EXPECT_TRUE(IsKolomtitel(titel)) << titel;
  }
  for (const char* tekst : {"", "Wat is 3+4?", "Goed?", "Amsterdam", "7", "Fout antwoord 9", "Goedzo", "Vraagteken"}) {
    EXPECT_FALSE(IsKolomtitel(tekst)) << tekst;
  }
}

// What VraagRijen makes of a table, field by field.
struct InvoerCase {
  const char* naam;
  std::string klembord;
  Tabel rijen;
  std::vector<std::size_t> nummers;
  std::optional<std::size_t> kopregel = std::nullopt;
  std::vector<std::size_t> zonderVraag = {};
  std::vector<std::size_t> sterAntwoord = {};
  std::size_t kolommen = 4;
  std::vector<std::size_t> regeleinde = {};
  std::vector<std::size_t> puntkomma = {};
};
void PrintTo(const InvoerCase& c, std::ostream* os) { *os << c.naam; }
class Invoer : public testing::TestWithParam<InvoerCase> {};
TEST_P(Invoer, KeepsTheQuestionsAndNamesTheRest) {
  const InvoerCase& c = GetParam();
  const VraagInvoer v = VraagRijen(LeesKlembord(c.klembord));
  EXPECT_EQ(v.rijen, c.rijen);
  EXPECT_EQ(v.nummers, c.nummers);
  EXPECT_EQ(v.kopregel, c.kopregel);
  EXPECT_EQ(v.zonderVraag, c.zonderVraag);
  EXPECT_EQ(v.sterAntwoord, c.sterAntwoord);
  EXPECT_EQ(v.kolommen, c.kolommen);
  EXPECT_EQ(v.regeleinde, c.regeleinde);
  EXPECT_EQ(v.puntkomma, c.puntkomma);
  EXPECT_FALSE(v.puntkommaVervangen);
}
INSTANTIATE_TEST_SUITE_P(
    Tabel, Invoer,
    testing::Values(
        InvoerCase{"plain", "x?\ta\tb\tc\n", {{"x?", "a", "b", "c"}}, {1}},
        InvoerCase{"header", "Vraag\tGoed\tFout 1\tFout 2\nx?\ta\tb\tc\n", {{"x?", "a", "b", "c"}}, {2}, 1},
        InvoerCase{"header_without_a_question_title", "Nr.\tJuist antwoord\tFout antwoord 1\nx?\ta\tb\n",
                   {{"x?", "a", "b", ""}}, {2}, 1, {}, {}, 3},
        InvoerCase{"header_after_empty_rows", "\n\nVragen\nx?\n", {{"x?", "", "", ""}}, {4}, 3, {}, {}, 1},
        InvoerCase{"header_only_in_the_first_row", "x?\ta\nVraag\tGoed\n",
                   {{"x?", "a", "", ""}, {"Vraag", "Goed", "", ""}}, {1, 2}, std::nullopt, {}, {}, 2},
        InvoerCase{"one_title_is_no_header", "Goed?\tGoed\tNiet goed\tWeet niet\n", {{"Goed?", "Goed", "Niet goed", "Weet niet"}},
                   {1}},
        InvoerCase{"empty_rows_silently", "x?\ta\n\n\t\t\ny?\tb\n", {{"x?", "a", "", ""}, {"y?", "b", "", ""}}, {1, 4},
                   std::nullopt, {}, {}, 2},
        InvoerCase{"no_question", "x?\ta\tb\tc\n\ta\tb\tc\n\t\t\t\tnotitie\n", {{"x?", "a", "b", "c"}}, {1},
                   std::nullopt, {2, 3}},
        InvoerCase{"right_answer_with_star", "x?\t*a\tb\tc\ny?\ta*\tb\tc\n", {{"y?", "a*", "b", "c"}}, {2},
                   std::nullopt, {}, {1}},
        InvoerCase{"extra_columns", "x?\ta\tb\tc\td\n\ny?\ta\tb\tc\t\t\tf\n",
                   {{"x?", "a", "b", "c"}, {"y?", "a", "b", "c"}}, {1, 3}, std::nullopt, {}, {}, 7},
        InvoerCase{"widest_row_counts", "x?\ta\tb\tc\td\te\tf\ny?\ta\tb\tc\n",
                   {{"x?", "a", "b", "c"}, {"y?", "a", "b", "c"}}, {1, 2}, std::nullopt, {}, {}, 7},
        InvoerCase{"line_ends_in_cells", "\"twee\r\nregels\"\ta\n\"b\tc\"\td\n", {{"twee regels", "a", "", ""}, {"b c", "d", "", ""}},
                   {1, 2}, std::nullopt, {}, {}, 2, {1, 2}},
        InvoerCase{"semicolon_kept_and_named", "x?\ta\ny?\ta;b\n", {{"x?", "a", "", ""}, {"y?", "a;b", "", ""}}, {1, 2},
                   std::nullopt, {}, {}, 2, {}, {2}},
        InvoerCase{"one_column", "Wat is 1,5 + 1?\nRood; of blauw?\n",
                   {{"Wat is 1,5 + 1?", "", "", ""}, {"Rood; of blauw?", "", "", ""}}, {1, 2}, std::nullopt, {}, {}, 1,
                   {}, {2}},
        InvoerCase{"nothing", "", {}, {}, std::nullopt, {}, {}, 0}),
    Naam);

// What EneCel takes for the one cell to paste into the current cell, and
// what it leaves to be rows.
TEST(EneCel, TellsOneCellFromRows) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> gevallen = {
      {"Parijs\n", "Parijs"},
      {"Parijs", "Parijs"},
      {"\"Zeg \"\"hoi\"\"\"\n", "Zeg \"hoi\""},
      // A line break of the cell's own: unquoted (LibreOffice), quoted (Excel).
      {"Parijs is\nde hoofdstad", "Parijs is de hoofdstad"},
      {"Parijs is\r\nde hoofdstad", "Parijs is de hoofdstad"},
      {"\"Parijs is\r\nde hoofdstad\"\r\n", "Parijs is de hoofdstad"},
      {"a\nb\n", std::nullopt},    // two rows of one column
      {"a\tb\n", std::nullopt},    // two cells
      {"a\tb", std::nullopt},
      {"a\nb\tc", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [klembord, cel] : gevallen) EXPECT_EQ(EneCel(klembord), cel) << klembord;
}

TEST(Invoer, SemicolonsBecomeCommasOnlyWhenAsked) {
  VraagInvoer v = VraagRijen(LeesKlembord("x?;y\ta;b;c\tb\n"));
  EXPECT_EQ(v.rijen, (Tabel{{"x?;y", "a;b;c", "b", ""}}));
  VervangPuntkomma(v);
  EXPECT_EQ(v.rijen, (Tabel{{"x?,y", "a,b,c", "b", ""}}));
  EXPECT_TRUE(v.puntkommaVervangen);
}

TEST(Verslag, NamesEveryRowLeftOutOrChanged) {
  VraagInvoer v = VraagRijen(LeesCsv(
      "Vraag;Goed;Fout 1;Fout 2\n"
      "x?;a;b;c\n"
      ";a;b;c\n"
      "y?;*a;b;c\n"
      "\"z\ny?\";a;\"b;c\";d;e;f;g\n",
      ';'));
  VervangPuntkomma(v);
  EXPECT_EQ(Verslag(v, false),
            "Rij 1 is overgeslagen: dat is een kopregel met de namen van de kolommen.\n"
            "Rij 3 is overgeslagen: er staat geen vraag in de eerste kolom.\n"
            "Rij 4 is overgeslagen: het goede antwoord begint met * (dan wordt de regel commentaar).\n"
            "Kolommen E tot en met G zijn niet gebruikt: een vraag staat in kolom A tot en met D "
            "(vraag, goed antwoord, fout antwoord 1 en 2).\n"
            "Rij 5: een regeleinde of tab in een cel is een spatie geworden.\n"
            "Rij 5: een puntkomma (;) is een komma geworden.");
  EXPECT_EQ(Verslag(VraagRijen(LeesKlembord("x?\ta\tb\tc\td\n\ty\n")), true),
            "Geplakte rij 2 is overgeslagen: er staat geen vraag in de eerste kolom.\n"
            "Kolom E is niet gebruikt: een vraag staat in kolom A tot en met D "
            "(vraag, goed antwoord, fout antwoord 1 en 2).");
  EXPECT_EQ(Verslag(VraagRijen(LeesKlembord("x?\ta\tb\tc\n")), false), "");
}

TEST(Verslag, ListsRowsAndColumnsAsTheSpreadsheetNamesThem) {
  EXPECT_EQ(Rijen({7}), "rij 7");
  EXPECT_EQ(Rijen({3, 9}), "rijen 3 en 9");
  EXPECT_EQ(Rijen({2, 4, 6}, true), "geplakte rijen 2, 4 en 6");
  EXPECT_EQ(Rijen({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), "rijen 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 en 2 andere");
  EXPECT_EQ(Rijen({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), "rijen 1, 2, 3, 4, 5, 6, 7, 8, 9 en 10");
  EXPECT_EQ(Rijen({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), "rijen 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 en 1 andere");
  EXPECT_EQ(KolomLetter(0), "A");
  EXPECT_EQ(KolomLetter(4), "E");
  EXPECT_EQ(KolomLetter(25), "Z");
  EXPECT_EQ(KolomLetter(26), "AA");
  EXPECT_EQ(KolomLetter(27), "AB");
  EXPECT_EQ(KolomLetter(701), "ZZ");
  EXPECT_EQ(KolomLetter(702), "AAA");
}

}  // namespace
}  // namespace quiz
