// The quiz: one main window and its event loop.
#include "core/Bestanden.h"
#include "ui/Quiz.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  // The program reads no command line: Qt gets the program's name alone, so
  // that none of its own options (-reverse, -stylesheet, -platform ...) act.
  static int aantal = argc > 0 ? 1 : 0;
  static char* argumenten[] = {argc > 0 ? argv[0] : nullptr, nullptr};
  // The window is laid out in pixels and never scaled; only the Info dialog
  // follows the desktop's pixel density, by its own arithmetic.
  if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(aantal, argumenten);
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("nl.zivanto.quiz"));
  quiz::TMainForm MainForm(quiz::BepaalExeNaam());
  // Asked for maximized, the window's outer frame is the work area under any
  // window manager or Wayland compositor (which alone know the frame and the
  // panels); without one the window already covers the work area.
  MainForm.showMaximized();
  return app.exec();
}
