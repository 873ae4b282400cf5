// Reading aloud through the real speech stack: a speech-dispatcher of the
// test's own, with espeak-ng and its sound sent to libao's null driver (no
// sound card needed), driven by the window's "Vragen voorlezen". What the
// service says is followed through Qt TextToSpeech's states.
#include "Hulp.h"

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
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace quiz {

namespace {

// A speech-dispatcher on a socket of its own, with a private configuration.
class Spraakdienst {
 public:
  Spraakdienst() {
    QDir map(dir_.path());
    map.mkpath(QStringLiteral("conf/modules"));
    map.mkpath(QStringLiteral("run"));
    map.mkpath(QStringLiteral("thuis"));
    map.mkpath(QStringLiteral("log"));
    Schrijf(map.filePath(QStringLiteral("conf/speechd.conf")),
            "AudioOutputMethod \"libao\"\n"
            "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
            "DefaultModule espeak-ng\n"
            "DefaultLanguage \"nl\"\n"
            "LogDir \"" + map.filePath(QStringLiteral("log")).toUtf8() + "\"\n");
    Schrijf(map.filePath(QStringLiteral("conf/modules/espeak-ng.conf")), "");
    Schrijf(map.filePath(QStringLiteral("thuis/.libao")), "default_driver=null\n");
    socket_ = map.filePath(QStringLiteral("run/speechd.sock"));

    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(QStringLiteral("HOME"), map.filePath(QStringLiteral("thuis")));
    omgeving.insert(QStringLiteral("XDG_RUNTIME_DIR"), map.filePath(QStringLiteral("run")));
    dienst_.setProcessEnvironment(omgeving);
    dienst_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    dienst_.start(QStringLiteral("speech-dispatcher"),
                  {QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("60"),
                   QStringLiteral("--config-dir"), map.filePath(QStringLiteral("conf")), QStringLiteral("--socket-path"),
                   socket_, QStringLiteral("--pid-file"), map.filePath(QStringLiteral("run/pid"))});
  }

  ~Spraakdienst() {
    dienst_.terminate();
    if (!dienst_.waitForFinished(5000)) dienst_.kill();
    dienst_.waitForFinished(5000);
  }

  // Waits until the socket is there; false when the service did not come up.
  bool Wacht() {
    if (!dienst_.waitForStarted(10000)) return false;
    for (int i = 0; i < 200 && !QFile::exists(socket_); ++i) QTest::qWait(50);
    return QFile::exists(socket_);
  }

  QByteArray Adres() const { return "unix_socket:" + socket_.toUtf8(); }

 private:
  QTemporaryDir dir_;
  QString socket_;
  QProcess dienst_;
};

// A text long enough that the service is still saying it when the test
// acts on its first state change.
QByteArray LangeTekst() {
  QByteArray t;
  for (int i = 0; i < 40; ++i) t += "een lange zin die nog lang niet uit is, ";
  return t + "einde";
}

}  // namespace

class SpraakTest : public QObject {
  Q_OBJECT

 private slots:
  // The question with its answers in their order, then the verdict, in a
  // Dutch voice; a next question cuts off a verdict still being said.
  void LeestVraagAntwoordenEnOordeelVoor() {
    Spraakdienst dienst;
    QVERIFY2(dienst.Wacht(), "speech-dispatcher did not start (bash scripts/pakketten.sh installs it)");
    qputenv("SPEECHD_ADDRESS", dienst.Adres());

    // Entry 0 is short and asked first (every draw 0, right answer in
    // Labela); entry 1 has a long right answer, so its verdict is long.
    ProgrammaMap map{"Rekenen\r\nSommen;sommen\r\n",
                     {{QStringLiteral("sommen.txt"), "vier;drie;vijf;Hoeveel is twee plus twee?\r\n" + LangeTekst() +
                                                         ";nee;ook niet;Wat is het langste antwoord?\r\n" +
                                                         ProgrammaMap::Vragen(8)}}};
    GescriptPlatform platform;
    TMainForm f{map.ExeNaam(), &platform};
    f.show();

    QElapsedTimer klok;
    klok.start();
    f.VragenVoorlezenItem->setChecked(true);
    Spraak* spraak = f.SpraakDienst();
    QVERIFY(spraak);
    QSignalSpy klaar(spraak, &Spraak::klaar);
    QStringList log;
    connect(spraak, &Spraak::spreekt, this, [&](const QString& t) { log << QStringLiteral("spreekt: ") + t; });
    connect(spraak, &Spraak::gezegd, this, [&](const QString& t, bool afgebroken) {
      log << (afgebroken ? QStringLiteral("afgebroken: ") : QStringLiteral("gezegd: ")) + t;
    });
    QTRY_COMPARE_WITH_TIMEOUT(klaar.size(), 1, Spraak::Wachttijd * 1000 + 5000);
    QVERIFY2(klaar.at(0).at(0).toBool(), qPrintable(klaar.at(0).at(1).toString()));
    qInfo("voice: %s, ready after %lld ms", qPrintable(spraak->Stem()), klok.elapsed());
    QVERIFY2(spraak->Stem().contains(QStringLiteral("(nl")), qPrintable(spraak->Stem()));
    QVERIFY(f.VragenVoorlezenItem->isEnabled());

    f.NaamSpeler1Edit->setText(QStringLiteral("Ada"));
    QAction* onderwerp = f.MainMenu1->actions().at(0)->menu()->actions().at(0);
    onderwerp->trigger();
    f.StartKwisButton->click();
    const QString vraag1 = QStringLiteral("Hoeveel is twee plus twee?\nA: vier, B: drie, C: vijf");
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("gezegd: ") + vraag1), 20000);
    QCOMPARE(log, QStringList({QStringLiteral("spreekt: ") + vraag1, QStringLiteral("gezegd: ") + vraag1}));
    // R, and a click on the question, read it again.
    for (const bool toets : {true, false}) {
      log.clear();
      if (toets) {
        QTest::keyClick(&f, Qt::Key_R);
      } else {
        QTest::mouseClick(f.Labelvraag, Qt::LeftButton, {}, f.Labelvraag->rect().center());
      }
      QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("gezegd: ") + vraag1), 20000);
      QCOMPARE(log, QStringList({QStringLiteral("spreekt: ") + vraag1, QStringLiteral("gezegd: ") + vraag1}));
    }
    log.clear();

    QTest::keyClick(&f, Qt::Key_1);  // right
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("gezegd: Goed")), 20000);
    QCOMPARE(log, QStringList({QStringLiteral("spreekt: Goed"), QStringLiteral("gezegd: Goed")}));
    log.clear();

    QTRY_VERIFY_WITH_TIMEOUT(f.VolgendeVraagBitBtn->isEnabled(), 20000);
    QTest::keyClick(&f, Qt::Key_Return);
    const QString vraag2 = QStringLiteral("Wat is het langste antwoord?\nA: ") + QString::fromUtf8(LangeTekst()) +
                           QStringLiteral(", B: nee, C: ook niet");
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("spreekt: ") + vraag2), 20000);
    // An answer while the question is being read cuts it off.
    QTest::keyClick(&f, Qt::Key_B);  // wrong
    const QString oordeel = QStringLiteral("Niet goed, het moest zijn: ") + QString::fromUtf8(LangeTekst());
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("spreekt: ") + oordeel), 20000);
    QCOMPARE(log, QStringList({QStringLiteral("spreekt: ") + vraag2, QStringLiteral("afgebroken: ") + vraag2,
                               QStringLiteral("spreekt: ") + oordeel}));
    log.clear();

    // The next question comes while the long verdict is still being read.
    QTRY_VERIFY_WITH_TIMEOUT(f.VolgendeVraagBitBtn->isEnabled(), 20000);
    QTest::keyClick(&f, Qt::Key_Right);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("spreekt: ") + vraag2), 20000);
    QCOMPARE(log, QStringList({QStringLiteral("afgebroken: ") + oordeel, QStringLiteral("spreekt: ") + vraag2}));

    // Closing the window cuts off the question.
    log.clear();
    f.close();
    QTRY_COMPARE_WITH_TIMEOUT(log, QStringList{QStringLiteral("afgebroken: ") + vraag2}, 20000);
  }

  // No speech service: the option is disabled with the reason, told once,
  // and the quiz plays on without a voice.
  void ZonderSpraakdienstSpeeltDeKwisStil() {
    QTemporaryDir leeg;
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + leeg.filePath(QStringLiteral("geen.sock")).toUtf8());
    ProgrammaMap map{"Rekenen\r\nSommen;sommen\r\n", {{QStringLiteral("sommen.txt"), ProgrammaMap::Vragen(10)}}};
    GescriptPlatform platform;
    TMainForm f{map.ExeNaam(), &platform};
    f.show();
    f.VragenVoorlezenItem->setChecked(true);
    QTRY_VERIFY_WITH_TIMEOUT(!f.VragenVoorlezenItem->isEnabled(), Spraak::Wachttijd * 1000 + 5000);
    QVERIFY(!f.VragenVoorlezenItem->isChecked());
    QVERIFY(f.VragenVoorlezenItem->toolTip().startsWith(QStringLiteral("Voorlezen kan niet")));
    QCOMPARE(platform.Meldingen.size(), std::size_t{1});
    QVERIFY(platform.Meldingen[0].rfind("Vragen voorlezen|Voorlezen kan niet", 0) == 0);
    QVERIFY(!f.Spel().Voorlezen);

    f.NaamSpeler1Edit->setText(QStringLiteral("Ada"));
    f.MainMenu1->actions().at(0)->menu()->actions().at(0)->trigger();
    f.StartKwisButton->click();
    QTest::keyClick(&f, Qt::Key_A);
    QCOMPARE(f.KwisInfoLabel->text(), QStringLiteral("Goed"));
    QCOMPARE(platform.Meldingen.size(), std::size_t{1});
  }
};

}  // namespace quiz

QTEST_MAIN(quiz::SpraakTest)
#include "SpraakTest.moc"
