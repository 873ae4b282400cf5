// The menu bar built from the menu file: categories as drop-downs or plain
// items, captions shown literally, Help with Info; which items the quiz
// screen disables; Info opening a fresh dialog, also during a round.
#include "Hulp.h"

#include "ui/Besturingen.h"
#include "ui/Kwisinfo.h"
#include "ui/Quiz.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include <functional>

namespace quiz {

namespace {

QStringList Teksten(const QList<QAction*>& acties) {
  QStringList teksten;
  for (const QAction* a : acties) teksten << a->text();
  return teksten;
}

// Closes the next modal dialog once `klaar` holds (or after five seconds)
// and notes what it was and whether `klaar` came true.
struct DialoogSluiter {
  QPointer<QWidget> dialoog;
  QString titel;
  bool modaal = false;
  bool klaar = false;

  void Straks(std::function<bool()> voorwaarde) {
    QTimer::singleShot(0, [this, voorwaarde] {
      QDeadlineTimer termijn(5000);
      while (!QApplication::activeModalWidget() && !termijn.hasExpired()) QTest::qWait(10);
      dialoog = QApplication::activeModalWidget();
      if (!dialoog) return;
      titel = dialoog->windowTitle();
      modaal = dialoog->isModal();
      while (!(klaar = voorwaarde()) && !termijn.hasExpired()) QTest::qWait(10);
      if (auto* d = qobject_cast<QDialog*>(dialoog.data())) d->accept();
    });
  }
};

}  // namespace

class MenuTest : public QObject {
  Q_OBJECT

 private:
  ProgrammaMap map{"* Menu van de toets\r\n"
                   "Rekenen & Taal\r\n"
                   "Sommen & zo;sommen\r\n"
                   "Delen;delen\r\n"
                   "Losse categorie\r\n",
                   {{QStringLiteral("sommen.txt"), ProgrammaMap::Vragen(12)}}};

 private slots:
  // Categories with subjects are drop-downs, one without is a plain item,
  // then Opties, and Help comes last with Info; every caption shows exactly as written,
  // an "&" included, and none has a shortcut letter.
  void MenuUitHetMenubestand() {
    GescriptPlatform platform;
    TMainForm form(map.ExeNaam(), &platform);
    const QList<QAction*> balk = form.MainMenu1->actions();
    QCOMPARE(Teksten(balk), (QStringList{"Rekenen && Taal", "Losse categorie", "Opties", "Help"}));
    QVERIFY(balk.at(0)->menu());
    QCOMPARE(Teksten(balk.at(0)->menu()->actions()), (QStringList{"Sommen && zo", "Delen"}));
    QVERIFY(!balk.at(1)->menu());
    QVERIFY(balk.last()->menu());
    QCOMPARE(Teksten(balk.last()->menu()->actions()), (QStringList{"Info", "Handleiding voor de leerkracht"}));
    for (QAction* a : balk + balk.at(0)->menu()->actions()) {
      QVERIFY2(QKeySequence::mnemonic(a->text()).isEmpty(), qPrintable(a->text()));
      QVERIFY(a->shortcut().isEmpty());
    }
  }

  // Without a menu file only Opties and Help are there.
  void ZonderMenubestandAlleenHelp() {
    ProgrammaMap leeg("", {});
    QVERIFY(QFile::remove(leeg.Pad(QStringLiteral("MENUS/MENUS.TXT"))));
    GescriptPlatform platform;
    TMainForm form(leeg.ExeNaam(), &platform);
    QCOMPARE(Teksten(form.MainMenu1->actions()), (QStringList{"Opties", "Help"}));
    QVERIFY(platform.Meldingen.empty());
  }

  // Opening a drop-down chooses its category, and so does a category
  // without subjects when it is clicked.
  void CategorieKiezen() {
    GescriptPlatform platform;
    TMainForm form(map.ExeNaam(), &platform);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAction* rekenen = form.MainMenu1->actions().at(0);
    QTest::mouseClick(form.MainMenu1, Qt::LeftButton, {}, form.MainMenu1->actionGeometry(rekenen).center());
    QTRY_VERIFY(rekenen->menu()->isVisible());
    QCOMPARE(form.Spel().Categorie, std::string("Rekenen & Taal"));
    rekenen->menu()->close();

    QAction* los = form.MainMenu1->actions().at(1);
    QTest::mouseClick(form.MainMenu1, Qt::LeftButton, {}, form.MainMenu1->actionGeometry(los).center());
    QTRY_COMPARE(form.Spel().Categorie, std::string("Losse categorie"));
  }

  // On the quiz screen the subjects are disabled, the categories, Help and
  // Info are not; back on the start screen the subjects are enabled again.
  // Info opens during a round, the caterpillar finishing behind it.
  void OnderwerpenUitTijdensDeRonde() {
    GescriptPlatform platform;
    TMainForm form(map.ExeNaam(), &platform);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAction* rekenen = form.MainMenu1->actions().at(0);
    QAction* sommen = rekenen->menu()->actions().at(0);
    QAction* info = form.MainMenu1->actions().last()->menu()->actions().at(0);
    emit rekenen->menu()->aboutToShow();
    sommen->trigger();
    QTest::keyClicks(form.NaamSpeler1Edit, QStringLiteral("Anna"));
    QTest::mouseClick(form.StartKwisButton, Qt::LeftButton);
    QVERIFY(form.VraagEnAntwoordPanel->isVisible());
    QVERIFY(!sommen->isEnabled());
    QVERIFY(!rekenen->menu()->actions().at(1)->isEnabled());
    QVERIFY(rekenen->isEnabled());
    QVERIFY(form.MainMenu1->actions().at(1)->isEnabled());
    QVERIFY(info->isEnabled());

    // A triggered subject item does nothing during the round.
    sommen->trigger();
    QCOMPARE(form.Spel().Beeld.AantalVragenPanel.Tekst, std::string("10"));

    QTest::mouseClick(form.Labela, Qt::LeftButton);
    QVERIFY(form.RupsTimer->isActive());
    DialoogSluiter sluiter;
    sluiter.Straks([&form] { return form.VolgendeVraagBitBtn->isEnabled(); });
    info->trigger();
    QCOMPARE(sluiter.titel, QStringLiteral("Info"));
    QVERIFY(sluiter.klaar);  // the animation ended behind the dialog
    QVERIFY(sluiter.dialoog.isNull());  // released after closing
    QVERIFY(form.VolgendeVraagBitBtn->isEnabled());

    QTest::mouseClick(form.StopDezeRondeBitBtn, Qt::LeftButton);
    QVERIFY(form.StartPanel->isVisible());
    QVERIFY(sommen->isEnabled());
  }

  // The teacher's guide opens from Help in a window of its own, with its
  // text and pictures from the program itself; a second click brings the
  // same window forward.
  void HandleidingInEenEigenVenster() {
    GescriptPlatform platform;
    TMainForm form(map.ExeNaam(), &platform);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAction* handleiding = form.MainMenu1->actions().last()->menu()->actions().at(1);
    handleiding->trigger();
    auto* venster = form.findChild<QWidget*>(QStringLiteral("HandleidingVenster"));
    QVERIFY(venster);
    QVERIFY(venster->isWindow());
    QTRY_VERIFY(venster->isVisible());
    QVERIFY(!venster->isModal());
    QCOMPARE(venster->windowTitle(), QStringLiteral("Handleiding voor de leerkracht"));
    auto* tekst = venster->findChild<QTextBrowser*>();
    QVERIFY(tekst);
    const QString inhoud = tekst->toPlainText();
    QVERIFY2(inhoud.startsWith(QStringLiteral("Handleiding voor de leerkracht")), qPrintable(inhoud.left(80)));
    QVERIFY(inhoud.contains(QStringLiteral("quiz-check")));
    QVERIFY(!inhoud.contains(QStringLiteral("](")));  // Markdown rendered, not shown as text
    // Every picture the guide shows is there.
    int plaatjes = 0;
    for (QTextBlock blok = tekst->document()->begin(); blok.isValid(); blok = blok.next()) {
      for (auto it = blok.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (!f.isImageFormat()) continue;
        ++plaatjes;
        const QUrl naam(f.toImageFormat().name());
        QVERIFY2(!tekst->document()->resource(QTextDocument::ImageResource, naam).isNull(), qPrintable(naam.toString()));
      }
    }
    QVERIFY(plaatjes > 0);
    handleiding->trigger();
    QCOMPARE(form.findChildren<QTextBrowser*>().size(), 1);
    venster->close();
    QTRY_VERIFY(form.findChildren<QTextBrowser*>().isEmpty());
  }

  // A menu saved in Windows-1252 names "frysl\xE2n"; the question file on
  // the disk is named in UTF-8. Choosing the subject finds it.
  void AccentInDeBestandsnaam() {
    ProgrammaMap friesland("Provincies\r\nFriesland;frysl\xE2n\r\n",
                           {{QStringLiteral("fryslân.txt"), ProgrammaMap::Vragen(12)}});
    GescriptPlatform platform;
    TMainForm form(friesland.ExeNaam(), &platform);
    QAction* provincies = form.MainMenu1->actions().at(0);
    emit provincies->menu()->aboutToShow();
    provincies->menu()->actions().at(0)->trigger();
    QVERIFY(platform.Meldingen.empty());
    QCOMPARE(form.Spel().Onderwerp, std::string("Friesland"));
    QCOMPARE(form.Spel().Voorraad.Aantal(), std::size_t{12});
  }

  // Every click on Info shows a fresh dialog, modal, and none outlives it.
  void InfoToontTelkensEenNieuweDialoog() {
    GescriptPlatform platform;
    TMainForm form(map.ExeNaam(), &platform);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAction* info = form.MainMenu1->actions().last()->menu()->actions().at(0);
    for (int keer = 0; keer < 2; ++keer) {
      DialoogSluiter sluiter;
      bool infoDialoog = false;
      sluiter.Straks([&] {
        infoDialoog = qobject_cast<TQuizInfo*>(QApplication::activeModalWidget()) != nullptr;
        return true;
      });
      info->trigger();
      QVERIFY(infoDialoog);
      QVERIFY(sluiter.modaal);
      QCOMPARE(sluiter.titel, QStringLiteral("Info"));
      QVERIFY(sluiter.dialoog.isNull());
      QVERIFY(form.findChildren<TQuizInfo*>().isEmpty());
    }
  }
};

}  // namespace quiz

QTEST_MAIN(quiz::MenuTest)
#include "MenuTest.moc"
