// The quiz: one main window and its event loop.
#include "core/Bestanden.h"
#include "ui/Quiz.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
  // The program reads no command line: Qt gets the program's name alone, so
  // that none of its own options (-reverse, -stylesheet, -platform ...) act.
  static int aantal = argc > 0 ? 1 : 0;
  static char* argumenten[] = {argc > 0 ? argv[0] : nullptr, nullptr};
  // The layout is in pixels of a desktop at 100 %; Qt's high-DPI scaling
  // turns them into the desktop's own (Xft.dpi on X11, the output's scale on
  // Wayland), so a 4K screen at 200 % shows the same physical size. At 100 %
  // a logical pixel is a screen pixel. QT_ENABLE_HIGHDPI_SCALING=0 still
  // turns it off.
  QApplication app(aantal, argumenten);
  // Qt's own texts (the Yes and No of a question) in Dutch.
  QTranslator qtNederlands;
  if (qtNederlands.load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtNederlands);
  }
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("nl.zivanto.quiz"));
  quiz::TMainForm MainForm(quiz::BepaalExeNaam());
  // Asked for maximized, the window's outer frame is the work area under any
  // window manager or Wayland compositor (which alone know the frame and the
  // panels); without one the window already covers the work area.
  MainForm.showMaximized();
  return app.exec();
}
