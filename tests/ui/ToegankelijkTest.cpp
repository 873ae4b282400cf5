// The window as a screen reader sees it through Qt's accessibility layer:
// roles, Dutch names and descriptions of the controls the children use, the
// answers pressable as buttons, and, with a screen reader listening, the
// focus on what the child has to hear next.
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
#include <QScopeGuard>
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
    QTest::newRow("verdict") << "KwisInfoLabel" << tekst << "Goed. Ada: 1 goed, 0 fout" << "";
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

  // With a screen reader listening, the focus goes where the child has to
  // listen: the chosen subject, then (Tab) the start button; the question
  // when it is shown; Tab walks the answers A, B, C and the round's buttons;
  // Enter on a focused answer chooses it; the verdict line, named after the
  // verdict and the score, takes the focus once the answer is
  // judged and keeps it until the next question; the caterpillar's crawl
  // hides and shows no widget.
  void SchermlezerVolgtHetSpel() {
    Venster v;
    v.f.show();
    v.f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&v.f));
    // The screen reader starts while the program runs.
    QAccessible::setActive(true);
    const auto uit = qScopeGuard([] { QAccessible::setActive(false); });
    QTRY_COMPARE(v.f.Labelvraag->focusPolicy(), Qt::StrongFocus);
    const auto focus = [] { return QApplication::focusWidget(); };
    const auto tab = [&](Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(focus(), Qt::Key_Tab, m); };
    v.f.NaamSpeler1Edit->setText(QStringLiteral("Ada"));
    QMenu* rekenen = v.f.MainMenu1->actions().at(0)->menu();
    emit rekenen->aboutToShow();  // the drop-down opened: the category chosen
    rekenen->actions().at(0)->trigger();
    QCOMPARE(focus(), v.f.GekozenCategorieLabel);
    QCOMPARE(Iface(focus())->text(QAccessible::Name), QStringLiteral("Gekozen onderwerp: Rekenen - Sommen"));
    QVERIFY(Iface(focus())->state().focused);
    tab();
    QCOMPARE(focus(), v.f.StartKwisButton);
    QTest::keyClick(focus(), Qt::Key_Return);

    QCOMPARE(focus(), v.f.Labelvraag);
    QCOMPARE(Iface(focus())->text(QAccessible::Name), QStringLiteral("Vraag: vraag 0"));
    // One player: the verdict line is empty and passed over, as is the
    // disabled next-question button.
    const QList<QWidget*> volgorde{v.f.Labela, v.f.Labelb, v.f.Labelc, v.f.StopDezeRondeBitBtn};
    for (QWidget* verwacht : volgorde) {
      tab();
      QCOMPARE(focus(), verwacht);
    }
    tab(Qt::ShiftModifier);
    tab(Qt::ShiftModifier);
    QCOMPARE(focus(), v.f.Labelb);
    QCOMPARE(Iface(focus())->text(QAccessible::Name), QStringLiteral("Antwoord B: fout1 0"));
    QTest::keyClick(focus(), Qt::Key_Return);  // wrong
    QCOMPARE(v.f.AantalFoutSpeler1Panel->text(), QStringLiteral("1"));
    QCOMPARE(focus(), v.f.KwisInfoLabel);
    QAccessibleInterface* oordeel = Iface(v.f.KwisInfoLabel);
    QCOMPARE(oordeel->text(QAccessible::Name), QStringLiteral("Niet goed, het moest zijn: goed 0. Ada: 0 goed, 1 fout"));
    QVERIFY(oordeel->state().focused);
    QVERIFY(!v.f.Labelb->isEnabled());

    QTRY_VERIFY_WITH_TIMEOUT(v.f.VolgendeVraagBitBtn->isEnabled(), 20000);
    QCOMPARE(focus(), v.f.KwisInfoLabel);
    QTest::keyClick(focus(), Qt::Key_Return);  // the next question: the same, as the repeat box is ticked
    QCOMPARE(focus(), v.f.Labelvraag);
    QCOMPARE(Iface(focus())->text(QAccessible::Name), QStringLiteral("Vraag: vraag 0"));
    QTest::keyClick(focus(), Qt::Key_A);  // right
    QCOMPARE(focus(), v.f.KwisInfoLabel);
    QCOMPARE(oordeel->text(QAccessible::Name), QStringLiteral("Goed. Ada: 1 goed, 1 fout"));

    // The caterpillar crawls: its two frames take turns hidden where they
    // stand, so that no tick shows or hides a widget for the screen reader.
    QVERIFY(v.f.RupsTimer->isActive());
    for (int tik = 0; tik < 3 && v.f.RupsTimer->isActive(); ++tik) {
      QVERIFY(v.f.Rups1Speler1->isVisible() && v.f.Rups2Speler1->isVisible());
      QCOMPARE(int(Iface(v.f.Rups1Speler1)->state().invisible) + int(Iface(v.f.Rups2Speler1)->state().invisible), 1);
      const bool eerste = v.f.Rups1Speler1->Verborgen();
      QTRY_VERIFY_WITH_TIMEOUT(v.f.Rups1Speler1->Verborgen() != eerste || !v.f.RupsTimer->isActive(), 20000);
    }
  }

  // Without a screen reader the labels never take the focus: after the
  // start and after an answer no control has it, as the game's layout has it.
  void ZonderSchermlezerGeenLabelFocus() {
    Venster v;
    v.Start();
    QCOMPARE(QApplication::focusWidget(), nullptr);
    for (Tekstlabel* l : {v.f.Labelvraag, v.f.Labela, v.f.Labelb, v.f.Labelc, v.f.KwisInfoLabel}) {
      QCOMPARE(l->focusPolicy(), Qt::NoFocus);
    }
    QTest::keyClick(&v.f, Qt::Key_A);
    QCOMPARE(QApplication::focusWidget(), nullptr);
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
    // The verdict line's two lines as one spoken line, the score after them.
    QCOMPARE(Iface(f.KwisInfoLabel)->text(QAccessible::Name),
             QStringLiteral("Goed. Dit was de laatste vraag. Klik op STOP. Ada: 5 goed, 0 fout"));
  }

  // The names carry what the quiz says, not the signs shown: a sum in
  // words whatever the reader's punctuation level, a one-letter answer by
  // its name. The start button tells why it cannot be pressed only while it
  // cannot.
  void NamenZoalsDeQuizZegt() {
    QByteArray vragen;
    for (int i = 0; i < 5; ++i) vragen += "7;v;12;Hoeveel is 14 : 2?\r\n";
    ProgrammaMap map{"Rekenen\r\nDelen;delen\r\n", {{QStringLiteral("delen.txt"), vragen}}};
    GescriptPlatform platform;
    TMainForm f{map.ExeNaam(), &platform};
    f.show();
    QVERIFY(!f.StartKwisButton->isEnabled());
    QCOMPARE(Iface(f.StartKwisButton)->text(QAccessible::Description),
             QStringLiteral("Kan pas als je naam is ingevuld en een onderwerp is gekozen"));
    f.NaamSpeler1Edit->setText(QStringLiteral("Ada"));
    f.MainMenu1->actions().at(0)->menu()->actions().at(0)->trigger();
    QVERIFY(f.StartKwisButton->isEnabled());
    QCOMPARE(Iface(f.StartKwisButton)->text(QAccessible::Description), QString());
    QTest::mouseClick(f.StartKwisButton, Qt::LeftButton);
    QCOMPARE(Iface(f.Labelvraag)->text(QAccessible::Name), QStringLiteral("Vraag: Hoeveel is 14 gedeeld door 2?"));
    QCOMPARE(Iface(f.Labelb)->text(QAccessible::Name), QStringLiteral("Antwoord B: de letter vee"));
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
