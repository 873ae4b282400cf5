// The scenario table (tests/scenarios/toetsen.txt) played against the
// window, offscreen, with Qt Test's key and mouse events; after each step
// the facts are read from what the window shows: which panel is visible,
// the labels' texts, the colour painted behind each answer, the letters
// before the answers, which controls can be pressed and which Tab reaches.
#include "Hulp.h"
#include "../scenarios/Scenarios.h"

#include "ui/Besturingen.h"
#include "ui/Quiz.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <set>

namespace quiz {

namespace {

using scenario::Scenario;
using scenario::Stap;

const std::vector<Scenario>& Tabel() {
  static const std::vector<Scenario> tabel = scenario::Lees(QUIZ_BRON "/tests/scenarios/toetsen.txt");
  return tabel;
}

Qt::Key AlsQtToets(const std::string& naam) {
  static const std::map<std::string, Qt::Key> toetsen = {
      {"1", Qt::Key_1},         {"2", Qt::Key_2},         {"3", Qt::Key_3},     {"a", Qt::Key_A},
      {"b", Qt::Key_B},         {"c", Qt::Key_C},         {"Enter", Qt::Key_Return},
      {"Spatie", Qt::Key_Space}, {"Rechts", Qt::Key_Right}, {"R", Qt::Key_R},
  };
  const auto it = toetsen.find(naam);
  if (it == toetsen.end()) qFatal("unknown key %s", naam.c_str());
  return it->second;
}

QString AlsTekst(Qt::Key toets) {
  if (toets == Qt::Key_Space) return QStringLiteral(" ");
  if (toets == Qt::Key_Return) return QStringLiteral("\r");
  if (toets >= Qt::Key_A && toets <= Qt::Key_Z) return QChar(u'a' + (toets - Qt::Key_A));
  if (toets >= Qt::Key_0 && toets <= Qt::Key_9) return QChar(u'0' + (toets - Qt::Key_0));
  return {};
}

}  // namespace

class ScenarioTest : public QObject {
  Q_OBJECT

 private slots:
  void Scenarios_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < quiz::Tabel().size(); ++i) {
      QTest::newRow(quiz::Tabel()[i].Naam.c_str()) << static_cast<int>(i);
    }
  }

  void Scenarios() {
    QFETCH(int, index);
    const Scenario& s = quiz::Tabel().at(static_cast<std::size_t>(index));
    GescriptPlatform platform;  // every draw 0
    platform.BijJaNee = [this] { vraagOpen_ = true; };
    vraagOpen_ = false;
    TMainForm f{QUIZ_BRON "/quiz", &platform};
    f_ = &f;
    besturingen_ = {{"A", f.Labela},
                    {"B", f.Labelb},
                    {"C", f.Labelc},
                    {"Start", f.StartKwisButton},
                    {"StartKwisButton", f.StartKwisButton},
                    {"StopProgrammaBitBtn", f.StopProgrammaBitBtn},
                    {"Volgende", f.VolgendeVraagBitBtn},
                    {"VolgendeVraagBitBtn", f.VolgendeVraagBitBtn},
                    {"Stop", f.StopDezeRondeBitBtn},
                    {"StopDezeRondeBitBtn", f.StopDezeRondeBitBtn}};
    f.show();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTRY_COMPARE(QApplication::focusWidget(), f.NaamSpeler1Edit);
    for (std::size_t i = 0; i < s.Stappen.size(); ++i) {
      const Stap& stap = s.Stappen[i];
      const QByteArray waar = QByteArray("line ") + QByteArray::number(stap.Regel) + ": " +
                              QByteArray::fromStdString(stap.Wat + " " + stap.Waarde);
      // A further-round question that the next step answers is answered
      // by the scripted platform as soon as the window asks it.
      if (i + 1 < s.Stappen.size() && (s.Stappen[i + 1].Wat == "ja" || s.Stappen[i + 1].Wat == "nee")) {
        platform.JaNeeAntwoorden.push_back(s.Stappen[i + 1].Wat == "ja");
      }
      Doe(stap);
      if (QTest::currentTestFailed()) QFAIL(waar.constData());
      for (const auto& [feit, waarde] : stap.Feiten) {
        const std::string gezien = Feit(feit, waarde);
        if (gezien != waarde) {
          QFAIL((waar + " => " + QByteArray::fromStdString(feit) + ": saw \"" + QByteArray::fromStdString(gezien) +
                 "\", expected \"" + QByteArray::fromStdString(waarde) + "\"")
                    .constData());
        }
      }
    }
    f_ = nullptr;
  }

 private:
  QWidget* Besturing(const std::string& naam) {
    const auto it = besturingen_.find(naam);
    if (it == besturingen_.end()) qFatal("unknown control %s", naam.c_str());
    return it->second;
  }
  QWidget* Doel() { return QApplication::focusWidget() ? QApplication::focusWidget() : f_; }

  void Doe(const Stap& stap) {
    TMainForm& f = *f_;
    const std::string& w = stap.Wat;
    if (w == "naam") {
      QTest::keyClicks(f.NaamSpeler1Edit, QString::fromStdString(stap.Waarde));
    } else if (w == "onderwerp") {
      f.MainMenu1->actions().at(0)->menu()->actions().at(0)->trigger();
    } else if (w == "klik" || w == "tik") {
      QTest::mouseClick(Besturing(stap.Waarde), Qt::LeftButton);
    } else if (w == "toets") {
      QTest::keyClick(Doel(), AlsQtToets(stap.Waarde));
    } else if (w == "houd") {
      QTest::keyPress(Doel(), AlsQtToets(stap.Waarde));
    } else if (w == "herhaal") {
      const Qt::Key toets = AlsQtToets(stap.Waarde);
      QKeyEvent e(QEvent::KeyPress, toets, Qt::NoModifier, AlsTekst(toets), true);
      QApplication::sendEvent(Doel(), &e);
    } else if (w == "los") {
      QTest::keyRelease(Doel(), AlsQtToets(stap.Waarde));
    } else if (w == "tab") {
      QWidget* doel = Besturing(stap.Waarde);
      // At least once: a button that has the focus from a click is not chosen.
      for (int tab = 0; tab < 20 && (tab == 0 || QApplication::focusWidget() != doel); ++tab) {
        QTest::keyClick(Doel(), Qt::Key_Tab);
      }
      QCOMPARE(QApplication::focusWidget(), doel);
    } else if (w == "tabrond") {
      bereikt_.clear();
      for (int tab = 0; tab < 16; ++tab) {
        QTest::keyClick(Doel(), Qt::Key_Tab);
        for (const auto& [naam, besturing] : besturingen_) {
          if (QApplication::focusWidget() == besturing) bereikt_.insert(naam);
        }
      }
    } else if (w == "wacht") {
      QTRY_VERIFY_WITH_TIMEOUT(!f.RupsTimer->isActive() && (f.VolgendeVraagBitBtn->isEnabled() || f.Labela->isEnabled()),
                               20000);
    } else if (w == "ja" || w == "nee") {
      // Answered by the platform while the window asked it.
      QVERIFY(vraagOpen_);
      vraagOpen_ = false;
    } else {
      qFatal("unknown step %s", w.c_str());
    }
  }

  std::string Feit(const std::string& feit, const std::string& verwacht) {
    TMainForm& f = *f_;
    const auto janee = [](bool ja) { return std::string(ja ? "ja" : "nee"); };
    const auto aanuit = [](bool aan) { return std::string(aan ? "aan" : "uit"); };
    if (feit == "scherm") return f.StartPanel->isVisible() ? "start" : f.VraagEnAntwoordPanel->isVisible() ? "vraag" : "?";
    if (feit == "goed") return f.AantalGoedSpeler1Panel->text().toStdString();
    if (feit == "fout") return f.AantalFoutSpeler1Panel->text().toStdString();
    if (feit == "nog") return f.NogTeDoenPanel->text().toStdString();
    if (feit == "volgende") return aanuit(f.VolgendeVraagBitBtn->isVisible() && f.VolgendeVraagBitBtn->isEnabled());
    if (feit == "antwoorden") return aanuit(f.Labela->isVisible() && f.Labela->isEnabled());
    if (feit == "open") return janee(vraagOpen_);
    if (feit == "gesloten") return janee(!f.isVisible());
    if (feit == "letters") {
      const bool a = f.Labela->Letter() == QStringLiteral("A");
      const bool b = f.Labelb->Letter() == QStringLiteral("B");
      const bool c = f.Labelc->Letter() == QStringLiteral("C");
      return a && b && c ? "ja" : !a && !b && !c ? "nee" : "half";
    }
    if (feit == "gemarkeerd") {
      // The colour painted in an answer's lower right corner.
      std::string uit;
      const std::pair<const char*, Tekstlabel*> labels[] = {{"A", f.Labela}, {"B", f.Labelb}, {"C", f.Labelc}};
      for (const auto& [letter, label] : labels) {
        const QImage beeld = label->grab().toImage();
        const QColor kleur = beeld.pixelColor(beeld.width() - 4, beeld.height() - 4);
        if (kleur == QColor(255, 255, 0)) continue;
        if (!uit.empty()) uit += ", ";
        uit += letter;
        uit += kleur == QColor(0, 255, 0) ? " goed" : kleur == QColor(255, 0, 0) ? " fout" : " " + kleur.name().toStdString();
      }
      return uit.empty() ? "-" : uit;
    }
    if (feit == "bereikt") {
      const auto [naam, janeeTekst] = scenario::Woord(verwacht);
      return naam + " " + janee(bereikt_.contains(naam));
    }
    qFatal("unknown fact %s", feit.c_str());
  }

  TMainForm* f_ = nullptr;
  std::map<std::string, QWidget*> besturingen_;
  std::set<std::string> bereikt_;
  bool vraagOpen_ = false;
};

}  // namespace quiz

QTEST_MAIN(quiz::ScenarioTest)
#include "ScenarioTest.moc"
