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
#include "ui/Besturingen.h"
#include "ui/Quiz.h"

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
#include <QMessageBox>
#include <QCloseEvent>
#include <QTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <QListWidget>
#include <QMimeData>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTreeView>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QRegularExpression>
#include <QUndoStack>

#include <deque>
#include <functional>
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
  QStringList kiesTeksten;  // the text of each question with buttons
  // Runs while a question is open, before it is answered.
  std::function<void()> terwijlGevraagd;
  int Kies(QWidget*, const QString& titel, const QString& tekst, const QStringList&) override {
    gevraagd << titel;
    kiesTeksten << tekst;
    if (terwijlGevraagd) terwijlGevraagd();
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
  QString OpenMap(QWidget*) override { return {}; }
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
  // That subject's question file, which most tests open.
  QString Optellen() const { return QString::fromStdString((map_ / "DATA" / "optellen.txt").string()); }
  // Opens it in `venster` and shows the window, active, for real key events.
  [[nodiscard]] bool OpenActief(VragenmakerVenster& venster) const {
    if (!venster.Open(Optellen())) return false;
    venster.show();
    return QTest::qWaitForWindowActive(&venster);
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
    QVERIFY(OpenActief(venster));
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
    QVERIFY(OpenActief(venster));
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

  // A CSV import adds its questions as one step and then says, in one
  // message, how many and what it left out or changed; a file without
  // questions adds nothing. "Unicode text" (UTF-16) is read, and the rows go
  // into the file in its own encoding.
  void ImportSaysWhatItDid_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QByteArray>("nieuw");  // the lines added to the file
    QTest::addColumn<QString>("melding");
    const QString kolomE = QStringLiteral(
        "Kolom E is niet gebruikt: een vraag staat in kolom A tot en met D (vraag, goed antwoord, fout antwoord 1 en 2).");
    QTest::newRow("rows_left_out")
        << QByteArray("Vraag;Goed antwoord;Fout 1;Fout 2\r\nx?;a;b;c\r\n;a;b;c\r\ny?;d;e;f;notitie\r\n")
        << QByteArray("a;b;c;x?\r\nd;e;f;y?\r\n")
        << QStringLiteral("2 vragen toegevoegd.\n\n"
                          "Rij 1 is overgeslagen: dat is een kopregel met de namen van de kolommen.\n"
                          "Rij 3 is overgeslagen: er staat geen vraag in de eerste kolom.\n") +
               kolomE;
    QTest::newRow("line_end_in_a_field") << QByteArray("\"twee\nregels?\",a,b,c\n") << QByteArray("a;b;c;twee regels?\r\n")
                                         << QStringLiteral("1 vraag toegevoegd.\n\n"
                                                           "Rij 1: een regeleinde of tab in een cel is een spatie geworden.");
    static constexpr char16_t unicode[] = u"Vraag\tGoed\tFout 1\tFout 2\r\nWat is \u00E9\u00E9n?\t1\t2\t3\r\n";
    const QByteArray utf16 = QByteArray("\xFF\xFE", 2) +
                             QByteArray(reinterpret_cast<const char*>(unicode), sizeof unicode - sizeof(char16_t));
    QTest::newRow("utf16_le") << utf16 << QByteArray("1;2;3;Wat is \xE9\xE9n?\r\n")
                              << QStringLiteral("1 vraag toegevoegd.\n\n"
                                                "Rij 1 is overgeslagen: dat is een kopregel met de namen van de kolommen.");
    QTest::newRow("empty") << QByteArray() << QByteArray()
                           << QStringLiteral("Het bestand bevat geen vragen; er is niets toegevoegd.");
    QTest::newRow("header_only") << QByteArray("Vraag,Goed,Fout 1,Fout 2\r\n") << QByteArray()
                                 << QStringLiteral("Het bestand bevat geen vragen; er is niets toegevoegd.\n\n"
                                                   "Rij 1 is overgeslagen: dat is een kopregel met de namen van de kolommen.");
  }
  void ImportSaysWhatItDid() {
    QFETCH(QByteArray, csv);
    QFETCH(QByteArray, nieuw);
    QFETCH(QString, melding);
    const std::string oud = "caf\xE9;b;c;Wat?\r\n";  // Windows-1252
    Inhoud(oud);
    Schrijf(map_ / "import.csv", csv.toStdString());
    Script script;
    script.openBestand = QString::fromStdString((map_ / "import.csv").string());
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(Optellen()));
    const Bestand* b = venster.Vragen()->HuidigBestand();
    venster.Importeer();
    QCOMPARE(script.gevraagd, QStringList{QStringLiteral("CSV importeren: ") + melding});
    QCOMPARE(QByteArray::fromStdString(b->doc.Bytes()), QByteArray::fromStdString(oud) + nieuw);
    QCOMPARE(venster.Stapel()->count(), nieuw.isEmpty() ? 0 : 1);
    venster.Stapel()->undo();
    QCOMPARE(b->doc.Bytes(), oud);
  }

  // A ";" cannot stand in a question file: the import names the rows that
  // hold one and the teacher chooses between a comma and no import at all.
  void SemicolonInAFieldIsTheTeachersChoice_data() {
    QTest::addColumn<int>("keuze");
    QTest::addColumn<QByteArray>("bestand");
    QTest::addColumn<QStringList>("gevraagd");
    const QByteArray oud = QByteArray::fromStdString(Vier);
    QTest::newRow("comma") << 0 << oud + "a;b,c;d;x?\r\ne;f;g;y?\r\nh;i;j;Kies: rood, of blauw?\r\n"
                           << QStringList{QStringLiteral("CSV importeren"),
                                          QStringLiteral("CSV importeren: 3 vragen toegevoegd.\n\n"
                                                         "Rijen 1 en 3: een puntkomma (;) is een komma geworden.")};
    QTest::newRow("cancel") << 1 << oud << QStringList{QStringLiteral("CSV importeren")};
  }
  void SemicolonInAFieldIsTheTeachersChoice() {
    QFETCH(int, keuze);
    QFETCH(QByteArray, bestand);
    QFETCH(QStringList, gevraagd);
    Inhoud(Vier);
    Schrijf(map_ / "import.csv", "x?\t\"a\"\t\"b;c\"\td\ny?\te\tf\tg\nKies: rood; of blauw?\th\ti\tj\n");
    Script script;
    script.openBestand = QString::fromStdString((map_ / "import.csv").string());
    script.keuzes = {keuze};
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(Optellen()));
    venster.Importeer();
    QCOMPARE(script.gevraagd, gevraagd);
    QVERIFY(script.kiesTeksten.value(0).startsWith(QStringLiteral("In rijen 1 en 3 staat een puntkomma (;) in een cel.")));
    QCOMPARE(QByteArray::fromStdString(venster.Vragen()->HuidigBestand()->doc.Bytes()), bestand);
  }

  // Pasted text follows the spreadsheet's clipboard: one column is one
  // question to a line whatever commas it holds, a quote is the cell's own
  // unless the spreadsheet quoted the cell; the status bar says what
  // changed. Ctrl+V in the table pastes rows as Ctrl+Shift+V does.
  void PasteFollowsTheClipboard_data() {
    QTest::addColumn<QString>("klembord");
    QTest::addColumn<QByteArray>("nieuw");
    QTest::addColumn<QString>("status");
    QTest::newRow("one_column_with_commas")
        << QStringLiteral("Wat is 1,5 + 1?\nNoem een kleur: rood; of blauw?\n")
        << QByteArray(";;;Wat is 1,5 + 1?\r\n;;;Noem een kleur: rood, of blauw?\r\n")
        << QStringLiteral("2 vragen geplakt. Geplakte rij 2: een puntkomma (;) is een komma geworden.");
    QTest::newRow("quotes")
        << QStringLiteral("\"Zeg \"\"hallo\"\"\"\ta\tb\tc\n\"Hallo\td\te\tf\nHij zei \"ja\"\tg\th\ti\n")
        << QByteArray("a;b;c;Zeg \"hallo\"\r\nd;e;f;\"Hallo\r\ng;h;i;Hij zei \"ja\"\r\n")
        << QStringLiteral("3 vragen geplakt.");
    // The widest row counts for the columns left out, not the last; ten
    // rows named are all named.
    QTest::newRow("widest_row_and_ten_rows_left_out")
        << QStringLiteral("x?\ta\tb\tc\td\te\tf\ny?\ta\tb\tc\n") + QStringLiteral("\tz\n").repeated(10)
        << QByteArray("a;b;c;x?\r\na;b;c;y?\r\n")
        << QStringLiteral("2 vragen geplakt. Geplakte rijen 3, 4, 5, 6, 7, 8, 9, 10, 11 en 12 zijn overgeslagen: er staat "
                          "geen vraag in de eerste kolom. Kolommen E tot en met G zijn niet gebruikt: een vraag staat in "
                          "kolom A tot en met D (vraag, goed antwoord, fout antwoord 1 en 2).");
    QTest::newRow("header_and_no_question")
        << QStringLiteral("Vraag\tGoed antwoord\n\tx\nv?\tw\n") << QByteArray("w;;;v?\r\n")
        << QStringLiteral("1 vraag geplakt. Geplakte rij 1 is overgeslagen: dat is een kopregel met de namen van de "
                          "kolommen. Geplakte rij 2 is overgeslagen: er staat geen vraag in de eerste kolom.");
  }
  void PasteFollowsTheClipboard() {
    QFETCH(QString, klembord);
    QFETCH(QByteArray, nieuw);
    QFETCH(QString, status);
    Inhoud(Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(OpenActief(venster));
    venster.Tabel()->setCurrentIndex(venster.Vragen()->index(0, KolomVraag));
    QApplication::clipboard()->setText(klembord);
    QTest::keyClick(venster.Tabel(), Qt::Key_V, Qt::ControlModifier);
    const Bestand* b = venster.Vragen()->HuidigBestand();
    QCOMPARE(QByteArray::fromStdString(b->doc.Bytes()), QByteArray::fromStdString(Vier) + nieuw);
    QCOMPARE(venster.statusBar()->currentMessage(), status);
    QCOMPARE(venster.Stapel()->count(), 1);
    QVERIFY(script.gevraagd.isEmpty());
  }

  // One cell copied in a spreadsheet (with the line end LibreOffice or Excel
  // puts after it), or a word without one, goes into the current cell with
  // Ctrl+V, in one undo step; no row is added.
  void OneCopiedCellGoesIntoTheCurrentCell_data() {
    QTest::addColumn<QString>("klembord");
    QTest::addColumn<QByteArray>("cel");
    QTest::newRow("libreoffice") << QStringLiteral("Parijs\n") << QByteArray("Parijs");
    QTest::newRow("excel") << QStringLiteral("Parijs\r\n") << QByteArray("Parijs");
    QTest::newRow("quoted_by_the_spreadsheet") << QStringLiteral("\"Zeg \"\"hoi\"\"\"\n") << QByteArray("Zeg \"hoi\"");
    QTest::newRow("plain_word") << QStringLiteral("Parijs") << QByteArray("Parijs");
    // A line break in the cell: LibreOffice sends the cell unquoted, Excel
    // quoted; either way a blank in the one cell.
    QTest::newRow("libreoffice_line_break") << QStringLiteral("Parijs is\nde hoofdstad") << QByteArray("Parijs is de hoofdstad");
    QTest::newRow("excel_line_break") << QStringLiteral("\"Parijs is\r\nde hoofdstad\"\r\n")
                                      << QByteArray("Parijs is de hoofdstad");
  }
  void OneCopiedCellGoesIntoTheCurrentCell() {
    QFETCH(QString, klembord);
    QFETCH(QByteArray, cel);
    Inhoud(Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(OpenActief(venster));
    const int rijen = venster.Vragen()->rowCount();
    venster.Tabel()->setCurrentIndex(venster.Vragen()->index(0, KolomGoed));
    QApplication::clipboard()->setText(klembord);
    QTest::keyClick(venster.Tabel(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(venster.Vragen()->rowCount(), rijen);
    QCOMPARE(QByteArray::fromStdString(venster.Vragen()->HuidigBestand()->doc.Bytes()),
             cel + ";11;13;Hoeveel is 7 + 5?\r\n");
    QCOMPARE(venster.Stapel()->count(), 1);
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
    QVERIFY(venster.Open(Optellen()));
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
    // down, p: paste a row with a ";" made a ",", u: a character that makes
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
        case 'p': {
          VraagInvoer geplakt = VraagRijen(LeesKlembord("x?\ta;b\tc\td\n"));
          VervangPuntkomma(geplakt);
          QVERIFY(model.VoegRijenIn(1, geplakt.rijen));
          break;
        }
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
    QVERIFY(venster.Open(Optellen()));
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
    QVERIFY(venster.Open(Optellen()));
    venster.Controleer();
    VragenModel* v = venster.Vragen();
    QCOMPARE(v->rowCount(), 3);
    QVERIFY(v->index(0, 0).data(Qt::ToolTipRole).isNull());
    QVERIFY(v->index(1, 0).data(Qt::ToolTipRole).toString().contains(QStringLiteral("er zijn er 4 nodig")));
    QCOMPARE(venster.PastNiet(), QStringList{QStringLiteral("3")});
    QVERIFY(venster.findChild<QLabel*>(QStringLiteral("Telling"))->text().contains(QStringLiteral("2 vragen")));
    // Mending the line clears its finding, and the table hears of it; so it
    // does of a finding that comes with an edit.
    QSignalSpy gemeld(v, &QAbstractItemModel::dataChanged);
    const auto aangekondigd = [&](int rij) {
      for (const QList<QVariant>& signaal : gemeld) {
        if (signaal[0].toModelIndex().row() <= rij && rij <= signaal[1].toModelIndex().row() &&
            signaal[2].value<QList<int>>().contains(Qt::ToolTipRole)) {
          return true;
        }
      }
      return false;
    };
    QVERIFY(v->setData(v->index(1, KolomVraag), QStringLiteral("Welke?")));
    venster.Controleer();
    QVERIFY(v->index(1, 0).data(Qt::ToolTipRole).isNull());
    QVERIFY(aangekondigd(1));
    gemeld.clear();
    QVERIFY(v->setData(v->index(0, KolomFout1), QStringLiteral("12")));
    venster.Controleer();
    QVERIFY(v->index(0, 0).data(Qt::ToolTipRole).toString().contains(QStringLiteral("staat ook als fout antwoord")));
    QVERIFY(aangekondigd(0));
    // The preview shows the edited row as it is now.
    venster.Tabel()->setCurrentIndex(v->index(0, KolomVraag));
    QVERIFY(v->setData(v->index(0, KolomVraag), QStringLiteral("Hoeveel is 6 + 6?")));
    venster.Controleer();
    QCOMPARE(venster.Kwisvenster()->Labelvraag->text(), QStringLiteral("Hoeveel is 6 + 6?"));
    QCOMPARE(venster.Kwisvenster()->Labelb->text(), QStringLiteral("12"));
    // One question left is "1 vraag", not "1 vragen".
    v->VerwijderRijen({0, 1});
    venster.Controleer();
    QCOMPARE(venster.findChild<QLabel*>(QStringLiteral("Telling"))->text().left(14), QStringLiteral("<b>1 vraag</b>"));
  }

  // A subject whose question file is missing stays "not found", with
  // quiz-check's finding and hint, and nothing is made or written until the
  // teacher makes the file: by the button, or by adding a first question.
  void MissingFileStaysNotFoundUntilMade_data() {
    QTest::addColumn<QString>("maak");
    QTest::newRow("button") << QStringLiteral("button");
    QTest::newRow("first_question") << QStringLiteral("first_question");
  }
  void MissingFileStaysNotFoundUntilMade() {
    QFETCH(QString, maak);
    Inhoud(Vier);
    Schrijf(map_ / "DATA" / "verkeersbordn.txt", Vier);
    Schrijf(map_ / "MENUS" / "MENUS.TXT", "Rekenen\r\nOptellen;optellen\r\nVerkeer;verkeersborden\r\n");
    const fs::path gemist = map_ / "DATA" / "verkeersborden.txt";
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    MenuModel* m = venster.Menu();
    const QModelIndex verkeer = m->index(1, 0, m->index(0, 0));
    venster.Boom()->setCurrentIndex(verkeer);
    venster.Controleer();
    auto* label = venster.findChild<QLabel*>(QStringLiteral("BestandLabel"));
    auto* knop = venster.findChild<QPushButton*>(QStringLiteral("BestandMaken"));
    QVERIFY(label && knop);
    QVERIFY(!venster.Vragen()->HuidigBestand());
    QCOMPARE(venster.Vragen()->rowCount(), 0);
    QVERIFY2(label->text().contains(QStringLiteral("(verkeersborden.txt): niet gevonden.")), qPrintable(label->text()));
    QCOMPARE(venster.Bevindingen()
                 ->findItems(QStringLiteral("Fout: Dit vragenbestand staat niet in de map DATA"), Qt::MatchStartsWith)
                 .size(),
             1);
    QVERIFY2(label->text().contains(QStringLiteral("Fout: Dit vragenbestand staat niet in de map DATA")),
             qPrintable(label->text()));
    QVERIFY2(label->text().contains(QStringLiteral("Bedoelt u verkeersbordn.txt?")), qPrintable(label->text()));
    QVERIFY(!knop->isHidden());
    // Another save leaves the missing file missing.
    QVERIFY(m->setData(m->index(0, 0), QStringLiteral("Rekenen en verkeer")));
    QVERIFY(venster.SlaOp());
    QVERIFY(!fs::exists(gemist));
    // Made: a new file, written at the next save and not before.
    if (maak == "button") {
      knop->click();
      QVERIFY(venster.Vragen()->HuidigBestand());
      QCOMPARE(venster.Vragen()->rowCount(), 0);
      QVERIFY(venster.Vragen()->VoegRijenIn(0, {{"Welk bord?", "Stop", "Voorrang", "Eenrichting"}}));
    } else {
      venster.VoegVraagToe();
      QVERIFY(venster.Vragen()->HuidigBestand());
      QCOMPARE(venster.Vragen()->rowCount(), 1);
      QVERIFY(venster.RondCelAf());
      QVERIFY(venster.Vragen()->setData(venster.Vragen()->index(0, KolomVraag), QStringLiteral("Welk bord?")));
    }
    QVERIFY(venster.Vragen()->HuidigBestand()->nieuw);
    QVERIFY(knop->isHidden());
    QVERIFY2(label->text().contains(QStringLiteral("wordt gemaakt bij opslaan")), qPrintable(label->text()));
    QVERIFY(!fs::exists(gemist));
    QVERIFY(venster.SlaOp());
    QVERIFY(Lees(gemist).find("Welk bord?") != std::string::npos);
  }

  // A file that is no text (here saved as UTF-16) is named as quiz-check
  // names it, not shown as rows of garbage; it cannot be edited, and a save
  // of other work leaves it as it is.
  void FileThatIsNoTextIsNamedNotEdited_data() {
    QTest::addColumn<bool>("alsMap");
    QTest::newRow("subject") << true;
    QTest::newRow("one_file") << false;
  }
  void FileThatIsNoTextIsNamedNotEdited() {
    QFETCH(bool, alsMap);
    const std::string utf16("\xFF\xFE" "1\0" "2\0;\0" "1\0" "1\0;\0" "1\0" "3\0;\0" "H\0?\0\r\0\n\0", 26);
    Inhoud(utf16);
    Script script;
    VragenmakerVenster venster(&script);
    if (alsMap) {
      QVERIFY(venster.Open(QString::fromStdString(map_.string())));
      venster.Boom()->setCurrentIndex(venster.Menu()->index(0, 0, venster.Menu()->index(0, 0)));
    } else {
      QVERIFY(venster.Open(Optellen()));
    }
    venster.Controleer();
    QCOMPARE(venster.Vragen()->rowCount(), 0);
    QVERIFY(!venster.Vragen()->HuidigBestand());
    const QString label = venster.findChild<QLabel*>(QStringLiteral("BestandLabel"))->text();
    QVERIFY2(label.contains(QStringLiteral("Fout: Dit bestand is opgeslagen als 'Unicode' (UTF-16)")), qPrintable(label));
    QVERIFY2(label.contains(QStringLiteral("Sla het op als UTF-8 of als ANSI")), qPrintable(label));
    QCOMPARE(venster.Bevindingen()
                 ->findItems(QStringLiteral("Fout: Dit bestand is opgeslagen als 'Unicode' (UTF-16)"), Qt::MatchStartsWith)
                 .size(),
             1);
    venster.VoegVraagToe();
    QCOMPARE(venster.Vragen()->rowCount(), 0);
    if (alsMap) QVERIFY(venster.Menu()->setData(venster.Menu()->index(0, 0), QStringLiteral("Sommen")));
    QVERIFY(venster.SlaOp());
    QCOMPARE(Lees(map_ / "DATA" / "optellen.txt"), utf16);
    QVERIFY(!fs::exists(map_ / "DATA" / "optellen.txt.bak"));
  }

  // A menu file that is no text (here saved as UTF-16) is named as quiz-check
  // names it; it shows no categories, takes no new ones, and a save leaves it
  // as it is.
  void MenuThatIsNoTextIsNamedNotEdited() {
    Inhoud(Vier);
    const std::string utf16("\xFF\xFE" "R\0e\0k\0\r\0\n\0" "O\0;\0o\0\r\0\n\0", 22);
    Schrijf(map_ / "MENUS" / "MENUS.TXT", utf16);
    Script script;
    script.teksten = {QStringLiteral("Taal"), QStringLiteral("Spelling")};
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    venster.Controleer();
    QCOMPARE(venster.Menu()->rowCount(), 0);
    const QString label = venster.findChild<QLabel*>(QStringLiteral("BestandLabel"))->text();
    QVERIFY2(label.contains(QStringLiteral("Fout: Dit bestand is opgeslagen als 'Unicode' (UTF-16)")), qPrintable(label));
    QVERIFY2(label.contains(QStringLiteral("De Vragenmaker kan het niet bewerken")), qPrintable(label));
    venster.NieuweCategorie();
    venster.NieuwOnderwerp();
    QCOMPARE(venster.Menu()->rowCount(), 0);
    QCOMPARE(script.gevraagd.size(), 2);
    QVERIFY2(script.gevraagd.at(0).startsWith(QStringLiteral("Nieuwe categorie: Menubestand ")), qPrintable(script.gevraagd.at(0)));
    QVERIFY(venster.SlaOp());
    QCOMPARE(Lees(map_ / "MENUS" / "MENUS.TXT"), utf16);
    QVERIFY(!fs::exists(map_ / "MENUS" / "MENUS.TXT.bak"));
  }

  // Findings carry quiz-check's own words for their weight: "Fout" and
  // "Let op", in the list, on the rows and in the menu tree.
  void FindingsSayFoutAndLetOp() {
    Inhoud(Vier + "een;twee;drie\r\n" + Vier);
    Schrijf(map_ / "MENUS" / "MENUS.TXT", "Rekenen\r\nOptellen;optellen\r\nSommen;sommen\r\n");
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    MenuModel* m = venster.Menu();
    const QModelIndex rekenen = m->index(0, 0);
    venster.Boom()->setCurrentIndex(m->index(0, 0, rekenen));
    venster.Controleer();
    VragenModel* v = venster.Vragen();
    QCOMPARE(v->rowCount(), 3);
    const QString aantalDelen = v->index(1, 0).data(Qt::ToolTipRole).toString();
    const QString dubbel = v->index(2, 0).data(Qt::ToolTipRole).toString();
    QVERIFY2(aantalDelen.startsWith(QStringLiteral("Fout: ")), qPrintable(aantalDelen));
    QVERIFY2(dubbel.startsWith(QStringLiteral("Let op: ")), qPrintable(dubbel));
    QCOMPARE(v->headerData(2, Qt::Vertical, Qt::ToolTipRole).toString(), dubbel);
    QVERIFY(!venster.Bevindingen()->findItems(QStringLiteral("Regel 2: Fout: "), Qt::MatchStartsWith).isEmpty());
    QVERIFY(!venster.Bevindingen()->findItems(QStringLiteral("Regel 3: Let op: "), Qt::MatchStartsWith).isEmpty());
    // Every item of the list says its weight.
    for (int i = 0; i < venster.Bevindingen()->count(); ++i) {
      const QString t = venster.Bevindingen()->item(i)->text();
      QVERIFY2(t.contains(QRegularExpression(QStringLiteral("^(Regel \\d+: |Menu: )?(Fout|Let op): "))), qPrintable(t));
    }
    // The tree: the subject with the missing file, and the subject whose
    // file has lines with findings (counted there, shown in the table).
    const QString sommen = m->index(1, 0, rekenen).data(Qt::ToolTipRole).toString();
    QVERIFY2(sommen.startsWith(QStringLiteral("Fout: Dit vragenbestand staat niet in de map DATA")), qPrintable(sommen));
    const QString optellen = m->index(0, 0, rekenen).data(Qt::ToolTipRole).toString();
    QVERIFY2(optellen.contains(QStringLiteral("Fout: 1 regel van het vragenbestand")), qPrintable(optellen));
    QVERIFY2(optellen.contains(QStringLiteral("Let op: 1 regel van het vragenbestand")), qPrintable(optellen));
  }

  // The live check is quiz-check's own judging: a finding of a newer kind
  // (a bullet a word processor put before the line) is on its row too.
  void ABulletBeforeTheLineIsMarkedOnItsRow() {
    Inhoud("\xE2\x80\xA2 12;11;13;Hoeveel is 7 + 5?\r\n" + Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    MenuModel* m = venster.Menu();
    venster.Boom()->setCurrentIndex(m->index(0, 0, m->index(0, 0)));
    venster.Controleer();
    const QString tip = venster.Vragen()->index(0, 0).data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.startsWith(QStringLiteral("Let op: Voor het goede antwoord staat een opsommingsteken (\u2022)")),
             qPrintable(tip));
    QVERIFY(venster.Vragen()->index(1, 0).data(Qt::ToolTipRole).isNull());
  }

  // A question that quiz-check finds in an earlier subject's file too is
  // marked on its row like any other finding, and listed.
  void DuplicateInAnotherSubjectMarksTheRow() {
    Inhoud(Vier);
    Schrijf(map_ / "DATA" / "herhaling.txt", "2;1;3;Hoeveel is 5 - 3?\r\n" + Vier);
    Schrijf(map_ / "MENUS" / "MENUS.TXT", "Rekenen\r\nOptellen;optellen\r\nHerhaling;herhaling\r\n");
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    MenuModel* m = venster.Menu();
    venster.Boom()->setCurrentIndex(m->index(1, 0, m->index(0, 0)));
    venster.Controleer();
    VragenModel* v = venster.Vragen();
    QCOMPARE(v->rowCount(), 2);
    QVERIFY(v->index(0, 0).data(Qt::ToolTipRole).isNull());
    const QString tip = v->index(1, KolomGoed).data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.startsWith(QStringLiteral("Let op: Deze vraag staat ook in het onderwerp \"Optellen\" (regel 1 van "
                                           "optellen.txt)")),
             qPrintable(tip));
    QVERIFY(v->index(1, KolomGoed).data(Qt::BackgroundRole).isValid());
    QVERIFY(v->headerData(1, Qt::Vertical, Qt::DisplayRole).toString().endsWith(QStringLiteral(" !")));
    QCOMPARE(venster.Bevindingen()->findItems(QStringLiteral("Regel 2: Let op: Deze vraag staat ook"), Qt::MatchStartsWith).size(), 1);
    // Changed here (not yet saved), the question is no longer the other's.
    QVERIFY(v->setData(v->index(1, KolomVraag), QStringLiteral("Hoeveel is 7 + 6?")));
    venster.Controleer();
    QVERIFY(v->index(1, 0).data(Qt::ToolTipRole).isNull());
  }

  // Rows chosen with Ctrl or Shift (cells in them, as a click selects) are
  // deleted together, and one undo brings them all back.
  void SelectedRowsAreDeletedTogether_data() {
    QTest::addColumn<int>("toets");
    QTest::addColumn<int>("eerste");
    QTest::addColumn<int>("tweede");
    QTest::addColumn<QStringList>("over");
    QTest::newRow("ctrl") << int(Qt::ControlModifier) << 0 << 2 << QStringList{"b?", "d?"};
    QTest::newRow("shift") << int(Qt::ShiftModifier) << 1 << 3 << QStringList{"a?"};
  }
  void SelectedRowsAreDeletedTogether() {
    QFETCH(int, toets);
    QFETCH(int, eerste);
    QFETCH(int, tweede);
    QFETCH(QStringList, over);
    const std::string vragen = "1;2;3;a?\r\n1;2;3;b?\r\n* opmerking\r\n1;2;3;c?\r\n1;2;3;d?\r\n";
    Inhoud(vragen);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(OpenActief(venster));
    QTableView* t = venster.Tabel();
    VragenModel* v = venster.Vragen();
    const auto klik = [&](int rij, int kolom, Qt::KeyboardModifiers mod) {
      QTest::mouseClick(t->viewport(), Qt::LeftButton, mod, t->visualRect(v->index(rij, kolom)).center());
    };
    klik(eerste, KolomGoed, Qt::NoModifier);
    klik(tweede, KolomFout1, Qt::KeyboardModifiers(toets));
    QTest::keyClick(t, Qt::Key_Delete);
    QStringList rest;
    for (int r = 0; r < v->rowCount(); ++r) rest << v->index(r, KolomVraag).data().toString();
    QCOMPARE(rest, over);
    venster.Stapel()->undo();
    QCOMPARE(v->HuidigBestand()->doc.Bytes(), vragen);
  }

  // F2 opens the cell that has the focus: in the table the current cell, in
  // the menu tree the current name.
  void F2EditsTheCellWithTheFocus() {
    Inhoud(Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    venster.show();
    QVERIFY(QTest::qWaitForWindowActive(&venster));
    QTreeView* boom = venster.Boom();
    QTableView* t = venster.Tabel();
    boom->setCurrentIndex(venster.Menu()->index(0, 0, venster.Menu()->index(0, 0)));
    const QModelIndex cel = venster.Vragen()->index(0, KolomFout1);
    t->setCurrentIndex(cel);
    t->setFocus();
    QTRY_VERIFY(t->hasFocus());
    QTest::keyClick(t, Qt::Key_F2);
    QVERIFY(qobject_cast<QLineEdit*>(t->indexWidget(cel)));
    QVERIFY(!boom->indexWidget(boom->currentIndex()));
    QVERIFY(venster.RondCelAf());
    boom->setFocus();
    QTRY_VERIFY(boom->hasFocus());
    QTest::keyClick(boom, Qt::Key_F2);
    QVERIFY(qobject_cast<QLineEdit*>(boom->indexWidget(boom->currentIndex())));
    QVERIFY(!t->indexWidget(t->currentIndex()));
  }

  // Ctrl+F finds a text in the questions and answers of every subject, as
  // they are now (an edit not yet saved counts); Enter and F3 go on to the
  // next hit, round to the first; a text that is nowhere says so.
  void FindGoesThroughAllSubjects() {
    Inhoud(Vier);
    Schrijf(map_ / "MENUS" / "MENUS.TXT", "Rekenen\r\nOptellen;optellen\r\nAftrekken;aftrekken\r\n");
    Schrijf(map_ / "DATA" / "aftrekken.txt", "2;1;3;Hoeveel is 5 - 3?\r\n* Zeven\r\n8;zeven;9;Wat komt na Zeven?\r\n");
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    venster.show();
    QVERIFY(QTest::qWaitForWindowActive(&venster));
    MenuModel* m = venster.Menu();
    VragenModel* v = venster.Vragen();
    venster.Boom()->setCurrentIndex(m->index(0, 0, m->index(0, 0)));
    QVERIFY(v->setData(v->index(0, KolomFout2), QStringLiteral("zeventien")));
    // The search goes on from the current cell.
    venster.Tabel()->setCurrentIndex(v->index(0, KolomFout2));
    venster.Tabel()->setFocus();
    QTest::keyClick(venster.Tabel(), Qt::Key_F, Qt::ControlModifier);
    auto* zoek = venster.findChild<QLineEdit*>(QStringLiteral("ZoekVeld"));
    QVERIFY(zoek);
    QTRY_VERIFY(zoek->hasFocus());
    QTest::keyClicks(zoek, "ZEVEN");
    // Where each hit lands: subject, row, column.
    const auto waar = [&] {
      return QStringLiteral("%1 %2 %3")
          .arg(venster.Boom()->currentIndex().data().toString())
          .arg(venster.Tabel()->currentIndex().row())
          .arg(venster.Tabel()->currentIndex().column());
    };
    QTest::keyClick(zoek, Qt::Key_Return);
    QCOMPARE(waar(), QStringLiteral("Aftrekken 1 %1").arg(KolomVraag));
    QVERIFY2(venster.statusBar()->currentMessage().contains(QStringLiteral("Aftrekken")),
             qPrintable(venster.statusBar()->currentMessage()));
    QTest::keyClick(zoek, Qt::Key_F3);
    QCOMPARE(waar(), QStringLiteral("Aftrekken 1 %1").arg(KolomFout1));
    QTest::keyClick(venster.Tabel(), Qt::Key_F3);
    QCOMPARE(waar(), QStringLiteral("Optellen 0 %1").arg(KolomFout2));
    QTest::keyClick(zoek, Qt::Key_Return);
    QCOMPARE(waar(), QStringLiteral("Aftrekken 1 %1").arg(KolomVraag));
    zoek->selectAll();
    QTest::keyClicks(zoek, "Parijs");
    QTest::keyClick(zoek, Qt::Key_Return);
    QCOMPARE(waar(), QStringLiteral("Aftrekken 1 %1").arg(KolomVraag));
    QVERIFY2(venster.statusBar()->currentMessage().contains(QStringLiteral("\"Parijs\" niet gevonden")),
             qPrintable(venster.statusBar()->currentMessage()));
  }

  // Help > Handleiding opens the guide at the Vragenmaker's chapter.
  void HelpOpensTheGuideAtTheEditorsChapter() {
    Script script;
    VragenmakerVenster venster(&script);
    venster.show();
    QVERIFY(QTest::qWaitForWindowActive(&venster));
    auto* actie = venster.findChild<QAction*>(QStringLiteral("Handleiding"));
    QVERIFY(actie);
    QCOMPARE(actie->text(), QStringLiteral("Handleiding"));
    QCOMPARE(actie->shortcut(), QKeySequence(QKeySequence::HelpContents));
    actie->trigger();
    auto* gids = venster.findChild<QWidget*>(QStringLiteral("HandleidingVenster"));
    QVERIFY(gids);
    QTRY_VERIFY(gids->isVisible());
    auto* tekst = gids->findChild<QTextBrowser*>();
    QVERIFY(tekst);
    QTRY_COMPARE(tekst->cursorForPosition(QPoint(8, 8)).block().text(), QStringLiteral("De Vragenmaker"));
    // Asked again, the same window comes forward.
    actie->trigger();
    QCOMPARE(venster.findChildren<QTextBrowser*>().size(), 1);
  }

  // "Opslaan als…" writes a copy of the subject's file where the teacher
  // chooses, carefully (an older copy there becomes the backup); the work
  // goes on in the original, still unsaved, and the status bar says where
  // the copy went.
  void SaveAsWritesACopyAndKeepsTheOriginal() {
    Inhoud(Vier);
    fs::create_directories(map_ / "kopie");
    const fs::path kopie = map_ / "kopie" / "optellen.txt";
    Schrijf(kopie, "oud\r\n");
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(Optellen()));
    VragenModel* v = venster.Vragen();
    QVERIFY(v->setData(v->index(0, KolomGoed), QStringLiteral("twaalf")));
    auto* actie = venster.findChild<QAction*>(QStringLiteral("OpslaanAls"));
    QVERIFY(actie);
    QCOMPARE(actie->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // Cancelled: nothing.
    actie->trigger();
    QCOMPARE(Lees(kopie), std::string("oud\r\n"));
    script.opslaanAls = QString::fromStdString(kopie.string());
    actie->trigger();
    const std::string getypt = "twaalf;11;13;Hoeveel is 7 + 5?\r\n";
    QCOMPARE(Lees(kopie), getypt);
    QCOMPARE(Lees(map_ / "kopie" / "optellen.txt.bak"), std::string("oud\r\n"));
    QVERIFY2(venster.statusBar()->currentMessage().contains(script.opslaanAls),
             qPrintable(venster.statusBar()->currentMessage()));
    QCOMPARE(Lees(map_ / "DATA" / "optellen.txt"), Vier);
    QVERIFY(venster.Gewijzigd());
    QCOMPARE(v->HuidigBestand()->pad, (map_ / "DATA" / "optellen.txt").string());
    // The original itself is not a copy; a folder that is not there fails
    // with the reason.
    script.opslaanAls = Optellen();
    actie->trigger();
    script.opslaanAls = QString::fromStdString((map_ / "weg" / "optellen.txt").string());
    actie->trigger();
    QCOMPARE(script.gevraagd.size(), 2);
    QVERIFY2(script.gevraagd[1].contains(QStringLiteral("Opslaan mislukt")), qPrintable(script.gevraagd.join('\n')));
    QCOMPARE(Lees(map_ / "DATA" / "optellen.txt"), Vier);
    QVERIFY(venster.SlaOp());
    QCOMPARE(Lees(map_ / "DATA" / "optellen.txt"), getypt);
  }

  // One undo stack serves every open file; each step names its file by its
  // place in DATA, so that two files of one name are told apart, and the
  // status bar says which file an undo changed.
  void UndoNamesTheFileOfEachStep() {
    fs::create_directories(map_ / "DATA" / "groep7");
    fs::create_directories(map_ / "DATA" / "groep8");
    fs::create_directories(map_ / "MENUS");
    Schrijf(map_ / "MENUS" / "MENUS.TXT", "Rekenen\r\nTafels 7;groep7/tafels\r\nTafels 8;groep8/tafels\r\n");
    Schrijf(map_ / "DATA" / "groep7" / "tafels.txt", Vier);
    Schrijf(map_ / "DATA" / "groep8" / "tafels.txt", Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    MenuModel* m = venster.Menu();
    VragenModel* v = venster.Vragen();
    auto* ongedaan = venster.findChild<QAction*>(QStringLiteral("OngedaanMaken"));
    for (int o = 0; o < 2; ++o) {
      venster.Boom()->setCurrentIndex(m->index(o, 0, m->index(0, 0)));
      QVERIFY(v->setData(v->index(0, KolomGoed), QStringLiteral("twaalf")));
    }
    QCOMPARE(ongedaan->text(), QStringLiteral("Ongedaan maken: Tekst wijzigen (groep8/tafels.txt)"));
    ongedaan->trigger();
    QCOMPARE(venster.statusBar()->currentMessage(),
             QStringLiteral("Ongedaan gemaakt: Tekst wijzigen (groep8/tafels.txt)"));
    QCOMPARE(ongedaan->text(), QStringLiteral("Ongedaan maken: Tekst wijzigen (groep7/tafels.txt)"));
    QVERIFY(m->setData(m->index(0, 0), QStringLiteral("Tafels")));
    QCOMPARE(ongedaan->text(), QStringLiteral("Ongedaan maken: Naam wijzigen (MENUS.TXT)"));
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
    QVERIFY(venster.Open(Optellen()));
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
    QVERIFY(venster.Open(Optellen()));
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
    QVERIFY(venster.Open(Optellen()));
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
      QVERIFY(venster.Open(Optellen()));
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
    QVERIFY(venster.Open(Optellen()));
    venster.Vragen()->setData(venster.Vragen()->index(0, KolomGoed), QStringLiteral("twaalf"));
    fs::remove_all(map_ / "DATA");  // the folder gone
    script.keuzes = {0};            // "save all the same" to the question that it changed
    QVERIFY(!venster.SlaOp());
    QVERIFY(script.gevraagd.join('\n').contains(QStringLiteral("de map bestaat niet")));
    QVERIFY(venster.Gewijzigd());
  }

  // As installed, the program's folder holds links to DATA and MENUS
  // elsewhere: they are followed once, when the folder is opened, and the
  // save goes into the folders they lead to.
  void SavesThroughTheProgramFoldersLinks() {
    fs::create_directories(map_ / "etc");
    fs::create_directories(map_ / "prog");
    Inhoud(Vier);
    fs::rename(map_ / "DATA", map_ / "etc" / "DATA");
    fs::rename(map_ / "MENUS", map_ / "etc" / "MENUS");
    fs::create_directory_symlink(map_ / "etc" / "DATA", map_ / "prog" / "DATA");
    fs::create_directory_symlink(map_ / "etc" / "MENUS", map_ / "prog" / "MENUS");
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString((map_ / "prog").string())));
    venster.Boom()->setCurrentIndex(venster.Menu()->index(0, 0, venster.Menu()->index(0, 0)));
    QVERIFY(venster.Vragen()->setData(venster.Vragen()->index(0, KolomGoed), QStringLiteral("twaalf")));
    QVERIFY(venster.Menu()->setData(venster.Menu()->index(0, 0), QStringLiteral("Sommen")));
    QVERIFY2(venster.SlaOp(), qPrintable(script.gevraagd.join('\n')));
    QCOMPARE(Lees(map_ / "etc" / "DATA" / "optellen.txt"), std::string("twaalf;11;13;Hoeveel is 7 + 5?\r\n"));
    QCOMPARE(Lees(map_ / "etc" / "MENUS" / "MENUS.TXT"), std::string("* menu\r\nSommen\r\nOptellen;optellen\r\n\r\n"));
    QVERIFY(fs::is_symlink(map_ / "prog" / "DATA"));
    QVERIFY(!venster.Gewijzigd());
  }

  // Before it offers to save all the same, the question says what changed.
  void ChangedOnDiskSaysWhatChanged_data() {
    QTest::addColumn<QString>("wat");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("content") << "inhoud" << "de inhoud is veranderd";
    QTest::newRow("another_owner") << "eigenaar" << "een bestand van een andere gebruiker (12345)";
    QTest::newRow("another_file") << "bestand" << "het is vervangen door een ander bestand";
    QTest::newRow("link") << "koppeling" << "het is vervangen door een koppeling naar een ander bestand";
    QTest::newRow("removed") << "weg" << "het is verwijderd";
  }
  void ChangedOnDiskSaysWhatChanged() {
    QFETCH(QString, wat);
    QFETCH(QString, tekst);
    Inhoud(Vier);
    fs::permissions(map_ / "DATA", fs::perms(0755));
    const fs::path bestand = map_ / "DATA" / "optellen.txt";
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(Optellen()));
    QVERIFY(venster.Vragen()->setData(venster.Vragen()->index(0, KolomGoed), QStringLiteral("twaalf")));
    const fs::path ander = map_ / "DATA" / "ander.txt";
    if (wat == "inhoud") {
      Schrijf(bestand, "anders\r\n");
    } else if (wat == "eigenaar" || wat == "bestand") {
      Schrijf(ander, "anders\r\n");
      if (wat == "eigenaar") QCOMPARE(::chown(ander.c_str(), 12345, 12345), 0);
      fs::rename(ander, bestand);
    } else if (wat == "koppeling") {
      Schrijf(ander, Vier);
      fs::remove(bestand);
      fs::create_symlink("ander.txt", bestand);
    } else {
      fs::remove(bestand);
    }
    script.keuzes = {1};  // do not save
    QVERIFY(!venster.SlaOp());
    QCOMPARE(script.gevraagd, QStringList{QStringLiteral("Bestand is veranderd")});
    QVERIFY2(script.kiesTeksten.value(0).contains(tekst), qPrintable(script.kiesTeksten.value(0)));
    QVERIFY(venster.Gewijzigd());
  }

  // Where colleagues may write the folder, a link standing where the file
  // was, or where a new subject's file is to come, is never saved through:
  // the save says why, nothing outside the folder changes, and the work
  // stays in the window.
  void LinkWhereOthersMayWriteIsRefused_data() {
    QTest::addColumn<bool>("nieuw");
    QTest::newRow("open_file") << false;
    QTest::newRow("new_subject") << true;
  }
  void LinkWhereOthersMayWriteIsRefused() {
    QFETCH(bool, nieuw);
    Inhoud(Vier);
    fs::permissions(map_ / "DATA", fs::perms(0775));
    fs::create_directories(map_ / "thuis");
    const fs::path eigen = map_ / "thuis" / ".bashrc";
    Schrijf(eigen, "alias ls='ls --color'\n");
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    std::string naam = "optellen.txt";
    if (nieuw) {
      script.teksten = {QStringLiteral("Landen")};
      venster.Boom()->setCurrentIndex(venster.Menu()->index(0, 0));
      venster.NieuwOnderwerp();
      QVERIFY(venster.Vragen()->VoegRijenIn(0, {{"Hoofdstad van Peru?", "Lima", "Quito", "Bogota"}}));
      naam = "landen.txt";
    } else {
      venster.Boom()->setCurrentIndex(venster.Menu()->index(0, 0, venster.Menu()->index(0, 0)));
      QVERIFY(venster.Vragen()->setData(venster.Vragen()->index(0, KolomGoed), QStringLiteral("twaalf")));
      fs::remove(map_ / "DATA" / naam);
    }
    fs::create_symlink(eigen, map_ / "DATA" / naam);
    script.keuzes = {0, 0, 0};  // save all the same, should it ask
    QVERIFY(!venster.SlaOp());
    QVERIFY2(script.gevraagd.join('\n').contains(
                 QStringLiteral("is vervangen door een koppeling naar een ander bestand; er is niets opgeslagen")),
             qPrintable(script.gevraagd.join('\n')));
    QCOMPARE(Lees(eigen), std::string("alias ls='ls --color'\n"));
    QCOMPARE(fs::read_symlink(map_ / "DATA" / naam), eigen);
    QVERIFY(!fs::exists(map_ / "thuis" / ".bashrc.bak"));
    QVERIFY(venster.Gewijzigd());
  }

  // Ctrl+Q asks about unsaved work; the window manager's close box while
  // that question is open waits for its answer like every other way out.
  void CloseBoxWaitsForTheQuestionOnClosing() {
    Inhoud(Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(OpenActief(venster));
    QVERIFY(venster.Vragen()->setData(venster.Vragen()->index(0, KolomGoed), QStringLiteral("twaalf")));
    QSignalSpy laatsteVenster(qApp, &QGuiApplication::lastWindowClosed);
    bool sluitGenomen = false;
    script.terwijlGevraagd = [&] {
      // The close box: the window manager asks the window to close.
      QCloseEvent sluit;
      QCoreApplication::sendEvent(venster.windowHandle(), &sluit);
      sluitGenomen = sluit.isAccepted();
    };
    script.keuzes = {2};  // cancel
    QTest::keyClick(&venster, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(script.gevraagd, QStringList{QStringLiteral("Niet opgeslagen")});
    QVERIFY(!sluitGenomen);
    QCOMPARE(laatsteVenster.count(), 0);
    QVERIFY(venster.isVisible());
    QVERIFY(venster.windowHandle() && venster.windowHandle()->handle());
    QVERIFY(venster.Gewijzigd());
    // Answered "Niet opslaan", the window closes.
    script.terwijlGevraagd = nullptr;
    script.keuzes = {1};
    QTest::keyClick(&venster, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!venster.isVisible());
    QCOMPARE(Lees(map_ / "DATA" / "optellen.txt"), Vier);
  }

  // A text the file cannot hold, typed into a cell, and then a click on
  // another cell or subject: the cell stays open with the text, its subject
  // stays chosen and shown, and closing asks. Escape drops the text; then
  // the other subject can be chosen.
  void RefusedTextKeepsItsCellAndSubject() {
    fs::create_directories(map_ / "DATA");
    fs::create_directories(map_ / "MENUS");
    Schrijf(map_ / "MENUS" / "MENUS.TXT", "Rekenen\r\nOptellen;optellen\r\nAftrekken;aftrekken\r\n");
    Schrijf(map_ / "DATA" / "optellen.txt", Vier);
    Schrijf(map_ / "DATA" / "aftrekken.txt", "2;1;3;Hoeveel is 5 - 3?\r\n");
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    venster.show();
    QVERIFY(QTest::qWaitForWindowActive(&venster));
    QTreeView* boom = venster.Boom();
    const QModelIndex optellen = venster.Menu()->index(0, 0, venster.Menu()->index(0, 0));
    const QModelIndex aftrekken = venster.Menu()->index(1, 0, venster.Menu()->index(0, 0));
    boom->setCurrentIndex(optellen);
    VragenModel* v = venster.Vragen();
    Bestand* bestand = v->HuidigBestand();
    const QModelIndex cel = v->index(0, KolomFout1);
    venster.Tabel()->setCurrentIndex(cel);
    venster.Tabel()->edit(cel);
    auto* editor = qobject_cast<QLineEdit*>(venster.Tabel()->indexWidget(cel));
    QVERIFY(editor);
    QTRY_VERIFY(editor->hasFocus());
    editor->selectAll();
    QTest::keyClicks(editor, "a;b");
    // Another cell of the table, and another subject in the menu.
    QTest::mouseClick(venster.Tabel()->viewport(), Qt::LeftButton, {},
                      venster.Tabel()->visualRect(v->index(0, KolomVraag)).center());
    QCOMPARE(venster.Tabel()->indexWidget(cel), editor);
    QTest::mouseClick(boom->viewport(), Qt::LeftButton, {}, boom->visualRect(aftrekken).center());
    QCOMPARE(boom->currentIndex(), QModelIndex(optellen));
    // Chosen another way (the keys in the menu): the menu gets its choice back.
    boom->setCurrentIndex(aftrekken);
    QTRY_COMPARE(boom->currentIndex(), QModelIndex(optellen));
    QCOMPARE(v->HuidigBestand(), bestand);
    QCOMPARE(venster.Tabel()->indexWidget(cel), editor);
    QCOMPARE(editor->text(), QStringLiteral("a;b"));
    QTRY_VERIFY(editor->hasFocus());
    QVERIFY(!venster.statusBar()->currentMessage().isEmpty());
    script.keuzes = {2};  // cancel
    QVERIFY(!venster.close());
    QCOMPARE(script.gevraagd, QStringList{QStringLiteral("Niet opgeslagen")});
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!venster.Tabel()->indexWidget(cel));
    QTest::mouseClick(boom->viewport(), Qt::LeftButton, {}, boom->visualRect(aftrekken).center());
    QCOMPARE(boom->currentIndex(), QModelIndex(aftrekken));
    QVERIFY(v->HuidigBestand() != bestand);
    QCOMPARE(bestand->doc.Bytes(), Vier);
  }

  // "Naam wijzigen" twice in a row renames the same item twice: after a
  // rename that item stays current, and no typed name goes elsewhere.
  void RenameTwiceInARow() {
    Inhoud(Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    venster.show();
    QVERIFY(QTest::qWaitForWindowActive(&venster));
    QTreeView* boom = venster.Boom();
    boom->setCurrentIndex(venster.Menu()->index(0, 0, venster.Menu()->index(0, 0)));
    venster.Tabel()->setCurrentIndex(venster.Vragen()->index(0, KolomVraag));
    venster.Tabel()->setFocus();
    auto* hernoem = venster.findChild<QAction*>(QStringLiteral("NaamWijzigen"));
    QVERIFY(hernoem);
    for (const char* naam : {"Sommen", "Tafels"}) {
      hernoem->trigger();
      QTRY_VERIFY(qobject_cast<QLineEdit*>(boom->indexWidget(boom->currentIndex())));
      auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      QVERIFY(editor);
      editor->selectAll();
      QTest::keyClicks(editor, naam);
      QTest::keyClick(editor, Qt::Key_Return);
      QCOMPARE(boom->currentIndex().data().toString(), QString::fromLatin1(naam));
    }
    QCOMPARE(venster.Menu()->HuidigBestand()->doc.Bytes(), std::string("* menu\r\nRekenen\r\nTafels;optellen\r\n\r\n"));
    QCOMPARE(venster.Vragen()->HuidigBestand()->doc.Bytes(), Vier);
  }

  // An untouched empty folder (or a new menu emptied again) has nothing to
  // save: no "*" in the title, no question on closing, no file written.
  void EmptyFolderHasNothingToSave() {
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    QVERIFY(!venster.Gewijzigd());
    QVERIFY2(!venster.windowTitle().startsWith('*'), qPrintable(venster.windowTitle()));
    script.teksten = {QStringLiteral("Wereld")};
    venster.NieuweCategorie();
    QVERIFY(venster.windowTitle().startsWith('*'));
    venster.Stapel()->undo();
    QVERIFY2(!venster.windowTitle().startsWith('*'), qPrintable(venster.windowTitle()));
    QVERIFY(venster.SlaOp());
    QVERIFY(!fs::exists(map_ / "MENUS" / "MENUS.TXT"));
    venster.show();
    QVERIFY(venster.close());
    QVERIFY(script.gevraagd.isEmpty());
  }

  // The save question on closing, as the teacher gets it: Escape and the
  // box's close button mean "Annuleren", and the window stays open.
  void EscapeOrCloseBoxCancelsTheSaveQuestion_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape") << true;
    QTest::newRow("close_box") << false;
  }
  void EscapeOrCloseBoxCancelsTheSaveQuestion() {
    QFETCH(bool, escape);
    Inhoud(Vier);
    VragenmakerVenster venster;  // Qt's own message boxes
    QVERIFY(OpenActief(venster));
    QVERIFY(venster.Vragen()->setData(venster.Vragen()->index(0, KolomGoed), QStringLiteral("twaalf")));
    QString vraag;
    bool bleefOpen = false;
    QTimer::singleShot(0, &venster, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      vraag = box->text();
      if (escape) QTest::keyClick(box, Qt::Key_Escape);
      else box->close();
      bleefOpen = box->isVisible();
      // Still open: "Niet opslaan", so that the test ends (and fails).
      for (QAbstractButton* k : box->buttons()) {
        if (bleefOpen && k->text() == QStringLiteral("Niet opslaan")) k->click();
      }
    });
    QVERIFY(!venster.close());
    QVERIFY2(vraag.startsWith(QStringLiteral("Er zijn wijzigingen")), qPrintable(vraag));
    QVERIFY(!bleefOpen);
    QVERIFY(venster.isVisible());
    QVERIFY(venster.Gewijzigd());
  }

  // A subject without questions says on its table where to begin, and a
  // double click, F2 or a typed character there starts its first question.
  void EmptySubjectOffersItsFirstRow_data() {
    QTest::addColumn<QString>("hoe");
    for (const char* h : {"double_click", "f2", "typing"}) QTest::newRow(h) << QString::fromLatin1(h);
  }
  void EmptySubjectOffersItsFirstRow() {
    QFETCH(QString, hoe);
    Inhoud(Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(QString::fromStdString(map_.string())));
    venster.show();
    QVERIFY(QTest::qWaitForWindowActive(&venster));
    script.teksten = {QStringLiteral("Landen")};
    venster.Boom()->setCurrentIndex(venster.Menu()->index(0, 0));
    venster.NieuwOnderwerp();
    QTableView* t = venster.Tabel();
    VragenModel* v = venster.Vragen();
    QCOMPARE(v->rowCount(), 0);
    auto* hint = venster.findChild<QLabel*>(QStringLiteral("LegeTabel"));
    QVERIFY(hint);
    QTRY_VERIFY(hint->isVisible());
    QVERIFY(hint->text().contains(QStringLiteral("Vraag toevoegen")));
    // The new subject's table has the focus: typing begins there.
    QTRY_VERIFY(t->hasFocus());
    if (hoe == "double_click") {
      QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->viewport()->rect().center());
    } else if (hoe == "f2") {
      QTest::keyClick(t, Qt::Key_F2);
    } else {
      // The first key starts the row; the next go where the focus went.
      QTest::keyClick(t, 'W');
      QTest::keyClicks(QApplication::focusWidget(), "at?");
    }
    QCOMPARE(v->rowCount(), 1);
    auto* editor = qobject_cast<QLineEdit*>(t->indexWidget(v->index(0, KolomVraag)));
    QVERIFY(editor);
    QCOMPARE(editor->text(), hoe == "typing" ? QStringLiteral("Wat?") : QString());
    QVERIFY(!hint->isVisible());
  }

  // On a screen of 1024 x 768 the preview shows the question and all three
  // answers without scrolling.
  void PreviewFitsASmallScreen() {
    Inhoud(Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(venster.Open(Optellen()));
    // A maximized window on 1024 x 768, under a title bar and a panel.
    venster.resize(1024, 768 - 56);
    venster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&venster));
    venster.Tabel()->setCurrentIndex(venster.Vragen()->index(0, KolomVraag));
    auto* vak = venster.findChild<QScrollArea*>(QStringLiteral("VoorbeeldVak"));
    QVERIFY(vak);
    QTRY_VERIFY(!venster.Voorbeeld()->pixmap().isNull());
    QTRY_VERIFY2(venster.Voorbeeld()->height() <= vak->viewport()->height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(venster.Voorbeeld()->height()).arg(vak->viewport()->height())));
    QVERIFY(venster.Voorbeeld()->width() <= vak->viewport()->width());
    QVERIFY(!vak->verticalScrollBar()->isVisible());
    // Smaller, not a thumbnail: its letters stay readable.
    QVERIFY(venster.Voorbeeld()->height() * 2 >= venster.Kwisvenster()->Panellabc->geometry().bottom() -
                                                    venster.Kwisvenster()->Panelvraag->geometry().top());
  }

  // The keys the guide and the buttons promise work whatever the
  // desktop's key scheme (Qt's standard keys differ per desktop).
  void PromisedKeysWorkOnEveryDesktop_data() {
    QTest::addColumn<QKeySequence>("toets");
    QTest::addColumn<QString>("actie");
    QTest::newRow("ctrl_s") << QKeySequence(Qt::CTRL | Qt::Key_S) << QStringLiteral("Opslaan");
    QTest::newRow("ctrl_shift_s") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << QStringLiteral("OpslaanAls");
    QTest::newRow("ctrl_z") << QKeySequence(Qt::CTRL | Qt::Key_Z) << QStringLiteral("OngedaanMaken");
    QTest::newRow("ctrl_shift_z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << QStringLiteral("Opnieuw");
    QTest::newRow("ctrl_y") << QKeySequence(Qt::CTRL | Qt::Key_Y) << QStringLiteral("Opnieuw");
    QTest::newRow("ctrl_f") << QKeySequence(Qt::CTRL | Qt::Key_F) << QStringLiteral("Zoeken");
    QTest::newRow("f3") << QKeySequence(Qt::Key_F3) << QStringLiteral("VolgendeZoeken");
    QTest::newRow("shift_f3") << QKeySequence(Qt::SHIFT | Qt::Key_F3) << QStringLiteral("VorigeZoeken");
    QTest::newRow("ctrl_o") << QKeySequence(Qt::CTRL | Qt::Key_O) << QStringLiteral("MapOpenen");
    QTest::newRow("f1") << QKeySequence(Qt::Key_F1) << QStringLiteral("Handleiding");
    QTest::newRow("ctrl_q") << QKeySequence(Qt::CTRL | Qt::Key_Q) << QStringLiteral("Afsluiten");
  }
  void PromisedKeysWorkOnEveryDesktop() {
    QFETCH(QKeySequence, toets);
    QFETCH(QString, actie);
    Inhoud(Vier);
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(OpenActief(venster));
    // A step to undo and one to redo, so that both are enabled.
    VragenModel* v = venster.Vragen();
    QVERIFY(v->setData(v->index(0, KolomGoed), QStringLiteral("twaalf")));
    QVERIFY(v->setData(v->index(0, KolomFout1), QStringLiteral("elf")));
    venster.Stapel()->undo();
    auto* a = venster.findChild<QAction*>(actie);
    QVERIFY(a);
    QSignalSpy gekozen(a, &QAction::triggered);
    script.keuzes = {1};  // Ctrl+Q: close without saving
    const QKeyCombination k = toets[0];
    QTest::keyClick(&venster, k.key(), k.keyboardModifiers());
    QCOMPARE(gekozen.count(), 1);
  }

  // After a delete the row that took the deleted one's place is current
  // (the new last row after deleting the last), so Omhoog goes on from it.
  void DeletedRowsPlaceIsCurrent_data() {
    QTest::addColumn<int>("rij");
    QTest::addColumn<QStringList>("daarna");  // after Delete and then Omhoog
    QTest::newRow("middle") << 1 << QStringList{"c?", "a?", "d?"};
    QTest::newRow("last") << 3 << QStringList{"a?", "c?", "b?"};
  }
  void DeletedRowsPlaceIsCurrent() {
    QFETCH(int, rij);
    QFETCH(QStringList, daarna);
    Inhoud("1;2;3;a?\r\n1;2;3;b?\r\n1;2;3;c?\r\n1;2;3;d?\r\n");
    Script script;
    VragenmakerVenster venster(&script);
    QVERIFY(OpenActief(venster));
    QTableView* t = venster.Tabel();
    VragenModel* v = venster.Vragen();
    t->setCurrentIndex(v->index(rij, KolomGoed));
    QTest::keyClick(t, Qt::Key_Delete);
    QCOMPARE(t->currentIndex(), v->index(std::min(rij, v->rowCount() - 1), KolomGoed));
    QPushButton* omhoog = nullptr;
    for (auto* k : venster.findChildren<QPushButton*>()) {
      if (k->text() == QStringLiteral("Omhoog")) omhoog = k;
    }
    QVERIFY(omhoog);
    omhoog->click();
    QStringList vragen;
    for (int r = 0; r < v->rowCount(); ++r) vragen << v->index(r, KolomVraag).data().toString();
    QCOMPARE(vragen, daarna);
  }
};

QTEST_MAIN(VensterTest)
#include "VensterTest.moc"
