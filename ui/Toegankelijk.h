// What a screen reader sees of the quiz window: a role for the window's own
// widgets (texts, panels, the answers as buttons that can be pressed), Dutch
// names and descriptions that follow the game, and the verdict announced.
#pragma once

class QString;

namespace quiz {

class Kwis;
class TMainForm;

// Installs the accessible interfaces of the window's own widgets; once per
// program.
void InstalleerToegankelijkheid();

// Whether a screen reader (or another assistive tool) listens. While one
// does, the question, the answers, the verdict line and the chosen subject
// take the keyboard focus, and the focus moves to what the child has to hear
// next: Qt 6.4 has no announcement of its own, and a screen reader speaks
// what gets the focus.
bool SchermlezerActief();

// Names and describes every control the children use after the game's
// state: the verdict line is named after the verdict and the score. Runs at every render, before the focus moves; sets only what
// changed.
void BenoemBesturingen(TMainForm& venster, const Kwis& kwis);

}  // namespace quiz
