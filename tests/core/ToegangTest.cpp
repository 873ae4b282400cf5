// The options for children who cannot read or use a mouse: keys on the quiz
// screen and what is read aloud when.
#include "core/Kwis.h"
#include "core/Uitspraak.h"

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

const char* const StartTekst1 = "Om te beginnen moet je het volgende doen.";
const char* const StartTekst2 =
    "Vul eerst je naam in. Als je met twee spelers wilt spelen, vul je twee namen in. "
    "Daarna kies je een onderwerp in het menu bovenaan. Dan kun je beginnen met de quiz.";

// A whole round by ear, one player: what to do on the start screen, the
// subject chosen, the subject and the question with its answers in their
// order on screen, each verdict (cutting off the question), the score at the
// end with how to stop, the question about a further round with how to
// answer it, and the first question of that round. Every part cuts off the
// one before. Where the child answers by key, the instructions name keys.
struct RondeGeval {
  const char* naam;
  bool metToetsen;
  const char* stoppen;    // the instruction after the last answer
  const char* verderKiezen;  // how to answer the further-round question
};

class RondeOpGehoor : public Toegang, public testing::WithParamInterface<RondeGeval> {};

TEST_P(RondeOpGehoor, FromTheStartScreenToTheFurtherRound) {
  const RondeGeval& g = GetParam();
  kwis_.ZetVoorlezen(true);
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", StartTekst1, StartTekst2}));
  kwis_.Beeld.NaamSpeler1Edit.Tekst = "Ada";
  kwis_.MenuItemClick(kwis_.Beeld.MainMenu1.at(0));
  EXPECT_EQ(Gesproken(), Lijst{});  // opening a category says nothing
  kwis_.MenuItemClick(kwis_.Beeld.MainMenu1.at(0).Items.at(0));
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Gekozen onderwerp: Rekenen - Sommen"}));
  kwis_.StartKwisButtonClick();
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Onderwerp: Rekenen - Sommen", "V0", "A: G0, B: F10, C: F20"}));

  // The first answer is wrong (kept for later), the other nine right.
  const auto antwoord = [&](Kwis::Antwoord a) {
    if (g.metToetsen) {
      kwis_.ToetsIngedrukt(a == Kwis::Labela ? Toets::A : Toets::C);
    } else {
      kwis_.LabelaClick(a);
    }
  };
  antwoord(Kwis::Labelc);
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Niet goed, het moest zijn: G0"}));
  RupsKlaar();
  platform_.Trekkingen = {1, 2};  // the second entry, right answer in Labelc
  kwis_.VolgendeVraagBitBtnClick();
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "V1", "A: F21, B: F11, C: G1"}));
  antwoord(Kwis::Labelc);
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Goed"}));
  for (int i = 0; i < 8; ++i) {
    RupsKlaar();
    kwis_.VolgendeVraagBitBtnClick();
    Gesproken();
    antwoord(Kwis::Labela);
  }
  EXPECT_EQ(Gesproken(),
            (Lijst{"<stop>", "Goed", "Dit was de laatste vraag.", "Je had 9 goed en 1 fout.", g.stoppen}));
  // A screen reader is told the same way to stop.
  const std::string stop(g.stoppen);
  EXPECT_EQ(kwis_.GesprokenInfo().substr(kwis_.GesprokenInfo().size() - stop.size() + 1), stop.substr(0, stop.size() - 1));
  RupsKlaar();

  Lijst bijDeVraag;
  platform_.BijJaNee = [&] { bijDeVraag = Gesproken(); };
  platform_.JaNeeAntwoorden = {true};
  kwis_.StopDezeRondeBitBtnClick();
  EXPECT_EQ(bijDeVraag, (Lijst{"<stop>", "Er zijn nog meer vragen over dit onderwerp. Wil je daar mee verder?",
                               g.verderKiezen}));
  // V0 came again after its wrong answer and went; V1 to V8 went too.
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Onderwerp: Rekenen - Sommen", "V9", "A: G9, B: F19, C: F29"}));
}

void PrintTo(const RondeGeval& g, std::ostream* uit) { *uit << g.naam; }

const RondeGeval rondeGevallen[] = {
    {"ByMouse", false, "Klik op STOP.", "Klik op Ja of op Nee."},
    {"ByKeys", true, "Druk op Tab en dan op Enter om te stoppen.", "Druk op Enter voor ja, of op de letter en voor nee."},
};
INSTANTIATE_TEST_SUITE_P(Voorlezen, RondeOpGehoor, testing::ValuesIn(rondeGevallen),
                         [](const testing::TestParamInfo<RondeGeval>& i) { return std::string(i.param.naam); });

// Two players: "Vraag voor: NAME" comes first; the end of the round tells
// each player's score by name.
TEST_F(Toegang, WithTwoPlayersTheTurnIsReadFirst) {
  kwis_.ZetVoorlezen(true);
  Start(2);
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", StartTekst1, StartTekst2, "<stop>", "Gekozen onderwerp: Rekenen - Sommen",
                                "<stop>", "Onderwerp: Rekenen - Sommen", "Vraag voor: Ada", "V0",
                                "A: G0, B: F10, C: F20"}));
  kwis_.LabelaClick(Kwis::Labela);
  RupsKlaar();
  Gesproken();
  kwis_.VolgendeVraagBitBtnClick();
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Vraag voor: Bob", "V1", "A: G1, B: F11, C: F21"}));
  // Bob answers wrong, then the rest of the round right.
  kwis_.LabelaClick(Kwis::Labelb);
  while (kwis_.VragenTeGaan > 0) {
    RupsKlaar();
    kwis_.VolgendeVraagBitBtnClick();
    Gesproken();
    kwis_.LabelaClick(Kwis::Labela);
  }
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Goed", "Dit was de laatste vraag.", "Ada had 10 goed en 0 fout.",
                                "Bob had 9 goed en 1 fout.", "Klik op STOP."}));
}

// Reading again (a click on the question or R) starts the open question
// anew; after the answer it adds the verdict, not the turn.
TEST_F(Toegang, ReadingAgainRepeatsTheQuestionAndAfterAnAnswerTheVerdict) {
  Start(2);
  kwis_.ZetVoorlezen(true);  // switched on during a question: it is read, its subject first
  EXPECT_EQ(Gesproken(),
            (Lijst{"<stop>", "Onderwerp: Rekenen - Sommen", "Vraag voor: Ada", "V0", "A: G0, B: F10, C: F20"}));
  kwis_.LeesOpnieuw();
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Vraag voor: Ada", "V0", "A: G0, B: F10, C: F20"}));
  kwis_.LabelaClick(Kwis::Labela);
  Gesproken();
  EXPECT_TRUE(kwis_.ToetsIngedrukt(Toets::R));
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "V0", "A: G0, B: F10, C: F20", "Goed"}));
}

// Stopping a round returns to the start screen, which is read; switching
// off and closing the window cut off what is being read.
TEST_F(Toegang, StopAndCloseCutOff) {
  kwis_.ZetVoorlezen(true);
  Start();
  Gesproken();
  kwis_.StopDezeRondeBitBtnClick();  // in the middle of the round
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", StartTekst1, StartTekst2}));
  kwis_.LeesOpnieuw();
  EXPECT_EQ(Gesproken(), Lijst{});
  kwis_.FormClose();
  EXPECT_EQ(Gesproken(), Lijst{"<stop>"});
  kwis_.ZetVoorlezen(false);
  EXPECT_EQ(Gesproken(), Lijst{"<stop>"});
  kwis_.FormClose();
  EXPECT_EQ(Gesproken(), Lijst{});
}

// A file's own bytes reach the voice as UTF-8: a question file written in
// Windows-1252 is said with its accents. A file whose comment line asks for
// spelled answers has its answers, and the right answer in the verdict,
// spelled; the question is not.
TEST_F(Toegang, TextsAreSaidAsUtf8AndAnswersSpelledWhereTheFileAsks) {
  std::ofstream(map_ / "DATA" / "v.txt", std::ios::binary)
      << "* Voorlezen: spellen\r\n"
      << "pijnlijk;peinlijk;pijnleik;Welk woord is goed gespeld, caf\xE9?\r\n"
      << "G1;F11;F21;V1\r\nG2;F12;F22;V2\r\nG3;F13;F23;V3\r\nG4;F14;F24;V4\r\n";
  kwis_.ZetVoorlezen(true);
  Start();
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", StartTekst1, StartTekst2, "<stop>", "Gekozen onderwerp: Rekenen - Sommen",
                                "<stop>", "Onderwerp: Rekenen - Sommen", "Welk woord is goed gespeld, caf\xC3\xA9?",
                                "A: " + Spel("pijnlijk") + ", B: " + Spel("peinlijk") + ", C: " + Spel("pijnleik")}));
  kwis_.LabelaClick(Kwis::Labelb);
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Niet goed, het moest zijn: " + Spel("pijnlijk")}));
  EXPECT_TRUE(kwis_.AntwoordenSpellen());

  // The subject chosen again once its file has lost the line: its answers
  // are said as words again.
  kwis_.StopDezeRondeBitBtnClick();
  std::ofstream(map_ / "DATA" / "v.txt", std::ios::binary)
      << "* Voorlezen: niet spellen\r\nG0;F10;F20;V0\r\nG1;F11;F21;V1\r\nG2;F12;F22;V2\r\n"
      << "G3;F13;F23;V3\r\nG4;F14;F24;V4\r\n";
  kwis_.MenuItemClick(kwis_.Beeld.MainMenu1.at(0).Items.at(0));
  EXPECT_FALSE(kwis_.AntwoordenSpellen());
}

// A file with "* Voorlezen: Engels" sends its English in parts of their own,
// marked English: the answers where the question asks "in het Engels", the
// quoted words otherwise; every name of an option stays Dutch.
TEST_F(Toegang, EnglishGoesOutAsEnglishWhereTheFileSays) {
  std::ofstream(map_ / "DATA" / "v.txt", std::ios::binary)
      << "* Voorlezen: Engels\r\n"
      << "dog;duck;goat;Wat is \"hond\" in het Engels?\r\n"
      << "donderdag;dinsdag;v;Wat betekent \"Thursday\"?\r\n"
      << "G2;F12;F22;V2\r\nG3;F13;F23;V3\r\nG4;F14;F24;V4\r\n";
  kwis_.ZetVoorlezen(true);
  Start();
  Lijst gezegd = Gesproken();
  ASSERT_GE(gezegd.size(), 6u);
  EXPECT_EQ(Lijst(gezegd.end() - 7, gezegd.end()),
            (Lijst{"Wat is \"hond\" in het Engels?", "A: ", "[en] dog", ", B: ", "[en] duck", ", C: ", "[en] goat"}));
  kwis_.LabelaClick(Kwis::Labelb);
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Niet goed, het moest zijn: ", "[en] dog"}));
  RupsKlaar();
  platform_.Trekkingen = {1, 2};  // the second entry, right answer in Labelc
  kwis_.VolgendeVraagBitBtnClick();
  EXPECT_EQ(Gesproken(), (Lijst{"<stop>", "Wat betekent", "[en] Thursday",
                                "A: de letter vee, B: dinsdag, C: donderdag"}));
}

}  // namespace
}  // namespace quiz
