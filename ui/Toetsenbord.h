// Keys of the quiz screen: the window's keys are looked at before the
// focused control gets them, and those that the game takes never reach it.
// Only Enter and Space on a button that the child moved the focus to with
// Tab, or on an answer that has the focus, stay that control's.
#pragma once

#include "core/Toetsen.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QWidget;

namespace quiz {

// The game's name for a key; Anders for any key with Ctrl, Alt or Meta.
Toets AlsToets(const QKeyEvent& e);

class ToetsFilter : public QObject {
  Q_OBJECT

 public:
  // Filters the key presses of every widget in `venster`'s window;
  // `verwerk` gets the key and whether it is a repeat of a key held down,
  // and returns true when the game took the key.
  ToetsFilter(QWidget* venster, std::function<bool(Toets, bool)> verwerk);

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  QWidget* venster_;
  std::function<bool(Toets, bool)> verwerk_;
  QPointer<QWidget> gekozen_;  // the button focused last with Tab, if it still has the focus
  bool altKopie_ = false;  // an Alt that the accessibility bridge sends again is on its way to a widget
};

}  // namespace quiz
