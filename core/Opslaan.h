// Writing a file so that it is never lost: the new content goes into a new
// file beside the old one, is flushed to disk and then renamed over the old
// one; the old content is kept as a backup file next to it. Any failure
// leaves the old file (and an older backup) as they were.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace quiz {

// The system calls that can fail part-way, as seams for tests.
struct SchrijfSysteem {
  std::function<ssize_t(int, const void*, std::size_t)> schrijf;  // write()
  std::function<int(int)> sync;                                   // fsync()
  std::function<int(const char*, const char*)> hernoem;           // rename()
};

// A save that failed. what() is the Dutch text for the teacher.
class OpslaanFout : public std::runtime_error {
 public:
  OpslaanFout(const std::string& pad, int foutcode);
  int Foutcode() const { return foutcode_; }

 private:
  int foutcode_;
};

// The Dutch explanation of a failed write of `pad`.
std::string OpslaanFoutTekst(const std::string& pad, int foutcode);

// The name of the backup of `pad`.
std::string BackupNaam(const std::string& pad);

// Writes `inhoud` to `pad` as described above. When `pad` exists, its mode
// (and, for root, its owner) is kept, and `oud` (its content as it is now on
// disk) becomes the backup. Throws OpslaanFout.
void SchrijfVeilig(const std::string& pad, std::string_view inhoud, const std::string* oud,
                   const SchrijfSysteem& sys = {});

}  // namespace quiz
