#include "tools/Controle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace quiz::check {
namespace {

using namespace std::string_literals;

namespace fs = std::filesystem;

struct SoortGeval {
  const char* naam;
  std::string pad;
  Soort soort;
};
void PrintTo(const SoortGeval& g, std::ostream* os) { *os << g.naam; }

class BepaalSoortTest : public testing::TestWithParam<SoortGeval> {};

// Only the base name MENUS.TXT, in any case, makes a menu file.
TEST_P(BepaalSoortTest, TellsMenuFilesFromQuestionFiles) {
  EXPECT_EQ(BepaalSoort(GetParam().pad), GetParam().soort);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, BepaalSoortTest,
    testing::Values(SoortGeval{"as_spelled", "MENUS.TXT", Soort::Menu},
                    SoortGeval{"other_case_in_folder", "/school/MENUS/Menus.txt", Soort::Menu},
                    SoortGeval{"longer_name", "OUDMENUS.TXT", Soort::Vragen},
                    SoortGeval{"other_extension", "MENUS.TXT.bak", Soort::Vragen},
                    SoortGeval{"hidden_extension_twice", "MENUS/MENUS.TXT.txt", Soort::Menu},
                    SoortGeval{"second_download", "DATA/menus (1).txt", Soort::Menu},
                    SoortGeval{"question_file_downloaded_twice", "DATA/tafels (1).txt", Soort::Vragen},
                    SoortGeval{"folder_named_menus_txt", "MENUS.TXT/", Soort::Vragen}),
    [](const auto& p) { return std::string(p.param.naam); });

// The verdict after a wrong answer, "Niet goed, het moest zijn: " and the
// right answer, must fit the info line. The measure here counts bytes (the
// line holds 40), so that the judging shows without fonts.
struct BytesMaat : TekstMaat {
  bool Past(Plek, std::string_view) const override { return true; }
  bool PastInforegel(std::string_view utf8) const override { return utf8.size() <= 40; }
};
// A measure written before the info line was measured: it knows Past alone.
struct AlleenPlekkenMaat : TekstMaat {
  bool Past(Plek, std::string_view) const override { return true; }
};

struct OordeelGeval {
  const char* naam;
  std::string regel;           // a question line, in the file's bytes
  bool alleenPlekken = false;  // measured with AlleenPlekkenMaat
  std::string verwacht;        // the finding's text; empty: none
};
void PrintTo(const OordeelGeval& g, std::ostream* os) { *os << g.naam; }

class OordeelTest : public testing::TestWithParam<OordeelGeval> {};

TEST_P(OordeelTest, TheVerdictWithTheRightAnswerMustFitTheInfoLine) {
  const OordeelGeval& g = GetParam();
  const BytesMaat bytes;
  const AlleenPlekkenMaat plekken;
  const TekstMaat& maat = g.alleenPlekken ? static_cast<const TekstMaat&>(plekken) : bytes;
  const VragenOordeel o = BeoordeelVragen("* kop\r\n" + g.regel + "\r\n", &maat);
  std::vector<Bevinding> gevonden;
  for (const Bevinding& b : o.bevindingen) {
    if (b.code == code::OordeelTeBreed) gevonden.push_back(b);
  }
  if (g.verwacht.empty()) {
    EXPECT_TRUE(gevonden.empty()) << gevonden.front().tekst;
    return;
  }
  ASSERT_EQ(gevonden.size(), 1u);
  EXPECT_EQ(gevonden[0].regel, 2u);
  EXPECT_EQ(gevonden[0].ernst, Ernst::LetOp);
  EXPECT_EQ(gevonden[0].tekst, g.verwacht);
  EXPECT_EQ(gevonden[0].regelTekst, g.regel);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, OordeelTest,
    testing::Values(
        OordeelGeval{"fits_to_the_last_byte", "Koning Willem;Jan;Piet;Wie?", false, ""},
        OordeelGeval{"one_byte_too_wide", "Koning Willem!;Jan;Piet;Wie?", false,
                     "De regel \"Niet goed, het moest zijn: Koning Willem!\", die na een fout antwoord onder de "
                     "antwoorden staat, is te breed voor het scherm (401 beeldpunten); hij valt er links en rechts "
                     "af. Maak het goede antwoord korter."},
        // Measured as the window shows it: the e acute of Windows-1252 is
        // two bytes in UTF-8.
        OordeelGeval{"measured_decoded", "Caf\xE9s au lait;Jan;Piet;Wat?", false,
                     "De regel \"Niet goed, het moest zijn: Caf\xC3\xA9s au lait\", die na een fout antwoord "
                     "onder de antwoorden staat, is te breed voor het scherm (401 beeldpunten); hij valt er links "
                     "en rechts af. Maak het goede antwoord korter."},
        OordeelGeval{"wrong_answers_are_never_shown_there", "Jan;Koning Willem de Eerste;Koning Willem de Tweede;Wie?",
                     false, ""},
        OordeelGeval{"a_measure_without_the_info_line_leaves_it_out", "Koning Willem de Eerste;Jan;Piet;Wie?", true,
                     ""}),
    [](const auto& p) { return std::string(p.param.naam); });

// Read failures cannot be made on disk when the tests run as root, so the
// read is replaced: it fails for the file whose name ends in `naam`.
LeesFunctie FaaltVoor(std::string naam, int foutcode) {
  return [naam, foutcode](int fd, void* buf, std::size_t n) -> ssize_t {
    const std::string pad = fs::read_symlink("/proc/self/fd/" + std::to_string(fd)).string();
    if (pad.ends_with(naam)) {
      errno = foutcode;
      return -1;
    }
    return ::read(fd, buf, n);
  };
}

class LeesFoutTest : public testing::Test {
 protected:
  void SetUp() override {
    map_ = fs::temp_directory_path() / ("controle-" + std::to_string(::getpid()));
    fs::create_directories(map_ / "DATA");
    fs::create_directories(map_ / "MENUS");
    std::string vragen;
    for (int i = 0; i < 10; ++i) vragen += "g;f;f;v\r\n";
    Schrijf("DATA/tafels.txt", vragen);
    Schrijf("DATA/sommen.txt", vragen);
    Schrijf("MENUS/MENUS.TXT", "Rekenen\r\nTafels;tafels\r\nSommen;sommen\r\n");
  }
  void TearDown() override { fs::remove_all(map_); }
  void Schrijf(const std::string& naam, const std::string& inhoud) {
    std::ofstream(map_ / naam, std::ios::binary) << inhoud;
  }
  std::string Pad(const std::string& naam) const { return (map_ / naam).string(); }
  fs::path map_;
};

// quiz-check counts the questions the program reads, in the sample content
// and the fuzzers' seed files (BOMs, NULs, end bytes, odd line ends).
TEST(Overeenstemming, QuizCheckCountsWhatTheProgramReads) {
  std::size_t bestanden = 0;
  for (const char* map : {"DATA", "fuzz/zaad/vragen"}) {
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(QUIZ_BRON) / map)) {
      SCOPED_TRACE(e.path().string());
      VraagVoorraad voorraad;
      LeesVragenBestand(e.path().string(), voorraad);
      const Verslag v = Controleer(e.path().string());
      ASSERT_FALSE(v.fout);
      EXPECT_EQ(v.vragen.Aantal(), voorraad.Aantal());
      std::string inhoud;
      LeesBestand(e.path().string(), inhoud);
      EXPECT_EQ(BeoordeelVragen(inhoud).vragen, voorraad.Aantal());
      ++bestanden;
    }
  }
  EXPECT_GT(bestanden, 10u);
  // And the lines that quiz-check has something to say about.
  for (const std::string& inhoud : {
           std::string(" *g;f;f;v?\r\n   \r\n;;;\r\n;f;f;v?\r\ng;f;f; \r\n"),
           std::string("\xEF\xBB\xBF*kop\r\ng;g;f;v?\r\nv?;g;f;f\r\n g ;f;f;v?;\r\n"),
           std::string("g\0;f;f;v?\n\rg;f;f;v?\x1ag;f;f;w?\r\n", 30),
           std::string("a,b,c,d\r\ng;f;f;v;?\r\ng;f;f;v;;\r\ng;f;f;v?\r\ng;f;f;v?\r\n"),
       }) {
    SCOPED_TRACE(testing::PrintToString(inhoud));
    VraagVoorraad voorraad;
    voorraad.Vul(inhoud);
    EXPECT_EQ(BeoordeelVragen(inhoud).vragen, voorraad.Aantal());
  }
}

// A file judged again from the memory of its lines gets exactly the findings
// of a fresh check, after edits that move lines, repeat them and change what
// stands around them.
TEST(RegelGeheugenTest, JudgingFromMemoryGivesTheFindingsOfAFreshCheck) {
  // Short texts fit, long ones do not, so that measured findings are in play.
  struct KortMaat : TekstMaat {
    bool Past(Plek, std::string_view utf8) const override { return utf8.size() <= 24; }
    bool PastInforegel(std::string_view utf8) const override { return utf8.size() <= 40; }
  } maat;
  std::string tafels;
  for (int i = 2; i <= 13; ++i) {
    tafels += std::to_string(3 * i) + ";" + std::to_string(3 * i - 3) + ";" + std::to_string(3 * i + 3) + ";" +
              std::to_string(i) + " x 3 =\r\n";
  }
  const std::string vorm = "goed;fout;onjuist;Vraag 1?\r\n";
  const std::vector<std::pair<const char*, std::string>> versies = {
      {"as_written", tafels},
      {"a line changed", "6;3;9;2 x 3 =\r\n" + tafels.substr(tafels.find('\n') + 1) + "goed;goed;f;Hoe lang duurt "
                                                                                         "een heel schooljaar?\r\n"},
      {"the same line twice, lower down", tafels + tafels.substr(0, tafels.find('\n') + 1)},
      {"lines moved", vorm + tafels + vorm},
      {"a header above them", "Vraag;Goed;Fout;Fout\r\n" + vorm + tafels},
      {"the header gone again", vorm + tafels},
      {"a line broken in two", "goed;fout;onjuist;Hoe heet de\r\nhoofdstad?\r\n" + tafels},
      {"too few", vorm},
      {"empty", ""},
      {"as written again", tafels},
  };
  RegelGeheugen geheugen;
  for (const auto& [naam, inhoud] : versies) {
    SCOPED_TRACE(naam);
    geheugen.Opruimen();
    const VragenOordeel vers = BeoordeelVragen(inhoud, &maat);
    // Twice: the second time every line comes from memory.
    for (int keer = 0; keer < 2; ++keer) {
      const VragenOordeel o = BeoordeelVragen(inhoud, &maat, &geheugen);
      EXPECT_EQ(o.vragen, vers.vragen);
      ASSERT_EQ(o.bevindingen.size(), vers.bevindingen.size());
      for (std::size_t i = 0; i < o.bevindingen.size(); ++i) {
        const Bevinding &a = o.bevindingen[i], &b = vers.bevindingen[i];
        EXPECT_EQ(std::tie(a.regel, a.ernst, a.code, a.tekst, a.regelTekst),
                  std::tie(b.regel, b.ernst, b.code, b.tekst, b.regelTekst))
            << b.code << " on line " << b.regel;
      }
      ASSERT_EQ(o.vraagTeksten.size(), vers.vraagTeksten.size());
      for (std::size_t i = 0; i < o.vraagTeksten.size(); ++i) {
        EXPECT_EQ(o.vraagTeksten[i].vorm, vers.vraagTeksten[i].vorm);
        EXPECT_EQ(o.vraagTeksten[i].regel, vers.vraagTeksten[i].regel);
      }
    }
  }
  // The memory keeps the lines of what it judged last, not of every version.
  geheugen.Opruimen();
  EXPECT_EQ(geheugen.Omvang(), 12u);
}

// ---- The kinds of mistake, in memory -----------------------------------------

// A finding expected: its code, line (0: the file or subject) and severity.
struct Verwacht {
  std::string code;
  std::size_t regel;
  Ernst ernst;
};

struct KindGeval {
  const char* naam;
  std::string inhoud;
  std::vector<Verwacht> verwacht;  // empty: none of the codes below
  std::string stuk = {};           // a piece of the first expected finding's text
};
void PrintTo(const KindGeval& g, std::ostream* os) { *os << g.naam; }

// The codes of the kinds below; a row without findings must give none of them.
const char* const SoortCodes[] = {
    code::Utf16, code::GeenTekst, code::Tabs, code::RegelAfgebroken, code::LegeRij, code::Kopregel,
    code::Aanhalingstekens, code::Nummering, code::NummerVerraadt, code::SterVoorAntwoord,
    code::GemengdeTekenset, code::VerminkteLetters, code::PuntkommaInVraag, code::DataVoorNaam,
    code::Omgewisseld, code::OnzichtbaarTeken, code::DownloadNaam, code::AndereVersie, code::KommaInMenu,
    code::NietGevonden, code::AantalDelen, code::GoedAlsFout, code::AlleenAccent, code::Opsommingsteken,
    code::Opsomming, code::VerlorenLetters, code::DatumVoorBreuk, code::AnderCommentaar, code::NogInvullen,
    code::Voorleesregel, code::Nummerkolom, code::DubbeleVraag, code::TweeOnderwerpen, code::Conflictkopie,
    code::Werkbladnaam, code::Opgemaakt, code::MapDieper};

void VergelijkBevindingen(const std::vector<Bevinding>& gevonden, const KindGeval& g) {
  std::vector<const Bevinding*> relevant;
  for (const Bevinding& b : gevonden) {
    for (const char* c : SoortCodes) {
      if (b.code == c) relevant.push_back(&b);
    }
  }
  std::string lijst;
  for (const Bevinding* b : relevant) lijst += b->code + " r" + std::to_string(b->regel) + ": " + b->tekst + "\n";
  ASSERT_EQ(relevant.size(), g.verwacht.size()) << lijst;
  for (std::size_t i = 0; i < relevant.size(); ++i) {
    EXPECT_EQ(relevant[i]->code, g.verwacht[i].code) << lijst;
    EXPECT_EQ(relevant[i]->regel, g.verwacht[i].regel) << lijst;
    EXPECT_EQ(relevant[i]->ernst, g.verwacht[i].ernst) << lijst;
  }
  if (!g.stuk.empty()) {
    EXPECT_NE(relevant.at(0)->tekst.find(g.stuk), std::string::npos) << lijst;
  }
}

// Ten questions without a fault, after the line or lines a row is about.
std::string Tien() {
  std::string s;
  for (int i = 1; i <= 10; ++i) s += "goed;fout;onjuist;Vraag " + std::to_string(i) + "?\r\n";
  return s;
}

class VragenSoortTest : public testing::TestWithParam<KindGeval> {};

// Each kind of mistake made with Word, a spreadsheet or pasted text gets its
// own code on its line; the look-alikes that are fine get none.
TEST_P(VragenSoortTest, EachKindOfMistakeHasItsCodeAndLine) {
  const VragenOordeel o = BeoordeelVragen(GetParam().inhoud);
  VergelijkBevindingen(o.bevindingen, GetParam());
  if (!GetParam().verwacht.empty() &&
      (GetParam().verwacht[0].code == code::GeenTekst || GetParam().verwacht[0].code == code::Utf16)) {
    // A file that is no text: no line of it is judged, nothing is counted.
    EXPECT_EQ(o.bevindingen.size(), 1u);
    EXPECT_EQ(o.vragen, 0u);
  }
}

const std::string Zip = std::string("PK\x03\x04\x14\0\x06\0", 8);

INSTANTIATE_TEST_SUITE_P(
    Tabel, VragenSoortTest,
    testing::Values(
        // Files that are not what their name says.
        KindGeval{"rtf", "{\\rtf1\\ansi Parijs;Rome;Berlijn;Hoofdstad?\\par\r\n}" + Tien(),
                  {{code::GeenTekst, 0, Ernst::Fout}}, "RTF-bestand"},
        KindGeval{"word_97", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0;\0", 11) + Tien(),
                  {{code::GeenTekst, 0, Ernst::Fout}}, "Word-document (.doc)"},
        KindGeval{"docx", Zip + "word/document.xml", {{code::GeenTekst, 0, Ernst::Fout}}, "Platte tekst"},
        KindGeval{"pdf", "%PDF-1.7\r\n" + Tien(), {{code::GeenTekst, 0, Ernst::Fout}}, "PDF-bestand"},
        KindGeval{"picture", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0\0\0\x01\0\x08\x06\0\0"s,
                  {{code::GeenTekst, 0, Ernst::Fout}}, "plaatje"},
        KindGeval{"utf16_without_bom", std::string("a\0;\0b\0;\0c\0;\0d\0?\0\r\0\n\0", 20),
                  {{code::Utf16, 0, Ernst::Fout}}, "UTF-16"},
        // Spreadsheet exports.
        KindGeval{"tabs", "Parijs\tRome\tBerlijn\tHoofdstad van Frankrijk?\r\n" + Tien(),
                  {{code::Tabs, 1, Ernst::Fout}}, "tabs in plaats van ;"},
        KindGeval{"header_row_read_as_a_question", "Goed;Fout 1;Fout 2;Vraag\r\n" + Tien(),
                  {{code::Kopregel, 1, Ernst::LetOp}}, "kopregel"},
        KindGeval{"header_row_passed_over", "Vraag;Antwoord;Fout;Fout;Fout\r\n" + Tien(),
                  {{code::Kopregel, 1, Ernst::Info}}},
        KindGeval{"header_words_below_the_first_line_are_a_question", Tien() + "goed;fout;fout;Vraag\r\n", {}},
        KindGeval{"empty_rows", Tien() + ";;;\r\n ; ;\r\n", {{code::LegeRij, 11, Ernst::Info}, {code::LegeRij, 12, Ernst::Info}}},
        KindGeval{"every_cell_quoted", "\"Parijs\";\"Rome\";\"Berlijn\";\"1. Hoofdstad?\"\r\n" + Tien(),
                  {{code::Nummering, 1, Ernst::LetOp}, {code::Aanhalingstekens, 1, Ernst::LetOp}}, "(\"1.\")"},
        KindGeval{"a_quote_doubled_by_the_export", "\"Hij zei \"\"Hello\"\"\";Hoi;Dag;Wat zei hij?\r\n" + Tien(),
                  {{code::Aanhalingstekens, 1, Ernst::LetOp}}, "maak van \"\" één \""},
        KindGeval{"one_answer_in_quotes_is_fine", "\"goed\";fout;onjuist;Welk woord staat tussen aanhalingstekens?\r\n" + Tien(), {}},
        KindGeval{"semicolon_in_a_quoted_cell", "\"Parijs; de stad\";Rome;Berlijn;Hoofdstad?\r\n" + Tien(),
                  {{code::PuntkommaInVraag, 1, Ernst::Fout}},
                  "In het goede antwoord (deel 1) staat een ; tussen aanhalingstekens (\"Parijs; de stad\")"},
        KindGeval{"semicolon_in_an_answer", "Ja; zeker;Nee;Misschien;Is dit zo?\r\n" + Tien(),
                  {{code::PuntkommaInVraag, 1, Ernst::Fout}},
                  "Waarschijnlijk staat er een ; in het goede antwoord (deel 1): \"Ja; zeker\" hoort één deel te zijn"},
        KindGeval{"semicolon_in_the_second_wrong_answer", "Nee;Ja;Ook; wel;Is dit zo?\r\n" + Tien(),
                  {{code::PuntkommaInVraag, 1, Ernst::Fout}}, "in het tweede foute antwoord (deel 3): \"Ook; wel\""},
        KindGeval{"semicolon_in_the_question", "Parijs;Rome;Berlijn;Wat is de hoofdstad; van Frankrijk?\r\n" + Tien(),
                  {{code::PuntkommaInVraag, 1, Ernst::Fout}}, "de delen 4 tot en met 5"},
        // Text pasted from elsewhere.
        KindGeval{"numbered_question", "Parijs;Rome;Berlijn;12. Wat is de hoofdstad van Frankrijk?\r\n" + Tien(),
                  {{code::Nummering, 1, Ernst::LetOp}}, "Voor de vraag staat een nummer of letter (\"12.\")"},
        KindGeval{"lettered_answers", "a) Parijs;b) Rome;c) Berlijn;Hoofdstad?\r\n" + Tien(),
                  {{code::Nummering, 1, Ernst::LetOp}}, "Voor deel 1, 2 en 3"},
        KindGeval{"only_the_right_answer_lettered", "A: Parijs;Rome;Berlijn;Hoofdstad?\r\n" + Tien(),
                  {{code::NummerVerraadt, 1, Ernst::LetOp}}, "(\"A:\"); daaraan herkent de leerling het goede antwoord"},
        KindGeval{"only_the_wrong_answers_numbered", "Parijs;(1) Rome;(2) Berlijn;Hoofdstad?\r\n" + Tien(),
                  {{code::NummerVerraadt, 1, Ernst::LetOp}}, "Alleen de foute antwoorden"},
        KindGeval{"numbers_and_letters_that_are_answers",
                  "1.5;2.5;3;Hoeveel is 3:2?\r\nB;C;D;Welke letter komt na A?\r\nd. w. z.;enz.;bijv.;Wat is een afkorting?\r\n"
                  "A. Einstein;I. Newton;C. Darwin;Wie bedacht de relativiteitstheorie?\r\n" + Tien(), {}},
        KindGeval{"question_broken_over_two_lines", "Parijs;Rome;Berlijn;Wat is de hoofdstad\r\nvan Frankrijk?\r\n" + Tien(),
                  {{code::RegelAfgebroken, 1, Ernst::LetOp}, {code::RegelAfgebroken, 2, Ernst::Fout}},
                  "De vraag gaat verder op regel 2; de leerling ziet alleen \"Wat is de hoofdstad\""},
        KindGeval{"line_broken_among_the_answers", "Parijs;Rome;\r\nBerlijn;Wat is de hoofdstad van Frankrijk?\r\n" + Tien(),
                  {{code::RegelAfgebroken, 1, Ernst::Fout}, {code::RegelAfgebroken, 2, Ernst::Fout}},
                  "Deze regel gaat verder op regel 2"},
        KindGeval{"a_finished_question_is_not_continued", "Parijs;Rome;Berlijn;Hoofdstad van Frankrijk?\r\nWaarom?\r\n" + Tien(),
                  {{code::AantalDelen, 2, Ernst::Fout}}},
        KindGeval{"star_marking_the_right_answer", "*Parijs;Rome;Berlijn;Hoofdstad van Frankrijk?\r\n" + Tien(),
                  {{code::SterVoorAntwoord, 1, Ernst::LetOp}}, "is daardoor commentaar"},
        KindGeval{"star_before_a_wrong_answer", "Parijs;*Rome;Berlijn;Hoofdstad van Frankrijk?\r\n" + Tien(),
                  {{code::SterVoorAntwoord, 1, Ernst::LetOp}}, "de leerling ziet die ster"},
        KindGeval{"a_comment_about_the_form", "* Per regel: goed antwoord;fout antwoord;fout antwoord;vraag?\r\n" + Tien(), {}},
        KindGeval{"utf8_and_ansi_in_one_part", "Gen\xC3\xA8ve en Z\xFCrich;Rome;Berlijn;Welke steden?\r\n" + Tien(),
                  {{code::GemengdeTekenset, 1, Ernst::LetOp}},
                  "ziet \"GenÃ¨ve en Zürich\" in plaats van \"Genève en Zürich\""},
        KindGeval{"letters_garbled_before_pasting", "Gen\xC3\x83\xC2\xA8ve;Rome;Berlijn;Welke stad?\r\n" + Tien(),
                  {{code::VerminkteLetters, 1, Ernst::LetOp}}, "in plaats van \"Genève\""},
        KindGeval{"accents_in_one_code_page_each", "Z\xFCrich;Gen\xC3\xA8ve;\xE9\xE9n;Welke stad \xC3\xA9\xC3\xA9n?\r\n" + Tien(), {}},
        // Answers a child cannot tell apart: invisible characters, or only
        // an accent (meant in a file whose answers are spelled aloud).
        KindGeval{"hard_space_in_the_right_answer", "Den\xC2\xA0Haag;Den Haag;Utrecht;Waar zit de regering?\r\n" + Tien(),
                  {{code::GoedAlsFout, 1, Ernst::LetOp}}, "onzichtbaar teken"},
        KindGeval{"soft_hyphen_in_a_wrong_answer", "fietspomp;fiets\xC2\xADpomp;fietsbel;Wat pompt banden op?\r\n" + Tien(),
                  {{code::GoedAlsFout, 1, Ernst::LetOp}}, "zacht afbreekstreepje"},
        KindGeval{"zero_width_space", "zomer;zo\xE2\x80\x8Bmer;winter;Wanneer is het warm?\r\n" + Tien(),
                  {{code::GoedAlsFout, 1, Ernst::LetOp}}},
        KindGeval{"two_wrong_answers_alike_but_for_a_hard_space", "Utrecht;Den Haag;Den\xC2\xA0Haag;Welke stad?\r\n" + Tien(),
                  {}},
        KindGeval{"only_an_accent", "caf\xC3\xA9;CAFE;bar;Waar drink je koffie?\r\n" + Tien(),
                  {{code::AlleenAccent, 1, Ernst::LetOp}}, "alleen in een accent"},
        KindGeval{"only_an_accent_in_a_spelling_file",
                  "* Voorlezen: spellen\r\nidee\xC3\xABn;ideeen;idee\xC3\xAB" "en;Welk woord is goed geschreven?\r\n" + Tien(), {}},
        // Marks of a word processor or a conversion on the lines.
        KindGeval{"bullet_before_the_line", "\xE2\x80\xA2 Parijs;Rome;Berlijn;Hoofdstad?\r\n" + Tien(),
                  {{code::Opsommingsteken, 1, Ernst::LetOp}}, "opsommingsteken (\xE2\x80\xA2)"},
        KindGeval{"bullet_of_windows_1252_and_a_tab", "\x95\tParijs;Rome;Berlijn;Hoofdstad?\r\n" + Tien(),
                  {{code::Opsommingsteken, 1, Ernst::LetOp}}},
        KindGeval{"dash_as_bullet", "- Parijs;Rome;Berlijn;Hoofdstad?\r\n" + Tien(), {{code::Opsommingsteken, 1, Ernst::LetOp}}},
        KindGeval{"minus_sign_is_no_bullet", "-5;3;-3;Hoeveel is 2 - 7?\r\n" + Tien(), {}},
        KindGeval{"bulleted_list_of_google_docs",
                  "* Parijs;Rome;Berlijn;Hoofdstad van Frankrijk?\r\n* Rome;Parijs;Madrid;Hoofdstad van Itali\xC3\xAB?\r\n",
                  {{code::Opsomming, 0, Ernst::Fout}}, "Google Docs"},
        KindGeval{"one_question_put_out_on_purpose", "* Parijs;Rome;Berlijn;Hoofdstad van Frankrijk?\r\n" + Tien(), {}},
        KindGeval{"letters_lost_in_a_code_page", "Gen?ve;Rome;Berlijn;Welke stad?\r\n" + Tien(),
                  {{code::VerlorenLetters, 1, Ernst::LetOp}}, "\"Gen?ve\""},
        KindGeval{"replacement_character", "Gen\xEF\xBF\xBDve;Rome;Berlijn;Welke stad?\r\n" + Tien(),
                  {{code::VerlorenLetters, 1, Ernst::LetOp}}},
        KindGeval{"question_marks_that_are_meant", "?;!;.;Welk teken staat achter een vraag?\r\nWaarom?;Daarom.;Omdat;Wat vraagt een kind vaak?\r\n" + Tien(), {}},
        KindGeval{"fraction_made_a_date", "3-apr;1/2;2/3;Welke breuk is drie kwart?\r\n" + Tien(),
                  {{code::DatumVoorBreuk, 1, Ernst::LetOp}}, "(\"3-apr\")"},
        KindGeval{"fraction_made_a_date_with_the_year", "1/3;1-2-2026;2/3;Welke breuk is een derde?\r\n" + Tien(),
                  {{code::DatumVoorBreuk, 1, Ernst::LetOp}}},
        KindGeval{"dates_that_are_meant", "5 mei 1945;4 mei;1-1;Wanneer was de bevrijding?\r\n" + Tien(), {}},
        // Comments and placeholders as elsewhere.
        KindGeval{"hash_comment_passed_over", "# Vragen over Europa\r\n" + Tien(), {{code::AnderCommentaar, 1, Ernst::Info}}},
        KindGeval{"hash_before_a_question_line", "#Parijs;Rome;Berlijn;Hoofdstad?\r\n" + Tien(),
                  {{code::AnderCommentaar, 1, Ernst::LetOp}}, "met een *"},
        KindGeval{"slashes_before_a_question_line", "// Parijs;Rome;Berlijn;Hoofdstad?\r\n" + Tien(),
                  {{code::AnderCommentaar, 1, Ernst::LetOp}}},
        KindGeval{"dots_for_a_wrong_answer", "Parijs;...;Berlijn;Hoofdstad van Frankrijk?\r\n" + Tien(),
                  {{code::NogInvullen, 1, Ernst::LetOp}}, "het eerste foute antwoord (deel 2) staat nog \"...\""},
        KindGeval{"question_mark_for_the_question", "Parijs;Rome;Berlijn;?\r\n" + Tien(), {{code::NogInvullen, 1, Ernst::LetOp}}},
        KindGeval{"question_mark_for_the_question_of_a_sum", "12;11;13;?\r\n" + Tien(), {{code::NogInvullen, 1, Ernst::LetOp}}},
        KindGeval{"still_to_fill_in", "Parijs;Rome;nog invullen;Hoofdstad?\r\n" + Tien(), {{code::NogInvullen, 1, Ernst::LetOp}}},
        KindGeval{"signs_that_are_answers", "-;+;x;Welk teken is min?\r\n...;!;?;Welk teken heet beletselteken?\r\n" + Tien(), {}},
        // The comment line for spelled answers, written otherwise.
        KindGeval{"read_aloud_line_with_a_full_stop", "* Voorlezen: spellen.\r\n" + Tien(),
                  {{code::Voorleesregel, 1, Ernst::LetOp}}, "* Voorlezen: spellen"},
        KindGeval{"read_aloud_line_with_a_near_word", "* voorlezen : spelen\r\n" + Tien(), {{code::Voorleesregel, 1, Ernst::LetOp}}},
        KindGeval{"read_aloud_line_in_other_case_and_spacing", "*VOORLEZEN : Spellen \r\n" + Tien(), {}},
        KindGeval{"other_comment_about_reading", "* Voorlezen: niet nodig\r\n" + Tien(), {}},
        KindGeval{"english_read_aloud_line", "*voorlezen : ENGELS\r\n" + Tien(), {}},
        KindGeval{"english_read_aloud_line_misspelt", "* Voorlezen: Engles\r\n" + Tien(),
                  {{code::Voorleesregel, 1, Ernst::LetOp}}, "* Voorlezen: Engels"},
        // A spreadsheet's column of numbers.
        KindGeval{"number_column_before", "1;Parijs;Rome;Berlijn;Hoofdstad?\r\n" + Tien(),
                  {{code::Nummerkolom, 1, Ernst::Fout}}, "Het eerste deel (1) is een nummer"},
        KindGeval{"number_column_after", "Parijs;Rome;Berlijn;Hoofdstad?;12\r\n" + Tien(),
                  {{code::Nummerkolom, 1, Ernst::Fout}}, "Het laatste deel (12)"},
        KindGeval{"numbers_as_answers_are_no_column", "5;3;4;6;Hoeveel is 2 + 3?\r\n" + Tien(), {{code::PuntkommaInVraag, 1, Ernst::Fout}}},
        // A question asked again: a repeat when the answers say so, not for
        // a general question over other words.
        KindGeval{"general_question_over_other_words",
                  "gelopen;geloopt;gelopt;Welk woord is goed gespeld?\r\ngefietst;gefiest;gefietsd;Welk woord is goed gespeld?\r\n" + Tien(), {}},
        KindGeval{"same_question_same_answer",
                  "Parijs;Rome;Berlijn;Hoofdstad van Frankrijk?\r\nParijs;Lyon;Nice;Hoofdstad van Frankrijk?\r\n" + Tien(),
                  {{code::DubbeleVraag, 2, Ernst::LetOp}}, "regel 1"},
        KindGeval{"same_question_answers_swapped",
                  "Parijs;Rome;Berlijn;Hoofdstad van Frankrijk?\r\nRome;Parijs;Madrid;Hoofdstad van Frankrijk?\r\n" + Tien(),
                  {{code::DubbeleVraag, 2, Ernst::LetOp}}}),
    [](const auto& p) { return std::string(p.param.naam); });

// The question files a menu names, as a folder DATA holding `bestanden`
// would hand them over.
// A name "map/naam" stands in a folder inside DATA.
VragenBron Bron(const std::map<std::string, std::string>& bestanden) {
  return [bestanden](std::string_view bestand) {
    BronBestand b;
    for (const auto& [naam, inhoud] : bestanden) {
      const std::size_t slash = naam.find('/');
      if (slash == std::string::npos) {
        b.namen.push_back(naam);
      } else if (std::string_view(naam).substr(slash + 1) == bestand) {
        b.dieper.push_back(naam);
      }
    }
    const auto it = bestanden.find(std::string(bestand));
    if (it == bestanden.end()) {
      b.staat = BronBestand::Staat::NietGevonden;
      return b;
    }
    b.staat = BronBestand::Staat::Gevonden;
    b.naam = it->first;
    b.inhoud = it->second;
    return b;
  };
}

struct MenuSoortGeval {
  KindGeval geval;  // the menu's bytes and what it should give
  std::map<std::string, std::string> bestanden;
};
void PrintTo(const MenuSoortGeval& g, std::ostream* os) { *os << g.geval.naam; }

class MenuSoortTest : public testing::TestWithParam<MenuSoortGeval> {};

// The menu's own mistakes on the menu's lines; why a subject's file is not
// found, or not the one meant, about the subject (line 0).
TEST_P(MenuSoortTest, EachKindOfMenuMistakeHasItsCodeAndLine) {
  const MenuOordeel o = BeoordeelMenu(GetParam().geval.inhoud, Bron(GetParam().bestanden));
  std::vector<Bevinding> alle = o.bevindingen;
  for (const CategorieVerslag& c : o.categorieen) {
    for (const OnderwerpVerslag& ov : c.onderwerpen) alle.insert(alle.end(), ov.meldingen.begin(), ov.meldingen.end());
  }
  VergelijkBevindingen(alle, GetParam().geval);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, MenuSoortTest,
    testing::Values(
        MenuSoortGeval{{"comma_for_the_semicolon", "Rekenen\r\nTafels,tafels\r\n", {{code::KommaInMenu, 2, Ernst::Fout}},
                        "een menu-item in de menubalk dat niets doet, in plaats van het onderwerp \"Tafels\". Schrijf "
                        "Tafels;tafels."},
                       {{"tafels.txt", Tien()}}},
        MenuSoortGeval{{"comma_with_subjects_below", "Rekenen\r\nTafels, tafels\r\nSommen;sommen\r\n",
                        {{code::KommaInMenu, 2, Ernst::Fout}}, "met de onderwerpen eronder"},
                       {{"tafels.txt", Tien()}, {"sommen.txt", Tien()}}},
        MenuSoortGeval{{"comma_in_a_category_name_without_subjects", "Rekenen, taal\r\n",
                        {{code::KommaInMenu, 1, Ernst::LetOp}}, "Staat hier een komma waar een ; hoort?"},
                       {}},
        MenuSoortGeval{{"comma_in_a_category_name_with_subjects", "Rekenen, taal\r\nSommen;sommen\r\n", {}},
                       {{"sommen.txt", Tien()}}},
        MenuSoortGeval{{"data_before_the_name", "Rekenen\r\nTafels;DATA\\tafels\r\n", {{code::DataVoorNaam, 0, Ernst::Fout}},
                        "Schrijf in het menu alleen \"tafels\"."},
                       {{"tafels.txt", Tien()}}},
        MenuSoortGeval{{"name_and_file_swapped", "Rekenen\r\ntafels;Tafels van 1 tot 10\r\n",
                        {{code::Omgewisseld, 0, Ernst::Fout}}, "Tafels van 1 tot 10;tafels."},
                       {{"tafels.txt", Tien()}}},
        MenuSoortGeval{{"non_breaking_space_in_the_menu", "Rekenen\r\nTafels;tafels\xC2\xA0van 7\r\n",
                        {{code::OnzichtbaarTeken, 0, Ernst::Fout}}, "harde spatie"},
                       {{"tafels van 7.txt", Tien()}}},
        MenuSoortGeval{{"non_breaking_space_of_windows_1252", "Rekenen\r\nTafels;tafels\xA0van 7\r\n",
                        {{code::OnzichtbaarTeken, 0, Ernst::Fout}}},
                       {{"tafels van 7.txt", Tien()}}},
        MenuSoortGeval{{"non_breaking_space_in_the_file_name", "Rekenen\r\nTafels;tafels van 7\r\n",
                        {{code::OnzichtbaarTeken, 0, Ernst::Fout}}, "In de map DATA staat \"tafels\xC2\xA0van 7.txt\""},
                       {{"tafels\xC2\xA0van 7.txt", Tien()}}},
        MenuSoortGeval{{"second_download", "Rekenen\r\nTafels;tafels\r\n", {{code::DownloadNaam, 0, Ernst::Fout}},
                        "In de map DATA staat \"tafels (1).txt\""},
                       {{"tafels (1).txt", Tien()}}},
        MenuSoortGeval{{"spreadsheet_export", "Rekenen\r\nTafels;tafels\r\n", {{code::DownloadNaam, 0, Ernst::Fout}},
                        "\"tafels.csv\", een export uit een spreadsheet"},
                       {{"tafels.csv", Tien()}}},
        MenuSoortGeval{{"newer_download_beside_the_file", "Rekenen\r\nTafels;tafels\r\n",
                        {{code::AndereVersie, 0, Ernst::LetOp}}, "ook \"tafels(2).txt\"; het programma leest alleen tafels.txt"},
                       {{"tafels.txt", Tien()}, {"tafels(2).txt", Tien()}, {"tafelsom.txt", Tien()}}},
        MenuSoortGeval{{"menu_saved_as_rtf", "{\\rtf1\\ansi Rekenen\\par\r\nTafels;tafels\\par\r\n}",
                        {{code::GeenTekst, 0, Ernst::Fout}}},
                       {{"tafels.txt", Tien()}}},
        MenuSoortGeval{{"subject_file_saved_as_word", "Rekenen\r\nTafels;tafels\r\n", {{code::GeenTekst, 0, Ernst::Fout}}},
                       {{"tafels.txt", Zip + "word/document.xml"}}},
        // A file the teacher meant beside the name the menu asks for.
        MenuSoortGeval{{"sync_conflict_named_after_the_computer", "Rekenen\r\nTafels;tafels\r\n",
                        {{code::Conflictkopie, 0, Ernst::Fout}}, "\"tafels-LAPTOP-4F2A.txt\", een kopie die OneDrive"},
                       {{"tafels-LAPTOP-4F2A.txt", Tien()}}},
        MenuSoortGeval{{"sync_conflict_of_dropbox", "Rekenen\r\nTafels;tafels\r\n", {{code::Conflictkopie, 0, Ernst::Fout}}},
                       {{"tafels (conflicted copy 2026-01-05).txt", Tien()}}},
        MenuSoortGeval{{"spreadsheet_download_named_after_its_sheet", "Rekenen\r\nTafels;tafels\r\n",
                        {{code::Werkbladnaam, 0, Ernst::Fout}}, "genoemd naar het werkblad"},
                       {{"tafels - Blad1.csv", Tien()}}},
        MenuSoortGeval{{"saved_as_docx", "Rekenen\r\nTafels;tafels\r\n", {{code::Opgemaakt, 0, Ernst::Fout}}, "Platte tekst"},
                       {{"Tafels.docx", Zip}}},
        MenuSoortGeval{{"saved_as_rtf", "Rekenen\r\nTafels;tafels\r\n", {{code::Opgemaakt, 0, Ernst::Fout}}},
                       {{"tafels.rtf", "{\\rtf1}"}}},
        MenuSoortGeval{{"saved_as_txt_rtf", "Rekenen\r\nTafels;tafels\r\n", {{code::Opgemaakt, 0, Ernst::Fout}}},
                       {{"tafels.txt.rtf", "{\\rtf1}"}}},
        MenuSoortGeval{{"one_folder_down", "Rekenen\r\nTafels;tafels\r\n", {{code::MapDieper, 0, Ernst::Fout}},
                        "\"groep 5/tafels.txt\""},
                       {{"groep 5/tafels.txt", Tien()}}},
        MenuSoortGeval{{"sync_conflict_beside_the_file", "Rekenen\r\nTafels;tafels\r\n",
                        {{code::AndereVersie, 0, Ernst::LetOp}}},
                       {{"tafels.txt", Tien()}, {"tafels-DESKTOP-01.txt", Tien()}}},
        MenuSoortGeval{{"the_document_the_file_was_made_from_is_fine", "Rekenen\r\nTafels;tafels\r\n", {}},
                       {{"tafels.txt", Tien()}, {"tafels.docx", Zip}, {"ei-ij.txt", Tien()}}},
        // The menu's own lines.
        MenuSoortGeval{{"two_subjects_on_one_line", "Rekenen\r\nTafels;tafels;Sommen;sommen\r\n",
                        {{code::TweeOnderwerpen, 2, Ernst::LetOp}}, "(\"Tafels\" en \"Sommen\")"},
                       {{"tafels.txt", Tien()}, {"sommen.txt", Tien()}}},
        MenuSoortGeval{{"bulleted_list_of_google_docs", "* Rekenen\r\n* Tafels;tafels\r\n* Sommen;sommen\r\n",
                        {{code::Opsomming, 2, Ernst::Fout}}, "Google Docs"},
                       {{"tafels.txt", Tien()}, {"sommen.txt", Tien()}}},
        MenuSoortGeval{{"comments_in_a_menu_with_subjects", "* Groep 5\r\n* Oud;oud\r\nRekenen\r\nTafels;tafels\r\n", {}},
                       {{"tafels.txt", Tien()}}}),
    [](const auto& p) { return std::string(p.param.geval.naam); });

// The title above the question reads "Categorie - Onderwerp", decoded as the
// window shows it; its fit is asked of that whole text.
TEST(TitelTest, TheTitleIsMeasuredWithTheDashBetweenCategoryAndSubject) {
  struct TitelMaat : TekstMaat {
    mutable std::vector<std::string> titels;
    bool Past(Plek plek, std::string_view utf8) const override {
      if (plek == Plek::Titel) titels.emplace_back(utf8);
      return true;
    }
  } maat;
  BeoordeelMenu("Taal \xE9\xE9n\r\nSpelling;spelling\r\n", Bron({{"spelling.txt", Tien()}}), &maat);
  EXPECT_EQ(maat.titels, std::vector<std::string>{"Taal \xC3\xA9\xC3\xA9n - Spelling"});
}

// The menu bar: the measure is asked once, with the categories as the window
// shows them (decoded) and then the program's own menus, for a screen 1024
// pixels wide; here it answers how many stand from the case. The finding
// names the first category that does not, or the last category when only
// Opties and Help do not.
struct MenubalkMaat : TekstMaat {
  std::size_t staan = 0;
  mutable std::vector<std::vector<std::string>> gevraagd;
  mutable int breedte = 0;
  bool Past(Plek, std::string_view) const override { return true; }
  std::size_t OpMenubalk(const std::vector<std::string>& titels, int b) const override {
    gevraagd.push_back(titels);
    breedte = b;
    return std::min(staan, titels.size());
  }
};

struct MenubalkGeval {
  const char* naam;
  std::size_t staan;     // titles that stand on the bar, of 5
  std::size_t regel;     // the finding's line; 0: none
  std::string verwacht;  // its text
};
void PrintTo(const MenubalkGeval& g, std::ostream* os) { *os << g.naam; }

class MenubalkTest : public testing::TestWithParam<MenubalkGeval> {};

TEST_P(MenubalkTest, TheFirstCategoryBehindTheButtonIsNamed) {
  const MenubalkGeval& g = GetParam();
  MenubalkMaat maat;
  maat.staan = g.staan;
  const std::string menu = "* Groep 5\r\nRekenen\r\nTafels;tafels\r\n\r\nTaal & lezen\r\nSpelling;spelling\r\nFrysl\xE2n\r\n";
  const MenuOordeel o = BeoordeelMenu(menu, Bron({{"tafels.txt", Tien()}, {"spelling.txt", Tien()}}), &maat);
  ASSERT_EQ(maat.gevraagd.size(), 1u);
  EXPECT_EQ(maat.gevraagd[0],
            (std::vector<std::string>{"Rekenen", "Taal & lezen", "Frysl\xC3\xA2n", "Opties", "Help"}));
  EXPECT_EQ(maat.breedte, 1024);
  std::vector<Bevinding> gevonden;
  for (const Bevinding& b : o.bevindingen) {
    if (b.code == code::MenubalkTeVol) gevonden.push_back(b);
  }
  if (g.regel == 0) {
    EXPECT_TRUE(gevonden.empty()) << gevonden.front().tekst;
    return;
  }
  ASSERT_EQ(gevonden.size(), 1u);
  EXPECT_EQ(gevonden[0].ernst, Ernst::LetOp);
  EXPECT_EQ(gevonden[0].regel, g.regel);
  EXPECT_EQ(gevonden[0].regelTekst, g.regel == 2 ? "Rekenen" : g.regel == 5 ? "Taal & lezen" : "Frysl\xE2n");
  EXPECT_EQ(gevonden[0].tekst, g.verwacht);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, MenubalkTest,
    testing::Values(
        MenubalkGeval{"all_fit", 5, 0, ""},
        MenubalkGeval{"help_behind_the_button", 4, 7,
                      "Op een scherm van 1024 beeldpunten breed past de menubalk niet: Help staat achter de knop "
                      "\"\xC2\xBB\" rechts in de menubalk en is daardoor moeilijk te vinden. Gebruik minder "
                      "categorie\xC3\xABn of kortere namen."},
        MenubalkGeval{"opties_and_help_behind_the_button", 3, 7,
                      "Op een scherm van 1024 beeldpunten breed past de menubalk niet: Opties en Help staan achter "
                      "de knop \"\xC2\xBB\" rechts in de menubalk en zijn daardoor moeilijk te vinden. Gebruik "
                      "minder categorie\xC3\xABn of kortere namen."},
        MenubalkGeval{"the_second_category_and_all_after_it", 1, 5,
                      "Op een scherm van 1024 beeldpunten breed past de menubalk niet: de categorie \"Taal & lezen\" "
                      "en alles wat erna komt (ook Opties en Help) staan achter de knop \"\xC2\xBB\" rechts in de "
                      "menubalk, en een kind ziet ze niet. Gebruik minder categorie\xC3\xABn of kortere namen."},
        MenubalkGeval{"nothing_stands", 0, 2,
                      "Op een scherm van 1024 beeldpunten breed past de menubalk niet: de categorie \"Rekenen\" en "
                      "alles wat erna komt (ook Opties en Help) staan achter de knop \"\xC2\xBB\" rechts in de "
                      "menubalk, en een kind ziet ze niet. Gebruik minder categorie\xC3\xABn of kortere namen."}),
    [](const auto& p) { return std::string(p.param.naam); });

// A menu file the quiz does not read: in a folder named "Menu", or a new
// one saved in DATA while the old MENUS/MENUS.TXT is still read.
TEST_F(LeesFoutTest, AMenuFileTheQuizDoesNotReadIsNamed) {
  fs::create_directories(map_ / "Menu");
  fs::rename(map_ / "MENUS" / "MENUS.TXT", map_ / "Menu" / "MENUS.TXT");
  const Verslag elders = Controleer(Pad("MENUS/MENUS.TXT"));
  ASSERT_TRUE(elders.fout);
  EXPECT_EQ(elders.foutCode, code::MenuElders);
  EXPECT_NE(elders.fout->find("\"Menu/MENUS.TXT\""), std::string::npos) << *elders.fout;

  fs::rename(map_ / "Menu" / "MENUS.TXT", map_ / "MENUS" / "MENUS.TXT");
  Schrijf("DATA/MENUS.TXT", "Rekenen\r\nTafels;tafels\r\n");
  auto nieuwer = [&] {
    std::vector<std::string> teksten;
    for (const Bevinding& b : Controleer(Pad("MENUS/MENUS.TXT")).meldingen) {
      if (b.code == code::NieuwerMenu) teksten.push_back(b.tekst);
    }
    return teksten;
  };
  fs::last_write_time(map_ / "DATA" / "MENUS.TXT", fs::last_write_time(map_ / "MENUS" / "MENUS.TXT") + std::chrono::hours(1));
  std::vector<std::string> teksten = nieuwer();
  ASSERT_EQ(teksten.size(), 1u);
  EXPECT_NE(teksten[0].find("\"DATA/MENUS.TXT\", nieuwer dan dit menu"), std::string::npos) << teksten[0];
  fs::last_write_time(map_ / "DATA" / "MENUS.TXT", fs::last_write_time(map_ / "MENUS" / "MENUS.TXT") - std::chrono::hours(1));
  teksten = nieuwer();
  ASSERT_EQ(teksten.size(), 1u);
  EXPECT_EQ(teksten[0].find("nieuwer"), std::string::npos) << teksten[0];
}

TEST_F(LeesFoutTest, AQuestionFileThatFailsToReadIsAnErrorWithoutQuestions) {
  const Verslag v = Controleer(Pad("DATA/tafels.txt"), FaaltVoor("tafels.txt", EIO));
  ASSERT_TRUE(v.fout);
  EXPECT_NE(v.fout->find("kan niet gelezen worden"), std::string::npos) << *v.fout;
  EXPECT_EQ(v.vragen.Aantal(), 0u);
  EXPECT_EQ(Tel(v).fouten, 1u);
}

TEST_F(LeesFoutTest, AMenuFileThatMayNotBeReadIsAnError) {
  const Verslag v = Controleer(Pad("MENUS/MENUS.TXT"), FaaltVoor("MENUS.TXT", EACCES));
  ASSERT_TRUE(v.fout);
  EXPECT_NE(v.fout->find("geen toestemming"), std::string::npos) << *v.fout;
  EXPECT_TRUE(v.categorieen.empty());
}

TEST_F(LeesFoutTest, ASubjectWhoseFileMayNotBeReadIsFoundButHasNoCount) {
  const Verslag v = Controleer(Pad("MENUS/MENUS.TXT"), FaaltVoor("sommen.txt", EACCES));
  ASSERT_FALSE(v.fout);
  ASSERT_EQ(v.categorieen.size(), 1u);
  const auto& onderwerpen = v.categorieen[0].onderwerpen;
  ASSERT_EQ(onderwerpen.size(), 2u);
  EXPECT_EQ(onderwerpen[0].vragen, 10u);
  EXPECT_TRUE(onderwerpen[1].gevonden);
  EXPECT_FALSE(onderwerpen[1].vragen);
  ASSERT_EQ(onderwerpen[1].meldingen.size(), 1u);
  EXPECT_EQ(onderwerpen[1].meldingen[0].ernst, Ernst::Fout);
  EXPECT_NE(onderwerpen[1].meldingen[0].tekst.find("geen toestemming"), std::string::npos);
  EXPECT_EQ(Tel(v).fouten, 1u);
}

}  // namespace
}  // namespace quiz::check
