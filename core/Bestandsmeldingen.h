// What is said about a teacher's file or folder that cannot be used: the
// words of quiz-check, shared with the web page, which tells a teacher what
// was wrong with a chosen folder in the same words.
#pragma once

#include "core/Bestandsoort.h"

#include <string>

namespace quiz {

// Why a file could not be read, for the system's error code (errno).
std::string LeesFoutUitleg(int foutcode);

// A file whose bytes are plainly no text (`soort` is not Bestandsoort::Tekst):
// what it is and how to make a text file of it.
std::string GeenTekstUitleg(Bestandsoort soort);

inline constexpr const char* TeGrootOmTeLezen = "Dit bestand is te groot om te lezen.";

// Where the one menu file belongs.
inline constexpr const char* MenuHoortInMenus =
    "Het programma leest alleen het bestand MENUS.TXT in de map MENUS, naast de map DATA.";

inline constexpr const char* GeenDataMapUitleg =
    "De map DATA met de vragenbestanden is niet gevonden (die hoort naast de map van het menubestand).";

}  // namespace quiz
