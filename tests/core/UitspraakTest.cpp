#include "core/Uitspraak.h"

#include <gtest/gtest.h>

#include <string>

namespace quiz {
namespace {

struct Geval {
  const char* naam;
  std::string tekst;
  std::string gezegd;
};
void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

class UitspreekbaarTest : public testing::TestWithParam<Geval> {};

// A text shown on the screen becomes what a teacher would say: signs that
// espeak-ng's Dutch voice skips or misreads are written out; what it reads
// well already is left exactly as it is.
TEST_P(UitspreekbaarTest, SaysWhatATeacherWouldSay) {
  EXPECT_EQ(Uitspreekbaar(GetParam().tekst), GetParam().gezegd);
}

INSTANTIATE_TEST_SUITE_P(
    Sommen, UitspreekbaarTest,
    testing::Values(
        Geval{"times_sign", "Hoeveel is 6 \xC3\x97 7?", "Hoeveel is 6 keer 7?"},
        Geval{"x_between_numbers", "2 x 3 en 4x5", "2 keer 3 en 4 keer 5"},
        Geval{"x_after_a_number", "3x per week", "3 keer per week"},
        Geval{"colon_between_numbers", "Hoeveel is 14 : 2?", "Hoeveel is 14 gedeeld door 2?"},
        Geval{"colon_unspaced_not_a_time", "270:9", "270 gedeeld door 9"},
        Geval{"division_sign", "270 \xC3\xB7 9", "270 gedeeld door 9"},
        Geval{"minus_spaced", "Hoeveel is 12 - 5?", "Hoeveel is 12 min 5?"},
        Geval{"minus_sign_unspaced", "12\xE2\x88\x92" "5", "12 min 5"},
        Geval{"minus_between_fractions", "Hoeveel is 7/8 - 3/8?", "Hoeveel is 7 achtste min 3 achtste?"},
        Geval{"unspaced_hyphen_larger_first", "10-3", "10 min 3"},
        Geval{"unspaced_hyphen_is_a_range", "groep 3-4", "groep 3 tot 4"},
        Geval{"negative_number", "Het vriest: -5 graden", "Het vriest: min 5 graden"},
        Geval{"plus_and_equals", "3+4=7", "3 plus 4 is 7"},
        Geval{"brackets", "(3 + 4) - 2", "(3 plus 4) min 2"}),
    [](const auto& p) { return std::string(p.param.naam); });

INSTANTIATE_TEST_SUITE_P(
    Getallen, UitspreekbaarTest,
    testing::Values(
        Geval{"half", "1/2", "een half"},
        Geval{"quarter", "Hoeveel is 1/4 + 1/4?", "Hoeveel is een kwart plus een kwart?"},
        Geval{"three_quarters", "3/4", "3 kwart"},
        Geval{"eighths", "3/8 en 7/8", "3 achtste en 7 achtste"},
        Geval{"halves", "3/2", "3 halve"},
        Geval{"general_denominators", "2/3, 1/5, 7/10, 3/100, 1/22",
              "2 derde, een vijfde, 7 tiende, 3 honderdste, een twee\xC3\xAB" "ntwintigste"},
        Geval{"mixed_number", "2 1/2", "2 en een half"},
        Geval{"fraction_times", "3 \xC3\x97 1/4", "3 keer een kwart"},
        Geval{"date_stays", "1/2/2020", "1/2/2020"},
        Geval{"fraction_signs", "\xC2\xBD, \xC2\xBC en \xC2\xBE", "een half, een kwart en drie kwart"},
        Geval{"number_and_fraction_sign", "2\xC2\xBD uur", "2 en een half uur"},
        Geval{"decimal", "Hoeveel is 0,75 + 0,75?", "Hoeveel is 0 komma 75 plus 0 komma 75?"},
        Geval{"decimal_leading_zero_digit_by_digit", "0,05", "0 komma 0 5"},
        Geval{"decimal_long_digit_by_digit", "3,1415", "3 komma 1 4 1 5"},
        Geval{"list_of_numbers_stays", "1,2,3", "1,2,3"},
        Geval{"euro_with_cents", "\xE2\x82\xAC 12,90", "12 euro 90"},
        Geval{"euro_unspaced", "Het kost \xE2\x82\xAC" "12.", "Het kost 12 euro."},
        Geval{"euro_only_cents", "\xE2\x82\xAC 0,50", "50 cent"},
        Geval{"euro_dash", "\xE2\x82\xAC 5,-", "5 euro"},
        Geval{"euro_one_digit_of_cents", "\xE2\x82\xAC 2,5", "2 euro 50"},
        Geval{"euro_thousands", "\xE2\x82\xAC 1.250", "1.250 euro"},
        Geval{"euro_written_after", "12,50 euro", "12 euro 50"},
        Geval{"euro_sign_alone", "in \xE2\x82\xAC", "in euro"},
        Geval{"percent", "20% korting", "20 procent korting"},
        Geval{"degrees", "Het is 20\xC2\xB0 of 15 \xC2\xB0" "C", "Het is 20 graden of 15 graden Celsius"},
        Geval{"ordinals", "de 1e, 3de en 8ste keer", "de eerste, derde en achtste keer"},
        Geval{"units", "5 km, 3 kg, 2,5 l en 250 ml", "5 kilometer, 3 kilo, 2 komma 5 liter en 250 milliliter"},
        Geval{"area_and_speed", "10 m\xC2\xB2 en 50 km/u", "10 vierkante meter en 50 kilometer per uur"},
        Geval{"unit_letter_without_number_stays", "de letter m", "de letter m"}),
    [](const auto& p) { return std::string(p.param.naam); });

INSTANTIATE_TEST_SUITE_P(
    Woorden, UitspreekbaarTest,
    testing::Values(
        Geval{"roman_after_a_name", "Willem III en Lodewijk XIV", "Willem de derde en Lodewijk de veertiende"},
        Geval{"roman_one_and_five", "Willem I, Karel V", "Willem de eerste, Karel de vijfde"},
        Geval{"lone_capital_i_stays", "\"I am eleven\"", "\"I am eleven\""},
        Geval{"english_i_after_a_capitalised_word", "Yes I can. Then I'm late", "Yes I can. Then I'm late"},
        Geval{"roman_one_before_was", "Willem I was koning", "Willem de eerste was koning"},
        Geval{"ik_stays", "Ik ben Willem", "Ik ben Willem"},
        Geval{"not_after_a_word_in_capitals", "KLAS II", "KLAS II"},
        Geval{"not_a_roman_number", "Karel IIII", "Karel IIII"},
        Geval{"three_dots", "In de winter is het buiten soms ...",
              "In de winter is het buiten soms puntje puntje puntje"},
        Geval{"ellipsis_sign_at_start", "\xE2\x80\xA6 een hut in het bos.", "puntje puntje puntje een hut in het bos."},
        Geval{"underscores_between_words", "Hij ___ naar huis", "Hij puntje puntje puntje naar huis"},
        Geval{"dots_against_a_word", "Ik...", "Ik puntje puntje puntje"},
        Geval{"abbreviations", "bijv. een hond, o.a. katten, enz.",
              "bijvoorbeeld een hond, onder andere katten, enzovoort"},
        Geval{"abbreviation_with_capital", "Bijv. een kat", "Bijvoorbeeld een kat"},
        Geval{"abbreviation_inside_a_word_stays", "obv.", "obv."},
        Geval{"tot_en_met", "groep 3 t/m 8", "groep 3 tot en met 8"},
        Geval{"slash_between_words", "hij/zij", "hij of zij"},
        Geval{"ampersand", "Jan & Piet", "Jan en Piet"}),
    [](const auto& p) { return std::string(p.param.naam); });

// What espeak-ng already reads right is left alone, byte for byte.
INSTANTIATE_TEST_SUITE_P(
    Ongewijzigd, UitspreekbaarTest,
    testing::Values(
        Geval{"plain_sentence", "Wie bouwden de hunebedden?", "Wie bouwden de hunebedden?"},
        Geval{"time", "De film begint om 19:30.", "De film begint om 19:30."},
        Geval{"x_inside_a_word", "Hij nam een taxi naar Texel", "Hij nam een taxi naar Texel"},
        Geval{"colon_after_a_word", "Let op: de tellers zijn gelijk.", "Let op: de tellers zijn gelijk."},
        Geval{"hyphen_in_a_name", "Willem-Alexander", "Willem-Alexander"},
        Geval{"dash_in_prose", "Hij kwam - eindelijk - thuis", "Hij kwam - eindelijk - thuis"},
        Geval{"two_dots_stay", "a..b", "a..b"},
        Geval{"plain_numbers", "Hoeveel is 1000?", "Hoeveel is 1000?"},
        Geval{"accents_and_blanks", "  caf\xC3\xA9  ge\xC3\xAB" "erd ", "  caf\xC3\xA9  ge\xC3\xAB" "erd "},
        Geval{"invalid_bytes_pass", "a\xFF" "b\xC3", "a\xFF" "b\xC3"},
        Geval{"empty", "", ""}),
    [](const auto& p) { return std::string(p.param.naam); });

class SpelTest : public testing::TestWithParam<Geval> {};

// A spelled answer names every letter, with "lange ij" and "korte ei" as a
// Dutch teacher says them, and commas so that the voice pauses between them.
TEST_P(SpelTest, NamesEveryLetter) { EXPECT_EQ(Spel(GetParam().tekst), GetParam().gezegd); }

INSTANTIATE_TEST_SUITE_P(
    Woorden, SpelTest,
    testing::Values(
        Geval{"long_ij", "pijnlijk", "p, lange ij, n, l, lange ij, k"},
        Geval{"short_ei", "peinlijk", "p, korte ei, n, l, lange ij, k"},
        Geval{"capital_ij", "IJsland", "lange ij, s, l, a, n, d"},
        Geval{"au_and_ou_by_their_letters", "pauw, pouw", "p, a, u, w, komma, spatie, p, o, u, w"},
        Geval{"other_pairs_by_their_letters", "kleur ui boek", "k, l, e, u, r, spatie, u, i, spatie, b, o, e, k"},
        Geval{"i_then_e_is_no_pair", "knie", "k, n, i, e"},
        Geval{"capitals_as_small_letters", "Wordt", "w, o, r, d, t"},
        Geval{"y_is_no_ij", "baby", "b, a, b, ypsilon"},
        Geval{"one_pause_for_blanks", "  Wij   bouwen ", "w, lange ij, spatie, b, o, u, w, e, n"},
        Geval{"accents", "caf\xC3\xA9 ge\xC3\xAB" "erd \xC3\x87" "a",
              "c, a, f, e accent aigu, spatie, g, e, e trema, e, r, d, spatie, c cedille, a"},
        Geval{"signs_by_their_names", "auto's, zee-egel", "a, u, t, o, apostrof, s, komma, spatie, z, e, e, streepje, e, g, e, l"},
        Geval{"digits_and_slash", "groep 7/8", "g, r, o, e, p, spatie, 7, schuine streep, 8"},
        Geval{"invalid_bytes_passed_over", "a\xFF" "b", "a, b"},
        Geval{"empty", "", ""}),
    [](const auto& p) { return std::string(p.param.naam); });

// The game runs every spoken text through Uitspreekbaar, spelled answers
// too: that must not turn a spelled letter into a word ("m" into "meter").
TEST(Spel, StaysAsItIsWhenMadeSpeakable) {
  for (const char* antwoord : {"5 m", "x 3", "Willem I", "o.a.", "km/u", "1/2", "2 - 1", "a-b"}) {
    const std::string gespeld = Spel(antwoord);
    EXPECT_EQ(Uitspreekbaar(gespeld), gespeld) << antwoord;
  }
}

TEST(IsSpelRegel, KnowsTheCommentLineInAnyCaseAndSpacing) {
  for (const char* regel : {"* Voorlezen: spellen", "*voorlezen: spellen", "*  VOORLEZEN: Spellen \t",
                            "* Voorlezen:spellen", "* Voorlezen : spellen", "*Voorlezen\t:  SPELLEN"}) {
    EXPECT_TRUE(IsSpelRegel(regel)) << regel;
  }
  // A full stop, a near word or a missing colon is no longer the line; the
  // checker names those.
  for (const char* regel : {" * Voorlezen: spellen", "* Voorlezen: niet spellen", "* Voorlezen: spellen.",
                            "* Voorlezen spellen", "* Voorlezen: spelen", "Voorlezen: spellen", "*", ""}) {
    EXPECT_FALSE(IsSpelRegel(regel)) << regel;
  }
}

}  // namespace
}  // namespace quiz
