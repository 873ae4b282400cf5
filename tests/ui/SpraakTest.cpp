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
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace quiz {

namespace {

// A speech-dispatcher on a socket of its own, with a private configuration.
class Spraakdienst {
 public:
  // `logNiveau` 5 logs every command a client sends.
  explicit Spraakdienst(int logNiveau = 3) {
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
            "LogLevel " + QByteArray::number(logNiveau) + "\n"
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

  // The service's log as it stands.
  QByteArray Log() const {
    QFile f(QDir(dir_.path()).filePath(QStringLiteral("log/speech-dispatcher.log")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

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
  // A whole round by ear, from the start screen to the further round, in a
  // Dutch voice: what to do, the subject chosen, the subject with the
  // question and its answers in their order, the verdict, reading again,
  // answers and next questions cutting off what is still being said, the
  // score at the end with how to stop by key, the further-round question
  // with how to answer it, and the further round's first question.
  void EenRondeOpGehoor() {
    Spraakdienst dienst;
    QVERIFY2(dienst.Wacht(), "speech-dispatcher did not start (bash scripts/pakketten.sh installs it)");
    qputenv("SPEECHD_ADDRESS", dienst.Adres());

    // Entry 0 is short and asked first (every draw 0, right answer in
    // Labela); entry 1 has a long right answer, so its verdict is long.
    // 15 entries: a round of 10, and a further round on what is left.
    ProgrammaMap map{"Rekenen\r\nSommen;sommen\r\n",
                     {{QStringLiteral("sommen.txt"), "vier;drie;vijf;Hoeveel is twee plus twee?\r\n" + LangeTekst() +
                                                         ";nee;ook niet;Wat is het langste antwoord?\r\n" +
                                                         ProgrammaMap::Vragen(13)}}};
    GescriptPlatform platform;
    TMainForm f{map.ExeNaam(), &platform};
    f.show();

    QElapsedTimer klok;
    klok.start();
    f.VragenVoorlezenItem->setChecked(true);
    // Listing the voices takes a while: the option says so until it is done.
    QCOMPARE(f.VragenVoorlezenItem->text(), QStringLiteral("Vragen voorlezen (even geduld…)"));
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
    QCOMPARE(f.VragenVoorlezenItem->text(), QStringLiteral("Vragen voorlezen"));

    // Each utterance said whole, and nothing else.
    const auto heel = [&](const QString& tekst) {
      QTRY_VERIFY2_WITH_TIMEOUT(log.contains(QStringLiteral("gezegd: ") + tekst), qPrintable(log.join(QLatin1String(" | "))),
                                60000);
      QCOMPARE(log, QStringList({QStringLiteral("spreekt: ") + tekst, QStringLiteral("gezegd: ") + tekst}));
      log.clear();
    };
    heel(QStringLiteral("Om te beginnen moet je het volgende doen.\n"
                        "Vul eerst je naam in. Als je met twee spelers wilt spelen, vul je twee namen in. "
                        "Daarna kies je een onderwerp in het menu bovenaan. Dan kun je beginnen met de quiz."));
    if (QTest::currentTestFailed()) return;

    f.NaamSpeler1Edit->setText(QStringLiteral("Ada"));
    // The category's drop-down opens, then its first subject is chosen.
    QMenu* uitklap = f.MainMenu1->actions().at(0)->menu();
    QVERIFY(QMetaObject::invokeMethod(uitklap, "aboutToShow"));
    uitklap->actions().at(0)->trigger();
    heel(QStringLiteral("Gekozen onderwerp: Rekenen - Sommen"));
    if (QTest::currentTestFailed()) return;

    f.StartKwisButton->click();
    heel(QStringLiteral("Onderwerp: Rekenen - Sommen.\nHoeveel is twee plus twee?\nA: vier, B: drie, C: vijf"));
    if (QTest::currentTestFailed()) return;
    // R, and a click on the question, read it again.
    const QString vraag1 = QStringLiteral("Hoeveel is twee plus twee?\nA: vier, B: drie, C: vijf");
    for (const bool toets : {true, false}) {
      if (toets) {
        QTest::keyClick(&f, Qt::Key_R);
      } else {
        QTest::mouseClick(f.Labelvraag, Qt::LeftButton, {}, f.Labelvraag->rect().center());
      }
      heel(vraag1);
      if (QTest::currentTestFailed()) return;
    }

    QTest::keyClick(&f, Qt::Key_1);  // right
    heel(QStringLiteral("Goed"));
    if (QTest::currentTestFailed()) return;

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

    // Wrong again, so that the long question is kept for the further round;
    // the rest of the round right, each next question asked for at once
    // (every draw picks the entry after the long one).
    QTest::keyClick(&f, Qt::Key_B);
    for (int i = 0; i < 7; ++i) platform.Trekkingen.insert(platform.Trekkingen.end(), {1, 0});
    QTest::keyClick(&f, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(f.VraagEnAntwoordPanel->isEnabled(), 20000);
    for (int i = 0; i < 6; ++i) {
      QTest::keyClick(&f, Qt::Key_A);
      QTest::keyClick(&f, Qt::Key_Return);
      QTRY_VERIFY_WITH_TIMEOUT(f.VraagEnAntwoordPanel->isEnabled(), 20000);
    }
    const QString laatste = QStringLiteral("vraag 6.\nA: goed 6, B: fout1 6, C: fout2 6");
    QTRY_VERIFY2_WITH_TIMEOUT(log.contains(QStringLiteral("spreekt: ") + laatste),
                              qPrintable(log.join(QLatin1String(" | ")).right(600)), 60000);
    log.clear();
    QTest::keyClick(&f, Qt::Key_A);
    const QString einde = QStringLiteral(
        "Goed.\nDit was de laatste vraag.\nJe had 8 goed en 2 fout.\nDruk op Tab en dan op Enter om te stoppen.");
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("gezegd: ") + einde), 20000);
    QCOMPARE(log, QStringList({QStringLiteral("afgebroken: ") + laatste, QStringLiteral("spreekt: ") + einde,
                               QStringLiteral("gezegd: ") + einde}));
    log.clear();

    // As told: Tab, then Enter. The question is said while its box is open.
    const QString verder = QStringLiteral(
        "Er zijn nog meer vragen over dit onderwerp. Wil je daar mee verder?\n"
        "Druk op Enter voor ja, of op de letter en voor nee.");
    QStringList bijDeVraag;
    platform.BijJaNee = [&] {
      QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("gezegd: ") + verder), 20000);
      bijDeVraag = std::exchange(log, {});
    };
    QTRY_VERIFY_WITH_TIMEOUT(!f.RupsTimer->isActive(), 20000);
    QTest::keyClick(&f, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.StopDezeRondeBitBtn);
    QTest::keyClick(f.StopDezeRondeBitBtn, Qt::Key_Return);
    QCOMPARE(platform.Vragen.size(), std::size_t{1});
    QCOMPARE(bijDeVraag, QStringList({QStringLiteral("spreekt: ") + verder, QStringLiteral("gezegd: ") + verder}));
    // The further round starts with the long question; closing the window
    // cuts it off.
    const QString verderVraag = QStringLiteral("Onderwerp: Rekenen - Sommen.\n") + vraag2;
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("spreekt: ") + verderVraag), 20000);
    QCOMPARE(log, QStringList{QStringLiteral("spreekt: ") + verderVraag});
    log.clear();
    f.close();
    QTRY_COMPARE_WITH_TIMEOUT(log, QStringList{QStringLiteral("afgebroken: ") + verderVraag}, 20000);
  }

  // "Langzaam voorlezen" reaches the speech service as a lower rate before
  // the first utterance when it was ticked before reading aloud started;
  // ticked off, the next utterance has the normal rate again.
  void LangzaamVoorlezen() {
    Spraakdienst dienst(5);
    QVERIFY2(dienst.Wacht(), "speech-dispatcher did not start (bash scripts/pakketten.sh installs it)");
    qputenv("SPEECHD_ADDRESS", dienst.Adres());
    ProgrammaMap map{"Rekenen\r\nSommen;sommen\r\n", {{QStringLiteral("sommen.txt"), ProgrammaMap::Vragen(10)}}};
    GescriptPlatform platform;
    TMainForm f{map.ExeNaam(), &platform};
    f.show();
    f.LangzaamVoorlezenItem->setChecked(true);
    f.VragenVoorlezenItem->setChecked(true);
    Spraak* spraak = f.SpraakDienst();
    QVERIFY(spraak);
    QSignalSpy klaar(spraak, &Spraak::klaar);
    QSignalSpy gezegd(spraak, &Spraak::gezegd);
    QTRY_COMPARE_WITH_TIMEOUT(klaar.size(), 1, Spraak::Wachttijd * 1000 + 5000);
    QVERIFY2(klaar.at(0).at(0).toBool(), qPrintable(klaar.at(0).at(1).toString()));

    // The client's commands in the service's log, in their order.
    const auto opdrachten = [&dienst] {
      QStringList uit;
      const QRegularExpression opdracht(QStringLiteral(R"(\|(SET SELF RATE -?\d+|SPEAK)\s*$)"),
                                        QRegularExpression::MultilineOption);
      for (auto m = opdracht.globalMatch(QString::fromUtf8(dienst.Log())); m.hasNext();) uit << m.next().captured(1);
      return uit;
    };
    QTRY_COMPARE_WITH_TIMEOUT(gezegd.size(), 1, 60000);  // what to do on the start screen
    QStringList log = opdrachten();
    qsizetype eerste = log.indexOf(QStringLiteral("SPEAK"));
    QVERIFY2(eerste > 0 && log.at(eerste - 1) == QStringLiteral("SET SELF RATE -40"), qPrintable(log.join(" | ")));

    f.LangzaamVoorlezenItem->setChecked(false);
    f.NaamSpeler1Edit->setText(QStringLiteral("Ada"));
    f.MainMenu1->actions().at(0)->menu()->actions().at(0)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(gezegd.size(), 2, 60000);
    log = opdrachten();
    QCOMPARE(log.count(QStringLiteral("SPEAK")), 2);
    QVERIFY2(log.lastIndexOf(QStringLiteral("SET SELF RATE 0")) < log.lastIndexOf(QStringLiteral("SPEAK")) &&
                 log.lastIndexOf(QStringLiteral("SET SELF RATE 0")) > eerste,
             qPrintable(log.join(" | ")));
  }

  // A file with "* Voorlezen: Engels": speech-dispatcher has an English voice
  // (espeak-ng's), and the English answers reach it as utterances of their
  // own in English, between Dutch ones.
  void EngelsMetEenEngelseStem() {
    Spraakdienst dienst(5);
    QVERIFY2(dienst.Wacht(), "speech-dispatcher did not start (bash scripts/pakketten.sh installs it)");
    qputenv("SPEECHD_ADDRESS", dienst.Adres());
    QByteArray vragen = "* Voorlezen: Engels\r\n";
    for (int i = 0; i < 5; ++i) vragen += "dog;duck;goat;Wat is \"hond\" in het Engels?\r\n";
    ProgrammaMap map{"Talen\r\nEngels;engels\r\n", {{QStringLiteral("engels.txt"), vragen}}};
    GescriptPlatform platform;
    TMainForm f{map.ExeNaam(), &platform};
    f.show();
    f.VragenVoorlezenItem->setChecked(true);
    Spraak* spraak = f.SpraakDienst();
    QVERIFY(spraak);
    QSignalSpy klaar(spraak, &Spraak::klaar);
    QSignalSpy gezegd(spraak, &Spraak::gezegd);
    QTRY_COMPARE_WITH_TIMEOUT(klaar.size(), 1, Spraak::Wachttijd * 1000 + 5000);
    QVERIFY2(klaar.at(0).at(0).toBool(), qPrintable(klaar.at(0).at(1).toString()));
    QVERIFY2(spraak->EngelseStem().contains(QStringLiteral("(en")), qPrintable(spraak->EngelseStem()));
    QVERIFY(!f.VragenVoorlezenItem->toolTip().contains(QStringLiteral("geen Engelse stem")));

    f.NaamSpeler1Edit->setText(QStringLiteral("Ada"));
    f.MainMenu1->actions().at(0)->menu()->actions().at(0)->trigger();
    QTest::mouseClick(f.StartKwisButton, Qt::LeftButton);
    const auto gehoord = [&gezegd](const QString& tekst) {
      return std::any_of(gezegd.begin(), gezegd.end(), [&](const QList<QVariant>& a) { return a.at(0) == tekst; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(gehoord(QStringLiteral("goat")), 60000);
    QVERIFY(gehoord(QStringLiteral("dog")) && gehoord(QStringLiteral("duck")));

    // The language before each utterance, in the service's log.
    QStringList talen;
    QString taal;
    const QRegularExpression opdracht(QStringLiteral(R"(\|(SET SELF LANGUAGE (\S+)|SPEAK)\s*$)"),
                                      QRegularExpression::MultilineOption);
    for (auto m = opdracht.globalMatch(QString::fromUtf8(dienst.Log())); m.hasNext();) {
      const auto r = m.next();
      if (r.captured(1) == QStringLiteral("SPEAK")) talen << taal.left(2);
      else taal = r.captured(2);
    }
    QVERIFY2(talen.contains(QStringLiteral("en")) && talen.first() == QStringLiteral("nl") &&
                 talen.last() == QStringLiteral("en"),
             qPrintable(talen.join(" ") + "\n" + QString::fromUtf8(dienst.Log()).right(3000)));
    QCOMPARE(talen.count(QStringLiteral("en")), 3);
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
    QCOMPARE(f.VragenVoorlezenItem->text(), QStringLiteral("Vragen voorlezen"));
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
