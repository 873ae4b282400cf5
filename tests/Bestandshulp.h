// Whole files as bytes, for the tests that look at what was written, and a
// folder of a test's own to write them in.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace quiz::testhulp {

inline std::string Lees(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void Schrijf(const std::filesystem::path& p, const std::string& inhoud) {
  std::ofstream(p, std::ios::binary) << inhoud;
}

// A fresh folder under the system's temporary folder, named after the test
// and the process, and removed with everything in it at the end.
class TijdelijkeMap {
 public:
  explicit TijdelijkeMap(const std::string& naam)
      : pad_(std::filesystem::temp_directory_path() / (naam + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(pad_);
    std::filesystem::create_directories(pad_);
  }
  ~TijdelijkeMap() {
    std::error_code fout;
    std::filesystem::remove_all(pad_, fout);
  }
  TijdelijkeMap(const TijdelijkeMap&) = delete;
  TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;

  const std::filesystem::path& Pad() const { return pad_; }
  // Writes `inhoud` to the file `naam` in the folder; returns its path.
  std::string Schrijf(const std::string& naam, const std::string& inhoud) const {
    testhulp::Schrijf(pad_ / naam, inhoud);
    return (pad_ / naam).string();
  }

 private:
  std::filesystem::path pad_;
};

}  // namespace quiz::testhulp
