// Peak memory of one case, in a process of its own so that no other case's
// peak counts: reads the file once and prints the peak resident size before
// and after, in KiB (getrusage), as "basis_kib=... piek_kib=...".
//   bench_geheugen maak  FILE LINES   makes the large question file
//   bench_geheugen vloer FILE         the floor: read into memory, count line ends
//   bench_geheugen lees  FILE         LeesVragenBestand into a fresh store
#include "GrootBestand.h"
#include "Vloer.h"
#include "core/VraagVoorraad.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>

namespace {

long PiekKiB() {
  struct rusage r {};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "use: %s maak FILE LINES | vloer FILE | lees FILE\n", argv[0]);
    return 2;
  }
  const std::string geval = argv[1];
  const std::string pad = argv[2];
  if (geval == "maak" && argc == 4) {
    quiz::bench::MaakGrootBestand(pad, std::atoi(argv[3]));
    return 0;
  }
  const long basis = PiekKiB();
  std::size_t aantal = 0;
  if (geval == "vloer") {
    aantal = quiz::bench::VloerLeesEnTel(pad);
  } else if (geval == "lees") {
    quiz::VraagVoorraad v;
    quiz::LeesVragenBestand(pad, v);
    aantal = v.Aantal();
  } else {
    std::fprintf(stderr, "unknown case %s\n", geval.c_str());
    return 2;
  }
  std::printf("geval=%s aantal=%zu basis_kib=%ld piek_kib=%ld\n", geval.c_str(), aantal, basis, PiekKiB());
  return 0;
}
