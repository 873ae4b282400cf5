// The enlarged layout ("Groot scherm"): the panel, its fonts and pictures
// enlarged by one factor, and the game played on it as on the normal one.
#include "SommenVenster.h"

#include "ui/Besturingen.h"
#include "ui/Quiz.h"
#include "ui/VensterPlatform.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTest>

#include <cmath>
#include <tuple>

namespace quiz {

class SchaalTest : public QObject {
  Q_OBJECT

 private:
  static void Factoren() {
    QTest::addColumn<double>("factor");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
  }

  // Every text of the panel fits inside its control.
  static void TekstPast(Tekstlabel* l) {
    const QSize nodig = TekstGrootte(l->font(), l->text(), false, l->width());
    QVERIFY2(nodig.width() <= l->width() && nodig.height() <= l->height(),
             qPrintable(l->objectName() + QStringLiteral(" clipped")));
  }

 private slots:
  // Places, sizes, fonts and pictures are the normal layout's times the
  // factor, and no text is cut off.
  void IndelingSchaalt_data() { Factoren(); }
  void IndelingSchaalt() {
    QFETCH(double, factor);
    SommenVenster v;
    v.form.ZetSchaal(factor, QPoint(7, 9));
    QCOMPARE(v.form.MainPanel->geometry(), QRect(7, 9, qRound(760 * factor), qRound(540 * factor)));
    const auto maal = [factor](QRect r) {
      return QRect(qRound(r.x() * factor), qRound(r.y() * factor), qRound(r.width() * factor),
                   qRound(r.height() * factor));
    };
    QCOMPARE(v.form.NaamSpeler1Edit->geometry(), maal(QRect(160, 152, 169, 27)));
    QCOMPARE(v.form.StartKwisButton->geometry(), maal(QRect(24, 35, 305, 49)));
    QCOMPARE(v.form.StopProgrammaBitBtn->geometry(), maal(QRect(632, 14, 97, 97)));
    QCOMPARE(v.form.Label1->font().pixelSize(), qRound(17 * factor));
    TekstPast(v.form.Label1);
    TekstPast(v.form.Label3);

    v.NaarKwisScherm();
    QCOMPARE(v.form.Panellabb->geometry(), maal(QRect(26, 240, 399, 40)));
    QCOMPARE(v.form.Panel2->geometry(), maal(QRect(32, 12, 121, 33)));
    QCOMPARE(v.form.VolgendeVraagBitBtn->geometry(), maal(QRect(40, 264, 97, 97)));
    QCOMPARE(v.form.Panel2->font().pixelSize(), qRound(15 * factor));
    const QSize rups = LaadPlaatje(QStringLiteral(":/rups1-speler1.xpm"), true).size();
    QCOMPARE(v.form.Rups1Speler1->size(), QSize(qRound(rups.width() * factor), qRound(rups.height() * factor)));
    QCOMPARE(v.form.Rups1Speler1->x(), qRound(129 * factor));
    // The panels that fill or align keep to their parent's bevels.
    QVERIFY(v.form.MainPanel->rect().contains(v.form.ScorePanel->geometry()));
    QVERIFY(v.form.MainPanel->rect().contains(v.form.ControllPanel->geometry()));
    QVERIFY(v.form.GrotPanel1->rect().contains(v.form.GrotImage1b->geometry()));
    for (Tekstlabel* l : {v.form.Labela, v.form.Labelb, v.form.Labelc, v.form.KwisCategorieLabel}) TekstPast(l);

    // The pictures are enlarged as pixel art, also on a screen of higher
    // pixel density (this test also runs at 150 % and 200 %).
    v.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.form));
    const QImage beeld = v.form.MainPanel->grab().toImage();
    for (auto [plaatje, bron, transparant] : {std::tuple(v.form.Rups1Speler1, ":/rups1-speler1.xpm", true),
                                               std::tuple(v.form.GrotImage1b, ":/grot-b.xpm", false)}) {
      const QRect vak(plaatje->mapTo(v.form.MainPanel, QPoint(0, 0)), plaatje->size());
      const QString fout = PixelKunstFout(beeld, vak, LaadPlaatje(QString::fromLatin1(bron), transparant).toImage());
      QVERIFY2(fout.isEmpty(), qPrintable(plaatje->objectName() + QStringLiteral(": ") + fout));
    }
  }

  // A whole round at the factor: a click on an answer's centre answers it,
  // and after ten right answers the caterpillar stands in the cave.
  void RondeOpSchaal_data() { Factoren(); }
  void RondeOpSchaal() {
    QFETCH(double, factor);
    SommenVenster v;
    v.form.ZetSchaal(factor, QPoint(0, 0));
    v.form.show();
    v.NaarKwisScherm();
    TMainForm& f = v.form;
    for (int i = 1; i <= 10; ++i) {
      if (i > 1) QTest::mouseClick(f.VolgendeVraagBitBtn, Qt::LeftButton, {}, f.VolgendeVraagBitBtn->rect().center());
      QTest::mouseClick(f.Labela, Qt::LeftButton, {}, f.Labela->rect().center());
      QCOMPARE(f.AantalGoedSpeler1Panel->text(), QString::number(i));
      QTRY_VERIFY_WITH_TIMEOUT(!f.RupsTimer->isActive(), 20000);
      QCOMPARE(f.Rups1Speler1->x(), qRound(f.Spel().Beeld.Rups1Speler1.Left * factor));
    }
    QCOMPARE(f.Spel().Beeld.Rups1Speler1.Left, 129 + 10 * 44);
    const QRect grot = f.GrotImage1a->geometry().united(f.GrotImage1b->geometry());
    QVERIFY(grot.intersects(f.Rups1Speler1->geometry()));
    QVERIFY(f.Rups1Speler1->geometry().right() <= grot.right());
  }

  // The menu item (F11) fills the window and, off again, restores the
  // normal layout exactly.
  void GrootSchermAanEnUit() {
    SommenVenster v;
    v.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.form));
    const QRect normaal = v.form.MainPanel->geometry();
    const QImage normaalBeeld = v.form.MainPanel->grab().toImage();
    QVERIFY(v.form.GrootSchermItem);
    QCOMPARE(v.form.GrootSchermItem->shortcut(), QKeySequence(Qt::Key_F11));
    v.form.GrootSchermItem->trigger();
    const QWidget* oppervlak = v.form.centralWidget();
    const auto [factor, plaats] = TMainForm::VulSchaal(oppervlak->size());
    QCOMPARE(v.form.Schaal(), factor);
    QCOMPARE(v.form.MainPanel->pos(), plaats);
    QVERIFY(oppervlak->rect().contains(v.form.MainPanel->geometry()));
    // It follows the window's size: a tall window twice the panel's width
    // gets the factor 2, one 1.5 times its width 1.5.
    for (const QSize venster : {QSize(1520, 1300), QSize(1140, 1100)}) {
      v.form.resize(venster);
      QTRY_COMPARE(oppervlak->size(), QSize(venster.width(), venster.height() - v.form.menuBar()->height()));
      const double verwacht = venster.width() == 1520 ? 2.0 : 1.5;
      QCOMPARE(v.form.Schaal(), verwacht);
      QCOMPARE(v.form.MainPanel->size(), QSize(qRound(760 * verwacht), qRound(540 * verwacht)));
    }
    // The menu bar, its drop-downs and the message boxes grow with it.
    const QFont gewoon = QApplication::font(v.form.MainMenu1);
    const auto vergroot = [&](const QWidget* w) { return w->font().pointSizeF() / gewoon.pointSizeF(); };
    QCOMPARE(vergroot(v.form.MainMenu1), 1.5);
    QCOMPARE(vergroot(v.form.MainMenu1->findChild<QMenu*>(QStringLiteral("Opties"))), 1.5);
    v.form.GrootSchermItem->trigger();
    QCOMPARE(v.form.Schaal(), 1.0);
    QVERIFY(!v.form.MainMenu1->testAttribute(Qt::WA_SetFont));
    QCOMPARE(v.form.MainMenu1->font(), gewoon);
    QCOMPARE(v.form.MainPanel->geometry(), normaal);
    QCOMPARE(v.form.StartKwisButton->geometry(), QRect(24, 35, 305, 49));
    QCOMPARE(v.form.Label1->font().pixelSize(), 17);
    QVERIFY(v.form.MainPanel->grab().toImage() == normaalBeeld);
  }

  // A message box over the enlarged window is enlarged by the same factor.
  void BerichtGroeitMee() {
    SommenVenster v;
    v.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.form));
    v.form.resize(1140, 1100);
    v.form.GrootSchermItem->trigger();
    QTRY_COMPARE(v.form.Schaal(), 1.5);
    double boxFactor = 0;
    QTimer::singleShot(0, &v.form, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      boxFactor = box->font().pointSizeF() / QApplication::font(box).pointSizeF();
      box->accept();
    });
    VensterPlatform(&v.form).Melding("Fout", "Dit onderwerp heeft geen vragen");
    QCOMPARE(boxFactor, 1.5);
  }

  // The boxes of the radio buttons and the check box grow with the panel:
  // at twice the size, the box drawn left of the caption is twice as wide.
  void VakjesGroeienMee() {
    SommenVenster v;
    v.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.form));
    // The width of what is drawn from the left edge, along the middle row,
    // up to the first gap of a few background pixels.
    const auto vakBreedte = [](QWidget* w) {
      const QImage beeld = w->grab().toImage();
      const int y = beeld.height() / 2;
      const QRgb achtergrond = beeld.pixel(beeld.width() - 1, 0);
      int begin = 0;
      while (begin < beeld.width() && beeld.pixel(begin, y) == achtergrond) ++begin;
      int eind = begin, leeg = 0;
      for (int x = begin; x < beeld.width() && leeg < 3; ++x) {
        leeg = beeld.pixel(x, y) == achtergrond ? leeg + 1 : 0;
        if (leeg == 0) eind = x + 1;
      }
      return (eind - begin) / beeld.devicePixelRatio();
    };
    QRadioButton* knop = v.form.AantalSpelersRadioGroup->Knop(0);
    QCheckBox* vak = v.form.HerhaalFoutenCheckBox;
    const double knop1 = vakBreedte(knop), vak1 = vakBreedte(vak);
    QVERIFY(knop1 >= 8 && vak1 >= 8);
    v.form.ZetSchaal(2.0, QPoint(0, 0));
    QVERIFY(std::abs(vakBreedte(knop) - 2 * knop1) <= 2);
    QVERIFY(std::abs(vakBreedte(vak) - 2 * vak1) <= 2);
  }

  // The factor fills the surface on its tighter side, the panel centred.
  void VulSchaal_data() {
    QTest::addColumn<QSize>("oppervlak");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QPoint>("plaats");
    QTest::newRow("1520x1080: exactly twice") << QSize(1520, 1080) << 2.0 << QPoint(0, 0);
    QTest::newRow("1920x1080: height decides") << QSize(1920, 1080) << 2.0 << QPoint(200, 0);
    QTest::newRow("1140x1000: width decides") << QSize(1140, 1000) << 1.5 << QPoint(0, 95);
    QTest::newRow("smaller than the panel: never below 1") << QSize(640, 480) << 1.0 << QPoint(0, 0);
  }
  void VulSchaal() {
    QFETCH(QSize, oppervlak);
    QFETCH(double, factor);
    QFETCH(QPoint, plaats);
    const auto [f, p] = TMainForm::VulSchaal(oppervlak);
    QCOMPARE(f, factor);
    QCOMPARE(p, plaats);
  }
};

}  // namespace quiz

QTEST_MAIN(quiz::SchaalTest)
#include "SchaalTest.moc"
