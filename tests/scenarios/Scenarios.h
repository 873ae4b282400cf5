// Reads the scenario table (toetsen.txt beside this file) for the players
// in C++: core and the window. The page's player reads the same file.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quiz::scenario {

struct Stap {
  int Regel = 0;         // line in the file, for a failure's message
  std::string Wat;       // the step's word: naam, klik, toets, ...
  std::string Waarde;    // what follows it: a control, a key, a name
  std::vector<std::pair<std::string, std::string>> Feiten;  // fact, expected value
};

struct Scenario {
  std::string Naam;
  std::vector<Stap> Stappen;
};

inline std::string Bijgeknipt(const std::string& s) {
  const auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

// "woord rest" split at the first space.
inline std::pair<std::string, std::string> Woord(const std::string& s) {
  const std::string t = Bijgeknipt(s);
  const auto spatie = t.find(' ');
  if (spatie == std::string::npos) return {t, {}};
  return {t.substr(0, spatie), Bijgeknipt(t.substr(spatie + 1))};
}

inline std::vector<Scenario> Lees(const std::string& pad) {
  std::ifstream in(pad);
  if (!in) throw std::runtime_error("cannot read " + pad);
  std::vector<Scenario> uit;
  std::string regel;
  for (int nummer = 1; std::getline(in, regel); ++nummer) {
    regel = Bijgeknipt(regel);
    if (regel.empty() || regel[0] == '#') continue;
    auto [wat, rest] = Woord(regel.substr(0, regel.find("=>")));
    if (wat == "scenario") {
      uit.push_back({rest, {}});
      continue;
    }
    if (uit.empty()) throw std::runtime_error("a step before the first scenario, line " + std::to_string(nummer));
    Stap stap{nummer, wat, rest, {}};
    if (const auto pijl = regel.find("=>"); pijl != std::string::npos) {
      std::stringstream feiten(regel.substr(pijl + 2));
      std::string feit;
      while (std::getline(feiten, feit, ';')) {
        if (Bijgeknipt(feit).empty()) continue;
        stap.Feiten.push_back(Woord(feit));
      }
    }
    uit.back().Stappen.push_back(std::move(stap));
  }
  return uit;
}

}  // namespace quiz::scenario
