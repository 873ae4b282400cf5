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
        Geval{"unit_letter_without_number_is_a_letter", "de letter m", "de letter em"},
        // Two survivors: rules that once had no case to fail on.
        Geval{"thousandth_is_not_one_one_thousandth", "1/1000", "een duizendste"},
        Geval{"equal_numbers_are_no_range", "5-5", "5 min 5"}),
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

// A letter is said by its Dutch name, written out, never left to the voice
// (espeak-ng's Dutch voice says "fee" for a lone v and "vee" for a w).
INSTANTIATE_TEST_SUITE_P(
    Letters, UitspreekbaarTest,
    testing::Values(
        Geval{"v_and_w", "de letter v of de letter w", "de letter vee of de letter wee"},
        Geval{"letters_beside_dots", "Ik woon in een h...s.", "Ik woon in een haa puntje puntje puntje es."},
        Geval{"letter_before_dots", "Een b... maakt honing.", "Een bee puntje puntje puntje maakt honing."},
        Geval{"capital_letter", "plan B en vitamine C", "plan bee en vitamine cee"},
        Geval{"letters_of_words_stay", "'s Nachts, zo'n e-mail, heeft u", "'s Nachts, zo'n e-mail, heeft u"},
        Geval{"abbreviations_letter_by_letter", "De VOC en de WIC", "De vee oo cee en de wee ie cee"},
        Geval{"r_is_not_the_word_er", "RIVM, ANWB en KNMI",
              "\xC3\xA8r ie vee em, aa en wee bee en kaa en em ie"},
        Geval{"abbreviation_alone", "RIVM", "\xC3\xA8r ie vee em"},
        Geval{"abbreviations_said_as_words", "De NAVO en UNICEF. Klik op STOP.", "De NAVO en UNICEF. Klik op STOP."},
        Geval{"roman_numbers_are_no_abbreviations", "hoofdstuk IV", "hoofdstuk IV"}),
    [](const auto& p) { return std::string(p.param.naam); });

// Years, clock times and amounts as a Dutch speaker says them.
INSTANTIATE_TEST_SUITE_P(
    Tijd, UitspreekbaarTest,
    testing::Values(
        Geval{"year_after_in", "Wat gebeurde er in 1648?", "Wat gebeurde er in zestienhonderdachtenveertig?"},
        Geval{"years_round_and_sinds", "Rond 1810 en sinds 1900", "Rond achttienhonderdtien en sinds negentienhonderd"},
        Geval{"year_after_a_month", "1 februari 1953", "1 februari negentienhonderddrie\xC3\xAB" "nvijftig"},
        Geval{"range_of_years", "van 1568-1648", "van vijftienhonderdachtenzestig tot zestienhonderdachtenveertig"},
        Geval{"a_thousand_is_no_year", "in 1000 jaar", "in 1000 jaar"},
        Geval{"amounts_and_sums_keep_thousands", "in 1250 gram, in 1500 ml, Hoeveel is 1250 + 250?",
              "in 1250 gram, in 1500 milliliter, Hoeveel is 1250 plus 250?"},
        Geval{"whole_hour", "Op de klok staat 14:00.", "Op de klok staat veertien uur."},
        Geval{"hour_and_minutes", "om 07:05 en 19:30", "om zeven uur vijf en negentien uur dertig"},
        Geval{"time_to_time", "van 9:40 tot 10:00", "van negen uur veertig tot tien uur"},
        Geval{"money_that_would_give_the_answer_away", "Hoeveel cent is \xE2\x82\xAC 0,75?",
              "Hoeveel cent is 0 euro 75?"},
        Geval{"cents_where_the_text_asks_no_cents", "Het kost \xE2\x82\xAC 0,75.", "Het kost 75 cent."}),
    [](const auto& p) { return std::string(p.param.naam); });

// Names and loanwords the Dutch voice misreads, from core's list; the
// English "I" that is no king's number.
INSTANTIATE_TEST_SUITE_P(
    Namen, UitspreekbaarTest,
    testing::Values(
        Geval{"names_from_the_list", "Texel, Cura\xC3\xA7" "ao en De Ruyter", "Tessel, Kurasau en De Ruiter"},
        Geval{"loanword_at_the_start", "Stopwatch of skatebaan", "Stopwotsj of skeetbaan"},
        Geval{"only_whole_words", "Texelse kaas", "Texelse kaas"},
        Geval{"english_i_after_a_question_word", "Can I to the toilet? May I go?", "Can I to the toilet? May I go?"}),
    [](const auto& p) { return std::string(p.param.naam); });

// What espeak-ng already reads right is left alone, byte for byte.
INSTANTIATE_TEST_SUITE_P(
    Ongewijzigd, UitspreekbaarTest,
    testing::Values(
        Geval{"plain_sentence", "Wie bouwden de hunebedden?", "Wie bouwden de hunebedden?"},
        Geval{"x_inside_a_word", "Hij nam een taxi naar huis", "Hij nam een taxi naar huis"},
        Geval{"colon_after_a_word", "Let op: de tellers zijn gelijk.", "Let op: de tellers zijn gelijk."},
        Geval{"hyphen_in_a_name", "Willem-Alexander", "Willem-Alexander"},
        Geval{"dash_in_prose", "Hij kwam - eindelijk - thuis", "Hij kwam - eindelijk - thuis"},
        Geval{"two_dots_stay", "ja..nee", "ja..nee"},
        Geval{"plain_numbers", "Hoeveel is 1000?", "Hoeveel is 1000?"},
        Geval{"accents_and_blanks", "  caf\xC3\xA9  ge\xC3\xAB" "erd ", "  caf\xC3\xA9  ge\xC3\xAB" "erd "},
        Geval{"invalid_bytes_pass", "ja\xFF" "nee\xC3", "ja\xFF" "nee\xC3"},
        Geval{"empty", "", ""}),
    [](const auto& p) { return std::string(p.param.naam); });

class SpelTest : public testing::TestWithParam<Geval> {};

// A spelled answer names every letter, with "lange ij" and "korte ei" as a
// Dutch teacher says them, and commas so that the voice pauses between them.
TEST_P(SpelTest, NamesEveryLetter) { EXPECT_EQ(Spel(GetParam().tekst), GetParam().gezegd); }

INSTANTIATE_TEST_SUITE_P(
    Woorden, SpelTest,
    testing::Values(
        Geval{"long_ij", "pijnlijk", "pee, lange ij, en, el, lange ij, kaa"},
        Geval{"short_ei", "peinlijk", "pee, korte ei, en, el, lange ij, kaa"},
        Geval{"capital_ij", "IJsland", "lange ij, es, el, aa, en, dee"},
        Geval{"au_and_ou_by_their_letters", "pauw, pouw",
              "pee, aa, uu, wee, komma, spatie, pee, oo, uu, wee"},
        Geval{"v_and_w_by_their_names", "vis wolk", "vee, ie, es, spatie, wee, oo, el, kaa"},
        Geval{"i_then_e_is_no_pair", "knie", "kaa, en, ie, ee"},
        Geval{"capitals_as_small_letters", "Wordt", "wee, oo, \xC3\xA8r, dee, tee"},
        Geval{"y_is_no_ij", "baby", "bee, aa, bee, ypsilon"},
        Geval{"one_pause_for_blanks", "  Wij   bouwen ", "wee, lange ij, spatie, bee, oo, uu, wee, ee, en"},
        Geval{"accents", "caf\xC3\xA9 ge\xC3\xAB" "erd \xC3\x87" "a",
              "cee, aa, ef, ee accent aigu, spatie, gee, ee, ee trema, ee, \xC3\xA8r, dee, spatie, cee cedille, aa"},
        Geval{"signs_by_their_names", "auto's, zee-egel",
              "aa, uu, tee, oo, apostrof, es, komma, spatie, zet, ee, ee, streepje, ee, gee, ee, el"},
        Geval{"digits_and_slash", "groep 7/8", "gee, \xC3\xA8r, oo, ee, pee, spatie, 7, schuine streep, 8"},
        Geval{"invalid_bytes_passed_over", "a\xFF" "b", "aa, bee"},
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

// Both read-aloud lines in any case and with blanks anywhere; a full stop, a
// near word or a missing colon is no longer the line (the checker names those).
TEST(Voorleesregels, KnowTheCommentLinesInAnyCaseAndSpacing) {
  for (const char* regel : {"* Voorlezen: spellen", "*voorlezen: spellen", "*  VOORLEZEN: Spellen \t",
                            "* Voorlezen:spellen", "* Voorlezen : spellen", "*Voorlezen\t:  SPELLEN"}) {
    EXPECT_TRUE(IsSpelRegel(regel)) << regel;
    EXPECT_FALSE(IsEngelsRegel(regel)) << regel;
  }
  for (const char* regel : {"* Voorlezen: Engels", "*voorlezen: engels", "*  VOORLEZEN: ENGELS \t",
                            "* Voorlezen : Engels", "*Voorlezen:engels"}) {
    EXPECT_TRUE(IsEngelsRegel(regel)) << regel;
    EXPECT_FALSE(IsSpelRegel(regel)) << regel;
  }
  for (const char* regel : {" * Voorlezen: spellen", "* Voorlezen: niet spellen", "* Voorlezen: spellen.",
                            "* Voorlezen spellen", "* Voorlezen: spelen", "Voorlezen: spellen", "* Voorlezen: Engelse",
                            "* Voorlezen: Engels.", "Voorlezen: Engels", "*", ""}) {
    EXPECT_FALSE(IsSpelRegel(regel)) << regel;
    EXPECT_FALSE(IsEngelsRegel(regel)) << regel;
  }
}

// A question and its answers as they are said, each part in its language.
struct Vraaggeval {
  const char* naam;
  Voorleeswijze wijze;
  std::string vraag;
  std::string antwoord;
  Gesproken vraagGezegd;
  Gesproken antwoordGezegd;
};
void PrintTo(const Vraaggeval& g, std::ostream* os) { *os << g.naam; }

class SpreekTest : public testing::TestWithParam<Vraaggeval> {};

TEST_P(SpreekTest, EachPartInItsLanguage) {
  const Vraaggeval& g = GetParam();
  EXPECT_EQ(SpreekVraag(g.vraag, g.wijze), g.vraagGezegd);
  EXPECT_EQ(SpreekAntwoord(g.antwoord, g.vraag, g.wijze), g.antwoordGezegd);
}

constexpr Voorleeswijze kGewoon{};
constexpr Voorleeswijze kEngels{false, true};
constexpr Voorleeswijze kSpellen{true, false};
constexpr Taal nl = Taal::Nederlands;
constexpr Taal en = Taal::Engels;

INSTANTIATE_TEST_SUITE_P(
    Vragen, SpreekTest,
    testing::Values(
        Vraaggeval{"asks_for_english_answers", kEngels, "Wat is \"hond\" in het Engels?", "dog",
                   {{nl, "Wat is \"hond\" in het Engels?"}}, {{en, "dog"}}},
        Vraaggeval{"english_between_quotes", kEngels, "Wat betekent \"Thursday\"?", "donderdag",
                   {{nl, "Wat betekent"}, {en, "Thursday"}}, {{nl, "donderdag"}}},
        Vraaggeval{"english_sentence_in_a_dutch_question", kEngels,
                   "Iemand vraagt: \xE2\x80\x9CHow are you?\xE2\x80\x9D Wat betekent dat?", "Hoe gaat het?",
                   {{nl, "Iemand vraagt:"}, {en, "How are you?"}, {nl, "Wat betekent dat?"}},
                   {{nl, "Hoe gaat het?"}}},
        Vraaggeval{"english_i_in_an_english_answer", kEngels, "Hoe zeg je \"Mag ik naar de wc?\" in het Engels?",
                   "Can I to the toilet?", {{nl, "Hoe zeg je \"Mag ik naar de wc?\" in het Engels?"}},
                   {{en, "Can I to the toilet?"}}},
        Vraaggeval{"no_english_without_the_line", kGewoon, "Wat betekent \"Thursday\"?", "dog",
                   {{nl, "Wat betekent \"Thursday\"?"}}, {{nl, "dog"}}},
        Vraaggeval{"one_letter_is_a_letter", kGewoon, "Welke letter mist: ...is?", "v",
                   {{nl, "Welke letter mist: puntje puntje puntje is?"}}, {{nl, "de letter vee"}}},
        Vraaggeval{"one_letter_spelled_too", kSpellen, "Welke letter?", "W", {{nl, "Welke letter?"}},
                   {{nl, "de letter wee"}}},
        Vraaggeval{"spelled_answer", kSpellen, "Welk woord?", "wolk", {{nl, "Welk woord?"}},
                   {{nl, "wee, oo, el, kaa"}}},
        Vraaggeval{"year_where_a_year_is_asked", kGewoon, "In welk jaar was de Vrede van Munster?", "1648",
                   {{nl, "In welk jaar was de Vrede van Munster?"}}, {{nl, "zestienhonderdachtenveertig"}}},
        Vraaggeval{"number_where_no_year_is_asked", kGewoon, "Hoeveel gram is 1,648 kg?", "1648",
                   {{nl, "Hoeveel gram is 1 komma 648 kilo?"}}, {{nl, "1648"}}}),
    [](const auto& p) { return std::string(p.param.naam); });

TEST(AlsRegel, MarksEnglishAndKeepsPartsApart) {
  const Gesproken g{{nl, "Wat betekent"}, {en, "Thursday"}, {nl, ", A: donderdag"}};
  EXPECT_EQ(AlsRegel(g, true), "Wat betekent [Engels: Thursday], A: donderdag");
  EXPECT_EQ(AlsRegel(g, false), "Wat betekent Thursday, A: donderdag");
}

}  // namespace
}  // namespace quiz
