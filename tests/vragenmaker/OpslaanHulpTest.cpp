// quiz-opslaan runs as root, so whatever target and input it is given, it
// writes only plain files inside the content folders beside it, and only
// when all of the input arrived. The tests run the real program as pkexec
// does (as root, with an empty environment but PKEXEC_UID) from a program
// folder of their own, with a tree around it that every refused run must
// leave as it was.
#include "tests/Bestandshulp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <csignal>
#include <fcntl.h>
#include <sys/inotify.h>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using quiz::testhulp::Lees;
using quiz::testhulp::Schrijf;

// Everything under a folder: type, mode, owner, size and content or link.
std::map<std::string, std::string> Stand(const fs::path& wortel) {
  std::map<std::string, std::string> stand;
  for (const auto& e : fs::recursive_directory_iterator(wortel)) {
    struct stat st;
    ::lstat(e.path().c_str(), &st);
    std::string s = std::to_string(st.st_mode) + ' ' + std::to_string(st.st_uid) + ' ' +
                    std::to_string(st.st_size) + ' ' + std::to_string(st.st_mtim.tv_nsec) + ' ';
    if (S_ISREG(st.st_mode)) s += Lees(e.path());
    if (S_ISLNK(st.st_mode)) s += fs::read_symlink(e.path()).string();
    stand[e.path().string()] = s;
  }
  return stand;
}

// The input as the window sends it: for each file its length on a line of
// its own, then its bytes.
std::string Invoer(const std::vector<std::string>& inhouden) {
  std::string uit;
  for (const std::string& i : inhouden) uit += std::to_string(i.size()) + "\n" + i;
  return uit;
}

const std::string Nieuw = "nieuw;f1;f2;vraag\r\n";

class Hulp : public testing::Test {
 protected:
  void SetUp() override {
    std::string naam = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(naam.begin(), naam.end(), '/', '_');
    wortel_ = fs::temp_directory_path() / ("quiz-opslaan-" + std::to_string(::getpid()) + "-" + naam);
    fs::remove_all(wortel_);
    prog_ = wortel_ / "prog";
    fs::create_directories(prog_ / "DATA");
    fs::create_directories(prog_ / "MENUS");
    fs::create_directories(wortel_ / "buiten");
    fs::copy_file(QUIZ_OPSLAAN, prog_ / "quiz-opslaan");
    Schrijf(prog_ / "DATA" / "dieren.txt", "oud;f1;f2;vraag\r\n");
    Schrijf(prog_ / "MENUS" / "MENUS.TXT", "Natuur\r\nDieren;dieren\r\n");
    Schrijf(wortel_ / "buiten" / "geheim.txt", "geheim\n");
    invoer_ = fs::temp_directory_path() / ("quiz-opslaan-invoer-" + std::to_string(::getpid()));
    Schrijf(invoer_, Invoer({Nieuw}));
  }
  void TearDown() override {
    fs::remove_all(wortel_);
    fs::remove(invoer_);
  }

  // Runs the helper with `argumenten` and the input in invoer_, as pkexec
  // runs it; returns its exit status, its messages in `fout`, what it
  // reported on standard output in `uit`.
  int Start(const std::vector<std::string>& argumenten, std::string* fout = nullptr, std::string* uit = nullptr) {
    const fs::path foutbestand = invoer_.string() + ".fout";
    const fs::path uitbestand = invoer_.string() + ".uit";
    const pid_t pid = ::fork();
    if (pid == 0) {
      std::vector<char*> argv{const_cast<char*>("quiz-opslaan")};
      for (const std::string& a : argumenten) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      char* env[] = {const_cast<char*>("PKEXEC_UID=4242"), nullptr};
      if (!std::freopen(invoer_.c_str(), "rb", stdin)) ::_exit(126);
      if (!std::freopen(uitbestand.c_str(), "wb", stdout)) ::_exit(126);
      if (!std::freopen(foutbestand.c_str(), "wb", stderr)) ::_exit(126);
      ::execve((prog_ / "quiz-opslaan").c_str(), argv.data(), env);
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (fout) *fout = Lees(foutbestand);
    if (uit) *uit = Lees(uitbestand);
    fs::remove(foutbestand);
    fs::remove(uitbestand);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path wortel_, prog_, invoer_;
};

TEST_F(Hulp, SavesAQuestionFileWithItsBackup) {
  EXPECT_EQ(Start({"DATA/dieren.txt"}), 0);
  EXPECT_EQ(Lees(prog_ / "DATA" / "dieren.txt"), Nieuw);
  EXPECT_EQ(Lees(prog_ / "DATA" / "dieren.txt.bak"), "oud;f1;f2;vraag\r\n");
}

// One run saves every file of one save: new and old question files, one in
// a folder below DATA, and the menu last.
TEST_F(Hulp, SavesEveryFileOfOneSaveInOneRun) {
  fs::create_directory(prog_ / "DATA" / "groep8");
  Schrijf(prog_ / "DATA" / "groep8" / "provincies.txt", "oud\r\n");
  const std::string menu = "Natuur\r\nDieren;dieren\r\nPlanten;planten\r\nProvincies;groep8\\provincies\r\n";
  Schrijf(invoer_, Invoer({"p;a;b;c\r\n", "q;a;b;c\r\n", menu}));
  std::string uit;
  EXPECT_EQ(Start({"DATA/planten.txt", "DATA/groep8/provincies.txt", "MENUS/MENUS.TXT"}, nullptr, &uit), 0);
  EXPECT_EQ(Lees(prog_ / "DATA" / "planten.txt"), "p;a;b;c\r\n");
  EXPECT_EQ(Lees(prog_ / "DATA" / "groep8" / "provincies.txt"), "q;a;b;c\r\n");
  EXPECT_EQ(Lees(prog_ / "DATA" / "groep8" / "provincies.txt.bak"), "oud\r\n");
  EXPECT_EQ(Lees(prog_ / "MENUS" / "MENUS.TXT"), menu);
  EXPECT_EQ(uit, "opgeslagen DATA/planten.txt\nopgeslagen DATA/groep8/provincies.txt\nopgeslagen MENUS/MENUS.TXT\n");
}

// An empty menu is saved only when the window says it means that.
TEST_F(Hulp, SavesAnEmptyMenuOnlyWhenAskedFor) {
  Schrijf(invoer_, Invoer({""}));
  EXPECT_EQ(Start({"MENUS/MENUS.TXT"}), 1);
  EXPECT_EQ(Lees(prog_ / "MENUS" / "MENUS.TXT"), "Natuur\r\nDieren;dieren\r\n");
  EXPECT_EQ(Start({"--leeg", "MENUS/MENUS.TXT"}), 0);
  EXPECT_EQ(Lees(prog_ / "MENUS" / "MENUS.TXT"), "");
}

// The file keeps its owner and permission bits, never a setuid bit.
TEST_F(Hulp, KeepsTheOwnerAndOnlyPermissionBits) {
  const fs::path p = prog_ / "DATA" / "dieren.txt";
  ASSERT_EQ(::chown(p.c_str(), 12345, 23456), 0);
  ASSERT_EQ(::chmod(p.c_str(), 06664), 0);
  EXPECT_EQ(Start({"DATA/dieren.txt"}), 0);
  for (const fs::path& f : {p, fs::path(p.string() + ".bak")}) {
    struct stat st;
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0664u) << f;
    EXPECT_EQ(st.st_uid, 12345u) << f;
    EXPECT_EQ(st.st_gid, 23456u) << f;
  }
}

// Content folders reached through links (as /usr/lib/quiz/DATA leads to
// /etc/quiz/DATA) are the folders themselves.
TEST_F(Hulp, FollowsTheLinkedContentFolder) {
  fs::rename(prog_ / "DATA", wortel_ / "echt-DATA");
  fs::create_directory_symlink("../echt-DATA", prog_ / "DATA");
  EXPECT_EQ(Start({"DATA/dieren.txt"}), 0);
  EXPECT_EQ(Lees(wortel_ / "echt-DATA" / "dieren.txt"), Nieuw);
}

// An old file far larger than any input (a sparse file: a gigabyte that
// takes no room on the disk) is refused before it is read: no backup,
// nothing written, the file as it was.
TEST_F(Hulp, RefusesAnOldFileLargerThanTheInputLimitUnread) {
  const fs::path groot = prog_ / "DATA" / "groot.txt";
  Schrijf(groot, "");
  fs::resize_file(groot, std::uintmax_t{1} << 30);
  std::string fout;
  EXPECT_EQ(Start({"DATA/groot.txt"}, &fout), 1);
  EXPECT_NE(fout.find("DATA/groot.txt is groter dan 16 MiB"), std::string::npos) << fout;
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(prog_ / "DATA")) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  EXPECT_EQ(namen, (std::vector<std::string>{"dieren.txt", "groot.txt"}));
  struct stat st;
  ASSERT_EQ(::stat(groot.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, off_t{1} << 30);
  EXPECT_EQ(st.st_blocks, 0);
}

struct Vijandig {
  const char* naam;
  std::vector<std::string> argumenten;
  std::function<void(const fs::path& wortel, const fs::path& prog, const fs::path& invoer)> opzet;
};
void PrintTo(const Vijandig& v, std::ostream* os) { *os << v.naam; }

class Vijandige : public Hulp, public testing::WithParamInterface<Vijandig> {};

TEST_P(Vijandige, AreRefusedWithNothingWritten) {
  if (GetParam().opzet) GetParam().opzet(wortel_, prog_, invoer_);
  const auto voor = Stand(wortel_);
  const std::string schaduw = Lees("/etc/shadow");
  std::string fout;
  const int status = Start(GetParam().argumenten, &fout);
  EXPECT_NE(status, 0);
  EXPECT_NE(fout.find("quiz-opslaan"), std::string::npos) << "no message";
  EXPECT_EQ(Stand(wortel_), voor);
  EXPECT_EQ(Lees("/etc/shadow"), schaduw);
}

const fs::path Data(const fs::path& prog, const char* naam) { return prog / "DATA" / naam; }

// Input of `n` bytes of a 116 KB file, announced whole.
void Afgebroken(const fs::path& invoer, std::size_t n) {
  const std::string heel(116000, 'v');
  Schrijf(invoer, "116000\n" + heel.substr(0, n));
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, Vijandige,
    testing::Values(
        Vijandig{"climbs_to_shadow", {"../../etc/shadow"}, {}},
        Vijandig{"climbs_out_of_data", {"DATA/../../buiten/geheim.txt"}, {}},
        Vijandig{"climbs_out_of_a_subfolder", {"DATA/../buiten/geheim.txt"}, {}},
        Vijandig{"dotdot_in_data", {"DATA/.."}, {}},
        Vijandig{"absolute", {"/etc/shadow"}, {}},
        Vijandig{"absolute_txt", {"/tmp/x.txt"}, {}},
        Vijandig{"other_folder", {"buiten/geheim.txt"}, {}},
        Vijandig{"two_folders_deep", {"DATA/a/b/x.txt"}, [](auto&, auto& p, auto&) {
                   fs::create_directories(p / "DATA" / "a" / "b");
                 }},
        Vijandig{"subfolder_is_a_link", {"DATA/sub/geheim.txt"}, [](auto& w, auto& p, auto&) {
                   fs::create_directory_symlink(w / "buiten", Data(p, "sub"));
                 }},
        Vijandig{"subfolder_missing", {"DATA/weg/x.txt"}, {}},
        Vijandig{"hidden_subfolder", {"DATA/.git/x.txt"}, [](auto&, auto& p, auto&) {
                   fs::create_directory(Data(p, ".git"));
                 }},
        Vijandig{"no_txt", {"DATA/dieren"}, {}},
        Vijandig{"hidden_name", {"DATA/.x.txt"}, {}},
        Vijandig{"only_an_extension", {"DATA/.txt"}, {}},
        Vijandig{"newline_in_name", {"DATA/a\nb.txt"}, {}},
        Vijandig{"control_character_in_name", {"DATA/a\x1b[2Jb.txt"}, {}},
        Vijandig{"backslash_in_name", {"DATA/a\\b.txt"}, {}},
        Vijandig{"case_twin_of_an_existing_file", {"DATA/Dieren.txt"}, {}},
        Vijandig{"other_menu_file", {"MENUS/ANDERS.TXT"}, {}},
        Vijandig{"link_out_of_data", {"DATA/link.txt"}, [](auto& w, auto& p, auto&) {
                   fs::create_symlink(w / "buiten" / "geheim.txt", Data(p, "link.txt"));
                 }},
        Vijandig{"dangling_link", {"DATA/weg.txt"}, [](auto& w, auto& p, auto&) {
                   fs::create_symlink(w / "buiten" / "nieuw.txt", Data(p, "weg.txt"));
                 }},
        Vijandig{"link_to_shadow", {"DATA/schaduw.txt"}, [](auto&, auto& p, auto&) {
                   fs::create_symlink("/etc/shadow", Data(p, "schaduw.txt"));
                 }},
        Vijandig{"hard_link", {"DATA/hard.txt"}, [](auto& w, auto& p, auto&) {
                   fs::create_hard_link(w / "buiten" / "geheim.txt", Data(p, "hard.txt"));
                 }},
        Vijandig{"fifo", {"DATA/fifo.txt"}, [](auto&, auto& p, auto&) {
                   ::mkfifo(Data(p, "fifo.txt").c_str(), 0644);
                 }},
        Vijandig{"device", {"DATA/null.txt"}, [](auto&, auto& p, auto&) {
                   // Where the container forbids mknod, a FIFO stands in.
                   if (::mknod(Data(p, "null.txt").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                     ::mkfifo(Data(p, "null.txt").c_str(), 0644);
                   }
                 }},
        Vijandig{"folder_named_like_a_file", {"DATA/map.txt"}, [](auto&, auto& p, auto&) {
                   fs::create_directory(Data(p, "map.txt"));
                 }},
        Vijandig{"over_long_name", {"DATA/" + std::string(300, 'a') + ".txt"}, {}},
        Vijandig{"name_too_long_for_its_backup", {"DATA/" + std::string(240, 'a') + ".txt"}, {}},
        Vijandig{"oversized_input", {"DATA/dieren.txt"}, [](auto&, auto&, auto& invoer) {
                   Schrijf(invoer, "17825792\n" + std::string(17 * 1024 * 1024, 'x'));
                 }},
        Vijandig{"input_ends_early", {"DATA/dieren.txt"}, [](auto&, auto&, auto& invoer) {
                   Afgebroken(invoer, 65536);
                 }},
        Vijandig{"input_runs_on", {"DATA/dieren.txt"}, [](auto&, auto&, auto& invoer) {
                   Schrijf(invoer, Invoer({Nieuw}) + "meer");
                 }},
        Vijandig{"no_input", {"DATA/dieren.txt"}, [](auto&, auto&, auto& invoer) { Schrijf(invoer, ""); }},
        Vijandig{"input_without_length", {"DATA/dieren.txt"}, [](auto&, auto&, auto& invoer) {
                   Schrijf(invoer, Nieuw);
                 }},
        Vijandig{"damaged_length", {"DATA/dieren.txt"}, [](auto&, auto&, auto& invoer) {
                   Schrijf(invoer, "1x9\n" + Nieuw);
                 }},
        Vijandig{"empty_menu_not_asked_for", {"MENUS/MENUS.TXT"}, [](auto&, auto&, auto& invoer) {
                   Schrijf(invoer, Invoer({""}));
                 }},
        Vijandig{"second_file_ends_early", {"DATA/dieren.txt", "MENUS/MENUS.TXT"}, [](auto&, auto&, auto& invoer) {
                   Schrijf(invoer, Invoer({Nieuw}) + "100\nNatuur\r\n");
                 }},
        Vijandig{"one_good_one_refused", {"DATA/dieren.txt", "DATA/link.txt"}, [](auto& w, auto& p, auto& invoer) {
                   fs::create_symlink(w / "buiten" / "geheim.txt", Data(p, "link.txt"));
                   Schrijf(invoer, Invoer({Nieuw, Nieuw}));
                 }},
        Vijandig{"same_file_twice", {"DATA/dieren.txt", "DATA/dieren.txt"}, [](auto&, auto&, auto& invoer) {
                   Schrijf(invoer, Invoer({Nieuw, Nieuw}));
                 }},
        Vijandig{"data_folder_missing", {"DATA/dieren.txt"}, [](auto& w, auto& p, auto&) {
                   fs::rename(p / "DATA", w / "buiten" / "DATA");
                 }},
        Vijandig{"data_is_a_file", {"DATA/dieren.txt"}, [](auto& w, auto& p, auto&) {
                   fs::rename(p / "DATA", w / "buiten" / "DATA");
                   Schrijf(p / "DATA", "geen map");
                 }},
        Vijandig{"menus_is_a_link_to_a_file", {"MENUS/MENUS.TXT"}, [](auto& w, auto& p, auto&) {
                   fs::remove_all(p / "MENUS");
                   fs::create_symlink(w / "buiten" / "geheim.txt", p / "MENUS");
                 }},
        Vijandig{"no_argument", {}, {}},
        Vijandig{"only_the_empty_option", {"--leeg"}, {}},
        Vijandig{"empty_argument", {""}, {}}),
    [](const auto& p) { return std::string(p.param.naam); });

// Someone who may write DATA swaps the file being saved, in a tight loop
// while the helper saves 200 times, for a link to a setuid program or a
// secret, a FIFO or a folder (an atomic exchange of two names, so that the
// file is there one moment and the other thing the next). Nothing outside DATA changes,
// no file in it gains a setuid bit or the program's bytes, and every run
// ends. (That a file keeps its owner is the careful save's own test.)
struct Wissel {
  const char* naam;
  std::function<void(const fs::path& ander, const fs::path& buiten)> maak;
};
void PrintTo(const Wissel& w, std::ostream* os) { *os << w.naam; }

class Wissels : public Hulp, public testing::WithParamInterface<Wissel> {};

TEST_P(Wissels, DuringTwoHundredSavesChangeNothingOutsideData) {
  const fs::path buiten = wortel_ / "buiten";
  Schrijf(buiten / "programma", "#!/bin/sh\necho root\n");
  ASSERT_EQ(::chmod((buiten / "programma").c_str(), 04755), 0);
  const fs::path doel = prog_ / "DATA" / "dieren.txt";
  const fs::path ander = prog_ / "DATA" / "ander.txt";
  GetParam().maak(ander, buiten);
  const auto buitenVoor = Stand(buiten);

  // The swapper waits for the helper to open the file (inotify) and swaps
  // at once, in the gap before any later step; a blind exchange in between
  // keeps both states coming.
  const int melder = ::inotify_init1(IN_CLOEXEC);
  ASSERT_GE(melder, 0);
  ASSERT_GE(::inotify_add_watch(melder, (prog_ / "DATA").c_str(), IN_OPEN), 0);
  const pid_t wisselaar = ::fork();
  if (wisselaar == 0) {
    alignas(inotify_event) char buf[4096];
    for (long i = 0; i < 10'000'000; ++i) {
      const ssize_t n = ::read(melder, buf, sizeof buf);
      if (n <= 0) break;
      ::renameat2(AT_FDCWD, doel.c_str(), AT_FDCWD, ander.c_str(), RENAME_EXCHANGE);
      // A save replaced the planted thing: plant it again.
      struct stat st;
      if (::lstat(ander.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        try {
          fs::remove(ander);
          GetParam().maak(ander, buiten);
        } catch (const std::exception&) {
        }
      }
    }
    ::_exit(0);
  }
  ::close(melder);
  int geweigerd = 0, gelukt = 0;
  for (int i = 0; i < 200; ++i) {
    const int status = Start({"DATA/dieren.txt"});
    ASSERT_TRUE(status == 0 || status == 1 || status == 2) << "run " << i << " ended with " << status;
    (status == 0 ? gelukt : geweigerd)++;
  }
  ::kill(wisselaar, SIGKILL);
  ::waitpid(wisselaar, nullptr, 0);
  RecordProperty("gelukt", gelukt);
  RecordProperty("geweigerd", geweigerd);

  EXPECT_EQ(Stand(buiten), buitenVoor);
  for (const auto& e : fs::recursive_directory_iterator(prog_ / "DATA")) {
    struct stat st;
    ASSERT_EQ(::lstat(e.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07000, 0u) << e.path();
    if (S_ISREG(st.st_mode)) {
      EXPECT_EQ(Lees(e.path()).find("echo root"), std::string::npos) << e.path();
      EXPECT_EQ(Lees(e.path()).find("geheim"), std::string::npos) << e.path();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, Wissels,
    testing::Values(Wissel{"link_to_setuid_program",
                           [](const fs::path& a, const fs::path& b) { fs::create_symlink(b / "programma", a); }},
                    Wissel{"link_to_secret",
                           [](const fs::path& a, const fs::path& b) { fs::create_symlink(b / "geheim.txt", a); }},
                    Wissel{"fifo", [](const fs::path& a, const fs::path&) { ASSERT_EQ(::mkfifo(a.c_str(), 0644), 0); }},
                    Wissel{"folder", [](const fs::path& a, const fs::path&) { fs::create_directory(a); }}),
    [](const auto& p) { return std::string(p.param.naam); });

}  // namespace
