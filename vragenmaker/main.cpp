// The Vragenmaker: the teachers' editor for the quiz's question files and
// menu. Without an argument it opens the quiz's own content; with one, that
// folder, menu file or question file.
#include "vragenmaker/Venster.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vragenmaker"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quiz: vragen maken"));
  QApplication::setDesktopFileName(QStringLiteral("nl.zivanto.quiz.vragenmaker"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icoon.xpm")));
  quiz::vm::LaadQtNederlands();
  quiz::vm::VragenmakerVenster venster;
  const QStringList args = QApplication::arguments();
  if (args.size() > 1) {
    venster.Open(args.at(1));
  } else {
    venster.OpenEigenInhoud();
  }
  venster.Toon();
  return QApplication::exec();
}
