// quiz-opslaan: saves question files and the menu file in the quiz's own
// content folders, for a teacher who may not write there. It runs as root
// (started by pkexec after an administrator's password), so it trusts
// nothing it is given:
//
//   quiz-opslaan [--leeg] DOEL...   < for each DOEL: "<length>\n" and that many bytes
//
//   DOEL  DATA/<name>.txt, DATA/<folder>/<name>.txt or MENUS/MENUS.TXT
//   --leeg  an empty content is meant (without it, an empty file is refused)
//
// The folders are the DATA and MENUS beside this program's real file, as the
// quiz finds them. Each target must be a regular file with one name directly
// inside one of them or one folder below DATA (or a new file there), never a
// link, a device, a FIFO or a folder. The input must hold exactly the
// announced bytes: input that ends early, runs on or is damaged writes
// nothing. Every refusal comes before anything is written. Each file is then
// saved on its own (a new file beside the old one, flushed, the old one kept
// as the backup, renamed over it), working on descriptors only; each one
// saved is named on standard output as "opgeslagen DOEL".
#include "core/Bestanden.h"
#include "core/Opslaan.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace quiz;

// Far above any question file a class uses (a 100,000-question file is a few
// megabytes), far below what would fill /etc.
constexpr std::size_t MaxGrootte = 16 * 1024 * 1024;
// More files than a teacher changes in one save.
constexpr std::size_t MaxDoelen = 64;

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
  return uit;
}

struct Doel {
  std::string argument;  // as given: "DATA/x.txt"
  std::string map;       // the content folder's real path
  std::string sub;       // the folder below DATA, or empty
  std::string naam;      // the file's name in its folder
  std::string inhoud;
};

// Checks one target's name and finds its folder; the reason it is refused,
// or empty.
std::string Begrijp(const Mappen& mappen, Doel& d) {
  const std::string& doel = d.argument;
  const std::size_t slash = doel.find('/');
  if (doel.empty() || doel[0] == '/' || slash == std::string::npos) {
    return "'" + doel + "' is geen naam in DATA of MENUS.";
  }
  const std::string mapnaam = doel.substr(0, slash);
  std::string rest = doel.substr(slash + 1);
  if (mapnaam == "DATA") {
    const std::size_t tweede = rest.find('/');
    if (tweede != std::string::npos) {
      d.sub = rest.substr(0, tweede);
      rest = rest.substr(tweede + 1);
      if (const std::string fout = OngeldigeNaam(d.sub); !fout.empty()) {
        return "'" + doel + "': de map " + d.sub + " kan niet: " + fout;
      }
    }
    d.naam = rest;
    d.map = EchteMap(mappen.DataMap);
  } else if (mapnaam == "MENUS") {
    if (!GelijkBehalveHoofdletters(rest, "MENUS.TXT")) return "in MENUS mag alleen MENUS.TXT worden opgeslagen.";
    // The menu file under the name the quiz finds it by.
    const std::size_t s = mappen.MenuBestand.rfind('/');
    if (s == std::string::npos) return "de map MENUS van de quiz bestaat niet.";
    d.map = EchteMap(mappen.MenuBestand.substr(0, s));
    d.naam = mappen.MenuBestand.substr(s + 1);
  } else {
    return "alleen bestanden in DATA en MENUS mogen worden opgeslagen.";
  }
  if (const std::string fout = OngeldigeNaam(d.naam); !fout.empty()) return "'" + doel + "': " + fout;
  if (!EindigtOpTxt(d.naam)) return "alleen bestanden die op .txt eindigen, mogen worden opgeslagen.";
  if (d.map.empty()) return "de map " + mapnaam + " van de quiz bestaat niet of is geen map.";
  return {};
}

// Reads exactly `n` bytes; false when the input ends first.
bool LeesPrecies(std::string& uit, std::size_t n) {
  uit.resize(n);
  std::size_t klaar = 0;
  while (klaar < n) {
    const ssize_t r = ::read(STDIN_FILENO, uit.data() + klaar, n - klaar);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    klaar += static_cast<std::size_t>(r);
  }
  return true;
}

// One header line "<length>\n": digits only, no more than the limit.
bool LeesLengte(std::size_t& lengte) {
  std::string regel;
  char c;
  for (;;) {
    const ssize_t r = ::read(STDIN_FILENO, &c, 1);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    if (c == '\n') break;
    if (c < '0' || c > '9' || regel.size() >= 9) return false;
    regel += c;
  }
  if (regel.empty()) return false;
  lengte = std::stoul(regel);
  return true;
}

bool AanHetEinde() {
  char c;
  for (;;) {
    const ssize_t r = ::read(STDIN_FILENO, &c, 1);
    if (r < 0 && errno == EINTR) continue;
    return r == 0;
  }
}

// What stands at the target now may be replaced: nothing, or a regular file
// with one name. The save checks again through its own descriptor; this is
// only so that every refusal comes before the first file is written.
std::string MagVervangen(const Map& map, const Doel& d) {
  struct stat st;
  if (::fstatat(map.Fd(), d.naam.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) return d.argument + ": " + std::strerror(errno);
    // A new file whose name differs from an existing one only in case: the
    // quiz could find either.
    const int kopie = ::openat(map.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = kopie >= 0 ? ::fdopendir(kopie) : nullptr;
    if (!dir) {
      if (kopie >= 0) ::close(kopie);
      return {};
    }
    std::string tweeling;
    while (const dirent* e = ::readdir(dir)) {
      if (GelijkBehalveHoofdletters(e->d_name, d.naam)) tweeling = e->d_name;
    }
    ::closedir(dir);
    if (!tweeling.empty()) {
      return d.argument + ": er is al een bestand " + tweeling + ", dat alleen in hoofdletters verschilt.";
    }
    return {};
  }
  if (S_ISLNK(st.st_mode)) return d.argument + " is een koppeling, geen gewoon bestand.";
  if (!S_ISREG(st.st_mode)) return d.argument + " is geen gewoon bestand.";
  if (st.st_nlink != 1) return d.argument + " heeft meer dan één naam (een harde koppeling).";
  // Its content is read for the backup: a file larger than any input (a
  // sparse file of gigabytes, say) is refused before a byte of it is read.
  if (static_cast<std::uintmax_t>(st.st_size) > MaxGrootte) {
    return d.argument + " is groter dan 16 MiB; zo'n groot bestand is geen bestand van de quiz. Er is niets "
                        "opgeslagen.";
  }
  return {};
}

int Hoofd(int argc, char** argv) {
  std::vector<Doel> doelen;
  bool leegMag = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--leeg" && doelen.empty() && !leegMag) {
      leegMag = true;
    } else {
      doelen.push_back(Doel{a, {}, {}, {}, {}});
    }
  }
  if (doelen.empty() || doelen.size() > MaxDoelen) {
    return Weiger("gebruik: quiz-opslaan [--leeg] DATA/<naam>.txt ... MENUS/MENUS.TXT, met voor elk bestand "
                  "een regel met de lengte en dan de inhoud op de standaardinvoer.");
  }
  const Mappen mappen = ZoekMappen(BepaalExeNaam());
  std::set<std::string> gezien;
  for (Doel& d : doelen) {
    if (const std::string fout = Begrijp(mappen, d); !fout.empty()) return Weiger(fout);
    if (!gezien.insert(d.map + "/" + d.sub + "/" + d.naam).second) {
      return Weiger(d.argument + " staat er twee keer in.");
    }
  }

  // All of the input, exactly as announced, before anything is written.
  for (Doel& d : doelen) {
    std::size_t lengte = 0;
    if (!LeesLengte(lengte)) return Weiger("de invoer is onvolledig of beschadigd; er is niets opgeslagen.");
    if (lengte > MaxGrootte) return Weiger("de nieuwe inhoud is te groot.");
    if (!LeesPrecies(d.inhoud, lengte)) return Weiger("de invoer is onvolledig; er is niets opgeslagen.");
    if (lengte == 0 && !leegMag) return Weiger(d.argument + " zou leeg worden; er is niets opgeslagen.");
  }
  if (!AanHetEinde()) return Weiger("de invoer is langer dan aangekondigd; er is niets opgeslagen.");

  // Every folder opened once, every target checked, before the first write.
  std::vector<std::unique_ptr<Map>> mappenOpen;
  for (const Doel& d : doelen) {
    try {
      auto map = std::make_unique<Map>(d.map);
      if (!d.sub.empty()) map = std::make_unique<Map>(*map, d.sub);
      if (const std::string fout = MagVervangen(*map, d); !fout.empty()) return Weiger(fout);
      mappenOpen.push_back(std::move(map));
    } catch (const OpslaanFout& f) {
      return Weiger(f.what());
    }
  }

  // Who saved, as pkexec tells it (digits only: it goes into the log).
  std::string wie = "?";
  if (const char* uid = std::getenv("PKEXEC_UID");
      uid && *uid && std::strlen(uid) < 12 && std::strspn(uid, "0123456789") == std::strlen(uid)) {
    wie = uid;
  }
  ::openlog("quiz-opslaan", LOG_PID, LOG_AUTHPRIV);
  ::umask(022);
  for (std::size_t i = 0; i < doelen.size(); ++i) {
    const Doel& d = doelen[i];
    try {
      OpslaanRegels regels;
      regels.streng = true;
      regels.grootsteOud = MaxGrootte;
      SchrijfVeiligIn(*mappenOpen[i], d.naam, d.inhoud, nullptr, regels);
    } catch (const OpslaanFout& f) {
      ::syslog(LOG_WARNING, "%s niet opgeslagen voor gebruiker %s", d.argument.c_str(), wie.c_str());
      std::cerr << "quiz-opslaan: " << f.what() << '\n';
      return Mislukt;
    }
    ::syslog(LOG_NOTICE, "%s opgeslagen voor gebruiker %s", d.argument.c_str(), wie.c_str());
    std::cout << "opgeslagen " << d.argument << std::endl;
  }
  return Gelukt;
}

}  // namespace

int main(int argc, char** argv) { return Hoofd(argc, argv); }
