// The teacher's guide's recipe for a folder where every teacher of a group
// may save, in the installed layout: the system install's own script lays
// out the content under etc/quiz and the program folder's links to it (the
// Debian package's absolute links, pointed into a temporary tree), the
// guide's commands are run as written, and then teachers of that group save
// through the program folder, as the Vragenmaker opens it. One of them may
// also try to take over another's files: a link planted where a file is
// saved, or the finished new file swapped just before it gets its name.
// Runs as root: it makes a group and two users of its own and removes them.
#include "core/Opslaan.h"
#include "tests/Bestandshulp.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#ifdef QUIZ_MET_VENSTER
#include "vragenmaker/Venster.h"

#include <QApplication>
#include <QTreeView>
#endif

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

// Everything under a folder: type, mode, owner, size and content or link.
std::string Stand(const fs::path& wortel) {
  std::string stand;
  for (const auto& e : fs::recursive_directory_iterator(wortel)) {
    struct stat st;
    ::lstat(e.path().c_str(), &st);
    stand += e.path().string() + ' ' + std::to_string(st.st_mode) + ' ' + std::to_string(st.st_uid) + ' ';
    if (S_ISREG(st.st_mode)) stand += Lees(e.path());
    if (S_ISLNK(st.st_mode)) stand += fs::read_symlink(e.path()).string();
    stand += '\n';
  }
  return stand;
}

class GedeeldeMap : public testing::Test {
 protected:
  void SetUp() override {
    const std::string id = std::to_string(::getpid() % 100000);
    groep_ = "lkt" + id;
    juffen_ = {"jfa" + id, "jfb" + id};
    wortel_ = fs::temp_directory_path() / ("quiz-gedeeld-" + id);
    fs::remove_all(wortel_);
    fs::create_directories(wortel_);
    fs::permissions(wortel_, fs::perms(0755));
    // The system install's own script, with the Debian package's prefix.
    ASSERT_EQ(Voer("DESTDIR=" + wortel_.string() + " '" QUIZ_CMAKE "' -DCMAKE_INSTALL_PREFIX=/usr -P '" +
                   std::string(QUIZ_SYSTEEM_INSTALLATIE) + "' >/dev/null"),
              0);
    etc_ = wortel_ / "etc" / "quiz";
    prog_ = wortel_ / "usr" / "lib" / "quiz";
    // Its links lead to /etc/quiz; here to the temporary tree's, still
    // absolute and from one top-level folder into another.
    for (const char* map : {"DATA", "MENUS"}) {
      ASSERT_EQ(fs::read_symlink(prog_ / map), fs::path("/etc/quiz") / map);
      fs::remove(prog_ / map);
      fs::create_directory_symlink(etc_ / map, prog_ / map);
    }
    fs::copy_file(QUIZ_OPSLAAN, prog_ / "quiz-opslaan");
    // A sample file and menu of the test's own beside the installed ones.
    Schrijf(etc_ / "DATA" / "dieren.txt", "oud;f1;f2;vraag\r\n");
    Schrijf(etc_ / "MENUS" / "MENUS.TXT", "Natuur\r\nDieren;dieren\r\n");
    for (const std::string& j : juffen_) ASSERT_EQ(Voer("useradd -M -U -s /usr/sbin/nologin " + j), 0);
  }
  void TearDown() override {
    for (const std::string& j : juffen_) Voer("userdel " + j + " 2>/dev/null");
    Voer("groupdel " + groep_ + " 2>/dev/null");
    fs::remove_all(wortel_);
  }

  // The guide's commands, on the temporary tree and with the test's group
  // and teachers.
  void VoerReceptUit() {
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
  }

  // A home folder of teacher `naam`'s own, with a file only she may write.
  fs::path Thuis(const std::string& naam) {
    const passwd* pw = ::getpwnam(naam.c_str());
    const fs::path thuis = wortel_ / "home" / naam;
    fs::create_directories(thuis);
    Schrijf(thuis / ".bashrc", "alias ls='ls --color'\n");
    for (const fs::path& p : {thuis, thuis / ".bashrc"}) EXPECT_EQ(::chown(p.c_str(), pw->pw_uid, pw->pw_gid), 0);
    fs::permissions(thuis, fs::perms(0755));
    return thuis;
  }

  // Starts `doe` as teacher `naam` with her groups, as after logging in
  // again; returns the process.
  pid_t Start(const std::string& naam, const std::function<void()>& doe) {
    const passwd* pw = ::getpwnam(naam.c_str());
    const group* gr = ::getgrnam(groep_.c_str());
    if (!pw || !gr) return -1;
    const gid_t groepen[] = {pw->pw_gid, gr->gr_gid};
    const uid_t uid = pw->pw_uid;
    const gid_t gid = pw->pw_gid;
    // Her runtime folder inside the test's tree, not one left in /tmp.
    const fs::path looptijdMap = wortel_ / "run" / naam;
    fs::create_directories(looptijdMap);
    if (::chown(looptijdMap.c_str(), uid, gid) != 0) return -1;
    fs::permissions(looptijdMap, fs::perms(0700));
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::setgroups(2, groepen) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0) {
        ::_exit(3);
      }
      // As a process of her own login: changing the user made this one
      // undumpable, which would hide its own /proc/self from it.
      ::prctl(PR_SET_DUMPABLE, 1);
      ::umask(022);
      ::setenv("XDG_RUNTIME_DIR", looptijdMap.c_str(), 1);
      try {
        doe();
      } catch (const std::exception& f) {
        std::fprintf(stderr, "%s: %s\n", naam.c_str(), f.what());
        ::_exit(1);
      }
      std::fflush(nullptr);
      ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    return pid;
  }
  static bool Wacht(pid_t pid) {
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  bool Als(const std::string& naam, const std::function<void()>& doe) { return Wacht(Start(naam, doe)); }

  std::string groep_;
  std::vector<std::string> juffen_;
  fs::path wortel_, etc_, prog_;
};

TEST_F(GedeeldeMap, EveryTeacherOfTheGroupSavesEveryFileOldAndNew) {
  VoerReceptUit();
  // Through the program folder, as the Vragenmaker opens the content.
  const std::string data = (prog_ / "DATA").string();
  const std::string menu = (prog_ / "MENUS" / "MENUS.TXT").string();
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
    quiz::SchrijfVeilig(menu, "Natuur\r\nDieren;dieren\r\nNieuw;nieuw\r\n", nullptr);
  }));
  EXPECT_TRUE(Als(a, [&] {
    quiz::SchrijfVeilig(data + "/nieuw.txt", "c;b;c;d\r\n", nullptr);
    quiz::SchrijfVeilig(menu, "Natuur\r\nNieuw;nieuw\r\n", nullptr);
  }));
  EXPECT_EQ(Lees(etc_ / "DATA" / "nieuw.txt"), "c;b;c;d\r\n");
  EXPECT_EQ(Lees(etc_ / "DATA" / "dieren.txt"), "b;f1;f2;vraag\r\n");
  EXPECT_EQ(Lees(etc_ / "MENUS" / "MENUS.TXT"), "Natuur\r\nNieuw;nieuw\r\n");
  EXPECT_EQ(fs::read_symlink(prog_ / "DATA"), etc_ / "DATA");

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

// A writer plants a sparse file of a gigabyte (no room taken on the disk);
// root's helper, saving it for a teacher, refuses it before reading it.
TEST_F(GedeeldeMap, RootsHelperRefusesAHugeSparseOldFile) {
  VoerReceptUit();
  const fs::path groot = etc_ / "DATA" / "groot.txt";
  ASSERT_TRUE(Als(juffen_[1], [&] {
    Schrijf(groot, "");
    fs::resize_file(groot, std::uintmax_t{1} << 30);
  }));
  const fs::path invoer = wortel_ / "invoer";
  Schrijf(invoer, "9\nx;y;z;w\r\n");
  const fs::path fout = wortel_ / "fout";
  const int status = Voer("PKEXEC_UID=4242 '" + (prog_ / "quiz-opslaan").string() + "' DATA/groot.txt <'" +
                          invoer.string() + "' 2>'" + fout.string() + "'");
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(Lees(fout).find("groter dan 16 MiB"), std::string::npos) << Lees(fout);
  EXPECT_FALSE(fs::exists(etc_ / "DATA" / "groot.txt.bak"));
  struct stat st;
  ASSERT_EQ(::stat(groot.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, off_t{1} << 30);
  EXPECT_EQ(st.st_blocks, 0);
}

#ifdef QUIZ_MET_VENSTER

// Answers every question with its first button ("Toch opslaan") and keeps
// what the window said.
class JaOpAlles : public quiz::vm::Dialogen {
 public:
  QStringList gezegd;
  std::deque<QString> teksten;
  int Kies(QWidget*, const QString&, const QString& tekst, const QStringList&) override {
    gezegd << tekst;
    return 0;
  }
  void Meld(QWidget*, const QString&, const QString& tekst) override { gezegd << tekst; }
  std::optional<QString> Tekst(QWidget*, const QString&, const QString&, const QString&) override {
    if (teksten.empty()) return std::nullopt;
    const QString t = teksten.front();
    teksten.pop_front();
    return t;
  }
};

// A teacher's Vragenmaker, offscreen, with the program folder open.
struct Vragenmaker {
  int argc = 1;
  char naam[12] = "vragenmaker";
  char* argv[2] = {naam, nullptr};
  QApplication app{argc, argv};
  JaOpAlles dialogen;
  quiz::vm::VragenmakerVenster venster{&dialogen};
  explicit Vragenmaker(const fs::path& prog) {
    EXPECT_TRUE(venster.Open(QString::fromStdString(prog.string())));
  }
  // Shows the first subject of the first category ("Dieren").
  quiz::vm::VragenModel* Dieren() {
    venster.Boom()->setCurrentIndex(venster.Menu()->index(0, 0, venster.Menu()->index(0, 0)));
    return venster.Vragen();
  }
  // The last thing the window said.
  std::string Gezegd() const { return dialogen.gezegd.isEmpty() ? std::string() : dialogen.gezegd.last().toStdString(); }
};

void ZetOffscreen() { ::setenv("QT_QPA_PLATFORM", "offscreen", 1); }

// One byte through a pipe, to hand the turn to the other process.
void Geef(int fd, char c) { ASSERT_EQ(::write(fd, &c, 1), 1); }
char Neem(int fd) {
  char c = 0;
  // A guard against a hang only: each byte answers a step the other side
  // has already been asked to take.
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, 60000) != 1 || ::read(fd, &c, 1) != 1) return 0;
  return c;
}

// The Vragenmaker's own save through /usr/lib/quiz works; a link a
// colleague plants where the open file or a new subject's file is saved
// never leads the save into the teacher's own files; the work stays.
TEST_F(GedeeldeMap, OwnSaveThroughTheProgramFolderFollowsNoPlantedLink) {
  VoerReceptUit();
  ZetOffscreen();
  const std::string a = juffen_[0], b = juffen_[1];
  const fs::path thuis = Thuis(a);
  const std::string bashrc = Lees(thuis / ".bashrc");
  int naarA[2], vanA[2];
  ASSERT_EQ(::pipe(naarA), 0);
  ASSERT_EQ(::pipe(vanA), 0);
  const pid_t juf = Start(a, [&] {
    Vragenmaker vm(prog_);
    quiz::vm::VragenModel* v = vm.Dieren();
    ASSERT_TRUE(v->setData(v->index(0, quiz::vm::KolomGoed), QStringLiteral("eigen")));
    ASSERT_TRUE(vm.venster.SlaOp()) << vm.Gezegd();
    EXPECT_EQ(Lees(etc_ / "DATA" / "dieren.txt"), "eigen;f1;f2;vraag\r\n");
    // The colleague's turn: a link where the open file is.
    ASSERT_TRUE(v->setData(v->index(0, quiz::vm::KolomGoed), QStringLiteral("weer eigen")));
    Geef(vanA[1], 'k');
    ASSERT_EQ(Neem(naarA[0]), 'k');
    EXPECT_FALSE(vm.venster.SlaOp());
    EXPECT_NE(vm.Gezegd().find("is vervangen door een koppeling naar een ander bestand; er is niets opgeslagen"),
              std::string::npos)
        << vm.Gezegd();
    EXPECT_TRUE(vm.venster.Gewijzigd());
    EXPECT_EQ(v->index(0, quiz::vm::KolomGoed).data().toString(), QStringLiteral("weer eigen"));
    // A new subject, and a link where its file is to come.
    vm.dialogen.teksten = {QStringLiteral("Paddenstoelen")};
    vm.venster.Boom()->setCurrentIndex(vm.venster.Menu()->index(0, 0));
    vm.venster.NieuwOnderwerp();
    ASSERT_TRUE(vm.venster.Vragen()->VoegRijenIn(0, {{"Groen?", "blad", "steen", "zand"}}));
    Geef(vanA[1], 'n');
    ASSERT_EQ(Neem(naarA[0]), 'n');
    EXPECT_FALSE(vm.venster.SlaOp());
    EXPECT_TRUE(vm.venster.Gewijzigd());
  });
  ASSERT_EQ(Neem(vanA[0]), 'k');
  EXPECT_TRUE(Als(b, [&] {
    fs::remove(etc_ / "DATA" / "dieren.txt");
    fs::create_symlink(thuis / ".bashrc", etc_ / "DATA" / "dieren.txt");
  }));
  Geef(naarA[1], 'k');
  ASSERT_EQ(Neem(vanA[0]), 'n');
  EXPECT_TRUE(Als(b, [&] { fs::create_symlink(thuis / ".bashrc", etc_ / "DATA" / "paddenstoelen.txt"); }));
  Geef(naarA[1], 'n');
  EXPECT_TRUE(Wacht(juf));
  EXPECT_EQ(Lees(thuis / ".bashrc"), bashrc);
  EXPECT_EQ(std::distance(fs::directory_iterator(thuis), fs::directory_iterator()), 1);
  for (int fd : {naarA[0], naarA[1], vanA[0], vanA[1]}) ::close(fd);
}

// A colleague swaps the link in and out of the open file's place at every
// opening of a file in DATA and between saves, during 200 saves: no save
// ever writes into the teacher's own files.
TEST_F(GedeeldeMap, LinkSwappedInATightLoopDuringTwoHundredSaves) {
  VoerReceptUit();
  ZetOffscreen();
  const std::string a = juffen_[0], b = juffen_[1];
  const fs::path thuis = Thuis(a);
  const std::string voor = Stand(thuis);
  const fs::path doel = etc_ / "DATA" / "dieren.txt", ander = etc_ / "DATA" / ".geplant";
  int klaar[2], ronde[2];
  ASSERT_EQ(::pipe(klaar), 0);
  ASSERT_EQ(::pipe(ronde), 0);
  const pid_t collega = Start(b, [&] {
    const int melder = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(melder, (etc_ / "DATA").c_str(), IN_OPEN), 0);
    fs::create_symlink(thuis / ".bashrc", ander);
    Geef(klaar[1], 'k');
    // Every second opening swaps, so that the link comes in before the
    // save opens the file as well as after (when the save's rename replaces
    // it); a save that finds the link opens nothing, so the teacher's word
    // that a save ended swaps too.
    pollfd wachten[2] = {{melder, POLLIN, 0}, {ronde[0], POLLIN, 0}};
    alignas(inotify_event) char buf[4096];
    long geopend = 0;
    for (;;) {
      if (::poll(wachten, 2, -1) < 0) break;
      bool ruil = false;
      for (const pollfd& w : wachten) {
        if (!(w.revents & POLLIN)) continue;
        const ssize_t n = ::read(w.fd, buf, sizeof buf);
        if (n <= 0) ::_exit(0);
        if (w.fd == ronde[0]) {
          ruil = true;
          continue;
        }
        for (ssize_t i = 0; i < n; ++geopend) {
          i += static_cast<ssize_t>(sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(buf + i)->len);
          if (geopend % 2 == 1) ruil = true;
        }
      }
      if (!ruil) continue;
      ::renameat2(AT_FDCWD, doel.c_str(), AT_FDCWD, ander.c_str(), RENAME_EXCHANGE);
      // A save replaced the link while it stood at the file's name: plant
      // it again.
      struct stat d, g;
      const bool link = (::lstat(doel.c_str(), &d) == 0 && S_ISLNK(d.st_mode)) ||
                        (::lstat(ander.c_str(), &g) == 0 && S_ISLNK(g.st_mode));
      if (!link) {
        ::unlink(ander.c_str());
        if (::symlink((thuis / ".bashrc").c_str(), ander.c_str()) != 0) break;
      }
    }
  });
  ASSERT_EQ(Neem(klaar[0]), 'k');
  int gelukt = 0;
  const bool juf = Als(a, [&] {
    Vragenmaker vm(prog_);
    quiz::vm::VragenModel* v = vm.Dieren();
    for (int i = 0; i < 200; ++i) {
      ASSERT_TRUE(v->setData(v->index(0, quiz::vm::KolomGoed), QStringLiteral("ronde %1").arg(i)));
      if (vm.venster.SlaOp()) ++gelukt;
      Geef(ronde[1], 'r');
    }
    std::printf("%d of 200 saves done, the rest refused\n", gelukt);
  });
  ::kill(collega, SIGKILL);
  Wacht(collega);
  EXPECT_TRUE(juf);
  EXPECT_EQ(Stand(thuis), voor);
  for (int fd : {klaar[0], klaar[1], ronde[0], ronde[1]}) ::close(fd);
}

// The colleague swaps the teacher's finished new file for one of her own
// just before it gets its name (as soon as it is closed): the window says
// that the save did not take, and the teacher's text stays in it.
TEST_F(GedeeldeMap, SwappedNewFileIsReportedAndTheTextStays) {
  VoerReceptUit();
  ZetOffscreen();
  const std::string a = juffen_[0], b = juffen_[1];
  int uitslag[2], klaar[2];
  ASSERT_EQ(::pipe(uitslag), 0);
  ASSERT_EQ(::pipe(klaar), 0);
  const fs::path data = etc_ / "DATA";
  const pid_t collega = Start(b, [&] {
    const int melder = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(melder, data.c_str(), IN_CLOSE_WRITE), 0);
    const fs::path hunne = data / ".hunne";
    Schrijf(hunne, "van de collega;f1;f2;vraag\r\n");
    Geef(klaar[1], 'k');
    alignas(inotify_event) char buf[4096];
    for (;;) {
      const ssize_t n = ::read(melder, buf, sizeof buf);
      if (n <= 0) break;
      for (ssize_t i = 0; i < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buf + i);
        i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        if (e->len == 0 || std::string(e->name).rfind(".dieren.txt.quiz-", 0) != 0) continue;
        // Exchanged only while the new file still has its temporary name:
        // after the rename that name is gone and the exchange fails.
        const bool geruild = ::renameat2(AT_FDCWD, hunne.c_str(), AT_FDCWD, (data / e->name).c_str(),
                                         RENAME_EXCHANGE) == 0;
        if (geruild) {
          ::unlink(hunne.c_str());
          Schrijf(hunne, "van de collega;f1;f2;vraag\r\n");
        }
        Geef(uitslag[1], geruild ? 'S' : 'M');
      }
    }
  });
  ASSERT_EQ(Neem(klaar[0]), 'k');
  const bool juf = Als(a, [&] {
    Vragenmaker vm(prog_);
    quiz::vm::VragenModel* v = vm.Dieren();
    int geruild = 0;
    for (int i = 0; i < 200 && geruild < 3; ++i) {
      const QString tekst = QStringLiteral("eigen %1").arg(i);
      ASSERT_TRUE(v->setData(v->index(0, quiz::vm::KolomGoed), tekst));
      const bool opgeslagen = vm.venster.SlaOp();
      const char wat = Neem(uitslag[0]);
      ASSERT_TRUE(wat == 'S' || wat == 'M') << "no word of the colleague";
      if (wat == 'S') {
        ++geruild;
        EXPECT_FALSE(opgeslagen);
        EXPECT_NE(vm.Gezegd().find("is niet opgeslagen: vlak voordat het zijn naam kreeg"), std::string::npos)
            << vm.Gezegd();
        EXPECT_TRUE(vm.venster.Gewijzigd());
        EXPECT_EQ(v->index(0, quiz::vm::KolomGoed).data().toString(), tekst);
        EXPECT_EQ(Lees(data / "dieren.txt"), "van de collega;f1;f2;vraag\r\n");
      } else {
        EXPECT_TRUE(opgeslagen) << vm.Gezegd();
        EXPECT_EQ(Lees(data / "dieren.txt"), tekst.toStdString() + ";f1;f2;vraag\r\n");
      }
    }
    EXPECT_GT(geruild, 0) << "the colleague never won the race";
  });
  ::kill(collega, SIGKILL);
  Wacht(collega);
  EXPECT_TRUE(juf);
  for (int fd : {uitslag[0], uitslag[1], klaar[0], klaar[1]}) ::close(fd);
}

#endif

}  // namespace
