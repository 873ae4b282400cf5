// Writing a file so that it is never lost: the new content goes into a new
// file beside the old one, is flushed to disk and then renamed over the old
// one; the old content is kept as a backup file next to it. Any failure
// leaves the old file (and an older backup) as they were.
//
// Every step works on descriptors: the folder is opened once, and the file,
// the new file and the backup are reached relative to that descriptor, so
// that no name is looked up twice. What the old file's descriptor shows
// (owner, group, permission bits, ACL, user attributes) is what the new file
// and the backup get; setuid, setgid and sticky bits never.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

namespace quiz {

// The moments between the steps of a save, where a test may change the
// folder under the save's feet.
enum class OpslaanStap {
  Geopend,        // the old file is open and checked, its content read
  NieuwGeschreven,  // the new content is on disk under a temporary name
  BackupGeschreven,  // the backup too
  BackupHernoemd,    // the backup has its name
};

// The system calls that can fail part-way, as seams for tests. The defaults
// are the real calls, so tests and the program share one path.
struct SchrijfSysteem {
  std::function<ssize_t(int, const void*, std::size_t)> schrijf = ::write;
  std::function<int(int)> sync = ::fsync;  // the files and the folder
  std::function<int(int, const char*, int, const char*)> hernoem = ::renameat;
  std::function<void(OpslaanStap)> tussen;  // called between the steps; may be empty
};

// How much a save trusts what stands in the folder.
struct OpslaanRegels {
  // Refuse a file with more than one name (a hard link) and a symbolic link
  // as the target (the root helper). Otherwise a link is saved through only
  // when it names another file in the same folder and nobody else may write
  // that folder; any other link is refused.
  bool streng = false;
  // The largest old file that is read for its backup; a larger one is
  // refused before a byte of it is read.
  std::size_t grootsteOud = SIZE_MAX;
};

// What stands under a name in a folder, no link followed.
struct Stand {
  enum Soort { Niets, Bestand, Koppeling, Anders } soort = Niets;
  dev_t apparaat = 0;
  ino_t inode = 0;
  uid_t eigenaar = 0;
  // The same thing: the same kind, on the same device, with the same inode.
  bool Zelfde(const Stand& ander) const {
    return soort == ander.soort && apparaat == ander.apparaat && inode == ander.inode;
  }
};

// A save that failed. what() is the Dutch text for the teacher.
class OpslaanFout : public std::runtime_error {
 public:
  OpslaanFout(const std::string& pad, int foutcode);
  // A reason of our own ("is een koppeling, geen gewoon bestand.").
  OpslaanFout(const std::string& pad, int foutcode, const std::string& reden);
  // A whole text of our own.
  OpslaanFout(int foutcode, const std::string& tekst);
  int Foutcode() const { return foutcode_; }

 private:
  int foutcode_;
};

// The Dutch explanation of a failed write of `pad`.
std::string OpslaanFoutTekst(const std::string& pad, int foutcode);

// The name of the backup of `pad`.
std::string BackupNaam(const std::string& pad);

// The longest file name a save can handle: its temporary backup's name adds
// characters to it and must stay within the system's limit.
std::size_t LangsteNaam();

// Why `naam` can never be a file saved here (empty when it can): a name
// that holds a folder separator, a control character or a backslash, that
// starts with a dot, or that is too long.
std::string OngeldigeNaam(std::string_view naam);

// A folder opened once (O_DIRECTORY | O_NOFOLLOW on its last part).
class Map {
 public:
  // Throws OpslaanFout.
  explicit Map(const std::string& pad);
  // `naam` directly inside `ouder`, never through a link.
  Map(const Map& ouder, const std::string& naam);
  Map(const Map&) = delete;
  Map& operator=(const Map&) = delete;
  ~Map();
  // The folder `pad` leads to, through any links, looked up once: its name
  // is the real path of what was opened. For the folder a teacher opens.
  static std::unique_ptr<Map> Echt(const std::string& pad);
  int Fd() const { return fd_; }
  const std::string& Pad() const { return pad_; }

 private:
  Map() = default;
  int fd_ = -1;
  std::string pad_;
};

// True when someone other than this user (or root) may replace what stands
// in the folder: its group or others may write it, or another user owns it.
// An ACL that lets named users or groups write shows as the group write bit
// (its mask), so the bits tell that too.
bool AnderenMogenSchrijven(const Map& map);

// What stands under `naam` in `map` now, and the same for a path.
Stand Bekijk(const Map& map, const std::string& naam);
Stand Bekijk(const std::string& pad);

// Reads the regular file `naam` in `map`, never through a link. False when
// it is not there, is no regular file or cannot be read.
bool LeesIn(const Map& map, const std::string& naam, std::string& inhoud);

// Writes `inhoud` as `naam` inside `map`, as described above. `oud`: what the
// caller last read of the file, or null; when the file now holds something
// else, nothing is written. Stale temporary files of earlier saves that
// never finished are removed. After the last rename, what stands under the
// name must be the file that was written; when someone swapped it, the save
// did not take and says so. Returns what now stands under the name. Throws
// OpslaanFout.
Stand SchrijfVeiligIn(const Map& map, const std::string& naam, std::string_view inhoud,
                     const std::string* oud, const OpslaanRegels& regels = {},
                     const SchrijfSysteem& sys = {});

// The same for a path: its folder is found through any links once (as
// Map::Echt), the file itself follows the rules of SchrijfVeiligIn.
Stand SchrijfVeilig(const std::string& pad, std::string_view inhoud, const std::string* oud,
                   const SchrijfSysteem& sys = {});

}  // namespace quiz
