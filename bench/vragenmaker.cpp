// Speed of the Vragenmaker, offscreen (bench/vragenmaker.sh runs it):
//  - open, check and show a question file of 100,000 lines, against the time
//    quiz-check takes to judge the same file (its process, start to end);
//  - after one edit, checking a file of 1,000 questions again.
// Prints medians of several runs. Usage: vragenmaker QUIZ-CHECK [RUNS].
#include "vragenmaker/Venster.h"

#include "GrootBestand.h"

#include <QApplication>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Klok = std::chrono::steady_clock;

double Ms(Klok::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Mediaan(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: vragenmaker QUIZ-CHECK [RUNS]\n");
    return 2;
  }
  const std::string quizCheck = argv[1];
  const int keer = argc > 2 ? std::atoi(argv[2]) : 5;
  namespace fs = std::filesystem;
  const fs::path map = fs::temp_directory_path() / ("bench-vragenmaker-" + std::to_string(::getpid()));
  fs::create_directories(map);
  const std::string groot = (map / "groot.txt").string();
  const std::string klein = (map / "klein.txt").string();
  quiz::bench::MaakGrootBestand(groot, 100000);
  quiz::bench::MaakGrootBestand(klein, 1000);

  std::vector<double> check, open;
  for (int i = 0; i < keer; ++i) {
    const auto t0 = Klok::now();
    const std::string opdracht = "'" + quizCheck + "' '" + groot + "' >/dev/null 2>&1";
    if (std::system(opdracht.c_str()) == -1) return 1;
    check.push_back(Ms(Klok::now() - t0));

    quiz::vm::VragenmakerVenster venster;
    venster.show();
    QApplication::processEvents();
    const auto t1 = Klok::now();
    venster.Open(QString::fromStdString(groot));
    venster.Controleer();
    venster.Tabel()->setCurrentIndex(venster.Vragen()->index(0, 0));
    QApplication::processEvents();
    venster.Tabel()->repaint();
    open.push_back(Ms(Klok::now() - t1));
  }
  std::printf("100,000 lines: quiz-check %.0f ms, Vragenmaker open+check+show %.0f ms (%.2fx)\n", Mediaan(check),
              Mediaan(open), Mediaan(open) / Mediaan(check));

  quiz::vm::VragenmakerVenster venster;
  venster.show();
  venster.Open(QString::fromStdString(klein));
  venster.Controleer();
  QApplication::processEvents();
  std::vector<double> opnieuw;
  for (int i = 0; i < 50; ++i) {
    auto* v = venster.Vragen();
    const auto t0 = Klok::now();
    v->setData(v->index(i, quiz::vm::KolomVraag), QStringLiteral("Nieuwe vraag %1?").arg(i));
    venster.Controleer();
    QApplication::processEvents();
    opnieuw.push_back(Ms(Klok::now() - t0));
  }
  std::printf("1,000 questions: one edit and the check again: median %.2f ms, slowest %.2f ms\n", Mediaan(opnieuw),
              *std::max_element(opnieuw.begin(), opnieuw.end()));
  fs::remove_all(map);
  return 0;
}
