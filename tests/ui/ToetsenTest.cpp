// A round played with the keyboard alone: the name typed, the subject chosen
// in the menu bar with Alt and the arrows, the start button pressed from the
// keyboard, every answer given with 1, 2, 3 or A, B, C and every next
// question with Enter, Space or the right arrow; the round ends with Tab to
// the stop button and Space. The arrow and the answer keys never press a
// focused stop button.
#include "Hulp.h"

#include "ui/Besturingen.h"
#include "ui/Quiz.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace quiz {

namespace {

// A window on a subject of 16 questions; every draw 0, the right answer in
// Labela.
struct Venster {
  ProgrammaMap map{"Rekenen\r\nSommen;sommen\r\n", {{QStringLiteral("sommen.txt"), ProgrammaMap::Vragen(16)}}};
  GescriptPlatform platform;
  TMainForm f{map.ExeNaam(), &platform};

  void Toon() {
    f.show();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTRY_COMPARE(QApplication::focusWidget(), f.NaamSpeler1Edit);
  }
  // A round for "Ada", started with the mouse.
  void Start() {
    Toon();
    f.NaamSpeler1Edit->setText(QStringLiteral("Ada"));
    f.MainMenu1->actions().at(0)->menu()->actions().at(0)->trigger();
    QTest::mouseClick(f.StartKwisButton, Qt::LeftButton);
    QVERIFY(f.VraagEnAntwoordPanel->isVisible());
  }
};

}  // namespace

class ToetsenTest : public QObject {
  Q_OBJECT

 private slots:
  void EenRondeMetAlleenHetToetsenbord() {
    ProgrammaMap map{"Rekenen\r\nSommen;sommen\r\n", {{QStringLiteral("sommen.txt"), ProgrammaMap::Vragen(16)}}};
    GescriptPlatform platform;
    TMainForm f{map.ExeNaam(), &platform};
    f.show();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTRY_COMPARE(QApplication::focusWidget(), f.NaamSpeler1Edit);

    // On the start screen the keys type, answer keys and Enter included.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Abc 123"));
    QCOMPARE(f.NaamSpeler1Edit->text(), QStringLiteral("Abc 123"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(f.StartPanel->isVisible());

    // The menu bar from the keyboard: Alt, Down opens the first category,
    // Enter chooses its first subject.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
    QTest::keyClick(f.MainMenu1, Qt::Key_Down);
    QMenu* uitklap = f.MainMenu1->actions().at(0)->menu();
    QTRY_VERIFY(uitklap->isVisible());
    QTest::keyClick(uitklap, Qt::Key_Return);
    QTRY_VERIFY(!uitklap->isVisible());
    QVERIFY(f.StartKwisButton->isEnabled());
    // The offscreen platform leaves the closed menu active.
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));

    // Tab to the start button and press it with Space.
    while (QApplication::focusWidget() != f.StartKwisButton) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QTest::keyClick(f.StartKwisButton, Qt::Key_Space);
    QTRY_VERIFY(f.VraagEnAntwoordPanel->isVisible());
    // Where the focus goes now is not the child's choice: Enter and Space
    // stay the quiz's keys even on a stop button.
    f.StopDezeRondeBitBtn->setFocus(Qt::OtherFocusReason);

    // Every draw is 0: the right answer stands in Labela. The keys go to
    // whichever control has the focus.
    const Qt::Key antwoordToetsen[] = {Qt::Key_1, Qt::Key_A, Qt::Key_2, Qt::Key_B, Qt::Key_3,
                                       Qt::Key_C, Qt::Key_1, Qt::Key_2, Qt::Key_A, Qt::Key_3};
    const Qt::Key volgendeToetsen[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Right, Qt::Key_Enter};
    int goed = 0;
    int fout = 0;
    for (int i = 0; i < 10; ++i) {
      QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
      // Before an answer the next-question keys do nothing.
      QTest::keyClick(doel, volgendeToetsen[i % 4]);
      QVERIFY(f.VraagEnAntwoordPanel->isVisible());
      QVERIFY(f.VraagEnAntwoordPanel->isEnabled());
      const Qt::Key toets = antwoordToetsen[i];
      const bool isGoed = toets == Qt::Key_1 || toets == Qt::Key_A;
      QTest::keyClick(doel, toets);
      isGoed ? ++goed : ++fout;
      QCOMPARE(f.AantalGoedSpeler1Panel->text(), QString::number(goed));
      QCOMPARE(f.AantalFoutSpeler1Panel->text(), QString::number(fout));
      // A second answer key is refused, as a second click is.
      QTest::keyClick(doel, Qt::Key_2);
      QCOMPARE(f.AantalFoutSpeler1Panel->text(), QString::number(fout));
      QTRY_VERIFY_WITH_TIMEOUT(!f.RupsTimer->isActive(), 20000);
      doel = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
      if (i < 9) {
        QVERIFY(f.VolgendeVraagBitBtn->isEnabled());
        QTest::keyClick(doel, volgendeToetsen[i % 4]);
        QVERIFY(!f.VolgendeVraagBitBtn->isEnabled());
        QVERIFY(f.VraagEnAntwoordPanel->isEnabled());
      }
    }
    QCOMPARE(f.NogTeDoenPanel->text(), QStringLiteral("0"));
    QVERIFY(f.KwisInfoLabel->text().endsWith(QStringLiteral("Klik op STOP")));
    // Tab to the stop button (the child's choice), then the keys that are
    // the quiz's own: none presses it. Space, the button's own key, does.
    f.StopDezeRondeBitBtn->clearFocus();
    for (int tab = 0; tab < 12 && QApplication::focusWidget() != f.StopDezeRondeBitBtn; ++tab) {
      QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), f.StopDezeRondeBitBtn);
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_1, Qt::Key_A, Qt::Key_R}) QTest::keyClick(f.StopDezeRondeBitBtn, k);
    QVERIFY(f.VraagEnAntwoordPanel->isVisible());
    QVERIFY(platform.Vragen.empty());
    QTest::keyClick(f.StopDezeRondeBitBtn, Qt::Key_Space);
    QCOMPARE(platform.Vragen.size(), std::size_t{1});  // the further round is offered
  }

  // No key sequence throws a round away. A stop button chosen with Tab
  // keeps Enter only until the child answers; after that Enter means "next
  // question", also when pressed while the caterpillar still crawls.
  void EnterNaEenAntwoordIsVolgendeVraag_data() {
    QTest::addColumn<bool>("tijdensRups");
    QTest::newRow("Enter once the next-question button is back") << false;
    QTest::newRow("Enter while the caterpillar crawls") << true;
  }
  void EnterNaEenAntwoordIsVolgendeVraag() {
    QFETCH(bool, tijdensRups);
    Venster v;
    v.Start();
    TMainForm& f = v.f;
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.StopDezeRondeBitBtn);
    QTest::keyClick(f.StopDezeRondeBitBtn, Qt::Key_2);  // wrong
    QCOMPARE(f.AantalFoutSpeler1Panel->text(), QStringLiteral("1"));
    if (!tijdensRups) QTRY_VERIFY_WITH_TIMEOUT(f.VolgendeVraagBitBtn->isEnabled(), 20000);
    QVERIFY(f.RupsTimer->isActive() == tijdensRups);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Return);
    // The next question is shown (at once, or as soon as the animation has
    // ended); the round goes on.
    QTRY_VERIFY_WITH_TIMEOUT(f.VraagEnAntwoordPanel->isEnabled(), 20000);
    QVERIFY(f.VraagEnAntwoordPanel->isVisible());
    QCOMPARE(f.NogTeDoenPanel->text(), QStringLiteral("9"));
    QVERIFY(v.platform.Vragen.empty());
    QVERIFY(QApplication::focusWidget() != f.StopDezeRondeBitBtn);
    // One Enter is one question: the queued press is used up.
    QTest::keyClick(&f, Qt::Key_1);
    QTRY_VERIFY_WITH_TIMEOUT(!f.RupsTimer->isActive(), 20000);
    QVERIFY(!f.VraagEnAntwoordPanel->isEnabled());
  }

  // On the start screen Tab never slides onto the button that ends the
  // program because the start button before it is disabled; Enter in a
  // name box moves on as Tab does. Once the start button can be pressed,
  // Tab reaches both.
  void StartschermTabEnEnter() {
    Venster v;
    v.Toon();
    TMainForm& f = v.f;
    QTest::keyClicks(f.NaamSpeler1Edit, QStringLiteral("Ada"));
    QTest::keyClick(f.NaamSpeler1Edit, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.AantalSpelersRadioGroup->Knop(0)));
    QCOMPARE(f.NaamSpeler1Edit->text(), QStringLiteral("Ada"));
    for (int tab = 0; tab < 8; ++tab) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY(QApplication::focusWidget() != f.StopProgrammaBitBtn);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(f.isVisible());
    QVERIFY(!f.Spel().Beeld.Sluiten);

    f.MainMenu1->actions().at(0)->menu()->actions().at(0)->trigger();
    QVERIFY(f.StartKwisButton->isEnabled());
    QList<QWidget*> bereikt;
    for (int tab = 0; tab < 8; ++tab) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      bereikt << QApplication::focusWidget();
    }
    QVERIFY(bereikt.contains(f.StartKwisButton));
    QVERIFY(bereikt.contains(f.StopProgrammaBitBtn));
  }

  // Alt with a letter types nothing into a name box; the letter alone does.
  void AltMetEenLetterTyptNiets() {
    Venster v;
    v.Toon();
    QTest::keyClick(v.f.NaamSpeler1Edit, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(v.f.NaamSpeler1Edit->text(), QString());
    QTest::keyClick(v.f.NaamSpeler1Edit, Qt::Key_T);
    QCOMPARE(v.f.NaamSpeler1Edit->text(), QStringLiteral("t"));
  }

  // A key held down counts once. An auto-repeated Enter on a focused button
  // does not press it; on the quiz screen, repeats of the answer and
  // next-question keys do nothing.
  void IngehoudenToetsTeltEenKeer() {
    Venster v;
    v.Toon();
    TMainForm& f = v.f;
    f.NaamSpeler1Edit->setText(QStringLiteral("Ada"));
    f.MainMenu1->actions().at(0)->menu()->actions().at(0)->trigger();
    f.StartKwisButton->setFocus(Qt::TabFocusReason);
    const auto herhaal = [](QWidget* w, Qt::Key toets) {
      QKeyEvent e(QEvent::KeyPress, toets, Qt::NoModifier, QString(), true);
      QApplication::sendEvent(w, &e);
    };
    herhaal(f.StartKwisButton, Qt::Key_Return);
    QVERIFY(f.StartPanel->isVisible());
    QTest::keyClick(f.StartKwisButton, Qt::Key_Return);
    QVERIFY(f.VraagEnAntwoordPanel->isVisible());

    herhaal(&f, Qt::Key_1);
    QVERIFY(f.VraagEnAntwoordPanel->isEnabled());
    QTest::keyClick(&f, Qt::Key_1);
    QTRY_VERIFY_WITH_TIMEOUT(f.VolgendeVraagBitBtn->isEnabled(), 20000);
    herhaal(&f, Qt::Key_Return);
    QVERIFY(f.VolgendeVraagBitBtn->isEnabled());
    QCOMPARE(f.NogTeDoenPanel->text(), QStringLiteral("9"));
  }

  // After Yes in the real further-round box, Tab reaches the round's stop
  // button and chooses it, so that Space presses it.
  void NaJaIsStopMetTabTeBereiken() {
    // Every answer is right whatever the draw: 15 questions, a round of 10,
    // 5 left for a further round.
    QByteArray vragen;
    for (int i = 0; i < 15; ++i) vragen += "goed;goed;goed;vraag " + QByteArray::number(i) + "\r\n";
    ProgrammaMap map{"Rekenen\r\nSommen;sommen\r\n", {{QStringLiteral("sommen.txt"), vragen}}};
    TMainForm f{map.ExeNaam()};
    f.show();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.NaamSpeler1Edit->setText(QStringLiteral("Ada"));
    f.MainMenu1->actions().at(0)->menu()->actions().at(0)->trigger();
    QTest::mouseClick(f.StartKwisButton, Qt::LeftButton);
    for (int i = 0; i < 10; ++i) {
      QTest::keyClick(&f, Qt::Key_1);
      if (i < 9) QTest::keyClick(&f, Qt::Key_Return);  // kept until the button is back
      QTRY_VERIFY_WITH_TIMEOUT(!f.RupsTimer->isActive(), 20000);
    }
    QCOMPARE(f.NogTeDoenPanel->text(), QStringLiteral("0"));
    // Yes in the real box, pressed as soon as it is open.
    QTimer ja;
    connect(&ja, &QTimer::timeout, &f, [&] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        ja.stop();
        QTest::keyClick(box, Qt::Key_Return);
      }
    });
    ja.start(0);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.StopDezeRondeBitBtn);
    QTest::keyClick(f.StopDezeRondeBitBtn, Qt::Key_Space);
    QVERIFY(f.VraagEnAntwoordPanel->isVisible());
    // The window manager activates the window again.
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(f.NogTeDoenPanel->text(), QStringLiteral("5"));

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), f.StopDezeRondeBitBtn);
    QTest::keyClick(f.StopDezeRondeBitBtn, Qt::Key_Space);
    QVERIFY(f.StartPanel->isVisible());
  }

  // With the menu bar opened by Alt, the right arrow walks its menus and is
  // not the next-question key.
  void PijlRechtsInDeMenubalk() {
    Venster v;
    v.Start();
    TMainForm& f = v.f;
    QTest::keyClick(&f, Qt::Key_1);
    QTRY_VERIFY_WITH_TIMEOUT(f.VolgendeVraagBitBtn->isEnabled(), 20000);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Alt);
    QTRY_VERIFY(f.MainMenu1->activeAction());
    QAction* eerste = f.MainMenu1->activeAction();
    QTest::keyClick(f.MainMenu1, Qt::Key_Right);
    QVERIFY(f.MainMenu1->activeAction() != eerste);
    QVERIFY(f.VolgendeVraagBitBtn->isEnabled());
    QVERIFY(!f.VraagEnAntwoordPanel->isEnabled());
  }

  // With a screen reader, Qt's accessibility bridge hands the window a copy
  // of every key once the screen reader has seen it, often after the real
  // key was released. Alt opens the menu bar once, whichever of the real Alt
  // and its copy gets there: the copy must not close the menu bar that the
  // real Alt opened, and opens it when copies of keys typed before came
  // between the real Alt's press and release. Down then opens the first
  // category.
  void AltEnZijnKopieOpenenDeMenubalkEenKeer_data() {
    QTest::addColumn<bool>("getypteKopie");
    QTest::newRow("the real Alt opens") << false;
    QTest::newRow("the copy opens") << true;
  }
  void AltEnZijnKopieOpenenDeMenubalkEenKeer() {
    QFETCH(bool, getypteKopie);
    Venster v;
    v.Toon();
    TMainForm& f = v.f;
    // Sent, not spontaneous: as the bridge's copies come.
    const auto kopie = [&](QEvent::Type soort, Qt::Key toets, Qt::KeyboardModifiers m, const QString& tekst = {}) {
      QKeyEvent e(soort, toets, m, tekst);
      QCoreApplication::sendEvent(f.windowHandle(), &e);
    };
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt);
    if (getypteKopie) {
      kopie(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
      kopie(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    }
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
    QCOMPARE(f.MainMenu1->activeAction() != nullptr, !getypteKopie);
    kopie(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    kopie(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QVERIFY(f.MainMenu1->activeAction());
    QTest::keyClick(f.MainMenu1, Qt::Key_Down);
    QMenu* uitklap = f.MainMenu1->actions().at(0)->menu();
    QTRY_VERIFY(uitklap->isVisible());
    QTest::keyClick(uitklap, Qt::Key_Escape);
  }

  // F10 opens the first menu; a second F10 (the bridge's copy) keeps it open.
  void F10OpentHetEersteMenu() {
    Venster v;
    v.Toon();
    QMenu* uitklap = v.f.MainMenu1->actions().at(0)->menu();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTRY_VERIFY(uitklap->isVisible());
    QKeyEvent kopie(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QCoreApplication::sendEvent(v.f.windowHandle(), &kopie);
    QVERIFY(uitklap->isVisible());
    QTest::keyClick(uitklap, Qt::Key_Escape);
  }

  // The answers show the letters that the keys name once a key has
  // answered; a round played with the mouse alone shows none.
  void LettersBijDeAntwoorden() {
    Venster v;
    v.Start();
    TMainForm& f = v.f;
    const Tekstlabel* labels[] = {f.Labela, f.Labelb, f.Labelc};
    QTest::mouseClick(f.Labela, Qt::LeftButton);
    for (const Tekstlabel* l : labels) QVERIFY(l->Letter().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(f.VolgendeVraagBitBtn->isEnabled(), 20000);
    QTest::mouseClick(f.VolgendeVraagBitBtn, Qt::LeftButton);
    QTest::keyClick(&f, Qt::Key_B);
    QCOMPARE(f.Labela->Letter(), QStringLiteral("A"));
    QCOMPARE(f.Labelb->Letter(), QStringLiteral("B"));
    QCOMPARE(f.Labelc->Letter(), QStringLiteral("C"));
    // The letter stands before the answer's text, which moves right.
    const QImage beeld = f.Labela->grab().toImage();
    bool inkt = false;
    for (int x = 0; x < 8 && !inkt; ++x) {
      for (int y = 0; y < beeld.height() && !inkt; ++y) inkt = QColor(beeld.pixel(x, y)).value() < 100;
    }
    QVERIFY(inkt);
  }
};

}  // namespace quiz

QTEST_MAIN(quiz::ToetsenTest)
#include "ToetsenTest.moc"
