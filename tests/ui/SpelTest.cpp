// Rounds played through the window: names typed, a subject chosen in the
// menu bar, answers clicked, the caterpillar animation run by the window's
// timer, the next-question and stop buttons; and the window's own duties:
// the start button's triggers, the hover of the answers, errors of the game
// shown in a box, and closing.
#include "Hulp.h"

#include "ui/Besturingen.h"
#include "ui/Quiz.h"
#include "ui/VensterPlatform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace quiz {

namespace {

const QColor Geel(255, 255, 0);
const QColor Limoen(0, 255, 0);
const QColor Rood(255, 0, 0);

// Sommen: 16 questions; Weinig: 7; Kwijt: no question file. With every draw
// 0 the first question of the store comes, its right answer in Labela.
struct Venster {
  ProgrammaMap map{"Rekenen\r\nSommen;sommen\r\nWeinig;weinig\r\nKwijt;kwijt\r\n",
                   {{QStringLiteral("sommen.txt"), ProgrammaMap::Vragen(16)},
                    {QStringLiteral("weinig.txt"), ProgrammaMap::Vragen(7)}}};
  GescriptPlatform platform;
  TMainForm form{map.ExeNaam(), &platform};

  Venster() {
    form.show();
    form.activateWindow();
  }

  // Opens the category's drop-down in the menu bar and clicks the subject.
  void KiesOnderwerp(int onderwerp) {
    QAction* categorie = form.MainMenu1->actions().at(0);
    QMenu* uitklap = categorie->menu();
    QTest::mouseClick(form.MainMenu1, Qt::LeftButton, {}, form.MainMenu1->actionGeometry(categorie).center());
    QTRY_VERIFY(uitklap->isVisible());
    QAction* item = uitklap->actions().at(onderwerp);
    QTest::mouseClick(uitklap, Qt::LeftButton, {}, uitklap->actionGeometry(item).center());
    QTRY_VERIFY(!uitklap->isVisible());
  }

  void Klik(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

  // Waits for the end of the caterpillar animation.
  void WachtOpRups() { QTRY_VERIFY_WITH_TIMEOUT(!form.RupsTimer->isActive(), 20000); }
};

}  // namespace

class SpelTest : public QObject {
  Q_OBJECT

 private slots:
  // One player plays a whole round of ten: right and wrong answers are
  // coloured and counted, the caterpillar moves 44 pixels per right answer,
  // the next-question button returns after the animation, and the last
  // answer tells to press STOP. The stop button then offers a further round.
  void EenSpelerSpeeltEenRonde_data() {
    QTest::addColumn<bool>("verder");
    QTest::newRow("no further round") << false;
    QTest::newRow("further round") << true;
  }
  void EenSpelerSpeeltEenRonde() {
    QFETCH(bool, verder);
    Venster v;
    TMainForm& f = v.form;
    QTest::keyClicks(f.NaamSpeler1Edit, QStringLiteral("Anna & Bo"));
    QVERIFY(!f.StartKwisButton->isEnabled());
    v.KiesOnderwerp(0);
    QCOMPARE(f.GekozenCategorieLabel->text(), QStringLiteral("Gekozen onderwerp: Rekenen - Sommen"));
    QVERIFY(f.StartKwisButton->isEnabled());

    v.Klik(f.StartKwisButton);
    QVERIFY(f.VraagEnAntwoordPanel->isVisible());
    QVERIFY(!f.StartPanel->isVisible());
    QCOMPARE(f.KwisCategorieLabel->text(), QStringLiteral("Rekenen - Sommen"));
    QCOMPARE(f.AantalVragenPanel->text(), QStringLiteral("10"));
    QCOMPARE(f.NogTeDoenPanel->text(), QStringLiteral("10"));
    QCOMPARE(f.NaamSpeler1Panel->text(), QStringLiteral("Anna & Bo"));
    QCOMPARE(f.NaamSpeler1Label->text(), QStringLiteral("Anna & Bo"));
    QCOMPARE(f.AantalGoedSpeler2Panel->text(), QString());
    QCOMPARE(f.Labelvraag->text(), QStringLiteral("vraag 0"));
    QCOMPARE(f.Labela->text(), QStringLiteral("goed 0"));
    QCOMPARE(f.Labelb->text(), QStringLiteral("fout1 0"));
    QCOMPARE(f.Labelc->text(), QStringLiteral("fout2 0"));
    QCOMPARE(f.KwisInfoLabel->text(), QString());
    QVERIFY(!f.VolgendeVraagBitBtn->isEnabled());
    QCOMPARE(f.Rups1Speler1->x(), 129);

    // A right answer.
    v.Klik(f.Labela);
    QCOMPARE(f.Labela->Kleur(), Limoen);
    QCOMPARE(f.KwisInfoLabel->text(), QStringLiteral("Goed"));
    QCOMPARE(f.AantalGoedSpeler1Panel->text(), QStringLiteral("1"));
    QCOMPARE(f.NogTeDoenPanel->text(), QStringLiteral("9"));
    QVERIFY(!f.VraagEnAntwoordPanel->isEnabled());
    QVERIFY(f.RupsTimer->isActive());
    QVERIFY(!f.VolgendeVraagBitBtn->isEnabled());
    // A second click on the same question counts for nothing.
    v.Klik(f.Labelb);
    QCOMPARE(f.AantalFoutSpeler1Panel->text(), QStringLiteral("0"));
    QCOMPARE(f.Labelb->Kleur(), Geel);
    v.WachtOpRups();
    QVERIFY(f.VolgendeVraagBitBtn->isEnabled());
    QCOMPARE(f.Rups1Speler1->x(), 173);
    QCOMPARE(f.Rups2Speler1->x(), 173);
    QVERIFY(f.Rups1Speler1->isVisible());
    QVERIFY(!f.Rups2Speler1->isVisible());

    // A wrong answer: the caterpillar stays.
    v.Klik(f.VolgendeVraagBitBtn);
    QCOMPARE(f.Labelvraag->text(), QStringLiteral("vraag 1"));
    QCOMPARE(f.Labela->Kleur(), Geel);
    QVERIFY(f.VraagEnAntwoordPanel->isEnabled());
    QVERIFY(!f.VolgendeVraagBitBtn->isEnabled());
    v.Klik(f.Labelb);
    QCOMPARE(f.Labelb->Kleur(), Rood);
    QCOMPARE(f.Labela->Kleur(), Geel);
    QCOMPARE(f.KwisInfoLabel->text(), QStringLiteral("Niet goed, het moest zijn: goed 1"));
    QCOMPARE(f.AantalFoutSpeler1Panel->text(), QStringLiteral("1"));
    v.WachtOpRups();
    QCOMPARE(f.Rups1Speler1->x(), 173);

    // The rest of the round, all right. The wrong question stayed in the
    // store (the repeat box is ticked) and comes first again.
    for (int i = 3; i <= 10; ++i) {
      QVERIFY(f.VolgendeVraagBitBtn->isEnabled());
      v.Klik(f.VolgendeVraagBitBtn);
      v.Klik(f.Labela);
      v.WachtOpRups();
    }
    QCOMPARE(f.NogTeDoenPanel->text(), QStringLiteral("0"));
    QCOMPARE(f.AantalGoedSpeler1Panel->text(), QStringLiteral("9"));
    QCOMPARE(f.KwisInfoLabel->text(), QStringLiteral("Goed\nDit was de laatste vraag. Klik op STOP"));
    QVERIFY(!f.VolgendeVraagBitBtn->isEnabled());
    QCOMPARE(f.Rups1Speler1->x(), 129 + 9 * 44);

    // 16 - 9 = 7 questions are left: a further round of 7 is offered.
    v.platform.JaNeeAntwoorden = {verder};
    v.Klik(f.StopDezeRondeBitBtn);
    QCOMPARE(v.platform.Vragen.size(), std::size_t{1});
    QCOMPARE(v.platform.Vragen.at(0),
             std::string("Verder met dit onderwerp?|Er zijn nog meer vragen over dit onderwerp.\rWil je daar mee verder?"));
    if (verder) {
      QVERIFY(f.VraagEnAntwoordPanel->isVisible());
      QCOMPARE(f.AantalVragenPanel->text(), QStringLiteral("7"));
      QCOMPARE(f.AantalGoedSpeler1Panel->text(), QStringLiteral("0"));
      QCOMPARE(f.Rups1Speler1->x(), 129);
      QVERIFY(f.VraagEnAntwoordPanel->isEnabled());
    } else {
      QVERIFY(f.StartPanel->isVisible());
      QVERIFY(!f.VraagEnAntwoordPanel->isVisible());
      QCOMPARE(f.GekozenCategorieLabel->text(), QString());
      QVERIFY(!f.StartKwisButton->isEnabled());
      QCOMPARE(f.NaamSpeler1Edit->text(), QStringLiteral("Anna & Bo"));
    }
  }

  // Two players take turns: the info line names who answers, each right
  // answer moves that player's caterpillar, and the turn passes at the end
  // of the animation. The stop button breaks the round off at once.
  void TweeSpelersOmBeurten() {
    Venster v;
    TMainForm& f = v.form;
    v.Klik(f.AantalSpelersRadioGroup->Knop(1));
    QVERIFY(f.NaamSpeler2Edit->isEnabled());
    QTest::keyClicks(f.NaamSpeler1Edit, QStringLiteral("Anna"));
    QTest::keyClicks(f.NaamSpeler2Edit, QStringLiteral("Bo"));
    v.KiesOnderwerp(0);
    QVERIFY(f.StartKwisButton->isEnabled());
    v.Klik(f.StartKwisButton);
    QVERIFY(f.GrotPanel2->isVisible());
    QCOMPARE(f.AantalVragenPanel->text(), QStringLiteral("8"));
    QCOMPARE(f.NaamSpeler2Label->text(), QStringLiteral("Bo"));
    QCOMPARE(f.KwisInfoLabel->text(), QStringLiteral("Vraag voor: Anna"));

    // 16 answers for two: a step of 436 * 2 / 16 = 54.5, rounded to 54.
    v.Klik(f.Labela);
    v.WachtOpRups();
    QCOMPARE(f.Rups1Speler1->x(), 129 + 54);
    QCOMPARE(f.Rups1Speler2->x(), 129);
    v.Klik(f.VolgendeVraagBitBtn);
    QCOMPARE(f.KwisInfoLabel->text(), QStringLiteral("Vraag voor: Bo"));
    v.Klik(f.Labela);
    QCOMPARE(f.AantalGoedSpeler2Panel->text(), QStringLiteral("1"));
    QCOMPARE(f.NogTeDoenPanel->text(), QStringLiteral("7"));
    v.WachtOpRups();
    QCOMPARE(f.Rups1Speler2->x(), 129 + 54);
    QCOMPARE(f.Rups1Speler1->x(), 129 + 54);
    v.Klik(f.VolgendeVraagBitBtn);
    QCOMPARE(f.KwisInfoLabel->text(), QStringLiteral("Vraag voor: Anna"));

    v.Klik(f.StopDezeRondeBitBtn);
    QVERIFY(f.StartPanel->isVisible());
    QVERIFY(v.platform.Vragen.empty());
  }

  // The start button follows its rule at every trigger, the second name's
  // change included; a subject too small for two players is reported and
  // allows a round for one.
  void StartknopVolgtZijnRegel() {
    Venster v;
    TMainForm& f = v.form;
    v.Klik(f.AantalSpelersRadioGroup->Knop(1));
    QTest::keyClicks(f.NaamSpeler1Edit, QStringLiteral("Anna"));
    v.KiesOnderwerp(0);
    QVERIFY(!f.StartKwisButton->isEnabled());  // no second name yet
    QTest::keyClicks(f.NaamSpeler2Edit, QStringLiteral("B"));
    QVERIFY(f.StartKwisButton->isEnabled());
    QTest::keyClick(f.NaamSpeler2Edit, Qt::Key_Backspace);
    QVERIFY(!f.StartKwisButton->isEnabled());
    QTest::keyClicks(f.NaamSpeler2Edit, QStringLiteral("Bo"));

    v.KiesOnderwerp(1);  // 7 questions: 6 for two players, 10 needed
    QCOMPARE(v.platform.Meldingen.size(), std::size_t{1});
    QCOMPARE(v.platform.Meldingen.at(0), std::string("Niet genoeg vragen om verder te gaan|Dit onderwerp heeft niet "
                                                     "genoeg vragen\rKies een ander onderwerp."));
    QCOMPARE(f.GekozenCategorieLabel->text(), QStringLiteral("Gekozen onderwerp: Rekenen - Weinig"));
    QVERIFY(!f.StartKwisButton->isEnabled());
    v.Klik(f.AantalSpelersRadioGroup->Knop(0));
    QVERIFY(!f.NaamSpeler2Edit->isEnabled());
    QCOMPARE(f.NaamSpeler2Edit->text(), QStringLiteral("Bo"));
    QVERIFY(f.StartKwisButton->isEnabled());

    // Deleting the first name disables it again.
    f.NaamSpeler1Edit->clear();
    QVERIFY(!f.StartKwisButton->isEnabled());

    // A subject without a question file is reported and not chosen.
    QTest::keyClicks(f.NaamSpeler1Edit, QStringLiteral("Anna"));
    v.KiesOnderwerp(2);
    QCOMPARE(v.platform.Meldingen.size(), std::size_t{2});
    QCOMPARE(v.platform.Meldingen.at(1),
             std::string("Geen vragen gevonden|Dit onderwerp heeft geen vragen\rKies een ander onderwerp."));
    QCOMPARE(f.GekozenCategorieLabel->text(), QStringLiteral("Gekozen onderwerp: Rekenen - Weinig"));
    QVERIFY(!f.StartKwisButton->isEnabled());
  }

  // The answer under the mouse looks pressed in; its border and the
  // window's surface raise all three; other places change nothing; while
  // the answer panel is disabled the answers do not react.
  void AntwoordOnderDeMuis() {
    Venster v;
    TMainForm& f = v.form;
    QTest::keyClicks(f.NaamSpeler1Edit, QStringLiteral("Anna"));
    v.KiesOnderwerp(0);
    v.Klik(f.StartKwisButton);
    const auto bevels = [&f] {
      QString s;
      for (Paneel* p : {f.Panellaba, f.Panellabb, f.Panellabc}) s += p->Binnen() == BevelStijl::Verlaagd ? u'v' : u'-';
      return s;
    };
    const auto beweeg = [](QWidget* w, QPoint p) { QTest::mouseMove(w, p); };
    QCOMPARE(bevels(), QStringLiteral("---"));
    beweeg(f.Labelb, QPoint(50, 10));
    QCOMPARE(bevels(), QStringLiteral("-v-"));
    beweeg(f.Labela, QPoint(60, 12));
    QCOMPARE(bevels(), QStringLiteral("v--"));
    beweeg(f.Panellaba, QPoint(1, 1));  // the border
    QCOMPARE(bevels(), QStringLiteral("---"));
    beweeg(f.Labelc, QPoint(50, 10));
    QCOMPARE(bevels(), QStringLiteral("--v"));
    beweeg(f.Labelvraag, QPoint(50, 50));
    beweeg(f.ControllPanel, QPoint(10, 10));
    QCOMPARE(bevels(), QStringLiteral("--v"));
    beweeg(f.centralWidget(), QPoint(2, f.centralWidget()->height() - 2));  // around MainPanel
    QCOMPARE(bevels(), QStringLiteral("---"));

    beweeg(f.Labela, QPoint(50, 10));
    v.Klik(f.Labela);
    beweeg(f.Labelb, QPoint(50, 10));
    beweeg(f.Panellabb, QPoint(1, 1));
    QCOMPARE(bevels(), QStringLiteral("v--"));
  }

  // Keys reach the control with the focus, as the desktop delivers them.
  static void Toets(TMainForm& f, Qt::Key toets) {
    QTest::keyClick(f.windowHandle(), toets);
  }

  // A click on the next-question button disables it while it has the focus.
  // The focus must not pass on to the stop button, so Enter and Space after
  // it leave the round alone; no button is drawn as a default button. Once
  // the child puts the focus on a button, Enter presses it.
  void ToetsenNaVolgendeVraag() {
    Venster v;
    TMainForm& f = v.form;
    QVERIFY(QTest::qWaitForWindowActive(&f));
    for (QPushButton* knop : f.findChildren<QPushButton*>()) {
      QVERIFY2(!knop->autoDefault(), qPrintable(knop->objectName()));
    }
    QTest::keyClicks(f.NaamSpeler1Edit, QStringLiteral("Anna"));
    v.KiesOnderwerp(0);
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.StartKwisButton->setFocus();
    Toets(f, Qt::Key_Return);
    QVERIFY(f.VraagEnAntwoordPanel->isVisible());
    for (int i = 0; i < 2; ++i) {
      v.Klik(f.Labela);
      v.WachtOpRups();
      QVERIFY(f.VolgendeVraagBitBtn->isEnabled());
      v.Klik(f.VolgendeVraagBitBtn);
      QVERIFY(!f.StopDezeRondeBitBtn->hasFocus());
      Toets(f, Qt::Key_Return);
      Toets(f, Qt::Key_Enter);
      Toets(f, Qt::Key_Space);
      QVERIFY(f.VraagEnAntwoordPanel->isVisible());
      QCOMPARE(f.NogTeDoenPanel->text(), QString::number(9 - i));
    }
    // The child tabs to the stop button.
    for (int tab = 0; tab < 12 && !f.StopDezeRondeBitBtn->hasFocus(); ++tab) {
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Tab);
    }
    QVERIFY(f.StopDezeRondeBitBtn->hasFocus());
    Toets(f, Qt::Key_Return);
    QVERIFY(f.StartPanel->isVisible());
    // The start button went with its screen; the focus did not move on to
    // the stop-program button.
    QVERIFY(!f.StopProgrammaBitBtn->hasFocus());
  }

  // Stop pressed while the last answer's caterpillar still crawls: the
  // animation ends before the question about a further round, so no tick
  // releases the next question behind that box.
  void StopTijdensLaatsteRups() {
    ProgrammaMap map("Rekenen\r\nVijf;vijf\r\n", {{QStringLiteral("vijf.txt"), ProgrammaMap::Vragen(5)}});
    GescriptPlatform platform;
    TMainForm f(map.ExeNaam(), &platform);
    f.show();
    f.Spel().MenuItemClick(f.Spel().Beeld.MainMenu1.at(0));
    f.Spel().MenuItemClick(f.Spel().Beeld.MainMenu1.at(0).Items.at(0));
    QTest::keyClicks(f.NaamSpeler1Edit, QStringLiteral("Anna"));
    QTest::mouseClick(f.StartKwisButton, Qt::LeftButton);
    // Five wrong answers: the repeat box keeps all five, enough for a
    // further round.
    for (int i = 0; i < 5; ++i) {
      if (i > 0) {
        QTRY_VERIFY_WITH_TIMEOUT(f.VolgendeVraagBitBtn->isEnabled(), 20000);
        QTest::mouseClick(f.VolgendeVraagBitBtn, Qt::LeftButton);
      }
      QTest::mouseClick(f.Labelb, Qt::LeftButton);
    }
    // Stop just before the animation's last tick.
    QVERIFY(f.RupsTimer->isActive());
    f.Spel().TikTeller = 9;
    bool vrijgegeven = false;
    platform.JaNeeAntwoorden = {false};
    platform.BijJaNee = [&] {
      // The timer's remaining ticks, and more, fired by hand while the box
      // is open.
      for (int tik = 0; tik < 3; ++tik) QVERIFY(QMetaObject::invokeMethod(f.RupsTimer, "timeout"));
      vrijgegeven = f.Spel().Beeld.VolgendeVraagBitBtn.Ingeschakeld;
    };
    QTest::mouseClick(f.StopDezeRondeBitBtn, Qt::LeftButton);
    QCOMPARE(platform.Vragen.size(), std::size_t{1});
    QVERIFY(!vrijgegeven);
    QVERIFY(!f.RupsTimer->isActive());
    QVERIFY(f.StartPanel->isVisible());
  }

  // The question about a further round takes Yes or No only: Escape and the
  // close box leave it open. Every box is wide enough for its title.
  void BerichtvensterKeuze_data() {
    QTest::addColumn<QString>("titel");
    QTest::addColumn<bool>("jaNee");
    QTest::addColumn<QString>("knop");
    QTest::newRow("further round, No") << "Verder met dit onderwerp?" << true << "&Nee";
    QTest::newRow("further round, Yes") << "Verder met dit onderwerp?" << true << "&Ja";
    QTest::newRow("too few") << "Niet genoeg vragen om verder te gaan" << false << "OK";
    QTest::newRow("none found") << "Geen vragen gevonden" << false << "OK";
  }
  void BerichtvensterKeuze() {
    QFETCH(QString, titel);
    QFETCH(bool, jaNee);
    QFETCH(QString, knop);
    VensterPlatform platform;
    bool openNaEscape = false, openNaSluiten = false, breedGenoeg = false;
    QTimer::singleShot(100, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      breedGenoeg = box->width() >= TitelBreedte(titel, box->font());
      if (jaNee) {
        QTest::keyClick(box, Qt::Key_Escape);
        QCoreApplication::processEvents();
        openNaEscape = box->isVisible();
        box->close();
        QCoreApplication::processEvents();
        openNaSluiten = box->isVisible();
      }
      for (QAbstractButton* b : box->buttons()) {
        if (b->text() == knop) b->click();
      }
    });
    const std::string t = titel.toStdString();
    if (jaNee) {
      QCOMPARE(platform.JaNee(t, "Er zijn nog meer vragen over dit onderwerp.\rWil je daar mee verder?"),
               knop == QLatin1String("&Ja"));
      QVERIFY(openNaEscape);
      QVERIFY(openNaSluiten);
    } else {
      platform.Melding(t, "Dit onderwerp heeft geen vragen\rKies een ander onderwerp.");
    }
    QVERIFY(breedGenoeg);
  }

  // An error escaping the game is shown in a box titled "Fout", and the
  // program goes on.
  void FoutWordtGemeld() {
    Venster v;
    TMainForm& f = v.form;
    QTest::keyClicks(f.NaamSpeler1Edit, QStringLiteral("Anna"));
    v.KiesOnderwerp(0);
    v.platform.Trek = [](int) -> int { throw std::runtime_error("kapot"); };
    v.Klik(f.StartKwisButton);
    QCOMPARE(v.platform.Meldingen.size(), std::size_t{1});
    QCOMPARE(v.platform.Meldingen.at(0), std::string("Fout|kapot"));
    QVERIFY(f.isVisible());
    v.platform.Trek = nullptr;
    v.Klik(f.StopDezeRondeBitBtn);
    QVERIFY(f.StartPanel->isVisible());
  }

  // A menu file that exists but cannot be read is reported at start-up,
  // and the window opens all the same.
  void OnleesbaarMenuBijStart() {
    ProgrammaMap map("Rekenen\r\n", {});
    const QString pad = map.Pad(QStringLiteral("MENUS/MENUS.TXT"));
    QFile menu(pad);
    QVERIFY(menu.setPermissions({}));
    if (menu.open(QIODevice::ReadOnly)) {
      // This user reads every file: take one whose reading fails instead.
      menu.close();
      QVERIFY(QFile::remove(pad));
      QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), pad));
    }
    GescriptPlatform platform;
    TMainForm form(map.ExeNaam(), &platform);
    QCOMPARE(platform.Meldingen.size(), std::size_t{1});
    QVERIFY(platform.Meldingen.at(0).rfind("Fout|", 0) == 0);
    QVERIFY(form.StartPanel->isVisibleTo(&form));
    QVERIFY(!form.StartKwisButton->isEnabled());
    QVERIFY(form.NaamSpeler1Edit->isEnabled());
  }

  // The stop-program button closes the window.
  void StopProgramma() {
    Venster v;
    QVERIFY(QTest::qWaitForWindowExposed(&v.form));
    v.Klik(v.form.StopProgrammaBitBtn);
    QVERIFY(!v.form.isVisible());
  }
};

}  // namespace quiz

QTEST_MAIN(quiz::SpelTest)
#include "SpelTest.moc"
