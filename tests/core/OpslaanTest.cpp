// Saving a file: the new content lands whole or not at all, the old content
// becomes the backup, and any failure leaves the old file and an older
// backup exactly as they were.
#include "core/Opslaan.h"
#include "tests/Bestandshulp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace quiz {
namespace {

namespace fs = std::filesystem;

using testhulp::Lees;
using testhulp::Schrijf;

class Map : public testing::Test {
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

TEST_F(Map, SavesKeepsTheOldAsBackupAndTheMode) {
  Schrijf(bestand_, "oud\r\n");
  ::chmod(bestand_.c_str(), 0640);
  const std::string oud = "oud\r\n";
  SchrijfVeilig(bestand_, "nieuw\r\n", &oud);
  EXPECT_EQ(Lees(bestand_), "nieuw\r\n");
  EXPECT_EQ(Lees(BackupNaam(bestand_)), "oud\r\n");
  struct stat st;
  ASSERT_EQ(::stat(bestand_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Namen(), (std::vector<std::string>{"vragen.txt", "vragen.txt.bak"}));
}

TEST_F(Map, NewFileGetsNoBackup) {
  SchrijfVeilig(bestand_, "a;b;c;d\r\n", nullptr);
  EXPECT_EQ(Lees(bestand_), "a;b;c;d\r\n");
  EXPECT_EQ(Namen(), std::vector<std::string>{"vragen.txt"});
}

TEST_F(Map, MissingFolderIsReportedInDutch) {
  const std::string pad = (map_ / "weg" / "x.txt").string();
  try {
    SchrijfVeilig(pad, "x", nullptr);
    FAIL() << "no error";
  } catch (const OpslaanFout& f) {
    EXPECT_EQ(f.Foutcode(), ENOENT);
    EXPECT_NE(std::string(f.what()).find("de map bestaat niet"), std::string::npos) << f.what();
  }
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

class Storingen : public Map, public testing::WithParamInterface<Storing> {};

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
  sys.hernoem = [&](const char* van, const char* naar) {
    if (s.wat == Storing::Hernoem && ++hernoem == s.keer) {
      errno = s.fout;
      return -1;
    }
    return ::rename(van, naar);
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
TEST_F(Map, WriteThatWritesNothingFails) {
  Schrijf(bestand_, "oud");
  const std::string oud = "oud";
  SchrijfSysteem sys;
  sys.schrijf = [](int, const void*, std::size_t) -> ssize_t { return 0; };
  EXPECT_THROW(SchrijfVeilig(bestand_, "nieuw", &oud, sys), OpslaanFout);
  EXPECT_EQ(Lees(bestand_), "oud");
}

}  // namespace
}  // namespace quiz
