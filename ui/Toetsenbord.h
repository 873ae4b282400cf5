// The window's keys: each is translated into a Toetsdruk (the key, whether
// it repeats, the modifiers, the kind of control with the focus) before the
// focused control gets it, and the game decides what it does. A key that
// the game takes never reaches the control; one it leaves goes its usual
// way; one that presses the focused control clicks it here.
#pragma once

#include "core/Toetsen.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QWidget;

namespace quiz {

// The game's name for a key, whatever modifiers are held.
Toets AlsToets(const QKeyEvent& e);

class ToetsFilter : public QObject {
  Q_OBJECT

 public:
  // Filters the key presses of every widget in `venster`'s window;
  // `verwerk` hands each to the game and returns what it does.
  ToetsFilter(QWidget* venster, std::function<Toetsgevolg(const Toetsdruk&)> verwerk);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  QWidget* venster_;
  std::function<Toetsgevolg(const Toetsdruk&)> verwerk_;
  QPointer<QWidget> gekozen_;  // the button focused last with Tab, if it still has the focus
  bool altKopie_ = false;  // an Alt that the accessibility bridge sends again is on its way to a widget
};

}  // namespace quiz
