// The question store: the entries of one subject, as four lists aligned by
// position (question, right answer, first and second wrong answer).
#pragma once

#include "core/Bestanden.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// A line of a question file that did not become an entry.
struct OvergeslagenRegel {
  std::size_t Regel;   // line number, from 1
  std::size_t Velden;  // the number of fields it gave (0: an empty line)
};

// The texts stay in one buffer, the file's own bytes; the lists hold the
// places of the fields in it. That keeps a large file at well under twice its
// size in memory and makes reading it one pass without copies.
class VraagVoorraad {
 public:
  // Number of entries.
  std::size_t Aantal() const { return Vragen.size(); }

  // True when the file the store was filled from holds the comment line
  // that asks for its answers to be spelled when read aloud (SpelRegel).
  bool Spellen() const { return spellen_; }
  // True when the file has the line "* Voorlezen: Engels" (core/Uitspraak.h).
  bool Engels() const { return engels_; }

  std::string_view Vraag(std::size_t i) const { return Tekst(Vragen[i]); }
  std::string_view GoedAntwoord(std::size_t i) const { return Tekst(GoedeAntwoorden[i]); }
  std::string_view FoutAntwoord1(std::size_t i) const { return Tekst(FouteAntwoorden1[i]); }
  std::string_view FoutAntwoord2(std::size_t i) const { return Tekst(FouteAntwoorden2[i]); }

  // Empties the store.
  void Leeg();

  // Replaces the content with the entries of a question file's bytes. A line
  // whose first character is "*" is a comment; any other line that splits
  // at `scheidingsteken` into exactly four fields (right answer, wrong
  // answer 1, wrong answer 2, question) is an entry; the rest is passed over
  // and, when `overgeslagen` is given, listed there.
  void Vul(std::string inhoud, char scheidingsteken = ';',
           std::vector<OvergeslagenRegel>* overgeslagen = nullptr);

  // Appends one entry.
  void VoegToe(std::string_view goed, std::string_view fout1, std::string_view fout2,
               std::string_view vraag);

  // Removes entry i from all four lists; later entries move up by one.
  // @pre i < Aantal()
  void Verwijder(std::size_t i);

 private:
  struct Stuk {
    std::uint32_t Begin;
    std::uint32_t Lengte;
  };
  std::string_view Tekst(Stuk s) const { return std::string_view(inhoud_).substr(s.Begin, s.Lengte); }
  Stuk Bewaar(std::string_view tekst);

  std::string inhoud_;
  bool spellen_ = false;
  bool engels_ = false;
  std::vector<Stuk> Vragen;
  std::vector<Stuk> GoedeAntwoorden;
  std::vector<Stuk> FouteAntwoorden1;
  std::vector<Stuk> FouteAntwoorden2;
};

// Fills `voorraad` from the question file `pad` (LeesVragen). The store is
// emptied first and stays empty when no such file exists or when it is plainly
// no text file (BepaalBestandsoort: a Word document, a PDF, UTF-16 ...). Throws BestandsFout
// when the file cannot be opened or read; the store then keeps the entries of
// the whole lines read before the failure.
void LeesVragenBestand(const std::string& pad, VraagVoorraad& voorraad, char scheidingsteken = ';',
                       std::vector<OvergeslagenRegel>* overgeslagen = nullptr,
                       const LeesFunctie& lees = {});

}  // namespace quiz
