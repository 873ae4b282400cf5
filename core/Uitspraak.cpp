#include "core/Uitspraak.h"

#include "core/Tekst.h"

namespace quiz {

namespace {

std::string_view ZonderBlanco(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

bool IsSpelRegel(std::string_view regel) {
  if (regel.empty() || regel.front() != '*') return false;
  return KleineLetters(ZonderBlanco(regel.substr(1))) == "voorlezen: spellen";
}

std::string Uitspreekbaar(std::string_view tekst) { return std::string(tekst); }

std::string Spel(std::string_view tekst) { return std::string(tekst); }

}  // namespace quiz
