#include "core/VraagVoorraad.h"
#include "tests/Bestandshulp.h"

#include "VoorraadInhoud.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace quiz {
namespace {

namespace fs = std::filesystem;

struct RegelGeval {
  const char* naam;
  std::string regel;
  std::vector<Vraag> vragen;
};
void PrintTo(const RegelGeval& g, std::ostream* os) { *os << g.naam; }

class VraagRegelTest : public testing::TestWithParam<RegelGeval> {};

// Which lines of a question file become entries, and how their fields map.
TEST_P(VraagRegelTest, BecomesAnEntryOrIsPassedOver) {
  VraagVoorraad v;
  v.Vul(GetParam().regel);
  EXPECT_EQ(Inhoud(v), GetParam().vragen);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, VraagRegelTest,
    testing::Values(
        RegelGeval{"entry", "g;f1;f2;v", {{"g", "f1", "f2", "v"}}},
        RegelGeval{"trailing_separator", "g;f1;f2;v;", {{"g", "f1", "f2", "v"}}},
        RegelGeval{"five_fields", "g;f1;f2;v;;", {}},
        RegelGeval{"empty_wrong_answer", "g;;f2;v", {{"g", "", "f2", "v"}}},
        RegelGeval{"three_fields", "g;f1;v", {}},
        RegelGeval{"comment", "*g;f1;f2;v", {}},
        RegelGeval{"blank_before_star", " *g;f1;f2;v", {{" *g", "f1", "f2", "v"}}},
        RegelGeval{"empty", "", {}},
        RegelGeval{"bom_then_comment", "\xEF\xBB\xBF*g;f1;f2;v", {}},
        RegelGeval{"bom_not_in_right_answer", "\xEF\xBB\xBFg;f1;f2;v", {{"g", "f1", "f2", "v"}}},
        RegelGeval{"nul_inside_a_part", std::string("g\0;f1;f2;v", 10), {{std::string("g\0", 2), "f1", "f2", "v"}}},
        RegelGeval{"end_byte_drops_the_rest", "a;b;c;d\r\n\x1a" "e;f;g;h\r\n", {{"a", "b", "c", "d"}}},
        RegelGeval{"lf_lines", "a;b;c;d\ne;f;g;h\n", {{"a", "b", "c", "d"}, {"e", "f", "g", "h"}}},
        RegelGeval{"cr_lines_and_last_without_end", "a;b;c;d\re;f;g;h", {{"a", "b", "c", "d"}, {"e", "f", "g", "h"}}},
        RegelGeval{"only_comments_and_empty_lines", "* kop\r\n\r\n*\r\n", {}}),
    [](const auto& p) { return std::string(p.param.naam); });

TEST(VraagVoorraadVul, ListsPassedOverLinesWithTheirFieldCounts) {
  VraagVoorraad v;
  std::vector<OvergeslagenRegel> overgeslagen;
  v.Vul("* kop\r\na;b;c;d\r\n\r\na;b;c\r\na;b;c;d;e\r\n", ';', &overgeslagen);
  EXPECT_EQ(v.Aantal(), 1u);
  ASSERT_EQ(overgeslagen.size(), 3u);
  EXPECT_EQ(overgeslagen[0].Regel, 3u);
  EXPECT_EQ(overgeslagen[0].Velden, 0u);
  EXPECT_EQ(overgeslagen[1].Regel, 4u);
  EXPECT_EQ(overgeslagen[1].Velden, 3u);
  EXPECT_EQ(overgeslagen[2].Regel, 5u);
  EXPECT_EQ(overgeslagen[2].Velden, 5u);
}

// The comment line that asks for spelled answers is noticed wherever it
// stands, stays out of the entries, and is forgotten with the file.
TEST(VraagVoorraadVul, NoticesTheSpellLine) {
  VraagVoorraad v;
  v.Vul("\xEF\xBB\xBF* Onderwerp: ei of ij\r\na;b;c;d\r\n*  voorlezen: SPELLEN\r\ne;f;g;h\r\n");
  EXPECT_TRUE(v.Spellen());
  EXPECT_EQ(v.Aantal(), 2u);
  v.Vul("a;b;c;d\r\n* Voorlezen: niet spellen\r\n");
  EXPECT_FALSE(v.Spellen());
  v.Vul("* Voorlezen: spellen\r\n");
  v.Leeg();
  EXPECT_FALSE(v.Spellen());
  // A line that is no comment does not count, even when its text matches.
  v.Vul(" * Voorlezen: spellen\r\n");
  EXPECT_FALSE(v.Spellen());
}

TEST(VraagVoorraadVul, ReplacesWhatTheStoreHeld) {
  VraagVoorraad v;
  v.Vul("a;b;c;d\r\ne;f;g;h");
  v.Vul("1;2;3;4");
  EXPECT_EQ(Inhoud(v), (std::vector<Vraag>{{"1", "2", "3", "4"}}));
}

// Removing an entry moves the later ones up in all four lists together.
TEST(VraagVoorraadVerwijder, KeepsTheListsAlignedAndInOrder) {
  VraagVoorraad v;
  v.Vul("a;b;c;0\r\nd;e;f;1\r\ng;h;i;2");
  v.Verwijder(0);
  EXPECT_EQ(Inhoud(v), (std::vector<Vraag>{{"d", "e", "f", "1"}, {"g", "h", "i", "2"}}));
  v.VoegToe("j", "k", "l", "3");
  v.Verwijder(1);
  EXPECT_EQ(Inhoud(v), (std::vector<Vraag>{{"d", "e", "f", "1"}, {"j", "k", "l", "3"}}));
  v.Verwijder(1);
  v.Verwijder(0);
  EXPECT_EQ(v.Aantal(), 0u);
}

class VraagBestandTest : public testing::Test {
 protected:
  std::string Schrijf(const std::string& naam, const std::string& inhoud) { return tmp_.Schrijf(naam, inhoud); }
  testhulp::TijdelijkeMap tmp_{"vraagbestand"};
  const fs::path& map_ = tmp_.Pad();
};

TEST_F(VraagBestandTest, AMissingFileLeavesTheStoreEmpty) {
  VraagVoorraad v;
  v.VoegToe("a", "b", "c", "d");
  LeesVragenBestand((map_ / "geen.txt").string(), v);
  EXPECT_EQ(v.Aantal(), 0u);
}

TEST_F(VraagBestandTest, AFolderIsNoQuestionFile) {
  fs::create_directories(map_ / "map.txt");
  VraagVoorraad v;
  EXPECT_NO_THROW(LeesVragenBestand((map_ / "map.txt").string(), v));
  EXPECT_EQ(v.Aantal(), 0u);
}

TEST_F(VraagBestandTest, ReadsAWholeFile) {
  const std::string pad = Schrijf("rekenen.txt", "* Rekenen\r\n4;5;6;2+2?\r\n9;8;7;3*3?\r\n\x1a");
  VraagVoorraad v;
  LeesVragenBestand(pad, v);
  EXPECT_EQ(Inhoud(v), (std::vector<Vraag>{{"4", "5", "6", "2+2?"}, {"9", "8", "7", "3*3?"}}));
}

// A read that fails half-way raises the system's message and keeps the
// entries of the whole lines read before it.
TEST_F(VraagBestandTest, AFailedReadKeepsTheLinesReadBefore) {
  const std::string pad = Schrijf("half.txt", "a;b;c;1\r\nd;e;f;2\r\ng;h;i;3\r\n");
  int oproep = 0;
  const LeesFunctie lees = [&](int fd, void* buf, std::size_t n) -> ssize_t {
    if (++oproep == 1) return ::read(fd, buf, static_cast<unsigned>(std::min<std::size_t>(n, 12)));  // "a;b;c;1\r\nd;e"
    errno = EIO;
    return -1;
  };
  VraagVoorraad v;
  try {
    LeesVragenBestand(pad, v, ';', nullptr, lees);
    FAIL() << "no error raised";
  } catch (const BestandsFout& fout) {
    EXPECT_EQ(fout.Foutcode(), EIO);
    EXPECT_NE(std::string(fout.what()).find(std::strerror(EIO)), std::string::npos);
    EXPECT_NE(std::string(fout.what()).find("half.txt"), std::string::npos);
  }
  EXPECT_EQ(Inhoud(v), (std::vector<Vraag>{{"a", "b", "c", "1"}}));
}

}  // namespace
}  // namespace quiz
