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
#include <QAction>
#include <QCheckBox>
#include <QScreen>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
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
  QString openBestand;
  QString OpenBestand(QWidget*, const QString&, const QString&) override { return openBestand; }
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

  // A cell being typed in is part of the work: every command finishes it
  // first (its text goes into the file), and closing asks about it.
  void EveryCommandKeepsTheOpenCell_data() {
    QTest::addColumn<QString>("opdracht");
    for (const char* o : {"ctrl_s", "toolbar_save", "ctrl_enter", "ctrl_shift_v", "import", "undo", "other_subject",
                          "new_category", "close"}) {
      QTest::newRow(o) << QString::fromLatin1(o);
    }
  }
  void EveryCommandKeepsTheOpenCell() {
    QFETCH(QString, opdracht);
    fs::create_directories(map_ / "DATA");
    fs::create_directories(map_ / "MENUS");
    Schrijf(map_ / "MENUS" / "MENUS.TXT", "Rekenen\r\nOptellen;optellen\r\nAftrekken;aftrekken\r\n");
    Schrijf(map_ / "DATA" / "optellen.txt", Vier);
    Schrijf(map_ / "DATA" / "aftrekken.txt", "2;1;3;Hoeveel is 5 - 3?\r\n");
    Schrijf(map_ / "import.csv", "x?;a;b;c\r\n");
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    venster.show();
    QVERIFY(QTest::qWaitForWindowActive(&venster));
    venster.Boom()->setCurrentIndex(venster.Menu()->index(0, 0, venster.Menu()->index(0, 0)));
    VragenModel* v = venster.Vragen();
    Bestand* optellen = v->HuidigBestand();
    QVERIFY(optellen);
    // An earlier step, for undo to find beneath the typed one.
    QVERIFY(v->setData(v->index(0, KolomVraag), QStringLiteral("Eerst?")));
    const QModelIndex cel = v->index(0, KolomGoed);
    venster.Tabel()->setCurrentIndex(cel);
    venster.Tabel()->edit(cel);
    auto* editor = qobject_cast<QLineEdit*>(venster.Tabel()->indexWidget(cel));
    QVERIFY(editor);
    QTRY_VERIFY(editor->hasFocus());
    editor->selectAll();
    QTest::keyClicks(editor, "twaalf");
    const std::string getypt = "twaalf;11;13;Eerst?\r\n";
    auto actie = [&](const char* naam) { return venster.findChild<QAction*>(QString::fromLatin1(naam)); };
    if (opdracht == "ctrl_s") {
      QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
      QCOMPARE(Lees(map_ / "DATA" / "optellen.txt"), getypt);
    } else if (opdracht == "toolbar_save") {
      actie("WerkbalkOpslaan")->trigger();
      QCOMPARE(Lees(map_ / "DATA" / "optellen.txt"), getypt);
    } else if (opdracht == "ctrl_enter") {
      QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
      QCOMPARE(v->rowCount(), 2);
      QCOMPARE(optellen->doc.Regel(0).Bytes + "\r\n", getypt);
    } else if (opdracht == "ctrl_shift_v") {
      QApplication::clipboard()->setText(QStringLiteral("y?\ta\tb\tc\n"));
      QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(v->rowCount(), 2);
      QCOMPARE(optellen->doc.Regel(0).Bytes + "\r\n", getypt);
    } else if (opdracht == "import") {
      script.openBestand = QString::fromStdString((map_ / "import.csv").string());
      venster.Importeer();
      QCOMPARE(v->rowCount(), 2);
      QCOMPARE(optellen->doc.Regel(0).Bytes + "\r\n", getypt);
    } else if (opdracht == "undo") {
      // The typed text became a step of its own, the one undone; the step
      // before it stays.
      actie("OngedaanMaken")->trigger();
      QCOMPARE(optellen->doc.Bytes(), std::string("12;11;13;Eerst?\r\n"));
      actie("Opnieuw")->trigger();
      QCOMPARE(optellen->doc.Bytes(), getypt);
    } else if (opdracht == "other_subject") {
      venster.Boom()->setCurrentIndex(venster.Menu()->index(1, 0, venster.Menu()->index(0, 0)));
      QVERIFY(v->HuidigBestand() != optellen);
      QCOMPARE(optellen->doc.Bytes(), getypt);
    } else if (opdracht == "new_category") {
      script.teksten = {QStringLiteral("Taal")};
      venster.NieuweCategorie();
      QCOMPARE(optellen->doc.Bytes(), getypt);
    } else if (opdracht == "close") {
      script.keuzes = {0};  // save
      QVERIFY(venster.close());
      QCOMPARE(script.gevraagd, QStringList{QStringLiteral("Niet opgeslagen")});
      QCOMPARE(Lees(map_ / "DATA" / "optellen.txt"), getypt);
    }
  }

  // Closing with only a cell open (nothing else changed) asks; a text the
  // file cannot hold keeps its cell open and stops the save.
  void OpenCellAloneCountsAsWork() {
    Inhoud(Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString((map_ / "DATA" / "optellen.txt").string())));
    venster.show();
    QVERIFY(QTest::qWaitForWindowActive(&venster));
    VragenModel* v = venster.Vragen();
    const QModelIndex cel = v->index(0, KolomFout1);
    venster.Tabel()->setCurrentIndex(cel);
    venster.Tabel()->edit(cel);
    auto* editor = qobject_cast<QLineEdit*>(venster.Tabel()->indexWidget(cel));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "a;b");
    QVERIFY(!venster.SlaOp());
    QCOMPARE(Lees(map_ / "DATA" / "optellen.txt"), Vier);
    QCOMPARE(venster.Tabel()->indexWidget(cel), editor);
    QCOMPARE(editor->text(), QStringLiteral("a;b"));
    QVERIFY(!venster.Gewijzigd());
    script.keuzes = {2};  // cancel
    QVERIFY(!venster.close());
    QCOMPARE(script.gevraagd, QStringList{QStringLiteral("Niet opgeslagen")});
    editor->setText(QStringLiteral("elf"));
    script.keuzes = {1};  // close without saving
    QVERIFY(venster.close());
    QCOMPARE(script.gevraagd.size(), 2);
    QCOMPARE(Lees(map_ / "DATA" / "optellen.txt"), Vier);
  }

  // Keys typed into a new row's first cell stay there while the checker's
  // findings for the new row come in (they repaint the row's colour).
  void TypedKeysSurviveTheFindings() {
    Inhoud(Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString((map_ / "DATA" / "optellen.txt").string())));
    venster.show();
    QVERIFY(QTest::qWaitForWindowActive(&venster));
    venster.Tabel()->setCurrentIndex(venster.Vragen()->index(0, KolomFout2));
    QTest::keyClick(venster.Tabel(), Qt::Key_Return, Qt::ControlModifier);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, "Wa");
    venster.Controleer();
    QTest::keyClicks(editor, "t?");
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(venster.Vragen()->index(1, KolomVraag).data().toString(), QStringLiteral("Wat?"));
  }

  // A new subject taken out of the menu before its first save keeps its
  // questions: the file is written at the save, as the question said.
  void NewSubjectOutOfTheMenuKeepsItsQuestions() {
    Inhoud(Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    script.teksten = {QStringLiteral("Landen")};
    venster.Boom()->setCurrentIndex(venster.Menu()->index(0, 0));
    venster.NieuwOnderwerp();
    VragenModel* v = venster.Vragen();
    QVERIFY(v->VoegRijenIn(0, {{"Hoofdstad van Peru?", "Lima", "Quito", "Bogota"}}));
    script.keuzes = {0};  // remove it
    QTest::keyClick(venster.Boom(), Qt::Key_Delete);
    QCOMPARE(venster.Menu()->rowCount(venster.Menu()->index(0, 0)), 1);
    // Another subject on show, so that nothing else keeps the new file.
    venster.Boom()->setCurrentIndex(venster.Menu()->index(0, 0, venster.Menu()->index(0, 0)));
    QCOMPARE(v->rowCount(), 1);
    QVERIFY(venster.SlaOp());
    QCOMPARE(Lees(map_ / "DATA" / "landen.txt"), std::string("Lima;Quito;Bogota;Hoofdstad van Peru?\r\n"));
    QCOMPARE(Lees(map_ / "MENUS" / "MENUS.TXT"), std::string("* menu\r\nRekenen\r\nOptellen;optellen\r\n\r\n"));
    QVERIFY(!venster.Gewijzigd());
  }

  // Rows added to a Windows-1252 file that must become UTF-8 are all UTF-8,
  // the earlier cells of the paste as well as the old lines.
  void PastedRowsFollowTheFilesEncoding() {
    QUndoStack stapel;
    VragenModel model(&stapel);
    const std::string oud = "caf\xE9;b;c;Wat?\r\n";
    Bestand b{"x.txt", Document::Lees(oud, DocumentSoort::Vragen)};
    model.ZetBestand(&b);
    int gevraagd = 0;
    model.ZetVraagUtf8([&](const Bestand&) { return ++gevraagd, true; });
    QVERIFY(model.VoegRijenIn(1, {{"Lied?", "\xC3\xABn", "twee", "drie"}, {"Pi?", "3", "\xCF\x80", "4"}}));
    QCOMPARE(gevraagd, 1);
    QCOMPARE(b.doc.Bytes(), std::string("caf\xC3\xA9;b;c;Wat?\r\n\xC3\xABn;twee;drie;Lied?\r\n3;\xCF\x80;4;Pi?\r\n"));
    stapel.undo();
    QCOMPARE(b.doc.Bytes(), oud);
    QCOMPARE(b.doc.Coderingswijze(), Codering::Windows1252);
  }

  // A cell typed in and emptied again gives back the line's own bytes, also
  // where the line had fewer fields than the table shows.
  void EmptiedCellGivesBackTheLine_data() {
    QTest::addColumn<QByteArray>("regel");
    QTest::addColumn<int>("kolom");
    QTest::newRow("three_fields") << QByteArray("g;f;v") << int(KolomVraag);
    QTest::newRow("three_fields_and_separator") << QByteArray("g;f;v;") << int(KolomVraag);
    QTest::newRow("two_fields") << QByteArray("g;f") << int(KolomFout2);
    QTest::newRow("empty_field_inside") << QByteArray("g;;v;w") << int(KolomFout1);
  }
  void EmptiedCellGivesBackTheLine() {
    QFETCH(QByteArray, regel);
    QFETCH(int, kolom);
    QUndoStack stapel;
    VragenModel model(&stapel);
    const std::string bestand = regel.toStdString() + "\r\n";
    Bestand b{"x.txt", Document::Lees(bestand, DocumentSoort::Vragen)};
    model.ZetBestand(&b);
    QVERIFY(model.setData(model.index(0, kolom), QStringLiteral("x")));
    QVERIFY(b.doc.Bytes() != bestand);
    stapel.push(new QUndoCommand);  // another step between: no folding
    QVERIFY(model.setData(model.index(0, kolom), QString()));
    QCOMPARE(b.doc.Bytes(), bestand);
  }

  // The tick box for spelled answers writes or removes one comment line,
  // which the quiz's readers pass over; undo puts it back.
  void SpellingTickBoxWritesTheCommentLine() {
    const std::string metRegel = "*  voorlezen: SPELLEN \r\n" + Vier;
    Inhoud(metRegel);
    Script script;
    VragenmakerVenster venster(&script);
    auto* vakje = venster.findChild<QCheckBox*>(QStringLiteral("SpellenVakje"));
    QVERIFY(vakje);
    QVERIFY(!vakje->isEnabled());
    QVERIFY(venster.Open(QString::fromStdString((map_ / "DATA" / "optellen.txt").string())));
    QVERIFY(vakje->isEnabled());
    QVERIFY(vakje->isChecked());
    vakje->click();
    QCOMPARE(venster.Vragen()->HuidigBestand()->doc.Bytes(), Vier);
    vakje->click();
    QVERIFY(vakje->isChecked());
    QVERIFY(venster.SlaOp());
    QCOMPARE(Lees(map_ / "DATA" / "optellen.txt"), "* Voorlezen: spellen\r\n" + Vier);
    VraagVoorraad voorraad;
    LeesVragenBestand((map_ / "DATA" / "optellen.txt").string(), voorraad);
    QCOMPARE(voorraad.Aantal(), 1u);
    QCOMPARE(voorraad.GoedAntwoord(0), std::string_view("12"));
    QCOMPARE(venster.Vragen()->rowCount(), 1);
    venster.Stapel()->undo();
    QVERIFY(!vakje->isChecked());
    venster.Stapel()->undo();
    QVERIFY(vakje->isChecked());
    QCOMPARE(venster.Vragen()->HuidigBestand()->doc.Bytes(), metRegel);
  }

  // Qt's own buttons and dialogs speak Dutch once Qt's translation is loaded.
  void QtsOwnTextsInDutch() {
    QTranslator* vertaling = LaadQtNederlands();
    QVERIFY(vertaling);
    QDialogButtonBox knoppen(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    const QString annuleren = knoppen.button(QDialogButtonBox::Cancel)->text();
    QCoreApplication::removeTranslator(vertaling);
    delete vertaling;
    QCOMPARE(annuleren, QStringLiteral("Annuleren"));
  }

  // The window opens within the screen's work area, also on a small school
  // laptop: nothing it needs is off-screen.
  void OpensWithinTheWorkArea() {
    Inhoud(Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    venster.Boom()->setCurrentIndex(venster.Menu()->index(0, 0, venster.Menu()->index(0, 0)));
    venster.Toon();
    QVERIFY(QTest::qWaitForWindowExposed(&venster));
    const QRect werk = venster.screen()->availableGeometry();
    QVERIFY(werk.contains(venster.frameGeometry()));
    QVERIFY(venster.minimumSizeHint().width() <= werk.width() && venster.minimumSizeHint().height() <= werk.height());
  }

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
    auto* label = venster.findChild<QLabel*>(QStringLiteral("BestandLabel"));
    QVERIFY(label->text().contains(QStringLiteral("nieuw bestand")));
    QVERIFY(venster.SlaOp());
    QVERIFY(!venster.Gewijzigd());
    QVERIFY(script.gevraagd.isEmpty());
    // The label above the table follows the save and a rename.
    QCOMPARE(label->text(), QStringLiteral("Wereld — Landen van Europa (landen-van-europa.txt)"));
    QVERIFY(venster.Menu()->Hernoem(venster.Boom()->currentIndex(), QStringLiteral("Landen")));
    QCOMPARE(label->text(), QStringLiteral("Wereld — Landen (landen-van-europa.txt)"));
    venster.Stapel()->undo();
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

  // Categories that the quiz's menu bar cannot hold on a 1024-pixel screen
  // are named on the first one behind its "»" button, as quiz-check does:
  // each long name takes some 40 % of the bar, so the third goes.
  void CategoriesBeyondTheMenuBar() {
    Inhoud(Vier);
    const std::string lang = "Wereldori\xC3\xABntatie, natuur en techniek voor groep ";
    Schrijf(map_ / "MENUS" / "MENUS.TXT", lang + "5 en 6 (herhaling)\r\nOptellen;optellen\r\n" + lang +
                                             "7 en 8 (herhaling)\r\nOptellen;optellen\r\n" + lang +
                                             "8 (toets)\r\nOptellen;optellen\r\n");
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    venster.Controleer();
    MenuModel* m = venster.Menu();
    QCOMPARE(m->rowCount(), 3);
    const QString vol = QStringLiteral("past de menubalk niet");
    QVERIFY(!m->index(1, 0).data(Qt::ToolTipRole).toString().contains(vol));
    const QString melding = m->index(2, 0).data(Qt::ToolTipRole).toString();
    QVERIFY2(melding.contains(vol) && melding.contains(QStringLiteral("8 (toets)")), qPrintable(melding));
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
    QCOMPARE(teksten(), (QStringList{"Ongedaan maken: Tekst wijzigen (optellen.txt)", "Opnieuw", "1", "0"}));
    ongedaan->trigger();
    QCOMPARE(v->index(0, KolomVraag).data().toString(), QStringLiteral("Hoeveel is 7 + 5?"));
    QCOMPARE(teksten(), (QStringList{"Ongedaan maken", "Opnieuw: Tekst wijzigen (optellen.txt)", "0", "1"}));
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
    rechten.viaBeheerder = [&](const std::vector<TeBewaren>& bestanden) {
      BeheerderUitslag uitslag;
      for (const TeBewaren& b : bestanden) {
        beheerder << b.doel + "=" + QString::fromUtf8(b.inhoud);
        uitslag.opgeslagen << b.doel;
      }
      return uitslag;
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

  // One password per save: the changed question file and the menu of the
  // quiz's own content go to the helper together, in one run, menu last.
  void OneAdministratorRunPerSave() {
    Script script;
    std::vector<std::vector<TeBewaren>> runs;
    Rechten rechten;
    rechten.magSchrijven = [](const std::string&) { return false; };
    rechten.viaBeheerder = [&](const std::vector<TeBewaren>& bestanden) {
      runs.push_back(bestanden);
      return BeheerderUitslag{};
    };
    VragenmakerVenster venster(&script, rechten);
    QVERIFY(venster.Open(QString::fromStdString(fs::path(BepaalExeNaam()).parent_path().string())));
    venster.Boom()->setCurrentIndex(venster.Menu()->index(0, 0, venster.Menu()->index(0, 0)));
    QVERIFY(venster.Vragen()->setData(venster.Vragen()->index(0, KolomVraag), QStringLiteral("Nieuw?")));
    QVERIFY(venster.Menu()->setData(venster.Menu()->index(0, 0), QStringLiteral("Andere categorie")));
    script.keuzes = {0};  // with the administrator's password, asked once
    QVERIFY(!venster.SlaOp());  // the fake saved nothing
    QCOMPARE(script.gevraagd.count(QStringLiteral("Geen toestemming")), 1);
    QCOMPARE(runs.size(), std::size_t{1});
    QCOMPARE(runs[0].size(), std::size_t{2});
    QVERIFY(runs[0][0].doel.startsWith(QStringLiteral("DATA/")));
    QCOMPARE(runs[0][1].doel, QStringLiteral("MENUS/MENUS.TXT"));
    QVERIFY(venster.Gewijzigd());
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
