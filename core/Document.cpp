#include "core/Document.h"

#include "core/Algemeen.h"
#include "core/Tekst.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace quiz {

namespace {
constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool HeeftHogeBytes(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}
}  // namespace

Document::Document(DocumentSoort soort, Codering codering) : soort_(soort), codering_(codering) {}

Document Document::Lees(std::string inhoud, DocumentSoort soort) {
  Document d(soort);
  d.origineel_ = std::move(inhoud);
  std::string_view rest(d.origineel_);
  if (rest.starts_with(Bom)) {
    d.bom_ = std::string(Bom);
    rest.remove_prefix(Bom.size());
  }
  const char eindteken = soort == DocumentSoort::Vragen ? EindeVraagBestand : EindeMenuBestand;
  if (const std::size_t eind = rest.find(eindteken); eind != std::string_view::npos) {
    d.staart_ = std::string(rest.substr(eind));
    rest = rest.substr(0, eind);
  }
  d.codering_ = !d.bom_.empty() || (HeeftHogeBytes(rest) && IsUtf8(rest)) ? Codering::Utf8
                                                                           : Codering::Windows1252;
  // Cut the lines exactly as the readers do, keeping each line's own end.
  std::map<std::string, std::size_t> einden;
  std::size_t p = 0;
  d.slotEinde_ = false;
  while (p < rest.size()) {
    std::size_t q = p;
    while (q < rest.size() && rest[q] != '\r' && rest[q] != '\n') ++q;
    DocRegel r;
    r.Id = d.volgendeId_++;
    r.Bytes = std::string(rest.substr(p, q - p));
    if (q < rest.size()) {
      const std::size_t lengte = rest[q] == '\r' && q + 1 < rest.size() && rest[q + 1] == '\n' ? 2 : 1;
      r.Einde = std::string(rest.substr(q, lengte));
      ++einden[r.Einde];
      q += lengte;
    }
    d.slotEinde_ = !r.Einde.empty();
    d.regels_.push_back(std::move(r));
    p = q;
  }
  if (d.regels_.empty()) d.slotEinde_ = true;
  d.eersteNieuweId_ = d.volgendeId_;
  std::size_t meeste = 0;
  for (const auto& [einde, aantal] : einden) {
    // CR LF wins a tie: the quiz's own files use it.
    if (aantal > meeste || (aantal == meeste && einde == "\r\n")) {
      d.gewoneEinde_ = einde;
      meeste = aantal;
    }
  }
  return d;
}

std::string Document::Bytes() const {
  std::size_t lengte = bom_.size() + staart_.size();
  for (const DocRegel& r : regels_) lengte += r.Bytes.size() + 2;
  std::string uit;
  uit.reserve(lengte);
  uit += bom_;
  for (std::size_t i = 0; i < regels_.size(); ++i) {
    const DocRegel& r = regels_[i];
    uit += r.Bytes;
    // Every line but the last needs a line end; the last has one exactly when
    // the file's last line had one.
    if (i + 1 < regels_.size() || slotEinde_) uit += r.Einde.empty() ? gewoneEinde_ : r.Einde;
  }
  uit += staart_;
  return uit;
}

void Document::Opgeslagen() {
  origineel_ = Bytes();
  for (DocRegel& r : regels_) r.Gewijzigd = false;
  gelezen_.clear();
  eersteNieuweId_ = volgendeId_;
}

std::optional<std::size_t> Document::Positie(std::uint64_t id) const {
  for (std::size_t i = 0; i < regels_.size(); ++i) {
    if (regels_[i].Id == id) return i;
  }
  return std::nullopt;
}

std::optional<std::string> Document::Codeer(std::string_view utf8) const {
  if (!IsUtf8(utf8)) return std::nullopt;
  if (codering_ == Codering::Utf8) return std::string(utf8);
  auto bytes = NaarCp1252(utf8);
  // Accept the bytes only if the quiz will show them as the text typed: a
  // Windows-1252 text that happens to be valid UTF-8 would not be.
  if (!bytes || Toon(*bytes) != utf8) return std::nullopt;
  return bytes;
}

std::string Document::Toon(std::string_view bytes) { return NaarUtf8(bytes); }

DocRegel Document::ZetBytes(std::uint64_t id, std::string bytes) {
  const auto p = Positie(id);
  if (!p) throw std::out_of_range("no such line");
  DocRegel oud = regels_[*p];
  if (id < eersteNieuweId_) gelezen_.try_emplace(id, oud.Bytes);
  regels_[*p].Bytes = std::move(bytes);
  regels_[*p].Gewijzigd = true;
  return oud;
}

void Document::Herstel(const DocRegel& regel) {
  const auto p = Positie(regel.Id);
  if (!p) throw std::out_of_range("no such line");
  regels_[*p] = regel;
}

DocRegel Document::NieuweRegel(std::string bytes) {
  DocRegel r;
  r.Id = volgendeId_++;
  r.Bytes = std::move(bytes);
  r.Gewijzigd = true;
  return r;
}

void Document::VoegIn(std::size_t positie, DocRegel regel) {
  if (positie > regels_.size()) throw std::out_of_range("position past the end");
  regels_.insert(regels_.begin() + static_cast<std::ptrdiff_t>(positie), std::move(regel));
}

std::pair<std::size_t, DocRegel> Document::Verwijder(std::uint64_t id) {
  const auto p = Positie(id);
  if (!p) throw std::out_of_range("no such line");
  DocRegel r = std::move(regels_[*p]);
  regels_.erase(regels_.begin() + static_cast<std::ptrdiff_t>(*p));
  return {*p, std::move(r)};
}

void Document::Verplaats(std::uint64_t id, std::size_t positie) {
  auto [oud, r] = Verwijder(id);
  VoegIn(std::min(positie, regels_.size()), std::move(r));
}

std::vector<DocRegel> Document::WordUtf8() {
  std::vector<DocRegel> oud;
  if (codering_ == Codering::Utf8) return oud;
  codering_ = Codering::Utf8;
  for (DocRegel& r : regels_) {
    if (IsUtf8(r.Bytes)) continue;
    oud.push_back(r);
    if (r.Id < eersteNieuweId_) gelezen_.try_emplace(r.Id, r.Bytes);
    r.Bytes = NaarUtf8(r.Bytes);
    r.Gewijzigd = true;
  }
  return oud;
}

std::optional<std::string_view> Document::GelezenBytes(std::uint64_t id) const {
  if (id >= eersteNieuweId_) return std::nullopt;
  if (const auto it = gelezen_.find(id); it != gelezen_.end()) return it->second;
  const auto p = Positie(id);
  if (!p) return std::nullopt;
  return regels_[*p].Bytes;
}

std::vector<std::string> Velden(std::string_view regel) {
  TekstLijst velden;
  SplitsTekst(regel, ';', velden);
  return velden;
}

std::string VoegVeldenSamen(const std::vector<std::string>& velden, bool slot) {
  std::string uit;
  for (std::size_t i = 0; i < velden.size(); ++i) {
    if (i > 0) uit += ';';
    uit += velden[i];
  }
  if (slot) uit += ';';
  return uit;
}

std::optional<std::string> VeldBezwaar(std::string_view utf8, bool eerste) {
  if (utf8.find(';') != std::string_view::npos) {
    return "Een puntkomma (;) kan niet in een vraag of antwoord staan: die scheidt de velden.";
  }
  if (utf8.find_first_of(std::string_view("\r\n\x1A\0", 4)) != std::string_view::npos) {
    return "Een tekst moet op één regel staan.";
  }
  if (eerste && utf8.starts_with('*')) {
    return "Een regel die met * begint, is commentaar; laat het goede antwoord niet met * beginnen.";
  }
  return std::nullopt;
}

}  // namespace quiz
