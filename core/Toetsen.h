// The keys that the quiz screen answers to, as the window reports them.
#pragma once

namespace quiz {

enum class Toets {
  Anders,      // any other key: not the quiz's
  Een,         // 1: answer A
  Twee,        // 2: answer B
  Drie,        // 3: answer C
  A,           // answer A
  B,           // answer B
  C,           // answer C
  Enter,       // next question
  Spatie,      // space: next question
  PijlRechts,  // right arrow: next question
  R,           // read the question again
};

}  // namespace quiz
