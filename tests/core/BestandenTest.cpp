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

#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(
    Tabel, BepaalMappenTest,
    testing::Values(
        MapGeval{"folder", "C:\\Spel\\quiz.exe", {"C:\\Spel", "C:\\Spel\\DATA", "C:\\Spel\\MENUS\\MENUS.TXT"}},
        MapGeval{"drive_root", "C:\\quiz.exe", {"C:", "C:\\DATA", "C:\\MENUS\\MENUS.TXT"}},
        MapGeval{"drive_without_separator", "D:quiz.exe", {"D:", "D:\\DATA", "D:\\MENUS\\MENUS.TXT"}},
        MapGeval{"forward_slashes", "C:/Spel/quiz.exe", {"C:/Spel", "C:/Spel\\DATA", "C:/Spel\\MENUS\\MENUS.TXT"}},
        MapGeval{"network_share", "\\\\school\\klas\\quiz.exe",
                 {"\\\\school\\klas", "\\\\school\\klas\\DATA", "\\\\school\\klas\\MENUS\\MENUS.TXT"}},
        MapGeval{"accented_folder", "C:\\Juf Ana\xC3\xAFs\\quiz\\quiz.exe",
                 {"C:\\Juf Ana\xC3\xAFs\\quiz", "C:\\Juf Ana\xC3\xAFs\\quiz\\DATA",
                  "C:\\Juf Ana\xC3\xAFs\\quiz\\MENUS\\MENUS.TXT"}}),
    [](const auto& p) { return std::string(p.param.naam); });
#else
INSTANTIATE_TEST_SUITE_P(
    Tabel, BepaalMappenTest,
    testing::Values(
        MapGeval{"folder", "/opt/spel/quiz", {"/opt/spel", "/opt/spel/DATA", "/opt/spel/MENUS/MENUS.TXT"}},
        MapGeval{"root", "/quiz", {"", "/DATA", "/MENUS/MENUS.TXT"}},
        MapGeval{"colon_is_an_ordinary_character", "/home/juf:a/quiz",
                 {"/home/juf:a", "/home/juf:a/DATA", "/home/juf:a/MENUS/MENUS.TXT"}},
        MapGeval{"backslash_is_an_ordinary_character", "/home/juf\\a/quiz",
                 {"/home/juf\\a", "/home/juf\\a/DATA", "/home/juf\\a/MENUS/MENUS.TXT"}}),
    [](const auto& p) { return std::string(p.param.naam); });
#endif

// `map` and `naam` joined with this platform's separator.
std::string In(const std::string& map, const std::string& naam) { return map + Padscheiding + naam; }

// A path from UTF-8, on every platform (a plain string would be read in the
// system's code page on Windows).
fs::path Pad(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }
std::string Utf8(const fs::path& p) {
  const std::u8string s = p.u8string();
  return std::string(s.begin(), s.end());
}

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
  void Maak(const std::string& naam) { std::ofstream(map_ / Pad(naam)) << "x;y;z;v\n"; }
  std::string Data() const { return (map_ / "DATA").string(); }
  fs::path map_;
};

TEST_F(VindBestandTest, TakesTheNameAsSpelledWhenItExists) {
  EXPECT_EQ(VindBestand(Data(), "rekenen.txt"), In(Data(), "rekenen.txt"));
}

TEST_F(VindBestandTest, FallsBackToANameThatDiffersOnlyInCase) {
  EXPECT_EQ(VindBestand(Data(), "taal.txt"), In(Data(), "Taal.TXT"));
  EXPECT_EQ(VindBestand(Data(), "groep8\\breuken.txt"), In(In(Data(), "Groep8"), "Breuken.txt"));
  EXPECT_EQ(VindBestand(Data(), "GROEP8/BREUKEN.TXT"), In(In(Data(), "Groep8"), "Breuken.txt"));
}

// A menu saved in Windows-1252 names "frysl\xE2n"; the file on a Linux disk
// is named in UTF-8.
TEST_F(VindBestandTest, FindsAUtf8NameFromAWindows1252Name) {
  Maak("DATA/fryslân.txt");
  Maak("DATA/Groep8/Één.txt");
  EXPECT_EQ(VindBestand(Data(), "frysl\xE2n.txt"), In(Data(), "fryslân.txt"));
  EXPECT_EQ(VindBestand(Data(), "FRYSL\xC2N.TXT"), In(Data(), "fryslân.txt"));
  EXPECT_EQ(VindBestand(Data(), "groep8\\\xE9\xE9n.txt"), In(In(Data(), "Groep8"), "Één.txt"));
  // Only a name that is no UTF-8 is read as Windows-1252: "fryslÃ¢n" in
  // UTF-8 is another name, and so is one with another accent.
  EXPECT_FALSE(BestandBestaat(VindBestand(Data(), "fryslÃ¢n.txt")));
  EXPECT_FALSE(BestandBestaat(VindBestand(Data(), "frysl\xE0n.txt")));
  EXPECT_EQ(VindBestand(Data(), "../frysl\xE2n.txt"), "");
}

// A Mac writes "é" in a name as "e" and an accent mark (decomposed); a menu
// typed elsewhere writes the one letter. Both find the file the other wrote.
TEST_F(VindBestandTest, FindsANameWrittenWithASeparateAccentMark) {
  Maak("DATA/cafe\xCC\x81.txt");                // "café", decomposed
  Maak("DATA/Groep8/frysl\xC3\xA2n.txt");       // "fryslân", composed
  EXPECT_EQ(VindBestand(Data(), "caf\xC3\xA9.txt"), In(Data(), "cafe\xCC\x81.txt"));
  EXPECT_EQ(VindBestand(Data(), "caf\xE9.txt"), In(Data(), "cafe\xCC\x81.txt"));  // from Windows-1252
  EXPECT_EQ(VindBestand(Data(), "groep8/frysla\xCC\x82n.txt"), In(In(Data(), "Groep8"), "frysl\xC3\xA2n.txt"));
  // Another accent is another name.
  EXPECT_FALSE(BestandBestaat(VindBestand(Data(), "caf\xC3\xA8.txt")));
}

TEST_F(VindBestandTest, AMissingNameStaysAsSpelledAndDoesNotExist) {
  const std::string pad = VindBestand(Data(), "aardrijkskunde.txt");
  EXPECT_EQ(pad, In(Data(), "aardrijkskunde.txt"));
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
#ifdef _WIN32
  // Another drive, a file's second stream, a device that every folder has.
  for (const char* naam : {"C:geheim.txt", "C:\\geheim.txt", "rekenen.txt:geheim", "con.txt", "CON", "Groep8\\Aux.txt",
                           "nul .txt", "com1.txt"}) {
    SCOPED_TRACE(naam);
    EXPECT_EQ(VindBestand(Data(), naam), "");
  }
  // Wildcards find nothing, not the first name that they match.
  EXPECT_FALSE(BestandBestaat(VindBestand(Data(), "reken*.txt")));
  EXPECT_FALSE(BestandBestaat(VindBestand(Data(), "?ekenen.txt")));
#endif
}

TEST_F(VindBestandTest, OnlyRegularFilesExist) {
  EXPECT_TRUE(BestandBestaat(In(Data(), "rekenen.txt")));
  EXPECT_FALSE(BestandBestaat(In(Data(), "Groep8")));
  EXPECT_FALSE(BestandBestaat(In(Data(), "geen.txt")));
  EXPECT_FALSE(BestandBestaat(""));
#ifndef _WIN32
  fs::create_symlink(map_ / "lus", map_ / "lus");
  EXPECT_FALSE(BestandBestaat((map_ / "lus").string()));
#endif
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
  EXPECT_THROW(LeesBestand(In(Data(), "geen.txt"), inhoud), BestandsFout);
}

// A teacher's folder with an accent in its name: the folders beside the
// program are found and read through it.
TEST_F(VindBestandTest, FindsAndReadsThroughAFolderWithAnAccent) {
  const fs::path programma = map_ / Pad("Juf Anaïs") / "quiz";
  fs::create_directories(programma / "DATA");
  fs::create_directories(programma / "MENUS");
  std::ofstream(programma / "MENUS" / "MENUS.TXT", std::ios::binary) << "Taal\r\nSpelling;spelling\r\n";
  std::ofstream(programma / "DATA" / Pad("één.txt"), std::ios::binary) << "ij;ei;y;Welke?\r\n";
  const std::string exe = In(Utf8(programma), "quiz.exe");
  const Mappen m = ZoekMappen(exe);
  EXPECT_EQ(m.ProgrammaMap, Utf8(programma));
  EXPECT_EQ(m.MenuBestand, In(In(Utf8(programma), "MENUS"), "MENUS.TXT"));
  std::string inhoud;
  LeesBestand(m.MenuBestand, inhoud);
  EXPECT_EQ(inhoud, "Taal\r\nSpelling;spelling\r\n");
  // The name as a menu saved in Windows-1252 writes it.
  const std::string vragen = VindBestand(m.DataMap, "\xE9\xE9n.txt");
  ASSERT_TRUE(BestandBestaat(vragen));
  LeesBestand(vragen, inhoud);
  EXPECT_EQ(inhoud, "ij;ei;y;Welke?\r\n");
}

// A web page has no program file of its own (under Node the running program
// is Node itself), so this holds for the desktop builds only.
#ifndef __EMSCRIPTEN__
TEST(BepaalExeNaam, NamesThisProgram) {
  const std::string exe = BepaalExeNaam();
  EXPECT_TRUE(BestandBestaat(exe)) << exe;
  EXPECT_EQ(Pad(exe).stem(), "core_tests");
}
#endif

}  // namespace
}  // namespace quiz
