#include "core/Bestandsoort.h"
#include "core/Menu.h"
#include "core/VraagVoorraad.h"
#include "tests/Bestandshulp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace quiz {
namespace {

using namespace std::string_literals;

namespace fs = std::filesystem;

struct SoortGeval {
  const char* naam;
  std::string inhoud;
  Bestandsoort soort;
};
void PrintTo(const SoortGeval& g, std::ostream* os) { *os << g.naam; }

// Four question lines, as a teacher writes them.
const std::string Vragen = "Parijs;Rome;Berlijn;Hoofdstad van Frankrijk?\r\n"
                           "6;5;7;2 x 3?\r\n"
                           "\xE9\xE9n;twee;drie;Hoeveel is 1?\r\n"
                           "ja;nee;soms;Is het zo?\r\n";

std::string Utf16Le(std::string_view ascii) {
  std::string s;
  for (const char c : ascii) s += std::string{c, '\0'};
  return s;
}

class BestandsoortTest : public testing::TestWithParam<SoortGeval> {};

// Files saved by a word processor, a spreadsheet or a PDF reader and renamed
// ".txt" are told from text; every text file, odd bytes and all, stays text.
TEST_P(BestandsoortTest, TellsFilesThatAreNoTextFromText) {
  EXPECT_EQ(BepaalBestandsoort(GetParam().inhoud), GetParam().soort);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, BestandsoortTest,
    testing::Values(
        SoortGeval{"questions", Vragen, Bestandsoort::Tekst},
        SoortGeval{"empty", "", Bestandsoort::Tekst},
        SoortGeval{"utf8_with_bom_lf_and_end_mark", "\xEF\xBB\xBF" "a;b;c;d?\n\x1A", Bestandsoort::Tekst},
        SoortGeval{"a_nul_and_tabs_in_a_text", Vragen + std::string("g\0;f\t;f;v?\r\n", 13) + Vragen,
                   Bestandsoort::Tekst},
        SoortGeval{"utf16_with_bom", "\xFF\xFE" + Utf16Le("a;b;c;d?\r\n"), Bestandsoort::Utf16},
        SoortGeval{"utf16_big_endian", "\xFE\xFF" + Utf16Le("a;b").substr(1) + '\0', Bestandsoort::Utf16},
        SoortGeval{"utf16_without_bom", Utf16Le(Vragen), Bestandsoort::Utf16},
        SoortGeval{"rtf", "{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 Arial;}}\\f0 Parijs;Rome;Berlijn;Hoofdstad?\\par}",
                   Bestandsoort::Rtf},
        SoortGeval{"word_97", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0\0\0", 12), Bestandsoort::Word},
        SoortGeval{"docx", std::string("PK\x03\x04\x14\0\x06\0", 8) + "[Content_Types].xml...word/document.xml",
                   Bestandsoort::WordDocx},
        SoortGeval{"xlsx", std::string("PK\x03\x04\x14\0\x06\0", 8) + "[Content_Types].xml...xl/workbook.xml",
                   Bestandsoort::Spreadsheet},
        SoortGeval{"odt", std::string("PK\x03\x04\x14\0\0\0", 8) + "mimetypeapplication/vnd.oasis.opendocument.text",
                   Bestandsoort::OpenDocument},
        SoortGeval{"zip", std::string("PK\x03\x04\x14\0\0\0", 8) + "vragen.txt", Bestandsoort::Zip},
        SoortGeval{"pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj", Bestandsoort::Pdf},
        SoortGeval{"png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0\0\0\x01\0\x08\x06\0\0\0"s,
                   Bestandsoort::Binair}),
    [](const auto& p) { return std::string(p.param.naam); });

class LeesNietTekstTest : public testing::Test {
 protected:
  std::string Schrijf(const std::string& naam, const std::string& inhoud) { return tmp_.Schrijf(naam, inhoud); }
  testhulp::TijdelijkeMap tmp_{"bestandsoort"};
  const fs::path& map_ = tmp_.Pad();
};

// The quiz shows nothing of such a file: no questions, no menu items. Its
// RTF still splits into four fields, which the quiz would have shown.
TEST_F(LeesNietTekstTest, TheQuizReadsNoQuestionsAndNoMenuFromAFileThatIsNoText) {
  VraagVoorraad voorraad;
  LeesVragenBestand(Schrijf("rtf.txt", "{\\rtf1\\ansi Parijs;Rome;Berlijn;Hoofdstad?}\r\n" + Vragen), voorraad);
  EXPECT_EQ(voorraad.Aantal(), 0u);
  LeesVragenBestand(Schrijf("utf16.txt", "\xFF\xFE" + Utf16Le("a;b;c;d?")), voorraad);
  EXPECT_EQ(voorraad.Aantal(), 0u);
  const Menu menu = LeesMenuBestand(Schrijf("MENUS.TXT", "{\\rtf1\\ansi Rekenen\\par\r\nTafels;tafels\\par}"));
  EXPECT_TRUE(menu.Categorieen.empty());
  // The same lines as plain text are read as ever.
  LeesVragenBestand(Schrijf("tekst.txt", std::string("g\0;f;f;v?\r\n", 11) + Vragen), voorraad);
  EXPECT_EQ(voorraad.Aantal(), 5u);
  EXPECT_EQ(LeesMenuBestand(Schrijf("MENUS.TXT", "Rekenen\r\nTafels;tafels\r\n")).Categorieen.size(), 1u);
}

}  // namespace
}  // namespace quiz
