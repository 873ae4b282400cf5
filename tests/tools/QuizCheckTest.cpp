// Runs the built quiz-check on small files written into a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Uitkomst {
  int status;
  std::string uit;   // stdout
  std::string fout;  // stderr
};

std::string LeesAlles(const fs::path& pad) {
  std::ifstream in(pad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// `n` question lines that are all entries.
std::string Vragen(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "goed;fout;fout;Vraag " + std::to_string(i) + "?\r\n";
  return s;
}

class QuizCheckTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string naam = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(naam.begin(), naam.end(), '/', '-');
    map_ = fs::temp_directory_path() / ("quiz-check-" + std::to_string(::getpid()) + "-" + naam);
    fs::create_directories(map_);
  }
  void TearDown() override { fs::remove_all(map_); }

  void Schrijf(const std::string& naam, const std::string& inhoud) {
    const fs::path pad = map_ / naam;
    fs::create_directories(pad.parent_path());
    std::ofstream(pad, std::ios::binary) << inhoud;
  }

  // Runs quiz-check in the temporary folder with these arguments (each
  // passed as one word).
  Uitkomst Draai(const std::vector<std::string>& args) {
    std::string opdracht = "cd '" + map_.string() + "' && '" QUIZ_CHECK "'";
    for (const std::string& a : args) opdracht += " '" + a + "'";
    opdracht += " 2>'" + (map_ / ".stderr").string() + "'";
    Uitkomst u{-1, {}, {}};
    FILE* p = ::popen(opdracht.c_str(), "r");
    if (!p) return u;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) u.uit.append(buf, n);
    const int st = ::pclose(p);
    u.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    u.fout = LeesAlles(map_ / ".stderr");
    return u;
  }

  fs::path map_;
};

// ---- Question files -------------------------------------------------------

struct VragenGeval {
  const char* naam;
  std::string inhoud;
  int status;
  std::vector<std::string> verwacht;      // pieces of the output
  std::vector<std::string> nietVerwacht;  // pieces that must not show
};
void PrintTo(const VragenGeval& g, std::ostream* os) { *os << g.naam; }

class VragenBestandTest : public QuizCheckTest, public testing::WithParamInterface<VragenGeval> {};

// What a teacher is told about a question file, and whether it is usable.
TEST_P(VragenBestandTest, ReportsTheFileAsTheProgramReadsIt) {
  Schrijf("vragen.txt", GetParam().inhoud);
  const Uitkomst u = Draai({"vragen.txt"});
  EXPECT_EQ(u.status, GetParam().status) << u.uit;
  for (const std::string& s : GetParam().verwacht) EXPECT_NE(u.uit.find(s), std::string::npos) << s << "\n" << u.uit;
  for (const std::string& s : GetParam().nietVerwacht) EXPECT_EQ(u.uit.find(s), std::string::npos) << s << "\n" << u.uit;
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, VragenBestandTest,
    testing::Values(
        VragenGeval{"comments_and_empty_lines_are_fine",
                    "* kop\r\n" + Vragen(5) + "\r\n" + Vragen(5),
                    0,
                    {"10 vragen\n", "regel 7: lege regel\n", "Conclusie: in orde."},
                    {"regel 1", "Let op", "Fout"}},
        VragenGeval{"too_few_fields_is_an_error",
                    Vragen(10) + "Parijs;Rome;Hoofdstad van Frankrijk?\r\n",
                    1,
                    {"regel 11: 3 velden, er zijn er 4 nodig\n", "niet in orde (1 fout)."},
                    {}},
        VragenGeval{"a_separator_too_many_gets_a_hint",
                    Vragen(10) + "a;b;c;d;;\r\nx\r\n",
                    1,
                    {"regel 11: 5 velden, er zijn er 4 nodig (staat er een ; te veel aan het eind?)\n",
                     "regel 12: 1 veld, er zijn er 4 nodig\n"},
                    {}},
        VragenGeval{"enough_for_one_player_only_warns",
                    Vragen(5),
                    0,
                    {"5 vragen\n", "Let op: Genoeg vragen voor 1 speler, maar te weinig voor 2 spelers",
                     "bruikbaar (1 waarschuwing)."},
                    {"Fout"}},
        VragenGeval{"too_few_for_one_player_is_an_error",
                    Vragen(4),
                    1,
                    {"4 vragen\n", "Fout: Te weinig vragen: er zijn er minstens 5 nodig"},
                    {}},
        VragenGeval{"lf_line_ends", "a;b;c;d\ne;f;g;h\n" + Vragen(8), 0, {"10 vragen\n"}, {}},
        VragenGeval{"nul_bytes_make_it_no_text_file",
                    Vragen(10) + std::string("\0\x01", 2),
                    1,
                    {"Fout: Dit lijkt geen tekstbestand"},
                    {"10 vragen"}},
        VragenGeval{"utf16_is_named",
                    std::string("\xFF\xFE" "a\0;\0", 6),
                    1,
                    {"UTF-16"},
                    {}},
        VragenGeval{"bom_spoils_a_first_comment",
                    "\xEF\xBB\xBF* kop\r\n" + Vragen(10),
                    1,
                    {"regel 1: 1 veld, er zijn er 4 nodig", "Let op: Regel 1 begint met een onzichtbaar teken"},
                    {}},
        VragenGeval{"end_mark_midway_drops_the_rest",
                    Vragen(10) + "\x1A" + Vragen(10),
                    0,
                    {"10 vragen\n", "Let op: Er staat een einde-teken (Ctrl+Z)"},
                    {}},
        VragenGeval{"end_mark_at_the_end_is_fine", Vragen(10) + "\x1A", 0, {"in orde."}, {"Ctrl+Z"}}),
    [](const auto& p) { return std::string(p.param.naam); });

// ---- Files that cannot be read, and the call -------------------------------

TEST_F(QuizCheckTest, MissingFilesAndFoldersAreErrorsAndTheOtherFilesAreStillChecked) {
  Schrijf("goed.txt", Vragen(10));
  fs::create_directories(map_ / "map.txt");
  const Uitkomst u = Draai({"weg.txt", "map.txt", "goed.txt"});
  EXPECT_EQ(u.status, 1);
  EXPECT_NE(u.uit.find("weg.txt (vragenbestand)\n  Fout: Dit bestand bestaat niet."), std::string::npos) << u.uit;
  EXPECT_NE(u.uit.find("map.txt (vragenbestand)\n  Fout: Dit is een map, geen bestand."), std::string::npos) << u.uit;
  EXPECT_NE(u.uit.find("goed.txt (vragenbestand)\n  10 vragen\n  Conclusie: in orde."), std::string::npos) << u.uit;
}

TEST_F(QuizCheckTest, AWrongCallEndsWithStatusTwoAndTheUsageLine) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{}, {"--vreemd", "x.txt"}, {"--json"}}) {
    const Uitkomst u = Draai(args);
    EXPECT_EQ(u.status, 2);
    EXPECT_NE(u.fout.find("Gebruik: quiz-check [--json] BESTAND..."), std::string::npos) << u.fout;
    EXPECT_EQ(u.uit, "");
  }
}

TEST_F(QuizCheckTest, HelpExplainsTheExitStatus) {
  const Uitkomst u = Draai({"--help"});
  EXPECT_EQ(u.status, 0);
  EXPECT_NE(u.uit.find("Afsluitcode"), std::string::npos);
}

TEST_F(QuizCheckTest, AfterTwoDashesANameThatLooksLikeAnOptionIsAFile) {
  Schrijf("--json", Vragen(10));
  EXPECT_EQ(Draai({"--", "--json"}).status, 0);
}

// ---- Menu files ------------------------------------------------------------

TEST_F(QuizCheckTest, MenuReportsEverySubjectAndItsQuestionFile) {
  Schrijf("DATA/tafels.txt", Vragen(12));
  Schrijf("DATA/Breuken.TXT", Vragen(7));
  Schrijf("DATA/weinig.txt", Vragen(3));
  Schrijf("geheim.txt", Vragen(12));
  Schrijf("MENUS/MENUS.TXT",
          "* Het menu\r\n"
          "Los;tafels\r\n"
          "Rekenen\r\n"
          "Tafels;tafels\r\n"
          "Breuken;breuken\r\n"
          "Sommen;sommen\r\n"
          "Weinig;weinig\r\n"
          "Geheim;..\\geheim\r\n"
          "\r\n"
          "Taal\r\n");
  const Uitkomst u = Draai({"MENUS/MENUS.TXT"});
  EXPECT_EQ(u.status, 1);
  for (const std::string s : {
           "MENUS/MENUS.TXT (menubestand)\n",
           "  Categorie \"Rekenen\" (regel 3)\n",
           "    Onderwerp \"Tafels\" (regel 4): tafels.txt, 12 vragen\n",
           "    Onderwerp \"Breuken\" (regel 5): breuken.txt, 7 vragen\n"
           "      Gevonden als Breuken.TXT (de hoofdletters verschillen; dat geeft niet).\n"
           "      Let op: Genoeg vragen voor 1 speler, maar te weinig voor 2 spelers",
           "    Onderwerp \"Sommen\" (regel 6): sommen.txt\n"
           "      Fout: Dit vragenbestand staat niet in de map DATA.\n",
           "    Onderwerp \"Weinig\" (regel 7): weinig.txt, 3 vragen\n"
           "      Fout: Te weinig vragen",
           "    Onderwerp \"Geheim\" (regel 8): ..\\geheim.txt\n"
           "      Fout: Deze bestandsnaam wijst buiten de map DATA",
           "  Categorie \"Taal\" (regel 10): geen onderwerpen; staat in de menubalk als los menu-item\n",
           "    regel 2: onderwerp boven de eerste categorie; het komt niet in het menu\n",
           "Conclusie: niet in orde (4 fouten, 1 waarschuwing).",
       }) {
    EXPECT_NE(u.uit.find(s), std::string::npos) << s << "\n" << u.uit;
  }
}

TEST_F(QuizCheckTest, AMenuWithOnlyWarningsIsUsable) {
  Schrijf("data/Tafels.txt", Vragen(7));
  Schrijf("menus/menus.txt", "Rekenen\nTafels;tafels\nTaal\n");
  const Uitkomst u = Draai({"menus/menus.txt"});
  EXPECT_EQ(u.status, 0) << u.uit;
  EXPECT_NE(u.uit.find("tafels.txt, 7 vragen"), std::string::npos) << u.uit;
  EXPECT_NE(u.uit.find("bruikbaar (1 waarschuwing)."), std::string::npos) << u.uit;
}

TEST_F(QuizCheckTest, AMenuWithoutDataFolderOrSubjectsIsAnError) {
  Schrijf("MENUS/MENUS.TXT", "Rekenen\r\n");
  const Uitkomst u = Draai({"MENUS/MENUS.TXT"});
  EXPECT_EQ(u.status, 1);
  EXPECT_NE(u.uit.find("Fout: De map DATA met de vragenbestanden is niet gevonden"), std::string::npos) << u.uit;
  EXPECT_NE(u.uit.find("Fout: Er staat geen enkel onderwerp in het menu"), std::string::npos) << u.uit;
}

// ---- JSON ------------------------------------------------------------------

TEST_F(QuizCheckTest, JsonOfAQuestionFileIsDecodedAndEscaped) {
  Schrijf("v.txt", "* kop\r\n\"goed\";a\\b;fout;Vraag \xE9\xE9n\t?\r\n\r\nx;y\r\n");
  const Uitkomst u = Draai({"--json", "v.txt"});
  EXPECT_EQ(u.status, 1);
  EXPECT_EQ(u.uit,
            R"([{"bestand":"v.txt","soort":"vragen","vragen":[)"
            R"({"goed":"\"goed\"","fout1":"a\\b","fout2":"fout","vraag":"Vraag )"
            "\xC3\xA9\xC3\xA9n"
            R"(\u0009?"}],)"
            R"("overgeslagen":[{"regel":3,"reden":"lege regel"},)"
            R"({"regel":4,"reden":"2 velden, er zijn er 4 nodig"}],)"
            R"("meldingen":[{"ernst":"fout","tekst":"Te weinig vragen: er zijn er minstens 5 nodig om te kunnen spelen."}]}])"
            "\n");
}

TEST_F(QuizCheckTest, JsonOfAMenuAndOfAFileThatCannotBeRead) {
  Schrijf("DATA/spelling.txt", Vragen(10));
  Schrijf("MENUS/MENUS.TXT", "Los;x\r\nTaal \xE9\xE9n\r\nSpelling;spelling\r\nLezen;lezen\r\nLeeg\r\n");
  const Uitkomst u = Draai({"--json", "MENUS/MENUS.TXT", "weg.txt"});
  EXPECT_EQ(u.status, 1);
  EXPECT_EQ(u.uit,
            R"([{"bestand":"MENUS/MENUS.TXT","soort":"menu","categorieen":[)"
            R"({"naam":"Taal )" "\xC3\xA9\xC3\xA9n" R"(","onderwerpen":[)"
            R"({"naam":"Spelling","bestand":"spelling.txt","gevonden":true,"vragen":10,"meldingen":[]},)"
            R"({"naam":"Lezen","bestand":"lezen.txt","gevonden":false,"vragen":null,)"
            R"("meldingen":[{"ernst":"fout","tekst":"Dit vragenbestand staat niet in de map DATA."}]}]},)"
            R"({"naam":"Leeg","onderwerpen":[]}],)"
            R"("overgeslagen":[{"regel":1,"reden":"onderwerp boven de eerste categorie; het komt niet in het menu"}],)"
            R"("meldingen":[]},)"
            R"({"bestand":"weg.txt","soort":"vragen","fout":"Dit bestand bestaat niet.","vragen":[],)"
            R"("overgeslagen":[],"meldingen":[]}])"
            "\n");
}

}  // namespace
