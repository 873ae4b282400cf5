#include "core/Tekst.h"

#include <gtest/gtest.h>

#include <string>

namespace quiz {
namespace {

using namespace std::string_literals;

struct TekstGeval {
  const char* naam;
  std::string bytes;
  std::string utf8;
};
void PrintTo(const TekstGeval& g, std::ostream* os) { *os << g.naam; }

class NaarUtf8Test : public testing::TestWithParam<TekstGeval> {};

// Valid UTF-8 passes unchanged; anything else is read, as a whole, as
// Windows-1252.
TEST_P(NaarUtf8Test, KeepsValidUtf8AndDecodesTheRestAsWindows1252) {
  EXPECT_EQ(NaarUtf8(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, NaarUtf8Test,
    testing::Values(
        TekstGeval{"empty", "", ""},
        TekstGeval{"ascii_and_control_bytes", "a;b\t\x01\x7F", "a;b\t\x01\x7F"},
        TekstGeval{"utf8_kept", "\xC3\xA9\xC3\xA9n", "\xC3\xA9\xC3\xA9n"},
        TekstGeval{"utf8_four_bytes_and_noncharacter_kept", "\xF0\x9F\x98\x80\xEF\xBF\xBF",
                   "\xF0\x9F\x98\x80\xEF\xBF\xBF"},
        TekstGeval{"cp1252_latin", "\xE9\xE9n \xFF", "\xC3\xA9\xC3\xA9n \xC3\xBF"},
        TekstGeval{"cp1252_euro_and_quotes", "\x80 \x93ja\x94",
                   "\xE2\x82\xAC \xE2\x80\x9Cja\xE2\x80\x9D"},
        TekstGeval{"cp1252_undefined_bytes_as_c1", "\x81\x8D\x8F\x90\x9D",
                   "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        TekstGeval{"one_bad_byte_decodes_the_whole_text", "\xC3\xA9 en \xE9",
                   "\xC3\x83\xC2\xA9 en \xC3\xA9"},
        TekstGeval{"sequence_cut_short_at_end", "a\xC3", "a\xC3\x83"},
        TekstGeval{"continuation_byte_alone", "\xA9", "\xC2\xA9"},
        TekstGeval{"overlong_two_bytes", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        TekstGeval{"overlong_three_bytes", "\xE0\x80\xAF", "\xC3\xA0\xE2\x82\xAC\xC2\xAF"},
        TekstGeval{"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        TekstGeval{"above_u10ffff", "\xF4\x90\x80\x80",
                   "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"}),
    [](const auto& p) { return std::string(p.param.naam); });

struct CodePuntGeval {
  const char* naam;
  std::string utf8;
  std::u32string tekens;
};
void PrintTo(const CodePuntGeval& g, std::ostream* os) { *os << g.naam; }

class CodePuntenTest : public testing::TestWithParam<CodePuntGeval> {};

// Valid sequences of one to four bytes give their code point; a byte that
// begins no valid sequence gives one code point of its own value, and the
// bytes after it are read afresh.
TEST_P(CodePuntenTest, DecodesValidSequencesAndKeepsEveryOtherByteAlone) {
  EXPECT_EQ(CodePunten(GetParam().utf8), GetParam().tekens);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, CodePuntenTest,
    testing::Values(
        CodePuntGeval{"empty", "", U""},
        CodePuntGeval{"one_to_four_bytes", "a\xC3\xA9\xE2\x80\x99\xF0\x9F\x98\x80", U"a\u00E9\u2019\U0001F600"},
        CodePuntGeval{"highest_and_nul", std::string("\xF4\x8F\xBF\xBF\0", 5), U"\U0010FFFF"s + U'\0'},
        CodePuntGeval{"windows_1252_byte", "caf\xE9", U"caf\u00E9"},
        CodePuntGeval{"cut_short_at_end", "a\xE2\x80", U"a\u00E2\u0080"},
        CodePuntGeval{"lead_byte_before_ascii", "\xC3" "A", U"\u00C3A"},
        CodePuntGeval{"continuation_byte_alone", "\xA9x", U"\u00A9x"},
        CodePuntGeval{"overlong", "\xC0\xAF", U"\u00C0\u00AF"},
        CodePuntGeval{"surrogate", "\xED\xA0\x80", U"\u00ED\u00A0\u0080"},
        CodePuntGeval{"above_u10ffff", "\xF4\x90\x80\x80", U"\u00F4\u0090\u0080\u0080"},
        CodePuntGeval{"byte_that_begins_nothing", "\xFF\xC3\xA9", U"\u00FF\u00E9"}),
    [](const auto& p) { return std::string(p.param.naam); });

struct GelijkvormGeval {
  const char* naam;
  std::string a, b;  // two texts as they stand in a file
  bool gelijk;       // whether a child sees the same on a button
};
void PrintTo(const GelijkvormGeval& g, std::ostream* os) { *os << g.naam; }

class GelijkvormTest : public testing::TestWithParam<GelijkvormGeval> {};

// Texts that differ only in what a child cannot see, or in case and
// accents, have the same form; a letter more or less does not.
TEST_P(GelijkvormTest, TextsThatLookAlikeHaveOneForm) {
  EXPECT_EQ(Gelijkvorm(GetParam().a) == Gelijkvorm(GetParam().b), GetParam().gelijk)
      << testing::PrintToString(Gelijkvorm(GetParam().a)) << " " << testing::PrintToString(Gelijkvorm(GetParam().b));
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, GelijkvormTest,
    testing::Values(
        GelijkvormGeval{"case_and_blanks", "Den Haag", " den  haag\t", true},
        GelijkvormGeval{"hard_space", "Den\xC2\xA0Haag", "Den Haag", true},
        GelijkvormGeval{"hard_space_of_windows_1252", "Den\xA0Haag", "Den Haag", true},
        GelijkvormGeval{"narrow_hard_space", "10\xE2\x80\xAF" "000", "10000", true},
        GelijkvormGeval{"soft_hyphen", "fiets\xC2\xADpomp", "fietspomp", true},
        GelijkvormGeval{"zero_width_space", "fiets\xE2\x80\x8Bpomp", "fietspomp", true},
        GelijkvormGeval{"zero_width_joiner", "fiets\xE2\x80\x8Dpomp", "fietspomp", true},
        GelijkvormGeval{"byte_order_mark_inside", "\xEF\xBB\xBF" "fiets", "fiets", true},
        GelijkvormGeval{"accent", "caf\xC3\xA9", "cafe", true},
        GelijkvormGeval{"accent_as_a_mark_of_its_own", "cafe\xCC\x81", "caf\xC3\xA9", true},
        GelijkvormGeval{"capital_with_accent_in_windows_1252", "\xC9\xC9N", "\xC3\xA9\xC3\xA9n", true},
        GelijkvormGeval{"trema", "idee\xC3\xABn", "ideeen", true},
        GelijkvormGeval{"a_letter_more", "fietspomp", "fietspompen", false},
        GelijkvormGeval{"other_letter", "ei", "ij", false},
        GelijkvormGeval{"a_letter_beyond_latin_1_is_kept", "\xC5\x93uvre", "ouvre", false},
        GelijkvormGeval{"beyond_the_basic_plane", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81", false}),
    [](const auto& p) { return std::string(p.param.naam); });

}  // namespace
}  // namespace quiz
