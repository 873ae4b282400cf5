// Files on this platform: the program's folders, the look-up of names that
// may differ in case (content copied from Windows), and reading a whole file.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace quiz {

// A file that exists but cannot be opened or read. what() is the file name
// followed by the system's own message.
class BestandsFout : public std::runtime_error {
 public:
  BestandsFout(const std::string& pad, int foutcode);
  const std::string& Pad() const { return pad_; }
  int Foutcode() const { return foutcode_; }

 private:
  std::string pad_;
  int foutcode_;
};

// The path separator of this platform. Paths are UTF-8 on every platform.
#ifdef _WIN32
inline constexpr char Padscheiding = '\\';
#else
inline constexpr char Padscheiding = '/';
#endif

// The folders worked out from the program's file name.
struct Mappen {
  std::string ProgrammaMap;  // the program's folder, no separator at its end
  std::string DataMap;       // ProgrammaMap + "/DATA"
  std::string MenuBestand;   // ProgrammaMap + "/MENUS/MENUS.TXT"
};

// The folder names as written, from `exeNaam` alone (no file system access).
// The folder ends at the last separator; on Windows "\" and "/" both
// separate and a drive colon ends a folder too ("C:\quiz.exe" gives "C:",
// and DATA is "C:\DATA").
Mappen BepaalMappen(std::string_view exeNaam);

// The same folders as found on disk: DATA, MENUS and MENUS.TXT are taken as
// spelled when they exist, otherwise a name differing only in case is used.
Mappen ZoekMappen(std::string_view exeNaam);

// The real path of the running program, symbolic links resolved.
std::string BepaalExeNaam();

// The path of `naam` inside folder `map`. "\" and "/" both separate folders
// in `naam`; each part is taken as spelled, or else a name in that folder
// differing only in case, or else, for a part that is no valid UTF-8 (a menu
// file saved in Windows-1252), a UTF-8 name that reads as the same text with
// case ignored ("frysl\xE2n" finds "fryslân"). A name that is absolute or climbs out of `map`
// ("..") gives an empty path, which no file has; so does, on Windows, a name
// with a drive or stream colon or a device name ("con.txt"). The file system
// there ignores case itself, and the name comes back as the disk spells it.
std::string VindBestand(const std::string& map, std::string_view naam);

// True when `a` and `b` differ at most in the case of ASCII letters.
bool GelijkBehalveHoofdletters(std::string_view a, std::string_view b);

// True when `pad` names a regular file (links followed). Folders, broken
// links and link loops are no files.
bool BestandBestaat(const std::string& pad);

// Reads a whole file into `inhoud`. Throws BestandsFout when the file cannot
// be opened or a read fails; `inhoud` then holds what was read before.
// `lees` stands in for the system's read() in tests.
using LeesFunctie = std::function<ssize_t(int, void*, std::size_t)>;
void LeesBestand(const std::string& pad, std::string& inhoud, const LeesFunctie& lees = {});

}  // namespace quiz
