// A scripted platform: random draws and Yes/No answers come from queues, and
// every message, question and bound of a draw is recorded.
#pragma once

#include "core/Platform.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quiz {

struct NepPlatform : Platform {
  std::deque<int> Trekkingen;   // draws to hand out; 0 when empty
  std::deque<bool> JaNeeAntwoorden;  // answers to Yes/No questions; Yes when empty
  std::vector<std::string> Meldingen;  // titles of the messages shown
  std::vector<std::string> Vragen;     // titles of the questions asked
  std::vector<int> Grenzen;            // the bound of every draw, in order
  std::function<void()> BijJaNee;      // runs while a Yes/No question is open
  bool VraagInPagina = false;          // Yes/No questions are answered later, as a page does
  std::vector<std::string> Gesproken;  // reading aloud: each text said, and "<stop>" for a cut-off

  void Melding(std::string_view titel, std::string_view) override { Meldingen.emplace_back(titel); }
  bool JaNee(std::string_view titel, std::string_view) override {
    Vragen.emplace_back(titel);
    if (BijJaNee) BijJaNee();
    if (JaNeeAntwoorden.empty()) return true;
    const bool ja = JaNeeAntwoorden.front();
    JaNeeAntwoorden.pop_front();
    return ja;
  }
  std::optional<bool> StelVraag(std::string_view titel, std::string_view tekst) override {
    if (!VraagInPagina) return Platform::StelVraag(titel, tekst);
    Vragen.emplace_back(titel);
    return std::nullopt;
  }
  // An English part is recorded as "[en] " and its text.
  void Zeg(std::string_view tekst, Taal taal) override {
    Gesproken.push_back((taal == Taal::Engels ? "[en] " : "") + std::string(tekst));
  }
  void StopSpreken() override { Gesproken.emplace_back("<stop>"); }
  int Willekeurig(int grens) override {
    Grenzen.push_back(grens);
    int r = 0;
    if (!Trekkingen.empty()) {
      r = Trekkingen.front();
      Trekkingen.pop_front();
    }
    EXPECT_GE(r, 0);
    EXPECT_LT(r, grens);
    return r;
  }
};

}  // namespace quiz
