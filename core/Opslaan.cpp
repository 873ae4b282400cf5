#include "core/Opslaan.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quiz {

namespace {

std::string Map(const std::string& pad) {
  const std::size_t slash = pad.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return pad.substr(0, slash);
}

// One file written whole into a temporary name beside `pad` and flushed to
// disk; returns that name. `st`: the file it is to replace, whose mode and
// owner it takes.
std::string SchrijfTijdelijk(const std::string& pad, std::string_view inhoud, const struct stat* st,
                             const SchrijfSysteem& sys) {
  std::string sjabloon = pad + ".XXXXXX";
  std::vector<char> naam(sjabloon.begin(), sjabloon.end());
  naam.push_back('\0');
  const int fd = ::mkstemp(naam.data());
  if (fd < 0) throw OpslaanFout(pad, errno);
  const std::string tijdelijk(naam.data());
  auto mislukt = [&](int fout) {
    ::close(fd);
    ::unlink(tijdelijk.c_str());
    throw OpslaanFout(pad, fout);
  };
  std::size_t klaar = 0;
  while (klaar < inhoud.size()) {
    const std::size_t stuk = inhoud.size() - klaar;
    const ssize_t n = sys.schrijf ? sys.schrijf(fd, inhoud.data() + klaar, stuk)
                                  : ::write(fd, inhoud.data() + klaar, stuk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) mislukt(errno);
    // write() never writes more than asked; nothing written without an error
    // is a full disk by another name.
    if (n == 0 || static_cast<std::size_t>(n) > stuk) mislukt(ENOSPC);
    klaar += static_cast<std::size_t>(n);
  }
  mode_t modus = 0666;
  if (st) {
    modus = st->st_mode & 07777;
    // Saved by root for another owner: the file stays that owner's. Should
    // that fail, the content is saved all the same, owned by root.
    if (::geteuid() == 0 && ::fchown(fd, st->st_uid, st->st_gid) != 0) errno = 0;
  } else {
    const mode_t masker = ::umask(0);
    ::umask(masker);
    modus &= ~masker;
  }
  if (::fchmod(fd, modus) != 0) mislukt(errno);
  if ((sys.sync ? sys.sync(fd) : ::fsync(fd)) != 0) mislukt(errno);
  if (::close(fd) != 0) {
    const int fout = errno;
    ::unlink(tijdelijk.c_str());
    throw OpslaanFout(pad, fout);
  }
  return tijdelijk;
}

void Hernoem(const std::string& tijdelijk, const std::string& pad, const SchrijfSysteem& sys) {
  if ((sys.hernoem ? sys.hernoem(tijdelijk.c_str(), pad.c_str())
                   : ::rename(tijdelijk.c_str(), pad.c_str())) != 0) {
    const int fout = errno;
    ::unlink(tijdelijk.c_str());
    throw OpslaanFout(pad, fout);
  }
}

}  // namespace

OpslaanFout::OpslaanFout(const std::string& pad, int foutcode)
    : std::runtime_error(OpslaanFoutTekst(pad, foutcode)), foutcode_(foutcode) {}

std::string OpslaanFoutTekst(const std::string& pad, int foutcode) {
  std::string reden;
  switch (foutcode) {
    case ENOSPC:
    case EDQUOT:
      reden = "de schijf is vol.";
      break;
    case EACCES:
    case EPERM:
      reden = "je hebt geen toestemming om in deze map te schrijven.";
      break;
    case ENOENT:
    case ENOTDIR:
      reden = "de map bestaat niet (meer).";
      break;
    case EROFS:
      reden = "deze schijf kan alleen gelezen worden.";
      break;
    default:
      reden = std::string("er ging iets mis bij het schrijven (") + std::strerror(foutcode) + ").";
  }
  return "Het bestand " + pad + " is niet opgeslagen: " + reden +
         " Het oude bestand is niet veranderd.";
}

std::string BackupNaam(const std::string& pad) { return pad + ".bak"; }

void SchrijfVeilig(const std::string& pad, std::string_view inhoud, const std::string* oud,
                   const SchrijfSysteem& sys) {
  struct stat st;
  const bool bestaat = ::stat(pad.c_str(), &st) == 0;
  if (!bestaat && errno != ENOENT) throw OpslaanFout(pad, errno);
  if (bestaat && !S_ISREG(st.st_mode)) throw OpslaanFout(pad, EISDIR);
  // Both new files are complete on disk before any name changes, so that a
  // failure up to there leaves the old file and the old backup as they were.
  const std::string nieuw = SchrijfTijdelijk(pad, inhoud, bestaat ? &st : nullptr, sys);
  if (bestaat && oud) {
    const std::string backup = BackupNaam(pad);
    try {
      Hernoem(SchrijfTijdelijk(backup, *oud, &st, sys), backup, sys);
    } catch (const OpslaanFout& f) {
      ::unlink(nieuw.c_str());
      throw OpslaanFout(pad, f.Foutcode());
    }
  }
  Hernoem(nieuw, pad, sys);
  // Make the rename itself durable.
  const int map = ::open(Map(pad).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (map >= 0) {
    (void)::fsync(map);
    ::close(map);
  }
}

}  // namespace quiz
