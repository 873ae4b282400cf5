// The question store filled from a file's bytes. Every entry has four
// fields, none holding the separator, CR, LF or byte 26; the entries are,
// in order, exactly the non-comment lines of four fields (the fields joined
// with ";" give back the line, less one ";" at its end); every other
// non-comment line is listed as passed over with its number and field
// count. Then entries are removed (and added) in an order drawn from the
// input, and the four lists must stay aligned with a plain model of them.
// quiz-check's judging of the same bytes counts the same entries (none for
// bytes that are plainly no text, which the program does not read) and
// reports the passed-over lines, and only lines of the file.
#include "Eis.h"
#include "core/Algemeen.h"
#include "core/Bestandsoort.h"
#include "core/VraagVoorraad.h"
#include "tools/Controle.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Vraag = std::array<std::string, 4>;  // right, wrong 1, wrong 2, question

Vraag Lees(const quiz::VraagVoorraad& v, std::size_t i) {
  return {std::string(v.GoedAntwoord(i)), std::string(v.FoutAntwoord1(i)), std::string(v.FoutAntwoord2(i)),
          std::string(v.Vraag(i))};
}

std::size_t Velden(std::string_view regel) {
  if (regel.empty()) return 0;
  return static_cast<std::size_t>(std::count(regel.begin(), regel.end(), ';')) + (regel.back() != ';' ? 1 : 0);
}

void ZelfdeAlsModel(const quiz::VraagVoorraad& v, const std::vector<Vraag>& model) {
  EIS(v.Aantal() == model.size());
  for (std::size_t i = 0; i < model.size(); ++i) EIS(Lees(v, i) == model[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view alles(reinterpret_cast<const char*>(data), size);

  quiz::VraagVoorraad v;
  v.VoegToe("oud", "oud", "oud", "oud");  // replaced by Vul
  std::vector<quiz::OvergeslagenRegel> overgeslagen;
  v.Vul(std::string(alles), ';', &overgeslagen);

  std::vector<Vraag> model;
  std::size_t nummer = 0, overslag = 0;
  quiz::VoorElkeRegel(alles, quiz::EindeVraagBestand, [&](std::string_view regel) {
    ++nummer;
    if (!regel.empty() && regel.front() == '*') return;
    const std::size_t n = Velden(regel);
    if (n != 4) {
      EIS(overslag < overgeslagen.size());
      EIS(overgeslagen[overslag].Regel == nummer);
      EIS(overgeslagen[overslag].Velden == n);
      ++overslag;
      return;
    }
    const std::size_t i = model.size();
    EIS(i < v.Aantal());
    const Vraag vraag = Lees(v, i);
    std::string samen;
    for (std::size_t veld = 0; veld < vraag.size(); ++veld) {
      EIS(vraag[veld].find_first_of(std::string_view(";\r\n\x1a", 4)) == std::string::npos);
      if (veld > 0) samen += ';';
      samen += vraag[veld];
    }
    std::string_view zonderLaatste = regel;
    if (zonderLaatste.back() == ';') zonderLaatste.remove_suffix(1);
    EIS(samen == zonderLaatste);
    model.push_back(vraag);
  });
  EIS(overslag == overgeslagen.size());
  ZelfdeAlsModel(v, model);

  const quiz::check::VragenOordeel oordeel = quiz::check::BeoordeelVragen(alles);
  EIS(oordeel.vragen == (quiz::IsTekstBestand(alles) ? model.size() : 0));
  std::size_t overslagGemeld = 0;
  for (const quiz::check::Bevinding& b : oordeel.bevindingen) {
    EIS(b.regel <= nummer);
    if (quiz::check::IsOvergeslagen(b)) ++overslagGemeld;
  }
  // Lines of blanks only are passed over as well, and reported as empty.
  EIS(overslagGemeld <= overgeslagen.size());

  // Removals (and now and then an addition) at places drawn from the input.
  std::uint32_t toeval = 2166136261u;
  for (const unsigned char c : alles) toeval = (toeval ^ c) * 16777619u;
  const bool klein = model.size() <= 64;
  std::size_t stap = 0;
  while (!model.empty()) {
    ++stap;
    toeval = toeval * 1664525u + 1013904223u;
    if ((toeval >> 28) == 0) {
      const std::string t = std::to_string(stap);
      v.VoegToe("g" + t, "f" + t, "", "v" + t);
      model.push_back({"g" + t, "f" + t, "", "v" + t});
    }
    const std::size_t i = (toeval >> 8) % model.size();
    v.Verwijder(i);
    model.erase(model.begin() + static_cast<std::ptrdiff_t>(i));
    EIS(v.Aantal() == model.size());
    if (i < model.size()) EIS(Lees(v, i) == model[i]);
    if (klein || stap % 16 == 0) ZelfdeAlsModel(v, model);
  }
  ZelfdeAlsModel(v, model);
  return 0;
}
