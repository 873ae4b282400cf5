// Rows from a spreadsheet's clipboard or a CSV file.
#include "core/Plakken.h"

#include <gtest/gtest.h>

namespace quiz {
namespace {

struct PlakCase {
  const char* naam;
  std::string tekst;
  std::vector<TabelRij> rijen;
};
void PrintTo(const PlakCase& c, std::ostream* os) { *os << c.naam; }

class Plakken : public testing::TestWithParam<PlakCase> {};

TEST_P(Plakken, GivesTheQuestionRows) {
  bool aangepast = false;
  EXPECT_EQ(VraagRijen(GetParam().tekst, &aangepast), GetParam().rijen);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, Plakken,
    testing::Values(
        // LibreOffice and Excel end the copied rows with one line end.
        PlakCase{"calc_tabs", "3+4?\t7\t6\t8\n5+5?\t10\t9\t11\n",
                 {{"3+4?", "7", "6", "8"}, {"5+5?", "10", "9", "11"}}},
        PlakCase{"excel_crlf", "a\tb\tc\td\r\n", {{"a", "b", "c", "d"}}},
        PlakCase{"tab_quoted_cell_with_line_end", "\"twee\nregels\"\tb\tc\td\r\n",
                 {{"twee regels", "b", "c", "d"}}},
        PlakCase{"csv_comma_quotes", "\"Wat is 1,5 + 1?\",\"2,5\",3,\"zei \"\"ik\"\"\"\n",
                 {{"Wat is 1,5 + 1?", "2,5", "3", "zei \"ik\""}}},
        PlakCase{"csv_semicolon_bom", "\xEF\xBB\xBFVraag;Goed;Fout 1;Fout 2\r\nx?;a;b;c\r\n",
                 {{"x?", "a", "b", "c"}}},
        PlakCase{"blanks_around_cells", "x? , a , b , c\n", {{"x?", "a", "b", "c"}}},
        PlakCase{"short_and_long_rows", "x?;a\ny?;a;b;c;d;e\n",
                 {{"x?", "a", "", ""}, {"y?", "a", "b", "c"}}},
        PlakCase{"empty_rows_left_out", "x?\ta\tb\tc\n\n\t\t\t\ny?\ta\tb\tc",
                 {{"x?", "a", "b", "c"}, {"y?", "a", "b", "c"}}},
        PlakCase{"semicolon_inside_a_cell", "\"a;b\"\tx\ty\tz\n", {{"a,b", "x", "y", "z"}}},
        PlakCase{"nothing", "", {}}),
    [](const auto& p) { return std::string(p.param.naam); });

TEST(Plakken, SaysWhenACellHadToChange) {
  bool aangepast = false;
  VraagRijen("a\tb\tc\td\n", &aangepast);
  EXPECT_FALSE(aangepast);
  VraagRijen("\"a;b\"\tb\tc\td\n", &aangepast);
  EXPECT_TRUE(aangepast);
}

}  // namespace
}  // namespace quiz
