// quiz-check's measure of what fits the window agrees with the window
// itself: the title, an answer label, the question label and the info line,
// with their own fonts and sizes.
#include "Hulp.h"

#include "tools/TekstMaatQt.h"
#include "ui/Besturingen.h"
#include "ui/Quiz.h"

#include <QTest>

namespace quiz {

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
};

}  // namespace quiz

QTEST_MAIN(quiz::TekstMaatTest)
#include "TekstMaatTest.moc"
