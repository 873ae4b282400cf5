// Starts a program and tells how long it took until its top-level window
// was mapped, and how much memory it held at its peak once it had settled.
//
//   vensterwacht [--titel T] [--nazorg MS] [--wacht MS] -- PROGRAM [ARGS...]
//
// Before the program starts, the watcher selects SubstructureNotify on the
// root window of $DISPLAY, so that the X server reports every top-level
// window that gets mapped (under Xvfb there is no window manager to reparent
// it). The clock (CLOCK_MONOTONIC) starts right before fork(); it stops when
// the MapNotify of a top-level whose _NET_WM_NAME or WM_NAME equals the title
// arrives. Override-redirect windows (menus, tooltips) are passed over.
//
// Then the watcher waits MS milliseconds (--nazorg, default 300) so that the
// program's event loop settles, reads VmHWM and VmRSS from /proc/PID/status,
// asks the window to close (WM_DELETE_WINDOW, as a window manager would) and
// reaps the program, killing it when it has not ended within a second.
//
// Prints one line of key=value pairs on standard output:
//   zichtbaar_ms=123.456 cpu_ms=98.7 piek_kib=45678 rss_kib=45000 maxrss_kib=46000 einde=gesloten
// zichtbaar_ms: process start until the window was mapped; cpu_ms: the CPU
// time all the program's threads had used by then (schedstat; unlike the
// wall time it hardly depends on other work on the machine); piek_kib: VmHWM
// after the settling time; rss_kib: VmRSS then; maxrss_kib: the child's peak
// resident size from wait4 (including what closing took); einde: how the
// program ended (gesloten: it closed on the request; gedood: it was killed).
// Exit status 0 when the window was seen, 1 when not (within --wacht, default
// 20000 ms, or the program ended first), 2 on a wrong call.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

double NuMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The window's title: _NET_WM_NAME (UTF-8) when set, otherwise WM_NAME.
std::string Titel(Display* d, Window w) {
  const Atom netWmName = XInternAtom(d, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom soort = None;
  int formaat = 0;
  unsigned long aantal = 0, rest = 0;
  unsigned char* data = nullptr;
  std::string titel;
  if (XGetWindowProperty(d, w, netWmName, 0, 1024, False, utf8, &soort, &formaat, &aantal, &rest, &data) == Success &&
      data) {
    if (soort == utf8 && formaat == 8) titel.assign(reinterpret_cast<char*>(data), aantal);
    XFree(data);
    if (!titel.empty()) return titel;
  }
  char* naam = nullptr;
  if (XFetchName(d, w, &naam) && naam) {
    titel = naam;
    XFree(naam);
  }
  return titel;
}

// VmHWM and VmRSS of a process, in KiB; -1 when unknown.
void LeesGeheugen(pid_t pid, long& hwm, long& rss) {
  hwm = rss = -1;
  const std::string pad = "/proc/" + std::to_string(pid) + "/status";
  FILE* f = std::fopen(pad.c_str(), "r");
  if (!f) return;
  char regel[256];
  while (std::fgets(regel, sizeof regel, f)) {
    long waarde = 0;
    if (std::sscanf(regel, "VmHWM: %ld kB", &waarde) == 1) hwm = waarde;
    if (std::sscanf(regel, "VmRSS: %ld kB", &waarde) == 1) rss = waarde;
  }
  std::fclose(f);
}

// CPU time the process has used so far, all its threads, in ms (from
// /proc/PID/task/*/schedstat, nanoseconds); -1 when unknown.
double CpuMs(pid_t pid) {
  const std::string map = "/proc/" + std::to_string(pid) + "/task";
  DIR* d = opendir(map.c_str());
  if (!d) return -1;
  double ns = 0;
  while (const dirent* e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    FILE* f = std::fopen((map + "/" + e->d_name + "/schedstat").c_str(), "r");
    if (!f) continue;
    unsigned long long looptijd = 0;
    if (std::fscanf(f, "%llu", &looptijd) == 1) ns += static_cast<double>(looptijd);
    std::fclose(f);
  }
  closedir(d);
  return ns / 1e6;
}

// X errors (a window that went away between the event and the property
// read) are expected now and then; they must not end the watcher.
int NegeerFout(Display*, XErrorEvent*) { return 0; }

// Waits for the next X event, at most `ms` and at most about 10 ms, so that
// the caller notices a program that has ended; false when none came.
bool WachtOpGebeurtenis(Display* d, XEvent& e, double ms) {
  const double eind = NuMs() + ms;
  for (;;) {
    if (XPending(d) > 0) {
      XNextEvent(d, &e);
      return true;
    }
    const double rest = eind - NuMs();
    if (rest <= 0) return false;
    pollfd p{ConnectionNumber(d), POLLIN, 0};
    const int r = poll(&p, 1, static_cast<int>(rest < 10 ? rest + 1 : 10));
    if (r < 0 && errno != EINTR) return false;
    if (r == 0) return false;
  }
}

// Reaps `pid` within `ms`; fills `gebruik`. False when it is still running.
bool Oogst(pid_t pid, double ms, int& status, rusage& gebruik) {
  const double eind = NuMs() + ms;
  for (;;) {
    const pid_t r = wait4(pid, &status, WNOHANG, &gebruik);
    if (r == pid) return true;
    if (r < 0) return false;
    if (NuMs() >= eind) return false;
    usleep(2000);
  }
}

int Gebruik() {
  std::fprintf(stderr, "gebruik: vensterwacht [--titel T] [--nazorg MS] [--wacht MS] -- PROGRAMMA [ARGS...]\n");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::string gezocht = "ZIVANTO - Quiz";
  double nazorg = 300, wacht = 20000;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (i + 1 >= argc) return Gebruik();
    if (a == "--titel")
      gezocht = argv[++i];
    else if (a == "--nazorg")
      nazorg = std::atof(argv[++i]);
    else if (a == "--wacht")
      wacht = std::atof(argv[++i]);
    else
      return Gebruik();
  }
  if (i >= argc) return Gebruik();

  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "vensterwacht: kan het X-scherm niet openen\n");
    return 1;
  }
  XSetErrorHandler(NegeerFout);
  // The program must not inherit the watcher's connection.
  fcntl(ConnectionNumber(d), F_SETFD, FD_CLOEXEC);
  const Window wortel = DefaultRootWindow(d);
  XSelectInput(d, wortel, SubstructureNotifyMask);
  XSync(d, False);

  const double start = NuMs();
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    return 1;
  }
  if (pid == 0) {
    dup2(STDERR_FILENO, STDOUT_FILENO);  // keep the watcher's own line alone on stdout
    execvp(argv[i], argv + i);
    std::perror("execvp");
    _exit(127);
  }

  double zichtbaar = -1, cpu = -1;
  Window venster = None;
  int status = 0;
  rusage gebruik{};
  bool geoogst = false;
  while (zichtbaar < 0) {
    if (NuMs() - start > wacht) break;
    XEvent e;
    if (!WachtOpGebeurtenis(d, e, 50)) {
      if (Oogst(pid, 0, status, gebruik)) {
        geoogst = true;
        break;
      }
      continue;
    }
    if (e.type != MapNotify || e.xmap.event != wortel || e.xmap.override_redirect) continue;
    const double moment = NuMs();  // before any further round trip
    if (Titel(d, e.xmap.window) == gezocht) {
      zichtbaar = moment - start;
      venster = e.xmap.window;
      cpu = CpuMs(pid);
    }
  }

  long hwm = -1, rss = -1;
  if (zichtbaar >= 0) {
    // Let the event loop settle: expose, first paint, deferred work.
    const double eind = NuMs() + nazorg;
    while (NuMs() < eind) {
      XEvent e;
      WachtOpGebeurtenis(d, e, eind - NuMs());
    }
    LeesGeheugen(pid, hwm, rss);
  }

  const char* einde = "vanzelf";
  if (!geoogst) {
    if (venster != None) {
      // What a window manager sends when the close box is clicked.
      XEvent sluit{};
      sluit.xclient.type = ClientMessage;
      sluit.xclient.window = venster;
      sluit.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
      sluit.xclient.format = 32;
      sluit.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
      sluit.xclient.data.l[1] = CurrentTime;
      XSendEvent(d, venster, False, NoEventMask, &sluit);
      XFlush(d);
      einde = "gesloten";
    }
    if (!Oogst(pid, 1000, status, gebruik)) {
      kill(pid, SIGKILL);
      Oogst(pid, 5000, status, gebruik);
      einde = "gedood";
    }
  }
  XCloseDisplay(d);

  if (zichtbaar < 0) {
    std::fprintf(stderr, "vensterwacht: geen venster \"%s\" gezien\n", gezocht.c_str());
    return 1;
  }
  std::printf("zichtbaar_ms=%.3f cpu_ms=%.3f piek_kib=%ld rss_kib=%ld maxrss_kib=%ld einde=%s\n", zichtbaar, cpu, hwm,
              rss, gebruik.ru_maxrss, einde);
  return 0;
}
