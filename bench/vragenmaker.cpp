// Speed of the Vragenmaker, offscreen (bench/vragenmaker.sh runs it):
//  - open, check and show a question file of 100,000 lines, against the time
//    quiz-check takes to judge the same file (its process, start to end);
//  - one cell edit in a file of 2,000 questions, with the check the edit
//    plans and the repaint, both run by the event loop as after a real edit
//    (goal: under 16 ms);
//  - the memory that 20 mixed edits add on a file of 100,000 lines, and the
//    part of it the undo stack holds (goal: less than the file's size).
// Prints medians of several runs. Usage: vragenmaker QUIZ-CHECK [RUNS];
// RUNS 0 measures the cell edit alone.
#include "vragenmaker/Venster.h"

#include "GrootBestand.h"

#include <QApplication>
#include <QUndoStack>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <malloc.h>

namespace {

using Klok = std::chrono::steady_clock;

double Ms(Klok::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Bytes the heap holds in use now.
double InGebruik() { return static_cast<double>(mallinfo2().uordblks); }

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
  quiz::bench::MaakGrootBestand(klein, 2000);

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
  if (keer) {
    std::printf("100,000 lines: quiz-check %.0f ms, Vragenmaker open+check+show %.0f ms (%.2fx)\n", Mediaan(check),
                Mediaan(open), Mediaan(open) / Mediaan(check));
  }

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
    QApplication::processEvents();
    opnieuw.push_back(Ms(Klok::now() - t0));
  }
  std::printf("2,000 questions: one cell edit and the check again: median %.2f ms, slowest %.2f ms (goal: under 16 ms)\n",
              Mediaan(opnieuw), *std::max_element(opnieuw.begin(), opnieuw.end()));

  if (keer) {
    // 20 mixed steps on the large file: typing in cells, rows added, pasted,
    // moved and removed.
    quiz::vm::VragenmakerVenster groot20;
    groot20.show();
    groot20.Open(QString::fromStdString(groot));
    groot20.Controleer();
    QApplication::processEvents();
    malloc_trim(0);
    const double voor = InGebruik();
    auto* v = groot20.Vragen();
    for (int i = 0; i < 20; ++i) {
      const int rij = 1000 * i;
      switch (i % 5) {
        case 0: v->setData(v->index(rij, quiz::vm::KolomVraag), QStringLiteral("Stap %1?").arg(i)); break;
        case 1: v->VoegRijenIn(rij, {{"Nieuw?", "a", "b", "c"}}); break;
        case 2: v->VoegRijenIn(rij, {{"x?", "a", "b", "c"}, {"y?", "d", "e", "f"}}); break;
        case 3: v->VerplaatsRij(rij, rij + 500); break;
        case 4: v->VerwijderRijen({rij, rij + 1}); break;
      }
      groot20.Controleer();
      QApplication::processEvents();
    }
    malloc_trim(0);
    const double na = InGebruik();
    groot20.Stapel()->clear();
    malloc_trim(0);
    const double zonderStappen = InGebruik();
    const double grootte = static_cast<double>(fs::file_size(groot));
    std::printf("100,000 lines (%.1f MB): 20 mixed steps add %.2f MB, of which the undo stack holds %.3f MB "
                "(goal: less than the file's size)\n",
                grootte / 1e6, (na - voor) / 1e6, (na - zonderStappen) / 1e6);
  }
  fs::remove_all(map);
  return 0;
}
