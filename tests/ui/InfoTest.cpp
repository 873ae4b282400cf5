// The Info dialog: its layout at 120 dpi and scaled to other densities, its
// texts fitting their labels, and how it closes: by OK, Enter or the close
// box, never by Escape.
#include "ui/Besturingen.h"
#include "ui/Kwisinfo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include <cmath>

namespace quiz {

class InfoTest : public QObject {
  Q_OBJECT

 private slots:
  // The places and sizes hold at 120 dpi; at 96 dpi everything is 4/5.
  void Indeling_data() {
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QSize>("venster");
    QTest::addColumn<QRect>("panel1");
    QTest::addColumn<QRect>("ok");
    QTest::addColumn<QRect>("productName");
    QTest::addColumn<QRect>("notice");
    QTest::addColumn<QRect>("icoon");
    QTest::addColumn<int>("letter");
    QTest::newRow("120 dpi") << 120.0 << QSize(405, 260) << QRect(10, 10, 383, 191) << QRect(147, 215, 96, 33)
                             << QRect(70, 44, 307, 23) << QRect(10, 156, 183, 23) << QRect(10, 10, 32, 32) << 15;
    QTest::newRow("96 dpi") << 96.0 << QSize(324, 208) << QRect(8, 8, 306, 153) << QRect(118, 172, 77, 26)
                            << QRect(56, 35, 246, 18) << QRect(8, 125, 146, 18) << QRect(8, 8, 26, 26) << 12;
    QTest::newRow("144 dpi") << 144.0 << QSize(486, 312) << QRect(12, 12, 460, 229) << QRect(176, 258, 115, 40)
                             << QRect(84, 53, 368, 28) << QRect(12, 187, 220, 28) << QRect(12, 12, 38, 38) << 18;
  }
  void Indeling() {
    QFETCH(double, dpi);
    QFETCH(QSize, venster);
    QFETCH(QRect, panel1);
    QFETCH(QRect, ok);
    QFETCH(QRect, productName);
    QFETCH(QRect, notice);
    QFETCH(QRect, icoon);
    QFETCH(int, letter);
    TQuizInfo info(nullptr, dpi);
    QCOMPARE(info.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(info.size(), venster);
    QCOMPARE(info.minimumSize(), venster);
    QCOMPARE(info.maximumSize(), venster);
    QVERIFY(!(info.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(info.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(info.Panel1->geometry(), panel1);
    QCOMPARE(info.OKButton->geometry(), ok);
    QCOMPARE(info.ProductName->geometry(), productName);
    QCOMPARE(info.Notice->geometry(), notice);
    QCOMPARE(info.ProgramIcon->geometry(), icoon);
    QCOMPARE(info.ProductName->font().pixelSize(), letter);
    QVERIFY(info.ProductName->font().bold());
    QCOMPARE(info.Panel1->Kleur(), QColor(192, 192, 192));
    QCOMPARE(info.Panel1->Buiten(), BevelStijl::Verlaagd);
    QCOMPARE(info.Panel1->Binnen(), BevelStijl::Verhoogd);
    QCOMPARE(info.OKButton->text(), QStringLiteral("OK"));
    QVERIFY(info.OKButton->isDefault());

    // Every text holds one line within its label.
    for (Tekstlabel* l : {info.Label2, info.ProductName, info.Version, info.Label1, info.Notice}) {
      QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width(), qPrintable(l->objectName()));
    }
    QCOMPARE(info.Label2->text(), QStringLiteral("ZIVANTO"));
    QCOMPARE(info.Version->text(), QStringLiteral("Quiz"));
    QCOMPARE(info.Label1->text(), QStringLiteral("Versie 1.0"));
  }

  // Where the desktop's density makes Qt scale the window, the dialog keeps
  // the size in screen pixels that its own scaling gives at that density
  // (96 dpi times the desktop's factor): it is not scaled twice. (Also run at
  // 150 % and 200 %.)
  void OpDeDichtheidVanHetBureaublad() {
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    const auto herstel = qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true); });
    const qreal factor = QGuiApplication::primaryScreen()->devicePixelRatio();
    TQuizInfo info(nullptr);
    // Rounded twice, to layout pixels and then to screen pixels, a size may
    // be one screen pixel off.
    const auto omtrent = [](double scherm, int verwacht) { return std::abs(scherm - verwacht) < 1.5; };
    QVERIFY(omtrent(info.width() * factor, TQuizInfo::Geschaald(405, 96 * factor)));
    QVERIFY(omtrent(info.height() * factor, TQuizInfo::Geschaald(260, 96 * factor)));
    QVERIFY(omtrent(info.OKButton->width() * factor, TQuizInfo::Geschaald(96, 96 * factor)));
    QVERIFY(omtrent(info.ProductName->font().pixelSize() * factor, TQuizInfo::Geschaald(15, 96 * factor)));
  }

  // With Groot scherm the dialog grows as the panel does, within the screen.
  void GrootScherm() {
    QCOMPARE(TQuizInfo::Vergroting(2.0, QSize(1920, 1080), 96), 2.0);
    QCOMPARE(TQuizInfo::Vergroting(0.8, QSize(1920, 1080), 96), 1.0);
    const double past = TQuizInfo::Vergroting(4.0, QSize(1024, 768), 96);
    QVERIFY(past > 1.0 && past < 4.0);
    TQuizInfo info(nullptr, 96 * past);
    QVERIFY(info.width() <= 1024 && info.height() <= 768);
    QVERIFY(info.width() > 0.9 * 1024 || info.height() > 0.9 * 768);
  }

  // OK has the focus; Escape leaves the dialog open, Enter closes it with
  // OK, and so does the OK button; the close box closes it too.
  void Sluiten() {
    {
      TQuizInfo info(nullptr, 96);
      info.show();
      QVERIFY(QTest::qWaitForWindowActive(&info));
      QCOMPARE(QApplication::focusWidget(), info.OKButton);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QVERIFY(info.isVisible());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QVERIFY(!info.isVisible());
      QCOMPARE(info.result(), int(QDialog::Accepted));
    }
    {
      TQuizInfo info(nullptr, 96);
      info.show();
      QVERIFY(QTest::qWaitForWindowActive(&info));
      QTest::keyClick(&info, Qt::Key_Enter);
      QVERIFY(!info.isVisible());
    }
    {
      TQuizInfo info(nullptr, 96);
      info.show();
      QVERIFY(QTest::qWaitForWindowExposed(&info));
      QTest::mouseClick(info.OKButton, Qt::LeftButton);
      QVERIFY(!info.isVisible());
      QCOMPARE(info.result(), int(QDialog::Accepted));
    }
    {
      TQuizInfo info(nullptr, 96);
      info.show();
      QVERIFY(QTest::qWaitForWindowExposed(&info));
      QVERIFY(info.close());
      QVERIFY(!info.isVisible());
    }
  }
};

}  // namespace quiz

QTEST_MAIN(quiz::InfoTest)
#include "InfoTest.moc"
