// Hostile content in the teacher's folders: whatever DATA and MENUS hold,
// the game gives one of its own messages, raises a BestandsFout for a file
// it cannot read, or passes the thing over; it never crashes or hangs, and
// a subject loaded before stays loaded wherever the rules keep it.
#include "core/Algemeen.h"
#include "core/Bestanden.h"
#include "core/Kwis.h"
#include "core/Menu.h"
#include "core/VraagVoorraad.h"

#include "../core/NepPlatform.h"
#include "../core/VoorraadInhoud.h"
#include "ProgrammaMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace quiz {
namespace {

namespace fs = std::filesystem;

const std::string GeenVragen = "Geen vragen gevonden";
const std::string TeWeinig = "Niet genoeg vragen om verder te gaan";

// What a choice that is passed over must leave as it was.
struct Stand {
  std::vector<Vraag> Voorraad;
  std::string Label;
  std::int32_t VragenTeGaan;
  bool operator==(const Stand&) const = default;
};

// The game on a program folder of its own. The menu starts with the
// category "Vak" and its subject "Goed" (12 entries, enough to play); a
// test adds the subject lines it needs.
class Spel : public testing::Test {
 protected:
  void Start(const std::string& extraRegels = "") {
    map_.Schrijf("DATA/goed.txt", VragenTekst(12));
    map_.Schrijf("MENUS/MENUS.TXT", "Vak\r\nGoed;goed\r\n" + extraRegels);
    Open();
  }
  // Starts the game on the folder as it is.
  void Open() {
    kwis_ = std::make_unique<Kwis>(platform_, map_.ExeNaam());
    kwis_->FormCreate();
    kwis_->Beeld.NaamSpeler1Edit.Tekst = "Ada";
  }

  // Opens the category of the subject `naam` and chooses the subject.
  void Kies(const std::string& naam) {
    for (const MenuItem& c : k().Beeld.MainMenu1) {
      for (const MenuItem& o : c.Items) {
        if (o.Caption == naam) {
          k().MenuItemClick(c);
          k().MenuItemClick(o);
          return;
        }
      }
    }
    FAIL() << "the menu has no subject " << naam;
  }

  // Chooses "Goed", which can be played at once.
  void KiesGoed() {
    Kies("Goed");
    ASSERT_EQ(k().Voorraad.Aantal(), 12u);
    ASSERT_TRUE(k().Beeld.StartKwisButton.Ingeschakeld);
    platform_.Meldingen.clear();
  }

  Stand Nu() { return {Inhoud(k().Voorraad), k().Beeld.GekozenCategorieLabel.Tekst, k().VragenTeGaan}; }

  // Plays the round that the start button begins to its end: every answer
  // is a draw, every animation runs out. Returns the answers given.
  int SpeelRonde() {
    k().StartKwisButtonClick();
    const std::int32_t ronde = k().VragenTeGaan;
    int antwoorden = 0;
    while (k().VragenTeGaan > 0) {
      EXPECT_LE(k().VragenTeGaan, static_cast<std::int32_t>(k().Voorraad.Aantal()));
      k().LabelaClick(static_cast<Kwis::Antwoord>(antwoorden % 3));
      ++antwoorden;
      for (int tik = 0; k().Beeld.RupsTimer; ++tik) {
        EXPECT_LT(tik, 10);
        k().RupsTimerTimer();
      }
      if (k().VragenTeGaan > 0) k().VolgendeVraagBitBtnClick();
    }
    EXPECT_EQ(k().AantalGoed1 + k().AantalFout1, ronde);
    platform_.JaNeeAntwoorden = {false};  // no further round
    k().StopDezeRondeBitBtnClick();
    platform_.JaNeeAntwoorden.clear();
    EXPECT_FALSE(k().KwisBezig);
    return antwoorden;
  }

  // Chooses `onderwerp`, whose file exists but cannot be read: the system's
  // message comes as a BestandsFout, the subject is not chosen and no round
  // can start on what the store holds; the game goes on afterwards.
  void VerwachtLeesfout(const std::string& onderwerp, int foutcode) {
    KiesGoed();
    try {
      Kies(onderwerp);
      ADD_FAILURE() << "no BestandsFout";
    } catch (const BestandsFout& fout) {
      EXPECT_EQ(fout.Foutcode(), foutcode);
      EXPECT_NE(std::string(fout.what()).find(std::strerror(foutcode)), std::string::npos);
    }
    EXPECT_TRUE(platform_.Meldingen.empty());
    EXPECT_EQ(k().Onderwerp, "");
    EXPECT_FALSE(k().Beeld.StartKwisButton.Ingeschakeld);
    EXPECT_LE(k().VragenTeGaan, static_cast<std::int32_t>(k().Voorraad.Aantal()));
    KiesGoed();
    EXPECT_EQ(SpeelRonde(), 10);
  }

  Kwis& k() { return *kwis_; }

  ProgrammaMap map_;
  NepPlatform platform_;
  std::unique_ptr<Kwis> kwis_;
};

// ------------------------------------------------ question files passed over

struct OverslaGeval {
  const char* naam;
  std::function<void(const fs::path& doel)> maak;  // makes DATA/doel.txt
};
void PrintTo(const OverslaGeval& g, std::ostream* os) { *os << g.naam; }

class GeenVragenbestand : public Spel, public testing::WithParamInterface<OverslaGeval> {};

// Things in DATA under a question file's name that are no file to read
// (reading a FIFO or /dev/zero would hang): "Geen vragen gevonden", and the
// subject chosen before keeps its entries, label and round size.
TEST_P(GeenVragenbestand, IsReportedAndLeavesTheLoadedSubject) {
  Start("Doel;doel\r\n");
  GetParam().maak(map_.Data() / "doel.txt");
  KiesGoed();
  const Stand voor = Nu();
  Kies("Doel");
  EXPECT_EQ(platform_.Meldingen, std::vector<std::string>{GeenVragen});
  EXPECT_EQ(Nu(), voor);
  EXPECT_EQ(k().Onderwerp, "");
  EXPECT_FALSE(k().Beeld.StartKwisButton.Ingeschakeld);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, GeenVragenbestand,
    testing::Values(
        OverslaGeval{"folder", [](const fs::path& p) { fs::create_directory(p); }},
        OverslaGeval{"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        OverslaGeval{"link_to_dev_zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        OverslaGeval{"link_to_itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }},
        OverslaGeval{"link_loop_of_two",
                     [](const fs::path& p) {
                       fs::create_symlink("ander.txt", p);
                       fs::create_symlink(p.filename(), p.parent_path() / "ander.txt");
                     }},
        OverslaGeval{"dangling_link", [](const fs::path& p) { fs::create_symlink("weg.txt", p); }}),
    [](const auto& p) { return std::string(p.param.naam); });

// A menu must not make the game read files outside DATA, however the name
// is written; here each of them would reach a real file of 12 entries.
TEST_F(Spel, QuestionFilesOutsideDataAreNotRead) {
  map_.Schrijf("geheim.txt", VragenTekst(12));
  fs::create_directories(map_.Pad() / "elders");
  map_.Schrijf("elders/geheim.txt", VragenTekst(12));
  fs::create_directories(map_.Data() / "sub");
  std::string absoluut = (map_.Pad() / "elders" / "geheim").string();
  std::string absoluutWindows = absoluut;
  std::replace(absoluutWindows.begin(), absoluutWindows.end(), '/', '\\');
  const std::vector<std::string> namen = {"../geheim",        "..\\geheim",       "sub/../../geheim",
                                          "sub\\..\\..\\geheim", "./../geheim",   absoluut,
                                          absoluutWindows,     "/" + absoluut,    "..\\elders\\geheim"};
  std::string menu;
  for (std::size_t i = 0; i < namen.size(); ++i) menu += "Uit" + std::to_string(i) + ";" + namen[i] + "\r\n";
  Start(menu);
  KiesGoed();
  const Stand voor = Nu();
  for (std::size_t i = 0; i < namen.size(); ++i) {
    SCOPED_TRACE(namen[i]);
    platform_.Meldingen.clear();
    Kies("Uit" + std::to_string(i));
    EXPECT_EQ(platform_.Meldingen, std::vector<std::string>{GeenVragen});
    EXPECT_EQ(Nu(), voor);
  }
}

// DATA that is no folder: every subject is "Geen vragen gevonden".
TEST_F(Spel, DataThatIsNoFolderHasNoQuestionFiles) {
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> gevallen = {
      {"plain_file", [](const fs::path& p) { std::ofstream(p) << "G;F1;F2;V\r\n"; }},
      {"link_loop", [](const fs::path& p) { fs::create_symlink("DATA", p); }},
      {"link_to_a_file", [](const fs::path& p) { fs::create_symlink("../MENUS/MENUS.TXT", p); }},
      {"missing", [](const fs::path&) {}},
  };
  for (const auto& [naam, maak] : gevallen) {
    SCOPED_TRACE(naam);
    map_.Schrijf("MENUS/MENUS.TXT", "Vak\r\nGoed;goed\r\n");
    fs::remove_all(map_.Data());
    maak(map_.Data());
    platform_.Meldingen.clear();
    ASSERT_NO_THROW(Open());
    Kies("Goed");
    EXPECT_EQ(platform_.Meldingen, std::vector<std::string>{GeenVragen});
    EXPECT_EQ(k().Voorraad.Aantal(), 0u);
    EXPECT_FALSE(k().Beeld.StartKwisButton.Ingeschakeld);
  }
}

// ------------------------------------------------------ unreadable files

// /proc/self/mem opens like a file and fails at the first read (EIO).
TEST_F(Spel, AQuestionFileThatFailsToReadRaisesTheSystemsMessage) {
  Start("Geheugen;geheugen\r\n");
  fs::create_symlink("/proc/self/mem", map_.Data() / "geheugen.txt");
  VerwachtLeesfout("Geheugen", EIO);
}

// While it lives, this thread lacks the capabilities that let root read and
// search past permission bits, so a file without read permission is refused
// to root as to anyone (the test runs as root in CI). Capabilities are per
// thread on Linux; the effective set is restored from the permitted one.
class ZonderLeesrecht {
 public:
  ZonderLeesrecht() {
    if (::syscall(SYS_capget, &kop_, oud_) != 0) return;
    __user_cap_data_struct nieuw[2] = {oud_[0], oud_[1]};
    nieuw[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    gezet_ = ::syscall(SYS_capset, &kop_, nieuw) == 0;
  }
  ~ZonderLeesrecht() {
    if (gezet_) ::syscall(SYS_capset, &kop_, oud_);
  }
  ZonderLeesrecht(const ZonderLeesrecht&) = delete;
  ZonderLeesrecht& operator=(const ZonderLeesrecht&) = delete;
  bool Gezet() const { return gezet_ || ::geteuid() != 0; }

 private:
  __user_cap_header_struct kop_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct oud_[2]{};
  bool gezet_ = false;
};

TEST_F(Spel, AQuestionFileWithoutReadPermissionRaisesTheSystemsMessage) {
  ZonderLeesrecht zonder;
  ASSERT_TRUE(zonder.Gezet());
  Start("Dicht;dicht\r\n");
  const fs::path p = map_.Schrijf("DATA/dicht.txt", VragenTekst(12));
  fs::permissions(p, fs::perms::none);
  VerwachtLeesfout("Dicht", EACCES);
}

// A menu file that cannot be read: start-up reports it once the start
// screen is in place, and the window opens all the same.
TEST_F(Spel, AMenuFileThatFailsToReadIsReportedAfterStartUp) {
  fs::create_symlink("/proc/self/mem", map_.MenuBestand());
  kwis_ = std::make_unique<Kwis>(platform_, map_.ExeNaam());
  try {
    kwis_->FormCreate();
    ADD_FAILURE() << "no BestandsFout";
  } catch (const BestandsFout& fout) {
    EXPECT_EQ(fout.Foutcode(), EIO);
  }
  EXPECT_TRUE(k().Beeld.StartPanel.Zichtbaar);
  EXPECT_FALSE(k().KwisBezig);
  EXPECT_EQ(k().MinimumVragen, 5);
  EXPECT_FALSE(k().Beeld.StartKwisButton.Ingeschakeld);
}

// ------------------------------------------------------ menu files passed over

struct MenuGeval {
  const char* naam;
  std::function<void(const ProgrammaMap&)> maak;
};
void PrintTo(const MenuGeval& g, std::ostream* os) { *os << g.naam; }

class GeenMenubestand : public Spel, public testing::WithParamInterface<MenuGeval> {};

// Anything under the menu file's name that is no file: the menu bar holds
// Help alone, nothing is reported, and the game starts.
TEST_P(GeenMenubestand, LeavesOnlyHelp) {
  GetParam().maak(map_);
  ASSERT_NO_THROW(Open());
  ASSERT_EQ(k().Beeld.MainMenu1.size(), 1u);
  EXPECT_EQ(k().Beeld.MainMenu1[0].Caption, "Help");
  EXPECT_TRUE(platform_.Meldingen.empty());
  EXPECT_TRUE(k().Beeld.StartPanel.Zichtbaar);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, GeenMenubestand,
    testing::Values(
        MenuGeval{"menus_txt_is_a_folder", [](const ProgrammaMap& m) { fs::create_directory(m.MenuBestand()); }},
        MenuGeval{"menus_is_a_file",
                  [](const ProgrammaMap& m) {
                    fs::remove_all(m.Pad() / "MENUS");
                    std::ofstream(m.Pad() / "MENUS") << "Vak\r\nGoed;goed\r\n";
                  }},
        MenuGeval{"menus_txt_link_loop",
                  [](const ProgrammaMap& m) { fs::create_symlink("MENUS.TXT", m.MenuBestand()); }},
        MenuGeval{"menus_link_loop",
                  [](const ProgrammaMap& m) {
                    fs::remove_all(m.Pad() / "MENUS");
                    fs::create_symlink("MENUS", m.Pad() / "MENUS");
                  }},
        MenuGeval{"menus_txt_is_a_fifo",
                  [](const ProgrammaMap& m) { ASSERT_EQ(::mkfifo(m.MenuBestand().c_str(), 0600), 0); }},
        MenuGeval{"menus_txt_links_to_dev_zero",
                  [](const ProgrammaMap& m) { fs::create_symlink("/dev/zero", m.MenuBestand()); }}),
    [](const auto& p) { return std::string(p.param.naam); });

// ------------------------------------------------------------- big files

// 100 MB in one line without a line end: read whole, one entry whose
// question is the rest of the file; too few to play.
TEST_F(Spel, AHundredMegabyteLineWithoutLineEnd) {
  constexpr std::size_t kGrootte = 100u << 20;
  const std::string kop = "goed;fout een;fout twee;";
  {
    std::ofstream uit(map_.Data() / "groot.txt", std::ios::binary);
    uit << kop;
    const std::string blok(1u << 20, 'x');
    for (std::size_t n = kop.size(); n < kGrootte; n += blok.size()) {
      uit.write(blok.data(), static_cast<std::streamsize>(std::min(blok.size(), kGrootte - n)));
    }
  }
  ASSERT_EQ(fs::file_size(map_.Data() / "groot.txt"), kGrootte);
  Start("Groot;groot\r\n");
  KiesGoed();
  Kies("Groot");
  EXPECT_EQ(platform_.Meldingen, std::vector<std::string>{TeWeinig});
  ASSERT_EQ(k().Voorraad.Aantal(), 1u);
  EXPECT_EQ(k().Voorraad.GoedAntwoord(0), "goed");
  EXPECT_EQ(k().Voorraad.FoutAntwoord2(0), "fout twee");
  EXPECT_EQ(k().Voorraad.Vraag(0).size(), kGrootte - kop.size());
  EXPECT_EQ(k().Onderwerp, "Groot");
  EXPECT_FALSE(k().Beeld.StartKwisButton.Ingeschakeld);
}

// A menu of 10,000 categories, each with a subject: all on the menu bar,
// Help last, and the last subject can be chosen and played.
TEST_F(Spel, AMenuOfTenThousandCategories) {
  std::string menu;
  for (int i = 0; i < 10000; ++i) menu += "Cat" + std::to_string(i) + "\r\nOnd" + std::to_string(i) + ";goed\r\n";
  map_.Schrijf("DATA/goed.txt", VragenTekst(12));
  map_.Schrijf("MENUS/MENUS.TXT", menu);
  Open();
  ASSERT_EQ(k().Beeld.MainMenu1.size(), 10001u);
  EXPECT_EQ(k().Beeld.MainMenu1[9999].Caption, "Cat9999");
  EXPECT_EQ(k().Beeld.MainMenu1[10000].Caption, "Help");
  Kies("Ond9999");
  EXPECT_EQ(k().Categorie, "Cat9999");
  EXPECT_EQ(k().Beeld.GekozenCategorieLabel.Tekst, "Gekozen onderwerp: Cat9999 - Ond9999");
  EXPECT_EQ(SpeelRonde(), 10);
}

// ------------------------------------------------------------- random bytes

// Bytes drawn from all 256 values, or from a few that matter to the line
// and field rules (so that many lines become entries).
std::string Toeval(std::uint32_t zaad, std::size_t grootte, bool bestandsachtig) {
  static constexpr char kLetters[] = {'a', 'b', ';', ';', ';', '\r', '\n', '*', ' ', '\\', '/', '.'};
  std::mt19937 g(zaad);
  std::string s(grootte, '\0');
  for (char& c : s) {
    if (!bestandsachtig) {
      c = static_cast<char>(g() & 0xFF);
    } else if (g() % 50000 == 0) {
      c = g() % 2 ? '\x1a' : '\0';  // the end bytes, rare, or little would be read
    } else {
      c = kLetters[g() % sizeof kLetters];
    }
  }
  return s;
}

struct ToevalGeval {
  std::uint32_t zaad;
  std::size_t grootte;
  bool bestandsachtig;
};
void PrintTo(const ToevalGeval& g, std::ostream* os) {
  *os << (g.bestandsachtig ? "file-like " : "bytes ") << g.grootte << " seed " << g.zaad;
}

class ToevalTest : public Spel, public testing::WithParamInterface<ToevalGeval> {};

// Random bytes as a question file: the store holds what the rules make of
// them, the only message is the one about too few questions, and when the
// start button allows a round it can be played to its end.
TEST_P(ToevalTest, AsQuestionFile) {
  const std::string bytes = Toeval(GetParam().zaad, GetParam().grootte, GetParam().bestandsachtig);
  map_.Schrijf("DATA/toeval.txt", bytes);
  Start("Toeval;toeval\r\n");
  ASSERT_NO_THROW(Kies("Toeval"));
  VraagVoorraad verwacht;
  verwacht.Vul(bytes);
  EXPECT_EQ(Inhoud(k().Voorraad), Inhoud(verwacht));
  for (const std::string& m : platform_.Meldingen) EXPECT_EQ(m, TeWeinig);
  if (k().Beeld.StartKwisButton.Ingeschakeld) {
    EXPECT_EQ(SpeelRonde(), static_cast<int>(std::min<std::size_t>(k().Voorraad.Aantal(), 10)));
  }
}

// Random bytes as the menu file: start-up builds some menu, and every
// subject on it is either a question file in DATA or "Geen vragen gevonden".
TEST_P(ToevalTest, AsMenuFile) {
  map_.Schrijf("DATA/goed.txt", VragenTekst(12));
  map_.Schrijf("MENUS/MENUS.TXT", Toeval(GetParam().zaad, GetParam().grootte, GetParam().bestandsachtig));
  ASSERT_NO_THROW(Open());
  ASSERT_FALSE(k().Beeld.MainMenu1.empty());
  EXPECT_EQ(k().Beeld.MainMenu1.back().Caption, "Help");
  int gekozen = 0;
  for (const MenuItem& c : k().Beeld.MainMenu1) {
    for (const MenuItem& o : c.Items) {
      if (o.Type != MenuItem::Soort::Onderwerp || ++gekozen > 300) continue;
      platform_.Meldingen.clear();
      ASSERT_NO_THROW(k().MenuItemClick(c));
      ASSERT_NO_THROW(k().MenuItemClick(o));
      EXPECT_EQ(platform_.Meldingen, std::vector<std::string>{GeenVragen}) << o.Hint;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tabel, ToevalTest,
                         testing::Values(ToevalGeval{1, 1u << 20, false}, ToevalGeval{2, 4096, false},
                                         ToevalGeval{3, 1u << 16, true}, ToevalGeval{4, 1u << 16, true},
                                         ToevalGeval{5, 300, true}),
                         [](const auto& p) {
                           return std::string(p.param.bestandsachtig ? "file_like_" : "bytes_") +
                                  std::to_string(p.param.zaad);
                         });

// ------------------------------------------------------------- regressions

// An empty text may come as a view without data (a null pointer); it has no
// line and no menu, and must not reach memchr (found by fuzzing; shows
// under the sanitizer build).
TEST(LegeTekst, AViewWithoutDataHasNoLines) {
  EXPECT_TRUE(SplitsRegels(std::string_view(), EindeMenuBestand).empty());
  EXPECT_TRUE(SplitsRegels(std::string_view(), EindeVraagBestand).empty());
  EXPECT_TRUE(LeesMenu(std::string_view()).Categorieen.empty());
}

}  // namespace
}  // namespace quiz
