#include "ui/Toetsenbord.h"

#include "ui/Besturingen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

namespace quiz {

Toets AlsToets(const QKeyEvent& e) {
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
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Toets::Tab;
    default: return Toets::Anders;
  }
}

ToetsFilter::ToetsFilter(QWidget* venster, std::function<Toetsgevolg(const Toetsdruk&)> verwerk)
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
  const Toets toets = AlsToets(*toetsEvent);
  if (toets == Toets::Tab) {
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
  }

  // Which kind of control has the focus: only a push button is pressed by
  // Enter and Space (a radio button or the tick box keeps its own keys).
  auto* widget = static_cast<QWidget*>(object);
  auto* knop = qobject_cast<QPushButton*>(object);
  auto* label = qobject_cast<Tekstlabel*>(object);
  Focus waar = Focus::Geen;
  if (qobject_cast<QLineEdit*>(object)) {
    waar = Focus::Tekstvak;
  } else if (knop && knop->hasFocus()) {
    waar = knop == gekozen_ ? Focus::KnopMetTab : Focus::Knop;
  } else if (label && label->hasFocus()) {
    waar = label->Drukbaar() ? Focus::Antwoord : Focus::Anders;
  } else if (widget != venster_ && widget->hasFocus()) {
    waar = Focus::Anders;
  }
  const Toetsgevolg gevolg = verwerk_({toets, toetsEvent->isAutoRepeat(),
                                       (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0, waar});
  switch (gevolg) {
    case Toetsgevolg::Geen:
      return false;
    case Toetsgevolg::DrukBesturing:
      if (knop && knop->isEnabled()) knop->click();
      if (label) emit label->geklikt();
      return true;
    default:
      return true;
  }
}

}  // namespace quiz
