#include "ui/Toetsenbord.h"

#include "ui/Besturingen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QWidget>

namespace quiz {

Toets AlsToets(const QKeyEvent& e) {
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return Toets::Anders;
  switch (e.key()) {
    case Qt::Key_1: return Toets::Een;
    case Qt::Key_2: return Toets::Twee;
    case Qt::Key_3: return Toets::Drie;
    case Qt::Key_A: return Toets::A;
    case Qt::Key_B: return Toets::B;
    case Qt::Key_C: return Toets::C;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Toets::Enter;
    case Qt::Key_Space: return Toets::Spatie;
    case Qt::Key_Right: return Toets::PijlRechts;
    case Qt::Key_R: return Toets::R;
    default: return Toets::Anders;
  }
}

ToetsFilter::ToetsFilter(QWidget* venster, std::function<bool(Toets, bool)> verwerk)
    : QObject(venster), venster_(venster), verwerk_(std::move(verwerk)) {
  qApp->installEventFilter(this);
}

bool ToetsFilter::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::FocusIn && qobject_cast<QAbstractButton*>(object)) {
    // A button that the child chose with Tab; a focus that moved there on its
    // own (a control hidden or disabled, the window activated) is not.
    const Qt::FocusReason reden = static_cast<QFocusEvent*>(event)->reason();
    gekozen_ = reden == Qt::TabFocusReason || reden == Qt::BacktabFocusReason ? static_cast<QWidget*>(object) : nullptr;
    return false;
  }
  // With a screen reader, Qt's accessibility bridge holds every key back
  // until the screen reader has seen it and then hands a copy to the window
  // (not spontaneous, as a typed key is), and for that copy Qt asks the
  // shortcuts once more. The menu bar takes the copy of Alt for a second
  // Alt: when the real Alt has opened it already (the screen reader took
  // its time), the copy's release closes it again, and Down opens no menu.
  // Then the copy's shortcut question is answered here, so that it never
  // reaches the menu bar. When the real Alt did not open the menu bar
  // (copies of keys typed before it came between its press and release),
  // the copy opens it.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
    const auto* toets = static_cast<QKeyEvent*>(event);
    const bool alleenAlt = (toets->key() == Qt::Key_Alt || toets->key() == Qt::Key_Meta) &&
                           (toets->modifiers() & ~(Qt::AltModifier | Qt::MetaModifier)) == Qt::NoModifier;
    if (alleenAlt && event->type() == QEvent::KeyPress) {
      // The copy reaches the window first, then the focused widget.
      altKopie_ = !event->spontaneous() && !object->isWidgetType();
    } else if (alleenAlt && altKopie_) {
      const auto* balk = venster_->findChild<QMenuBar*>();
      if (balk && balk->activeAction()) {
        event->accept();
        return true;
      }
    }
  }
  if (event->type() != QEvent::KeyPress || !object->isWidgetType()) return false;
  // Only the window's own widgets: a message box or the Info dialog keeps
  // its keys.
  if (static_cast<QWidget*>(object)->window() != venster_) return false;
  // The menu bar, opened with Alt, walks its menus with the arrows.
  if (qobject_cast<QMenuBar*>(object)) return false;
  const auto* toetsEvent = static_cast<QKeyEvent*>(event);
  // Alt with a letter is a command on every desktop, never typing: the menu
  // bar has no letters of its own, so in a name box it does nothing rather
  // than type the letter. (AltGr, which types é and € on some keyboards, is
  // not Alt.)
  const Qt::KeyboardModifiers mods = toetsEvent->modifiers();
  if (qobject_cast<QLineEdit*>(object) && (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) &&
      !toetsEvent->text().isEmpty()) {
    return true;
  }
  if (toetsEvent->key() == Qt::Key_Tab || toetsEvent->key() == Qt::Key_Backtab) {
    // Tab on the only control that can take the focus leaves the focus where
    // it is, with no focus event: a button that got the focus on its own
    // (the window activated after a message box) is chosen all the same.
    auto* knop = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (knop && knop->window() == venster_) {
      bool ander = false;
      for (QWidget* w = knop->nextInFocusChain(); w != knop && !ander; w = w->nextInFocusChain()) {
        ander = w->window() == venster_ && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
      }
      if (!ander) gekozen_ = knop;
    }
    return false;
  }
  const Toets toets = AlsToets(*toetsEvent);

  // A button that the child has put the focus on with Tab keeps its own
  // Enter and Space, so that a stop button can be pressed from the keyboard.
  const auto* knop = qobject_cast<QAbstractButton*>(object);
  if (knop && knop == gekozen_ && knop->hasFocus() && (toets == Toets::Enter || toets == Toets::Spatie)) return false;
  // So does an answer that has the focus (with a screen reader, Tab walks
  // the question and the answers): Enter and Space choose it.
  const auto* label = qobject_cast<Tekstlabel*>(object);
  if (label && label->Drukbaar() && label->hasFocus() && (toets == Toets::Enter || toets == Toets::Spatie)) {
    return false;
  }
  return toets != Toets::Anders && verwerk_(toets, toetsEvent->isAutoRepeat());
}

}  // namespace quiz
