// The main window's layout: where every screen and control stands, in
// pixels, how the screens share MainPanel, the colours and fonts, the
// pictures' transparency, the focus order and the start-up state.
#include "SommenVenster.h"

#include "core/Indeling.h"
#include "ui/Besturingen.h"
#include "ui/Quiz.h"
#include "ui/VensterPlatform.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

namespace quiz {

class IndelingTest : public QObject {
  Q_OBJECT

 private slots:
  // MainPanel is centred on the screen's width and raised 50 pixels from
  // the middle of its height; it never goes above or left of the client area.
  void MainPanelStaatOpZijnPlaats_data() {
    QTest::addColumn<QSize>("scherm");
    QTest::addColumn<QPoint>("plaats");
    QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(132, 64);
    QTest::newRow("1280x1024") << QSize(1280, 1024) << QPoint(260, 192);
    QTest::newRow("1280x800") << QSize(1280, 800) << QPoint(260, 80);
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(580, 220);
    QTest::newRow("761 wide: half a pixel is dropped") << QSize(761, 1024) << QPoint(0, 192);
    QTest::newRow("759 wide: -1 div 2 is 0") << QSize(759, 1024) << QPoint(0, 192);
    QTest::newRow("800x600: top would be -20") << QSize(800, 600) << QPoint(20, 0);
    QTest::newRow("640x480: both would be below 0") << QSize(640, 480) << QPoint(0, 0);
  }
  void MainPanelStaatOpZijnPlaats() {
    QFETCH(QSize, scherm);
    QFETCH(QPoint, plaats);
    QCOMPARE(MainPanelPlaats(scherm), plaats);
  }

  // Every control of the start screen at its place within its parent.
  void StartschermIndeling_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("ouder");
    QTest::addColumn<QRect>("vak");
    QTest::newRow("MainPanel size") << "MainPanel"
                                    << "MainFormOppervlak" << QRect(0, 0, 760, 540);
    QTest::newRow("StartPanel") << "StartPanel"
                                << "MainPanel" << QRect(1, 1, 758, 538);
    QTest::newRow("Panel8") << "Panel8"
                            << "StartPanel" << QRect(1, 1, 756, 129);
    QTest::newRow("StartMiddenPanel") << "StartMiddenPanel"
                                      << "StartPanel" << QRect(1, 130, 756, 280);
    QTest::newRow("Panel10") << "Panel10"
                             << "StartPanel" << QRect(1, 410, 756, 127);
    QTest::newRow("GekozenCategorieLabel") << "GekozenCategorieLabel"
                                           << "StartMiddenPanel" << QRect(32, 240, 697, 25);
    QTest::newRow("AantalSpelersRadioGroup") << "AantalSpelersRadioGroup"
                                             << "StartMiddenPanel" << QRect(32, 16, 297, 105);
    QTest::newRow("NaamSpeler1Edit") << "NaamSpeler1Edit"
                                     << "StartMiddenPanel" << QRect(160, 152, 169, 27);
    QTest::newRow("NaamSpeler2Edit") << "NaamSpeler2Edit"
                                     << "StartMiddenPanel" << QRect(160, 184, 169, 27);
    QTest::newRow("HerhaalFoutenCheckBox") << "HerhaalFoutenCheckBox"
                                           << "StartMiddenPanel" << QRect(352, 16, 361, 33);
    QTest::newRow("StartKwisButton") << "StartKwisButton"
                                     << "Panel10" << QRect(24, 35, 305, 49);
    QTest::newRow("StopProgrammaBitBtn") << "StopProgrammaBitBtn"
                                         << "Panel10" << QRect(632, 14, 97, 97);
  }
  void StartschermIndeling() {
    QFETCH(QString, naam);
    QFETCH(QString, ouder);
    QFETCH(QRect, vak);
    SommenVenster v;
    auto* w = v.form.findChild<QWidget*>(naam);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), ouder);
    if (naam == QLatin1String("MainPanel")) {
      QCOMPARE(w->size(), vak.size());
    } else {
      QCOMPARE(w->geometry(), vak);
    }
    QVERIFY(w->isVisibleTo(&v.form));
  }

  // The controls of the quiz screen, placed once the round has started.
  void KwisschermIndeling_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("ouder");
    QTest::addColumn<QRect>("vak");
    const auto rij = [](const char* naam, const char* ouder, QRect vak) {
      QTest::newRow(naam) << QString::fromLatin1(naam) << QString::fromLatin1(ouder) << vak;
    };
    rij("VraagEnAntwoordPanel", "MainPanel", QRect(1, 1, 472, 423));
    rij("ControllPanel", "MainPanel", QRect(473, 1, 286, 423));
    rij("ScorePanel", "MainPanel", QRect(1, 424, 758, 115));
    rij("KwisInfoLabel", "VraagEnAntwoordPanel", QRect(26, 356, 401, 53));
    rij("KwisCategorieLabel", "VraagEnAntwoordPanel", QRect(26, 12, 400, 37));
    rij("Panelvraag", "VraagEnAntwoordPanel", QRect(25, 52, 400, 109));
    rij("Labelvraag", "Panelvraag", QRect(3, 3, 394, 103));
    rij("Panellaba", "VraagEnAntwoordPanel", QRect(26, 184, 399, 40));
    rij("Labela", "Panellaba", QRect(4, 4, 391, 32));
    rij("Panellabb", "VraagEnAntwoordPanel", QRect(26, 240, 399, 40));
    rij("Labelb", "Panellabb", QRect(4, 4, 391, 32));
    rij("Panellabc", "VraagEnAntwoordPanel", QRect(26, 296, 399, 40));
    rij("Labelc", "Panellabc", QRect(4, 4, 391, 32));
    rij("Panel2", "ControllPanel", QRect(32, 12, 121, 33));
    rij("NogTeDoenPanel", "ControllPanel", QRect(160, 52, 105, 33));
    rij("Panel7", "ControllPanel", QRect(216, 104, 49, 33));
    rij("AantalFoutSpeler2Panel", "ControllPanel", QRect(216, 184, 49, 33));
    rij("Panel5", "ControllPanel", QRect(32, 256, 233, 113));
    rij("VolgendeVraagBitBtn", "ControllPanel", QRect(40, 264, 97, 97));
    rij("StopDezeRondeBitBtn", "ControllPanel", QRect(160, 264, 97, 97));
    rij("GrotPanel1", "ScorePanel", QRect(24, 8, 697, 33));
    rij("NaamSpeler1Label", "GrotPanel1", QRect(0, 0, 129, 34));
    rij("GrotImage1a", "GrotPanel1", QRect(532, 0, 40, 33));
    rij("GrotImage1b", "GrotPanel1", QRect(572, 0, 125, 33));
    rij("Rups1Speler1", "GrotPanel1", QRect(129, 0, 33, 33));
    rij("Rups2Speler1", "GrotPanel1", QRect(129, 0, 33, 33));
    rij("GrotPanel2", "ScorePanel", QRect(24, 64, 697, 33));
    rij("GrotImage2a", "GrotPanel2", QRect(532, 0, 40, 33));
    rij("GrotImage2b", "GrotPanel2", QRect(572, 0, 125, 33));
    rij("NaamSpeler2Label", "GrotPanel2", QRect(0, 0, 129, 34));
  }
  void KwisschermIndeling() {
    QFETCH(QString, naam);
    QFETCH(QString, ouder);
    QFETCH(QRect, vak);
    SommenVenster v;
    v.NaarKwisScherm();
    auto* w = v.form.findChild<QWidget*>(naam);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), ouder);
    QCOMPARE(w->geometry(), vak);
  }

  // One screen at a time: the start screen hides the quiz screen's three
  // panels, the quiz screen hides the start panel, and back again.
  void SchermenWisselen() {
    SommenVenster v;
    const auto zichtbaar = [&v](QWidget* w) { return w->isVisibleTo(&v.form); };
    QVERIFY(zichtbaar(v.form.StartPanel));
    QVERIFY(!zichtbaar(v.form.VraagEnAntwoordPanel));
    QVERIFY(!zichtbaar(v.form.ControllPanel));
    QVERIFY(!zichtbaar(v.form.ScorePanel));
    v.NaarKwisScherm();
    QVERIFY(!zichtbaar(v.form.StartPanel));
    QVERIFY(zichtbaar(v.form.VraagEnAntwoordPanel) && zichtbaar(v.form.ControllPanel) &&
            zichtbaar(v.form.ScorePanel));
    QVERIFY(!zichtbaar(v.form.GrotPanel2));  // one player
    QTest::mouseClick(v.form.StopDezeRondeBitBtn, Qt::LeftButton);
    QVERIFY(zichtbaar(v.form.StartPanel));
    QCOMPARE(v.form.StartPanel->geometry(), QRect(1, 1, 758, 538));
    QVERIFY(!zichtbaar(v.form.VraagEnAntwoordPanel));
  }

  // Bevels, colours and fonts that the screens are recognised by.
  void KleurenBevelsEnLetters() {
    SommenVenster v;
    v.NaarKwisScherm();
    const QColor teal(0, 128, 128);
    QCOMPARE(v.form.GrotPanel1->Kleur(), teal);
    QCOMPARE(v.form.GrotPanel1->Buiten(), BevelStijl::Geen);
    QCOMPARE(v.form.Labelvraag->Kleur(), QColor(255, 255, 0));
    QCOMPARE(v.form.Labela->Kleur(), QColor(255, 255, 0));
    QCOMPARE(v.form.Panelvraag->Buiten(), BevelStijl::Verlaagd);
    QCOMPARE(v.form.Panelvraag->BevelBreedte(), 3);
    QCOMPARE(v.form.Panellaba->Buiten(), BevelStijl::Verlaagd);
    QCOMPARE(v.form.Panellaba->Binnen(), BevelStijl::Verhoogd);
    QCOMPARE(v.form.Panellaba->BevelBreedte(), 2);
    QCOMPARE(v.form.MainPanel->Buiten(), BevelStijl::Verhoogd);
    QCOMPARE(v.form.MainPanel->BevelBreedte(), 1);

    QCOMPARE(v.form.Label3->font().pixelSize(), 17);
    QCOMPARE(v.form.NaamSpeler1Edit->font().pixelSize(), 17);
    QCOMPARE(v.form.KwisCategorieLabel->font().pixelSize(), 15);
    QCOMPARE(v.form.Panel2->font().pixelSize(), 15);
    QVERIFY(v.form.Panel2->font().bold());
    QVERIFY(!v.form.AantalVragenPanel->font().bold());
    QCOMPARE(v.form.Panel2->text(), QStringLiteral("Antal vragen"));

    // What is drawn: the window's silver, the teal track, the yellow
    // caterpillar at the start of it (its body on row 28), teal showing
    // through the caterpillar picture above its body, the green hill.
    v.form.resize(1024, 700);
    v.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.form));
    const QImage beeld = v.form.grab().toImage();
    const QPoint spoor = v.form.GrotPanel1->mapTo(&v.form, QPoint(0, 0));
    QCOMPARE(KleurOp(beeld, v.form.MainPanel->mapTo(&v.form, QPoint(-5, 5))), QColor(192, 192, 192));
    QCOMPARE(KleurOp(beeld, spoor + QPoint(300, 16)), teal);
    QCOMPARE(KleurOp(beeld, spoor + QPoint(129 + 3, 28)), QColor(255, 255, 0));
    QCOMPARE(KleurOp(beeld, spoor + QPoint(129 + 3, 5)), teal);
    QCOMPARE(KleurOp(beeld, spoor + QPoint(620, 25)), QColor(0, 255, 0));
    QCOMPARE(KleurOp(beeld, v.form.Labela->mapTo(&v.form, QPoint(380, 20))), QColor(255, 255, 0));
  }

  // On a screen of any pixel density the pictures are sharp pixel art: each
  // of their pixels a block of screen pixels of its exact colour, at the
  // layout's place and size. (Also run at 150 % and 200 %.)
  void PlaatjesScherp() {
    SommenVenster v;
    v.NaarKwisScherm();
    v.form.resize(1024, 700);
    v.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.form));
    const QImage beeld = v.form.grab().toImage();
    QCOMPARE(beeld.size(), (QSizeF(v.form.size()) * v.form.devicePixelRatioF()).toSize());
    const auto vak = [&v](QWidget* w, QRect binnen) { return QRect(w->mapTo(&v.form, binnen.topLeft()), binnen.size()); };
    struct Geval {
      const char* naam;
      QRect vak;
      QString bron;
      bool transparant;
    };
    const Geval gevallen[] = {
        {"caterpillar", vak(v.form.Rups1Speler1, v.form.Rups1Speler1->rect()), ":/rups1-speler1.xpm", true},
        {"hill, left", vak(v.form.GrotImage1a, v.form.GrotImage1a->rect()), ":/grot-a.xpm", false},
        {"hill, right", vak(v.form.GrotImage1b, v.form.GrotImage1b->rect()), ":/grot-b.xpm", false},
        {"stop button", vak(v.form.StopDezeRondeBitBtn, QRect(8, 8, 80, 80)), ":/stop.xpm", true},
    };
    for (const Geval& g : gevallen) {
      const QImage bron = LaadPlaatje(g.bron, g.transparant).toImage();
      QCOMPARE(g.vak.size(), bron.size());
      const QString fout = PixelKunstFout(beeld, g.vak, bron);
      QVERIFY2(fout.isEmpty(), qPrintable(QString::fromLatin1(g.naam) + QStringLiteral(": ") + fout));
    }
  }

  // The labels that take the size of their text do so; the instructions wrap
  // within their width.
  void LabelsPassenOpHunTekst() {
    SommenVenster v;
    for (Tekstlabel* l : {v.form.Label1, v.form.Label2, v.form.Label3}) {
      const QFontMetricsF fm(l->font());
      QVERIFY2(l->width() >= fm.horizontalAdvance(l->text()), qPrintable(l->objectName()));
      QVERIFY2(l->width() <= fm.horizontalAdvance(l->text()) + 1, qPrintable(l->objectName()));
      QCOMPARE(l->height(), 19);
    }
    QCOMPARE(v.form.Label3->pos(), QPoint(24, 16));
    QCOMPARE(v.form.Label4->width(), 677);
    QCOMPARE(v.form.Label4->height() % 19, 0);
    QVERIFY(v.form.Label4->height() >= 57);
    QVERIFY(v.form.Label1->geometry().right() < v.form.NaamSpeler1Edit->x());
  }

  // A picture's transparent colour is that of its bottom-left pixel.
  void PlaatjeIsDoorzichtigInZijnHoekkleur() {
    const QImage rups = LaadPlaatje(QStringLiteral(":/rups1-speler1.xpm"), true).toImage();
    QCOMPARE(rups.size(), QSize(33, 33));
    QCOMPARE(qAlpha(rups.pixel(0, 32)), 0);
    QCOMPARE(qAlpha(rups.pixel(16, 5)), 0);
    QCOMPARE(rups.pixelColor(3, 28), QColor(255, 255, 0));
    const QImage heuvel = LaadPlaatje(QStringLiteral(":/grot-a.xpm"), false).toImage();
    QCOMPARE(heuvel.size(), QSize(40, 33));
    QCOMPARE(qAlpha(heuvel.pixel(0, 32)), 255);
    const QImage pijl = LaadPlaatje(QStringLiteral(":/pijl.xpm"), true).toImage();
    QCOMPARE(qAlpha(pijl.pixel(0, 79)), 0);
    QCOMPARE(pijl.pixelColor(20, 40), QColor(0, 0, 255));
  }

  // At start-up: one player, the repeat box ticked, the second name box and
  // the start button disabled, the caption and the focus in the first name.
  void BeginToestand() {
    SommenVenster v;
    v.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&v.form));
    QCOMPARE(v.form.windowTitle(), QStringLiteral("ZIVANTO - Quiz"));
    QVERIFY(!v.form.windowIcon().isNull());
    QVERIFY(v.form.AantalSpelersRadioGroup->Knop(0)->isChecked());
    QCOMPARE(v.form.AantalSpelersRadioGroup->Knop(0)->text(), QStringLiteral("1 speler"));
    QCOMPARE(v.form.AantalSpelersRadioGroup->Knop(1)->text(), QStringLiteral("2 spelers"));
    QCOMPARE(v.form.AantalSpelersRadioGroup->property("text").toString(), QStringLiteral("Aantal spelers"));
    QVERIFY(v.form.HerhaalFoutenCheckBox->isChecked());
    QVERIFY(!v.form.NaamSpeler2Edit->isEnabled());
    QVERIFY(!v.form.StartKwisButton->isEnabled());
    QCOMPARE(v.form.GekozenCategorieLabel->text(), QString());
    QCOMPARE(QApplication::focusWidget(), v.form.NaamSpeler1Edit);
  }

  // The name boxes refuse a 16th character.
  void NaamHoogstens15Tekens() {
    SommenVenster v;
    QTest::keyClicks(v.form.NaamSpeler1Edit, QStringLiteral("abcdefghijklmnop"));
    QCOMPARE(v.form.NaamSpeler1Edit->text(), QStringLiteral("abcdefghijklmno"));
    QCOMPARE(v.form.Spel().Beeld.NaamSpeler1Edit.Tekst, std::string("abcdefghijklmno"));
    QCOMPARE(v.form.NaamSpeler2Edit->maxLength(), 15);
  }

  // The player-count group: its caption stands in the frame's top line, and
  // inside the frame the face is the panel's own colour.
  void KeuzeGroepKaderEnKleur() {
    SommenVenster v;
    KeuzeGroep* groep = v.form.AantalSpelersRadioGroup;
    const QImage beeld = v.form.StartMiddenPanel->grab().toImage();
    const QPoint o = groep->pos();
    const QRgb paneel = beeld.pixel(o.x() - 10, o.y() + 50);
    // Right of the items, inside the frame.
    QCOMPARE(QColor(beeld.pixel(o.x() + groep->width() - 30, o.y() + 60)), QColor(paneel));
    // The frame's top line, found at the group's right end.
    int lijn = 0;
    while (lijn < groep->height() && beeld.pixel(o.x() + groep->width() - 20, o.y() + lijn) == paneel) ++lijn;
    QVERIFY(lijn > 0 && lijn < groep->height() / 2);
    // The caption's dark pixels lie both above and below that line.
    const auto donker = [&](int van, int tot) {
      for (int y = van; y < tot; ++y) {
        for (int x = 8; x < 100; ++x) {
          if (qGray(beeld.pixel(o.x() + x, o.y() + y)) < 100) return true;
        }
      }
      return false;
    };
    QVERIFY(donker(0, lijn));
    QVERIFY(donker(lijn + 1, lijn + 4));
  }

  // The repeat box's caption is whole at the desktop's pixel density: it
  // ends where it ends in a box with room to spare, and the box is never
  // narrower than the layout's 361 pixels. (Also run at 120 dpi.)
  void VinkvakOpschriftHeel() {
    // Qt Test holds widget tests at 96 dpi; this one takes the desktop's.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    const auto herstel = qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true); });
    SommenVenster v;
    v.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.form));
    QCheckBox* vak = v.form.HerhaalFoutenCheckBox;
    QVERIFY(vak->width() >= 361);
    QCOMPARE(vak->height(), 33);
    const auto laatsteTekstKolom = [vak] {
      const QImage beeld = vak->grab().toImage();
      int laatste = -1;
      for (int x = 0; x < beeld.width(); ++x) {
        for (int y = 0; y < beeld.height(); ++y) {
          if (qGray(beeld.pixel(x, y)) < 100) laatste = x;
        }
      }
      return laatste;
    };
    const int laatste = laatsteTekstKolom();
    const int breedte = vak->width();
    vak->resize(breedte + 200, vak->height());
    QCOMPARE(laatste, laatsteTekstKolom());
    vak->resize(breedte, vak->height());
  }

  // Tab walks the start screen in its order, passing over what is disabled,
  // and the quiz screen's two buttons.
  void Tabvolgorde() {
    SommenVenster v;
    v.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&v.form));
    v.form.Spel().MenuItemClick(v.form.Spel().Beeld.MainMenu1.at(0));
    v.form.Spel().MenuItemClick(v.form.Spel().Beeld.MainMenu1.at(0).Items.at(0));
    v.form.NaamSpeler1Edit->setFocus();
    QTest::keyClicks(v.form.NaamSpeler1Edit, QStringLiteral("Anna"));
    const auto volgende = [] {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      return QApplication::focusWidget();
    };
    // One player: the second name box is disabled and passed over.
    QCOMPARE(volgende(), v.form.AantalSpelersRadioGroup->Knop(0));
    QCOMPARE(volgende(), v.form.HerhaalFoutenCheckBox);
    QCOMPARE(volgende(), v.form.StartKwisButton);
    QCOMPARE(volgende(), v.form.StopProgrammaBitBtn);
    QCOMPARE(volgende(), v.form.NaamSpeler1Edit);
    // Two players: the second name box follows the first.
    v.form.AantalSpelersRadioGroup->Knop(1)->click();
    QVERIFY(v.form.NaamSpeler2Edit->isEnabled());
    v.form.NaamSpeler1Edit->setFocus();
    QCOMPARE(volgende(), v.form.NaamSpeler2Edit);
    QCOMPARE(volgende(), v.form.AantalSpelersRadioGroup->Knop(1));

    // One player again; Enter presses the focused start button, and on the
    // quiz screen the stop button is the one stop while the next-question
    // button is disabled.
    QTest::keyClick(v.form.AantalSpelersRadioGroup->Knop(1), Qt::Key_Up);
    QVERIFY(v.form.AantalSpelersRadioGroup->Knop(0)->isChecked());
    QVERIFY(!v.form.NaamSpeler2Edit->isEnabled());
    QCOMPARE(volgende(), v.form.HerhaalFoutenCheckBox);
    QCOMPARE(volgende(), v.form.StartKwisButton);
    QTest::keyClick(v.form.StartKwisButton, Qt::Key_Return);
    QVERIFY(v.form.VraagEnAntwoordPanel->isVisible());
    v.form.StopDezeRondeBitBtn->setFocus();
    QCOMPARE(volgende(), v.form.StopDezeRondeBitBtn);
  }

  // Texts of core are shown decoded, a carriage return starting a new line.
  void Weergave_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("Windows-1252") << QByteArray("\xe9\xe9n & tw\xe9\xe9") << QStringLiteral("\u00e9\u00e9n & tw\u00e9\u00e9");
    QTest::newRow("UTF-8") << QByteArray("\xc3\xa9\xc3\xa9n") << QStringLiteral("\u00e9\u00e9n");
    QTest::newRow("carriage return") << QByteArray("Goed\rDit was de laatste vraag.")
                                     << QStringLiteral("Goed\nDit was de laatste vraag.");
    QTest::newRow("CR LF is one line end") << QByteArray("a\r\nb") << QStringLiteral("a\nb");
  }
  void Weergave() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, tekst);
    QCOMPARE(quiz::Weergave(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))), tekst);
  }

  // The layout table that the web page places its controls from is the
  // window's own: every control it names stands where it says, inside the
  // parent it says, on the screen that shows it. Captions that the window
  // sizes to their text keep the table's place, not its size.
  void ElkeBesturingStaatWaarDeIndelingZegt() {
    SommenVenster start;
    SommenVenster kwis;
    kwis.NaarKwisScherm();
    const QStringList naarTekst = {"Label1", "Label2", "Label3", "Label4", "HerhaalFoutenCheckBox"};
    for (const indeling::Element& e : indeling::Elementen) {
      if (e.Ouder.empty()) continue;  // MainPanel: placed on the screen
      const QString naam = QString::fromLatin1(e.Naam.data(), static_cast<qsizetype>(e.Naam.size()));
      QWidget* opStart = start.form.findChild<QWidget*>(naam);
      QVERIFY2(opStart, qPrintable(naam));
      const bool startscherm = start.form.StartPanel->isAncestorOf(opStart) || opStart == start.form.StartPanel;
      QWidget* w = startscherm ? opStart : kwis.form.findChild<QWidget*>(naam);
      const QString ouder = QString::fromLatin1(e.Ouder.data(), static_cast<qsizetype>(e.Ouder.size()));
      QCOMPARE(w->parentWidget()->objectName(), ouder);
      const QRect vak(e.Plaats.Left, e.Plaats.Top, e.Plaats.Width, e.Plaats.Height);
      if (naarTekst.contains(naam)) {
        QVERIFY2(w->pos() == vak.topLeft(), qPrintable(naam));
      } else {
        QVERIFY2(w->geometry() == vak, qPrintable(naam + QStringLiteral(": ") + QString::number(w->x()) + ',' +
                                                 QString::number(w->y()) + ' ' + QString::number(w->width()) +
                                                 'x' + QString::number(w->height())));
      }
    }
  }
};

}  // namespace quiz

QTEST_MAIN(quiz::IndelingTest)
#include "IndelingTest.moc"
