#include "core/Algemeen.h"

#include <gtest/gtest.h>

namespace quiz {
namespace {

struct SplitsGeval {
  const char* naam;
  std::string tekst;
  TekstLijst velden;
};
void PrintTo(const SplitsGeval& g, std::ostream* os) { *os << g.naam; }

class SplitsTekstTest : public testing::TestWithParam<SplitsGeval> {};

// The splitter's table is the contract both file readers rely on.
TEST_P(SplitsTekstTest, YieldsTheFieldsOfTheTable) {
  TekstLijst velden{"left", "over"};
  SplitsTekst(GetParam().tekst, ';', velden);
  EXPECT_EQ(velden, GetParam().velden);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, SplitsTekstTest,
    testing::Values(SplitsGeval{"empty", "", {}},
                    SplitsGeval{"one", "a", {"a"}},
                    SplitsGeval{"two", "a;b", {"a", "b"}},
                    SplitsGeval{"trailing_separator", "a;", {"a"}},
                    SplitsGeval{"two_trailing", "a;;", {"a", ""}},
                    SplitsGeval{"lone_separator", ";", {""}},
                    SplitsGeval{"leading_separator", ";a", {"", "a"}},
                    SplitsGeval{"empty_middle", "a;;b", {"a", "", "b"}},
                    SplitsGeval{"two_separators", ";;", {"", ""}},
                    SplitsGeval{"blanks_kept", "a ; b", {"a ", " b"}},
                    SplitsGeval{"control_characters_kept", "a\nb;\tc", {"a\nb", "\tc"}},
                    SplitsGeval{"four_fields_with_trailing", "g;f1;f2;v;", {"g", "f1", "f2", "v"}},
                    SplitsGeval{"five_fields", "g;f1;f2;v;;", {"g", "f1", "f2", "v", ""}}),
    [](const auto& p) { return std::string(p.param.naam); });

TEST(SplitsTekstViews, AgreesWithTheOwningForm) {
  std::vector<std::string_view> views{"x"};
  SplitsTekst("a;;b;", ';', views);
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[0], "a");
  EXPECT_EQ(views[1], "");
  EXPECT_EQ(views[2], "b");
}

struct RegelGeval {
  const char* naam;
  std::string inhoud;
  char eindteken;
  TekstLijst regels;
};
void PrintTo(const RegelGeval& g, std::ostream* os) { *os << g.naam; }

class RegelsTest : public testing::TestWithParam<RegelGeval> {};

// Line ends of files written on Windows, old Macs and Linux, and the
// end-of-text bytes of the two formats.
TEST_P(RegelsTest, SplitsIntoTheExpectedLines) {
  EXPECT_EQ(SplitsRegels(GetParam().inhoud, GetParam().eindteken), GetParam().regels);
}

const char Sub = EindeVraagBestand;
const char Nul = EindeMenuBestand;

INSTANTIATE_TEST_SUITE_P(
    Regelregels, RegelsTest,
    testing::Values(
        RegelGeval{"empty", "", Sub, {}},
        RegelGeval{"crlf", "a\r\nb\r\n", Sub, {"a", "b"}},
        RegelGeval{"cr", "a\rb\r", Sub, {"a", "b"}},
        RegelGeval{"lf", "a\nb\n", Sub, {"a", "b"}},
        RegelGeval{"lf_cr_is_two_ends", "a\n\rb", Sub, {"a", "", "b"}},
        RegelGeval{"no_end_on_last_line", "a\r\nb", Sub, {"a", "b"}},
        RegelGeval{"empty_lines_kept", "\r\n\r\na\r\n", Sub, {"", "", "a"}},
        RegelGeval{"sub_after_last_line", std::string("a\r\n") + Sub, Sub, {"a"}},
        RegelGeval{"sub_between_lines", std::string("a\r\n") + Sub + "b\r\n", Sub, {"a"}},
        RegelGeval{"sub_inside_line", std::string("ab") + Sub + "c\r\nd", Sub, {"ab"}},
        RegelGeval{"sub_is_ordinary_in_menus", std::string("a\r\n") + Sub, Nul, {"a", std::string(1, Sub)}},
        RegelGeval{"nul_ends_menu", std::string("a\r\nb", 4) + Nul + "c\r\n", Nul, {"a", "b"}},
        // A UTF-8 byte-order mark marks the encoding; it is no text of the
        // first line, in either format. Only at the very start.
        RegelGeval{"bom_is_no_text", "\xEF\xBB\xBFx\r\n", Sub, {"x"}},
        RegelGeval{"bom_is_no_text_in_menus", "\xEF\xBB\xBFRekenen\r\n", Nul, {"Rekenen"}},
        RegelGeval{"bom_alone_is_an_empty_file", "\xEF\xBB\xBF", Sub, {}},
        RegelGeval{"bom_later_is_text", "a\r\n\xEF\xBB\xBF" "b", Sub, {"a", "\xEF\xBB\xBF" "b"}},
        RegelGeval{"nul_is_ordinary_in_question_files", std::string("a\0b\r\nc", 6), Sub,
                   {std::string("a\0b", 3), "c"}},
        RegelGeval{"long_line_whole", std::string(300, 'x') + "\r\n", Sub, {std::string(300, 'x')}}),
    [](const auto& p) { return std::string(p.param.naam); });

}  // namespace
}  // namespace quiz
