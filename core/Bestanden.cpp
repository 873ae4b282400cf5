#include "core/Bestanden.h"

#include "core/Tekst.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quiz {

BestandsFout::BestandsFout(const std::string& pad, int foutcode)
    : std::runtime_error(pad + ": " + std::strerror(foutcode)), pad_(pad), foutcode_(foutcode) {}

Mappen BepaalMappen(std::string_view exeNaam) {
  Mappen m;
  const std::size_t laatste = exeNaam.rfind('/');
  m.ProgrammaMap = laatste == std::string_view::npos ? std::string()
                                                     : std::string(exeNaam.substr(0, laatste + 1));
  if (!m.ProgrammaMap.empty() && m.ProgrammaMap.back() == '/') m.ProgrammaMap.pop_back();
  m.DataMap = m.ProgrammaMap + "/DATA";
  m.MenuBestand = m.ProgrammaMap + "/MENUS/MENUS.TXT";
  return m;
}

Mappen ZoekMappen(std::string_view exeNaam) {
  Mappen m = BepaalMappen(exeNaam);
  const std::string map = m.ProgrammaMap.empty() ? std::string("/") : m.ProgrammaMap;
  m.DataMap = VindBestand(map, "DATA");
  m.MenuBestand = VindBestand(map, "MENUS/MENUS.TXT");
  return m;
}

std::string BepaalExeNaam() {
  std::vector<char> buf(4096);
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < buf.size()) return std::string(buf.data(), static_cast<std::size_t>(n));
    buf.resize(buf.size() * 2);
  }
}

namespace {

bool Bestaat(const std::string& pad) {
  struct stat st;
  return ::lstat(pad.c_str(), &st) == 0;
}


// The entry of `map` named `deel`; else one whose name differs only in case;
// else, when `deel` is no valid UTF-8 (a name from a menu file saved in
// Windows-1252), one whose UTF-8 name reads as the same text, case ignored.
// Of several, the first in byte order, so the choice does not depend on the
// disk.
std::string ZoekDeel(const std::string& map, std::string_view deel) {
  std::string exact = map;
  if (exact.empty() || exact.back() != '/') exact += '/';
  const std::string basis = exact;
  exact += deel;
  if (Bestaat(exact)) return exact;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(map.empty() ? "/" : map.c_str()), ::closedir);
  if (!dir) return exact;
  const bool alsTekst = !IsUtf8(deel);
  const std::string gezocht = alsTekst ? KleineLetters(NaarUtf8(deel)) : std::string();
  std::string beste;
  std::string besteAlsTekst;
  while (const dirent* e = ::readdir(dir.get())) {
    const std::string_view naam(e->d_name);
    if (GelijkBehalveHoofdletters(naam, deel)) {
      if (beste.empty() || naam < beste) beste = naam;
    } else if (alsTekst && beste.empty() && IsUtf8(naam) && KleineLetters(naam) == gezocht) {
      if (besteAlsTekst.empty() || naam < besteAlsTekst) besteAlsTekst = naam;
    }
  }
  if (beste.empty()) beste = besteAlsTekst;
  return beste.empty() ? exact : basis + beste;
}

}  // namespace

bool GelijkBehalveHoofdletters(std::string_view a, std::string_view b) {
  auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return klein(x) == klein(y); });
}

std::string VindBestand(const std::string& map, std::string_view naam) {
  std::string genormaliseerd(naam);
  std::replace(genormaliseerd.begin(), genormaliseerd.end(), '\\', '/');
  if (genormaliseerd.empty() || genormaliseerd.front() == '/') return {};
  std::vector<std::string_view> delen;
  std::string_view rest(genormaliseerd);
  while (!rest.empty()) {
    const std::size_t pos = rest.find('/');
    const std::string_view deel = rest.substr(0, pos);
    if (deel == "..") return {};
    if (!deel.empty() && deel != ".") delen.push_back(deel);
    if (pos == std::string_view::npos) break;
    rest.remove_prefix(pos + 1);
  }
  if (delen.empty()) return {};
  std::string pad = map;
  for (const std::string_view deel : delen) pad = ZoekDeel(pad, deel);
  return pad;
}

bool BestandBestaat(const std::string& pad) {
  struct stat st;
  return !pad.empty() && ::stat(pad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void LeesBestand(const std::string& pad, std::string& inhoud, const LeesFunctie& lees) {
  inhoud.clear();
  const int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw BestandsFout(pad, errno);
  constexpr std::size_t kStuk = 1 << 16;
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    // Room for the whole file and the read that finds its end, so that a
    // large file is not copied while it is read.
    inhoud.reserve(static_cast<std::size_t>(st.st_size) + kStuk);
  }
  for (;;) {
    if (inhoud.capacity() - inhoud.size() < kStuk) inhoud.reserve(inhoud.capacity() * 2 + kStuk);
    const std::size_t oud = inhoud.size();
    // Read straight into the string's spare room; resize_and_overwrite is not
    // in every standard library we build with.
    inhoud.resize(inhoud.capacity());
    const ssize_t n = lees ? lees(fd, inhoud.data() + oud, inhoud.size() - oud)
                           : ::read(fd, inhoud.data() + oud, inhoud.size() - oud);
    if (n < 0) {
      const int fout = errno;
      if (fout == EINTR) {
        inhoud.resize(oud);
        continue;
      }
      inhoud.resize(oud);
      ::close(fd);
      throw BestandsFout(pad, fout);
    }
    inhoud.resize(oud + static_cast<std::size_t>(n));
    if (n == 0) break;
  }
  ::close(fd);
}

}  // namespace quiz
