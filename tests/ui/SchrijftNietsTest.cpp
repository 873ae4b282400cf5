// The program writes nothing: a whole round played through the window on a
// copy of the sample content, with a home folder of the test's own, leaves
// every file in the program's folder, its DATA and MENUS and the home
// folder as it was, and adds none.
#include "Hulp.h"

#include "ui/Besturingen.h"
#include "ui/Quiz.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <map>

namespace quiz {

namespace {

// Every file and folder below `wortel`, hidden ones included, with its
// size, modification time and the hash of its bytes.
std::map<QString, QString> Opname(const QString& wortel) {
  std::map<QString, QString> opname;
  QDirIterator it(wortel, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString pad = it.next();
    const QFileInfo info(pad);
    QString beschrijving = info.isDir() ? QStringLiteral("folder")
                                        : QString::number(info.size()) + QLatin1Char(' ') +
                                              info.lastModified().toString(Qt::ISODateWithMs);
    if (info.isFile()) {
      QFile f(pad);
      if (f.open(QIODevice::ReadOnly)) {
        beschrijving += QLatin1Char(' ') +
                        QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
      }
    }
    opname[QDir(wortel).relativeFilePath(pad)] = beschrijving;
  }
  return opname;
}

void KopieerMap(const QString& van, const QString& naar) {
  QDir().mkpath(naar);
  QDirIterator it(van, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString pad = it.next();
    const QString doel = naar + QLatin1Char('/') + QDir(van).relativeFilePath(pad);
    if (QFileInfo(pad).isDir()) {
      QDir().mkpath(doel);
    } else {
      QVERIFY(QFile::copy(pad, doel));
    }
  }
}

void Klik(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The home folder the whole test process sees, made before the application
// object exists; the program folder holds the sample content.
QTemporaryDir& Thuis() {
  static QTemporaryDir thuis;
  return thuis;
}

}  // namespace

class SchrijftNietsTest : public QObject {
  Q_OBJECT

 private slots:
  void EenRondeLaatAllesZoalsHetWas() {
    QTemporaryDir programma;
    KopieerMap(QStringLiteral(QUIZ_BRON "/DATA"), programma.filePath(QStringLiteral("DATA")));
    KopieerMap(QStringLiteral(QUIZ_BRON "/MENUS"), programma.filePath(QStringLiteral("MENUS")));
    const QString thuis = Thuis().path();
    const auto programmaVoor = Opname(programma.path());
    const auto thuisVoor = Opname(thuis);
    QVERIFY(programmaVoor.size() > 10);

    {
      GescriptPlatform platform;
      platform.JaNeeAntwoorden = {false};  // no further round
      TMainForm f(programma.filePath(QStringLiteral("quiz")).toStdString(), &platform);
      f.show();
      QVERIFY(QTest::qWaitForWindowExposed(&f));

      QTest::keyClicks(f.NaamSpeler1Edit, QStringLiteral("Noor"));
      // The first subject of the first category, through the menu bar.
      QAction* categorie = f.MainMenu1->actions().at(0);
      QMenu* uitklap = categorie->menu();
      QVERIFY(uitklap);
      QTest::mouseClick(f.MainMenu1, Qt::LeftButton, {}, f.MainMenu1->actionGeometry(categorie).center());
      QTRY_VERIFY(uitklap->isVisible());
      QAction* onderwerp = uitklap->actions().at(0);
      QTest::mouseClick(uitklap, Qt::LeftButton, {}, uitklap->actionGeometry(onderwerp).center());
      QTRY_VERIFY(!uitklap->isVisible());
      QVERIFY(f.StartKwisButton->isEnabled());

      Klik(f.StartKwisButton);
      QVERIFY(f.VraagEnAntwoordPanel->isVisible());
      for (int vraag = 1; vraag <= 10; ++vraag) {
        if (vraag > 1) Klik(f.VolgendeVraagBitBtn);
        Klik(vraag % 3 == 0 ? f.Labelb : f.Labela);
        QTRY_VERIFY_WITH_TIMEOUT(!f.RupsTimer->isActive(), 20000);
      }
      QCOMPARE(f.NogTeDoenPanel->text(), QStringLiteral("0"));
      Klik(f.StopDezeRondeBitBtn);
      QVERIFY(f.StartPanel->isVisible());
      QCOMPARE(platform.Vragen.size(), std::size_t{1});
      f.close();
    }
    QCoreApplication::processEvents();

    QCOMPARE(Opname(programma.path()), programmaVoor);
    QCOMPARE(Opname(thuis), thuisVoor);
  }
};

}  // namespace quiz

int main(int argc, char* argv[]) {
  // Everything that may write below the home folder is led to the test's
  // own, before Qt reads the environment.
  qputenv("HOME", quiz::Thuis().path().toLocal8Bit());
  for (const char* naam : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) qunsetenv(naam);
  QApplication app(argc, argv);
  quiz::SchrijftNietsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "SchrijftNietsTest.moc"
