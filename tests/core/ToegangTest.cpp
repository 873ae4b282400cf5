// The options for children who cannot read or use a mouse: keys on the quiz
// screen and what is read aloud when.
#include "core/Kwis.h"

#include "NepPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <unistd.h>

namespace quiz {
namespace {

namespace fs = std::filesystem;

using Lijst = std::vector<std::string>;

// A program folder with one subject of 30 questions; entry i reads
// "G<i>;F1<i>;F2<i>;V<i>". Every draw is 0, so the first entry is asked with
// its right answer in Labela.
class Toegang : public testing::Test {
 protected:
  Toegang() {
    fs::create_directories(map_ / "DATA");
    fs::create_directories(map_ / "MENUS");
    std::ofstream uit(map_ / "DATA" / "v.txt", std::ios::binary);
    for (int i = 0; i < 30; ++i) uit << "G" << i << ";F1" << i << ";F2" << i << ";V" << i << "\r\n";
    uit.close();
    std::ofstream(map_ / "MENUS" / "MENUS.TXT", std::ios::binary) << "Rekenen\r\nSommen;v\r\n";
    kwis_.FormCreate();
  }
  ~Toegang() override { fs::remove_all(map_); }

  // Names typed, the subject chosen, the round started.
  void Start(int spelers = 1) {
    kwis_.Beeld.NaamSpeler1Edit.Tekst = "Ada";
    if (spelers == 2) {
      kwis_.Beeld.NaamSpeler2Edit.Tekst = "Bob";
      kwis_.Beeld.AantalSpelersRadioGroup = 1;
      kwis_.AantalSpelersRadioGroupClick();
    }
    kwis_.MenuItemClick(kwis_.Beeld.MainMenu1.at(0));
    kwis_.MenuItemClick(kwis_.Beeld.MainMenu1.at(0).Items.at(0));
    kwis_.StartKwisButtonClick();
    ASSERT_TRUE(kwis_.KwisBezig);
  }

  void RupsKlaar() {
    while (kwis_.Beeld.RupsTimer) kwis_.RupsTimerTimer();
  }

  Lijst Gesproken() {
    Lijst l = std::move(platform_.Gesproken);
    platform_.Gesproken.clear();
    return l;
  }

  fs::path map_ = fs::temp_directory_path() / ("toegang-" + std::to_string(::getpid()));
  NepPlatform platform_;
  Kwis kwis_{platform_, (map_ / "quiz").string()};
};

// ------------------------------------------------------------------- keys

struct ToetsGeval {
  const char* naam;
  Toets toets;
  bool vraagOpen;    // pressed while the question is open, else once its animation has run
  bool gebruikt;     // the quiz takes the key
  const char* goed;  // right answers of player 1 afterwards
  const char* fout;  // wrong answers of player 1 afterwards
  bool volgende;     // the next question is shown
  int gekleurd;      // the answer label coloured by the key: 0 a, 1 b, 2 c; -1 none
};

// A failing case names itself instead of printing its bytes.
void PrintTo(const ToetsGeval& g, std::ostream* os) { *os << g.naam; }

class Toetsen : public Toegang, public testing::WithParamInterface<ToetsGeval> {};

// Each key does what a click on its control does, with that control's guard:
// an answer key answers an open question once, the next-question keys act
// only once the button is enabled, and other keys are not the quiz's. No key
// stops the round.
TEST_P(Toetsen, AKeyDoesWhatAClickOnItsControlDoes) {
  const ToetsGeval& g = GetParam();
  Start();
  if (!g.vraagOpen) {
    kwis_.LabelaClick(Kwis::Labela);
    RupsKlaar();
    ASSERT_TRUE(kwis_.Beeld.VolgendeVraagBitBtn.Ingeschakeld);
  }
  EXPECT_EQ(kwis_.ToetsIngedrukt(g.toets), g.gebruikt);
  EXPECT_EQ(kwis_.Beeld.AantalGoedSpeler1Panel.Tekst, g.goed);
  EXPECT_EQ(kwis_.Beeld.AantalFoutSpeler1Panel.Tekst, g.fout);
  EXPECT_EQ(kwis_.Beeld.Labelvraag.Tekst, g.volgende ? "V1" : "V0");
  const AntwoordLabel* labels[] = {&kwis_.Beeld.Labela, &kwis_.Beeld.Labelb, &kwis_.Beeld.Labelc};
  for (int i = 0; i < 3; ++i) {
    const bool gekleurd = g.vraagOpen ? i == g.gekleurd : i == 0 && !g.volgende;
    EXPECT_EQ(labels[i]->Achtergrond != Kleur::Geel, gekleurd) << "label " << i;
  }
  if (g.volgende) {
    EXPECT_FALSE(kwis_.Beeld.VolgendeVraagBitBtn.Ingeschakeld);
  }
  EXPECT_TRUE(kwis_.KwisBezig);
  EXPECT_TRUE(kwis_.Beeld.VraagEnAntwoordPanel.Zichtbaar);
}

const ToetsGeval toetsGevallen[] = {
    {"One", Toets::Een, true, true, "1", "0", false, 0},
    {"A", Toets::A, true, true, "1", "0", false, 0},
    {"Two", Toets::Twee, true, true, "0", "1", false, 1},
    {"B", Toets::B, true, true, "0", "1", false, 1},
    {"Three", Toets::Drie, true, true, "0", "1", false, 2},
    {"C", Toets::C, true, true, "0", "1", false, 2},
    {"EnterWhileOpen", Toets::Enter, true, true, "0", "0", false, -1},
    {"SpaceWhileOpen", Toets::Spatie, true, true, "0", "0", false, -1},
    {"RightWhileOpen", Toets::PijlRechts, true, true, "0", "0", false, -1},
    {"ReadAgain", Toets::R, true, true, "0", "0", false, -1},
    {"OtherKey", Toets::Anders, true, false, "0", "0", false, -1},
    {"EnterWhenReleased", Toets::Enter, false, true, "1", "0", true, -1},
    {"SpaceWhenReleased", Toets::Spatie, false, true, "1", "0", true, -1},
    {"RightWhenReleased", Toets::PijlRechts, false, true, "1", "0", true, -1},
    {"AnswerAfterAnswering", Toets::B, false, true, "1", "0", false, -1},
};
INSTANTIATE_TEST_SUITE_P(Sleutels, Toetsen, testing::ValuesIn(toetsGevallen),
                         [](const testing::TestParamInfo<ToetsGeval>& i) { return std::string(i.param.naam); });

// On the start screen every key types: none is taken by the quiz.
TEST_F(Toegang, OnTheStartScreenNoKeyIsTheQuizs) {
  for (Toets t : {Toets::Een, Toets::A, Toets::Enter, Toets::Spatie, Toets::PijlRechts, Toets::R}) {
    EXPECT_FALSE(kwis_.ToetsIngedrukt(t));
  }
  EXPECT_TRUE(kwis_.Beeld.StartPanel.Zichtbaar);
}

// A key after the last answer of a round neither answers nor draws.
TEST_F(Toegang, AfterTheLastAnswerTheKeysDoNothing) {
  Start();
  while (kwis_.VragenTeGaan > 0) {
    EXPECT_TRUE(kwis_.ToetsIngedrukt(Toets::A));
    RupsKlaar();
    if (kwis_.VragenTeGaan > 0) {
      EXPECT_TRUE(kwis_.ToetsIngedrukt(Toets::Enter));
    }
  }
  EXPECT_EQ(kwis_.Beeld.AantalGoedSpeler1Panel.Tekst, "10");
  EXPECT_FALSE(kwis_.Beeld.VolgendeVraagBitBtn.Ingeschakeld);
  EXPECT_TRUE(kwis_.ToetsIngedrukt(Toets::Spatie));
  EXPECT_TRUE(kwis_.ToetsIngedrukt(Toets::C));
  EXPECT_EQ(kwis_.Beeld.AantalGoedSpeler1Panel.Tekst, "10");
  EXPECT_EQ(kwis_.Beeld.AantalFoutSpeler1Panel.Tekst, "0");
  EXPECT_TRUE(kwis_.KwisBezig);
}

// ------------------------------------------------------------ read aloud

// Off, as the program starts: nothing is said.
TEST_F(Toegang, SwitchedOffNothingIsSaid) {
  Start();
  kwis_.LabelaClick(Kwis::Labelb);
  RupsKlaar();
  kwis_.VolgendeVraagBitBtnClick();
  kwis_.ToetsIngedrukt(Toets::R);
  kwis_.StopDezeRondeBitBtnClick();
  EXPECT_EQ(Gesproken(), Lijst{});
}

// One player: the question, then its answers in their order on screen, then
// the verdict; the answer cuts off what was still being read, and a new
// question cuts off the verdict.
TEST_F(Toegang, QuestionAnswersThenVerdictEachCuttingOffTheLast) {
  kwis_.ZetVoorlezen(true);
  EXPECT_EQ(Gesproken(), Lijst{});  // no question open yet
  Start();
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "V0", "A: G0, B: F10, C: F20"}));
  kwis_.LabelaClick(Kwis::Labelc);
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Niet goed, het moest zijn: G0"}));
  RupsKlaar();
  platform_.Trekkingen = {1, 2};  // the second entry, right answer in Labelc
  kwis_.VolgendeVraagBitBtnClick();
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "V1", "A: F21, B: F11, C: G1"}));
  kwis_.LabelaClick(Kwis::Labelc);
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Goed"}));
}

// Two players: "Vraag voor: NAME" comes first.
TEST_F(Toegang, WithTwoPlayersTheTurnIsReadFirst) {
  kwis_.ZetVoorlezen(true);
  Start(2);
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Vraag voor: Ada", "V0", "A: G0, B: F10, C: F20"}));
  kwis_.LabelaClick(Kwis::Labela);
  RupsKlaar();
  Gesproken();
  kwis_.VolgendeVraagBitBtnClick();
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Vraag voor: Bob", "V1", "A: G1, B: F11, C: F21"}));
}

// Reading again (a click on the question or R) starts the open question
// anew; after the answer it adds the verdict, not the turn.
TEST_F(Toegang, ReadingAgainRepeatsTheQuestionAndAfterAnAnswerTheVerdict) {
  Start(2);
  kwis_.ZetVoorlezen(true);  // switched on during a question: it is read
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Vraag voor: Ada", "V0", "A: G0, B: F10, C: F20"}));
  kwis_.LeesOpnieuw();
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Vraag voor: Ada", "V0", "A: G0, B: F10, C: F20"}));
  kwis_.LabelaClick(Kwis::Labela);
  Gesproken();
  EXPECT_TRUE(kwis_.ToetsIngedrukt(Toets::R));
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "V0", "A: G0, B: F10, C: F20", "Goed"}));
}

// The last answer adds the line about STOP to the verdict; the stop button,
// switching off and closing the window cut off what is being read, and on
// the start screen reading again says nothing.
TEST_F(Toegang, TheEndOfARoundStopAndCloseCutOff) {
  kwis_.ZetVoorlezen(true);
  Start();
  for (int i = 0; i < 9; ++i) {
    kwis_.LabelaClick(Kwis::Labela);
    RupsKlaar();
    kwis_.VolgendeVraagBitBtnClick();
  }
  Gesproken();
  kwis_.LabelaClick(Kwis::Labela);
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Goed\rDit was de laatste vraag. Klik op STOP"}));
  platform_.JaNeeAntwoorden = {false};
  kwis_.StopDezeRondeBitBtnClick();
  EXPECT_EQ(Gesproken(), Lijst{"<stop>"});
  kwis_.LeesOpnieuw();
  EXPECT_EQ(Gesproken(), Lijst{});
  kwis_.FormClose();
  EXPECT_EQ(Gesproken(), Lijst{"<stop>"});
  kwis_.ZetVoorlezen(false);
  EXPECT_EQ(Gesproken(), Lijst{"<stop>"});
  kwis_.FormClose();
  EXPECT_EQ(Gesproken(), Lijst{});
}

}  // namespace
}  // namespace quiz
