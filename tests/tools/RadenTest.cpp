#include "tools/Raden.h"

#include "tools/Controle.h"

#include "core/Bestanden.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quiz::check {
namespace {

// A question file: `n` times the answers `antwoorden` ("goed;fout;fout"),
// each with a question of its own so that no other finding gets in the way.
struct Blok {
  int n;
  std::string antwoorden;
  std::string vraag = "Vraag";
};

std::string Bestand(const std::vector<Blok>& blokken) {
  std::string s = "* Een onderwerp\r\n";
  int nummer = 0;
  for (const Blok& b : blokken) {
    for (int i = 0; i < b.n; ++i) s += b.antwoorden + ';' + b.vraag + ' ' + std::to_string(++nummer) + "?\r\n";
  }
  return s;
}

// A question file kept beside the tests as it once stood in DATA, with the
// patterns a child can win on.
std::string Voorbeeld(const char* naam) {
  std::string inhoud;
  LeesBestand(std::string(QUIZ_BRON) + "/tests/tools/raadbestanden/" + naam, inhoud);
  return inhoud;
}

struct RaadGeval {
  const char* naam;
  std::string bestand;
  // The guessing findings expected, each as a part of its text that names
  // the trick and one that gives the score; empty: none.
  std::vector<std::pair<std::string, std::string>> verwacht;
};
void PrintTo(const RaadGeval& g, std::ostream* os) { *os << g.naam; }

class RadenTest : public testing::TestWithParam<RaadGeval> {};

// A trick that picks the right answer in more than half of at least ten
// questions it applies to is one finding for the file, with its score;
// otherwise there is none. A tie is no pick.
TEST_P(RadenTest, ReportsTheTricksThatWinMoreThanHalf) {
  const VragenOordeel o = BeoordeelVragen(GetParam().bestand);
  std::vector<std::string> teksten;
  for (const Bevinding& b : o.bevindingen) {
    if (b.code != code::Raadtruc && b.code != code::Getalvorm) continue;
    EXPECT_EQ(b.ernst, Ernst::LetOp);
    EXPECT_EQ(b.regel, 0u);
    teksten.push_back(b.tekst);
  }
  std::string alle;
  for (const std::string& t : teksten) alle += t + '\n';
  ASSERT_EQ(teksten.size(), GetParam().verwacht.size()) << alle;
  for (std::size_t i = 0; i < teksten.size(); ++i) {
    EXPECT_NE(teksten[i].find(GetParam().verwacht[i].first), std::string::npos) << teksten[i];
    EXPECT_NE(teksten[i].find(GetParam().verwacht[i].second), std::string::npos) << teksten[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, RadenTest,
    testing::Values(
        // The middle number: 6 of 10 is more than half, 5 of 10 is not, and
        // 9 questions are too few (the comment line is no question).
        RaadGeval{"middle_wins_6_of_10",
                  Bestand({{6, "5;4;6"}, {4, "4;5;6"}}),
                  {{"het middelste getal", "wint 6 van 10 vragen"}, {"het getal dat ver van de andere twee af ligt", "wint 6 van 10 vragen"}}},
        RaadGeval{"middle_wins_5_of_10", Bestand({{5, "5;4;6"}, {5, "4;5;6"}}), {}},
        RaadGeval{"middle_wins_9_of_9", "*5;4;6;Vraag 0?\r\n" + Bestand({{9, "5;4;6"}}), {}},
        // Dutch numbers: a decimal comma, a point grouping thousands, a
        // fraction, a time and an amount are one number each.
        RaadGeval{"middle_of_dutch_numbers",
                  Bestand({{2, "2,5;2,25;3"}, {2, "1.000;999;1.200"}, {2, "3/4;1/2;7/8"}, {2, "9:45;9:30;10:15"},
                           {2, "€ 12;€ 9;€ 110"}}),
                  {{"het middelste getal", "wint 10 van 10 vragen"},
                   {"het meest op de andere twee lijkt", "wint 6 van 10 vragen"}}},
        RaadGeval{"largest_number", Bestand({{6, "9;4;6"}, {4, "4;9;6"}}),
                  {{"het grootste getal", "wint 6 van 10 vragen"}, {"het getal dat ver van de andere twee af ligt", "wint 6 van 10 vragen"}}},
        RaadGeval{"smallest_number", Bestand({{6, "1;4;6"}, {4, "6;1;4"}}),
                  {{"het kleinste getal", "wint 6 van 10 vragen"}, {"het getal dat ver van de andere twee af ligt", "wint 6 van 10 vragen"}}},
        // Each wrong answer changes the right one in another spot, so the
        // right one is nearest to both.
        RaadGeval{"most_similar_spelling",
                  Bestand({{6, "pijnlijk;peinlijk;pijnleik"}, {4, "peinlijk;pijnlijk;pijnleik"}}),
                  {{"het meest op de andere twee lijkt", "wint 6 van 10 vragen"}}},
        RaadGeval{"longest_answer", Bestand({{6, "olifant;ui;giraf"}, {4, "giraf;olifant;ui"}}),
                  {{"het langste antwoord", "wint 6 van 10 vragen"}}},
        RaadGeval{"shortest_answer", Bestand({{6, "ui;olifant;giraf"}, {4, "giraf;olifant;ui"}}),
                  {{"het kortste antwoord", "wint 6 van 10 vragen"}, {"het minst op de andere twee lijkt", "fout in 10 van 10 vragen"}}},
        // Right and wrong equally long: no pick, however often.
        RaadGeval{"tie_for_longest_is_no_pick", Bestand({{12, "kat;ree;ui"}}), {}},
        RaadGeval{"only_hedged_answer",
                  Bestand({{6, "bijna altijd;nooit meer;elke avond"}, {4, "nooit meer;bijna altijd;elke avond"},
                           {20, "rood;geel;blauw"}}),
                  {{"\"ongeveer\"", "wint 6 van 10 vragen"}}},
        RaadGeval{"hedge_of_two_words", Bestand({{10, "meer dan tien;elf of twaalf;negen of tien"}}),
                  {{"\"ongeveer\"", "wint 10 van 10 vragen"}, {"het minst op de andere twee lijkt", "fout in 10 van 10 vragen"}}},
        RaadGeval{"hedge_on_a_wrong_answer_too", Bestand({{10, "bijna altijd;ongeveer nooit;elke avond"}}), {{"het minst op de andere twee lijkt", "fout in 10 van 10 vragen"}}},
        // The values rotate, so that no number trick wins.
        RaadGeval{"only_answer_with_a_unit",
                  Bestand({{2, "5 m;4,5;6,5"}, {2, "7 m;4,5;6,5"}, {2, "3 m;4,5;6,5"}, {2, "7,5;4 m;6,5"},
                           {2, "3,5;4 m;6,5"}}),
                  {{"eenheid", "wint 6 van 10 vragen"}}},
        RaadGeval{"only_answer_in_another_unit",
                  Bestand({{3, "1 uur;50 min;70 min"}, {3, "120 min;1 uur;3 uur"}, {1, "3 uur;1 min;5 min"},
                           {3, "50 min;1 uur;70 min"}}),
                  {{"eenheid", "wint 7 van 10 vragen"}, {"het getal dat ver van de andere twee af ligt", "wint 7 van 10 vragen"}}},
        RaadGeval{"word_of_the_question_in_the_answer",
                  Bestand({{6, "planten;insecten;vissen", "Wat eet een planteneter?"},
                           {4, "planten;vlees;vissen", "Wat eet een vleeseter?"}}),
                  {{"een woord uit de vraag", "wint 6 van 10 vragen"}}},
        RaadGeval{"stem_of_the_question_word",
                  Bestand({{10, "Leidens Ontzet;Sinterklaasavond;Koningsdag", "Welk feest vieren ze in Leiden?"}}),
                  {{"een woord uit de vraag", "wint 10 van 10 vragen"}, {"het minst op de andere twee lijkt", "fout in 10 van 10 vragen"}}},
        RaadGeval{"four_letter_question_word_as_start",
                  Bestand({{10, "boomklever;waterhoentje;grutto", "Welke vogel klimt langs een boom?"}}),
                  {{"een woord uit de vraag", "wint 10 van 10 vragen"}}},
        // A minus sign counts, as a hyphen or as the sign itself: -5 is the
        // smallest here, not the largest.
        RaadGeval{"minus_signs", Bestand({{6, "-5;2;-1"}, {4, "2;-5;-1"}}),
                  {{"het kleinste getal", "wint 6 van 10 vragen"},
                   {"het getal dat ver van de andere twee af ligt", "wint 6 van 10 vragen"}}},
        RaadGeval{"minus_signs_from_a_web_page", Bestand({{6, "\u22125;2;\u22121"}, {4, "2;\u22125;\u22121"}}),
                  {{"het kleinste getal", "wint 6 van 10 vragen"},
                   {"het getal dat ver van de andere twee af ligt", "wint 6 van 10 vragen"}}},
        // Two equal numbers: neither is the largest or smallest, and no
        // number lies far from two equal ones.
        RaadGeval{"tie_for_largest_is_no_pick", Bestand({{10, "9;9;4"}}), {}},
        RaadGeval{"tie_for_smallest_is_no_pick", Bestand({{10, "4;4;9"}}), {}},
        // Far from the other two (one gap larger), else the middle one
        // (gaps equal, also for decimals that do not add up exactly).
        RaadGeval{"far_from_the_other_two_wins_11_of_20",
                  Bestand({{3, "400;490;500"}, {3, "600;510;500"}, {5, "0,2;0,1;0,3"}, {5, "1;5;9"}, {4, "9;5;1"}}),
                  {{"het getal dat ver van de andere twee af ligt", "wint 11 van 20 vragen"}}},
        RaadGeval{"far_from_the_other_two_wins_10_of_20",
                  Bestand({{3, "400;490;500"}, {3, "600;510;500"}, {4, "0,2;0,1;0,3"}, {5, "1;5;9"}, {5, "9;5;1"}}),
                  {}},
        // Spellings of one word: the one between the other two, one edit
        // from one of them, is the trick; words that are all alike or
        // two edits apart are no family.
        RaadGeval{"spelling_between_two_variants",
                  Bestand({{6, "gebeurd;gebeurt;gebeurde"}, {4, "gebeurt;gebeurd;gebeurde"}, {10, "aap;oom;ijs"}}),
                  {{"de middelste van drie schrijfwijzen", "wint 6 van 10 vragen"}}},
        RaadGeval{"between_but_two_edits_away_is_no_family",
                  Bestand({{6, "abcd;ab;abcdef"}, {4, "ab;abcd;abcdef"}, {10, "aap;oom;ijs"}}),
                  {}},
        // The answer that holds a word of the question as it stands there,
        // nearly never right: 9 of 10 struck out rightly is a finding, 8 not.
        RaadGeval{"question_word_as_wrong_answer_9_of_10",
                  Bestand({{9, "rende;lopen;fiets", "Wat past: hij gaat ... (lopen)"},
                           {1, "lopen;rende;fiets", "Wat past: hij gaat ... (lopen)"}}),
                  {{"letterlijk terugkomt, is bijna nooit goed", "fout in 9 van 10 vragen"}}},
        RaadGeval{"question_word_as_wrong_answer_8_of_10",
                  Bestand({{8, "rende;lopen;fiets", "Wat past: hij gaat ... (lopen)"},
                           {2, "lopen;rende;fiets", "Wat past: hij gaat ... (lopen)"}}),
                  {}},
        // Two answers alike and one unlike them: the odd one out nearly
        // never right.
        RaadGeval{"odd_one_out_struck_out",
                  Bestand({{5, "kwart over acht;kwart voor acht;drie uur"}, {5, "kwart voor acht;drie uur;kwart over acht"}}),
                  {{"het minst op de andere twee lijkt, is bijna nooit goed", "fout in 10 van 10 vragen"}}},
        // Large numbers written in one form, the right one in another.
        RaadGeval{"only_the_right_number_grouped",
                  Bestand({{10, "12 500;13400;11600"}, {10, "11.600;12.500;13.400"}}),
                  {{"geschreven is", "10 van 10 vragen goed"}}},
        // The patterns of files as they once stood in DATA.
        RaadGeval{"verbs_between_their_variants_and_from_the_question", Voorbeeld("werkwoorden.txt"),
                  {{"de middelste van drie schrijfwijzen", "wint 15 van 16 vragen"},
                   {"letterlijk terugkomt", "fout in 12 van 12 vragen"},
                   {"het minst op de andere twee lijkt", "fout in 20 van 20 vragen"}}},
        RaadGeval{"clock_times_odd_one_out", Voorbeeld("klok.txt"),
                  {{"het minst op de andere twee lijkt", "fout in 13 van 14 vragen"}}},
        RaadGeval{"sums_far_from_the_other_two", Voorbeeld("hoofdrekenen.txt"),
                  {{"het getal dat ver van de andere twee af ligt", "wint 26 van 43 vragen"}}},
        RaadGeval{"additions_far_from_the_other_two", Voorbeeld("optellen.txt"),
                  {{"het getal dat ver van de andere twee af ligt", "wint 23 van 40 vragen"}}},
        RaadGeval{"plain_questions", Bestand({{10, "Parijs;Rome;Berlijn", "Wat is de hoofdstad van Frankrijk?"},
                                              {10, "Rome;Parijs;Madrid", "Wat is de hoofdstad van Italië?"},
                                              {10, "Madrid;Lissabon;Rome", "Wat is de hoofdstad van Spanje?"}}),
                  {}}),
    [](const auto& p) { return std::string(p.param.naam); });

// Texts in Windows-1252 are read as the window shows them: byte 0x80 is "€",
// which makes the only answer with a unit.
TEST(Raden, ReadsWindows1252AsTheWindowShowsIt) {
  std::vector<RaadVraag> vragen(10, RaadVraag{"\x80 3", "4", "5", "Wat kost een caf\xE9?"});
  const auto score = ScoorTrucs(vragen);
  const TrucScore& eenheid = score[static_cast<std::size_t>(Truc::Eenheid)];
  EXPECT_EQ(eenheid.telt, 10u);
  EXPECT_EQ(eenheid.wint, 10u);
}

// A long answer is a sentence, not a spelling: the letter-by-letter
// comparison, whose cost grows with the square of the length, leaves it out.
TEST(Raden, LeavesLongAnswersOutOfTheSpellingComparison) {
  const std::string lang(1000, 'a'), langer = lang + 'b';
  std::vector<RaadVraag> vragen(10, RaadVraag{lang, langer, "c", "Vraag?"});
  const auto score = ScoorTrucs(vragen);
  EXPECT_EQ(score[static_cast<std::size_t>(Truc::MeestGelijkend)].telt, 0u);
  EXPECT_EQ(score[static_cast<std::size_t>(Truc::Langste)].wint, 0u);
  EXPECT_EQ(score[static_cast<std::size_t>(Truc::Kortste)].telt, 10u);
}

// Of a huge line only the start is read for words and numbers (each word
// of the question against each word of an answer would take hours), while
// its length counts in full: the answer a word longer than the other wins.
TEST(Raden, ReadsTheStartOfHugeLinesAndCountsTheirWholeLength) {
  std::string veel, vraag;
  for (int i = 0; i < 50000; ++i) veel += "aaaa ", vraag += "woord ";
  const std::string langer = veel + "b";
  std::vector<RaadVraag> vragen(10, RaadVraag{langer, veel, "c", vraag});
  const auto score = ScoorTrucs(vragen);
  EXPECT_EQ(score[static_cast<std::size_t>(Truc::Langste)].wint, 10u);
  EXPECT_EQ(score[static_cast<std::size_t>(Truc::VraagWoord)].telt, 0u);
}

// The sample content a class plays gives no trick away.
TEST(Raden, NoTrickWinsInTheSampleContent) {
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(QUIZ_BRON) / "DATA")) {
    std::string inhoud;
    LeesBestand(e.path().string(), inhoud);
    std::vector<Bevinding> bevindingen;
    BeoordeelRaden(inhoud, bevindingen);
    for (const Bevinding& b : bevindingen) ADD_FAILURE() << e.path().filename() << ": " << b.tekst;
  }
}

}  // namespace
}  // namespace quiz::check
