// quiz-opslaan runs as root, so whatever target it is given, it writes only
// a plain file directly inside the content folders beside it. The tests run
// the real program (tests run as root) from a program folder of their own,
// with a tree around it that every refused run must leave as it was.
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
    Schrijf(invoer_, "nieuw;f1;f2;vraag\r\n");
  }
  void TearDown() override {
    fs::remove_all(wortel_);
    fs::remove(invoer_);
  }

  // Runs the helper with `argumenten`; returns its exit status, its message
  // in `fout`.
  int Start(const std::vector<std::string>& argumenten, std::string* fout = nullptr) {
    const fs::path foutbestand = invoer_.string() + ".fout";
    const pid_t pid = ::fork();
    if (pid == 0) {
      std::vector<char*> argv{const_cast<char*>("quiz-opslaan")};
      for (const std::string& a : argumenten) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      if (!std::freopen(invoer_.c_str(), "rb", stdin)) ::_exit(126);
      if (!std::freopen(foutbestand.c_str(), "wb", stderr)) ::_exit(126);
      ::execv((prog_ / "quiz-opslaan").c_str(), argv.data());
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (fout) *fout = Lees(foutbestand);
    fs::remove(foutbestand);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path wortel_, prog_, invoer_;
};

TEST_F(Hulp, SavesAQuestionFileWithItsBackup) {
  EXPECT_EQ(Start({"DATA/dieren.txt"}), 0);
  EXPECT_EQ(Lees(prog_ / "DATA" / "dieren.txt"), "nieuw;f1;f2;vraag\r\n");
  EXPECT_EQ(Lees(prog_ / "DATA" / "dieren.txt.bak"), "oud;f1;f2;vraag\r\n");
}

TEST_F(Hulp, SavesANewQuestionFileAndTheMenu) {
  EXPECT_EQ(Start({"DATA/planten.txt"}), 0);
  EXPECT_EQ(Lees(prog_ / "DATA" / "planten.txt"), "nieuw;f1;f2;vraag\r\n");
  Schrijf(invoer_, "Natuur\r\nDieren;dieren\r\nPlanten;planten\r\n");
  EXPECT_EQ(Start({"MENUS/MENUS.TXT"}), 0);
  EXPECT_EQ(Lees(prog_ / "MENUS" / "MENUS.TXT"), "Natuur\r\nDieren;dieren\r\nPlanten;planten\r\n");
}

// Content folders reached through links (as /usr/lib/quiz/DATA leads to
// /etc/quiz/DATA) are the folders themselves.
TEST_F(Hulp, FollowsTheLinkedContentFolder) {
  fs::rename(prog_ / "DATA", wortel_ / "echt-DATA");
  fs::create_directory_symlink("../echt-DATA", prog_ / "DATA");
  EXPECT_EQ(Start({"DATA/dieren.txt"}), 0);
  EXPECT_EQ(Lees(wortel_ / "echt-DATA" / "dieren.txt"), "nieuw;f1;f2;vraag\r\n");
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

INSTANTIATE_TEST_SUITE_P(
    Tabel, Vijandige,
    testing::Values(
        Vijandig{"climbs_to_shadow", {"../../etc/shadow"}, {}},
        Vijandig{"climbs_out_of_data", {"DATA/../../buiten/geheim.txt"}, {}},
        Vijandig{"dotdot_in_data", {"DATA/.."}, {}},
        Vijandig{"absolute", {"/etc/shadow"}, {}},
        Vijandig{"absolute_txt", {"/tmp/x.txt"}, {}},
        Vijandig{"other_folder", {"buiten/geheim.txt"}, {}},
        Vijandig{"nested", {"DATA/sub/x.txt"}, [](auto&, auto& p, auto&) {
                   fs::create_directory(p / "DATA" / "sub");
                 }},
        Vijandig{"no_txt", {"DATA/dieren"}, {}},
        Vijandig{"hidden_name", {"DATA/.txt"}, {}},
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
        Vijandig{"oversized_input", {"DATA/dieren.txt"}, [](auto&, auto&, auto& invoer) {
                   Schrijf(invoer, std::string(17 * 1024 * 1024, 'x'));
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
        Vijandig{"two_arguments", {"DATA/dieren.txt", "DATA/x.txt"}, {}},
        Vijandig{"empty_argument", {""}, {}}),
    [](const auto& p) { return std::string(p.param.naam); });

}  // namespace
