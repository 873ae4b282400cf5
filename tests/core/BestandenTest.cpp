#include "core/Bestanden.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace quiz {
namespace {

namespace fs = std::filesystem;

struct MapGeval {
  const char* naam;
  std::string exeNaam;
  Mappen mappen;
};
void PrintTo(const MapGeval& g, std::ostream* os) { *os << g.naam; }

class BepaalMappenTest : public testing::TestWithParam<MapGeval> {};

TEST_P(BepaalMappenTest, WorksOutTheFoldersBesideTheProgram) {
  const Mappen m = BepaalMappen(GetParam().exeNaam);
  EXPECT_EQ(m.ProgrammaMap, GetParam().mappen.ProgrammaMap);
  EXPECT_EQ(m.DataMap, GetParam().mappen.DataMap);
  EXPECT_EQ(m.MenuBestand, GetParam().mappen.MenuBestand);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, BepaalMappenTest,
    testing::Values(
        MapGeval{"folder", "/opt/spel/quiz", {"/opt/spel", "/opt/spel/DATA", "/opt/spel/MENUS/MENUS.TXT"}},
        MapGeval{"root", "/quiz", {"", "/DATA", "/MENUS/MENUS.TXT"}},
        MapGeval{"colon_is_an_ordinary_character", "/home/juf:a/quiz",
                 {"/home/juf:a", "/home/juf:a/DATA", "/home/juf:a/MENUS/MENUS.TXT"}}),
    [](const auto& p) { return std::string(p.param.naam); });

class VindBestandTest : public testing::Test {
 protected:
  void SetUp() override {
    map_ = fs::temp_directory_path() / ("vindbestand-" + std::to_string(::getpid()));
    fs::create_directories(map_ / "DATA" / "Groep8");
    Maak("DATA/rekenen.txt");
    Maak("DATA/Taal.TXT");
    Maak("DATA/Groep8/Breuken.txt");
    Maak("geheim.txt");
  }
  void TearDown() override { fs::remove_all(map_); }
  void Maak(const std::string& naam) { std::ofstream(map_ / naam) << "x;y;z;v\n"; }
  std::string Data() const { return (map_ / "DATA").string(); }
  fs::path map_;
};

TEST_F(VindBestandTest, TakesTheNameAsSpelledWhenItExists) {
  EXPECT_EQ(VindBestand(Data(), "rekenen.txt"), Data() + "/rekenen.txt");
}

TEST_F(VindBestandTest, FallsBackToANameThatDiffersOnlyInCase) {
  EXPECT_EQ(VindBestand(Data(), "taal.txt"), Data() + "/Taal.TXT");
  EXPECT_EQ(VindBestand(Data(), "groep8\\breuken.txt"), Data() + "/Groep8/Breuken.txt");
  EXPECT_EQ(VindBestand(Data(), "GROEP8/BREUKEN.TXT"), Data() + "/Groep8/Breuken.txt");
}

// A menu saved in Windows-1252 names "frysl\xE2n"; the file on a Linux disk
// is named in UTF-8.
TEST_F(VindBestandTest, FindsAUtf8NameFromAWindows1252Name) {
  Maak("DATA/fryslân.txt");
  Maak("DATA/Groep8/Één.txt");
  EXPECT_EQ(VindBestand(Data(), "frysl\xE2n.txt"), Data() + "/fryslân.txt");
  EXPECT_EQ(VindBestand(Data(), "FRYSL\xC2N.TXT"), Data() + "/fryslân.txt");
  EXPECT_EQ(VindBestand(Data(), "groep8\\\xE9\xE9n.txt"), Data() + "/Groep8/Één.txt");
  // Only a name that is no UTF-8 is read as Windows-1252: "fryslÃ¢n" in
  // UTF-8 is another name, and so is one with another accent.
  EXPECT_FALSE(BestandBestaat(VindBestand(Data(), "fryslÃ¢n.txt")));
  EXPECT_FALSE(BestandBestaat(VindBestand(Data(), "frysl\xE0n.txt")));
  EXPECT_EQ(VindBestand(Data(), "../frysl\xE2n.txt"), "");
}

TEST_F(VindBestandTest, AMissingNameStaysAsSpelledAndDoesNotExist) {
  const std::string pad = VindBestand(Data(), "aardrijkskunde.txt");
  EXPECT_EQ(pad, Data() + "/aardrijkskunde.txt");
  EXPECT_FALSE(BestandBestaat(pad));
}

// The menu file must not be able to make the program open files elsewhere.
TEST_F(VindBestandTest, RefusesNamesOutsideTheFolder) {
  for (const char* naam : {"../geheim.txt", "..\\geheim.txt", "Groep8/../../geheim.txt", "/etc/passwd",
                           "\\etc\\passwd", ""}) {
    SCOPED_TRACE(naam);
    EXPECT_EQ(VindBestand(Data(), naam), "");
    EXPECT_FALSE(BestandBestaat(VindBestand(Data(), naam)));
  }
}

TEST_F(VindBestandTest, OnlyRegularFilesExist) {
  EXPECT_TRUE(BestandBestaat(Data() + "/rekenen.txt"));
  EXPECT_FALSE(BestandBestaat(Data() + "/Groep8"));
  fs::create_symlink(map_ / "lus", map_ / "lus");
  EXPECT_FALSE(BestandBestaat((map_ / "lus").string()));
}

TEST_F(VindBestandTest, FindsTheFoldersBesideTheProgramInAnyCase) {
  fs::create_directories(map_ / "menus");
  std::ofstream(map_ / "menus" / "Menus.txt") << "Cat\n";
  const Mappen m = ZoekMappen((map_ / "quiz").string());
  EXPECT_EQ(m.DataMap, Data());
  EXPECT_EQ(m.MenuBestand, (map_ / "menus" / "Menus.txt").string());
}

TEST_F(VindBestandTest, ReadingAFolderRaisesTheSystemsMessage) {
  std::string inhoud;
  EXPECT_THROW(LeesBestand(Data(), inhoud), BestandsFout);
  EXPECT_THROW(LeesBestand(Data() + "/geen.txt", inhoud), BestandsFout);
}

}  // namespace
}  // namespace quiz
