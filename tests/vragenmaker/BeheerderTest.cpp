// Saving through the administrator's route, offscreen: the real helper saves
// every file of one save in one run, each outcome of pkexec gets its own
// Dutch message, and a save that never ends does not hold the window: the
// teacher can stop waiting.
#include "tests/Bestandshulp.h"
#include "vragenmaker/Beheerder.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quiz::vm;
namespace fs = std::filesystem;
using quiz::testhulp::Lees;
using quiz::testhulp::Schrijf;

class BeheerderTest : public QObject {
  Q_OBJECT

  fs::path prog_;

 private slots:
  void init() {
    prog_ = fs::temp_directory_path() / ("quiz-beheerder-" + std::to_string(::getpid()));
    fs::remove_all(prog_);
    fs::create_directories(prog_ / "DATA");
    fs::create_directories(prog_ / "MENUS");
    fs::copy_file(QUIZ_OPSLAAN, prog_ / "quiz-opslaan");
    Schrijf(prog_ / "DATA" / "dieren.txt", "oud\r\n");
    Schrijf(prog_ / "MENUS" / "MENUS.TXT", "Natuur\r\nDieren;dieren\r\n");
  }
  void cleanup() { fs::remove_all(prog_); }

  // The question files and the menu of one save, in one run of the helper;
  // an empty menu is meant, so it is said so.
  void SavesEveryFileInOneRun() {
    const QString helper = QString::fromStdString((prog_ / "quiz-opslaan").string());
    const BeheerderUitslag u = SlaOpAlsBeheerder(
        nullptr, {{"DATA/dieren.txt", "nieuw\r\n"}, {"DATA/planten.txt", "p\r\n"}, {"MENUS/MENUS.TXT", ""}}, helper);
    QVERIFY2(!u.fout, qPrintable(u.fout.value_or(QString())));
    QCOMPARE(u.opgeslagen, (QStringList{"DATA/dieren.txt", "DATA/planten.txt", "MENUS/MENUS.TXT"}));
    QCOMPARE(Lees(prog_ / "DATA" / "dieren.txt"), std::string("nieuw\r\n"));
    QCOMPARE(Lees(prog_ / "DATA" / "planten.txt"), std::string("p\r\n"));
    QCOMPARE(Lees(prog_ / "MENUS" / "MENUS.TXT"), std::string());
  }

  void SaysWhatWentWrong_data() {
    QTest::addColumn<QString>("programma");
    QTest::addColumn<QStringList>("argumenten");
    QTest::addColumn<QString>("doel");
    QTest::addColumn<QString>("melding");
    const QString helper = QString::fromStdString(QUIZ_OPSLAAN);
    QTest::newRow("password window closed") << "sh" << QStringList{"-c", "exit 126"} << "DATA/dieren.txt"
                                            << "geen wachtwoord van een beheerder gegeven";
    QTest::newRow("no agent or no permission") << "sh" << QStringList{"-c", "exit 127"} << "DATA/dieren.txt"
                                               << "op deze computer niet gelukt";
    QTest::newRow("helper refuses a hidden name") << "" << QStringList{} << "DATA/.x.txt" << "verborgen bestand";
    QTest::newRow("pkexec missing") << "/nonexistent/pkexec" << QStringList{} << "DATA/dieren.txt"
                                    << "kon niet gestart worden";
  }
  void SaysWhatWentWrong() {
    QFETCH(QString, programma);
    QFETCH(QStringList, argumenten);
    QFETCH(QString, doel);
    QFETCH(QString, melding);
    if (programma.isEmpty()) programma = QString::fromStdString((prog_ / "quiz-opslaan").string());
    const BeheerderUitslag u = SlaOpAlsBeheerder(nullptr, {{doel, "nieuw\r\n"}}, programma, argumenten);
    QVERIFY(u.fout);
    QVERIFY2(u.fout->contains(melding), qPrintable(*u.fout));
    QVERIFY(u.opgeslagen.isEmpty());
    QCOMPARE(Lees(prog_ / "DATA" / "dieren.txt"), std::string("oud\r\n"));
  }

  // Whether a teacher saves herself is decided by the folder: a save
  // replaces the file, so its own permission does not count, except in a
  // folder with the sticky bit, where only the owner may replace it.
  void TheFolderDecidesWhoSaves() {
    const uid_t juf = 65534;  // nobody: any user who is not root will do
    const fs::path m = prog_ / "rechten";
    const auto map = [&](const char* naam, uid_t eigenaar, fs::perms modus) {
      fs::create_directories(m / naam);
      QCOMPARE(::chown((m / naam).c_str(), eigenaar, eigenaar), 0);
      fs::permissions(m / naam, modus);
    };
    const auto bestand = [&](const fs::path& p, uid_t eigenaar, fs::perms modus) {
      Schrijf(p, "x\r\n");
      QCOMPARE(::chown(p.c_str(), eigenaar, eigenaar), 0);
      fs::permissions(p, modus);
    };
    fs::permissions(prog_, fs::perms(0755));
    map("eigen", juf, fs::perms(0755));
    bestand(m / "eigen" / "van-root.txt", 0, fs::perms(0644));
    map("vreemd", 0, fs::perms(0755));
    bestand(m / "vreemd" / "van-juf.txt", juf, fs::perms(0666));
    map("plak", 0, fs::perms(01777));
    bestand(m / "plak" / "van-root.txt", 0, fs::perms(0666));
    bestand(m / "plak" / "van-juf.txt", juf, fs::perms(0644));
    const std::vector<std::pair<fs::path, bool>> gevallen = {
        {m / "eigen" / "van-root.txt", true},  {m / "eigen" / "nieuw.txt", true},
        {m / "vreemd" / "van-juf.txt", false}, {m / "vreemd" / "nieuw.txt", false},
        {m / "plak" / "van-root.txt", false},  {m / "plak" / "van-juf.txt", true},
    };
    int pijp[2];
    QCOMPARE(::pipe(pijp), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      std::string uit;
      if (::setresgid(juf, juf, juf) == 0 && ::setgroups(0, nullptr) == 0 && ::setresuid(juf, juf, juf) == 0) {
        for (const auto& [p, _] : gevallen) uit += MagOpslaanIn(p.string()) ? '1' : '0';
      }
      (void)!::write(pijp[1], uit.data(), uit.size());
      ::_exit(0);
    }
    ::close(pijp[1]);
    char buf[16] = {};
    const ssize_t n = ::read(pijp[0], buf, sizeof buf);
    ::close(pijp[0]);
    ::waitpid(pid, nullptr, 0);
    QCOMPARE(n, static_cast<ssize_t>(gevallen.size()));
    for (std::size_t i = 0; i < gevallen.size(); ++i) {
      QVERIFY2((buf[i] == '1') == gevallen[i].second, gevallen[i].first.c_str());
    }
  }

  // A save that does not end (a password window nobody answers) shows that
  // it is busy and lets the teacher stop waiting.
  void TheTeacherCanStopWaiting() {
    QWidget venster;
    venster.show();
    QTimer kijk;
    QObject::connect(&kijk, &QTimer::timeout, [&] {
      auto* bezig = venster.findChild<QProgressDialog*>(QStringLiteral("BezigMetOpslaan"));
      if (!bezig || !bezig->isVisible()) return;
      kijk.stop();
      QVERIFY(bezig->labelText().contains(QStringLiteral("Bezig met opslaan")));
      auto* stop = bezig->findChild<QPushButton*>();
      QVERIFY(stop);
      QCOMPARE(stop->text(), QStringLiteral("Niet langer wachten"));
      QTest::mouseClick(stop, Qt::LeftButton);
    });
    kijk.start(10);
    const BeheerderUitslag u =
        SlaOpAlsBeheerder(&venster, {{"DATA/dieren.txt", "nieuw\r\n"}}, "python3", {"-c", "import signal; signal.pause()"});
    QVERIFY(u.fout);
    QVERIFY2(u.fout->contains(QStringLiteral("wacht niet langer")), qPrintable(*u.fout));
  }
};

QTEST_MAIN(BeheerderTest)
#include "BeheerderTest.moc"
