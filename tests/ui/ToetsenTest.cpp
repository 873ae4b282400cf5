// A round played with the keyboard alone: the name typed, the subject chosen
// in the menu bar with Alt and the arrows, the start button pressed from the
// keyboard, every answer given with 1, 2, 3 or A, B, C and every next
// question with Enter, Space or the right arrow; the round ends with Tab to
// the stop button and Space. The arrow and the answer keys never press a
// focused stop button.
#include "Hulp.h"

#include "ui/Besturingen.h"
#include "ui/Quiz.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace quiz {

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
};

}  // namespace quiz

QTEST_MAIN(quiz::ToetsenTest)
#include "ToetsenTest.moc"
