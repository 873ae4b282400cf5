// Benchmarks of core: reading a question file of 1,000,000 lines against
// the floor (the same bytes read into memory and their line ends counted),
// removing entries from a large store, and whole rounds through the game.
//
// The file is taken from $QUIZ_BENCH_BESTAND when set (bench/run.sh makes
// it once), otherwise made in a temporary folder. Run through bench/run.sh,
// which also measures the peak memory of each case in a process of its own.
#include "GrootBestand.h"
#include "Vloer.h"
#include "core/Kwis.h"
#include "core/VraagVoorraad.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace quiz::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRegels = 1000000;

// A program folder in the temp dir: DATA/ronde.txt of 40 entries (a big
// classroom subject), DATA/groot.txt the large file, and a menu naming both.
class Omgeving {
 public:
  static Omgeving& Die() {
    static Omgeving o;
    return o;
  }
  const std::string& GrootBestand() const { return groot_; }
  const std::string& ExeNaam() const { return exe_; }

 private:
  Omgeving() {
    map_ = fs::temp_directory_path() / ("quiz-bench-" + std::to_string(::getpid()));
    fs::create_directories(map_ / "DATA");
    fs::create_directories(map_ / "MENUS");
    if (const char* pad = std::getenv("QUIZ_BENCH_BESTAND")) {
      groot_ = pad;
    } else {
      groot_ = (map_ / "groot-eigen.txt").string();
      MaakGrootBestand(groot_, kRegels);
    }
    fs::create_symlink(fs::absolute(groot_), map_ / "DATA" / "groot.txt");
    std::ofstream ronde(map_ / "DATA" / "ronde.txt", std::ios::binary);
    for (int i = 0; i < 40; ++i) ronde << GrootBestandRegel(i);
    std::ofstream(map_ / "MENUS" / "MENUS.TXT", std::ios::binary) << "Vak\r\nRonde;ronde\r\nGroot;groot\r\n";
    exe_ = (map_ / "quiz").string();
  }
  ~Omgeving() {
    std::error_code ec;
    fs::remove_all(map_, ec);
  }
  fs::path map_;
  std::string groot_;
  std::string exe_;
};

// The platform of the benchmarks: a fast fixed-sequence draw, Yes to every
// question, messages dropped.
class BenchPlatform : public Platform {
 public:
  void Melding(std::string_view, std::string_view) override {}
  bool JaNee(std::string_view, std::string_view) override { return Ja; }
  int Willekeurig(int grens) override {
    toestand_ ^= toestand_ << 13;
    toestand_ ^= toestand_ >> 7;
    toestand_ ^= toestand_ << 17;
    return static_cast<int>(toestand_ % static_cast<std::uint64_t>(grens));
  }
  bool Ja = true;

 private:
  std::uint64_t toestand_ = 88172645463325252ull;
};

// ------------------------------------------------------------ reading

void BM_Vloer_LezenEnRegeleindenTellen(benchmark::State& state) {
  const std::string& pad = Omgeving::Die().GrootBestand();
  for (auto _ : state) benchmark::DoNotOptimize(VloerLeesEnTel(pad));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fs::file_size(pad)));
}
BENCHMARK(BM_Vloer_LezenEnRegeleindenTellen)->Unit(benchmark::kMillisecond);

// A fresh store each time, as for the first choice of a subject.
void BM_LeesVragenBestand_NieuweVoorraad(benchmark::State& state) {
  const std::string& pad = Omgeving::Die().GrootBestand();
  for (auto _ : state) {
    VraagVoorraad v;
    LeesVragenBestand(pad, v);
    if (v.Aantal() != static_cast<std::size_t>(kRegels)) state.SkipWithError("wrong number of entries");
    benchmark::DoNotOptimize(v);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fs::file_size(pad)));
}
BENCHMARK(BM_LeesVragenBestand_NieuweVoorraad)->Unit(benchmark::kMillisecond);

// The game's one store, read again: the subject chosen a second time.
void BM_LeesVragenBestand_ZelfdeVoorraad(benchmark::State& state) {
  const std::string& pad = Omgeving::Die().GrootBestand();
  VraagVoorraad v;
  for (auto _ : state) {
    LeesVragenBestand(pad, v);
    benchmark::DoNotOptimize(v);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fs::file_size(pad)));
}
BENCHMARK(BM_LeesVragenBestand_ZelfdeVoorraad)->Unit(benchmark::kMillisecond);

// ------------------------------------------------------------ removal

// One removal from a store of a million entries; the argument says where:
// 0 the first entry (everything after it moves), 1 a random one, 2 the
// last. The iteration counts are fixed so that the store never loses more
// than a tenth of its entries during a run.
void BM_Verwijder(benchmark::State& state) {
  const std::string& pad = Omgeving::Die().GrootBestand();
  VraagVoorraad v;
  LeesVragenBestand(pad, v);
  BenchPlatform toeval;
  for (auto _ : state) {
    const std::size_t n = v.Aantal();
    const std::size_t i = state.range(0) == 0 ? 0 : state.range(0) == 2 ? n - 1
                                               : static_cast<std::size_t>(toeval.Willekeurig(static_cast<int>(n)));
    v.Verwijder(i);
  }
  state.counters["entries_left"] = static_cast<double>(v.Aantal());
}
BENCHMARK(BM_Verwijder)->Arg(0)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Verwijder)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Verwijder)->Arg(2)->Iterations(100000)->Unit(benchmark::kMicrosecond);

// ------------------------------------------------------------ rounds

// Answers every question of the running round (a third of them wrong), with
// the caterpillar's ten ticks after each answer, up to the stop button.
void SpeelRonde(Kwis& k) {
  int antwoord = 0;
  while (k.VragenTeGaan > 0) {
    k.LabelaClick(static_cast<Kwis::Antwoord>(antwoord++ % 3));
    while (k.Beeld.RupsTimer) k.RupsTimerTimer();
    if (k.VragenTeGaan > 0) k.VolgendeVraagBitBtnClick();
  }
}

// What a child does in one round on a classroom subject: choose the subject
// (the file of 40 entries is read), start, answer ten questions, stop.
void BM_Ronde_KlasOnderwerp(benchmark::State& state) {
  BenchPlatform platform;
  platform.Ja = false;
  Kwis k(platform, Omgeving::Die().ExeNaam());
  k.FormCreate();
  k.Beeld.NaamSpeler1Edit.Tekst = "Ada";
  const MenuItem& vak = k.Beeld.MainMenu1.at(0);
  for (auto _ : state) {
    k.MenuItemClick(vak);
    k.MenuItemClick(vak.Items.at(0));
    if (!k.Beeld.StartKwisButton.Ingeschakeld) state.SkipWithError("start button disabled");
    k.StartKwisButtonClick();
    SpeelRonde(k);
    k.StopDezeRondeBitBtnClick();
  }
}
BENCHMARK(BM_Ronde_KlasOnderwerp)->Unit(benchmark::kMicrosecond);

// Rounds on the store of a million entries, read once: ten answers (each
// right one removes an entry) and a further round from the stop button.
void BM_Ronde_GroteVoorraad(benchmark::State& state) {
  BenchPlatform platform;
  Kwis k(platform, Omgeving::Die().ExeNaam());
  k.FormCreate();
  k.Beeld.NaamSpeler1Edit.Tekst = "Ada";
  const MenuItem& vak = k.Beeld.MainMenu1.at(0);
  k.MenuItemClick(vak);
  k.MenuItemClick(vak.Items.at(1));
  k.StartKwisButtonClick();
  for (auto _ : state) {
    SpeelRonde(k);
    k.StopDezeRondeBitBtnClick();  // Yes: a further round
    if (!k.KwisBezig) state.SkipWithError("no further round");
  }
}
BENCHMARK(BM_Ronde_GroteVoorraad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quiz::bench

BENCHMARK_MAIN();
