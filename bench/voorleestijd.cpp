// The time from a question appearing to the speech service starting to say
// it, through the whole stack: the window's next-question key, the game's
// read-aloud rules, Qt TextToSpeech on its thread, speech-dispatcher with
// espeak-ng (a private instance whose sound goes to libao's null driver).
// Prints every delay and the median; never run as a test.
//
// Usage: voorleestijd [QUESTIONS]  (offscreen; build with -DQUIZ_BENCH=ON)
#include "ui/Besturingen.h"
#include "ui/Quiz.h"
#include "ui/Spraak.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Vast : quiz::Platform {  // every draw 0, Yes to every question
  void Melding(std::string_view, std::string_view) override {}
  bool JaNee(std::string_view, std::string_view) override { return true; }
  int Willekeurig(int) override { return 0; }
};

void Schrijf(const QString& pad, const QByteArray& inhoud) {
  QFile f(pad);
  if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(pad));
  f.write(inhoud);
}

bool Wacht(const std::function<bool()>& klaar, int ms) {
  QElapsedTimer t;
  t.start();
  while (!klaar()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rondes = argc > 1 ? std::atoi(argv[1]) : 30;

  QTemporaryDir dir;
  QDir map(dir.path());
  for (const char* sub : {"conf/modules", "run", "thuis", "log", "prog/DATA", "prog/MENUS"}) map.mkpath(sub);
  Schrijf(map.filePath("conf/speechd.conf"), "AudioOutputMethod \"libao\"\nAddModule \"espeak-ng\" \"sd_espeak-ng\" "
                                              "\"espeak-ng.conf\"\nDefaultModule espeak-ng\nDefaultLanguage \"nl\"\n"
                                              "LogDir \"" + map.filePath("log").toUtf8() + "\"\n");
  Schrijf(map.filePath("conf/modules/espeak-ng.conf"), "");
  Schrijf(map.filePath("thuis/.libao"), "default_driver=null\n");
  QByteArray vragen;
  for (int i = 0; i < 2 * rondes + 10; ++i) {
    vragen += QByteArray::number(i + 4) + ";" + QByteArray::number(i + 3) + ";" + QByteArray::number(i + 5) +
              ";Hoeveel is " + QByteArray::number(i) + " plus vier?\r\n";
  }
  Schrijf(map.filePath("prog/DATA/sommen.txt"), vragen);
  Schrijf(map.filePath("prog/MENUS/MENUS.TXT"), "Rekenen\r\nSommen;sommen\r\n");

  QProcess dienst;
  QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
  omgeving.insert("HOME", map.filePath("thuis"));
  omgeving.insert("XDG_RUNTIME_DIR", map.filePath("run"));
  dienst.setProcessEnvironment(omgeving);
  const QString socket = map.filePath("run/speechd.sock");
  dienst.start("speech-dispatcher", {"--run-single", "--timeout", "60", "--config-dir", map.filePath("conf"),
                                     "--socket-path", socket, "--pid-file", map.filePath("run/pid")});
  if (!Wacht([&] { return QFile::exists(socket); }, 10000)) qFatal("speech-dispatcher did not start");
  qputenv("SPEECHD_ADDRESS", "unix_socket:" + socket.toUtf8());

  Vast platform;
  quiz::TMainForm f(map.filePath("prog/quiz").toStdString(), &platform);
  f.show();
  f.VragenVoorlezenItem->setChecked(true);
  quiz::Spraak* spraak = f.SpraakDienst();
  bool klaar = false;
  bool spreekt = false;
  bool stil = true;
  QElapsedTimer klok;
  QObject::connect(spraak, &quiz::Spraak::klaar, [&](bool ok, const QString& reden) {
    if (!ok) qFatal("%s", qPrintable(reden));
    klaar = true;
  });
  QObject::connect(spraak, &quiz::Spraak::spreekt, [&](const QString&) {
    spreekt = true;
    stil = false;
  });
  QObject::connect(spraak, &quiz::Spraak::gezegd, [&](const QString&, bool) { stil = true; });
  if (!Wacht([&] { return klaar; }, 60000)) qFatal("no voice");
  std::printf("voice: %s\n", qPrintable(spraak->Stem()));

  f.NaamSpeler1Edit->setText("Ada");
  f.MainMenu1->actions().at(0)->menu()->actions().at(0)->trigger();
  std::vector<double> tijden;
  for (int i = 0; i <= rondes; ++i) {
    spreekt = false;
    klok.start();
    if (i == 0) {
      f.StartKwisButton->click();
    } else if (f.Spel().VragenTeGaan == 0) {
      f.StopDezeRondeBitBtn->click();  // Yes: a further round, its first question
    } else {
      QTest::keyClick(&f, Qt::Key_Return);
    }
    if (!Wacht([&] { return spreekt; }, 20000)) qFatal("question %d was not spoken", i);
    const double ms = static_cast<double>(klok.nsecsElapsed()) / 1e6;
    if (i > 0) tijden.push_back(ms);  // the first includes the module's start
    std::printf("question %2d: %7.1f ms\n", i, ms);
    Wacht([&] { return stil; }, 20000);
    QTest::keyClick(&f, Qt::Key_1);
    Wacht([&] { return !f.RupsTimer->isActive() && stil; }, 20000);
  }
  std::sort(tijden.begin(), tijden.end());
  std::printf("median %.1f ms, min %.1f ms, max %.1f ms over %zu questions\n", tijden[tijden.size() / 2],
              tijden.front(), tijden.back(), tijden.size());
  f.close();
  dienst.terminate();
  dienst.waitForFinished(5000);
  return 0;
}
