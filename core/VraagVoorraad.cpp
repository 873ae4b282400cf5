#include "core/VraagVoorraad.h"

#include "core/Algemeen.h"
#include "core/Bestanden.h"
#include "core/Uitspraak.h"
#include "core/Bestandsoort.h"

#include <algorithm>
#include <limits>

namespace quiz {

void VraagVoorraad::Leeg() {
  inhoud_.clear();
  inhoud_.shrink_to_fit();
  spellen_ = false;
  engels_ = false;
  GoedeAntwoorden.clear();
  FouteAntwoorden1.clear();
  FouteAntwoorden2.clear();
  Vragen.clear();
}

void VraagVoorraad::Vul(std::string inhoud, char scheidingsteken,
                        std::vector<OvergeslagenRegel>* overgeslagen) {
  Leeg();
  if (inhoud.size() > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("Het vragenbestand is te groot (meer dan 4 GB).");
  }
  inhoud_ = std::move(inhoud);
  const char* const basis = inhoud_.data();
  auto stuk = [basis](std::string_view v) {
    return Stuk{static_cast<std::uint32_t>(v.data() - basis), static_cast<std::uint32_t>(v.size())};
  };
  // Room for every line that can be an entry, so that the lists are not
  // copied while they grow: no more than there are line feeds (plus the
  // last line) and, as an entry takes at least four bytes with its line
  // end, no more than a quarter of the bytes. Room that stays unused is
  // never touched, and given back below when it is most of the lists.
  const auto regeleinden = static_cast<std::size_t>(std::count(inhoud_.begin(), inhoud_.end(), '\n'));
  const std::size_t ruimte = std::min(regeleinden + 1, inhoud_.size() / 4 + 1);
  for (auto* lijst : {&GoedeAntwoorden, &FouteAntwoorden1, &FouteAntwoorden2, &Vragen}) lijst->reserve(ruimte);
  std::vector<std::string_view> velden;
  std::size_t nummer = 0;
  VoorElkeRegel(inhoud_, EindeVraagBestand, [&](std::string_view regel) {
    ++nummer;
    if (!regel.empty() && regel.front() == '*') {
      if (IsSpelRegel(regel)) spellen_ = true;
      if (IsEngelsRegel(regel)) engels_ = true;
      return;
    }
    SplitsTekst(regel, scheidingsteken, velden);
    if (velden.size() != 4) {
      if (overgeslagen) overgeslagen->push_back({nummer, velden.size()});
      return;
    }
    GoedeAntwoorden.push_back(stuk(velden[0]));
    FouteAntwoorden1.push_back(stuk(velden[1]));
    FouteAntwoorden2.push_back(stuk(velden[2]));
    Vragen.push_back(stuk(velden[3]));
  });
  if (Vragen.size() < Vragen.capacity() / 2) {
    for (auto* lijst : {&GoedeAntwoorden, &FouteAntwoorden1, &FouteAntwoorden2, &Vragen}) lijst->shrink_to_fit();
  }
}

VraagVoorraad::Stuk VraagVoorraad::Bewaar(std::string_view tekst) {
  const Stuk s{static_cast<std::uint32_t>(inhoud_.size()), static_cast<std::uint32_t>(tekst.size())};
  inhoud_.append(tekst);
  return s;
}

void VraagVoorraad::VoegToe(std::string_view goed, std::string_view fout1, std::string_view fout2,
                            std::string_view vraag) {
  GoedeAntwoorden.push_back(Bewaar(goed));
  FouteAntwoorden1.push_back(Bewaar(fout1));
  FouteAntwoorden2.push_back(Bewaar(fout2));
  Vragen.push_back(Bewaar(vraag));
}

void VraagVoorraad::Verwijder(std::size_t i) {
  GoedeAntwoorden.erase(GoedeAntwoorden.begin() + static_cast<std::ptrdiff_t>(i));
  FouteAntwoorden1.erase(FouteAntwoorden1.begin() + static_cast<std::ptrdiff_t>(i));
  FouteAntwoorden2.erase(FouteAntwoorden2.begin() + static_cast<std::ptrdiff_t>(i));
  Vragen.erase(Vragen.begin() + static_cast<std::ptrdiff_t>(i));
}

void LeesVragenBestand(const std::string& pad, VraagVoorraad& voorraad, char scheidingsteken,
                       std::vector<OvergeslagenRegel>* overgeslagen, const LeesFunctie& lees) {
  voorraad.Leeg();
  if (!BestandBestaat(pad)) return;
  std::string inhoud;
  try {
    LeesBestand(pad, inhoud, lees);
  } catch (const BestandsFout&) {
    // Keep the whole lines read before the failure; a line cut off by it
    // never counts.
    const std::size_t eind = inhoud.find_last_of("\r\n");
    inhoud.resize(eind == std::string::npos ? 0 : eind + 1);
    if (IsTekstBestand(inhoud)) voorraad.Vul(std::move(inhoud), scheidingsteken, overgeslagen);
    throw;
  }
  // A Word document, a PDF or UTF-16 renamed ".txt" holds no questions: its
  // bytes would show as junk.
  if (IsTekstBestand(inhoud)) voorraad.Vul(std::move(inhoud), scheidingsteken, overgeslagen);
}

}  // namespace quiz
