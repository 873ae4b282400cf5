// What the quiz program makes of a teacher's files: the reading and judging
// part of quiz-check. The printers (Uitvoer.h) only show what is found here.
#pragma once

#include "core/Bestanden.h"
#include "core/VraagVoorraad.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::check {

// How much a finding matters. One Fout makes the run end with status 1.
enum class Ernst { Info, LetOp, Fout };

// A finding in Dutch, UTF-8, for the teacher.
struct Melding {
  Ernst ernst;
  std::string tekst;
};

// A line that the program passes over.
struct OvergeslagenMelding {
  std::size_t regel;
  std::string reden;
  Ernst ernst;
};

struct OnderwerpVerslag {
  std::string naam;     // caption in the menu, the file's bytes
  std::string bestand;  // its question file: the hint + ".txt", the file's bytes
  std::size_t regel;
  bool gevonden = false;
  std::optional<std::size_t> vragen;  // number of questions, when the file could be read
  std::vector<Melding> meldingen;
};

struct CategorieVerslag {
  std::string naam;  // the file's bytes
  std::size_t regel;
  std::vector<OnderwerpVerslag> onderwerpen;
};

enum class Soort { Vragen, Menu };

struct Verslag {
  std::string bestand;  // the name as given
  Soort soort;
  std::optional<std::string> fout;  // why the file could not be read at all
  VraagVoorraad vragen;             // question file: its entries
  std::string dataMap;              // menu file: where its question files are looked for
  std::vector<CategorieVerslag> categorieen;
  std::vector<OvergeslagenMelding> overgeslagen;
  std::vector<Melding> meldingen;  // about the file as a whole
};

// A file whose base name is MENUS.TXT, in any case, is a menu file.
Soort BepaalSoort(std::string_view pad);

// Reads and judges one file. Never throws for a file that is missing,
// unreadable, binary or too large: `fout` says so. `lees` stands in for the
// system's read() in tests.
Verslag Controleer(const std::string& pad, const LeesFunctie& lees = {});

struct Telling {
  std::size_t fouten = 0;
  std::size_t waarschuwingen = 0;
};
Telling Tel(const Verslag& verslag);

// "1 vraag", "3 vragen".
std::string Aantal(std::size_t n, std::string_view enkelvoud, std::string_view meervoud);

}  // namespace quiz::check
