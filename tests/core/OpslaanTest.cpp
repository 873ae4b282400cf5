// Saving a file: the new content lands whole or not at all, the old content
// becomes the backup with the same access as the file, and any failure
// leaves the old file and an older backup exactly as they were. Tests run as
// root, as the save helper does.
#include "core/Opslaan.h"
#include "tests/Bestandshulp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace quiz {

std::string StapNaam(OpslaanStap s) {
  static const char* const Namen[] = {"after_open", "after_new_file", "after_backup", "after_backup_rename"};
  return Namen[static_cast<int>(s)];
}
void PrintTo(OpslaanStap s, std::ostream* os) { *os << StapNaam(s); }

namespace {

namespace fs = std::filesystem;

using testhulp::Lees;
using testhulp::Schrijf;

struct stat Stat(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st;
}

std::string Xattr(const fs::path& p, const char* naam) {
  char buf[1024];
  const ssize_t n = ::getxattr(p.c_str(), naam, buf, sizeof buf);
  return n < 0 ? std::string("(geen)") : std::string(buf, static_cast<std::size_t>(n));
}

class Opslaan : public testing::Test {
 protected:
  void SetUp() override {
    std::string naam = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(naam.begin(), naam.end(), '/', '_');
    map_ = fs::temp_directory_path() / ("opslaan-" + std::to_string(::getpid()) + "-" + naam);
    fs::remove_all(map_);
    fs::create_directories(map_);
    bestand_ = (map_ / "vragen.txt").string();
  }
  void TearDown() override { fs::remove_all(map_); }
  std::vector<std::string> Namen() const {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(map_)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
  }
  fs::path map_;
  std::string bestand_;
};

// The new file and the backup keep the file's owner, group and permission
// bits, but never a setuid, setgid or sticky bit.
TEST_F(Opslaan, FileAndBackupKeepOwnerAndPermissionBitsOnly) {
  Schrijf(bestand_, "oud\r\n");
  ASSERT_EQ(::chown(bestand_.c_str(), 12345, 23456), 0);
  ASSERT_EQ(::chmod(bestand_.c_str(), 07640), 0);
  const std::string oud = "oud\r\n";
  SchrijfVeilig(bestand_, "nieuw\r\n", &oud);
  EXPECT_EQ(Lees(bestand_), "nieuw\r\n");
  EXPECT_EQ(Lees(BackupNaam(bestand_)), "oud\r\n");
  for (const std::string& p : {bestand_, BackupNaam(bestand_)}) {
    const struct stat st = Stat(p);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << p;
    EXPECT_EQ(st.st_uid, 12345u) << p;
    EXPECT_EQ(st.st_gid, 23456u) << p;
  }
  EXPECT_EQ(Namen(), (std::vector<std::string>{"vragen.txt", "vragen.txt.bak"}));
}

// A file where one teacher may write by ACL and the group may only read
// stays so: the ACL goes with the file and its backup, and the group bits
// do not take the ACL's mask.
TEST_F(Opslaan, AclAndUserAttributesStayWithFileAndBackup) {
  Schrijf(bestand_, "oud\r\n");
  // user::rw- user:12345:rw- group::r-- mask::rw- other::r--
  const auto rij = [](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
    std::string r(8, '\0');
    std::memcpy(r.data(), &tag, 2);
    std::memcpy(r.data() + 2, &perm, 2);
    std::memcpy(r.data() + 4, &id, 4);
    return r;
  };
  const std::uint32_t versie = 2;
  std::string acl(reinterpret_cast<const char*>(&versie), 4);
  acl += rij(0x01, 6, UINT32_MAX) + rij(0x02, 6, 12345) + rij(0x04, 4, UINT32_MAX) + rij(0x10, 6, UINT32_MAX) +
         rij(0x20, 4, UINT32_MAX);
  ASSERT_EQ(::setxattr(bestand_.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0), 0)
      << std::strerror(errno);
  ASSERT_EQ(::setxattr(bestand_.c_str(), "user.bron", "juf", 3, 0), 0) << std::strerror(errno);
  SchrijfVeilig(bestand_, "nieuw\r\n", nullptr);
  for (const std::string& p : {bestand_, BackupNaam(bestand_)}) {
    EXPECT_EQ(Xattr(p, "system.posix_acl_access"), acl) << p;
    EXPECT_EQ(Xattr(p, "user.bron"), "juf") << p;
  }
}

TEST_F(Opslaan, NewFileGetsNoBackup) {
  SchrijfVeilig(bestand_, "a;b;c;d\r\n", nullptr);
  EXPECT_EQ(Lees(bestand_), "a;b;c;d\r\n");
  EXPECT_EQ(Namen(), std::vector<std::string>{"vragen.txt"});
}

// In a folder only its owner may write, a link to another file of the same
// folder stays a link: its target is saved. (Links out of the folder, and
// any link where others may write, are refused: see the table below.)
TEST_F(Opslaan, SavesThroughALinkToAnotherFileOfItsOwnFolder) {
  fs::permissions(map_, fs::perms(0755));
  Schrijf(map_ / "echt.txt", "oud\r\n");
  fs::create_symlink("echt.txt", bestand_);
  SchrijfVeilig(bestand_, "nieuw\r\n", nullptr);
  EXPECT_TRUE(fs::is_symlink(bestand_));
  EXPECT_EQ(Lees(map_ / "echt.txt"), "nieuw\r\n");
  EXPECT_EQ(Lees(map_ / "echt.txt.bak"), "oud\r\n");
}

// A folder reached through a link (as /usr/lib/quiz/DATA leads to
// /etc/quiz/DATA) is found once, and the file is saved in the real folder.
TEST_F(Opslaan, SavesInAFolderReachedThroughALink) {
  fs::create_directory(map_ / "echt");
  Schrijf(map_ / "echt" / "x.txt", "oud\r\n");
  fs::create_directory_symlink("echt", map_ / "via");
  EXPECT_EQ(Map::Echt((map_ / "via").string())->Pad(), (map_ / "echt").string());
  SchrijfVeilig((map_ / "via" / "x.txt").string(), "nieuw\r\n", nullptr);
  EXPECT_EQ(Lees(map_ / "echt" / "x.txt"), "nieuw\r\n");
  EXPECT_EQ(Lees(map_ / "echt" / "x.txt.bak"), "oud\r\n");
  EXPECT_TRUE(fs::is_symlink(map_ / "via"));
}

// Temporary files that a crash left long ago go at the next save of the
// folder; one that may belong to a save still running stays.
TEST_F(Opslaan, RemovesStaleTemporaryFilesOfEarlierSaves) {
  Schrijf(map_ / ".vragen.txt.quiz-Ab12Cd", "half");
  Schrijf(map_ / ".vragen.txt.quiz-Xy34Zw", "bezig");
  Schrijf(map_ / ".eigen.txt", "van de juf");
  const struct timeval lang_geleden[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimes((map_ / ".vragen.txt.quiz-Ab12Cd").c_str(), lang_geleden), 0);
  ASSERT_EQ(::utimes((map_ / ".eigen.txt").c_str(), lang_geleden), 0);
  SchrijfVeilig(bestand_, "x\r\n", nullptr);
  EXPECT_EQ(Namen(), (std::vector<std::string>{".eigen.txt", ".vragen.txt.quiz-Xy34Zw", "vragen.txt"}));
}

struct Geweigerd {
  const char* naam;
  std::function<void(const fs::path& map)> opzet;
  const char* melding;  // part of the Dutch message
};
void PrintTo(const Geweigerd& g, std::ostream* os) { *os << g.naam; }

class Weigeringen : public Opslaan, public testing::WithParamInterface<Geweigerd> {};

// What cannot be saved says why and leaves the folder as it was.
TEST_P(Weigeringen, SayWhyAndChangeNothing) {
  Schrijf(bestand_, "oud\r\n");
  GetParam().opzet(map_);
  const auto voor = Namen();
  const std::string oud = "oud\r\n";
  try {
    SchrijfVeilig(bestand_, "nieuw\r\n", &oud);
    FAIL() << "no error";
  } catch (const OpslaanFout& f) {
    EXPECT_NE(std::string(f.what()).find(GetParam().melding), std::string::npos) << f.what();
  }
  EXPECT_EQ(Namen(), voor);
  if (fs::is_regular_file(bestand_)) {
    EXPECT_NE(Lees(bestand_), "nieuw\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, Weigeringen,
    testing::Values(
        Geweigerd{"backup_is_a_folder", [](const fs::path& m) { fs::create_directory(m / "vragen.txt.bak"); },
                  "er staat een map met de naam"},
        Geweigerd{"changed_by_someone_else", [](const fs::path& m) { Schrijf(m / "vragen.txt", "ander\r\n"); },
                  "intussen door iemand anders veranderd"},
        Geweigerd{"folder_gone",
                  [](const fs::path& m) {
                    fs::remove_all(m);
                    fs::create_directory(m);
                  },
                  "intussen door iemand anders veranderd"},
        // A link where the file was, with the content the teacher last read:
        // out of the folder, or in a folder others may write (by its group
        // bit, or by an ACL that lets one more user write).
        Geweigerd{"link_out_of_the_folder",
                  [](const fs::path& m) {
                    fs::permissions(m, fs::perms(0755));
                    fs::create_directory(m / "elders");
                    Schrijf(m / "elders" / "eigen.txt", "oud\r\n");
                    fs::remove(m / "vragen.txt");
                    fs::create_symlink("elders/eigen.txt", m / "vragen.txt");
                  },
                  "is een koppeling naar een bestand in een andere map"},
        Geweigerd{"link_where_the_group_may_write",
                  [](const fs::path& m) {
                    fs::permissions(m, fs::perms(0775));
                    Schrijf(m / "ander.txt", "oud\r\n");
                    fs::remove(m / "vragen.txt");
                    fs::create_symlink("ander.txt", m / "vragen.txt");
                  },
                  "is vervangen door een koppeling naar een ander bestand; er is niets opgeslagen"},
        Geweigerd{"link_where_an_acl_lets_another_user_write",
                  [](const fs::path& m) {
                    fs::permissions(m, fs::perms(0755));
                    // user::rwx user:12345:rwx group::r-x mask::rwx other::r-x
                    auto rij = [](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
                      std::string r(8, '\0');
                      std::memcpy(r.data(), &tag, 2);
                      std::memcpy(r.data() + 2, &perm, 2);
                      std::memcpy(r.data() + 4, &id, 4);
                      return r;
                    };
                    const std::uint32_t versie = 2;
                    std::string acl(reinterpret_cast<const char*>(&versie), 4);
                    acl += rij(0x01, 7, UINT32_MAX) + rij(0x02, 7, 12345) + rij(0x04, 5, UINT32_MAX) +
                           rij(0x10, 7, UINT32_MAX) + rij(0x20, 5, UINT32_MAX);
                    ASSERT_EQ(::setxattr(m.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0), 0)
                        << std::strerror(errno);
                    Schrijf(m / "ander.txt", "oud\r\n");
                    fs::remove(m / "vragen.txt");
                    fs::create_symlink("ander.txt", m / "vragen.txt");
                  },
                  "is vervangen door een koppeling naar een ander bestand; er is niets opgeslagen"},
        Geweigerd{"file_is_a_folder",
                  [](const fs::path& m) {
                    fs::remove(m / "vragen.txt");
                    fs::create_directory(m / "vragen.txt");
                  },
                  "er staat een map met die naam"}),
    [](const auto& p) { return std::string(p.param.naam); });

TEST_F(Opslaan, MissingFolderIsReportedInDutch) {
  const std::string pad = (map_ / "weg" / "x.txt").string();
  try {
    SchrijfVeilig(pad, "x", nullptr);
    FAIL() << "no error";
  } catch (const OpslaanFout& f) {
    EXPECT_EQ(f.Foutcode(), ENOENT);
    EXPECT_NE(std::string(f.what()).find("de map bestaat niet"), std::string::npos) << f.what();
  }
}

// What the calls were made on, told apart by what the descriptor holds.
std::string Soort(int fd, const std::string& nieuw, const std::string& oud) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return "?";
  if (S_ISDIR(st.st_mode)) return "map";
  std::string inhoud(static_cast<std::size_t>(st.st_size), '\0');
  if (::pread(fd, inhoud.data(), inhoud.size(), 0) != st.st_size) return "?";
  return inhoud == nieuw ? "nieuw" : inhoud == oud ? "backup" : "?";
}

// Everything is on disk before a name changes, and the renames are made
// durable by flushing the folder last.
TEST_F(Opslaan, FlushesFilesBeforeRenamingAndTheFolderAfter) {
  const std::string oud = "oud\r\n", nieuw = "nieuw\r\n";
  Schrijf(bestand_, oud);
  std::vector<std::string> volgorde;
  SchrijfSysteem sys;
  const SchrijfSysteem echt;
  sys.schrijf = [&](int fd, const void* p, std::size_t n) {
    const ssize_t r = echt.schrijf(fd, p, n);
    volgorde.push_back("schrijf " + Soort(fd, nieuw, oud));
    return r;
  };
  sys.sync = [&](int fd) {
    volgorde.push_back("sync " + Soort(fd, nieuw, oud));
    return echt.sync(fd);
  };
  sys.hernoem = [&](int van, const char* a, int naar, const char* b) {
    volgorde.push_back(std::string("hernoem ") + b);
    return echt.hernoem(van, a, naar, b);
  };
  SchrijfVeilig(bestand_, nieuw, &oud, sys);
  EXPECT_EQ(volgorde, (std::vector<std::string>{"schrijf nieuw", "sync nieuw", "schrijf backup", "sync backup",
                                                "hernoem vragen.txt.bak", "hernoem vragen.txt", "sync map"}));
  EXPECT_EQ(Lees(bestand_), nieuw);
}

// The defaults are the real system calls: a save with none given goes
// through the same members a test replaces.
TEST(SchrijfSysteemStandaard, IsTheRealCalls) {
  const SchrijfSysteem sys;
  EXPECT_TRUE(sys.schrijf && sys.sync && sys.hernoem);
  ASSERT_TRUE(sys.sync.target<decltype(&::fsync)>());
  EXPECT_EQ(*sys.sync.target<decltype(&::fsync)>(), &::fsync);
  ASSERT_TRUE(sys.hernoem.target<decltype(&::renameat)>());
  EXPECT_EQ(*sys.hernoem.target<decltype(&::renameat)>(), &::renameat);
}

// A failure of one system call, the n-th time it is made (from 1).
struct Storing {
  const char* naam;
  enum { Schrijf, Sync, Hernoem } wat;
  int keer;     // which call fails
  int fout;     // its errno
  bool deels;   // a write that first writes part of what it was given
};
void PrintTo(const Storing& s, std::ostream* os) { *os << s.naam; }

class Storingen : public Opslaan, public testing::WithParamInterface<Storing> {};

TEST_P(Storingen, LeaveTheOldFileAndItsBackup) {
  const std::string oud = "regel 1\r\nregel 2\r\n";
  Schrijf(bestand_, oud);
  Schrijf(BackupNaam(bestand_), "ouder\r\n");
  const Storing s = GetParam();
  int schrijf = 0, sync = 0, hernoem = 0;
  SchrijfSysteem sys;
  sys.schrijf = [&](int fd, const void* p, std::size_t n) -> ssize_t {
    ++schrijf;
    if (s.wat == Storing::Schrijf && schrijf == s.keer) {
      errno = s.fout;
      return -1;
    }
    // Part of the buffer at a time, so that a failure can come part-way.
    const std::size_t stuk = s.deels ? std::min<std::size_t>(n, 4) : n;
    return ::write(fd, p, stuk);
  };
  sys.sync = [&](int fd) {
    if (s.wat == Storing::Sync && ++sync == s.keer) {
      errno = s.fout;
      return -1;
    }
    return ::fsync(fd);
  };
  sys.hernoem = [&](int van, const char* a, int naar, const char* b) {
    if (s.wat == Storing::Hernoem && ++hernoem == s.keer) {
      errno = s.fout;
      return -1;
    }
    return ::renameat(van, a, naar, b);
  };
  const std::string nieuw(1000, 'n');
  EXPECT_THROW(SchrijfVeilig(bestand_, nieuw, &oud, sys), OpslaanFout);
  EXPECT_EQ(Lees(bestand_), oud);
  // Up to the last rename the older backup stays; a failed last rename
  // leaves the backup holding the old file's own content.
  const std::string backup = Lees(BackupNaam(bestand_));
  if (s.wat == Storing::Hernoem && s.keer == 2) {
    EXPECT_EQ(backup, oud);
  } else {
    EXPECT_EQ(backup, "ouder\r\n");
  }
  EXPECT_EQ(Namen(), (std::vector<std::string>{"vragen.txt", "vragen.txt.bak"}));
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, Storingen,
    testing::Values(Storing{"disk_full_at_first_write", Storing::Schrijf, 1, ENOSPC, false},
                    Storing{"disk_full_part_way", Storing::Schrijf, 5, ENOSPC, true},
                    Storing{"io_error_writing_backup", Storing::Schrijf, 252, EIO, true},
                    Storing{"quota_part_way", Storing::Schrijf, 3, EDQUOT, true},
                    Storing{"flush_fails", Storing::Sync, 1, EIO, false},
                    Storing{"backup_flush_fails", Storing::Sync, 2, EIO, false},
                    Storing{"backup_rename_refused", Storing::Hernoem, 1, EACCES, false},
                    Storing{"final_rename_refused", Storing::Hernoem, 2, EACCES, false}),
    [](const auto& p) { return std::string(p.param.naam); });

// A write that reports nothing written and no error must not loop forever or
// count as success.
TEST_F(Opslaan, WriteThatWritesNothingFails) {
  Schrijf(bestand_, "oud");
  const std::string oud = "oud";
  SchrijfSysteem sys;
  sys.schrijf = [](int, const void*, std::size_t) -> ssize_t { return 0; };
  EXPECT_THROW(SchrijfVeilig(bestand_, "nieuw", &oud, sys), OpslaanFout);
  EXPECT_EQ(Lees(bestand_), "oud");
}

// A write that writes only part of what it was given goes on where it
// stopped, not from the start of the buffer.
TEST_F(Opslaan, ShortWritesGoOnWhereTheyStopped) {
  const std::string oud = "oud\r\n", nieuw = "regel 1;a;b;c\r\nregel 2;d;e;f\r\n";
  Schrijf(bestand_, oud);
  SchrijfSysteem sys;
  sys.schrijf = [](int fd, const void* p, std::size_t n) { return ::write(fd, p, std::min<std::size_t>(n, 3)); };
  SchrijfVeilig(bestand_, nieuw, &oud, sys);
  EXPECT_EQ(Lees(bestand_), nieuw);
  EXPECT_EQ(Lees(BackupNaam(bestand_)), oud);
}

// An old file larger than the caller's limit is refused before it is read
// (its content would go into memory and into the backup).
TEST_F(Opslaan, OldFileLargerThanTheLimitIsRefusedUnread) {
  const Map map(map_.string());
  OpslaanRegels regels;
  regels.grootsteOud = 10;
  Schrijf(map_ / "precies.txt", std::string(10, 'p'));
  Schrijf(map_ / "groot.txt", std::string(11, 'g'));
  SchrijfVeiligIn(map, "precies.txt", "x", nullptr, regels);
  EXPECT_EQ(Lees(map_ / "precies.txt.bak"), std::string(10, 'p'));
  try {
    SchrijfVeiligIn(map, "groot.txt", "x", nullptr, regels);
    FAIL() << "no error";
  } catch (const OpslaanFout& f) {
    EXPECT_EQ(f.Foutcode(), EFBIG);
    EXPECT_NE(std::string(f.what()).find("groter dan 10 bytes"), std::string::npos) << f.what();
  }
  EXPECT_EQ(Lees(map_ / "groot.txt"), std::string(11, 'g'));
  EXPECT_FALSE(fs::exists(map_ / "groot.txt.bak"));
}

// Someone who may write the folder swaps the finished new file for one of
// their own just before it gets its name: the save says it did not take.
struct Ruil {
  const char* naam;
  std::function<void(const fs::path& map, const fs::path& tijdelijk, const std::string& nieuw)> doe;
};
void PrintTo(const Ruil& r, std::ostream* os) { *os << r.naam; }

class Ruilen : public Opslaan, public testing::WithParamInterface<Ruil> {};

TEST_P(Ruilen, BeforeTheLastRenameAreReported) {
  const std::string oud = "oud\r\n", nieuw = "van de juf\r\n";
  Schrijf(bestand_, oud);
  SchrijfSysteem sys;
  sys.tussen = [&](OpslaanStap stap) {
    if (stap != OpslaanStap::BackupHernoemd) return;
    for (const auto& e : fs::directory_iterator(map_)) {
      const std::string n = e.path().filename().string();
      if (n.rfind(".vragen.txt.quiz-", 0) == 0) GetParam().doe(map_, e.path(), nieuw);
    }
  };
  try {
    SchrijfVeilig(bestand_, nieuw, &oud, sys);
    FAIL() << "no error";
  } catch (const OpslaanFout& f) {
    EXPECT_EQ(f.Foutcode(), ESTALE);
    EXPECT_NE(std::string(f.what()).find("is niet opgeslagen: vlak voordat het zijn naam kreeg"), std::string::npos)
        << f.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, Ruilen,
    testing::Values(Ruil{"a_file_of_their_own",
                         [](const fs::path& m, const fs::path& tijdelijk, const std::string&) {
                           Schrijf(m / ".hunne", "van een collega\r\n");
                           fs::rename(m / ".hunne", tijdelijk);
                         }},
                    // Same content, so that no comparison of bytes can tell.
                    Ruil{"a_link_to_the_same_text_elsewhere",
                         [](const fs::path& m, const fs::path& tijdelijk, const std::string& nieuw) {
                           fs::create_directory(m / "elders");
                           Schrijf(m / "elders" / "kopie.txt", nieuw);
                           fs::remove(tijdelijk);
                           fs::create_symlink("elders/kopie.txt", tijdelijk);
                         }}),
    [](const auto& p) { return std::string(p.param.naam); });

// What stands at the file's name is swapped between any two steps of a
// strict save (as the root helper makes it) by someone who may write the
// folder: a link to a setuid program or to a secret, a FIFO, a folder.
// Nothing outside the folder changes, no file gains a setuid bit or the
// secret, and the save never blocks.
struct Wissel {
  const char* naam;
  std::function<void(const fs::path& doel, const fs::path& buiten)> maak;
};
void PrintTo(const Wissel& w, std::ostream* os) { *os << w.naam; }

class Wissels : public Opslaan, public testing::WithParamInterface<std::tuple<Wissel, OpslaanStap>> {};

TEST_P(Wissels, InAnyGapChangeNothingOutsideTheFolder) {
  const auto& [wissel, stap] = GetParam();
  const fs::path buiten = map_ / "buiten";
  fs::create_directory(map_ / "DATA");
  fs::create_directory(buiten);
  const Map data((map_ / "DATA").string());
  Schrijf(buiten / "programma", "#!/bin/sh\n");
  ASSERT_EQ(::chmod((buiten / "programma").c_str(), 04755), 0);
  Schrijf(buiten / "geheim", "GEHEIM\n");
  ASSERT_EQ(::chmod((buiten / "geheim").c_str(), 0600), 0);
  const fs::path doel = map_ / "DATA" / "x.txt";
  Schrijf(doel, "oud\r\n");
  ASSERT_EQ(::chown(doel.c_str(), 12345, 12345), 0);

  SchrijfSysteem sys;
  sys.tussen = [&](OpslaanStap s) {
    if (s != stap) return;
    fs::remove(doel);
    wissel.maak(doel, buiten);
  };
  OpslaanRegels streng;
  streng.streng = true;
  try {
    SchrijfVeiligIn(data, "x.txt", "nieuw\r\n", nullptr, streng, sys);
  } catch (const OpslaanFout&) {
  }
  const struct stat programma = Stat(buiten / "programma");
  EXPECT_EQ(programma.st_mode & 07777, 04755u);
  EXPECT_EQ(Lees(buiten / "programma"), "#!/bin/sh\n");
  EXPECT_EQ(Lees(buiten / "geheim"), "GEHEIM\n");
  for (const auto& e : fs::recursive_directory_iterator(map_ / "DATA")) {
    const struct stat st = Stat(e.path());
    EXPECT_EQ(st.st_mode & 07000, 0u) << e.path();
    if (S_ISREG(st.st_mode)) {
      const std::string inhoud = Lees(e.path());
      EXPECT_EQ(inhoud.find("GEHEIM"), std::string::npos) << e.path();
      EXPECT_EQ(inhoud.find("#!/bin/sh"), std::string::npos) << e.path();
      // What the save wrote belongs to the file's owner, not to root.
      if (inhoud == "nieuw\r\n" || inhoud == "oud\r\n") {
        EXPECT_EQ(st.st_uid, 12345u) << e.path();
      }
    }
  }
}

const Wissel WisselTabel[] = {
    {"link_to_setuid_program",
     [](const fs::path& d, const fs::path& b) { fs::create_symlink(b / "programma", d); }},
    {"link_to_secret", [](const fs::path& d, const fs::path& b) { fs::create_symlink(b / "geheim", d); }},
    {"hard_link_to_secret", [](const fs::path& d, const fs::path& b) { fs::create_hard_link(b / "geheim", d); }},
    {"fifo", [](const fs::path& d, const fs::path&) { ASSERT_EQ(::mkfifo(d.c_str(), 0666), 0); }},
    {"folder", [](const fs::path& d, const fs::path&) { fs::create_directory(d); }},
    {"link_to_folder_outside", [](const fs::path& d, const fs::path& b) { fs::create_directory_symlink(b, d); }},
};

INSTANTIATE_TEST_SUITE_P(
    Tabel, Wissels,
    testing::Combine(testing::ValuesIn(WisselTabel),
                     testing::Values(OpslaanStap::Geopend, OpslaanStap::NieuwGeschreven,
                                     OpslaanStap::BackupGeschreven, OpslaanStap::BackupHernoemd)),
    [](const auto& p) { return std::string(std::get<0>(p.param).naam) + "_" + StapNaam(std::get<1>(p.param)); });

// A strict save refuses what is not a plain file with one name, before
// writing anything.
TEST_F(Opslaan, StrictSaveRefusesLinksAndSecondNames) {
  const Map map(map_.string());
  OpslaanRegels streng;
  streng.streng = true;
  Schrijf(map_ / "echt.txt", "echt\r\n");
  fs::create_symlink("echt.txt", map_ / "link.txt");
  fs::create_hard_link(map_ / "echt.txt", map_ / "hard.txt");
  const auto voor = Namen();
  EXPECT_THROW(SchrijfVeiligIn(map, "link.txt", "x", nullptr, streng), OpslaanFout);
  EXPECT_THROW(SchrijfVeiligIn(map, "hard.txt", "x", nullptr, streng), OpslaanFout);
  EXPECT_EQ(Namen(), voor);
  EXPECT_EQ(Lees(map_ / "echt.txt"), "echt\r\n");
}

}  // namespace
}  // namespace quiz
