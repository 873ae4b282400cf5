// The languages in which the quiz reads a text aloud.
#pragma once

namespace quiz {

// Dutch is the quiz's own language; English is the one other language a
// question file can ask for (core/Uitspraak.h, EngelsRegel).
enum class Taal { Nederlands, Engels };

}  // namespace quiz
