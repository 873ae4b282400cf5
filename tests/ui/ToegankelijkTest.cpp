// The window as a screen reader sees it through Qt's accessibility layer:
// roles, Dutch names and descriptions of the controls the children use, the
// answers pressable as buttons, and the verdict announced as the description
// of the control that has the focus.
#include "Hulp.h"

#include "ui/Besturingen.h"
#include "ui/Quiz.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace quiz {

namespace {

struct Venster {
  ProgrammaMap map{"Rekenen\r\nSommen;sommen\r\n", {{QStringLiteral("sommen.txt"), ProgrammaMap::Vragen(16)}}};
  GescriptPlatform platform;
  TMainForm f{map.ExeNaam(), &platform};

  // A round for "Ada" started; every draw 0, the right answer in Labela.
  void Start() {
    f.show();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.NaamSpeler1Edit->setText(QStringLiteral("Ada"));
    f.MainMenu1->actions().at(0)->menu()->actions().at(0)->trigger();
    QTest::mouseClick(f.StartKwisButton, Qt::LeftButton);
    QVERIFY(f.VraagEnAntwoordPanel->isVisible());
  }
};

QAccessibleInterface* Iface(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

}  // namespace

class ToegankelijkTest : public QObject {
  Q_OBJECT

 private slots:

  // After one right answer: each control's role, name and description.
  void NamenEnRollen_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("rol");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("beschrijving");
    const int knop = QAccessible::Button;
    const int tekst = QAccessible::StaticText;
    QTest::newRow("question") << "Labelvraag" << tekst << "Vraag: vraag 0"
                              << "Klik op de vraag of druk op R om hem nog eens te horen";
    QTest::newRow("answer A, chosen") << "Labela" << knop << "Antwoord A: goed 0" << "Gekozen, goed";
    QTest::newRow("answer B") << "Labelb" << knop << "Antwoord B: fout1 0" << "Toets 2 of B";
    QTest::newRow("answer C") << "Labelc" << knop << "Antwoord C: fout2 0" << "Toets 3 of C";
    QTest::newRow("verdict") << "KwisInfoLabel" << tekst << "Goed" << "";
    QTest::newRow("questions") << "AantalVragenPanel" << tekst << "Aantal vragen per speler: 10" << "";
    QTest::newRow("to do") << "NogTeDoenPanel" << tekst << "Nog te doen: 9" << "";
    QTest::newRow("right") << "AantalGoedSpeler1Panel" << tekst << "Goed van Ada: 1" << "";
    QTest::newRow("wrong") << "AantalFoutSpeler1Panel" << tekst << "Fout van Ada: 0" << "";
    QTest::newRow("track") << "GrotPanel1" << int(QAccessible::Grouping) << "Rups van Ada"
                           << "1 van de 10 stappen naar de grot";
    QTest::newRow("next") << "VolgendeVraagBitBtn" << knop << "Volgende vraag"
                          << "Enter, spatie of pijl naar rechts";
    QTest::newRow("heading") << "Panel4" << tekst << "Goed" << "";
    QTest::newRow("name box") << "NaamSpeler1Edit" << int(QAccessible::EditableText) << "Naam speler 1" << "";
    QTest::newRow("stop program") << "StopProgrammaBitBtn" << knop << "Stop" << "Het programma stoppen";
  }
  void NamenEnRollen() {
    QFETCH(QString, control);
    QFETCH(int, rol);
    QFETCH(QString, naam);
    QFETCH(QString, beschrijving);
    Venster v;
    v.Start();
    QTest::mouseClick(v.f.Labela, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(v.f.VolgendeVraagBitBtn->isEnabled(), 20000);
    auto* w = v.f.findChild<QWidget*>(control);
    QVERIFY(w);
    QAccessibleInterface* i = Iface(w);
    QVERIFY(i);
    QCOMPARE(int(i->role()), rol);
    QCOMPARE(i->text(QAccessible::Name), naam);
    QCOMPARE(i->text(QAccessible::Description), beschrijving);
  }

  // The verdict becomes the description of the control with the focus, and
  // follows the focus; a control gets its own description back once it no
  // longer carries the verdict. The answers can be pressed through the layer.
  void OordeelWordtAangekondigd() {
    Venster v;
    v.Start();
    // The child has put the focus on the round's stop button with Tab.
    v.f.StopDezeRondeBitBtn->setFocus(Qt::TabFocusReason);
    QCOMPARE(v.f.StopDezeRondeBitBtn->accessibleDescription(), QStringLiteral("Deze ronde stoppen"));

    QAccessibleInterface* b = Iface(v.f.Labelb);
    QVERIFY(b->actionInterface());
    QVERIFY(b->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(v.f.AantalFoutSpeler1Panel->text(), QStringLiteral("1"));
    const QString oordeel = QStringLiteral("Niet goed, het moest zijn: goed 0");
    // The answer takes the focus off the stop button, to the window until
    // the next-question button is back; the verdict goes with it.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &v.f;
    QCOMPARE(focus->accessibleDescription(), oordeel);
    QCOMPARE(v.f.StopDezeRondeBitBtn->accessibleDescription(), QStringLiteral("Deze ronde stoppen"));
    // The event that tells a screen reader is checked on the real
    // accessibility bus (tests/a11y): offscreen, Qt sends none.

    QTRY_VERIFY_WITH_TIMEOUT(v.f.VolgendeVraagBitBtn->isEnabled(), 20000);
    QCOMPARE(QApplication::focusWidget(), v.f.VolgendeVraagBitBtn);
    QCOMPARE(v.f.VolgendeVraagBitBtn->accessibleDescription(), oordeel);
    QCOMPARE(v.f.accessibleDescription(), QString());
    QTest::keyClick(v.f.VolgendeVraagBitBtn, Qt::Key_Return);
    QVERIFY(v.f.VraagEnAntwoordPanel->isEnabled());
    QCOMPARE(v.f.VolgendeVraagBitBtn->accessibleDescription(), QStringLiteral("Enter, spatie of pijl naar rechts"));
    QCOMPARE(v.f.accessibleDescription(), QString());
    // A pressed answer while the panel is disabled does nothing.
    QTest::keyClick(&v.f, Qt::Key_A);
    b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(v.f.AantalFoutSpeler1Panel->text(), QStringLiteral("1"));
  }

  // In a game of one the second player's row of the score table is empty:
  // a screen reader finds nothing there; the first player's row is named.
  void LegeRijIsVerborgen() {
    Venster v;
    v.Start();
    for (const char* naam : {"NaamSpeler2Panel", "AantalGoedSpeler2Panel", "AantalFoutSpeler2Panel"}) {
      QAccessibleInterface* i = Iface(v.f.findChild<QWidget*>(QLatin1String(naam)));
      QVERIFY2(i->state().invisible, naam);
      QCOMPARE(i->text(QAccessible::Name), QString());
    }
    for (const char* naam : {"NaamSpeler1Panel", "AantalGoedSpeler1Panel", "AantalFoutSpeler1Panel"}) {
      QAccessibleInterface* i = Iface(v.f.findChild<QWidget*>(QLatin1String(naam)));
      QVERIFY2(!i->state().invisible, naam);
    }
    QCOMPARE(Iface(v.f.NaamSpeler1Panel)->text(QAccessible::Name), QStringLiteral("Speler 1: Ada"));
  }

  // A caterpillar's track tells how far it is; after the round's last right
  // answer it is in the cave.
  void RupsInDeGrot() {
    ProgrammaMap map{"Rekenen\r\nVijf;vijf\r\n", {{QStringLiteral("vijf.txt"), ProgrammaMap::Vragen(5)}}};
    GescriptPlatform platform;
    TMainForm f{map.ExeNaam(), &platform};
    f.show();
    f.NaamSpeler1Edit->setText(QStringLiteral("Ada"));
    f.MainMenu1->actions().at(0)->menu()->actions().at(0)->trigger();
    QTest::mouseClick(f.StartKwisButton, Qt::LeftButton);
    QCOMPARE(f.GrotPanel1->accessibleDescription(), QStringLiteral("0 van de 5 stappen naar de grot"));
    for (int i = 0; i < 5; ++i) {
      if (i > 0) {
        QTRY_VERIFY_WITH_TIMEOUT(f.VolgendeVraagBitBtn->isEnabled(), 20000);
        QTest::mouseClick(f.VolgendeVraagBitBtn, Qt::LeftButton);
      }
      QTest::mouseClick(f.Labela, Qt::LeftButton);  // right
      if (i == 3) QCOMPARE(f.GrotPanel1->accessibleDescription(), QStringLiteral("4 van de 5 stappen naar de grot"));
    }
    QCOMPARE(f.GrotPanel1->accessibleDescription(), QStringLiteral("In de grot"));
  }

  // Every control a child can use on either screen has a name.
  void ElkeBesturingHeeftEenNaam() {
    Venster v;
    v.f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v.f));
    for (int scherm = 0; scherm < 2; ++scherm) {
      if (scherm == 1) v.Start();
      QList<QAccessibleInterface*> rij{Iface(&v.f)};
      int bruikbaar = 0;
      while (!rij.isEmpty()) {
        QAccessibleInterface* i = rij.takeFirst();
        for (int k = 0; k < i->childCount(); ++k) rij.append(i->child(k));
        if (i->state().invisible || !i->object() || !i->object()->isWidgetType()) continue;
        const QAccessible::Role r = i->role();
        if (r == QAccessible::Button || r == QAccessible::EditableText || r == QAccessible::CheckBox ||
            r == QAccessible::RadioButton || i->state().focusable) {
          ++bruikbaar;
          QVERIFY2(!i->text(QAccessible::Name).isEmpty(), qPrintable(i->object()->objectName()));
        }
      }
      QVERIFY(bruikbaar >= (scherm == 0 ? 6 : 5));
    }
  }
};

}  // namespace quiz

QTEST_MAIN(quiz::ToegankelijkTest)
#include "ToegankelijkTest.moc"
