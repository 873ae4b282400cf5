// Guessing tricks: ways to score on a question file without knowing the
// material, because the right answer gives itself away by its form (it is the
// middle number, the longest answer, the only one with "ongeveer" ...).
//
// Every trick looks at a question's three answers (and the question) and
// either picks one of them or abstains. It "applies" to the questions that
// hold what it looks at (three numbers for the number tricks, a hedge word in
// at least one answer for the hedge trick, and so on) and "wins" a question
// when it picks exactly the right answer. A tie (two answers equally long,
// two equal numbers, two answers hedged) is no pick, so no win: a child who
// has to guess between two is no better off than by guessing.
//
// A trick that applies to at least MinimumVragen questions and wins more than
// half of them is a finding for the file as a whole.
#pragma once

#include "tools/Controle.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::check {

enum class Truc {
  MiddelsteGetal,  // of three numbers, the middle one
  GrootsteGetal,
  KleinsteGetal,
  MeestGelijkend,  // the answer nearest the other two in spelling
  Langste,
  Kortste,
  Voorbehoud,      // the only answer with a hedge word ("ongeveer", "meer dan" ...)
  Eenheid,         // the only answer with a unit, or with another unit than the other two
  VraagWoord,      // the only answer that repeats a word of the question
  Tussenvorm,      // of a family of spellings, the one between the other two, one edit from them
  VerGetal,        // the number far from the other two, else the middle one
  VraagWoordFout,  // the only answer holding a word of the question is struck out as wrong
  Getalvorm,       // the only number written in another form (1 000, 1.000 or 1000)
  Buitenbeentje,   // of two answers alike and one unlike them, the odd one out is struck out as wrong
};

inline constexpr std::size_t AantalTrucs = 14;

// True for the tricks that strike an answer out instead of picking one.
constexpr bool Schrapt(Truc truc) { return truc == Truc::VraagWoordFout || truc == Truc::Buitenbeentje; }
inline constexpr std::size_t MinimumVragen = 10;

// A trick that strikes an answer out (see Schrapt) "wins" a question when
// the answer it strikes out is wrong: the child then guesses between two.
struct TrucScore {
  Truc truc;
  std::size_t telt = 0;   // questions the trick applies to
  std::size_t wint = 0;   // of those, the ones where it picks the right answer
  std::size_t regel = 0;  // the first line it wins, when known
};

// A question as it stands in the file: right answer, two wrong answers, the
// question (bytes, UTF-8 or Windows-1252).
using RaadVraag = std::array<std::string_view, 4>;

// The score of every trick over `vragen`, in the order of Truc.
std::array<TrucScore, AantalTrucs> ScoorTrucs(const std::vector<RaadVraag>& vragen);

// Number of letters to add, drop or change to make `a` into `b` (code
// points; the checker also uses it to find near-identical texts).
std::size_t Afstand(const std::u32string& a, const std::u32string& b);

// What every trick does with one question, in the order of Truc: bit 0 set
// when the trick applies to it, bit 1 when it also wins it.
using RaadUitslag = std::array<unsigned char, AantalTrucs>;
RaadUitslag SpeelVraag(const RaadVraag& vraag);

// Adds one question's outcome to a score; `regel` is its line, when known.
void TelMee(const RaadUitslag& uitslag, std::array<TrucScore, AantalTrucs>& score, std::size_t regel = 0);

// The score no question has added to yet.
std::array<TrucScore, AantalTrucs> GeenScore();

// True when the score is a finding: at least MinimumVragen questions and more
// than half of them won; for a trick that strikes an answer out, at least
// nine in ten (a child who strikes it out still has to guess between two).
bool IsRaadtruc(const TrucScore& score);

// Appends one LetOp finding (line 0; code::Getalvorm for the form of the
// numbers, else code::Raadtruc) for every trick that wins in the question
// file `inhoud`, read as the program reads it.
void BeoordeelRaden(std::string_view inhoud, std::vector<Bevinding>& bevindingen);

// The same from a score already counted.
void MeldRaden(const std::array<TrucScore, AantalTrucs>& score, std::vector<Bevinding>& bevindingen);

}  // namespace quiz::check
