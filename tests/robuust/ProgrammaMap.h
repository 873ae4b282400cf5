// A program folder of our own in the temp dir, with DATA and MENUS beside a
// (non-existent) program file, removed again at the end of the test.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace quiz {

class ProgrammaMap {
 public:
  ProgrammaMap() {
    static std::atomic<int> teller{0};
    pad_ = std::filesystem::temp_directory_path() /
           ("quiz-robuust-" + std::to_string(::getpid()) + "-" + std::to_string(teller++));
    std::filesystem::remove_all(pad_);
    std::filesystem::create_directories(pad_ / "DATA");
    std::filesystem::create_directories(pad_ / "MENUS");
  }
  ~ProgrammaMap() {
    std::error_code ec;
    std::filesystem::remove_all(pad_, ec);
  }
  ProgrammaMap(const ProgrammaMap&) = delete;
  ProgrammaMap& operator=(const ProgrammaMap&) = delete;

  const std::filesystem::path& Pad() const { return pad_; }
  std::filesystem::path Data() const { return pad_ / "DATA"; }
  std::filesystem::path MenuBestand() const { return pad_ / "MENUS" / "MENUS.TXT"; }
  std::string ExeNaam() const { return (pad_ / "quiz").string(); }

  // Writes `inhoud` to `naam`, a path relative to the program folder.
  std::filesystem::path Schrijf(const std::string& naam, const std::string& inhoud) const {
    const std::filesystem::path p = pad_ / naam;
    std::ofstream(p, std::ios::binary) << inhoud;
    return p;
  }

 private:
  std::filesystem::path pad_;
};

// A question file of `n` entries; entry i reads "G<i>;F1<i>;F2<i>;V<i>".
inline std::string VragenTekst(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    const std::string t = std::to_string(i);
    s += "G" + t + ";F1" + t + ";F2" + t + ";V" + t + "\r\n";
  }
  return s;
}

}  // namespace quiz
