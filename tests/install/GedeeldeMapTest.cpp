// The teacher's guide's recipe for a folder where every teacher of a group
// may save: its own commands, run as written (on a copy of /etc/quiz), then
// teachers of that group create and save each other's files with the
// Vragenmaker's save. Every file, old and new, stays the group's and
// writable for it. Runs as root: it makes a group and two users of its own
// and removes them again.
#include "core/Opslaan.h"
#include "tests/Bestandshulp.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using quiz::testhulp::Lees;
using quiz::testhulp::Schrijf;

// The commands of the guide's section on the shared folder.
std::vector<std::string> Recept() {
  const std::string gids = Lees(fs::path(QUIZ_BRON) / "docs" / "handleiding-leerkracht.md");
  const std::size_t kop = gids.find("### Een map waarin leerkrachten zelf mogen schrijven");
  EXPECT_NE(kop, std::string::npos);
  const std::size_t begin = gids.find("```\n", kop);
  const std::size_t eind = gids.find("```", begin + 4);
  std::istringstream blok(gids.substr(begin + 4, eind - begin - 4));
  std::vector<std::string> regels;
  for (std::string r; std::getline(blok, r);) {
    if (!r.empty()) regels.push_back(r);
  }
  return regels;
}

int Voer(const std::string& opdracht) { return std::system(opdracht.c_str()); }

class GedeeldeMap : public testing::Test {
 protected:
  void SetUp() override {
    const std::string id = std::to_string(::getpid() % 100000);
    groep_ = "lkt" + id;
    juffen_ = {"jfa" + id, "jfb" + id};
    wortel_ = fs::temp_directory_path() / ("quiz-gedeeld-" + id);
    fs::remove_all(wortel_);
    etc_ = wortel_ / "etc" / "quiz";
    fs::create_directories(etc_ / "DATA");
    fs::create_directories(etc_ / "MENUS");
    fs::permissions(wortel_, fs::perms(0755));
    // As the package installs it: root's, 644 and 755.
    Schrijf(etc_ / "DATA" / "dieren.txt", "oud;f1;f2;vraag\r\n");
    Schrijf(etc_ / "MENUS" / "MENUS.TXT", "Natuur\r\nDieren;dieren\r\n");
    for (const std::string& j : juffen_) ASSERT_EQ(Voer("useradd -M -U -s /usr/sbin/nologin " + j), 0);
  }
  void TearDown() override {
    for (const std::string& j : juffen_) Voer("userdel " + j + " 2>/dev/null");
    Voer("groupdel " + groep_ + " 2>/dev/null");
    fs::remove_all(wortel_);
  }

  // Runs `doe` as teacher `naam` with her groups, as after logging in again.
  bool Als(const std::string& naam, const std::function<void()>& doe) {
    const passwd* pw = ::getpwnam(naam.c_str());
    const group* gr = ::getgrnam(groep_.c_str());
    if (!pw || !gr) return false;
    const gid_t groepen[] = {pw->pw_gid, gr->gr_gid};
    const uid_t uid = pw->pw_uid;
    const gid_t gid = pw->pw_gid;
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::setgroups(2, groepen) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0) {
        ::_exit(3);
      }
      ::umask(022);
      try {
        doe();
      } catch (const std::exception& f) {
        std::fprintf(stderr, "%s: %s\n", naam.c_str(), f.what());
        ::_exit(1);
      }
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  std::string groep_;
  std::vector<std::string> juffen_;
  fs::path wortel_, etc_;
};

TEST_F(GedeeldeMap, EveryTeacherOfTheGroupSavesEveryFileOldAndNew) {
  const std::vector<std::string> recept = Recept();
  ASSERT_FALSE(recept.empty());
  for (std::string r : recept) {
    r = std::regex_replace(r, std::regex("\\s+#.*$"), "");
    r = std::regex_replace(r, std::regex("^sudo "), "");
    if (r.rfind("apt ", 0) == 0) continue;  // the set-up installs the tools
    r = std::regex_replace(r, std::regex("/etc/quiz"), etc_.string());
    r = std::regex_replace(r, std::regex("\\bleerkrachten\\b"), groep_);
    if (r.find("juf.anna") != std::string::npos) {
      for (const std::string& j : juffen_) {
        ASSERT_EQ(Voer(std::regex_replace(r, std::regex("juf\\.anna"), j)), 0) << r;
      }
      continue;
    }
    ASSERT_EQ(Voer(r), 0) << r;
  }

  const std::string data = (etc_ / "DATA").string();
  const std::string a = juffen_[0], b = juffen_[1];
  // One teacher changes a sample file and makes a new one; the other
  // changes both, and the first changes them again.
  EXPECT_TRUE(Als(a, [&] {
    quiz::SchrijfVeilig(data + "/dieren.txt", "a;f1;f2;vraag\r\n", nullptr);
    quiz::SchrijfVeilig(data + "/nieuw.txt", "a;b;c;d\r\n", nullptr);
  }));
  EXPECT_TRUE(Als(b, [&] {
    quiz::SchrijfVeilig(data + "/dieren.txt", "b;f1;f2;vraag\r\n", nullptr);
    quiz::SchrijfVeilig(data + "/nieuw.txt", "b;b;c;d\r\n", nullptr);
    quiz::SchrijfVeilig((etc_ / "MENUS" / "MENUS.TXT").string(), "Natuur\r\nDieren;dieren\r\nNieuw;nieuw\r\n", nullptr);
  }));
  EXPECT_TRUE(Als(a, [&] {
    quiz::SchrijfVeilig(data + "/nieuw.txt", "c;b;c;d\r\n", nullptr);
    quiz::SchrijfVeilig((etc_ / "MENUS" / "MENUS.TXT").string(), "Natuur\r\nNieuw;nieuw\r\n", nullptr);
  }));
  EXPECT_EQ(Lees(etc_ / "DATA" / "nieuw.txt"), "c;b;c;d\r\n");
  EXPECT_EQ(Lees(etc_ / "DATA" / "dieren.txt"), "b;f1;f2;vraag\r\n");

  const group* gr = ::getgrnam(groep_.c_str());
  ASSERT_TRUE(gr);
  for (const auto& e : fs::recursive_directory_iterator(etc_)) {
    struct stat st;
    ASSERT_EQ(::lstat(e.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, gr->gr_gid) << e.path();
    EXPECT_EQ(st.st_mode & S_IWGRP, S_IWGRP) << e.path();
    EXPECT_EQ(st.st_mode & (S_ISUID | S_IWOTH), 0u) << e.path();
  }
}

}  // namespace
