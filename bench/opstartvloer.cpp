// The floor the program's start-up is measured against (bench/opstart.py):
// the least a Qt Widgets window of the same kind costs. A main window with a
// menu bar of four menus and 40 plain labels, filling the desktop's work
// area as the quiz window does (so that both paint the same number of
// pixels); no pictures, no files, no fonts of its own.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow venster;
  venster.setWindowTitle(QStringLiteral("Opstartvloer"));

  for (int m = 1; m <= 4; ++m) {
    QMenu* menu = venster.menuBar()->addMenu(QStringLiteral("Menu %1").arg(m));
    for (int a = 1; a <= 3; ++a) menu->addAction(QStringLiteral("Onderwerp %1.%2").arg(m).arg(a));
  }

  auto* vlak = new QWidget(&venster);
  for (int i = 0; i < 40; ++i) {
    auto* label = new QLabel(QStringLiteral("Label %1").arg(i + 1), vlak);
    label->setGeometry(20 + (i % 4) * 180, 20 + (i / 4) * 40, 170, 30);
  }
  venster.setCentralWidget(vlak);

  if (QScreen* scherm = QGuiApplication::primaryScreen()) venster.setGeometry(scherm->availableGeometry());
  venster.show();
  return app.exec();
}
