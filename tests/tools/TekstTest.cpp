#include "core/Tekst.h"

#include <gtest/gtest.h>

#include <string>

namespace quiz {
namespace {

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

}  // namespace
}  // namespace quiz
