// The menu file MENUS.TXT: categories with their subjects.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

struct MenuOnderwerp {
  std::string Naam;     // caption in the drop-down
  std::string Bestand;  // base name of its question file in DATA (the hint)
  std::size_t Regel;    // line number in the menu file, from 1
};

struct MenuCategorie {
  std::string Naam;  // caption on the menu bar
  std::vector<MenuOnderwerp> Onderwerpen;
  std::size_t Regel;
};

struct Menu {
  std::vector<MenuCategorie> Categorieen;
  // Line numbers of subject lines that stand before any category; they have
  // nowhere to go and are passed over.
  std::vector<std::size_t> OnderwerpenZonderCategorie;
};

// Builds the menu from the menu file's bytes. Lines whose first character is
// "*" are comments; the others split at ";": no field is nothing, one field a
// category, two or more a subject (name; question file; the rest passed over).
Menu LeesMenu(std::string_view inhoud);

// The menu from the file `pad`: empty when no such file exists or when it is
// plainly no text file (BepaalBestandsoort). Throws
// BestandsFout when it exists but cannot be read.
Menu LeesMenuBestand(const std::string& pad);

}  // namespace quiz
