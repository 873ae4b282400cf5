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
    if (b.code != code::Raadtruc) continue;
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
                  {{"het middelste getal", "wint 6 van 10 vragen"}}},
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
                  {{"het grootste getal", "wint 6 van 10 vragen"}}},
        RaadGeval{"smallest_number", Bestand({{6, "1;4;6"}, {4, "6;1;4"}}),
                  {{"het kleinste getal", "wint 6 van 10 vragen"}}},
        // Each wrong answer changes the right one in another spot, so the
        // right one is nearest to both.
        RaadGeval{"most_similar_spelling",
                  Bestand({{6, "pijnlijk;peinlijk;pijnleik"}, {4, "peinlijk;pijnlijk;pijnleik"}}),
                  {{"het meest op de andere twee lijkt", "wint 6 van 10 vragen"}}},
        RaadGeval{"longest_answer", Bestand({{6, "olifant;ui;giraf"}, {4, "giraf;olifant;ui"}}),
                  {{"het langste antwoord", "wint 6 van 10 vragen"}}},
        RaadGeval{"shortest_answer", Bestand({{6, "ui;olifant;giraf"}, {4, "giraf;olifant;ui"}}),
                  {{"het kortste antwoord", "wint 6 van 10 vragen"}}},
        // Right and wrong equally long: no pick, however often.
        RaadGeval{"tie_for_longest_is_no_pick", Bestand({{12, "kat;ree;ui"}}), {}},
        RaadGeval{"only_hedged_answer",
                  Bestand({{6, "bijna altijd;nooit meer;elke avond"}, {4, "nooit meer;bijna altijd;elke avond"},
                           {20, "rood;geel;blauw"}}),
                  {{"\"ongeveer\"", "wint 6 van 10 vragen"}}},
        RaadGeval{"hedge_of_two_words", Bestand({{10, "meer dan tien;elf of twaalf;negen of tien"}}),
                  {{"\"ongeveer\"", "wint 10 van 10 vragen"}}},
        RaadGeval{"hedge_on_a_wrong_answer_too", Bestand({{10, "bijna altijd;ongeveer nooit;elke avond"}}), {}},
        // The values rotate, so that no number trick wins.
        RaadGeval{"only_answer_with_a_unit",
                  Bestand({{2, "5 m;4,5;6,5"}, {2, "7 m;4,5;6,5"}, {2, "3 m;4,5;6,5"}, {2, "7,5;4 m;6,5"},
                           {2, "3,5;4 m;6,5"}}),
                  {{"eenheid", "wint 6 van 10 vragen"}}},
        RaadGeval{"only_answer_in_another_unit",
                  Bestand({{3, "1 uur;50 min;70 min"}, {3, "120 min;1 uur;3 uur"}, {1, "3 uur;1 min;5 min"},
                           {3, "50 min;1 uur;70 min"}}),
                  {{"eenheid", "wint 7 van 10 vragen"}}},
        RaadGeval{"word_of_the_question_in_the_answer",
                  Bestand({{6, "planten;insecten;vissen", "Wat eet een planteneter?"},
                           {4, "planten;vlees;vissen", "Wat eet een vleeseter?"}}),
                  {{"een woord uit de vraag", "wint 6 van 10 vragen"}}},
        RaadGeval{"stem_of_the_question_word",
                  Bestand({{10, "Leidens Ontzet;Sinterklaasavond;Koningsdag", "Welk feest vieren ze in Leiden?"}}),
                  {{"een woord uit de vraag", "wint 10 van 10 vragen"}}},
        RaadGeval{"four_letter_question_word_as_start",
                  Bestand({{10, "boomklever;waterhoentje;grutto", "Welke vogel klimt langs een boom?"}}),
                  {{"een woord uit de vraag", "wint 10 van 10 vragen"}}},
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
