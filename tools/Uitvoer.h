// The two ways quiz-check shows a Verslag: Dutch text for the teacher and
// JSON for scripts. Texts from files are decoded for display here.
#pragma once

#include "tools/Controle.h"

#include <ostream>

namespace quiz::check {

// The word a finding of `ernst` starts with, as quiz-check prints it:
// "Fout: ", "Let op: ", or nothing for one that needs no action.
const char* Voorvoegsel(Ernst ernst);

void SchrijfTekst(std::ostream& uit, const Verslag& verslag);

// One JSON object; the caller puts the objects of several files in a list.
void SchrijfJson(std::ostream& uit, const Verslag& verslag);

}  // namespace quiz::check
