#include "core/Bestanden.h"

#include "core/Tekst.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <dirent.h>
#include <unistd.h>
#endif

namespace quiz {

BestandsFout::BestandsFout(const std::string& pad, int foutcode)
    : std::runtime_error(pad + ": " + std::strerror(foutcode)), pad_(pad), foutcode_(foutcode) {}

namespace {

#ifdef _WIN32
// "\" and "/" both separate folders, and a drive colon ends a folder name.
constexpr std::string_view kScheidingen = "\\/:";
#else
constexpr std::string_view kScheidingen = "/";
#endif

bool IsScheiding(char c) { return c == Padscheiding || c == '/'; }

}  // namespace

Mappen BepaalMappen(std::string_view exeNaam) {
  Mappen m;
  const std::size_t laatste = exeNaam.find_last_of(kScheidingen);
  m.ProgrammaMap = laatste == std::string_view::npos ? std::string()
                                                     : std::string(exeNaam.substr(0, laatste + 1));
  if (!m.ProgrammaMap.empty() && IsScheiding(m.ProgrammaMap.back())) m.ProgrammaMap.pop_back();
  const std::string s(1, Padscheiding);
  m.DataMap = m.ProgrammaMap + s + "DATA";
  m.MenuBestand = m.ProgrammaMap + s + "MENUS" + s + "MENUS.TXT";
  return m;
}

Mappen ZoekMappen(std::string_view exeNaam) {
  Mappen m = BepaalMappen(exeNaam);
  const std::string map = m.ProgrammaMap.empty() ? std::string(1, Padscheiding) : m.ProgrammaMap;
  m.DataMap = VindBestand(map, "DATA");
  m.MenuBestand = VindBestand(map, "MENUS/MENUS.TXT");
  return m;
}

namespace {

#ifdef _WIN32
// Paths are UTF-8 in the program and UTF-16 for the system. Bytes that are
// no UTF-8 (a name from a menu file saved in Windows-1252) are read as
// Windows-1252, the code page such a file was written in.
std::wstring Breed(std::string_view pad) {
  const std::string utf8 = NaarUtf8(pad);
  if (utf8.empty()) return {};
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
  return w;
}

std::string Smal(std::wstring_view w) {
  if (w.empty()) return {};
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

DWORD Kenmerken(const std::string& pad) { return ::GetFileAttributesW(Breed(pad).c_str()); }
#endif

}  // namespace

std::string BepaalExeNaam() {
#ifdef _WIN32
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {};
    if (n < buf.size()) return Smal(std::wstring_view(buf.data(), n));
    buf.resize(buf.size() * 2);
  }
#else
  std::vector<char> buf(4096);
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < buf.size()) return std::string(buf.data(), static_cast<std::size_t>(n));
    buf.resize(buf.size() * 2);
  }
#endif
}

namespace {

#ifdef _WIN32

// Names that Windows takes for a device in every folder ("con.txt" is the
// console): never a classroom file.
bool IsApparaatnaam(std::string_view deel) {
  std::string stam(deel.substr(0, deel.find('.')));
  while (!stam.empty() && stam.back() == ' ') stam.pop_back();
  for (char& c : stam) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  if (stam == "CON" || stam == "PRN" || stam == "AUX" || stam == "NUL" || stam == "CONIN$" || stam == "CONOUT$") {
    return true;
  }
  return stam.size() == 4 && (stam.starts_with("COM") || stam.starts_with("LPT")) && stam[3] >= '0' && stam[3] <= '9';
}

// The entry of `map` named `deel`, as the disk spells it. The file system
// ignores case itself, so one look-up finds it.
std::string ZoekDeel(const std::string& map, std::string_view deel) {
  std::string exact = map;
  if (exact.empty() || !IsScheiding(exact.back())) exact += Padscheiding;
  const std::string basis = exact;
  // Only this part is read as Windows-1252 when it is no UTF-8; the folder
  // before it is UTF-8 already.
  exact += NaarUtf8(deel);
  // A wildcard would make the look-up a search.
  if (deel.find_first_of("*?") != std::string_view::npos) return exact;
  WIN32_FIND_DATAW gevonden;
  const HANDLE h = ::FindFirstFileW(Breed(exact).c_str(), &gevonden);
  if (h != INVALID_HANDLE_VALUE) {
    ::FindClose(h);
    return basis + Smal(gevonden.cFileName);
  }
  // Not there as spelled: a name that reads as the same text in composed
  // form (a Mac writes "é" as "e" and an accent mark), case ignored; of
  // several, the first in byte order, as elsewhere.
  const std::string gezocht = KleineLetters(Samengesteld(NaarUtf8(deel)));
  const HANDLE alle = ::FindFirstFileW(Breed(basis + "*").c_str(), &gevonden);
  if (alle == INVALID_HANDLE_VALUE) return exact;
  std::string beste;
  do {
    const std::string naam = Smal(gevonden.cFileName);
    if (KleineLetters(Samengesteld(naam)) == gezocht && (beste.empty() || naam < beste)) beste = naam;
  } while (::FindNextFileW(alle, &gevonden));
  ::FindClose(alle);
  return beste.empty() ? exact : basis + beste;
}

#else

bool Bestaat(const std::string& pad) {
  struct stat st;
  return ::lstat(pad.c_str(), &st) == 0;
}


// The entry of `map` named `deel`; else one whose name differs only in case;
// else one whose name reads as the same text, case ignored: when `deel` is
// no valid UTF-8 (a name from a menu file saved in Windows-1252) its UTF-8
// name, and names compared in composed form (a Mac writes "é" as "e" and an
// accent mark). Of several, the first in byte order, so the choice does not
// depend on the disk.
std::string ZoekDeel(const std::string& map, std::string_view deel) {
  std::string exact = map;
  if (exact.empty() || exact.back() != '/') exact += '/';
  const std::string basis = exact;
  exact += deel;
  if (Bestaat(exact)) return exact;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(map.empty() ? "/" : map.c_str()), ::closedir);
  if (!dir) return exact;
  const std::string gezocht = KleineLetters(Samengesteld(NaarUtf8(deel)));
  std::string beste;
  std::string besteAlsTekst;
  while (const dirent* e = ::readdir(dir.get())) {
    const std::string_view naam(e->d_name);
    if (GelijkBehalveHoofdletters(naam, deel)) {
      if (beste.empty() || naam < beste) beste = naam;
    } else if (beste.empty() && IsUtf8(naam) && KleineLetters(Samengesteld(naam)) == gezocht) {
      if (besteAlsTekst.empty() || naam < besteAlsTekst) besteAlsTekst = naam;
    }
  }
  if (beste.empty()) beste = besteAlsTekst;
  return beste.empty() ? exact : basis + beste;
}

#endif

}  // namespace

bool GelijkBehalveHoofdletters(std::string_view a, std::string_view b) {
  auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return klein(x) == klein(y); });
}

std::string VindBestand(const std::string& map, std::string_view naam) {
  std::string genormaliseerd(naam);
  std::replace(genormaliseerd.begin(), genormaliseerd.end(), '\\', '/');
  if (genormaliseerd.empty() || genormaliseerd.front() == '/') return {};
#ifdef _WIN32
  // A drive ("C:x.txt") or a file's second stream ("x.txt:geheim").
  if (genormaliseerd.find(':') != std::string::npos) return {};
#endif
  std::vector<std::string_view> delen;
  std::string_view rest(genormaliseerd);
  while (!rest.empty()) {
    const std::size_t pos = rest.find('/');
    const std::string_view deel = rest.substr(0, pos);
    if (deel == "..") return {};
#ifdef _WIN32
    if (IsApparaatnaam(deel)) return {};
#endif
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
#ifdef _WIN32
  if (pad.empty()) return false;
  const DWORD k = Kenmerken(pad);
  return k != INVALID_FILE_ATTRIBUTES && (k & FILE_ATTRIBUTE_DIRECTORY) == 0;
#else
  struct stat st;
  return !pad.empty() && ::stat(pad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
#endif
}

void LeesBestand(const std::string& pad, std::string& inhoud, const LeesFunctie& lees) {
  inhoud.clear();
#ifdef _WIN32
  const int fd = ::_wopen(Breed(pad).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0) throw BestandsFout(pad, errno);
  const auto systeemLees = [](int f, void* buf, std::size_t n) -> ssize_t {
    return ::_read(f, buf, static_cast<unsigned>(std::min<std::size_t>(n, 1u << 30)));
  };
  const auto sluit = ::_close;
  struct _stat64 st;
  const bool grootte = ::_fstat64(fd, &st) == 0 && (st.st_mode & _S_IFMT) == _S_IFREG && st.st_size > 0;
#else
  const int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw BestandsFout(pad, errno);
  const auto systeemLees = ::read;
  const auto sluit = ::close;
  struct stat st;
  const bool grootte = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
#endif
  constexpr std::size_t kStuk = 1 << 16;
  if (grootte) {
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
                           : systeemLees(fd, inhoud.data() + oud, inhoud.size() - oud);
    if (n < 0) {
      const int fout = errno;
      if (fout == EINTR) {
        inhoud.resize(oud);
        continue;
      }
      inhoud.resize(oud);
      sluit(fd);
      throw BestandsFout(pad, fout);
    }
    inhoud.resize(oud + static_cast<std::size_t>(n));
    if (n == 0) break;
  }
  sluit(fd);
}

}  // namespace quiz
