// Whole files as bytes, for the tests that look at what was written.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace quiz::testhulp
