// A question store's entries as plain values, to compare in tests.
#pragma once

#include "core/VraagVoorraad.h"

#include <ostream>
#include <string>
#include <vector>

namespace quiz {

struct Vraag {
  std::string goed, fout1, fout2, vraag;
  bool operator==(const Vraag&) const = default;
};

inline void PrintTo(const Vraag& v, std::ostream* os) {
  *os << "{" << v.goed << " | " << v.fout1 << " | " << v.fout2 << " | " << v.vraag << "}";
}

inline std::vector<Vraag> Inhoud(const VraagVoorraad& v) {
  std::vector<Vraag> uit;
  for (std::size_t i = 0; i < v.Aantal(); ++i) {
    uit.push_back({std::string(v.GoedAntwoord(i)), std::string(v.FoutAntwoord1(i)),
                   std::string(v.FoutAntwoord2(i)), std::string(v.Vraag(i))});
  }
  return uit;
}

}  // namespace quiz
