// How evenly the caterpillar timer ticks. Builds the real main window on the
// real platform (run it under Xvfb with QT_QPA_PLATFORM=xcb, as
// bench/rupstikken.sh does), plays whole rounds by clicking the window's own
// controls, and stamps every tick of RupsTimer (std::chrono::steady_clock, in
// an event filter on the timer, before the tick is handled). Reports the
// intervals between the ticks of each animation: their number, mean, minimum,
// maximum and largest deviation from the timer's interval.
//
//   rupstikken [--rondes N] [--exe PATH] [--details] [--vloer]
//
// --rondes: rounds of the first subject of the menu (default 3; each answer
// runs one animation). --exe: a path whose folder holds DATA and MENUS
// (default: "quiz" beside this program). Every draw is 0, so the right answer
// is in Labela and every caterpillar crawls; message boxes are scripted.
// --details: every interval of every animation as well. --vloer: after each
// animation, as many ticks of a bare QTimer of the same kind, with no window
// work between them, and as many plain sleeps until each next mark (no Qt):
// what the machine allows at the time.
// Exit status 0 when the rounds were played, 1 when something went wrong.
#include "tests/ui/Hulp.h"
#include "ui/Besturingen.h"
#include "ui/Quiz.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Klok = std::chrono::steady_clock;

double Ms(Klok::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Stamps every timer event that reaches the watched timer.
class Tikker : public QObject {
 public:
  std::vector<Klok::time_point> Tikken;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Timer) Tikken.push_back(Klok::now());
    return QObject::eventFilter(object, event);
  }
};

// Runs the event loop until `klaar` holds or `ms` have passed. Never sleeps
// outside the event loop, so that no timer is held up by the waiting itself.
bool WachtTot(const std::function<bool()>& klaar, int ms) {
  QElapsedTimer klok;
  klok.start();
  while (!klaar()) {
    if (klok.elapsed() > ms) return false;
    QEventLoop lus;
    QTimer::singleShot(5, &lus, &QEventLoop::quit);
    lus.exec();
  }
  return true;
}

void Klik(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The time some runnable task waited for a CPU, in ms, from
// /proc/pressure/cpu ("some ... total=US"); -1 when unknown.
double CpuDruk() {
  std::FILE* f = std::fopen("/proc/pressure/cpu", "r");
  if (!f) return -1;
  double ms = -1;
  char regel[256];
  while (std::fgets(regel, sizeof regel, f)) {
    unsigned long long us = 0;
    if (std::sscanf(regel, "some avg10=%*f avg60=%*f avg300=%*f total=%llu", &us) == 1)
      ms = static_cast<double>(us) / 1e3;
  }
  std::fclose(f);
  return ms;
}

// Intervals of one kind of ticking, and how long some runnable task waited
// for a CPU while they were measured.
struct Meting {
  std::vector<double> Tijden;
  double WachtMs = 0, DuurMs = 0;  // CPU pressure and time measured
  bool DrukBekend = true;

  // Runs `meet`, which adds to `Tijden`, and the CPU pressure meanwhile.
  template <typename F>
  void Meet(F&& meet) {
    const double begin = CpuDruk();
    const Klok::time_point start = Klok::now();
    meet();
    const double eind = CpuDruk();
    DuurMs += Ms(Klok::now() - start);
    if (begin < 0 || eind < 0) DrukBekend = false;
    WachtMs += eind - begin;
  }
  // The share of the time, in %, during which some task waited; -1: unknown.
  double Druk() const { return DrukBekend && DuurMs > 0 ? 100 * WachtMs / DuurMs : -1; }
};

// Prints one row of the table; true when the goals are met: mean within
// 0.5 ms of the interval and no interval more than 3 ms off.
bool Rij(const char* naam, const Meting& m, double interval) {
  const std::vector<double>& tijden = m.Tijden;
  double som = 0, kwadraten = 0, slechtst = 0;
  int buiten1 = 0, buiten3 = 0;
  for (const double t : tijden) {
    som += t;
    kwadraten += t * t;
    slechtst = std::max(slechtst, std::abs(t - interval));
    if (std::abs(t - interval) > 1.0) ++buiten1;
    if (std::abs(t - interval) > 3.0) ++buiten3;
  }
  const auto n = static_cast<double>(tijden.size());
  const double gemiddeld = som / n;
  const double spreiding = std::sqrt(std::max(0.0, kwadraten / n - gemiddeld * gemiddeld));
  const auto [kleinst, grootst] = std::minmax_element(tijden.begin(), tijden.end());
  std::printf("%-12s %6zu %9.3f %8.3f %8.3f %9.3f %8.3f %6d %6d %8.0f\n", naam, tijden.size(), gemiddeld, *kleinst,
              *grootst, slechtst, spreiding, buiten1, buiten3, m.Druk());
  return std::abs(gemiddeld - interval) <= 0.5 && slechtst <= 3.0;
}

[[noreturn]] void Stop(const char* waarom) {
  std::fprintf(stderr, "rupstikken: %s\n", waarom);
  std::exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);

  int rondes = 3;
  bool details = false;
  bool vloer = false;
  std::string exe = (QCoreApplication::applicationDirPath() + QStringLiteral("/quiz")).toStdString();
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--rondes" && i + 1 < argc)
      rondes = std::atoi(argv[++i]);
    else if (a == "--exe" && i + 1 < argc)
      exe = argv[++i];
    else if (a == "--details")
      details = true;
    else if (a == "--vloer")
      vloer = true;
    else
      Stop("gebruik: rupstikken [--rondes N] [--exe PAD] [--details] [--vloer]");
  }

  quiz::GescriptPlatform platform;
  quiz::TMainForm form(exe, &platform);
  form.show();
  form.activateWindow();
  if (!QTest::qWaitForWindowExposed(&form)) Stop("het venster verschijnt niet");
  if (form.MainMenu1->actions().isEmpty() || !form.MainMenu1->actions().at(0)->menu()) Stop("geen onderwerpen");

  Tikker tikker;
  form.RupsTimer->installEventFilter(&tikker);
  const double interval = form.RupsTimer->interval();

  Meting venster;  // between ticks of one animation
  std::vector<double>& tussentijden = venster.Tijden;
  std::vector<double> eersten;  // from the click to the first tick
  int animaties = 0;
  // With --vloer, after every animation: as many ticks of a bare timer of the
  // same kind in this process, with no window work in between, and as many
  // plain sleeps until each next mark (no Qt); in turns with the window, so
  // that all three see the machine in the same state.
  QTimer kaal;
  kaal.setInterval(form.RupsTimer->interval());
  kaal.setTimerType(form.RupsTimer->timerType());
  Tikker kaalTikker;
  kaal.installEventFilter(&kaalTikker);
  Meting kaalMeting, slaap;
  const auto vergelijk = [&](std::size_t tikkenPerAnimatie) {
    kaalMeting.Meet([&] {
      kaalTikker.Tikken.clear();
      QEventLoop lus;
      QObject::connect(&kaal, &QTimer::timeout, &lus, [&] {
        if (kaalTikker.Tikken.size() >= tikkenPerAnimatie) {
          kaal.stop();
          lus.quit();
        }
      });
      kaal.start();
      lus.exec();
      QObject::disconnect(&kaal, &QTimer::timeout, &lus, nullptr);
      for (std::size_t i = 1; i < kaalTikker.Tikken.size(); ++i)
        kaalMeting.Tijden.push_back(Ms(kaalTikker.Tikken[i] - kaalTikker.Tikken[i - 1]));
    });
    slaap.Meet([&] {
      Klok::time_point vorige = Klok::now();
      Klok::time_point doel = vorige;
      for (std::size_t i = 1; i < tikkenPerAnimatie; ++i) {
        doel += std::chrono::milliseconds(form.RupsTimer->interval());
        std::this_thread::sleep_until(doel);
        const Klok::time_point nu = Klok::now();
        slaap.Tijden.push_back(Ms(nu - vorige));
        vorige = nu;
      }
    });
  };

  QTest::keyClicks(form.NaamSpeler1Edit, QStringLiteral("Anna"));
  for (int ronde = 0; ronde < rondes; ++ronde) {
    // The first subject of the first category, through the menu bar.
    QAction* categorie = form.MainMenu1->actions().at(0);
    QMenu* uitklap = categorie->menu();
    QTest::mouseClick(form.MainMenu1, Qt::LeftButton, {}, form.MainMenu1->actionGeometry(categorie).center());
    if (!WachtTot([&] { return uitklap->isVisible(); }, 5000)) Stop("het menu gaat niet open");
    QAction* onderwerp = uitklap->actions().at(0);
    QTest::mouseClick(uitklap, Qt::LeftButton, {}, uitklap->actionGeometry(onderwerp).center());
    if (!WachtTot([&] { return !uitklap->isVisible(); }, 5000)) Stop("het menu gaat niet dicht");
    if (!form.StartKwisButton->isEnabled()) Stop("de startknop blijft uit");
    Klik(form.StartKwisButton);

    for (;;) {
      venster.Meet([&] {
        tikker.Tikken.clear();
        // The animation ends in the handler of its last tick, which stops the
        // timer; this is connected after the window's own handler.
        QEventLoop lus;
        const auto verbinding = QObject::connect(form.RupsTimer, &QTimer::timeout, &lus, [&] {
          if (!form.RupsTimer->isActive()) lus.quit();
        });
        QTimer::singleShot(20000, &lus, [&] { lus.exit(1); });
        Klik(form.Labela);
        const Klok::time_point geklikt = Klok::now();
        if (!form.RupsTimer->isActive()) Stop("het antwoord start de rups niet");
        if (lus.exec() != 0) Stop("de rups komt niet tot stilstand");
        QObject::disconnect(verbinding);

        ++animaties;
        if (!tikker.Tikken.empty()) eersten.push_back(Ms(tikker.Tikken.front() - geklikt));
        for (std::size_t i = 1; i < tikker.Tikken.size(); ++i)
          tussentijden.push_back(Ms(tikker.Tikken[i] - tikker.Tikken[i - 1]));
        if (details) {
          std::printf("animation %2d:", animaties);
          for (std::size_t i = 1; i < tikker.Tikken.size(); ++i)
            std::printf(" %.2f", Ms(tikker.Tikken[i] - tikker.Tikken[i - 1]));
          std::printf("\n");
        }
      });
      if (vloer) vergelijk(tikker.Tikken.size());

      if (!form.VolgendeVraagBitBtn->isEnabled()) break;  // the round's last question
      Klik(form.VolgendeVraagBitBtn);
    }
    platform.JaNeeAntwoorden = {false};  // no further round: back to the start screen
    Klik(form.StopDezeRondeBitBtn);
    if (!WachtTot([&] { return form.StartPanel->isVisible(); }, 5000)) Stop("geen startscherm na de ronde");
  }
  form.RupsTimer->removeEventFilter(&tikker);
  if (tussentijden.empty()) Stop("geen tikken gemeten");

  const char* dispatcher =
      QAbstractEventDispatcher::instance() ? QAbstractEventDispatcher::instance()->metaObject()->className() : "?";
  std::printf("platform: %s, event dispatcher: %s, timer: %.0f ms, %s\n", qPrintable(QGuiApplication::platformName()),
              dispatcher, interval,
              form.RupsTimer->timerType() == Qt::PreciseTimer ? "Qt::PreciseTimer" : "not Qt::PreciseTimer");
  std::printf("animations: %d in %d rounds, ticks per animation (timer): %.1f\n", animaties, rondes,
              static_cast<double>(tussentijden.size()) / animaties + 1);
  std::printf("%-12s %6s %9s %8s %8s %9s %8s %6s %6s %8s\n", "", "count", "mean ms", "min ms", "max ms", "worst dev",
              "stddev", ">1 ms", ">3 ms", "cpu wait");
  const bool gehaald = Rij("window", venster, interval);
  double eersteGem = 0;
  for (const double t : eersten) eersteGem += t;
  eersteGem /= static_cast<double>(std::max<std::size_t>(eersten.size(), 1));

  if (vloer) {
    Rij("bare QTimer", kaalMeting, interval);
    Rij("sleep_until", slaap, interval);
  }
  std::printf(
      ">1 ms, >3 ms: intervals that far from the timer's interval; cpu wait: %% of the time some runnable\n"
      "task waited for a CPU (/proc/pressure/cpu), high values mean that other work competed\n");
  std::printf("click to first tick: mean %.3f ms (timer started during the click)\n", eersteGem);
  std::printf("goals (window): mean %.0f +- 0.5 ms and no interval more than 3 ms off: %s\n", interval,
              gehaald ? "met" : "MISSED");
  return 0;
}
