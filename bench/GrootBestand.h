// The large question file of the benchmarks: `regels` lines of 57 bytes,
// "a000123;f000123 een;f000123 twee;Hoe heet vraag 000123?" and CR LF, so
// 1,000,000 lines make a file of 57 MB.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

namespace quiz::bench {

inline std::string GrootBestandRegel(int i) {
  char nummer[16];
  std::snprintf(nummer, sizeof nummer, "%06d", i % 1000000);
  const std::string n(nummer);
  return "a" + n + ";f" + n + " een;f" + n + " twee;Hoe heet vraag " + n + "?\r\n";
}

inline void MaakGrootBestand(const std::string& pad, int regels) {
  std::FILE* f = std::fopen(pad.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + pad);
  std::string blok;
  for (int i = 0; i < regels; ++i) {
    blok += GrootBestandRegel(i);
    if (blok.size() > (1u << 20) || i + 1 == regels) {
      std::fwrite(blok.data(), 1, blok.size(), f);
      blok.clear();
    }
  }
  std::fclose(f);
}

}  // namespace quiz::bench
