// quiz-opslaan: saves one question file or the menu file in the quiz's own
// content folders, for a teacher who may not write there. It runs as root
// (started by pkexec after an administrator's password), so it trusts
// nothing it is given:
//
//   quiz-opslaan DATA/<name>.txt      < new content
//   quiz-opslaan MENUS/MENUS.TXT      < new content
//
// The folders are the DATA and MENUS beside this program's real file, as the
// quiz finds them. The target must be a regular file directly inside one of
// them (or a new file there), never a link, a device, a FIFO or a folder;
// the content has a size limit. Anything else is refused with a message and
// a non-zero status, before anything is written. The save itself is the
// Vragenmaker's: a new file beside the old one, flushed, the old one kept as
// the backup, then renamed over it.
#include "core/Bestanden.h"
#include "core/Opslaan.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace quiz;

// Far above any question file a class uses (a 100,000-question file is a few
// megabytes), far below what would fill /etc.
constexpr std::size_t MaxGrootte = 16 * 1024 * 1024;

enum Status { Gelukt = 0, Geweigerd = 1, Mislukt = 2 };

int Weiger(const std::string& reden) {
  std::cerr << "quiz-opslaan: geweigerd: " << reden << '\n';
  return Geweigerd;
}

bool EindigtOpTxt(std::string_view naam) {
  return naam.size() > 4 && GelijkBehalveHoofdletters(naam.substr(naam.size() - 4), ".txt");
}

// The real path of a content folder; empty unless it is a folder.
std::string EchteMap(const std::string& map) {
  if (map.empty()) return {};
  char* echt = ::realpath(map.c_str(), nullptr);
  if (!echt) return {};
  std::string uit(echt);
  std::free(echt);
  struct stat st;
  if (::lstat(uit.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  return uit;
}

int Hoofd(int argc, char** argv) {
  if (argc != 2) {
    return Weiger("gebruik: quiz-opslaan DATA/<naam>.txt of quiz-opslaan MENUS/MENUS.TXT, met de "
                  "nieuwe inhoud op de standaardinvoer.");
  }
  const std::string doel = argv[1];
  const std::size_t slash = doel.find('/');
  if (doel.empty() || doel[0] == '/' || slash == std::string::npos) {
    return Weiger("'" + doel + "' is geen naam in DATA of MENUS.");
  }
  const std::string mapnaam = doel.substr(0, slash);
  const std::string naam = doel.substr(slash + 1);
  if (naam.empty() || naam.find('/') != std::string::npos || naam == "." || naam == ".." ||
      naam[0] == '.') {
    return Weiger("'" + doel + "' is geen bestand direct in DATA of MENUS.");
  }
  if (naam.size() > NAME_MAX) return Weiger("de bestandsnaam is te lang.");
  if (!EindigtOpTxt(naam)) return Weiger("alleen bestanden die op .txt eindigen, mogen worden opgeslagen.");

  const Mappen mappen = ZoekMappen(BepaalExeNaam());
  std::string map;
  std::string bestandsnaam = naam;
  if (mapnaam == "DATA") {
    map = EchteMap(mappen.DataMap);
  } else if (mapnaam == "MENUS") {
    if (!GelijkBehalveHoofdletters(naam, "MENUS.TXT")) {
      return Weiger("in MENUS mag alleen MENUS.TXT worden opgeslagen.");
    }
    // The menu file under the name the quiz finds it by.
    const std::size_t s = mappen.MenuBestand.rfind('/');
    if (s != std::string::npos) {
      map = EchteMap(mappen.MenuBestand.substr(0, s));
      bestandsnaam = mappen.MenuBestand.substr(s + 1);
    }
  } else {
    return Weiger("alleen bestanden in DATA en MENUS mogen worden opgeslagen.");
  }
  if (map.empty()) return Weiger("de map " + mapnaam + " van de quiz bestaat niet of is geen map.");
  const std::string pad = map + "/" + bestandsnaam;

  // What stands there now: nothing, or a plain file with one name. The last
  // component is never followed.
  std::string oud;
  bool bestaat = false;
  struct stat st;
  if (::lstat(pad.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) return Weiger(pad + " is een koppeling, geen gewoon bestand.");
    if (!S_ISREG(st.st_mode)) return Weiger(pad + " is geen gewoon bestand.");
    if (st.st_nlink != 1) return Weiger(pad + " heeft meer dan één naam (een harde koppeling).");
    const int fd = ::open(pad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st2;
    if (fd < 0 || ::fstat(fd, &st2) != 0 || st2.st_dev != st.st_dev || st2.st_ino != st.st_ino ||
        !S_ISREG(st2.st_mode)) {
      if (fd >= 0) ::close(fd);
      return Weiger(pad + " veranderde terwijl het werd bekeken.");
    }
    ::close(fd);
    try {
      LeesBestand(pad, oud);
    } catch (const BestandsFout& f) {
      std::cerr << "quiz-opslaan: " << f.what() << '\n';
      return Mislukt;
    }
    bestaat = true;
  } else if (errno != ENOENT) {
    return Weiger(pad + ": " + std::strerror(errno));
  }

  // The new content, up to the limit.
  std::string inhoud;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::cerr << "quiz-opslaan: de nieuwe inhoud kon niet gelezen worden: " << std::strerror(errno)
                << '\n';
      return Mislukt;
    }
    if (n == 0) break;
    inhoud.append(buf, static_cast<std::size_t>(n));
    if (inhoud.size() > MaxGrootte) return Weiger("de nieuwe inhoud is te groot.");
  }

  ::umask(022);
  try {
    SchrijfVeilig(pad, inhoud, bestaat ? &oud : nullptr);
  } catch (const OpslaanFout& f) {
    std::cerr << "quiz-opslaan: " << f.what() << '\n';
    return Mislukt;
  }
  return Gelukt;
}

}  // namespace

int main(int argc, char** argv) { return Hoofd(argc, argv); }
