#include "core/Opslaan.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace quiz {

namespace {

// Temporary files are named ".<name>.quiz-XXXXXX": hidden, and recognisable
// as ours when a crash left one behind.
constexpr std::string_view TijdelijkMidden = ".quiz-";
constexpr std::size_t TijdelijkLetters = 6;
// A temporary file older than this belongs to a save that never finished.
constexpr std::time_t OudTijdelijk = 60 * 60;

std::string MapVan(const std::string& pad) {
  const std::size_t slash = pad.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return pad.substr(0, slash);
}

std::string NaamVan(const std::string& pad) {
  const std::size_t slash = pad.rfind('/');
  return slash == std::string::npos ? pad : pad.substr(slash + 1);
}

std::string Samen(const Map& map, const std::string& naam) {
  return map.Pad() == "/" ? "/" + naam : map.Pad() + "/" + naam;
}

// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// "16 MiB" for a limit of 16 MiB.
std::string Omvang(std::size_t bytes) {
  if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
  return std::to_string(bytes) + " bytes";
}

Stand StandVan(const struct stat& st) {
  Stand s;
  s.soort = S_ISREG(st.st_mode) ? Stand::Bestand : S_ISLNK(st.st_mode) ? Stand::Koppeling : Stand::Anders;
  s.apparaat = st.st_dev;
  s.inode = st.st_ino;
  s.eigenaar = st.st_uid;
  return s;
}

bool IsTijdelijkeNaam(std::string_view naam) {
  if (naam.size() < 2 + TijdelijkMidden.size() + TijdelijkLetters || naam[0] != '.') return false;
  return naam.substr(naam.size() - TijdelijkLetters - TijdelijkMidden.size(), TijdelijkMidden.size()) ==
         TijdelijkMidden;
}

// What the old file was: its descriptor and what fstat saw through it.
struct Oud {
  bool bestaat = false;
  struct stat st {};
  std::string inhoud;
  int fd = -1;
};

// The file's ACL and user attributes, read from `van` and set on `naar`.
// Attributes a file system does not support are passed over; an ACL that
// cannot be set fails the save, since without it the permission bits alone
// may give more access than the file had.
int KopieerAttributen(int van, int naar) {
  ssize_t lengte = ::flistxattr(van, nullptr, 0);
  if (lengte < 0) return (errno == ENOTSUP || errno == ENOSYS) ? 0 : errno;
  std::vector<char> namen(static_cast<std::size_t>(lengte) + 1);
  lengte = ::flistxattr(van, namen.data(), namen.size());
  if (lengte < 0) return errno;
  for (std::size_t i = 0; i < static_cast<std::size_t>(lengte);) {
    const std::string naam(namen.data() + i);
    i += naam.size() + 1;
    // Only what says who may read and write, and the user's own notes; never
    // security.* (file capabilities would be another setuid bit).
    const bool acl = naam == "system.posix_acl_access";
    if (!acl && naam.rfind("user.", 0) != 0) continue;
    const ssize_t n = ::fgetxattr(van, naam.c_str(), nullptr, 0);
    if (n < 0) continue;
    std::vector<char> waarde(static_cast<std::size_t>(n) + 1);
    const ssize_t m = ::fgetxattr(van, naam.c_str(), waarde.data(), waarde.size());
    if (m < 0) continue;
    if (::fsetxattr(naar, naam.c_str(), waarde.data(), static_cast<std::size_t>(m), 0) != 0 && acl) {
      return errno;
    }
  }
  return 0;
}

// A new file in `map` holding `inhoud`, flushed to disk, with the owner,
// permission bits and attributes of `oud` (when there was an old file);
// returns its temporary name. `pad`: the name the errors speak of.
// `geschreven`: what the written descriptor is (device and inode).
std::string SchrijfTijdelijk(const Map& map, const std::string& naam, const std::string& pad,
                             std::string_view inhoud, const Oud& oud, const SchrijfSysteem& sys,
                             struct stat* geschreven = nullptr) {
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string tijdelijk;
  int fd = -1;
  for (int poging = 0; poging < 100 && fd < 0; ++poging) {
    unsigned char willekeurig[TijdelijkLetters];
    if (::getrandom(willekeurig, sizeof willekeurig, 0) != static_cast<ssize_t>(sizeof willekeurig)) {
      for (auto& w : willekeurig) w = static_cast<unsigned char>(std::rand());
    }
    tijdelijk = "." + naam + std::string(TijdelijkMidden);
    for (unsigned char w : willekeurig) tijdelijk += Letters[w % (sizeof Letters - 1)];
    // A new file gets what the folder gives (umask, default ACL, setgid
    // group); a replacement starts closed and takes the old file's access.
    fd = ::openat(map.Fd(), tijdelijk.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  oud.bestaat ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) throw OpslaanFout(pad, errno);
  }
  if (fd < 0) throw OpslaanFout(pad, EEXIST);
  auto mislukt = [&](int fout) {
    ::close(fd);
    ::unlinkat(map.Fd(), tijdelijk.c_str(), 0);
    throw OpslaanFout(pad, fout);
  };
  std::size_t klaar = 0;
  while (klaar < inhoud.size()) {
    const std::size_t stuk = inhoud.size() - klaar;
    const ssize_t n = sys.schrijf(fd, inhoud.data() + klaar, stuk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) mislukt(errno);
    // write() never writes more than asked; nothing written without an error
    // is a full disk by another name.
    if (n == 0 || static_cast<std::size_t>(n) > stuk) mislukt(ENOSPC);
    klaar += static_cast<std::size_t>(n);
  }
  if (oud.bestaat) {
    if (::geteuid() == 0) {
      // Saved by root: the file stays its owner's, as the checked descriptor
      // shows. Should that fail, the file stays root's, which is no wider.
      if (::fchown(fd, oud.st.st_uid, oud.st.st_gid) != 0) errno = 0;
    } else {
      // Saved by another member of the file's group: the group stays.
      if (::fchown(fd, static_cast<uid_t>(-1), oud.st.st_gid) != 0) errno = 0;
    }
    // Permission bits only: never setuid, setgid or sticky.
    if (::fchmod(fd, oud.st.st_mode & 0777) != 0) mislukt(errno);
    if (const int fout = KopieerAttributen(oud.fd, fd)) mislukt(fout);
  }
  if (sys.sync(fd) != 0) mislukt(errno);
  if (geschreven && ::fstat(fd, geschreven) != 0) mislukt(errno);
  if (::close(fd) != 0) {
    const int fout = errno;
    ::unlinkat(map.Fd(), tijdelijk.c_str(), 0);
    throw OpslaanFout(pad, fout);
  }
  return tijdelijk;
}

// Opens and checks what stands at `naam` now, and reads it.
Oud OpenOud(const Map& map, const std::string& naam, const std::string& pad, const OpslaanRegels& regels) {
  Oud oud;
  oud.fd = ::openat(map.Fd(), naam.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (oud.fd < 0) {
    if (errno == ENOENT) return oud;
    if (errno == ELOOP) throw OpslaanFout(pad, ELOOP, "het is een koppeling, geen gewoon bestand.");
    throw OpslaanFout(pad, errno);
  }
  auto weiger = [&](int fout, const std::string& reden) {
    ::close(oud.fd);
    throw OpslaanFout(pad, fout, reden);
  };
  if (::fstat(oud.fd, &oud.st) != 0) weiger(errno, std::strerror(errno));
  if (S_ISDIR(oud.st.st_mode)) weiger(EISDIR, "er staat een map met die naam.");
  if (!S_ISREG(oud.st.st_mode)) weiger(EINVAL, "het is geen gewoon bestand.");
  if (regels.streng && oud.st.st_nlink != 1) {
    weiger(EMLINK, "het bestand heeft meer dan één naam (een harde koppeling).");
  }
  const std::string teGroot = "het oude bestand is groter dan " + Omvang(regels.grootsteOud) +
                              "; zo'n groot bestand is geen bestand van de quiz.";
  if (static_cast<std::uintmax_t>(oud.st.st_size) > regels.grootsteOud) weiger(EFBIG, teGroot);
  // The descriptor is a regular file: reading it no longer blocks.
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(oud.fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) weiger(errno, std::string("het oude bestand kon niet gelezen worden (") + std::strerror(errno) + ").");
    if (n == 0) break;
    // It may grow while it is read.
    if (static_cast<std::size_t>(n) > regels.grootsteOud - oud.inhoud.size()) weiger(EFBIG, teGroot);
    oud.inhoud.append(buf, static_cast<std::size_t>(n));
  }
  oud.bestaat = true;
  return oud;
}

// Removes temporary files that saves in this folder left behind long ago.
void RuimOp(const Map& map) {
  const int kopie = ::openat(map.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (kopie < 0) return;
  DIR* d = ::fdopendir(kopie);
  if (!d) {
    ::close(kopie);
    return;
  }
  const std::time_t nu = std::time(nullptr);
  std::vector<std::string> weg;
  while (const dirent* e = ::readdir(d)) {
    if (!IsTijdelijkeNaam(e->d_name)) continue;
    struct stat st;
    if (::fstatat(map.Fd(), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (st.st_mtime + OudTijdelijk < nu) weg.emplace_back(e->d_name);
  }
  ::closedir(d);
  for (const std::string& naam : weg) ::unlinkat(map.Fd(), naam.c_str(), 0);
}

}  // namespace

OpslaanFout::OpslaanFout(const std::string& pad, int foutcode)
    : std::runtime_error(OpslaanFoutTekst(pad, foutcode)), foutcode_(foutcode) {}

OpslaanFout::OpslaanFout(const std::string& pad, int foutcode, const std::string& reden)
    : std::runtime_error("Het bestand " + pad + " is niet opgeslagen: " + reden +
                         " Het oude bestand is niet veranderd."),
      foutcode_(foutcode) {}

OpslaanFout::OpslaanFout(int foutcode, const std::string& tekst)
    : std::runtime_error(tekst), foutcode_(foutcode) {}

std::string OpslaanFoutTekst(const std::string& pad, int foutcode) {
  std::string reden;
  switch (foutcode) {
    case ENOSPC:
    case EDQUOT:
      reden = "de schijf is vol.";
      break;
    case EACCES:
    case EPERM:
      reden = "u hebt geen toestemming om in deze map te schrijven.";
      break;
    case ENOENT:
    case ENOTDIR:
      reden = "de map bestaat niet (meer).";
      break;
    case EROFS:
      reden = "deze schijf kan alleen gelezen worden.";
      break;
    case ENAMETOOLONG:
      reden = "de naam is te lang.";
      break;
    default:
      reden = std::string("er ging iets mis bij het schrijven (") + std::strerror(foutcode) + ").";
  }
  return "Het bestand " + pad + " is niet opgeslagen: " + reden + " Het oude bestand is niet veranderd.";
}

std::string BackupNaam(const std::string& pad) { return pad + ".bak"; }

std::size_t LangsteNaam() {
  // "." + name + ".bak" + ".quiz-" + six letters.
  return NAME_MAX - 1 - 4 - TijdelijkMidden.size() - TijdelijkLetters;
}

std::string OngeldigeNaam(std::string_view naam) {
  if (naam.empty() || naam == "." || naam == "..") return "er is geen bestandsnaam.";
  if (naam[0] == '.') return "een naam die met een punt begint, is een verborgen bestand.";
  for (unsigned char c : naam) {
    if (c == '/') return "de naam bevat een /.";
    if (c == '\\') return "de naam bevat een \\ (die leest de quiz als mapscheiding).";
    if (c < 0x20 || c == 0x7f) return "de naam bevat een regeleinde of een ander stuurteken.";
  }
  if (naam.size() > LangsteNaam()) {
    return "de naam is te lang (hoogstens " + std::to_string(LangsteNaam()) + " tekens).";
  }
  return {};
}

Map::Map(const std::string& pad) : pad_(pad) {
  fd_ = ::open(pad.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd_ < 0) {
    const int fout = errno;
    throw OpslaanFout(pad, fout == ELOOP ? ENOTDIR : fout);
  }
}

Map::Map(const Map& ouder, const std::string& naam) : pad_(Samen(ouder, naam)) {
  fd_ = ::openat(ouder.Fd(), naam.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd_ < 0) {
    const int fout = errno;
    throw OpslaanFout(pad_, fout == ELOOP ? ENOTDIR : fout);
  }
}

Map::~Map() {
  if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<Map> Map::Echt(const std::string& pad) {
  std::unique_ptr<Map> map(new Map);
  map->fd_ = ::open(pad.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (map->fd_ < 0) throw OpslaanFout(pad, errno);
  // The name of what was opened, as the system knows it: no second look-up
  // of `pad`, which may lead elsewhere by now.
  const std::string eigen = "/proc/self/fd/" + std::to_string(map->fd_);
  char echt[PATH_MAX];
  const ssize_t n = ::readlink(eigen.c_str(), echt, sizeof echt - 1);
  if (n > 0 && echt[0] == '/') {
    map->pad_.assign(echt, static_cast<std::size_t>(n));
  } else {
    // No /proc: the path resolved by name, for messages and the window.
    char* r = ::realpath(pad.c_str(), nullptr);
    map->pad_ = r ? r : pad;
    std::free(r);
  }
  return map;
}

bool AnderenMogenSchrijven(const Map& map) {
  struct stat st;
  if (::fstat(map.Fd(), &st) != 0) return true;
  if (st.st_mode & (S_IWGRP | S_IWOTH)) return true;
  return st.st_uid != ::geteuid() && st.st_uid != 0 && (st.st_mode & S_IWUSR);
}

Stand Bekijk(const Map& map, const std::string& naam) {
  struct stat st;
  if (::fstatat(map.Fd(), naam.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return {};
  return StandVan(st);
}

Stand Bekijk(const std::string& pad) {
  struct stat st;
  if (::lstat(pad.c_str(), &st) != 0) return {};
  return StandVan(st);
}

bool LeesIn(const Map& map, const std::string& naam, std::string& inhoud) {
  const Fd f(::openat(map.Fd(), naam.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat st;
  if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  inhoud.clear();
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    inhoud.append(buf, static_cast<std::size_t>(n));
  }
}

Stand SchrijfVeiligIn(const Map& map, const std::string& naamGegeven, std::string_view inhoud,
                      const std::string* oudGelezen, const OpslaanRegels& regels, const SchrijfSysteem& sys) {
  std::string naam = naamGegeven;
  std::string pad = Samen(map, naam);
  if (naam.size() > LangsteNaam()) throw OpslaanFout(pad, ENAMETOOLONG);
  Oud oud;
  try {
    oud = OpenOud(map, naam, pad, regels);
  } catch (const OpslaanFout& f) {
    if (f.Foutcode() != ELOOP || regels.streng) throw;
    // A link stands at the name. Where someone else may write the folder,
    // it may be theirs, leading into this user's own files: never followed.
    if (AnderenMogenSchrijven(map)) {
      throw OpslaanFout(ELOOP, "Het bestand " + pad +
                                   " is vervangen door een koppeling naar een ander bestand; er is niets opgeslagen.");
    }
    // In a folder of her own, a link to another file of that folder is
    // saved through (once: a link to a link is not followed further); a
    // link out of the folder is not.
    char doel[NAME_MAX + 2];
    const ssize_t n = ::readlinkat(map.Fd(), naam.c_str(), doel, sizeof doel - 1);
    const std::string binnen = n > 0 ? std::string(doel, static_cast<std::size_t>(n)) : std::string();
    if (n <= 0 || static_cast<std::size_t>(n) > NAME_MAX || binnen == "." || binnen == ".." ||
        binnen.find('/') != std::string::npos || binnen.size() > LangsteNaam()) {
      throw OpslaanFout(ELOOP, "Het bestand " + pad +
                                   " is een koppeling naar een bestand in een andere map; daarheen wordt niet "
                                   "opgeslagen. Er is niets opgeslagen.");
    }
    naam = binnen;
    pad = Samen(map, naam);
    oud = OpenOud(map, naam, pad, regels);
  }
  const Fd sluit(oud.fd);
  if (oudGelezen && (!oud.bestaat || oud.inhoud != *oudGelezen)) {
    throw OpslaanFout(pad, ESTALE, "het is intussen door iemand anders veranderd.");
  }
  if (sys.tussen) sys.tussen(OpslaanStap::Geopend);
  RuimOp(map);
  // Both new files are complete on disk before any name changes, so that a
  // failure up to there leaves the old file and the old backup as they were.
  struct stat geschreven {};
  const std::string nieuw = SchrijfTijdelijk(map, naam, pad, inhoud, oud, sys, &geschreven);
  if (sys.tussen) sys.tussen(OpslaanStap::NieuwGeschreven);
  auto hernoem = [&](const std::string& van, const std::string& naar) {
    if (sys.hernoem(map.Fd(), van.c_str(), map.Fd(), naar.c_str()) != 0) {
      const int fout = errno;
      ::unlinkat(map.Fd(), van.c_str(), 0);
      return fout;
    }
    return 0;
  };
  if (oud.bestaat) {
    const std::string backup = BackupNaam(naam);
    std::string tijdelijk;
    try {
      tijdelijk = SchrijfTijdelijk(map, backup, pad, oud.inhoud, oud, sys);
    } catch (const OpslaanFout&) {
      ::unlinkat(map.Fd(), nieuw.c_str(), 0);
      throw;
    }
    if (sys.tussen) sys.tussen(OpslaanStap::BackupGeschreven);
    if (const int fout = hernoem(tijdelijk, backup)) {
      ::unlinkat(map.Fd(), nieuw.c_str(), 0);
      if (fout == EISDIR || fout == ENOTEMPTY || fout == EEXIST) {
        throw OpslaanFout(pad, fout, "er staat een map met de naam " + BackupNaam(naam) +
                                         ", waar de vorige versie moet komen. Geef die map een andere naam.");
      }
      throw OpslaanFout(pad, fout);
    }
    if (sys.tussen) sys.tussen(OpslaanStap::BackupHernoemd);
  }
  if (const int fout = hernoem(nieuw, naam)) {
    if (fout == EISDIR || fout == ENOTEMPTY || fout == EEXIST) {
      throw OpslaanFout(pad, fout, "er staat een map met die naam.");
    }
    throw OpslaanFout(pad, fout);
  }
  // Someone who may write the folder can swap the finished temporary file
  // for one of their own just before the rename: then their file, not this
  // one, now has the name.
  const Stand nu = Bekijk(map, naam);
  if (!nu.Zelfde(StandVan(geschreven))) {
    throw OpslaanFout(ESTALE, "Het bestand " + pad + " is niet opgeslagen: vlak voordat het zijn naam kreeg, heeft "
                              "iemand anders het vervangen door een ander bestand. Wat u hebt gemaakt, is niet "
                              "bewaard; sla het nog eens op.");
  }
  // Make the renames themselves durable.
  if (sys.sync(map.Fd()) != 0) {
    const int fout = errno;
    throw OpslaanFout(fout, "Het bestand " + pad + " is geschreven, maar het is niet zeker dat het op de schijf "
                            "bewaard blijft (" + std::strerror(fout) + "). Sla het nog eens op.");
  }
  return nu;
}

Stand SchrijfVeilig(const std::string& pad, std::string_view inhoud, const std::string* oud,
                    const SchrijfSysteem& sys) {
  const auto map = Map::Echt(MapVan(pad));
  return SchrijfVeiligIn(*map, NaamVan(pad), inhoud, oud, {}, sys);
}

}  // namespace quiz
