// The Vragenmaker's models and window, offscreen: edits through the models
// undo to the file's exact bytes, the checker's findings reach the rows, and
// saving makes a subject the quiz reads; questions to the teacher are
// answered by a script.
#include "tests/Bestandshulp.h"
#include "vragenmaker/Modellen.h"
#include "vragenmaker/Venster.h"

#include "core/Bestanden.h"
#include "core/Plakken.h"
#include "core/Menu.h"
#include "core/VraagVoorraad.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTreeView>
#include <QTest>
#include <QUndoStack>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace quiz;
using namespace quiz::vm;
namespace fs = std::filesystem;

namespace {

using testhulp::Lees;
using testhulp::Schrijf;

// Answers the window's questions from a script and remembers what it asked.
class Script : public Dialogen {
 public:
  std::deque<int> keuzes;
  std::deque<QString> teksten;
  QString opslaanAls;
  QStringList gevraagd;
  int Kies(QWidget*, const QString& titel, const QString&, const QStringList&) override {
    gevraagd << titel;
    if (keuzes.empty()) return -1;
    const int k = keuzes.front();
    keuzes.pop_front();
    return k;
  }
  void Meld(QWidget*, const QString& titel, const QString& tekst) override { gevraagd << titel + ": " + tekst; }
  std::optional<QString> Tekst(QWidget*, const QString&, const QString&, const QString&) override {
    if (teksten.empty()) return std::nullopt;
    const QString t = teksten.front();
    teksten.pop_front();
    return t;
  }
  QString OpslaanAls(QWidget*, const QString&) override { return opslaanAls; }
};

const std::string Vier = "12;11;13;Hoeveel is 7 + 5?\r\n";

}  // namespace

class VensterTest : public QObject {
  Q_OBJECT

 private:
  fs::path map_;

  // A content folder with a menu of one category and subject.
  fs::path Inhoud(const std::string& vragen) {
    fs::create_directories(map_ / "DATA");
    fs::create_directories(map_ / "MENUS");
    Schrijf(map_ / "MENUS" / "MENUS.TXT", "* menu\r\nRekenen\r\nOptellen;optellen\r\n\r\n");
    Schrijf(map_ / "DATA" / "optellen.txt", vragen);
    return map_;
  }

 private slots:
  void init() {
    map_ = fs::temp_directory_path() / ("vragenmaker-" + std::to_string(::getpid()) + "-" +
                                        QTest::currentTestFunction() + "-" +
                                        (QTest::currentDataTag() ? QTest::currentDataTag() : ""));
    fs::remove_all(map_);
    fs::create_directories(map_);
  }
  void cleanup() { fs::remove_all(map_); }

  // Any sequence of edits through the table, undone, gives back the file's
  // bytes; redone, the same bytes as before the undo.
  void TableEditsUndoToTheSameBytes_data() {
    QTest::addColumn<QByteArray>("bestand");
    QTest::addColumn<QString>("stappen");
    const QByteArray gemengd("* kop\r\n12;11;13;Hoeveel is 7 + 5?\nfout;regel\r\ncaf\xE9;b;c;d\r\n\r\nx;y;z;w;\x1A" "staart");
    // e: edit a cell, i: insert two rows, d: delete row 0, m: move row 0
    // down, p: paste rows with a ";" in a cell, u: a character that makes
    // the file UTF-8.
    for (const char* stappen : {"e", "eee", "i", "d", "m", "p", "u", "eidmpu", "ue"}) {
      QTest::addRow("mixed_%s", stappen) << gemengd << QString::fromLatin1(stappen);
      QTest::addRow("empty_%s", stappen) << QByteArray() << QString::fromLatin1(stappen);
    }
  }
  void TableEditsUndoToTheSameBytes() {
    QFETCH(QByteArray, bestand);
    QFETCH(QString, stappen);
    QUndoStack stapel;
    VragenModel model(&stapel);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Bestand b{"x.txt", Document::Lees(bestand.toStdString(), DocumentSoort::Vragen)};
    model.ZetBestand(&b);
    model.ZetVraagUtf8([](const Bestand&) { return true; });
    for (const QChar s : stappen) {
      if (model.rowCount() == 0 || s == 'i') model.VoegRijenIn(0, {{"a?", "b", "c", "d"}, {"e?", "f", "g", "h"}});
      switch (s.toLatin1()) {
        case 'e': model.setData(model.index(0, KolomVraag), QStringLiteral("Nieuwe vraag %1?").arg(stapel.count())); break;
        case 'd': QVERIFY(model.VerwijderRijen({0})); break;
        case 'm': model.VerplaatsRij(0, model.rowCount() - 1); break;
        case 'p': QVERIFY(model.VoegRijenIn(1, VraagRijen("x?\t\"a;b\"\tc\td\n"))); break;
        case 'u': QVERIFY(model.setData(model.index(0, KolomGoed), QStringLiteral("\u03A9"))); break;
      }
    }
    QCOMPARE(model.index(0, 0).isValid(), model.rowCount() > 0);
    const std::string na = b.doc.Bytes();
    QVERIFY(na != bestand.toStdString());
    while (stapel.canUndo()) stapel.undo();
    QCOMPARE(QByteArray::fromStdString(b.doc.Bytes()), bestand);
    while (stapel.canRedo()) stapel.redo();
    QCOMPARE(b.doc.Bytes(), na);
  }

  // Typing into one cell is one undo step, and an unchanged text no step.
  void TypingInACellIsOneStep() {
    QUndoStack stapel;
    VragenModel model(&stapel);
    Bestand b{"x.txt", Document::Lees(Vier, DocumentSoort::Vragen)};
    model.ZetBestand(&b);
    QVERIFY(!model.setData(model.index(0, KolomVraag), QStringLiteral("Hoeveel is 7 + 5?")));
    QCOMPARE(stapel.count(), 0);
    model.setData(model.index(0, KolomVraag), QStringLiteral("H"));
    model.setData(model.index(0, KolomVraag), QStringLiteral("Ho"));
    QCOMPARE(stapel.count(), 1);
    QCOMPARE(b.doc.Bytes(), std::string("12;11;13;Ho\r\n"));
    // The columns are in the teacher's order; the file keeps its own.
    model.setData(model.index(0, KolomGoed), QStringLiteral("twaalf"));
    QCOMPARE(b.doc.Bytes(), std::string("twaalf;11;13;Ho\r\n"));
    // A ";" or a "*" that would make a comment is refused.
    QVERIFY(!model.setData(model.index(0, KolomFout1), QStringLiteral("a;b")));
    QVERIFY(!model.setData(model.index(0, KolomGoed), QStringLiteral("*5")));
    QCOMPARE(stapel.count(), 2);
    // A new row's ";" after its empty last field goes once that has text.
    model.VoegRijenIn(1, {{"", "", "", ""}});
    QCOMPARE(b.doc.Regel(1).Bytes, std::string(";;;;"));
    model.setData(model.index(1, KolomVraag), QStringLiteral("V?"));
    QCOMPARE(b.doc.Regel(1).Bytes, std::string(";;;V?"));
    // A file's own ";" after a last field with text stays.
    b.doc.VoegIn(2, b.doc.NieuweRegel("a;b;c;d;"));
    model.Vernieuw();
    model.setData(model.index(2, KolomGoed), QStringLiteral("x"));
    QCOMPARE(b.doc.Regel(2).Bytes, std::string("x;b;c;d;"));
  }

  // A question row dropped on a row takes its place, dropped between rows
  // goes there, below the last row goes last; as the window's table offers
  // it. Each move is one undo step that gives back the file's bytes.
  void DraggedRowMovesAsOneStep_data() {
    QTest::addColumn<int>("bron");
    QTest::addColumn<int>("rij");    // between rows: before this row; -1 none
    QTest::addColumn<int>("ouder");  // on this row; -1 none
    QTest::addColumn<QString>("volgorde");
    QTest::newRow("on_a_later_row") << 0 << -1 << 2 << "BCAD";
    QTest::newRow("on_an_earlier_row") << 3 << -1 << 1 << "ADBC";
    QTest::newRow("between_rows_down") << 0 << 2 << -1 << "BACD";
    QTest::newRow("between_rows_up") << 3 << 1 << -1 << "ADBC";
    QTest::newRow("below_the_last_row") << 1 << -1 << -1 << "ACDB";
    QTest::newRow("on_itself") << 2 << -1 << 2 << "ABCD";
    QTest::newRow("just_below_itself") << 1 << 2 << -1 << "ABCD";
  }
  void DraggedRowMovesAsOneStep() {
    QFETCH(int, bron);
    QFETCH(int, rij);
    QFETCH(int, ouder);
    QFETCH(QString, volgorde);
    const std::string vragen = "a;x;y;A\r\n* tussen\r\nb;x;y;B\r\n\r\nc;x;y;C\r\nd;x;y;D\r\n";
    Inhoud(vragen);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString((map_ / "DATA" / "optellen.txt").string())));
    QTableView* tabel = venster.Tabel();
    QCOMPARE(tabel->dragDropMode(), QAbstractItemView::InternalMove);
    QVERIFY(tabel->dragEnabled());
    QAbstractItemModel* model = tabel->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex gesleept = model->index(bron, KolomGoed);
    QVERIFY(model->flags(gesleept) & Qt::ItemIsDragEnabled);
    QVERIFY(model->supportedDropActions() & Qt::MoveAction);
    std::unique_ptr<QMimeData> sleep(model->mimeData({gesleept}));
    QVERIFY(sleep);
    const QModelIndex op = ouder >= 0 ? model->index(ouder, KolomFout1) : QModelIndex();
    QVERIFY(model->flags(op) & Qt::ItemIsDropEnabled);
    QVERIFY(model->canDropMimeData(sleep.get(), Qt::MoveAction, rij, 0, op));
    // The model moves the row itself; the view must not remove it after.
    QVERIFY(!model->dropMimeData(sleep.get(), Qt::MoveAction, rij, 0, op));
    QString uit;
    for (int r = 0; r < model->rowCount(); ++r) uit += model->index(r, KolomVraag).data().toString();
    QCOMPARE(uit, volgorde);
    const bool verplaatst = volgorde != QStringLiteral("ABCD");
    QCOMPARE(venster.Stapel()->count(), verplaatst ? 1 : 0);
    // The dragged row stays the current one, where it went.
    if (verplaatst) QCOMPARE(model->index(tabel->currentIndex().row(), KolomVraag).data().toString(), QString(QChar('A' + bron)));
    venster.Stapel()->undo();
    QCOMPARE(venster.Vragen()->HuidigBestand()->doc.Bytes(), vragen);
  }

  // The menu: add, rename, move by keys and by drag and drop, delete; all
  // undone gives back the file's bytes.
  void MenuEditsUndoToTheSameBytes() {
    QUndoStack stapel;
    MenuModel model(&stapel);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const std::string menu = "* menu\r\nRekenen\r\nOptellen;optellen;x\r\n* tussen\r\nTaal\r\nSpelling;spelling\r\n";
    Bestand b{"MENUS.TXT", Document::Lees(menu, DocumentSoort::Menu)};
    model.ZetBestand(&b);
    QCOMPARE(model.rowCount(), 2);
    const QModelIndex natuur = model.VoegCategorieToe(QStringLiteral("Natuur"));
    QVERIFY(natuur.isValid());
    QVERIFY(model.VoegOnderwerpToe(model.index(0, 0), QStringLiteral("Tafels"), "tafels").isValid());
    QVERIFY(model.Hernoem(model.index(0, 0, model.index(0, 0)), QStringLiteral("Plussommen")));
    QCOMPARE(b.doc.Bytes(), std::string("* menu\r\nRekenen\r\nPlussommen;optellen;x\r\nTafels;tafels\r\n* tussen\r\n"
                                        "Taal\r\nSpelling;spelling\r\nNatuur\r\n"));
    // Taal up: its block goes before Rekenen's, the comment stays with Rekenen.
    QVERIFY(model.Verplaats(model.index(1, 0), -1));
    QCOMPARE(b.doc.Bytes(), std::string("* menu\r\nTaal\r\nSpelling;spelling\r\nRekenen\r\nPlussommen;optellen;x\r\n"
                                        "Tafels;tafels\r\n* tussen\r\nNatuur\r\n"));
    // Spelling down: past the end of Taal into the start of Rekenen.
    QVERIFY(model.Verplaats(model.index(0, 0, model.index(0, 0)), +1));
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.index(0, 0, model.index(1, 0)).data().toString(), QStringLiteral("Spelling"));
    // Drag "Tafels" onto Natuur.
    std::unique_ptr<QMimeData> sleep(model.mimeData({model.index(2, 0, model.index(1, 0))}));
    model.dropMimeData(sleep.get(), Qt::MoveAction, -1, 0, model.index(2, 0));
    QCOMPARE(model.index(0, 0, model.index(2, 0)).data().toString(), QStringLiteral("Tafels"));
    QVERIFY(model.Verwijder(model.index(0, 0)));
    QCOMPARE(model.rowCount(), 2);
    while (stapel.canUndo()) stapel.undo();
    QCOMPARE(b.doc.Bytes(), menu);
  }

  void SafeFileNames_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("bestand");
    QTest::newRow("accents_and_blanks") << QStringLiteral("Één café à la crème") << "een-cafe-a-la-creme";
    QTest::newRow("capitals_and_signs") << QStringLiteral("Tafels (groep 3/4)!") << "tafels-groep-3-4";
    QTest::newRow("taken_name_numbered") << QStringLiteral("Optellen") << "optellen-2";
    QTest::newRow("nothing_usable") << QStringLiteral("???") << "onderwerp";
  }
  void SafeFileNames() {
    QFETCH(QString, naam);
    QFETCH(QString, bestand);
    QCOMPARE(QString::fromStdString(VeiligeNaam(naam, {"OPTELLEN"})), bestand);
  }

  // The whole road: a new category and subject, ten questions typed, saved;
  // the quiz's readers then find the subject with ten questions.
  void NewSubjectSavedIsReadByTheQuiz() {
    Inhoud(Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    script.teksten = {QStringLiteral("Wereld"), QStringLiteral("Landen van Europa")};
    venster.NieuweCategorie();
    venster.NieuwOnderwerp();
    VragenModel* v = venster.Vragen();
    QVERIFY(v->HuidigBestand());
    QVERIFY(v->HuidigBestand()->nieuw);
    for (int i = 0; i < 10; ++i) {
      venster.VoegVraagToe();
      const int r = v->rowCount() - 1;
      QVERIFY(v->setData(v->index(r, KolomVraag), QStringLiteral("Hoofdstad van land %1?").arg(i)));
      QVERIFY(v->setData(v->index(r, KolomGoed), QStringLiteral("Stad %1").arg(i)));
      QVERIFY(v->setData(v->index(r, KolomFout1), QStringLiteral("Dorp %1").arg(i)));
      QVERIFY(v->setData(v->index(r, KolomFout2), QStringLiteral("Gehucht %1").arg(i)));
    }
    QVERIFY(venster.Gewijzigd());
    QVERIFY(venster.SlaOp());
    QVERIFY(!venster.Gewijzigd());
    QVERIFY(script.gevraagd.isEmpty());
    QCOMPARE(Lees(map_ / "MENUS" / "MENUS.TXT"),
             std::string("* menu\r\nRekenen\r\nOptellen;optellen\r\n\r\nWereld\r\nLanden van Europa;landen-van-europa\r\n"));
    const Menu menu = LeesMenuBestand((map_ / "MENUS" / "MENUS.TXT").string());
    QCOMPARE(menu.Categorieen.size(), 2u);
    QCOMPARE(menu.Categorieen[1].Onderwerpen.at(0).Bestand, std::string("landen-van-europa"));
    VraagVoorraad voorraad;
    LeesVragenBestand(VindBestand((map_ / "DATA").string(), "landen-van-europa.txt"), voorraad);
    QCOMPARE(voorraad.Aantal(), 10u);
    QCOMPARE(voorraad.Vraag(9), std::string_view("Hoofdstad van land 9?"));
    QCOMPARE(voorraad.GoedAntwoord(9), std::string_view("Stad 9"));
    // The old menu is the backup.
    QCOMPARE(Lees(map_ / "MENUS" / "MENUS.TXT.bak"), std::string("* menu\r\nRekenen\r\nOptellen;optellen\r\n\r\n"));
  }

  // What quiz-check finds shows on the rows; texts too long for the quiz's
  // labels are named; the count stands against the minimums.
  void FindingsReachTheRows() {
    const std::string lang(300, 'm');
    Inhoud(Vier + "een;twee;drie\r\n" + "12;" + lang + ";13;Vraag?\r\n");
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString((map_ / "DATA" / "optellen.txt").string())));
    venster.Controleer();
    VragenModel* v = venster.Vragen();
    QCOMPARE(v->rowCount(), 3);
    QVERIFY(v->index(0, 0).data(Qt::ToolTipRole).isNull());
    QVERIFY(v->index(1, 0).data(Qt::ToolTipRole).toString().contains(QStringLiteral("er zijn er 4 nodig")));
    QCOMPARE(venster.PastNiet(), QStringList{QStringLiteral("3")});
    QVERIFY(venster.findChild<QLabel*>(QStringLiteral("Telling"))->text().contains(QStringLiteral("2 vragen")));
    // Mending the line clears its finding.
    QVERIFY(v->setData(v->index(1, KolomVraag), QStringLiteral("Welke?")));
    venster.Controleer();
    QVERIFY(v->index(1, 0).data(Qt::ToolTipRole).isNull());
  }

  // The live check says what quiz-check says of the same files: a subject
  // whose file is missing stays "not found" once chosen (it then opens as a
  // new, empty file), and a file saved as UTF-16 is named.
  void FindingsAgreeWithQuizCheck() {
    Inhoud(std::string("\xFF\xFE" "1\0" "2\0;\0", 8));
    Schrijf(map_ / "MENUS" / "MENUS.TXT", "Rekenen\r\nOptellen;optellen\r\nSommen;sommen\r\n");
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    MenuModel* m = venster.Menu();
    const QModelIndex rekenen = m->index(0, 0);
    const QModelIndex sommen = m->index(1, 0, rekenen);
    venster.Boom()->setCurrentIndex(sommen);
    QVERIFY(venster.Vragen()->HuidigBestand()->nieuw);
    venster.Controleer();
    const QString melding = sommen.data(Qt::ToolTipRole).toString();
    QVERIFY2(melding.contains(QStringLiteral("staat niet in de map DATA")), qPrintable(melding));
    venster.Boom()->setCurrentIndex(m->index(0, 0, rekenen));
    venster.Controleer();
    QCOMPARE(venster.Bevindingen()->findItems(QStringLiteral("(UTF-16)"), Qt::MatchContains).size(), 1);
  }

  // Undo and redo name the step they would take, and only their own word
  // when there is none.
  void UndoAndRedoNameTheirStep() {
    Inhoud(Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString((map_ / "DATA" / "optellen.txt").string())));
    auto* ongedaan = venster.findChild<QAction*>(QStringLiteral("OngedaanMaken"));
    auto* opnieuw = venster.findChild<QAction*>(QStringLiteral("Opnieuw"));
    QVERIFY(ongedaan && opnieuw);
    const auto teksten = [&] {
      return QStringList{ongedaan->text(), opnieuw->text(), QString::number(ongedaan->isEnabled()),
                         QString::number(opnieuw->isEnabled())};
    };
    QCOMPARE(teksten(), (QStringList{"Ongedaan maken", "Opnieuw", "0", "0"}));
    VragenModel* v = venster.Vragen();
    QVERIFY(v->setData(v->index(0, KolomVraag), QStringLiteral("Hoeveel?")));
    QCOMPARE(teksten(), (QStringList{"Ongedaan maken: Tekst wijzigen", "Opnieuw", "1", "0"}));
    ongedaan->trigger();
    QCOMPARE(v->index(0, KolomVraag).data().toString(), QStringLiteral("Hoeveel is 7 + 5?"));
    QCOMPARE(teksten(), (QStringList{"Ongedaan maken", "Opnieuw: Tekst wijzigen", "0", "1"}));
    opnieuw->trigger();
    QCOMPARE(v->index(0, KolomVraag).data().toString(), QStringLiteral("Hoeveel?"));
  }

  // The line "Niet goed, het moest zijn: ..." is measured too: a right
  // answer that fits its own button can still make it too wide.
  void LongRightAnswerNamesTheVerdictLine() {
    Inhoud(Vier + "Het Koninkrijk der Nederlanden;België;Frankrijk;Welk land?\r\n");
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString((map_ / "DATA" / "optellen.txt").string())));
    venster.Controleer();
    VragenModel* v = venster.Vragen();
    QCOMPARE(v->rowCount(), 2);
    QVERIFY(v->index(0, 0).data(Qt::ToolTipRole).isNull());
    QVERIFY(v->index(1, 0).data(Qt::ToolTipRole).toString().contains(QStringLiteral("Niet goed, het moest zijn")));
  }

  // A character Windows-1252 cannot hold asks first; the file then saves as
  // UTF-8, and undo takes it back to its old bytes.
  void NewCharacterAsksBeforeUtf8() {
    const std::string oud = "caf\xE9;b;c;Wat?\r\n";
    Inhoud(oud);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString((map_ / "DATA" / "optellen.txt").string())));
    VragenModel* v = venster.Vragen();
    script.keuzes = {1};  // cancel
    QVERIFY(!v->setData(v->index(0, KolomFout1), QStringLiteral("\u03C0")));
    QCOMPARE(v->HuidigBestand()->doc.Bytes(), oud);
    script.keuzes = {0};
    QVERIFY(v->setData(v->index(0, KolomFout1), QStringLiteral("\u03C0")));
    QCOMPARE(script.gevraagd.size(), 2);
    QVERIFY(venster.SlaOp());
    QCOMPARE(Lees(map_ / "DATA" / "optellen.txt"), std::string("caf\xC3\xA9;\xCF\x80;c;Wat?\r\n"));
    venster.Stapel()->undo();
    QCOMPARE(v->HuidigBestand()->doc.Bytes(), oud);
  }

  // Where the teacher may not write: the quiz's own content goes through the
  // administrator's route, anything else can be saved as a copy.
  void NoRightsOffersTheRightRoute() {
    Inhoud(Vier);
    Script script;
    QStringList beheerder;
    Rechten rechten;
    rechten.magSchrijven = [](const std::string&) { return false; };
    rechten.viaBeheerder = [&](const QString& doel, const QByteArray& inhoud) -> std::optional<QString> {
      beheerder << doel + "=" + QString::fromUtf8(inhoud);
      return std::nullopt;
    };
    {
      VragenmakerVenster venster(&script, rechten);
      QVERIFY(venster.Open(QString::fromStdString((map_ / "DATA" / "optellen.txt").string())));
      venster.Vragen()->setData(venster.Vragen()->index(0, KolomGoed), QStringLiteral("twaalf"));
      script.keuzes = {0};  // the only route offered: a copy
      script.opslaanAls = QString::fromStdString((map_ / "kopie.txt").string());
      venster.SlaOp();
      QCOMPARE(Lees(map_ / "kopie.txt"), std::string("twaalf;11;13;Hoeveel is 7 + 5?\r\n"));
      QCOMPARE(Lees(map_ / "DATA" / "optellen.txt"), Vier);
      QVERIFY(beheerder.isEmpty());
      QVERIFY(venster.Gewijzigd());
      script.keuzes = {1};
    }
    // A file in the content beside the program (here: the test's own
    // folder) names its place for the helper.
    const fs::path eigen = fs::path(BepaalExeNaam()).parent_path() / "DATA" / "optellen.txt";
    QVERIFY(fs::exists(eigen));
    QCOMPARE(VragenmakerVenster::InhoudDoel(eigen.string()), QStringLiteral("DATA/optellen.txt"));
    QCOMPARE(VragenmakerVenster::InhoudDoel((map_ / "DATA" / "optellen.txt").string()), QString());
    const std::string voor = Lees(eigen);
    VragenmakerVenster venster(&script, rechten);
    QVERIFY(venster.Open(QString::fromStdString(eigen.string())));
    QVERIFY(venster.statusBar()->currentMessage().contains(QStringLiteral("wachtwoord van een beheerder")));
    venster.Vragen()->setData(venster.Vragen()->index(0, KolomVraag), QStringLiteral("Nieuw?"));
    script.keuzes = {0};  // with the administrator's password
    QVERIFY(venster.SlaOp());
    QCOMPARE(beheerder.size(), 1);
    QVERIFY(beheerder[0].startsWith(QStringLiteral("DATA/optellen.txt=")));
    QVERIFY(beheerder[0].contains(QStringLiteral(";Nieuw?")));
    QCOMPARE(Lees(eigen), voor);
    QVERIFY(!venster.Gewijzigd());
  }

  // A file changed on disk since it was opened is not overwritten unasked;
  // closing with unsaved changes asks.
  void AsksBeforeLosingWork() {
    Inhoud(Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    venster.Boom()->setCurrentIndex(venster.Menu()->index(0, 0, venster.Menu()->index(0, 0)));
    VragenModel* v = venster.Vragen();
    QVERIFY(v->setData(v->index(0, KolomGoed), QStringLiteral("twaalf")));
    Schrijf(map_ / "DATA" / "optellen.txt", "anders\r\n");
    script.keuzes = {1};  // do not save
    QVERIFY(!venster.SlaOp());
    QVERIFY(script.gevraagd.contains(QStringLiteral("Bestand is veranderd")));
    QCOMPARE(Lees(map_ / "DATA" / "optellen.txt"), std::string("anders\r\n"));
    venster.show();
    script.keuzes = {2};  // cancel the close
    QVERIFY(!venster.close());
    QVERIFY(venster.isVisible());
    script.keuzes = {1};  // close without saving
    QVERIFY(venster.close());
  }

  // A failed save says so and keeps the work.
  void FailedSaveKeepsTheWork() {
    Inhoud(Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString((map_ / "DATA" / "optellen.txt").string())));
    venster.Vragen()->setData(venster.Vragen()->index(0, KolomGoed), QStringLiteral("twaalf"));
    fs::remove_all(map_ / "DATA");  // the folder gone
    script.keuzes = {0};            // "save all the same" to the question that it changed
    QVERIFY(!venster.SlaOp());
    QVERIFY(script.gevraagd.join('\n').contains(QStringLiteral("de map bestaat niet")));
    QVERIFY(venster.Gewijzigd());
  }
};

QTEST_MAIN(VensterTest)
#include "VensterTest.moc"
