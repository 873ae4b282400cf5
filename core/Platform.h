// What the game needs from the platform: modal messages, the random draw and
// the voice that reads aloud.
// The window implements it; tests script it.
#pragma once

#include "core/Taal.h"

#include <optional>
#include <random>
#include <string_view>

namespace quiz {

class Platform {
 public:
  virtual ~Platform() = default;
  // A modal message with one OK button and no icon. A carriage return in
  // `tekst` starts a new line.
  virtual void Melding(std::string_view titel, std::string_view tekst) = 0;
  // A modal question with Yes (the default) and No, no icon; true for Yes.
  virtual bool JaNee(std::string_view titel, std::string_view tekst) = 0;
  // How the game asks a Yes/No question. A platform that asks in a modal box
  // returns the answer at once; one that shows the question inside its own
  // page returns nothing and later hands the answer to the game
  // (Kwis::BeantwoordVraag). By default the modal box above.
  virtual std::optional<bool> StelVraag(std::string_view titel, std::string_view tekst) { return JaNee(titel, tekst); }
  // A whole number drawn uniformly from 0 to grens - 1. @pre grens > 0
  virtual int Willekeurig(int grens) = 0;
  // Reading aloud: `Zeg` queues a text (speakable UTF-8, core/Uitspraak.h)
  // after what is being said, to be read in `taal` (by a voice for that
  // language where the platform has one); `StopSpreken` cuts off what is
  // being said and all that is queued. A platform without speech ignores
  // both.
  virtual void Zeg(std::string_view /*tekst*/, Taal /*taal*/) {}
  virtual void StopSpreken() {}
};

// The program's random draw: a standard generator seeded once, from the time
// of day to the millisecond.
class KlokToeval {
 public:
  KlokToeval();
  int Trek(int grens);

 private:
  std::mt19937 generator_;
};

}  // namespace quiz
