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

using namespace std::string_literals;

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

// `n` question lines that are all entries, without a fault, numbered from `van`.
std::string Vragen(int n, int van = 1) {
  std::string s;
  // Three answers equally long and equally far apart: no guessing trick wins.
  for (int i = van; i < van + n; ++i) s += "goed;fout;niet;Vraag " + std::to_string(i) + "?\r\n";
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
                    "* kop\r\n" + Vragen(5) + "\r\n   \r\n" + Vragen(5, 6),
                    0,
                    {"10 vragen\n", "Regel 7: lege regel; het programma slaat hem over (dat geeft niet).\n",
                     "Regel 8: lege regel", "Conclusie: in orde."},
                    {"Regel 1", "Let op", "Fout"}},
        VragenGeval{"too_few_parts_shows_the_line",
                    Vragen(10) + "Parijs;Rome;Hoofdstad van Frankrijk?\r\n",
                    1,
                    {"  Regel 11: Parijs;Rome;Hoofdstad van Frankrijk?\n"
                     "    Fout: Deze regel heeft 3 delen, er zijn er 4 nodig; het programma slaat hem over. "
                     "Er ontbreekt waarschijnlijk een fout antwoord.\n",
                     "niet in orde (1 fout)."},
                    {"velden"}},
        VragenGeval{"a_separator_too_many_at_the_end",
                    Vragen(10) + "a;b;c;d;;\r\nx\r\n",
                    1,
                    {"Regel 11: a;b;c;d;;\n    Fout: Deze regel heeft 5 delen, er zijn er 4 nodig; het programma slaat "
                     "hem over. Er staat een ; te veel aan het eind van de regel; haal die weg.\n",
                     "Regel 12: x\n    Fout: Deze regel heeft 1 deel, er zijn er 4 nodig; het programma slaat hem "
                     "over. Een vraagregel is: goed antwoord;fout antwoord;fout antwoord;vraag.\n"},
                    {}},
        VragenGeval{"semicolon_inside_the_question",
                    Vragen(10) + "Parijs;Rome;Berlijn;Wat is de hoofdstad; van Frankrijk?\r\n",
                    1,
                    {"Fout: Deze regel heeft 5 delen, er zijn er 4 nodig; het programma slaat hem over. Waarschijnlijk "
                     "staat er een ; in de vraag: de delen 4 tot en met 5 (vanaf \"Wat is de hoofdstad\") horen samen "
                     "de vraag te zijn."},
                    {"aan het eind"}},
        VragenGeval{"commas_for_semicolons",
                    Vragen(10) + "Parijs,Rome,Berlijn,Wat is de hoofdstad van Frankrijk, het land met de Eiffeltoren?\r\n",
                    1,
                    {"Regel 11: Parijs,Rome,Berlijn,Wat is de hoofdstad van Frankrijk, het land met...\n",
                     "Fout: Deze regel heeft 1 deel, er zijn er 4 nodig; het programma slaat hem over. Er staan "
                     "komma's waar puntkomma's horen: zet een ; tussen de vier delen.\n"},
                    {}},
        VragenGeval{"empty_answer",
                    Vragen(10) + "Parijs;;Berlijn;Hoofdstad van Frankrijk?\r\n",
                    0,
                    {"Regel 11: Parijs;;Berlijn;Hoofdstad van Frankrijk?\n    Let op: Er is niets ingevuld voor het "
                     "eerste foute antwoord (deel 2); de leerling ziet dan een lege knop.\n",
                     "11 vragen", "bruikbaar (1 waarschuwing)."},
                    {}},
        VragenGeval{"empty_question",
                    Vragen(10) + "Parijs;Rome;Berlijn; \r\n",
                    0,
                    {"Let op: Er is niets ingevuld voor de vraag (deel 4); de leerling ziet een lege vraag.\n"},
                    {}},
        VragenGeval{"right_answer_also_wrong",
                    Vragen(10) + "Parijs;Rome;Parijs;Hoofdstad van Frankrijk?\r\n",
                    0,
                    {"Let op: Het goede antwoord \"Parijs\" staat ook als fout antwoord (deel 3): dan tellen twee "
                     "knoppen als goed. Kies een ander fout antwoord.\n"},
                    {}},
        VragenGeval{"bullets_before_every_line",
                    "\xE2\x80\xA2 Parijs;Rome;Berlijn;Hoofdstad van Frankrijk?\r\n\xE2\x80\xA2 Rome;Parijs;Madrid;Hoofdstad van Itali\xC3\xAB?\r\n" +
                        Vragen(10),
                    0,
                    {"  Regel 1: \xE2\x80\xA2 Parijs;Rome;Berlijn;Hoofdstad van Frankrijk?\n"
                     "    Let op: Voor het goede antwoord staat een opsommingsteken (\xE2\x80\xA2), zoals een "
                     "tekstverwerker dat voor elk item van een lijst zet.",
                     "  Regel 2: \xE2\x80\xA2 Rome;", "bruikbaar (2 waarschuwingen)."},
                    {}},
        VragenGeval{"number_column_of_a_spreadsheet",
                    "1;Parijs;Rome;Berlijn;Hoofdstad van Frankrijk?\r\n" + Vragen(10),
                    1,
                    {"  Regel 1: 1;Parijs;Rome;Berlijn;Hoofdstad van Frankrijk?\n"
                     "    Fout: Deze regel heeft 5 delen, er zijn er 4 nodig; het programma slaat hem over. Het eerste "
                     "deel (1) is een nummer, zoals de kolom met nummers van een spreadsheet."},
                    {"een ; in de vraag"}},
        VragenGeval{"right_answer_differs_in_case_and_blanks",
                    Vragen(10) + "Den Haag;den haag;Utrecht;Waar zit de regering?\r\nDen Haag;DenHaag;Utrecht;Waar staat het paleis?\r\n",
                    0,
                    {"Let op: Het foute antwoord \"den haag\" (deel 2) lijkt op het goede antwoord \"Den Haag\" (alleen "
                     "hoofdletters of spaties verschillen): de leerling ziet twee dezelfde antwoorden, en maar één "
                     "telt als goed.",
                     "Let op: Het foute antwoord \"DenHaag\" (deel 2) lijkt op"},
                    {}},
        VragenGeval{"question_in_the_wrong_place",
                    Vragen(10) + "Wat is de hoofdstad van Frankrijk?;Parijs;Rome;Berlijn\r\n",
                    0,
                    {"Let op: Deel 1 (\"Wat is de hoofdstad van Frankrijk?\") lijkt de vraag, maar de vraag hoort als "
                     "vierde deel achteraan: goed antwoord;fout antwoord;fout antwoord;vraag.\n"},
                    {}},
        VragenGeval{"a_question_as_answer_is_fine_when_the_question_is_last",
                    Vragen(10) + "Hoe gaat het?;Hoe heet je?;Hoe oud ben je?;Wat betekent \"How are you?\"\r\n",
                    0,
                    {"in orde."},
                    {"Let op"}},
        VragenGeval{"blank_before_the_star",
                    " * Vragen over Frankrijk\r\n" + Vragen(10),
                    0,
                    {"Regel 1:  * Vragen over Frankrijk\n    Let op: Voor de * staat een spatie; daardoor is deze "
                     "regel geen commentaar. De * moet het eerste teken van de regel zijn.\n"},
                    {}},
        VragenGeval{"blanks_around_a_part",
                    Vragen(10) + "Parijs ;Rome;Berlijn;Hoofdstad van Frankrijk?\r\n",
                    0,
                    {"Let op: Er staat een spatie aan het begin of eind van het goede antwoord (deel 1): \"Parijs \". "
                     "Haal die spatie weg.\n"},
                    {}},
        VragenGeval{"the_same_question_twice",
                    Vragen(10) + "goed;nee;soms;vraag 3?\r\n",
                    0,
                    {"Regel 11: goed;nee;soms;vraag 3?\n    Let op: Deze vraag staat ook op regel 3.\n"},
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
        VragenGeval{"lf_line_ends", "a;b;c;d?\ne;f;g;h?\n" + Vragen(8), 0, {"10 vragen\n", "in orde."}, {}},
        // The program reads a NUL as an ordinary byte of a question file.
        VragenGeval{"nul_is_an_ordinary_byte",
                    Vragen(9) + std::string("goed\0;fout;onjuist;Vraag?\r\n", 27),
                    0,
                    {"10 vragen\n", "in orde."},
                    {"tekstbestand"}},
        VragenGeval{"utf16_is_named",
                    std::string("\xFF\xFE" "a\0;\0", 6),
                    1,
                    {"UTF-16"},
                    {}},
        VragenGeval{"a_byte_order_mark_is_no_text",
                    "\xEF\xBB\xBF* kop\r\n" + Vragen(10),
                    0,
                    {"10 vragen\n", "in orde."},
                    {"Regel 1"}},
        // Nothing after the end byte is read, so nothing after it is judged.
        VragenGeval{"end_mark_midway_drops_the_rest",
                    Vragen(10) + "\x1A" "kapot;\0\r\n" + Vragen(10),
                    0,
                    {"10 vragen\n", "Let op: Er staat een einde-teken (Ctrl+Z) in regel 11; wat erna staat, leest "
                                    "het programma niet."},
                    {"kapot", "Fout"}},
        // A spreadsheet's empty rows are passed over like empty lines.
        VragenGeval{"empty_rows_of_a_spreadsheet", Vragen(10) + ";;;\r\n;;;\r\n",
                    0,
                    {"Regel 11: alleen puntkomma's (een lege rij uit een spreadsheet); het programma slaat hem over "
                     "(dat geeft niet).\n",
                     "Regel 12: alleen puntkomma's", "in orde."},
                    {"Fout", "Let op"}},
        VragenGeval{"tabs_of_a_spreadsheet", "Parijs\tRome\tBerlijn\tHoofdstad?\r\n" + Vragen(10),
                    1,
                    {"Regel 1: Parijs Rome Berlijn Hoofdstad?\n    Fout: Deze regel heeft 1 deel, er zijn er 4 nodig; "
                     "het programma slaat hem over. Tussen de delen staan tabs in plaats van ;."},
                    {}},
        VragenGeval{"end_mark_at_the_end_is_fine", Vragen(10) + "\x1A", 0, {"in orde."}, {"Ctrl+Z"}}),
    [](const auto& p) { return std::string(p.param.naam); });

// ---- Files that cannot be read, and the call -------------------------------

// True when `s` is UTF-8 text without control bytes but the line feed: what
// a terminal shows as it is.
bool IsLeesbaar(const std::string& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if ((c < 0x20 && c != '\n') || c == 0x7F) return false;
    if (c < 0x80) continue;
    const std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n - 1;
  }
  return true;
}

// A document renamed ".txt" is named with its format and the fix, and none of
// its bytes reach the terminal.
TEST_F(QuizCheckTest, FilesThatAreNoTextAreNamedAndNotPrinted) {
  const std::string junk = "\x01\x02\x1B[2J\x9B\xFF\0;\0;\0;\x07?\r\n"s;
  Schrijf("rtf.txt", "{\\rtf1\\ansi\\deff0 Parijs;Rome;Berlijn;Hoofdstad?\\par\r\n}");
  Schrijf("docx.txt", std::string("PK\x03\x04\x14\0\x06\0", 8) + "word/document.xml" + junk + junk);
  Schrijf("pdf.txt", "%PDF-1.4\r\n" + junk + junk);
  Schrijf("rommel.txt", junk + junk + junk);
  const Uitkomst u = Draai({"rtf.txt", "docx.txt", "pdf.txt", "rommel.txt"});
  EXPECT_EQ(u.status, 1);
  for (const std::string s : {
           "rtf.txt (vragenbestand)\n  0 vragen\n  Fout: Dit is geen platte tekst maar een RTF-bestand (opgemaakte "
           "tekst uit WordPad of Word), met een naam die op .txt eindigt. Het programma leest er niets uit. Open het "
           "in het programma waarmee het gemaakt is en kies Opslaan als, met als type Platte tekst (.txt).\n"
           "  Conclusie: niet in orde (1 fout).",
           "Fout: Dit is geen platte tekst maar een Word-document (.docx)",
           "Fout: Dit is geen platte tekst maar een PDF-bestand",
           "Fout: Dit is geen platte tekst maar iets anders, bijvoorbeeld een plaatje of een programma",
       }) {
    EXPECT_NE(u.uit.find(s), std::string::npos) << s << "\n" << u.uit;
  }
  EXPECT_TRUE(IsLeesbaar(u.uit)) << u.uit;
  EXPECT_EQ(u.uit.find("Regel"), std::string::npos) << u.uit;
  const Uitkomst json = Draai({"--json", "rommel.txt"});
  EXPECT_NE(json.uit.find(R"("vragen":[],"overgeslagen":[],"meldingen":[{"ernst":"fout",)"), std::string::npos) << json.uit;
  EXPECT_NE(json.uit.find(R"("code":"geen-tekst"}]}])"), std::string::npos) << json.uit;
  EXPECT_TRUE(IsLeesbaar(json.uit)) << json.uit;
}

// The menu file saved under another name or in another folder is named as
// such, whether the expected file is checked or the misplaced one.
TEST_F(QuizCheckTest, AMenuFileUnderAnotherNameOrInAnotherFolder) {
  Schrijf("school/DATA/tafels.txt", Vragen(10));
  Schrijf("school/MENUS/MENUS.TXT.txt", "Rekenen\r\nTafels;tafels\r\n");
  Schrijf("klas/DATA/menus.txt", "Rekenen\r\nTafels;tafels\r\n");
  Schrijf("klas/DATA/tafels.txt", Vragen(10));
  const Uitkomst weg = Draai({"school/MENUS/MENUS.TXT", "klas/MENUS/MENUS.TXT"});
  EXPECT_EQ(weg.status, 1);
  EXPECT_NE(weg.uit.find("school/MENUS/MENUS.TXT (menubestand)\n  Fout: Dit bestand bestaat niet. Wel staat er "
                         "\"MENUS/MENUS.TXT.txt\". Het programma leest alleen het bestand MENUS.TXT in de map MENUS, "
                         "naast de map DATA: geef het die naam en zet het daar neer.\n"),
            std::string::npos)
      << weg.uit;
  EXPECT_NE(weg.uit.find("Wel staat er \"DATA/menus.txt\"."), std::string::npos) << weg.uit;
  const Uitkomst json = Draai({"--json", "school/MENUS/MENUS.TXT"});
  EXPECT_NE(json.uit.find(R"("foutcode":"menu-elders")"), std::string::npos) << json.uit;

  const Uitkomst zelf = Draai({"school/MENUS/MENUS.TXT.txt", "klas/DATA/menus.txt"});
  EXPECT_EQ(zelf.status, 1);
  for (const std::string s : {
           "school/MENUS/MENUS.TXT.txt (menubestand)\n",
           "    Onderwerp \"Tafels\" (regel 2): tafels.txt, 10 vragen\n",
           "  Fout: Het programma leest alleen het bestand MENUS.TXT in de map MENUS, naast de map DATA. Dit bestand "
           "heet \"MENUS.TXT.txt\"; geef het de naam MENUS.TXT (Windows verbergt vaak de laatste \".txt\").\n",
           "klas/DATA/menus.txt (menubestand)\n",
           "  Fout: Het programma leest alleen het bestand MENUS.TXT in de map MENUS, naast de map DATA. Dit bestand "
           "staat in de map \"DATA\"; zet het in de map MENUS.\n",
       }) {
    EXPECT_NE(zelf.uit.find(s), std::string::npos) << s << "\n" << zelf.uit;
  }
}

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
  const Uitkomst u = Draai({"--vreemd", "x.txt"});
  EXPECT_EQ(u.status, 2);
  EXPECT_NE(u.fout.find("Gebruik: quiz-check [--json] [BESTAND...]"), std::string::npos) << u.fout;
  EXPECT_EQ(u.uit, "");
}

// Without file names, the content the quiz itself reads: MENUS and DATA
// beside the real program (here a copy of quiz-check, reached by a link).
TEST_F(QuizCheckTest, WithoutFileNamesChecksTheContentBesideTheProgram) {
  fs::create_directories(map_ / "programma");
  fs::copy_file(QUIZ_CHECK, map_ / "programma" / "quiz-check");
  fs::create_symlink(map_ / "programma" / "quiz-check", map_ / "quiz-check");
  Schrijf("programma/DATA/tafels.txt", Vragen(12));
  Schrijf("programma/MENUS/MENUS.TXT", "Rekenen\r\nTafels;tafels\r\n");
  Schrijf("MENUS/MENUS.TXT", "Hier niet\r\n");
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{}, {"--json"}}) {
    std::string opdracht = "cd '" + map_.string() + "' && ./quiz-check";
    for (const std::string& a : args) opdracht += ' ' + a;
    FILE* p = ::popen(opdracht.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string uit;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) uit.append(buf, n);
    const int st = ::pclose(p);
    EXPECT_EQ(WEXITSTATUS(st), 0) << uit;
    EXPECT_NE(uit.find((map_ / "programma" / "MENUS" / "MENUS.TXT").string()), std::string::npos) << uit;
    EXPECT_NE(uit.find(args.empty() ? "tafels.txt, 12 vragen" : "\"vragen\":12"), std::string::npos) << uit;
  }
}

// --voorlezen prints, per entry, what the child hears: the question and the
// answers as core says them, an English part marked, a spelled answer
// spelled; a Windows-1252 file as its letters.
TEST_F(QuizCheckTest, VoorlezenPrintsWhatTheChildHears) {
  Schrijf("engels.txt", "* Onderwerp: Engels\r\n* Voorlezen: Engels\r\n"
                        "dog;duck;v;Wat is \"hond\" in het Engels?\r\n"
                        "donderdag;dinsdag;zaterdag;Wat betekent \"Thursday\" in 1648?\r\n");
  Uitkomst u = Draai({"--voorlezen", "engels.txt"});
  EXPECT_EQ(u.status, 0) << u.fout;
  EXPECT_EQ(u.uit,
            "Zo leest de quiz engels.txt voor, met Engels waar de vraag erom vraagt.\n"
            "Wat de Engelse stem zegt, staat als [Engels: ...].\n"
            "\nregel 3\n"
            "  vraag: Wat is \"hond\" in het Engels?\n"
            "  goed:  [Engels: dog]\n"
            "  fout:  [Engels: duck]\n"
            "  fout:  de letter vee\n"
            "\nregel 4\n"
            "  vraag: Wat betekent [Engels: Thursday] in zestienhonderdachtenveertig?\n"
            "  goed:  donderdag\n"
            "  fout:  dinsdag\n"
            "  fout:  zaterdag\n");

  Schrijf("spellen.txt", "* Voorlezen: spellen\r\nw\xEBl;wel;wil;Caf\xE9 of ...?\r\n");
  u = Draai({"--voorlezen", "spellen.txt"});
  EXPECT_EQ(u.status, 0) << u.fout;
  EXPECT_NE(u.uit.find("met gespelde antwoorden"), std::string::npos) << u.uit;
  EXPECT_NE(u.uit.find("  vraag: Caf\xC3\xA9 of puntje puntje puntje?\n"
                       "  goed:  wee, ee trema, el\n"),
            std::string::npos)
      << u.uit;

  u = Draai({"--voorlezen", "ontbreekt.txt"});
  EXPECT_EQ(u.status, 1);
  EXPECT_NE(u.fout.find("ontbreekt.txt"), std::string::npos) << u.fout;
  u = Draai({"--voorlezen"});
  EXPECT_EQ(u.status, 2);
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
  Schrijf("DATA/tafels.txt", Vragen(12) + "Parijs;Rome\r\n");
  Schrijf("DATA/Breuken.TXT", Vragen(7, 100));
  Schrijf("DATA/weinig.txt", Vragen(3, 200));
  Schrijf("geheim.txt", Vragen(12, 300));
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
           "    Onderwerp \"Tafels\" (regel 4): tafels.txt, 12 vragen\n"
           "      Regel 13 van tafels.txt: Parijs;Rome\n"
           "        Fout: Deze regel heeft 2 delen, er zijn er 4 nodig; het programma slaat hem over.",
           "    Onderwerp \"Breuken\" (regel 5): breuken.txt, 7 vragen\n"
           "      Gevonden als Breuken.TXT (de hoofdletters verschillen; dat geeft niet).\n"
           "      Let op: Genoeg vragen voor 1 speler, maar te weinig voor 2 spelers",
           "    Onderwerp \"Sommen\" (regel 6): sommen.txt\n"
           "      Fout: Dit vragenbestand staat niet in de map DATA; het programma zegt dan \"Dit onderwerp heeft "
           "geen vragen\".\n",
           "    Onderwerp \"Weinig\" (regel 7): weinig.txt, 3 vragen\n"
           "      Fout: Te weinig vragen",
           "    Onderwerp \"Geheim\" (regel 8): ..\\geheim.txt\n"
           "      Fout: Deze bestandsnaam wijst buiten de map DATA",
           "  Categorie \"Taal\" (regel 10): geen onderwerpen; staat in de menubalk als los menu-item\n",
           "  Regel 2 van het menu: Los;tafels\n"
           "    Fout: onderwerp boven de eerste categorie; het komt niet in het menu\n",
           "Conclusie: niet in orde (5 fouten, 1 waarschuwing).",
       }) {
    EXPECT_NE(u.uit.find(s), std::string::npos) << s << "\n" << u.uit;
  }
}

struct MenuGeval {
  const char* naam;
  std::string menu;
  std::vector<std::pair<std::string, std::string>> bestanden;  // in DATA: name, content
  int status;
  std::vector<std::string> verwacht;
  std::vector<std::string> nietVerwacht;
};
void PrintTo(const MenuGeval& g, std::ostream* os) { *os << g.naam; }

class MenuBestandTest : public QuizCheckTest, public testing::WithParamInterface<MenuGeval> {};

// What a teacher is told about a menu and the question files it names.
TEST_P(MenuBestandTest, ReportsTheMenuAsTheProgramBuildsIt) {
  for (const auto& [naam, inhoud] : GetParam().bestanden) Schrijf("DATA/" + naam, inhoud);
  Schrijf("MENUS/MENUS.TXT", GetParam().menu);
  const Uitkomst u = Draai({"MENUS/MENUS.TXT"});
  EXPECT_EQ(u.status, GetParam().status) << u.uit;
  for (const std::string& s : GetParam().verwacht) EXPECT_NE(u.uit.find(s), std::string::npos) << s << "\n" << u.uit;
  for (const std::string& s : GetParam().nietVerwacht) EXPECT_EQ(u.uit.find(s), std::string::npos) << s << "\n" << u.uit;
}

const std::string Kop = "Verkeer\r\n";

INSTANTIATE_TEST_SUITE_P(
    Tabel, MenuBestandTest,
    testing::Values(
        MenuGeval{"txt_written_in_the_menu", Kop + "Borden;verkeer.txt\r\n", {{"verkeer.txt", Vragen(10)}}, 1,
                  {"Onderwerp \"Borden\" (regel 2): verkeer.txt.txt\n      Fout: Dit vragenbestand staat niet in de map "
                   "DATA; het programma zegt dan \"Dit onderwerp heeft geen vragen\". In het menu staat \".txt\" achter "
                   "de naam, en het programma zet er zelf nog eens \".txt\" achter. Schrijf in het menu alleen "
                   "\"verkeer\".\n"},
                  {}},
        MenuGeval{"file_saved_without_txt", Kop + "Borden;verkeer\r\n", {{"verkeer", Vragen(10)}}, 1,
                  {"Fout: Dit vragenbestand staat niet in de map DATA; het programma zegt dan \"Dit onderwerp heeft "
                   "geen vragen\". In de map DATA staat \"verkeer\" zonder \".txt\" (Windows verbergt dat vaak). Geef "
                   "het bestand de naam \"verkeer.txt\".\n"},
                  {}},
        MenuGeval{"file_saved_with_a_blank_before_txt", Kop + "Borden;verkeer\r\n", {{"verkeer .txt", Vragen(10)}}, 1,
                  {"In de map DATA staat \"verkeer .txt\", met een spatie voor \".txt\"; haal die spatie weg.\n"},
                  {}},
        MenuGeval{"a_name_two_letters_off", Kop + "Borden;verkeersborden\r\n", {{"verkeersbord.txt", Vragen(10)}}, 1,
                  {"geen vragen\". Bedoelt u verkeersbord.txt?\n"},
                  {}},
        MenuGeval{"a_short_name_far_off_gets_no_guess", Kop + "Borden;fiets\r\n", {{"auto.txt", Vragen(10)}}, 1,
                  {"geen vragen\".\n"},
                  {"Bedoelt"}},
        // A menu saved in Windows-1252 names a file that Linux names in UTF-8.
        // A Mac writes the accent as a mark of its own; the quiz finds the file.
        MenuGeval{"accent_written_apart_in_the_file_name", "Provincies\r\nFriesland;frysl\xC3\xA2n\r\n",
                  {{"frysla\xCC\x82n.txt", Vragen(10)}}, 0,
                  {"fryslân.txt, 10 vragen\n      Gevonden als frysla\xCC\x82n.txt (in de bestandsnaam staat het accent "
                   "als los teken achter de letter, zoals een Mac dat schrijft;",
                   "in orde."},
                  {"Fout"}},
        MenuGeval{"accented_name_from_a_windows_1252_menu", "Provincies\r\nFriesland;frysl\xE2n\r\n",
                  {{"fryslân.txt", Vragen(10)}}, 0,
                  {"Onderwerp \"Friesland\" (regel 2): fryslân.txt, 10 vragen\n      Gevonden als fryslân.txt (het "
                   "menu is in een andere tekenset opgeslagen; dat geeft niet, maar namen zonder accenten zijn het "
                   "veiligst).\n",
                   "in orde."},
                  {"Fout"}},
        MenuGeval{"a_name_that_differs_in_an_accent", "Provincies\r\nFriesland;fryslan\r\n",
                  {{"fryslân.txt", Vragen(10)}}, 1,
                  {"Bedoelt u fryslân.txt? (De naam verschilt alleen in accenten; namen zonder accenten zijn het "
                   "veiligst.)\n"},
                  {}},
        MenuGeval{"blank_before_the_file_name", Kop + "Borden; verkeer\r\n", {{"verkeer.txt", Vragen(10)}}, 1,
                  {"    Onderwerp \"Borden\" (regel 2):  verkeer.txt\n      Let op: Er staat een spatie aan het begin of "
                   "eind van de bestandsnaam \" verkeer\"; het programma zoekt dan \" verkeer.txt\". Haal die spatie "
                   "weg.\n",
                   "In het menu staat een spatie aan het begin of eind van de bestandsnaam; haal die weg.\n"},
                  {}},
        MenuGeval{"blanks_around_names", "Verkeer \r\n Borden;verkeer\r\n", {{"verkeer.txt", Vragen(10)}}, 0,
                  {"  Categorie \"Verkeer \" (regel 1)\n    Let op: Er staat een spatie aan het begin of eind van de "
                   "categorie \"Verkeer \". Haal die spatie weg.\n",
                   "    Onderwerp \" Borden\" (regel 2): verkeer.txt, 10 vragen\n      Let op: Er staat een spatie aan het "
                   "begin of eind van het onderwerp \" Borden\". Haal die spatie weg.\n"},
                  {}},
        MenuGeval{"blank_before_the_star", " * Menu van groep 5\r\n" + Kop + "Borden;verkeer\r\n",
                  {{"verkeer.txt", Vragen(10)}}, 0,
                  {"  Categorie \" * Menu van groep 5\" (regel 1): geen onderwerpen; staat in de menubalk als los "
                   "menu-item\n    Let op: Voor de * staat een spatie; daardoor is deze regel geen commentaar, maar komt "
                   "hij in het menu."},
                  {}},
        MenuGeval{"a_line_of_blanks", Kop + "Borden;verkeer\r\n   \r\nFietsen;fietsen\r\n",
                  {{"verkeer.txt", Vragen(10)}, {"fietsen.txt", Vragen(10, 20)}}, 0,
                  {"  Categorie \"   \" (regel 3)\n    Let op: Deze regel bevat alleen spaties; daardoor komt er een "
                   "categorie zonder naam in de menubalk, met de onderwerpen die eronder staan. Maak de regel "
                   "helemaal leeg.\n"},
                  {}},
        MenuGeval{"a_category_named_twice", Kop + "Borden;verkeer\r\nverkeer\r\nFietsen;fietsen\r\n",
                  {{"verkeer.txt", Vragen(10)}, {"fietsen.txt", Vragen(10, 20)}}, 0,
                  {"  Categorie \"verkeer\" (regel 3)\n    Let op: De categorie \"verkeer\" staat ook op regel 1; in de "
                   "menubalk staat ze dan twee keer. Zet de onderwerpen onder één categorie.\n"},
                  {}},
        MenuGeval{"a_subject_without_a_name", Kop + ";verkeer\r\n", {{"verkeer.txt", Vragen(10)}}, 0,
                  {"    Onderwerp \"\" (regel 2): verkeer.txt, 10 vragen\n      Let op: Dit onderwerp heeft geen naam: vóór de ; staat niets. "
                   "Het staat als lege regel in het menu.\n"},
                  {}},
        MenuGeval{"the_same_question_in_two_subjects", Kop + "Borden;verkeer\r\nFietsen;fietsen\r\n",
                  {{"verkeer.txt", Vragen(10)}, {"fietsen.txt", Vragen(10, 10)}}, 0,
                  {"    Onderwerp \"Fietsen\" (regel 3): fietsen.txt, 10 vragen\n      Regel 1 van fietsen.txt: "
                   "goed;fout;niet;Vraag 10?\n        Let op: Deze vraag staat ook in het onderwerp \"Borden\" "
                   "(regel 10 van verkeer.txt).\n"},
                  {"Regel 2 van fietsen"}},
        MenuGeval{"one_file_for_two_subjects_is_no_repeat", Kop + "Borden;verkeer\r\nOok borden;verkeer\r\n",
                  {{"verkeer.txt", Vragen(10)}}, 0, {"in orde."}, {"staat ook"}},
        MenuGeval{"a_comma_for_the_semicolon", Kop + "Borden,verkeer\r\n", {{"verkeer.txt", Vragen(10)}}, 1,
                  {"  Categorie \"Borden,verkeer\" (regel 2): geen onderwerpen; staat in de menubalk als los "
                   "menu-item\n    Fout: Hier staat een komma waar een ; hoort: zo wordt \"Borden,verkeer\" een "
                   "categorie zonder onderwerpen, een menu-item in de menubalk dat niets doet, in plaats van het "
                   "onderwerp \"Borden\". Schrijf Borden;verkeer.\n"},
                  {}},
        MenuGeval{"a_byte_order_mark_is_no_text", "\xEF\xBB\xBF" + Kop + "Borden;verkeer\r\n",
                  {{"verkeer.txt", "\xEF\xBB\xBF" + Vragen(10)}}, 0,
                  {"  Categorie \"Verkeer\" (regel 1)\n", "in orde."}, {}}),
    [](const auto& p) { return std::string(p.param.naam); });

#ifdef QUIZ_TEKSTMAAT
// Texts that the window cannot show whole, measured with its own fonts; the
// texts just inside each limit pass.
TEST_F(QuizCheckTest, TextsThatDoNotFitTheWindow) {
  std::string vraag;
  for (int i = 0; i < 12; ++i) vraag += "Welk woord hoort hier niet bij in dit rijtje ";
  Schrijf("DATA/lang.txt", Vragen(10) +
                               "Een fiets met een bel, een bagagedrager en twee lampen;nee;ja;Wat is veilig?\r\n"
                               "ja;nee;soms;" + vraag + "?\r\n"
                               "Een fiets met een bel;nee;ja;Kort genoeg?\r\n"
                               "De Tachtigjarige Oorlog met Spanje;nee;ja;Welke oorlog?\r\n");
  Schrijf("MENUS/MENUS.TXT", "Natuur en geschiedenis\r\nGeschiedenis van Nederland (groep 6-8);lang\r\n"
                             "Kort\r\nLang;lang\r\n");
  const Uitkomst u = Draai({"MENUS/MENUS.TXT"});
  for (const std::string s : {
           "Let op: Het antwoord \"Een fiets met een bel, een bagagedrager en twee lampen\" (deel 1) is te breed "
           "voor de antwoordknop; het valt er rechts af. Maak het korter.\n",
           "Let op: De vraag is te lang: niet alles past in het vraagvak van het scherm. Maak de vraag korter.\n",
           "Regel 14 van lang.txt: De Tachtigjarige Oorlog met Spanje;nee;ja;Welke oorlog?\n"
           "        Let op: De regel \"Niet goed, het moest zijn: De Tachtigjarige Oorlog met Spanje\", die na een "
           "fout antwoord onder de antwoorden staat, is te breed voor het scherm (401 beeldpunten); hij valt er links "
           "en rechts af. Maak het goede antwoord korter.\n",
           "    Onderwerp \"Geschiedenis van Nederland (groep 6-8)\" (regel 2): lang.txt, 14 vragen\n"
           "      Let op: De titel \"Natuur en geschiedenis - Geschiedenis van Nederland (groep 6-8)\" is te breed voor de titelregel boven de vraag "
           "(400 beeldpunten). Maak de naam van de categorie of het onderwerp korter.\n",
       }) {
    EXPECT_NE(u.uit.find(s), std::string::npos) << s << "\n" << u.uit;
  }
  EXPECT_EQ(u.uit.find("De titel \"Kort - Lang\""), std::string::npos) << u.uit;
  EXPECT_EQ(u.uit.find("Een fiets met een bel\" (deel 1)"), std::string::npos) << u.uit;
  EXPECT_EQ(u.uit.find("zijn: Een fiets met een bel\""), std::string::npos) << u.uit;
  EXPECT_EQ(u.uit.find("Antwoord \"De Tachtigjarige"), std::string::npos) << u.uit;
  EXPECT_EQ(u.status, 0);
  // The code that the Vragenmaker and scripts go by.
  const Uitkomst json = Draai({"--json", "DATA/lang.txt"});
  EXPECT_NE(json.uit.find(R"("code":"oordeel-te-breed","regel":14})"), std::string::npos) << json.uit;
}

// Categories that the menu bar of a 1024-pixel screen cannot hold: each long
// name takes some 40 % of it, so the third and everything after it go behind
// the bar's "»" button. The finding stands under the third category, in the
// text and in the JSON alike.
TEST_F(QuizCheckTest, CategoriesBeyondTheMenuBar) {
  Schrijf("DATA/tafels.txt", Vragen(20));
  const std::string lang = "Wereldori\xC3\xABntatie, natuur en techniek voor groep ";
  Schrijf("MENUS/MENUS.TXT", "* Te veel\r\n" + lang + "5 en 6 (herhaling)\r\nTafels;tafels\r\n" + lang +
                                 "7 en 8 (herhaling)\r\nTafels;tafels\r\n" + lang + "8 (toets)\r\nTafels;tafels\r\n" +
                                 "Rekenen\r\nTafels;tafels\r\n");
  const Uitkomst u = Draai({"MENUS/MENUS.TXT"});
  const std::string melding = "  Categorie \"" + lang + "8 (toets)\" (regel 6)\n"
      "    Let op: Op een scherm van 1024 beeldpunten breed past de menubalk niet: de categorie \"" + lang +
      "8 (toets)\" en alles wat erna komt (ook Opties en Help) staan achter de knop \"\xC2\xBB\" rechts in de "
      "menubalk, en een kind ziet ze niet. Gebruik minder categorie\xC3\xABn of kortere namen.\n";
  EXPECT_NE(u.uit.find(melding), std::string::npos) << u.uit;
  EXPECT_EQ(u.uit.find("menubalk niet"), u.uit.rfind("menubalk niet")) << u.uit;  // once
  EXPECT_EQ(u.status, 0);
  const Uitkomst json = Draai({"--json", "MENUS/MENUS.TXT"});
  EXPECT_NE(json.uit.find(R"( kortere namen.","code":"menubalk-te-vol","regel":6})"), std::string::npos) << json.uit;
  // Short names all stand.
  Schrijf("MENUS/MENUS.TXT", "Rekenen\r\nTafels;tafels\r\nTaal\r\nTafels;tafels\r\n");
  EXPECT_EQ(Draai({"--json", "MENUS/MENUS.TXT"}).uit.find("menubalk-te-vol"), std::string::npos);
}
#endif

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
  Schrijf("v.txt", "* kop\r\n\"goed\";a\\b;fout;Vraag \xE9\xE9n\t?\r\n\r\nx;y\r\ngoed;;fout;Vraag?\r\n");
  const Uitkomst u = Draai({"--json", "v.txt"});
  EXPECT_EQ(u.status, 1);
  EXPECT_EQ(u.uit,
            R"([{"bestand":"v.txt","soort":"vragen","vragen":[)"
            R"({"goed":"\"goed\"","fout1":"a\\b","fout2":"fout","vraag":"Vraag )"
            "\xC3\xA9\xC3\xA9n"
            R"(\u0009?"},)"
            R"({"goed":"goed","fout1":"","fout2":"fout","vraag":"Vraag?"}],)"
            R"("overgeslagen":[{"regel":3,"reden":"lege regel","code":"lege-regel"},)"
            R"({"regel":4,"reden":"Deze regel heeft 2 delen, er zijn er 4 nodig; het programma slaat hem over. )"
            R"(Een vraagregel is: goed antwoord;fout antwoord;fout antwoord;vraag.","code":"aantal-delen"}],)"
            R"("meldingen":[{"ernst":"waarschuwing","tekst":"Er is niets ingevuld voor het eerste foute antwoord )"
            R"((deel 2); de leerling ziet dan een lege knop.","code":"leeg-deel","regel":5},)"
            R"({"ernst":"fout","tekst":"Te weinig vragen: er zijn er minstens 5 nodig om te kunnen spelen.",)"
            R"("code":"te-weinig-vragen"}]}])"
            "\n");
}

// Lines passed over for a spreadsheet's or a paste's reasons are listed as
// passed over, each with its code; the warnings on entries are findings.
TEST_F(QuizCheckTest, JsonListsTheLinesPassedOverWithTheirCodes) {
  Schrijf("v.txt", "Parijs\tRome\tBerlijn\tHoofdstad?\r\n;;;\r\nja;nee;soms;Wat is de hoofdstad\r\nvan Frankrijk?\r\n" +
                       Vragen(10));
  const Uitkomst u = Draai({"--json", "v.txt"});
  EXPECT_EQ(u.status, 1);
  for (const std::string s : {
           R"("overgeslagen":[{"regel":1,)", R"("code":"tabs"},{"regel":2,)", R"("code":"lege-rij"},{"regel":4,)",
           R"("code":"regel-afgebroken"}],"meldingen":[{"ernst":"waarschuwing","tekst":"De vraag gaat verder op )"
           R"(regel 4; de leerling ziet alleen \"Wat is de hoofdstad\". Zet de twee regels op één regel.",)"
           R"("code":"regel-afgebroken","regel":3}])",
       }) {
    EXPECT_NE(u.uit.find(s), std::string::npos) << s << "\n" << u.uit;
  }
  // The new kinds have their codes too: a comment marked with "#" is a line
  // passed over, a bullet before the right answer a finding on its line.
  Schrijf("w.txt", "# Europa\r\n\xE2\x80\xA2 Parijs;Rome;Berlijn;Hoofdstad?\r\n" + Vragen(10));
  const Uitkomst w = Draai({"--json", "w.txt"});
  for (const std::string s : {R"({"regel":1,"reden":"Deze regel begint met #;)", R"("code":"ander-commentaar"})",
                              R"("code":"opsommingsteken","regel":2})"}) {
    EXPECT_NE(w.uit.find(s), std::string::npos) << s << "\n" << w.uit;
  }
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
            R"("meldingen":[{"ernst":"fout","tekst":"Dit vragenbestand staat niet in de map DATA; het programma zegt )"
            R"(dan \"Dit onderwerp heeft geen vragen\".","code":"niet-gevonden"}]}]},)"
            R"({"naam":"Leeg","onderwerpen":[]}],)"
            R"("overgeslagen":[{"regel":1,"reden":"onderwerp boven de eerste categorie; het komt niet in het menu",)"
            R"("code":"onderwerp-boven-categorie"}],)"
            R"("meldingen":[]},)"
            R"({"bestand":"weg.txt","soort":"vragen","fout":"Dit bestand bestaat niet.","foutcode":"niet-gevonden",)"
            R"("vragen":[],)"
            R"("overgeslagen":[],"meldingen":[]}])"
            "\n");
}

}  // namespace
