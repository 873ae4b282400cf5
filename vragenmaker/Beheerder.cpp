#include "vragenmaker/Beheerder.h"

#include "core/Bestanden.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QProcess>
#include <QProgressDialog>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quiz::vm {

namespace {

// pkexec's own exit codes: the teacher closed the password window; no
// permission, or no way to ask for it on this computer.
constexpr int PkexecGeenWachtwoord = 126;
constexpr int PkexecNietToegestaan = 127;
// How long a save may take before the window says it is busy.
constexpr int BezigNa = 400;  // ms

std::string MapVan(const std::string& pad) {
  const auto s = pad.rfind('/');
  if (s == std::string::npos) return ".";
  return s == 0 ? std::string("/") : pad.substr(0, s);
}

}  // namespace

QStringList HulpArgumenten(const std::vector<TeBewaren>& bestanden) {
  QStringList args;
  for (const TeBewaren& b : bestanden) {
    if (b.inhoud.isEmpty()) {
      args << QStringLiteral("--leeg");
      break;
    }
  }
  for (const TeBewaren& b : bestanden) args << b.doel;
  return args;
}

QByteArray HulpInvoer(const std::vector<TeBewaren>& bestanden) {
  QByteArray uit;
  for (const TeBewaren& b : bestanden) uit += QByteArray::number(b.inhoud.size()) + '\n' + b.inhoud;
  return uit;
}

BeheerderUitslag SlaOpAlsBeheerder(QWidget* ouder, const std::vector<TeBewaren>& bestanden, const QString& programma,
                                   const QStringList& voorArgumenten) {
  BeheerderUitslag uitslag;
  QStringList args = voorArgumenten;
  if (programma.isEmpty()) {
    args = {QString::fromStdString(ZoekMappen(BepaalExeNaam()).ProgrammaMap) + "/quiz-opslaan"};
  }
  args += HulpArgumenten(bestanden);
  // Parented to the application, not to this call: should the teacher stop
  // waiting, the helper (root's by then, out of our reach) ends on its own.
  auto* p = new QProcess(QCoreApplication::instance());
  p->start(programma.isEmpty() ? QStringLiteral("pkexec") : programma, args);
  if (!p->waitForStarted(10000)) {
    p->deleteLater();
    uitslag.fout = QObject::tr("Het programma om als beheerder op te slaan (pkexec) kon niet gestart worden. "
                               "Er is niets opgeslagen.");
    return uitslag;
  }
  p->write(HulpInvoer(bestanden));
  p->closeWriteChannel();

  QEventLoop lus;
  QObject::connect(p, &QProcess::finished, &lus, &QEventLoop::quit);
  QProgressDialog bezig(QObject::tr("Bezig met opslaan…"), QObject::tr("Niet langer wachten"), 0, 0, ouder);
  bezig.setWindowTitle(QObject::tr("Opslaan"));
  bezig.setObjectName(QStringLiteral("BezigMetOpslaan"));
  bezig.setWindowModality(Qt::WindowModal);
  bezig.setMinimumDuration(BezigNa);
  bezig.setAutoReset(false);
  bezig.setAutoClose(false);
  bool gestopt = false;
  QObject::connect(&bezig, &QProgressDialog::canceled, &lus, [&] {
    gestopt = true;
    lus.quit();
  });
  bezig.setValue(0);
  if (p->state() != QProcess::NotRunning) lus.exec();
  bezig.hide();

  if (gestopt && p->state() != QProcess::NotRunning) {
    // Still asking for the password: that ends here. A helper already
    // running as root cannot be stopped and finishes its save on its own.
    p->kill();
    QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    uitslag.fout = QObject::tr("De Vragenmaker wacht niet langer op het opslaan. Het is niet zeker of de "
                               "bestanden zijn opgeslagen; sla ze nog eens op.");
    return uitslag;
  }
  p->deleteLater();
  for (const QByteArray& regel : p->readAllStandardOutput().split('\n')) {
    if (regel.startsWith("opgeslagen ")) uitslag.opgeslagen << QString::fromUtf8(regel.mid(11));
  }
  if (p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0) return uitslag;
  if (p->exitStatus() == QProcess::NormalExit && p->exitCode() == PkexecGeenWachtwoord) {
    uitslag.fout = QObject::tr("Er is geen wachtwoord van een beheerder gegeven; er is niets opgeslagen.");
  } else if (p->exitStatus() == QProcess::NormalExit && p->exitCode() == PkexecNietToegestaan) {
    uitslag.fout = QObject::tr("Opslaan met het wachtwoord van een beheerder is op deze computer niet gelukt: "
                               "er is geen toestemming gegeven, of de computer kan niet om dat wachtwoord "
                               "vragen. Er is niets opgeslagen; u kunt een kopie opslaan.");
  } else {
    QString fout = QString::fromUtf8(p->readAllStandardError()).trimmed();
    fout.replace(QStringLiteral("quiz-opslaan: "), QString());
    uitslag.fout = fout.isEmpty() ? QObject::tr("Opslaan als beheerder is mislukt.") : fout;
  }
  return uitslag;
}

bool MagOpslaanIn(const std::string& pad) {
  // A link is saved through to its target, so the target's folder counts.
  std::string doel = pad;
  if (char* echt = ::realpath(pad.c_str(), nullptr)) {
    doel = echt;
    std::free(echt);
  }
  const std::string map = MapVan(doel);
  struct stat m;
  // A folder that is gone is no question of rights: the write will say so.
  if (::stat(map.c_str(), &m) != 0) return true;
  if (::access(map.c_str(), W_OK | X_OK) != 0) return false;
  // In a folder with the sticky bit only the file's owner may replace it.
  struct stat f;
  if ((m.st_mode & S_ISVTX) && ::lstat(doel.c_str(), &f) == 0) {
    const uid_t ik = ::geteuid();
    return ik == 0 || f.st_uid == ik || m.st_uid == ik;
  }
  return true;
}

}  // namespace quiz::vm
