#include "tools/Controle.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace quiz::check {
namespace {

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
