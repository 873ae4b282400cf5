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

// Names and describes every control the children use after the game's
// state; announces a new verdict by making it the description of the
// control that has the focus (Qt 6.4 has no announcement of its own).
// Runs after every render; sets only what changed.
void BenoemBesturingen(TMainForm& venster, const Kwis& kwis);

}  // namespace quiz
