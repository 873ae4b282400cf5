// quiz-check's measure of what fits the window agrees with the window
// itself: the title, an answer label, the question label and the info line,
// with their own fonts and sizes; and which menus the quiz's menu bar shows
// on a screen 1024 pixels wide (the test's screen) and which it hides behind
// its "»" button.
#include "Hulp.h"

#include "core/KwisBeeld.h"
#include "core/Menu.h"
#include "core/Tekst.h"
#include "tools/TekstMaatQt.h"
#include "ui/Besturingen.h"
#include "ui/Quiz.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <vector>

namespace quiz {
namespace {

// A menu file with the category lines `regels`, each with one subject.
std::string MenuMet(const QStringList& regels) {
  QByteArray menu;
  for (const QString& regel : regels) menu += regel.toUtf8() + "\r\nSommen;sommen\r\n";
  return menu.toStdString();
}

// What the quiz's menu bar shows: how many of its menus stand on it, whether
// its "»" button is there, and where the last title that stands ends.
struct Balk {
  std::size_t staan = 0;
  bool knop = false;
  int eind = 0;
};

Balk Bekijk(QMenuBar* balk) {
  const QList<QAction*> acties = balk->actions();
  balk->actionGeometry(acties.last());  // lays the bar out now
  const auto* knop = balk->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  Balk b;
  b.knop = knop && knop->isVisibleTo(balk);
  const qsizetype verborgen = b.knop && knop->menu() ? knop->menu()->actions().size() : 0;
  b.staan = static_cast<std::size_t>(acties.size() - verborgen);
  if (b.staan > 0) b.eind = balk->actionGeometry(acties.at(static_cast<qsizetype>(b.staan) - 1)).right() + 1;
  return b;
}

// The titles of the menu bar of the menu file `menu`, as the checker hands
// them to the measure: the categories as the quiz reads them, then the
// program's own menus.
std::vector<std::string> Titels(const std::string& menu) {
  std::vector<std::string> titels;
  for (const MenuCategorie& c : LeesMenu(menu).Categorieen) titels.push_back(NaarUtf8(c.Naam));
  titels.emplace_back(OptiesMenu);
  titels.emplace_back(HelpMenu);
  return titels;
}

// What the checker says of the menu file `menu` against what the bar `echt`
// of that width shows: the measure has as many titles stand, and there is
// one finding exactly when the bar has its button, at the line of the first
// hidden category (of the last category when only the program's own menus
// hide). Empty when they agree.
QString Oneens(const check::TekstMaat& maat, const std::string& menu, const Balk& echt, int breedte) {
  const std::vector<std::string> titels = Titels(menu);
  const std::size_t staan = maat.OpMenubalk(titels, breedte);
  if (staan != echt.staan) {
    return QStringLiteral("%1 of %2 titles stand, the bar shows %3").arg(staan).arg(titels.size()).arg(echt.staan);
  }
  if (echt.knop != (echt.staan < titels.size())) return QStringLiteral("the bar's button does not follow its titles");
  const check::MenuOordeel oordeel =
      check::BeoordeelMenu(menu, [](std::string_view) { return check::BronBestand{}; }, &maat);
  std::vector<std::size_t> regels;
  for (const check::Bevinding& b : oordeel.bevindingen) {
    if (b.code == check::code::MenubalkTeVol && b.ernst == check::Ernst::LetOp) regels.push_back(b.regel);
  }
  const std::vector<MenuCategorie> categorieen = LeesMenu(menu).Categorieen;
  std::vector<std::size_t> verwacht;
  if (echt.knop) verwacht.push_back(categorieen.at(std::min(echt.staan, categorieen.size() - 1)).Regel);
  if (regels != verwacht) {
    return QStringLiteral("the finding is at %1 line(s), first %2; expected %3")
        .arg(regels.size())
        .arg(regels.empty() ? 0 : regels.front())
        .arg(verwacht.empty() ? QStringLiteral("none") : QString::number(verwacht.front()));
  }
  return {};
}

}  // namespace

class TekstMaatTest : public QObject {
  Q_OBJECT

 private slots:
  void MaatVolgtHetVenster() {
    ProgrammaMap map("Rekenen\r\nSommen;sommen\r\n", {{QStringLiteral("sommen.txt"), ProgrammaMap::Vragen(12)}});
    GescriptPlatform platform;
    TMainForm form(map.ExeNaam(), &platform);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const check::TekstMaatQt maat;
    using Plek = check::TekstMaat::Plek;
    int nietPassend = 0;
    // Texts of every length around each limit: words of mixed widths, and
    // the verdict line with one narrow letter more each time, which finds a
    // limit to within a few pixels.
    QStringList teksten;
    QString woorden;
    for (int i = 0; i < 60; ++i) {
      woorden += i % 3 == 0 ? QStringLiteral("Wim ") : i % 3 == 1 ? QStringLiteral("lijkt ") : QStringLiteral("op ");
      teksten << woorden.trimmed();
    }
    QString oordeel = QString::fromUtf8(check::OordeelFout.data(), check::OordeelFout.size());
    for (int i = 0; i < 120; ++i) teksten << (oordeel += i % 2 ? QLatin1Char('i') : QLatin1Char('l'));
    for (const QString& t : teksten) {
      const std::string utf8 = t.toStdString();
      const bool titel = TekstGrootte(form.KwisCategorieLabel->font(), t, false, 0).width() <=
                         form.KwisCategorieLabel->width();
      QCOMPARE(maat.Past(Plek::Titel, utf8), titel);
      const bool antwoord = TekstGrootte(form.Labela->font(), t, false, 0).width() <= form.Labela->width();
      QCOMPARE(maat.Past(Plek::Antwoord, utf8), antwoord);
      const bool vraag = TekstGrootte(form.Labelvraag->font(), t, true, form.Labelvraag->width()).height() <=
                         form.Labelvraag->height();
      QCOMPARE(maat.Past(Plek::Vraag, utf8), vraag);
      const bool inforegel = TekstGrootte(form.KwisInfoLabel->font(), t, false, 0).width() <=
                             form.KwisInfoLabel->width();
      QCOMPARE(maat.PastInforegel(utf8), inforegel);
      nietPassend += !titel + !antwoord + !vraag + !inforegel;
    }
    QVERIFY(nietPassend > 0);
  }

  // The quiz's own window on the 1024-pixel screen: its menu bar shows the
  // "»" button exactly when the checker says the menus do not all fit, and
  // hides the menus it says. The checker's finding names the first hidden
  // category's line, or the last category's when only Opties or Help hide.
  void MenubalkVolgtHetVenster_data() {
    QTest::addColumn<QStringList>("categorieen");
    QTest::addColumn<bool>("vol");  // the bar needs its "»" button
    QTest::newRow("the sample menu's seven categories")
        << QStringList{"Rekenen", "Taal", "Aardrijkskunde", "Natuur", "Geschiedenis", "Verkeer", "Samenleving"}
        << false;
    QStringList kort;
    for (int i = 0; i < 40; ++i) kort << QStringLiteral("Taal %1").arg(i);
    QTest::newRow("forty short names") << kort << true;
    QTest::newRow("four long names") << QStringList{"Wereldoriëntatie voor groep 7 en 8 (herhaling)",
                                                    "Tafels van vermenigvuldiging en deelsommen tot 100",
                                                    "Spelling: werkwoorden in de tegenwoordige tijd",
                                                    "Topografie van Nederland: provincies en steden"}
                                     << true;
    QTest::newRow("an empty name, blanks and an ampersand")
        << QStringList{";", "   ", "Rekenen & Taal", "Fryslân"} << false;
    QStringList ampersands;
    for (int i = 0; i < 30; ++i) ampersands << QStringLiteral("R&&&&&&%1").arg(i);
    QTest::newRow("ampersands shown literally") << ampersands << true;
  }

  void MenubalkVolgtHetVenster() {
    QFETCH(QStringList, categorieen);
    QFETCH(bool, vol);
    const std::string menu = MenuMet(categorieen);
    ProgrammaMap map(QByteArray::fromStdString(menu), {{QStringLiteral("sommen.txt"), ProgrammaMap::Vragen(12)}});
    GescriptPlatform platform;
    TMainForm form(map.ExeNaam(), &platform);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.MainMenu1->width(), check::SchermBreedte);
    const Balk echt = Bekijk(form.MainMenu1);
    QCOMPARE(echt.knop, vol);

    QCOMPARE(Titels(menu).size(), static_cast<std::size_t>(form.MainMenu1->actions().size()));
    const check::TekstMaatQt maat;
    const QString oneens = Oneens(maat, menu, echt, form.MainMenu1->width());
    QVERIFY2(oneens.isEmpty(), qPrintable(oneens));
  }

  // Around the limits, one pixel at a time: the last category grows by hair
  // spaces (a pixel or two each) from a bar that just fits, past the point
  // where Help, then Opties, then that category itself go behind the "»"
  // button. At every step the checker agrees with the bar, and the steps
  // include a title that ends on the bar's last pixel, with and without the
  // button.
  void MenubalkRandOpDePixel_data() {
    QTest::addColumn<QStringList>("categorieen");
    QStringList gewoon{QStringLiteral(";")};  // a category without a name
    for (int i = 0; i < 7; ++i) gewoon << QStringLiteral("Wereldoriëntatie %1").arg(i);
    QTest::newRow("plain names and an empty one") << gewoon;
    QStringList ampersands;
    for (int i = 0; i < 7; ++i) ampersands << QStringLiteral("Taal && rekenen %1").arg(i);
    QTest::newRow("ampersands") << ampersands;
  }

  void MenubalkRandOpDePixel() {
    QFETCH(QStringList, categorieen);
    ProgrammaMap map(QByteArray::fromStdString(MenuMet(categorieen)),
                     {{QStringLiteral("sommen.txt"), ProgrammaMap::Vragen(12)}});
    GescriptPlatform platform;
    TMainForm form(map.ExeNaam(), &platform);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.MainMenu1->width(), check::SchermBreedte);
    const int breedte = form.MainMenu1->width();
    const check::TekstMaatQt maat;
    QAction* laatste = form.MainMenu1->actions().at(categorieen.size() - 1);
    const auto aantal = static_cast<std::size_t>(categorieen.size());
    const std::size_t alle = aantal + 2;
    bool precies = false, preciesMetKnop = false;
    std::vector<std::size_t> gezien;
    for (int i = 0; i < 400; ++i) {
      const Balk echt = Bekijk(form.MainMenu1);
      if (i == 0) QCOMPARE(echt.staan, alle);  // it starts from a bar that fits
      const QString oneens = Oneens(maat, MenuMet(categorieen), echt, breedte);
      QVERIFY2(oneens.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(i).arg(oneens)));
      if (!echt.knop && echt.eind == breedte) precies = true;
      if (echt.knop && echt.eind == breedte - form.MainMenu1->findChild<QToolButton*>(
                                                  QStringLiteral("qt_menubar_ext_button"))->sizeHint().width()) {
        preciesMetKnop = true;
      }
      if (gezien.empty() || gezien.back() != echt.staan) gezien.push_back(echt.staan);
      if (echt.staan < aantal) break;
      categorieen.last() += QChar(0x200A);  // HAIR SPACE
      laatste->setText(QString(categorieen.last()).replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
    // All, without Help, without Opties and Help, without the category.
    QCOMPARE(gezien, (std::vector<std::size_t>{alle, alle - 1, alle - 2, alle - 3}));
    QVERIFY(precies);
    QVERIFY(preciesMetKnop);
  }
};

}  // namespace quiz

QTEST_MAIN(quiz::TekstMaatTest)
#include "TekstMaatTest.moc"
