// The quiz: one main window and its event loop.
#include "core/Bestanden.h"
#include "ui/Quiz.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  // The window is laid out in pixels and never scaled; only the Info dialog
  // follows the desktop's pixel density, by its own arithmetic.
  if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("nl.zivanto.quiz"));
  quiz::TMainForm MainForm(quiz::BepaalExeNaam());
  MainForm.show();
  return app.exec();
}
