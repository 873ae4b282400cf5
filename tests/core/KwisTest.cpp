#include "core/Kwis.h"

#include "NepPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#ifdef _WIN32
#include <windows.h>
#endif

namespace quiz {
namespace {

namespace fs = std::filesystem;

// A program folder with a menu and question files of 25, 11, 7, 5, 0 and 10
// entries; entry i of a file reads "G<i>;F1<i>;F2<i>;V<i>".
class KwisTest : public testing::Test {
 protected:
  void SetUp() override {
    map_ = fs::temp_directory_path() / ("kwis-" + std::to_string(::getpid()));
    fs::create_directories(map_ / "DATA");
    fs::create_directories(map_ / "MENUS");
    for (int n : {25, 11, 7, 5, 0, 10}) Vragen("v" + std::to_string(n), n);
    std::ofstream(map_ / "MENUS" / "MENUS.TXT", std::ios::binary)
        << "* Toetsmenu\r\nRekenen\r\nVijfentwintig;v25\r\nElf;v11\r\nZeven;v7\r\nVijf;v5\r\n"
           "Leeg;v0\r\nOntbreekt;bestaatniet\r\nTien;v10\r\nTaal\r\n";
    kwis_.FormCreate();
  }
  void TearDown() override { fs::remove_all(map_); }

  void Vragen(const std::string& naam, int n) {
    std::ofstream uit(map_ / "DATA" / (naam + ".txt"), std::ios::binary);
    for (int i = 0; i < n; ++i) uit << "G" << i << ";F1" << i << ";F2" << i << ";V" << i << "\r\n";
  }

  const MenuItem& Item(std::size_t categorie, int onderwerp = -1) {
    const MenuItem& c = k().Beeld.MainMenu1.at(categorie);
    return onderwerp < 0 ? c : c.Items.at(static_cast<std::size_t>(onderwerp));
  }

  // Opens the first category and chooses one of its subjects.
  void KiesOnderwerp(int onderwerp) {
    kwis_.MenuItemClick(Item(0));
    kwis_.MenuItemClick(Item(0, onderwerp));
  }

  void Spelers(const std::string& naam1, const std::string& naam2 = "") {
    kwis_.Beeld.NaamSpeler1Edit.Tekst = naam1;
    kwis_.ToonStartKwisKnop();
    if (!naam2.empty()) {
      kwis_.Beeld.NaamSpeler2Edit.Tekst = naam2;
      kwis_.Beeld.AantalSpelersRadioGroup = 1;
      kwis_.AantalSpelersRadioGroupClick();
    }
  }

  // Draws are scripted to 0: the first entry of the store is asked, with its
  // right answer in Labela. Answers it and lets the animation run out;
  // returns the number of ticks.
  int Beantwoord(bool goed) {
    kwis_.LabelaClick(goed ? Kwis::Labela : Kwis::Labelb);
    int tikken = 1;
    while (kwis_.Beeld.RupsTimer) {
      EXPECT_FALSE(kwis_.Beeld.VolgendeVraagBitBtn.Ingeschakeld);
      kwis_.RupsTimerTimer();
      ++tikken;
    }
    return tikken;
  }

  Kwis& k() { return kwis_; }
  const KwisBeeld& b() { return kwis_.Beeld; }

  fs::path map_ = fs::temp_directory_path() / ("kwis-" + std::to_string(::getpid()));
  NepPlatform platform_;
  Kwis kwis_{platform_, (map_ / "quiz").string()};
};

TEST_F(KwisTest, StartsOnTheStartScreenWithTheMenuAndOnePlayer) {
  EXPECT_TRUE(b().StartPanel.Zichtbaar);
  EXPECT_FALSE(b().VraagEnAntwoordPanel.Zichtbaar);
  EXPECT_FALSE(b().ControllPanel.Zichtbaar);
  EXPECT_FALSE(b().ScorePanel.Zichtbaar);
  EXPECT_FALSE(b().StartKwisButton.Ingeschakeld);
  EXPECT_FALSE(b().NaamSpeler2Edit.Ingeschakeld);
  EXPECT_FALSE(b().RupsTimer);
  EXPECT_EQ(k().AantalSpelers, 1);
  EXPECT_EQ(k().MinimumVragen, 5);
  EXPECT_EQ(k().VragenTeGaan, 0);
  EXPECT_FALSE(k().KwisBezig);
  EXPECT_FALSE(k().BeurtSpeler1);
  EXPECT_FALSE(k().BeurtSpeler2);
  ASSERT_EQ(b().MainMenu1.size(), 3u);
  EXPECT_EQ(b().MainMenu1[0].Caption, "Rekenen");
  EXPECT_EQ(b().MainMenu1[0].Tag, 99);
  EXPECT_EQ(b().MainMenu1[0].Items.size(), 7u);
  EXPECT_EQ(b().MainMenu1[0].Items[0].Hint, "v25");
  EXPECT_TRUE(b().MainMenu1[1].Items.empty());
  EXPECT_EQ(b().MainMenu1[2].Caption, "Help");
  ASSERT_EQ(b().MainMenu1[2].Items.size(), 2u);
  EXPECT_EQ(b().MainMenu1[2].Items[0].Caption, "Info");
  EXPECT_EQ(b().MainMenu1[2].Items[1].Caption, "Handleiding voor de leerkracht");
}

TEST_F(KwisTest, ChoosingASubjectLoadsItAndShowsTheChoice) {
  KiesOnderwerp(0);
  EXPECT_EQ(k().Categorie, "Rekenen");
  EXPECT_EQ(k().Onderwerp, "Vijfentwintig");
  EXPECT_EQ(k().Voorraad.Aantal(), 25u);
  EXPECT_EQ(k().VragenTeGaan, 10);
  EXPECT_EQ(b().GekozenCategorieLabel.Tekst, "Gekozen onderwerp: Rekenen - Vijfentwintig");
  EXPECT_TRUE(platform_.Meldingen.empty());
  // A category without subjects is chosen by its own click.
  k().MenuItemClick(Item(1));
  EXPECT_EQ(k().Categorie, "Taal");
}

TEST_F(KwisTest, ASubjectWithoutQuestionFileIsReportedAndNotChosen) {
  Spelers("Ada");
  KiesOnderwerp(0);
  EXPECT_TRUE(b().StartKwisButton.Ingeschakeld);
  KiesOnderwerp(5);
  EXPECT_EQ(platform_.Meldingen, std::vector<std::string>{"Geen vragen gevonden"});
  EXPECT_EQ(k().Onderwerp, "");
  EXPECT_FALSE(b().StartKwisButton.Ingeschakeld);
  EXPECT_EQ(b().GekozenCategorieLabel.Tekst, "Gekozen onderwerp: Rekenen - Vijfentwintig");
  EXPECT_EQ(k().Voorraad.Aantal(), 25u);
}

TEST_F(KwisTest, ASubjectWithTooFewQuestionsIsChosenButCannotStartForTwo) {
  Spelers("Ada", "Bob");
  KiesOnderwerp(2);  // 7 entries: a round of 6 for two, below 10
  EXPECT_EQ(platform_.Meldingen, std::vector<std::string>{"Niet genoeg vragen om verder te gaan"});
  EXPECT_EQ(k().Onderwerp, "Zeven");
  EXPECT_EQ(k().VragenTeGaan, 6);
  EXPECT_FALSE(b().StartKwisButton.Ingeschakeld);
  k().Beeld.AantalSpelersRadioGroup = 0;
  k().AantalSpelersRadioGroupClick();
  EXPECT_EQ(k().VragenTeGaan, 7);
  EXPECT_TRUE(b().StartKwisButton.Ingeschakeld);
  EXPECT_FALSE(b().NaamSpeler2Edit.Ingeschakeld);
}

TEST_F(KwisTest, AnEmptyQuestionFileIsTooFew) {
  Spelers("Ada");
  KiesOnderwerp(4);
  EXPECT_EQ(platform_.Meldingen, std::vector<std::string>{"Niet genoeg vragen om verder te gaan"});
  EXPECT_EQ(k().VragenTeGaan, 0);
  EXPECT_FALSE(b().StartKwisButton.Ingeschakeld);
}

// A question file that exists but cannot be read: the error reaches the
// window, the subject is not chosen, and the start button cannot open a round
// larger than the store.
TEST_F(KwisTest, AnUnreadableQuestionFileRaisesAndDisablesTheStart) {
  Spelers("Ada");
  KiesOnderwerp(0);
  ASSERT_TRUE(b().StartKwisButton.Ingeschakeld);
#ifdef _WIN32
  // Held open by another with no sharing: it exists, and every open fails.
  const HANDLE bezet = ::CreateFileW((map_ / "DATA" / "v11.txt").c_str(), GENERIC_READ, 0, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(bezet, INVALID_HANDLE_VALUE);
#else
  fs::remove(map_ / "DATA" / "v11.txt");
  fs::create_symlink("/proc/self/mem", map_ / "DATA" / "v11.txt");  // exists, every read fails
#endif
  k().MenuItemClick(Item(0));
  EXPECT_THROW(k().MenuItemClick(Item(0, 1)), BestandsFout);
#ifdef _WIN32
  ::CloseHandle(bezet);
#endif
  EXPECT_EQ(k().Onderwerp, "");
  EXPECT_EQ(k().Voorraad.Aantal(), 0u);
  EXPECT_EQ(k().VragenTeGaan, 0);
  EXPECT_FALSE(b().StartKwisButton.Ingeschakeld);
}

TEST_F(KwisTest, MenuClicksDuringARoundChangeNothing) {
  Spelers("Ada");
  KiesOnderwerp(0);
  k().StartKwisButtonClick();
  EXPECT_TRUE(k().KwisBezig);
  EXPECT_FALSE(b().MainMenu1[0].Items[0].Enabled);
  EXPECT_TRUE(b().MainMenu1[0].Enabled);
  EXPECT_TRUE(b().MainMenu1[2].Items[0].Enabled);
  k().MenuItemClick(Item(1));
  EXPECT_EQ(k().Categorie, "Rekenen");
}

// One player, 25 entries: a round of 10 with right and wrong answers, the
// repeat box ticked.
TEST_F(KwisTest, OnePlayerPlaysARoundOfTen) {
  Spelers("Ada");
  KiesOnderwerp(0);
  k().StartKwisButtonClick();
  EXPECT_FALSE(b().StartPanel.Zichtbaar);
  EXPECT_TRUE(b().VraagEnAntwoordPanel.Zichtbaar);
  EXPECT_EQ(b().KwisCategorieLabel.Tekst, "Rekenen - Vijfentwintig");
  EXPECT_EQ(b().AantalVragenPanel.Tekst, "10");
  EXPECT_EQ(b().NogTeDoenPanel.Tekst, "10");
  EXPECT_EQ(b().NaamSpeler1Panel.Tekst, "Ada");
  EXPECT_EQ(b().NaamSpeler1Label.Tekst, "Ada");
  EXPECT_EQ(b().NaamSpeler2Panel.Tekst, "");
  EXPECT_FALSE(b().GrotPanel2.Zichtbaar);
  EXPECT_EQ(b().KwisInfoLabel.Tekst, "");
  EXPECT_EQ(b().Labelvraag.Tekst, "V0");
  EXPECT_EQ(b().Labela.Tekst, "G0");
  EXPECT_EQ(b().Labelb.Tekst, "F10");
  EXPECT_EQ(b().Labelc.Tekst, "F20");
  EXPECT_EQ(b().Rups1Speler1.Left, 129);
  EXPECT_EQ(k().StapPerVraag, 44);

  const bool goed[10] = {true, false, true, true, false, true, true, true, true, true};
  int aantalGoed = 0, aantalFout = 0;
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const std::size_t voor = k().Voorraad.Aantal();
    EXPECT_EQ(Beantwoord(goed[i]), 10);
    goed[i] ? ++aantalGoed : ++aantalFout;
    EXPECT_EQ(b().NogTeDoenPanel.Tekst, std::to_string(9 - i));
    EXPECT_EQ(b().AantalGoedSpeler1Panel.Tekst, std::to_string(aantalGoed));
    EXPECT_EQ(b().AantalFoutSpeler1Panel.Tekst, std::to_string(aantalFout));
    EXPECT_EQ(b().Rups1Speler1.Left, 129 + aantalGoed * 44);
    EXPECT_EQ(b().Rups2Speler1.Left, b().Rups1Speler1.Left);
    EXPECT_TRUE(b().Rups1Speler1.Zichtbaar);
    EXPECT_FALSE(b().Rups2Speler1.Zichtbaar);
    EXPECT_FALSE(b().VraagEnAntwoordPanel.Ingeschakeld);
    const AntwoordLabel& geklikt = goed[i] ? b().Labela : b().Labelb;
    EXPECT_EQ(geklikt.Achtergrond, goed[i] ? Kleur::Limoen : Kleur::Rood);
    EXPECT_EQ(b().Labelc.Achtergrond, Kleur::Geel);
    EXPECT_EQ(k().Voorraad.Aantal(), goed[i] ? voor - 1 : voor);  // the repeat box keeps a wrong one
    const std::string oordeel = goed[i] ? "Goed" : "Niet goed, het moest zijn: " + k().GoedAntwoord;
    if (i < 9) {
      EXPECT_EQ(b().KwisInfoLabel.Tekst, oordeel);
      EXPECT_TRUE(b().VolgendeVraagBitBtn.Ingeschakeld);
      k().VolgendeVraagBitBtnClick();
      EXPECT_FALSE(b().VolgendeVraagBitBtn.Ingeschakeld);
      EXPECT_TRUE(b().VraagEnAntwoordPanel.Ingeschakeld);
      EXPECT_EQ(b().Labela.Achtergrond, Kleur::Geel);
      EXPECT_EQ(b().KwisInfoLabel.Tekst, "");
    } else {
      EXPECT_EQ(b().KwisInfoLabel.Tekst, oordeel + "\rDit was de laatste vraag. Klik op STOP");
      EXPECT_FALSE(b().VolgendeVraagBitBtn.Ingeschakeld);
    }
  }
  EXPECT_EQ(b().Rups1Speler1.Left, 129 + 8 * 44);
  EXPECT_FALSE(k().BeurtSpeler2);
  EXPECT_EQ(k().AantalGoed2 + k().AantalFout2, 0);
}

// The caterpillar's left during the first right answer of a round of ten.
TEST_F(KwisTest, ARightAnswerCrawlsTickByTick) {
  Spelers("Ada");
  KiesOnderwerp(0);
  k().StartKwisButtonClick();
  k().LabelaClick(Kwis::Labela);
  std::vector<int> lefts{b().Rups1Speler1.Left};
  EXPECT_TRUE(b().Rups2Speler1.Zichtbaar);  // frame 2 after tick 1
  while (b().RupsTimer) {
    k().RupsTimerTimer();
    lefts.push_back(b().Rups1Speler1.Left);
  }
  EXPECT_EQ(lefts, (std::vector<int>{133, 138, 142, 147, 151, 155, 160, 164, 169, 173}));
}

TEST_F(KwisTest, TwoPlayersTakeTurnsThroughARoundOfTwenty) {
  Spelers("Ada", "Bob");
  KiesOnderwerp(0);
  ASSERT_TRUE(b().StartKwisButton.Ingeschakeld);
  k().StartKwisButtonClick();
  EXPECT_EQ(b().AantalVragenPanel.Tekst, "10");
  EXPECT_EQ(b().NogTeDoenPanel.Tekst, "10");
  EXPECT_TRUE(b().GrotPanel2.Zichtbaar);
  EXPECT_EQ(b().NaamSpeler2Panel.Tekst, "Bob");
  EXPECT_EQ(b().AantalGoedSpeler2Panel.Tekst, "0");
  EXPECT_EQ(b().NaamSpeler2Label.Tekst, "Bob");
  EXPECT_EQ(b().KwisInfoLabel.Tekst, "Vraag voor: Ada");
  EXPECT_EQ(k().StapPerVraag, 44);
  k().Beeld.HerhaalFoutenCheckBox = false;

  const std::vector<std::string> nogTeDoen{"10", "9", "9", "8", "8", "7", "7", "6", "6", "5",
                                           "5",  "4", "4", "3", "3", "2", "2", "1", "1", "0"};
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    const bool speler1 = i % 2 == 0;
    EXPECT_EQ(k().BeurtSpeler1, speler1);
    EXPECT_EQ(k().BeurtSpeler2, !speler1);
    Beantwoord(/*goed=*/i % 4 != 3);  // player 2 misses every other question
    EXPECT_EQ(b().NogTeDoenPanel.Tekst, nogTeDoen[static_cast<std::size_t>(i)]);
    EXPECT_EQ(k().BeurtSpeler1, !speler1);  // passed at the tenth tick
    if (i < 19) {
      k().VolgendeVraagBitBtnClick();
      EXPECT_EQ(b().KwisInfoLabel.Tekst, speler1 ? "Vraag voor: Bob" : "Vraag voor: Ada");
    }
  }
  EXPECT_EQ(b().AantalGoedSpeler1Panel.Tekst, "10");
  EXPECT_EQ(b().AantalFoutSpeler1Panel.Tekst, "0");
  EXPECT_EQ(b().AantalGoedSpeler2Panel.Tekst, "5");
  EXPECT_EQ(b().AantalFoutSpeler2Panel.Tekst, "5");
  EXPECT_EQ(b().Rups1Speler1.Left, 129 + 10 * 44);
  EXPECT_EQ(b().Rups1Speler2.Left, 129 + 5 * 44);
  EXPECT_EQ(k().Voorraad.Aantal(), 5u);  // the repeat box was clear: every answered question left
  EXPECT_FALSE(b().VolgendeVraagBitBtn.Ingeschakeld);
}

TEST_F(KwisTest, StopWhileAnswersAreDueBreaksOffTheRound) {
  Spelers("Ada");
  KiesOnderwerp(0);
  k().StartKwisButtonClick();
  Beantwoord(true);
  k().StopDezeRondeBitBtnClick();
  EXPECT_TRUE(platform_.Vragen.empty());
  EXPECT_TRUE(b().StartPanel.Zichtbaar);
  EXPECT_FALSE(k().KwisBezig);
  EXPECT_EQ(k().VragenTeGaan, 0);
  EXPECT_EQ(k().Onderwerp, "");
  EXPECT_EQ(b().GekozenCategorieLabel.Tekst, "");
  EXPECT_FALSE(b().StartKwisButton.Ingeschakeld);
  EXPECT_TRUE(b().MainMenu1[0].Items[0].Enabled);
  EXPECT_EQ(b().NaamSpeler1Edit.Tekst, "Ada");
  // The player count can change here; the button waits for a subject.
  k().Beeld.AantalSpelersRadioGroup = 1;
  k().Beeld.NaamSpeler2Edit.Tekst = "Bob";
  k().AantalSpelersRadioGroupClick();
  EXPECT_EQ(k().VragenTeGaan, 20);
  EXPECT_FALSE(b().StartKwisButton.Ingeschakeld);
}

// After the last answer the stop button offers a further round on what is
// left; Yes starts it from zero on the same subject.
TEST_F(KwisTest, StopAfterTheLastAnswerOffersAFurtherRound) {
  Spelers("Ada");
  KiesOnderwerp(0);
  k().StartKwisButtonClick();
  for (int i = 0; i < 10; ++i) {
    Beantwoord(i != 0);
    if (i < 9) k().VolgendeVraagBitBtnClick();
  }
  EXPECT_EQ(k().Voorraad.Aantal(), 16u);  // 9 right answers left, the wrong one stayed
  k().StopDezeRondeBitBtnClick();
  EXPECT_EQ(platform_.Vragen, std::vector<std::string>{"Verder met dit onderwerp?"});
  EXPECT_TRUE(k().KwisBezig);
  EXPECT_EQ(k().VragenTeGaan, 10);
  EXPECT_EQ(b().NogTeDoenPanel.Tekst, "10");
  EXPECT_EQ(b().AantalGoedSpeler1Panel.Tekst, "0");
  EXPECT_EQ(b().AantalFoutSpeler1Panel.Tekst, "0");
  EXPECT_EQ(b().Rups1Speler1.Left, 129);
  EXPECT_EQ(b().KwisCategorieLabel.Tekst, "Rekenen - Vijfentwintig");
  EXPECT_FALSE(b().MainMenu1[0].Items[0].Enabled);
  EXPECT_TRUE(k().BeurtSpeler1);
  EXPECT_FALSE(b().Labelvraag.Tekst.empty());
}

TEST_F(KwisTest, NoToAFurtherRoundReturnsToTheStartScreen) {
  Spelers("Ada");
  KiesOnderwerp(1);  // 11 entries
  k().StartKwisButtonClick();
  k().Beeld.HerhaalFoutenCheckBox = false;
  for (int i = 0; i < 10; ++i) {
    Beantwoord(false);
    if (i < 9) k().VolgendeVraagBitBtnClick();
  }
  EXPECT_EQ(k().Voorraad.Aantal(), 1u);
  k().StopDezeRondeBitBtnClick();  // 1 left: too few, no question
  EXPECT_TRUE(platform_.Vragen.empty());
  EXPECT_TRUE(b().StartPanel.Zichtbaar);

  platform_.JaNeeAntwoorden = {false};
  KiesOnderwerp(0);
  k().StartKwisButtonClick();
  for (int i = 0; i < 10; ++i) {
    Beantwoord(true);
    if (i < 9) k().VolgendeVraagBitBtnClick();
  }
  k().StopDezeRondeBitBtnClick();
  EXPECT_EQ(platform_.Vragen.size(), 1u);
  EXPECT_TRUE(b().StartPanel.Zichtbaar);
}

// Stopping, or taking a further round, while the last answer's caterpillar
// still crawls ends the animation: no leftover tick may pass the turn or
// release the next question in the new round.
TEST_F(KwisTest, ARoundStartOrStopEndsARunningAnimation) {
  Spelers("Ada", "Bob");
  KiesOnderwerp(0);
  k().StartKwisButtonClick();
  for (int i = 0; i < 20; ++i) {
    if (i < 19) {
      Beantwoord(true);
      k().VolgendeVraagBitBtnClick();
    } else {
      k().LabelaClick(Kwis::Labela);  // the last answer; its animation is still running
      k().RupsTimerTimer();
    }
  }
  ASSERT_TRUE(b().RupsTimer);
  k().StopDezeRondeBitBtnClick();  // 5 entries left: too few for two, so the start screen
  EXPECT_TRUE(b().StartPanel.Zichtbaar);
  EXPECT_FALSE(b().RupsTimer);

  // Yes to a further round while the animation runs.
  Vragen("v25", 25);
  KiesOnderwerp(0);
  k().Beeld.AantalSpelersRadioGroup = 0;
  k().AantalSpelersRadioGroupClick();
  KiesOnderwerp(0);
  k().StartKwisButtonClick();
  for (int i = 0; i < 10; ++i) {
    if (i < 9) {
      Beantwoord(true);
      k().VolgendeVraagBitBtnClick();
    } else {
      k().LabelaClick(Kwis::Labela);
    }
  }
  ASSERT_TRUE(b().RupsTimer);
  k().StopDezeRondeBitBtnClick();
  ASSERT_EQ(platform_.Vragen.size(), 1u);
  EXPECT_FALSE(b().RupsTimer);
  EXPECT_TRUE(k().BeurtSpeler1);
  EXPECT_FALSE(b().VolgendeVraagBitBtn.Ingeschakeld);
  EXPECT_EQ(b().Rups1Speler1.Left, 129);
  EXPECT_TRUE(b().Rups1Speler1.Zichtbaar);
  EXPECT_FALSE(b().Rups2Speler1.Zichtbaar);
}

// Clicks on disabled controls run no handler, so a second click on an
// answer or a click on a disabled button changes nothing.
TEST_F(KwisTest, DisabledControlsTakeNoClicks) {
  Spelers("Ada");
  KiesOnderwerp(3);
  k().Beeld.NaamSpeler1Edit.Tekst.clear();
  k().ToonStartKwisKnop();
  k().StartKwisButtonClick();
  EXPECT_FALSE(k().KwisBezig);
  Spelers("Ada");
  k().StartKwisButtonClick();
  k().LabelaClick(Kwis::Labela);
  k().LabelaClick(Kwis::Labelb);
  EXPECT_EQ(k().VragenTeGaan, 4);
  EXPECT_EQ(b().Labelb.Achtergrond, Kleur::Geel);
  k().VolgendeVraagBitBtnClick();
  EXPECT_EQ(b().KwisInfoLabel.Tekst, "Goed");
}

TEST_F(KwisTest, TheHoverBevelsFollowTheMouse) {
  k().PanellabbMouseMove();
  EXPECT_EQ(b().Panellaba.Binnen, Bevel::Verhoogd);
  EXPECT_EQ(b().Panellabb.Binnen, Bevel::Verlaagd);
  k().PanellabcMouseMove();
  EXPECT_EQ(b().Panellabb.Binnen, Bevel::Verhoogd);
  EXPECT_EQ(b().Panellabc.Binnen, Bevel::Verlaagd);
  k().FormMouseMove();
  EXPECT_EQ(b().Panellabc.Binnen, Bevel::Verhoogd);
  k().PanellabaMouseMove();
  k().WisVraag();
  EXPECT_EQ(b().Panellaba.Binnen, Bevel::Verhoogd);
}

TEST_F(KwisTest, TheStopProgramButtonAsksTheWindowToClose) {
  k().StopProgrammaBitBtnClick();
  EXPECT_TRUE(b().Sluiten);
}

// A one-player round after a two-player one: the second row of the score
// table is emptied and the second track hidden.
TEST_F(KwisTest, AOnePlayerRoundEmptiesTheSecondPlayersRow) {
  Spelers("Ada", "Bob");
  KiesOnderwerp(0);
  k().StartKwisButtonClick();
  Beantwoord(true);
  k().VolgendeVraagBitBtnClick();
  Beantwoord(false);
  ASSERT_EQ(b().AantalFoutSpeler2Panel.Tekst, "1");
  k().StopDezeRondeBitBtnClick();
  k().Beeld.AantalSpelersRadioGroup = 0;
  k().AantalSpelersRadioGroupClick();
  KiesOnderwerp(0);
  k().StartKwisButtonClick();
  ASSERT_TRUE(k().KwisBezig);
  EXPECT_EQ(b().NaamSpeler2Panel.Tekst, "");
  EXPECT_EQ(b().AantalGoedSpeler2Panel.Tekst, "");
  EXPECT_EQ(b().AantalFoutSpeler2Panel.Tekst, "");
  EXPECT_FALSE(b().GrotPanel2.Zichtbaar);
  EXPECT_EQ(b().KwisInfoLabel.Tekst, "");
}

// Choosing a subject reports too few questions only below the minimum.
struct MinimumGeval {
  const char* naam;
  int spelers;
  int onderwerp;
  bool melding;
};
void PrintTo(const MinimumGeval& g, std::ostream* os) { *os << g.naam; }

class KeuzeMinimumTest : public KwisTest, public testing::WithParamInterface<MinimumGeval> {};

TEST_P(KeuzeMinimumTest, ReportsTooFewOnlyBelowTheMinimum) {
  const MinimumGeval& g = GetParam();
  Spelers("Ada", g.spelers == 2 ? "Bob" : "");
  KiesOnderwerp(g.onderwerp);
  EXPECT_EQ(platform_.Meldingen.size(), g.melding ? 1u : 0u);
  EXPECT_EQ(b().StartKwisButton.Ingeschakeld, !g.melding);
}

INSTANTIATE_TEST_SUITE_P(Tabel, KeuzeMinimumTest,
                         testing::Values(MinimumGeval{"five_for_one", 1, 3, false},
                                         MinimumGeval{"ten_for_two", 2, 6, false},
                                         MinimumGeval{"seven_for_two", 2, 2, true},
                                         MinimumGeval{"none_for_one", 1, 4, true}),
                         [](const auto& p) { return std::string(p.param.naam); });

// After a round, the stop button offers a further round exactly when what
// the store holds gives at least the minimum; wrong answers stay in the
// store (the repeat box is ticked) and so set what is left.
struct VerderGeval {
  const char* naam;
  int spelers;
  int onderwerp;
  int fout;          // wrong answers given in the first round
  int volgendeRonde;  // answers of the further round; 0: none offered
};
void PrintTo(const VerderGeval& g, std::ostream* os) { *os << g.naam; }

class VerderTest : public KwisTest, public testing::WithParamInterface<VerderGeval> {};

TEST_P(VerderTest, OffersAFurtherRoundFromTheMinimumOn) {
  const VerderGeval& g = GetParam();
  Spelers("Ada", g.spelers == 2 ? "Bob" : "");
  KiesOnderwerp(g.onderwerp);
  k().StartKwisButtonClick();
  const int ronde = k().VragenTeGaan;
  for (int i = 0; i < ronde; ++i) {
    Beantwoord(i >= g.fout);
    if (i + 1 < ronde) k().VolgendeVraagBitBtnClick();
  }
  k().StopDezeRondeBitBtnClick();
  if (g.volgendeRonde == 0) {
    EXPECT_TRUE(platform_.Vragen.empty());
    EXPECT_TRUE(b().StartPanel.Zichtbaar);
    return;
  }
  EXPECT_EQ(platform_.Vragen.size(), 1u);
  EXPECT_TRUE(k().KwisBezig);
  EXPECT_EQ(k().VragenTeGaan, g.volgendeRonde);
  EXPECT_EQ(b().AantalVragenPanel.Tekst, std::to_string(g.volgendeRonde / g.spelers));
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, VerderTest,
    testing::Values(VerderGeval{"one_player_five_left", 1, 1, 4, 5},   // 11 - 6 right
                    VerderGeval{"one_player_four_left", 1, 1, 3, 0},   // 11 - 7 right
                    VerderGeval{"two_players_ten_left", 2, 0, 5, 10},  // 25 - 15 right
                    VerderGeval{"two_players_eleven_left", 2, 0, 6, 10},
                    VerderGeval{"two_players_nine_left", 2, 0, 4, 0}),
    [](const auto& p) { return std::string(p.param.naam); });

// Showing a question: the draw of the entry covers the whole store, the last
// entry included, and the draw of the arrangement covers 0, 1 and 2, each
// giving its own order of the answers.
struct SchikkingGeval {
  int r;
  const char *a, *b, *c;
};
void PrintTo(const SchikkingGeval& g, std::ostream* os) { *os << "r = " << g.r; }

class SchikkingTest : public KwisTest, public testing::WithParamInterface<SchikkingGeval> {};

TEST_P(SchikkingTest, DrawsFromTheWholeStoreAndArrangesTheAnswers) {
  const SchikkingGeval& g = GetParam();
  Spelers("Ada");
  KiesOnderwerp(2);  // 7 entries
  platform_.Grenzen.clear();
  platform_.Trekkingen = {6, g.r};
  k().StartKwisButtonClick();
  EXPECT_EQ(platform_.Grenzen, (std::vector<int>{7, 3}));
  EXPECT_EQ(b().Labelvraag.Tekst, "V6");
  EXPECT_EQ(b().Labela.Tekst, g.a);
  EXPECT_EQ(b().Labelb.Tekst, g.b);
  EXPECT_EQ(b().Labelc.Tekst, g.c);
}

INSTANTIATE_TEST_SUITE_P(Tabel, SchikkingTest,
                         testing::Values(SchikkingGeval{0, "G6", "F16", "F26"}, SchikkingGeval{1, "F16", "G6", "F26"},
                                         SchikkingGeval{2, "F26", "F16", "G6"}));

// Judging compares byte for byte: wrong answers that differ from the right
// one only in case are wrong.
TEST(Beoordeling, CaseCounts) {
  NepPlatform platform;
  Kwis kwis(platform, "/nergens/quiz");
  kwis.Voorraad.VoegToe("Parijs", "parijs", "PARIJS", "Hoofdstad van Frankrijk?");
  kwis.VragenTeGaan = 1;
  for (Kwis::Antwoord geklikt : {Kwis::Labelb, Kwis::Labelc, Kwis::Labela}) {
    SCOPED_TRACE(geklikt);
    kwis.StartRonde();
    kwis.ToonKwisScherm();
    kwis.KiesVraag();
    kwis.ToonVraag();
    kwis.LabelaClick(geklikt);
    const bool goed = geklikt == Kwis::Labela;
    EXPECT_EQ(kwis.Beeld.KwisInfoLabel.Tekst.rfind(goed ? "Goed" : "Niet goed, het moest zijn: Parijs", 0), 0u);
    EXPECT_EQ(goed ? kwis.Beeld.Labela.Achtergrond : kwis.Beeld.Labelb.Achtergrond,
              goed ? Kleur::Limoen : geklikt == Kwis::Labelb ? Kleur::Rood : Kleur::Geel);
    EXPECT_EQ(kwis.AantalGoed1, goed ? 1 : 0);
    EXPECT_EQ(kwis.AantalFout1, goed ? 0 : 1);
    EXPECT_EQ(kwis.Voorraad.Aantal(), goed ? 0u : 1u);  // the repeat box keeps a wrong one
    kwis.VragenTeGaan = 1;
  }
}

// Stop after the last answer while its caterpillar still crawls: the
// animation ends before the question about a further round is asked, so no
// tick can release the next question or pass the turn behind it.
TEST_F(KwisTest, StopEndsTheAnimationBeforeAskingForAFurtherRound) {
  Spelers("Ada", "Bob");
  KiesOnderwerp(0);
  k().StartKwisButtonClick();
  for (int i = 0; i < 19; ++i) {
    Beantwoord(i % 2 == 0);
    k().VolgendeVraagBitBtnClick();
  }
  k().LabelaClick(Kwis::Labela);  // the last answer; its animation runs
  ASSERT_TRUE(b().RupsTimer);
  // 25 entries, 10 answered right: 15 left, a further round of 14.
  bool timerTijdensVraag = true;
  platform_.BijJaNee = [&] { timerTijdensVraag = b().RupsTimer; };
  k().StopDezeRondeBitBtnClick();
  ASSERT_EQ(platform_.Vragen.size(), 1u);
  EXPECT_FALSE(timerTijdensVraag);
}

// A page asks the further-round question inside itself and answers later.
// While the question waits, the round stands still: the quiz screen with the
// last answer's verdict, the next round's size, no animation, and every
// button and answer of the round ignored, the stop button included.
class OpenVraag : public KwisTest {
 protected:
  void RondeTotVraag() {
    platform_.VraagInPagina = true;
    Spelers("Ada");
    KiesOnderwerp(0);  // 25 entries
    k().StartKwisButtonClick();
    for (int i = 0; i < 10; ++i) {
      Beantwoord(true);
      if (i < 9) k().VolgendeVraagBitBtnClick();
    }
    k().StopDezeRondeBitBtnClick();
  }
};
class OpenVraagTest : public OpenVraag, public testing::WithParamInterface<bool> {};

TEST_P(OpenVraagTest, TheRoundWaitsForTheAnswerAndTakesItOnce) {
  const bool ja = GetParam();
  RondeTotVraag();
  ASSERT_TRUE(k().OpenVraag);
  EXPECT_EQ(k().OpenVraag->Titel, "Verder met dit onderwerp?");
  EXPECT_EQ(k().OpenVraag->Tekst, "Er zijn nog meer vragen over dit onderwerp.\rWil je daar mee verder?");
  EXPECT_EQ(platform_.Vragen.size(), 1u);

  const KwisBeeld voor = b();
  const std::size_t trekkingen = platform_.Grenzen.size();
  k().Beeld.VolgendeVraagBitBtn.Ingeschakeld = true;  // even an enabled button is held
  k().StopDezeRondeBitBtnClick();
  k().VolgendeVraagBitBtnClick();
  k().LabelaClick(Kwis::Labelb);
  k().StartKwisButtonClick();
  k().Beeld.VolgendeVraagBitBtn.Ingeschakeld = false;
  EXPECT_EQ(platform_.Vragen.size(), 1u);  // not asked twice
  EXPECT_EQ(platform_.Grenzen.size(), trekkingen);  // nothing drawn
  EXPECT_TRUE(k().KwisBezig);
  EXPECT_TRUE(b().VraagEnAntwoordPanel.Zichtbaar);
  EXPECT_FALSE(b().RupsTimer);
  EXPECT_EQ(k().VragenTeGaan, 10);  // 15 left: the next round's size
  EXPECT_EQ(b().KwisInfoLabel.Tekst, voor.KwisInfoLabel.Tekst);
  EXPECT_EQ(b().AantalGoedSpeler1Panel.Tekst, "10");
  EXPECT_EQ(b().Labelb.Achtergrond, Kleur::Geel);

  k().BeantwoordVraag(ja);
  EXPECT_FALSE(k().OpenVraag);
  EXPECT_EQ(k().KwisBezig, ja);
  EXPECT_EQ(b().StartPanel.Zichtbaar, !ja);
  EXPECT_EQ(b().AantalGoedSpeler1Panel.Tekst, ja ? "0" : "10");
  EXPECT_EQ(platform_.Grenzen.size() > trekkingen, ja);  // Yes draws the next round's first question

  // A second answer, or one with no question open, changes nothing.
  const KwisBeeld na = b();
  k().BeantwoordVraag(!ja);
  EXPECT_EQ(k().KwisBezig, ja);
  EXPECT_EQ(b().StartPanel.Zichtbaar, na.StartPanel.Zichtbaar);
  EXPECT_EQ(b().Labelvraag.Tekst, na.Labelvraag.Tekst);
}
INSTANTIATE_TEST_SUITE_P(JaNee, OpenVraagTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Ja" : "Nee"; });

// The start screen (the program closing, for one) drops a question that
// still waits: an answer that comes after it starts no round.
TEST_F(OpenVraag, TheStartScreenDropsAWaitingQuestion) {
  RondeTotVraag();
  ASSERT_TRUE(k().OpenVraag);
  k().ToonStartScherm();
  EXPECT_FALSE(k().OpenVraag);
  k().BeantwoordVraag(true);
  EXPECT_FALSE(k().KwisBezig);
  EXPECT_TRUE(b().StartPanel.Zichtbaar);
}

// ---------------------------------------------------------------- tables

struct StartKnopGeval {
  const char* naam;
  int spelers;
  std::string naam1, naam2;
  int onderwerp;  // subject to choose, -1 for none
  bool ingeschakeld;
};
void PrintTo(const StartKnopGeval& g, std::ostream* os) { *os << g.naam; }

class StartKnopTest : public KwisTest, public testing::WithParamInterface<StartKnopGeval> {};

TEST_P(StartKnopTest, EnablesTheStartButtonExactlyWhenARoundCanStart) {
  const StartKnopGeval& g = GetParam();
  k().Beeld.NaamSpeler1Edit.Tekst = g.naam1;
  k().Beeld.NaamSpeler2Edit.Tekst = g.naam2;
  k().Beeld.AantalSpelersRadioGroup = g.spelers - 1;
  k().AantalSpelersRadioGroupClick();
  if (g.onderwerp >= 0) KiesOnderwerp(g.onderwerp);
  k().ToonStartKwisKnop();
  EXPECT_EQ(b().StartKwisButton.Ingeschakeld, g.ingeschakeld);
}

INSTANTIATE_TEST_SUITE_P(
    Regel, StartKnopTest,
    testing::Values(StartKnopGeval{"all_set_one", 1, "Ada", "", 0, true},
                    StartKnopGeval{"no_subject", 1, "Ada", "", -1, false},
                    StartKnopGeval{"no_name", 1, "", "", 0, false},
                    StartKnopGeval{"blank_name_counts", 1, " ", "", 0, true},
                    StartKnopGeval{"two_without_second_name", 2, "Ada", "", 0, false},
                    StartKnopGeval{"all_set_two", 2, "Ada", "Bob", 0, true},
                    StartKnopGeval{"exactly_the_minimum_one", 1, "Ada", "", 3, true},
                    StartKnopGeval{"exactly_the_minimum_two", 2, "Ada", "Bob", 6, true},
                    StartKnopGeval{"seven_too_few_for_two", 2, "Ada", "Bob", 2, false},
                    StartKnopGeval{"eleven_enough_for_two", 2, "Ada", "Bob", 1, true},
                    StartKnopGeval{"missing_file", 1, "Ada", "", 5, false}),
    [](const auto& p) { return std::string(p.param.naam); });

struct RondeGeval {
  int spelers;
  int entries;
  int vragenTeGaan;
};
void PrintTo(const RondeGeval& g, std::ostream* os) { *os << g.spelers << " players, " << g.entries << " entries"; }

class RondeGrootteTest : public testing::TestWithParam<RondeGeval> {};

TEST_P(RondeGrootteTest, SizesTheRoundFromThePlayersAndTheStore) {
  NepPlatform platform;
  Kwis kwis(platform, "/nergens/quiz");
  for (int i = 0; i < GetParam().entries; ++i) kwis.Voorraad.VoegToe("g", "f", "f", "v");
  kwis.AantalSpelers = GetParam().spelers;
  kwis.BepaalAantalVragen();
  EXPECT_EQ(kwis.VragenTeGaan, GetParam().vragenTeGaan);
  EXPECT_EQ(kwis.VragenPerRonde, GetParam().spelers == 1 ? 10 : 20);
}

INSTANTIATE_TEST_SUITE_P(Tabel, RondeGrootteTest,
                         testing::Values(RondeGeval{1, 0, 0}, RondeGeval{1, 4, 4}, RondeGeval{1, 7, 7},
                                         RondeGeval{1, 10, 10}, RondeGeval{1, 25, 10}, RondeGeval{2, 9, 8},
                                         RondeGeval{2, 11, 10}, RondeGeval{2, 15, 14}, RondeGeval{2, 20, 20},
                                         RondeGeval{2, 25, 20}));

struct StapGeval {
  int spelers;
  int vragenTeGaan;
  int stapPerVraag;
  double stapPerTik;
  int eindLeft;  // left after all of a player's answers right
};
void PrintTo(const StapGeval& g, std::ostream* os) { *os << g.spelers << " players, " << g.vragenTeGaan; }

class RupsStapTest : public testing::TestWithParam<StapGeval> {};

// The step per answer, and where a player who answers everything right ends.
TEST_P(RupsStapTest, StepsAndEndPosition) {
  const StapGeval& g = GetParam();
  NepPlatform platform;
  Kwis kwis(platform, "/nergens/quiz");
  kwis.AantalSpelers = g.spelers;
  kwis.VragenTeGaan = g.vragenTeGaan;
  kwis.ZetRupsenKlaar();
  EXPECT_EQ(kwis.StapPerVraag, g.stapPerVraag);
  EXPECT_DOUBLE_EQ(kwis.StapPerTik, g.stapPerTik);
  EXPECT_EQ(kwis.Beeld.Rups1Speler1.Left, 129);
  kwis.BeurtSpeler1 = true;
  const int antwoorden = g.vragenTeGaan / g.spelers;
  for (int a = 0; a < antwoorden; ++a) {
    for (int t = 0; t < 10; ++t) kwis.RupsTimerTimer();
    kwis.TikTeller = 0;
    kwis.BeurtSpeler1 = true;  // every answer is player 1's here
    kwis.BeurtSpeler2 = false;
  }
  if (g.vragenTeGaan > 0) {
    EXPECT_EQ(kwis.Beeld.Rups1Speler1.Left, g.eindLeft);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, RupsStapTest,
    testing::Values(StapGeval{1, 5, 87, 8.7, 564}, StapGeval{2, 10, 87, 8.7, 564}, StapGeval{1, 6, 73, 7.3, 567},
                    StapGeval{1, 7, 62, 6.2, 563}, StapGeval{1, 8, 54, 5.4, 561}, StapGeval{2, 16, 54, 5.4, 561},
                    StapGeval{1, 9, 48, 4.8, 561}, StapGeval{1, 10, 44, 4.4, 569}, StapGeval{2, 20, 44, 4.4, 569},
                    StapGeval{1, 0, 1, 1.0, 0}));

// Where the exact decimal sum would end in a half, the floating-point sum
// decides the shown left.
TEST(RupsTik, AccumulatesInDoublePrecision) {
  NepPlatform platform;
  Kwis kwis(platform, "/nergens/quiz");
  kwis.BeurtSpeler1 = true;
  kwis.VragenTeGaan = 5;
  kwis.ZetRupsenKlaar();
  for (int t = 0; t < 15; ++t) kwis.RupsTimerTimer();
  EXPECT_EQ(kwis.Beeld.Rups1Speler1.Left, 259);
  kwis.VragenTeGaan = 6;
  kwis.ZetRupsenKlaar();
  for (int t = 0; t < 5; ++t) kwis.RupsTimerTimer();
  EXPECT_EQ(kwis.Beeld.Rups1Speler1.Left, 166);
}

}  // namespace
}  // namespace quiz
