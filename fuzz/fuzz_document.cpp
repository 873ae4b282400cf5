// The Vragenmaker's document over any bytes, as a question file and as a
// menu file: unchanged it gives back the bytes exactly; a line edited
// changes only that line's bytes; an edit, an insertion, a removal and a
// move, each undone, give back the bytes exactly.
#include "Eis.h"
#include "core/Document.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void Controleer(const std::string& bytes, quiz::DocumentSoort soort, std::size_t keuze) {
  const quiz::Document d0 = quiz::Document::Lees(bytes, soort);
  EIS(d0.Bytes() == bytes);
  if (d0.Aantal() == 0) return;
  const std::size_t k = keuze % d0.Aantal();

  quiz::Document d = d0;
  const quiz::DocRegel oud = d.ZetBytes(d.Regel(k).Id, "X;Y");
  std::size_t begin = d.HeeftBom() ? 3 : 0;
  for (std::size_t i = 0; i < k; ++i) begin += d0.Regel(i).Bytes.size() + d0.Regel(i).Einde.size();
  EIS(d.Bytes() == bytes.substr(0, begin) + "X;Y" + bytes.substr(begin + d0.Regel(k).Bytes.size()));
  d.Herstel(oud);
  EIS(d.Bytes() == bytes);

  const quiz::DocRegel nieuw = d.NieuweRegel("n;n;n;n");
  d.VoegIn(k, nieuw);
  EIS(d.Bytes() != bytes);
  d.Verwijder(nieuw.Id);
  EIS(d.Bytes() == bytes);

  const std::uint64_t id = d.Regel(k).Id;
  d.Verplaats(id, d.Aantal() - 1);
  d.Verplaats(id, k);
  EIS(d.Bytes() == bytes);

  auto [positie, weg] = d.Verwijder(id);
  EIS(positie == k);
  d.VoegIn(positie, weg);
  EIS(d.Bytes() == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t keuze = size ? data[size / 2] : 0;
  Controleer(bytes, quiz::DocumentSoort::Vragen, keuze);
  Controleer(bytes, quiz::DocumentSoort::Menu, keuze);
  return 0;
}
