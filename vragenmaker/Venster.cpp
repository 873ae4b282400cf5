#include "vragenmaker/Venster.h"

#include "core/Bestanden.h"
#include "core/Bestandsoort.h"
#include "core/Kwis.h"
#include "core/Opslaan.h"
#include "vragenmaker/Beheerder.h"
#include "core/Plakken.h"
#include "core/Tekst.h"
#include "tools/Controle.h"
#include "tools/TekstMaatQt.h"
#include "tools/Uitvoer.h"
#include "ui/Besturingen.h"
#include "ui/Handleiding.h"
#include "ui/Quiz.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QSignalBlocker>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QMetaProperty>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <fcntl.h>
#include <pwd.h>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace quiz::vm {

namespace fs = std::filesystem;

namespace {

QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
QString Pad(const std::string& pad) { return QString::fromStdString(NaarUtf8(pad)); }

// The first error of a check about the file as a whole (not one of its
// lines), as quiz-check words it ("Fout: …"); empty when there is none.
QString FoutVanHetBestand(const std::vector<check::Bevinding>& bevindingen) {
  for (const auto& f : bevindingen) {
    if (f.regel == 0 && f.ernst == check::Ernst::Fout) return Q(check::Voorvoegsel(f.ernst)) + Q(f.tekst);
  }
  return {};
}

std::string EchtePad(const std::string& pad) {
  char* echt = ::realpath(pad.c_str(), nullptr);
  if (!echt) return {};
  std::string uit(echt);
  std::free(echt);
  return uit;
}

std::string MapVan(const std::string& pad) {
  const auto s = pad.rfind('/');
  return s == std::string::npos ? std::string(".") : pad.substr(0, s);
}

// Remembers what the window's fonts measured: after an edit, only the texts
// that changed are measured again.
class OnthoudendeMaat : public check::TekstMaat {
 public:
  bool Past(Plek plek, std::string_view utf8) const override {
    return Onthoud(gezien_[static_cast<int>(plek)], utf8, [&] { return echt_.Past(plek, utf8); });
  }
  bool PastInforegel(std::string_view utf8) const override {
    return Onthoud(inforegels_, utf8, [&] { return echt_.PastInforegel(utf8); });
  }
  // A handful of titles, measured once per check.
  std::size_t OpMenubalk(const std::vector<std::string>& titels, int breedte) const override {
    return echt_.OpMenubalk(titels, breedte);
  }

 private:
  using Gezien = std::map<std::string, bool, std::less<>>;

  template <typename Meet>
  static bool Onthoud(Gezien& gezien, std::string_view utf8, Meet meet) {
    const auto it = gezien.find(utf8);
    if (it != gezien.end()) return it->second;
    if (gezien.size() > 1000000) gezien.clear();
    const bool past = meet();
    gezien.emplace(std::string(utf8), past);
    return past;
  }

  check::TekstMaatQt echt_;
  mutable Gezien gezien_[3];
  mutable Gezien inforegels_;
};

// The cell editors of the table and the tree. What the teacher types stays
// in the editor until the model has taken it: a text the model refuses
// keeps the editor open, and a later change of the row's colour or tooltip
// (the checker's findings) never puts the old text back over the new.
class CelDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* ouder, const QStyleOptionViewItem& optie, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(ouder, optie, index);
    if (editor) editor->setProperty(Plek, QVariant::fromValue(QPersistentModelIndex(index)));
    return editor;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    // Filled again only when the cell's own text changed since the editor
    // was filled, not for every repaint of the row.
    const QVariant tekst = index.data(Qt::EditRole);
    if (editor->property(Gevuld) == tekst) return;
    editor->setProperty(Gevuld, tekst);
    QStyledItemDelegate::setEditorData(editor, index);
  }
  // Puts the editor's text into the model; true when the model holds it.
  bool Bewaar(QWidget* editor) {
    emit commitData(editor);
    const auto index = editor->property(Plek).value<QPersistentModelIndex>();
    if (!index.isValid()) return true;
    return index.data(Qt::EditRole) == editor->metaObject()->userProperty().read(editor);
  }
  // Stores and closes an open editor; false (and the editor stays) when the
  // model refused its text.
  bool RondAf(QWidget* editor) {
    if (!Bewaar(editor)) return false;
    emit closeEditor(editor, NoHint);
    return true;
  }
  // The editor open in `view`, if any: also one whose cell is no longer
  // the current one (the current item changed under it).
  static QWidget* OpenEditor(const QAbstractItemView* view) {
    for (QObject* kind : view->viewport()->children()) {
      auto* w = qobject_cast<QWidget*>(kind);
      if (w && !w->isHidden() && w->property(Plek).isValid()) return w;
    }
    return nullptr;
  }

 protected:
  bool eventFilter(QObject* object, QEvent* e) override {
    // Leaving the cell (a click in the menu, another window) stores its
    // text; a text the model refuses keeps the cell open with it, where Qt
    // would close the cell and drop the text.
    if (e->type() == QEvent::FocusOut) {
      auto* editor = qobject_cast<QWidget*>(object);
      if (editor && !Bewaar(editor)) return true;
    }
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      auto* editor = qobject_cast<QWidget*>(object);
      if (editor && (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return || k == Qt::Key_Enter) &&
          !Bewaar(editor)) {
        return true;
      }
      // Enter closes the editor at once (Qt's own delegate does it later,
      // after keys already typed may have started another command).
      if (editor && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
        emit closeEditor(editor, SubmitModelCache);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, e);
  }

 private:
  static constexpr const char* Plek = "vragenmakerIndex";
  static constexpr const char* Gevuld = "vragenmakerGevuld";
};

}  // namespace

QTranslator* LaadQtNederlands() {
  auto* vertaling = new QTranslator(QCoreApplication::instance());
  if (vertaling->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(vertaling)) {
    return vertaling;
  }
  delete vertaling;
  return nullptr;
}

// ------------------------------------------------------------ Dialogen

int Dialogen::Kies(QWidget* ouder, const QString& titel, const QString& tekst, const QStringList& knoppen) {
  QMessageBox box(ouder);
  box.setWindowTitle(titel);
  box.setText(tekst);
  QList<QAbstractButton*> lijst;
  for (const QString& k : knoppen) lijst.push_back(box.addButton(k, QMessageBox::AcceptRole));
  // Escape and the window's close box mean the last button, which is
  // always the one that changes nothing ("Annuleren").
  if (!lijst.isEmpty()) box.setEscapeButton(lijst.back());
  box.exec();
  return static_cast<int>(lijst.indexOf(box.clickedButton()));
}

void Dialogen::Meld(QWidget* ouder, const QString& titel, const QString& tekst) {
  QMessageBox::information(ouder, titel, tekst);
}

std::optional<QString> Dialogen::Tekst(QWidget* ouder, const QString& titel, const QString& vraag,
                                       const QString& standaard) {
  bool ok = false;
  const QString t = QInputDialog::getText(ouder, titel, vraag, QLineEdit::Normal, standaard, &ok);
  if (!ok) return std::nullopt;
  return t;
}

QString Dialogen::OpenMap(QWidget* ouder) {
  return QFileDialog::getExistingDirectory(ouder, QObject::tr("Map met vragen openen"));
}

QString Dialogen::OpenBestand(QWidget* ouder, const QString& titel, const QString& filter) {
  return QFileDialog::getOpenFileName(ouder, titel, {}, filter);
}

QString Dialogen::OpslaanAls(QWidget* ouder, const QString& voorstel) {
  return QFileDialog::getSaveFileName(ouder, QObject::tr("Kopie opslaan"), voorstel,
                                      QObject::tr("Tekstbestanden (*.txt)"));
}

// ------------------------------------------------------------ window

VragenmakerVenster::VragenmakerVenster(Dialogen* dialogen, Rechten rechten, QWidget* ouder)
    : QMainWindow(ouder), dialogen_(dialogen), rechten_(std::move(rechten)) {
  if (!dialogen_) {
    eigenDialogen_ = std::make_unique<Dialogen>();
    dialogen_ = eigenDialogen_.get();
  }
  if (!rechten_.magSchrijven) rechten_.magSchrijven = MagOpslaanIn;
  if (!rechten_.viaBeheerder) {
    rechten_.viaBeheerder = [this](const std::vector<TeBewaren>& b) { return SlaOpAlsBeheerder(this, b); };
  }
  setObjectName(QStringLiteral("VragenmakerVenster"));
  resize(GewensteBreedte, GewensteHoogte);

  stapel_ = new QUndoStack(this);
  menuModel_ = new MenuModel(stapel_, this);
  vragenModel_ = new VragenModel(stapel_, this);
  vragenModel_->ZetVraagUtf8([this](const Bestand& b) {
    return dialogen_->Kies(this, tr("Teken past niet"),
                           tr("Dit teken kan niet worden opgeslagen in de tekenset van %1 (Windows-1252).\n"
                              "Het bestand kan worden opgeslagen als UTF-8; de quiz leest dat ook. Doen?")
                               .arg(Pad(b.pad)),
                           {tr("Opslaan als UTF-8"), tr("Annuleren")}) == 0;
  });

  // The quiz's own window, never shown: its question panel is the preview,
  // and its labels measure whether a text fits.
  kwis_ = std::make_unique<TMainForm>("/nonexistent/quiz");
  maat_ = std::make_unique<OnthoudendeMaat>();

  // Left: the menu.
  auto* links = new QWidget;
  auto* ll = new QVBoxLayout(links);
  ll->setContentsMargins(0, 0, 0, 0);
  ll->addWidget(new QLabel(tr("<b>Menu</b>: categorieën en onderwerpen")));
  boom_ = new QTreeView;
  boom_->setObjectName(QStringLiteral("MenuBoom"));
  boom_->setModel(menuModel_);
  boom_->setHeaderHidden(true);
  boom_->setDragDropMode(QAbstractItemView::InternalMove);
  boom_->setDefaultDropAction(Qt::MoveAction);
  boom_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  boom_->installEventFilter(this);
  boom_->viewport()->installEventFilter(this);
  boom_->setItemDelegate(new CelDelegate(boom_));
  ll->addWidget(boom_);
  auto* knoppen = new QHBoxLayout;
  auto knop = [&](QBoxLayout* l, const QString& tekst, auto doe) {
    auto* k = new QPushButton(tekst);
    connect(k, &QPushButton::clicked, this, doe);
    l->addWidget(k);
    return k;
  };
  knop(knoppen, tr("Nieuwe categorie"), [this] { NieuweCategorie(); });
  knop(knoppen, tr("Nieuw onderwerp"), [this] { NieuwOnderwerp(); });
  ll->addLayout(knoppen);

  // Right: the questions, the findings and the preview.
  auto* rechts = new QWidget;
  auto* rl = new QVBoxLayout(rechts);
  rl->setContentsMargins(0, 0, 0, 0);
  bestandLabel_ = new QLabel(tr("Kies links een onderwerp, of maak een nieuw onderwerp."));
  bestandLabel_->setObjectName(QStringLiteral("BestandLabel"));
  bestandLabel_->setWordWrap(true);
  auto* kop = new QHBoxLayout;
  kop->addWidget(bestandLabel_, 1);
  maakKnop_ = new QPushButton(tr("Bestand maken"));
  maakKnop_->setObjectName(QStringLiteral("BestandMaken"));
  maakKnop_->setToolTip(tr("Begint een leeg vragenbestand voor dit onderwerp; het wordt pas gemaakt als u opslaat."));
  maakKnop_->hide();
  connect(maakKnop_, &QPushButton::clicked, this, [this] { MaakBestand(); });
  kop->addWidget(maakKnop_);
  spellen_ = new QCheckBox(tr("Antwoorden spellen bij voorlezen"));
  spellen_->setObjectName(QStringLiteral("SpellenVakje"));
  spellen_->setToolTip(tr("Leest de quiz dit onderwerp voor, dan spelt hij de antwoorden letter voor letter. "
                          "Handig voor woorden die hetzelfde klinken, zoals bij spelling."));
  connect(spellen_, &QCheckBox::clicked, this, [this](bool aan) {
    if (!RondCelAf() || !vragenModel_->ZetSpellen(aan)) WerkSpellenBij();
  });
  kop->addWidget(spellen_);
  rl->addLayout(kop);
  rl->addWidget(MaakZoekbalk());
  tabel_ = new QTableView;
  tabel_->setObjectName(QStringLiteral("VragenTabel"));
  tabel_->setModel(vragenModel_);
  tabel_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  tabel_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  // A row can be dragged to another place (also Alt+Up/Down and the buttons).
  tabel_->setDragEnabled(true);
  tabel_->setDragDropMode(QAbstractItemView::InternalMove);
  tabel_->setDefaultDropAction(Qt::MoveAction);
  tabel_->setDragDropOverwriteMode(false);
  tabel_->setDropIndicatorShown(true);
  connect(vragenModel_, &VragenModel::rijVerplaatst, this,
          [this](int rij) { tabel_->setCurrentIndex(vragenModel_->index(rij, KolomVraag)); });
  tabel_->installEventFilter(this);
  tabel_->viewport()->installEventFilter(this);
  tabel_->setItemDelegate(new CelDelegate(tabel_));
  // On the table of a subject without questions: where to begin.
  legeTabel_ = new QLabel(tr("Dit onderwerp heeft nog geen vragen.\n\nDubbelklik hier of begin te typen om de "
                             "eerste vraag te maken (of klik op Vraag toevoegen, Ctrl+Enter)."),
                          tabel_->viewport());
  legeTabel_->setObjectName(QStringLiteral("LegeTabel"));
  legeTabel_->setAlignment(Qt::AlignCenter);
  legeTabel_->setWordWrap(true);
  legeTabel_->setMargin(24);
  legeTabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
  legeTabel_->hide();
  connect(vragenModel_, &QAbstractItemModel::modelReset, this, [this] { WerkLegeTabelBij(); });
  connect(vragenModel_, &QAbstractItemModel::rowsInserted, this, [this] { WerkLegeTabelBij(); });
  connect(vragenModel_, &QAbstractItemModel::rowsRemoved, this, [this] { WerkLegeTabelBij(); });
  auto* rechtsSplitser = new QSplitter(Qt::Vertical);
  rechtsSplitser->addWidget(tabel_);
  rl->addWidget(rechtsSplitser, 1);
  auto* rijknoppen = new QHBoxLayout;
  knop(rijknoppen, tr("Vraag toevoegen"), [this] { VoegVraagToe(); });
  knop(rijknoppen, tr("Vraag verwijderen"), [this] { VerwijderVragen(); });
  knop(rijknoppen, tr("Omhoog"), [this] { VerplaatsVraag(-1); });
  knop(rijknoppen, tr("Omlaag"), [this] { VerplaatsVraag(+1); });
  rijknoppen->addStretch();
  // A second row, so that the window fits a narrow screen.
  auto* invoerknoppen = new QHBoxLayout;
  knop(invoerknoppen, tr("Plakken uit spreadsheet"), [this] { Plak(); });
  knop(invoerknoppen, tr("CSV importeren…"), [this] { Importeer(); });
  invoerknoppen->addStretch();
  auto* onderVak = new QVBoxLayout;
  onderVak->addLayout(rijknoppen);
  onderVak->addLayout(invoerknoppen);
  auto* onder = new QHBoxLayout;
  auto* controle = new QVBoxLayout;
  telling_ = new QLabel;
  telling_->setObjectName(QStringLiteral("Telling"));
  telling_->setWordWrap(true);
  controle->addWidget(telling_);
  bevindingen_ = new QListWidget;
  bevindingen_->setObjectName(QStringLiteral("Bevindingen"));
  bevindingen_->setWordWrap(true);
  controle->addWidget(bevindingen_);
  onder->addLayout(controle, 1);
  voorbeeld_ = new QLabel;
  voorbeeld_->setObjectName(QStringLiteral("Voorbeeld"));
  voorbeeld_->setToolTip(tr("Zo ziet een leerling deze vraag in de quiz."));
  // At the quiz's own size; on a small screen it scrolls rather than
  // pushing the window past the screen's edge.
  auto* voorbeeldVak = new QScrollArea;
  voorbeeldVak_ = voorbeeldVak;
  voorbeeldVak->setObjectName(QStringLiteral("VoorbeeldVak"));
  voorbeeldVak->setFrameShape(QFrame::NoFrame);
  voorbeeldVak->setWidget(voorbeeld_);
  voorbeeldVak->setWidgetResizable(false);
  voorbeeldVak->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  voorbeeldVak->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  voorbeeldVak->installEventFilter(this);
  onder->addWidget(voorbeeldVak, 2);
  auto* onderWidget = new QWidget;
  onderVak->setContentsMargins(0, 0, 0, 0);
  onderVak->addLayout(onder, 1);
  onderWidget->setLayout(onderVak);

  rechtsSplitser->addWidget(onderWidget);
  rechtsSplitser->setStretchFactor(0, 3);
  rechtsSplitser->setStretchFactor(1, 2);
  auto* splitser = new QSplitter;
  splitser->addWidget(links);
  splitser->addWidget(rechts);
  splitser->setStretchFactor(1, 3);
  setCentralWidget(splitser);

  // Menus. The keys are given as keys, not as Qt's standard keys: those
  // follow the desktop's scheme (GNOME's has no F3, a bare X session no
  // Ctrl+Shift+S), and the guide promises the same keys everywhere.
  auto* bestand = menuBar()->addMenu(tr("&Bestand"));
  bestand->addAction(tr("Map &openen…"), QKeySequence(Qt::CTRL | Qt::Key_O), this, [this] {
    const QString m = dialogen_->OpenMap(this);
    if (!m.isEmpty()) Open(m);
  })->setObjectName(QStringLiteral("MapOpenen"));
  bestand->addAction(tr("Vragenbestand openen…"), this, [this] {
    const QString b = dialogen_->OpenBestand(this, tr("Vragenbestand openen"), tr("Tekstbestanden (*.txt *.TXT)"));
    if (!b.isEmpty()) Open(b);
  });
  bestand->addAction(tr("De vragen van de &quiz openen"), this, [this] { OpenEigenInhoud(); });
  bestand->addSeparator();
  QAction* opslaan = bestand->addAction(tr("&Opslaan"), QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { SlaOp(); });
  opslaan->setObjectName(QStringLiteral("Opslaan"));
  bestand->addAction(tr("Opslaan &als…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this, [this] { SlaKopieOp(); })
      ->setObjectName(QStringLiteral("OpslaanAls"));
  bestand->addAction(tr("CSV &importeren…"), this, [this] { Importeer(); });
  bestand->addSeparator();
  bestand->addAction(tr("&Afsluiten"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, &QWidget::close)
      ->setObjectName(QStringLiteral("Afsluiten"));
  auto* bewerken = menuBar()->addMenu(tr("Be&werken"));
  // Qt's undo and redo actions, but named by their own word alone when there
  // is no step (with a prefix of our own Qt would leave "Ongedaan maken:"),
  // and "Ongedaan maken: Vraag toevoegen" when there is. Our connection comes
  // after Qt's, so its text is the one that stays.
  const auto benoem = [](QAction* actie, const QString& naam) {
    return [actie, naam](const QString& stap) {
      actie->setText(stap.isEmpty() ? naam : naam + QStringLiteral(": ") + stap);
    };
  };
  QAction* ongedaan = stapel_->createUndoAction(this);
  ongedaan->setObjectName(QStringLiteral("OngedaanMaken"));
  ongedaan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  // An open cell is finished first, so that undo takes the step before it
  // rather than losing the text.
  disconnect(ongedaan, &QAction::triggered, stapel_, &QUndoStack::undo);
  connect(ongedaan, &QAction::triggered, this, [this] {
    if (!RondCelAf() || !stapel_->canUndo()) return;
    // The step names its file: say which file changed, also when it is not
    // the one shown.
    const QString stap = stapel_->undoText();
    stapel_->undo();
    statusBar()->showMessage(tr("Ongedaan gemaakt: %1").arg(stap), 10000);
  });
  connect(stapel_, &QUndoStack::undoTextChanged, ongedaan, benoem(ongedaan, tr("Ongedaan maken")));
  benoem(ongedaan, tr("Ongedaan maken"))(stapel_->undoText());
  QAction* opnieuw = stapel_->createRedoAction(this);
  opnieuw->setObjectName(QStringLiteral("Opnieuw"));
  opnieuw->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  disconnect(opnieuw, &QAction::triggered, stapel_, &QUndoStack::redo);
  connect(opnieuw, &QAction::triggered, this, [this] {
    if (!RondCelAf() || !stapel_->canRedo()) return;
    const QString stap = stapel_->redoText();
    stapel_->redo();
    statusBar()->showMessage(tr("Opnieuw gedaan: %1").arg(stap), 10000);
  });
  connect(stapel_, &QUndoStack::redoTextChanged, opnieuw, benoem(opnieuw, tr("Opnieuw")));
  benoem(opnieuw, tr("Opnieuw"))(stapel_->redoText());
  bewerken->addAction(ongedaan);
  bewerken->addAction(opnieuw);
  bewerken->addSeparator();
  bewerken->addAction(tr("Vraag toevoegen"), QKeySequence(Qt::CTRL | Qt::Key_Return), this, [this] { VoegVraagToe(); })
      ->setObjectName(QStringLiteral("VraagToevoegen"));
  bewerken->addAction(tr("Plakken uit spreadsheet"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), this,
                      [this] { Plak(); })
      ->setObjectName(QStringLiteral("Plakken"));
  bewerken->addAction(tr("Vakje bewerken"), QKeySequence(Qt::Key_F2), this, [this] { BewerkCel(); })
      ->setObjectName(QStringLiteral("VakjeBewerken"));
  bewerken->addSeparator();
  bewerken->addAction(tr("&Zoeken…"), QKeySequence(Qt::CTRL | Qt::Key_F), this, [this] { Zoek(); })
      ->setObjectName(QStringLiteral("Zoeken"));
  // F3 as the guide and the find bar say; Ctrl+G too, as GNOME has it.
  QAction* volgende = bewerken->addAction(tr("Volgende zoeken"), this, [this] { ZoekVolgende(1); });
  volgende->setObjectName(QStringLiteral("VolgendeZoeken"));
  volgende->setShortcuts({QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::Key_G)});
  QAction* vorige = bewerken->addAction(tr("Vorige zoeken"), this, [this] { ZoekVolgende(-1); });
  vorige->setObjectName(QStringLiteral("VorigeZoeken"));
  vorige->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)});
  auto* menu = menuBar()->addMenu(tr("&Menu"));
  menu->addAction(tr("Nieuwe categorie…"), this, [this] { NieuweCategorie(); });
  menu->addAction(tr("Nieuw onderwerp…"), this, [this] { NieuwOnderwerp(); });
  // F2 (Bewerken > Vakje bewerken) does this where the menu has the focus.
  menu->addAction(tr("Naam wijzigen"), this, [this] {
    if (RondCelAf()) boom_->edit(boom_->currentIndex());
  })->setObjectName(QStringLiteral("NaamWijzigen"));
  auto* help = menuBar()->addMenu(tr("&Help"));
  help->addAction(tr("Handleiding"), QKeySequence(Qt::Key_F1), this, [this] { ToonHandleiding(); })
      ->setObjectName(QStringLiteral("Handleiding"));
  auto* toolbar = addToolBar(tr("Werkbalk"));
  toolbar->setObjectName(QStringLiteral("Werkbalk"));
  toolbar->addAction(tr("Opslaan"), this, [this] { SlaOp(); })->setObjectName(QStringLiteral("WerkbalkOpslaan"));
  toolbar->addAction(ongedaan);
  toolbar->addAction(opnieuw);

  connect(boom_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) { KiesOnderwerp(i); });
  connect(vragenModel_, &VragenModel::geweigerd, this, [this](const QString& waarom) {
    statusBar()->showMessage(waarom, 10000);
  });
  // An edit of the menu (a new name, a move, undo) builds the tree anew;
  // the item that was current stays current, so that the next command
  // (F2, Naam wijzigen) finds it.
  connect(menuModel_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
    boomVoorReset_ = {menuModel_->HuidigBestand(), menuModel_->Id(boom_->currentIndex())};
  });
  connect(menuModel_, &QAbstractItemModel::modelReset, this, [this] {
    boom_->expandAll();
    const auto [vorigMenu, id] = std::exchange(boomVoorReset_, {});
    const QModelIndex terug = vorigMenu == menuModel_->HuidigBestand() ? menuModel_->IndexVan(id) : QModelIndex();
    if (id && terug.isValid()) boom_->setCurrentIndex(terug);
  });
  connect(tabel_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ToonVoorbeeld(); });
  connect(vragenModel_, &VragenModel::gewijzigd, this, [this] {
    WerkSpellenBij();
    PlanControle();
    ToonVoorbeeld();
  });
  connect(menuModel_, &MenuModel::gewijzigd, this, [this] {
    WerkBestandLabelBij();
    PlanControle();
  });
  connect(bevindingen_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    const QVariant regel = item->data(Qt::UserRole);
    if (!regel.isValid()) return;
    const int rij = vragenModel_->RijVanRegel(static_cast<std::size_t>(regel.toULongLong()));
    if (rij >= 0) tabel_->setCurrentIndex(vragenModel_->index(rij, KolomVraag));
  });
  connect(stapel_, &QUndoStack::indexChanged, this, [this] { WerkTitelBij(); });
  connect(vragenModel_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex&, const QModelIndex&, const QList<int>& rollen) {
            // New findings change how a row is marked, not what the preview shows.
            if (rollen.isEmpty() || rollen.contains(Qt::DisplayRole) || rollen.contains(Qt::EditRole)) ToonVoorbeeld();
          });
  WerkTitelBij();
  WerkSpellenBij();
  ToonVoorbeeld();
}

VragenmakerVenster::~VragenmakerVenster() {
  // The undo stack outlives the files (it is a child); its last signals must
  // not reach this half-destroyed window.
  disconnect(stapel_, nullptr, this, nullptr);
  stapel_->clear();
  // Nor may an editor still open reach the files as the window goes: the
  // models let go of them first, which closes every editor unstored.
  vragenModel_->ZetBestand(nullptr);
  menuModel_->ZetBestand(nullptr);
}

void VragenmakerVenster::Toon() {
  // Where the work area leaves no room for the usual size with a frame
  // around it (a laptop of 1024 x 768), the window fills the work area:
  // the window manager, which alone knows the frame, fits it there.
  const QRect werk = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
  constexpr int Rand = 64;  // room for a frame and a title bar
  if (werk.width() < GewensteBreedte + Rand || werk.height() < GewensteHoogte + Rand) {
    showMaximized();
  } else {
    show();
  }
}

bool VragenmakerVenster::Gewijzigd() const {
  // A new file that is still empty (the menu of an empty folder, a new
  // subject's questions) holds nothing to save.
  for (const auto& [pad, b] : bestanden_) {
    if (b->Gewijzigd() && (!b->nieuw || b->doc.Aantal() > 0)) return true;
  }
  return false;
}

void VragenmakerVenster::WerkTitelBij() {
  QString titel;
  if (menu_) titel = Pad(MapVan(MapVan(menu_->pad)));
  else if (Bestand* b = vragenModel_->HuidigBestand()) titel = Pad(b->pad);
  // The application's display name, "Quiz: vragen maken", follows.
  setWindowTitle((Gewijzigd() ? QStringLiteral("*") : QString()) + titel);
}

Bestand* VragenmakerVenster::Laad(const std::string& pad, DocumentSoort soort) {
  auto& plek = bestanden_[pad];
  if (plek) return plek.get();
  auto b = std::make_unique<Bestand>();
  b->pad = pad;
  // Undo steps name a question file by its place in DATA.
  if (!dataMap_.empty() && pad.size() > dataMap_.size() + 1 && pad.starts_with(dataMap_ + "/")) {
    b->naam = pad.substr(dataMap_.size() + 1);
  }
  if (BestandBestaat(pad)) {
    std::string inhoud;
    b->stand = Bekijk(pad);
    try {
      LeesBestand(pad, inhoud);
    } catch (const BestandsFout& f) {
      bestanden_.erase(pad);
      dialogen_->Meld(this, tr("Openen mislukt"),
                      tr("%1 kan niet gelezen worden: %2").arg(Pad(pad), QString::fromLocal8Bit(std::strerror(f.Foutcode()))));
      return nullptr;
    }
    b->geenTekst = !IsTekstBestand(inhoud);
    b->doc = Document::Lees(std::move(inhoud), soort);
  } else {
    b->doc = Document(soort);
    b->nieuw = true;
  }
  plek = std::move(b);
  return plek.get();
}

bool VragenmakerVenster::OpenEigenInhoud() {
  const Mappen m = ZoekMappen(BepaalExeNaam());
  return Open(QString::fromStdString(m.ProgrammaMap));
}

bool VragenmakerVenster::Open(const QString& wat) {
  if (!RondCelAf()) return false;
  if (Gewijzigd()) {
    const int k = dialogen_->Kies(this, tr("Niet opgeslagen"), tr("Er zijn wijzigingen die nog niet zijn opgeslagen."),
                                  {tr("Opslaan"), tr("Niet opslaan"), tr("Annuleren")});
    if (k == 2 || k < 0 || (k == 0 && !SlaOp())) return false;
  }
  std::string pad = fs::absolute(fs::path(wat.toStdString())).lexically_normal().string();
  if (pad.size() > 1 && pad.back() == '/') pad.pop_back();
  struct stat st;
  if (::stat(pad.c_str(), &st) != 0) {
    dialogen_->Meld(this, tr("Openen mislukt"), tr("%1 bestaat niet.").arg(Pad(pad)));
    return false;
  }
  std::string root;
  std::string enkelBestand;
  if (S_ISDIR(st.st_mode)) {
    const std::string naam = fs::path(pad).filename().string();
    if (GelijkBehalveHoofdletters(naam, "DATA") || GelijkBehalveHoofdletters(naam, "MENUS")) {
      root = MapVan(pad);
    } else {
      root = pad;
    }
  } else if (GelijkBehalveHoofdletters(fs::path(pad).filename().string(), "MENUS.TXT")) {
    root = MapVan(MapVan(pad));
  } else {
    enkelBestand = pad;
  }
  stapel_->clear();
  onderwerpId_ = 0;
  ontbreekt_.clear();
  onderwerpMelding_.clear();
  maakKnop_->hide();
  ToonBestand(nullptr);
  // The models let go of the files before they go.
  menuModel_->ZetBestand(nullptr);
  bestanden_.clear();
  menu_ = nullptr;
  mappen_.clear();
  if (!enkelBestand.empty()) {
    dataMap_ = HoudMapOpen(MapVan(enkelBestand));
    enkelBestand = dataMap_ + "/" + fs::path(enkelBestand).filename().string();
    menuModel_->ZetBestand(nullptr);
    Bestand* b = Laad(enkelBestand, DocumentSoort::Vragen);
    if (!b) return false;
    ToonBestand(b);
    WerkBestandLabelBij();
  } else {
    const std::string r = root.empty() ? std::string("/") : root;
    // The installed DATA and MENUS are links to the folders under /etc:
    // each is resolved once, here, and kept open.
    dataMap_ = HoudMapOpen(VindBestand(r, "DATA"));
    std::string menupad = VindBestand(r, "MENUS/MENUS.TXT");
    menupad = HoudMapOpen(MapVan(menupad)) + "/" + fs::path(menupad).filename().string();
    menu_ = Laad(menupad, DocumentSoort::Menu);
    if (!menu_) return false;
    if (menu_->geenTekst) {
      // Nothing of it is shown as categories, nothing can be added to it,
      // and a save leaves it as it is.
      menuModel_->ZetBestand(nullptr);
      bestandLabel_->setText(MenuGeenTekst());
    } else {
      menuModel_->ZetBestand(menu_);
      boom_->expandAll();
      bestandLabel_->setText(tr("Kies links een onderwerp, of maak een nieuw onderwerp."));
    }
  }
  // Say at once where saving will need an administrator.
  const std::string proef = menu_ ? menu_->pad : enkelBestand;
  if (!rechten_.magSchrijven(proef)) {
    statusBar()->showMessage(
        InhoudDoel(proef).isEmpty()
            ? tr("U mag in deze map niet schrijven; bij opslaan kunt u een kopie ergens anders bewaren.")
            : tr("Dit zijn de vragen van de quiz voor iedereen op deze computer: bij opslaan wordt om het "
                 "wachtwoord van een beheerder gevraagd."));
  } else {
    statusBar()->clearMessage();
  }
  WerkTitelBij();
  PlanControle();
  return true;
}

std::string VragenmakerVenster::PadVanOnderwerp(const std::string& bestand) const {
  return VindBestand(dataMap_, bestand + ".txt");
}

void VragenmakerVenster::WerkSpellenBij() {
  const QSignalBlocker stil(spellen_);
  spellen_->setEnabled(vragenModel_->HuidigBestand() != nullptr);
  spellen_->setChecked(vragenModel_->Spellen());
}

bool VragenmakerVenster::RondCelAf() {
  for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(tabel_), static_cast<QAbstractItemView*>(boom_)}) {
    QWidget* editor = CelDelegate::OpenEditor(v);
    if (editor && !static_cast<CelDelegate*>(v->itemDelegate())->RondAf(editor)) {
      editor->setFocus();
      return false;
    }
  }
  return true;
}

void VragenmakerVenster::VerwijderVragen() {
  if (!RondCelAf()) return;
  // Every row with a selected cell: a click selects cells, not whole rows.
  std::vector<int> rijen;
  for (const QModelIndex& i : tabel_->selectionModel()->selectedIndexes()) rijen.push_back(i.row());
  if (rijen.empty() && tabel_->currentIndex().isValid()) rijen.push_back(tabel_->currentIndex().row());
  if (rijen.empty()) return;
  const int kolom = std::max(0, tabel_->currentIndex().column());
  if (!vragenModel_->VerwijderRijen(rijen)) return;
  // The row that took the place of the first one deleted is current (the
  // last row when the deleted ones were at the end), so that Omhoog,
  // Omlaag and Delete go on from there.
  const int rij = std::min(*std::min_element(rijen.begin(), rijen.end()), vragenModel_->rowCount() - 1);
  if (rij >= 0) tabel_->setCurrentIndex(vragenModel_->index(rij, kolom));
}

void VragenmakerVenster::VerplaatsVraag(int richting) {
  if (!RondCelAf()) return;
  const int r = tabel_->currentIndex().row();
  const int kolom = std::max(0, tabel_->currentIndex().column());
  if (vragenModel_->VerplaatsRij(r, r + richting)) tabel_->setCurrentIndex(vragenModel_->index(r + richting, kolom));
}

void VragenmakerVenster::KiesOnderwerp(const QModelIndex& index) {
  // The subject shown chosen again (after an edit of the menu, or put back
  // below): nothing changes.
  if (onderwerpId_ && menuModel_->Id(index) == onderwerpId_ && !menuModel_->IsCategorie(index)) {
    WerkBestandLabelBij();
    return;
  }
  // The cell being typed belongs to the subject shown until now. A text
  // that cannot stand in the file keeps the cell open and that subject
  // chosen, until the teacher mends the text or presses Escape. The menu
  // gets its choice back once the click that made it is over.
  if (!RondCelAf()) {
    if (onderwerpId_ && !terugNaar_) {
      terugNaar_ = onderwerpId_;
      QTimer::singleShot(0, this, [this] {
        const QModelIndex terug = menuModel_->IndexVan(std::exchange(terugNaar_, 0));
        if (terug.isValid()) boom_->setCurrentIndex(terug);
      });
    }
    return;
  }
  if (!index.isValid() || menuModel_->IsCategorie(index)) return;
  const auto& c = menuModel_->Categorieen().at(static_cast<std::size_t>(index.parent().row()));
  const auto& o = c.onderwerpen.at(static_cast<std::size_t>(index.row()));
  const std::string pad = PadVanOnderwerp(o.bestand);
  ontbreekt_.clear();
  onderwerpMelding_.clear();
  if (pad.empty()) {
    ToonBestand(nullptr);
    onderwerpId_ = 0;
    maakKnop_->hide();
    bestandLabel_->setText(tr("De bestandsnaam van dit onderwerp wijst buiten de map DATA."));
    return;
  }
  // A file that is not there is not made by looking at it: the subject
  // stays "not found" until the teacher makes it.
  Bestand* b = nullptr;
  if (const auto open = bestanden_.find(pad); open != bestanden_.end()) {
    b = open->second.get();
  } else if (BestandBestaat(pad)) {
    b = Laad(pad, DocumentSoort::Vragen);
  } else {
    ontbreekt_ = pad;
  }
  ToonBestand(b);
  onderwerpId_ = b || !ontbreekt_.empty() ? o.id : 0;
  WerkBestandLabelBij();
  PlanControle();
}

void VragenmakerVenster::ToonBestand(Bestand* b) {
  getoond_ = b;
  vragenModel_->ZetBestand(b && !b->geenTekst ? b : nullptr);
}

void VragenmakerVenster::MaakBestand() {
  if (!RondCelAf() || ontbreekt_.empty()) return;
  Bestand* b = Laad(ontbreekt_, DocumentSoort::Vragen);
  if (!b) return;
  ontbreekt_.clear();
  onderwerpMelding_.clear();
  ToonBestand(b);
  WerkBestandLabelBij();
  PlanControle();
  tabel_->setFocus();
}

void VragenmakerVenster::WerkBestandLabelBij() {
  // The subject's names as the menu has them now, and whether its file is
  // on disk yet, not there at all, or no text to edit here.
  const Bestand* b = getoond_;
  QString geenTekst;
  if (b && b->geenTekst) {
    const QString fout = FoutVanHetBestand(check::BeoordeelVragen(b->doc.Bytes()).bevindingen);
    geenTekst = (fout.isEmpty() ? QString() : QLatin1Char(' ') + fout) +
                tr(" De Vragenmaker kan het niet bewerken en laat het zoals het is.");
  }
  if (!menu_) {
    maakKnop_->hide();
    if (b) bestandLabel_->setText(tr("Vragen in %1").arg(Pad(b->pad)) + geenTekst);
    return;
  }
  const QModelIndex i = menuModel_->IndexVan(onderwerpId_);
  const bool onderwerp = onderwerpId_ && i.isValid() && !menuModel_->IsCategorie(i);
  maakKnop_->setVisible(onderwerp && !b && !ontbreekt_.empty());
  if (!onderwerp || (!b && ontbreekt_.empty())) return;
  const auto& c = menuModel_->Categorieen().at(static_cast<std::size_t>(i.parent().row()));
  const auto& o = c.onderwerpen.at(static_cast<std::size_t>(i.row()));
  const QString naam = Pad(fs::path(b ? b->pad : ontbreekt_).filename().string());
  QString staat;
  if (!b) {
    staat = tr(": niet gevonden.") +
            (onderwerpMelding_.isEmpty() ? QString() : QStringLiteral(" ") + onderwerpMelding_) +
            tr(" Met Bestand maken begint u een leeg vragenbestand; het wordt pas gemaakt als u opslaat.");
  } else if (b->nieuw) {
    staat = tr(": nieuw bestand, wordt gemaakt bij opslaan");
  } else {
    staat = geenTekst.isEmpty() ? QString() : QStringLiteral(":") + geenTekst;
  }
  bestandLabel_->setText(tr("%1 — %2 (%3)").arg(c.naam, o.naam, naam) + staat);
}

QString VragenmakerVenster::MenuGeenTekst() const {
  // A file that is no text gets its one finding before the menu is read, so
  // no source of question files is needed.
  const QString fout = FoutVanHetBestand(check::BeoordeelMenu(menu_->doc.Bytes(), {}).bevindingen);
  return tr("Menubestand %1: ").arg(Pad(menu_->pad)) + (fout.isEmpty() ? QString() : fout + QLatin1Char(' ')) +
         tr("De Vragenmaker kan het niet bewerken en laat het zoals het is.");
}

void VragenmakerVenster::NieuweCategorie() {
  if (!RondCelAf()) return;
  if (!menu_) {
    dialogen_->Meld(this, tr("Geen menu"), tr("Open eerst een map met vragen (Bestand > Map openen)."));
    return;
  }
  if (menu_->geenTekst) {
    dialogen_->Meld(this, tr("Nieuwe categorie"), MenuGeenTekst());
    return;
  }
  const auto naam = dialogen_->Tekst(this, tr("Nieuwe categorie"), tr("Naam van de categorie (zo staat ze in de menubalk):"));
  if (!naam || naam->trimmed().isEmpty()) return;
  const QModelIndex i = menuModel_->VoegCategorieToe(naam->trimmed());
  if (!i.isValid()) {
    dialogen_->Meld(this, tr("Nieuwe categorie"), tr("Deze naam kan niet: een naam mag geen ; bevatten en niet met * beginnen."));
    return;
  }
  boom_->setCurrentIndex(i);
}

void VragenmakerVenster::NieuwOnderwerp() {
  if (!RondCelAf()) return;
  if (!menu_) {
    dialogen_->Meld(this, tr("Geen menu"), tr("Open eerst een map met vragen (Bestand > Map openen)."));
    return;
  }
  if (menu_->geenTekst) {
    dialogen_->Meld(this, tr("Nieuw onderwerp"), MenuGeenTekst());
    return;
  }
  QModelIndex c = boom_->currentIndex();
  if (c.isValid() && !menuModel_->IsCategorie(c)) c = c.parent();
  if (!c.isValid()) {
    if (menuModel_->rowCount() == 0) {
      dialogen_->Meld(this, tr("Nieuw onderwerp"), tr("Maak eerst een categorie; een onderwerp hoort altijd bij een categorie."));
      return;
    }
    c = menuModel_->index(menuModel_->rowCount() - 1, 0);
  }
  const auto naam = dialogen_->Tekst(this, tr("Nieuw onderwerp"),
                                     tr("Naam van het onderwerp in de categorie %1:").arg(c.data().toString()));
  if (!naam || naam->trimmed().isEmpty()) return;
  // A file name that no other subject or file in DATA has.
  std::vector<std::string> bezet;
  for (const auto& cat : menuModel_->Categorieen()) {
    for (const auto& o : cat.onderwerpen) bezet.push_back(o.bestand);
  }
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dataMap_, ec)) bezet.push_back(e.path().stem().string());
  for (const auto& [pad, b] : bestanden_) bezet.push_back(fs::path(pad).stem().string());
  const std::string bestand = VeiligeNaam(naam->trimmed(), bezet);
  const QModelIndex i = menuModel_->VoegOnderwerpToe(c, naam->trimmed(), bestand);
  if (!i.isValid()) {
    dialogen_->Meld(this, tr("Nieuw onderwerp"), tr("Deze naam kan niet: een naam mag geen ; bevatten en niet met * beginnen."));
    return;
  }
  // A new subject gets its new file at once (written at the save).
  if (const std::string pad = PadVanOnderwerp(bestand); !pad.empty()) Laad(pad, DocumentSoort::Vragen);
  boom_->expand(c);
  boom_->setCurrentIndex(i);
  // What comes next is its first question: typing starts it.
  tabel_->setFocus();
}

void VragenmakerVenster::VoegVraagToe() {
  if (!RondCelAf()) return;
  // A first question for a subject whose file is missing makes the file.
  if (!vragenModel_->HuidigBestand() && !ontbreekt_.empty()) MaakBestand();
  if (!vragenModel_->HuidigBestand()) return;
  const int rij = tabel_->currentIndex().isValid() ? tabel_->currentIndex().row() + 1 : vragenModel_->rowCount();
  if (!vragenModel_->VoegRijenIn(rij, {{"", "", "", ""}})) return;
  const QModelIndex i = vragenModel_->index(std::min(rij, vragenModel_->rowCount() - 1), KolomVraag);
  tabel_->setCurrentIndex(i);
  tabel_->edit(i);
}

namespace {
QString AantalVragen(std::size_t n) {
  return n == 1 ? VragenmakerVenster::tr("1 vraag") : VragenmakerVenster::tr("%1 vragen").arg(n);
}
}  // namespace

// Cells copied in a spreadsheet go in below the current row. A paste is seen
// at once and undone in one step, so a ";" that cannot stay is replaced and
// the status bar says so, as it says what was left out.
void VragenmakerVenster::Plak() {
  if (!RondCelAf() || !vragenModel_->HuidigBestand()) return;
  const QString tekst = QApplication::clipboard()->text();
  VraagInvoer invoer = VraagRijen(LeesKlembord(tekst.toStdString()));
  VervangPuntkomma(invoer);
  const QString verslag = Q(Verslag(invoer, true)).replace('\n', ' ');
  if (invoer.rijen.empty()) {
    statusBar()->showMessage(verslag.isEmpty() ? tr("Er staan geen vragen op het klembord.")
                                               : tr("Niets geplakt.") + ' ' + verslag);
    return;
  }
  const int rij = tabel_->currentIndex().isValid() ? tabel_->currentIndex().row() + 1 : vragenModel_->rowCount();
  QString fout;
  if (!vragenModel_->VoegRijenIn(rij, invoer.rijen, &fout)) {
    if (!fout.isEmpty()) dialogen_->Meld(this, tr("Plakken"), fout);
    return;
  }
  statusBar()->showMessage(tr("%1 geplakt.").arg(AantalVragen(invoer.rijen.size())) +
                           (verslag.isEmpty() ? QString() : ' ' + verslag));
}

// A CSV file's rows go in after the last row, and one message afterwards
// says what was added, left out and changed. A ";" in a cell is the
// teacher's choice: made a comma, or nothing imported.
void VragenmakerVenster::Importeer() {
  if (!RondCelAf()) return;
  const QString titel = tr("CSV importeren");
  if (!vragenModel_->HuidigBestand()) {
    dialogen_->Meld(this, titel, tr("Kies eerst een onderwerp."));
    return;
  }
  const QString naam = dialogen_->OpenBestand(this, titel, tr("CSV-bestanden (*.csv *.txt)"));
  if (naam.isEmpty()) return;
  std::string bytes;
  try {
    LeesBestand(naam.toStdString(), bytes);
  } catch (const BestandsFout& f) {
    dialogen_->Meld(this, titel, tr("%1 kan niet gelezen worden.").arg(naam));
    return;
  }
  const auto tekst = CsvTekst(bytes);
  if (!tekst) {
    dialogen_->Meld(this, titel,
                    tr("%1 is geen tekstbestand. Sla de tabel in de spreadsheet op als CSV "
                       "(Bestand > Opslaan als) en importeer dat bestand.")
                        .arg(naam));
    return;
  }
  VraagInvoer invoer = VraagRijen(LeesCsv(*tekst, RaadCsvScheiding(*tekst)));
  if (!invoer.puntkomma.empty()) {
    const int k = dialogen_->Kies(
        this, titel,
        tr("In %1 staat een puntkomma (;) in een cel. Een puntkomma kan niet in een vraag of antwoord staan: "
           "in het vragenbestand scheidt hij de delen.")
            .arg(Q(Rijen(invoer.puntkomma))),
        {tr("Vervangen door een komma"), tr("Import afbreken")});
    if (k != 0) return;
    VervangPuntkomma(invoer);
  }
  const QString verslag = Q(Verslag(invoer, false));
  const QString nawoord = verslag.isEmpty() ? QString() : "\n\n" + verslag;
  if (invoer.rijen.empty()) {
    dialogen_->Meld(this, titel, tr("Het bestand bevat geen vragen; er is niets toegevoegd.") + nawoord);
    return;
  }
  QString fout;
  if (!vragenModel_->VoegRijenIn(vragenModel_->rowCount(), invoer.rijen, &fout)) {
    dialogen_->Meld(this, titel, (fout.isEmpty() ? QString() : fout + ' ') + tr("Er is niets toegevoegd."));
    return;
  }
  dialogen_->Meld(this, titel, tr("%1 toegevoegd.").arg(AantalVragen(invoer.rijen.size())) + nawoord);
}

void VragenmakerVenster::PlanControle() {
  if (controleGepland_) return;
  controleGepland_ = true;
  QTimer::singleShot(0, this, [this] { Controleer(); });
}

void VragenmakerVenster::Controleer() {
  controleGepland_ = false;
  regelGeheugen_.Opruimen();
  bevindingen_->clear();
  // With quiz-check's own word for its weight: "Fout: ", "Let op: ".
  auto regelTekst = [](const check::Bevinding& b) { return Q(check::Voorvoegsel(b.ernst)) + Q(b.tekst); };
  // The shown file's questions that an earlier subject asks too: quiz-check
  // finds those only with the menu, and they belong on the rows.
  std::vector<check::Bevinding> elders;
  Bestand* const huidig = getoond_;
  const auto getoondeRegel = menu_ && onderwerpId_ ? menu_->doc.Positie(onderwerpId_) : std::nullopt;
  onderwerpMelding_.clear();

  // The menu, with every subject's question file: the files open here are
  // judged as they are now in their documents, the rest as they are on disk.
  if (menu_) {
    const check::VragenBron schijf = check::MapBron(dataMap_);
    const check::VragenBron bron = [&](std::string_view bestand) {
      const std::string pad = VindBestand(dataMap_, bestand);
      const auto it = pad.empty() ? bestanden_.end() : bestanden_.find(pad);
      // As quiz-check sees it (with the names beside it), but for the lines
      // of a document open here; a new one still empty is not there yet.
      check::BronBestand b = schijf(bestand);
      if (it == bestanden_.end() || (it->second->nieuw && it->second->doc.Bytes().empty())) return b;
      b.staat = check::BronBestand::Staat::Gevonden;
      b.naam = fs::path(pad).filename().string();
      b.inhoud = it->second->doc.Bytes();
      return b;
    };
    const check::MenuOordeel oordeel = check::BeoordeelMenu(menu_->doc.Bytes(), bron, maat_.get(), &regelGeheugen_);
    std::map<std::size_t, QString> perRegel;
    for (const auto& f : oordeel.bevindingen) {
      if (f.ernst == check::Ernst::Info) continue;
      if (f.regel == 0) {
        bevindingen_->addItem(tr("Menu: %1").arg(regelTekst(f)));
      } else {
        auto& m = perRegel[f.regel - 1];
        m += (m.isEmpty() ? QString() : QStringLiteral("\n")) + regelTekst(f);
      }
    }
    for (const auto& c : oordeel.categorieen) {
      for (const auto& o : c.onderwerpen) {
        QStringList teksten;
        std::set<std::size_t> fouten, letOp;
        const bool getoond = huidig && VindBestand(dataMap_, o.bestand) == huidig->pad;
        for (const auto& f : o.meldingen) {
          if (f.ernst == check::Ernst::Info) continue;
          // Findings on the lines of the question file are shown with its
          // table; here only how many lines have them.
          // (Line 0 is the subject itself; any other line is the file's.)
          if (f.regel != 0) {
            (f.ernst == check::Ernst::Fout ? fouten : letOp).insert(f.regel);
            if (getoond && f.code == check::code::VraagInTweeOnderwerpen) elders.push_back(f);
          } else {
            teksten << regelTekst(f);
            if (getoondeRegel && o.regel == *getoondeRegel + 1) {
              onderwerpMelding_ += (onderwerpMelding_.isEmpty() ? QString() : QStringLiteral(" ")) + regelTekst(f);
            }
          }
        }
        for (const auto& [ernst, regels] : {std::pair{check::Ernst::Fout, &fouten}, std::pair{check::Ernst::LetOp, &letOp}}) {
          if (regels->empty()) continue;
          teksten << Q(check::Voorvoegsel(ernst)) +
                         (regels->size() == 1 ? tr("1 regel van het vragenbestand; zie de tabel.")
                                              : tr("%1 regels van het vragenbestand; zie de tabel.").arg(regels->size()));
        }
        if (!teksten.isEmpty()) {
          auto& m = perRegel[o.regel - 1];
          m += (m.isEmpty() ? QString() : QStringLiteral("\n")) + teksten.join('\n');
        }
      }
    }
    menuModel_->ZetMeldingen(perRegel);
  } else {
    menuModel_->ZetMeldingen({});
  }

  pastNiet_.clear();
  WerkBestandLabelBij();
  Bestand* const b = huidig;
  if (!b) {
    // A missing file: what the checker says of the subject, in the list too.
    if (!onderwerpMelding_.isEmpty()) bevindingen_->addItem(onderwerpMelding_);
    telling_->setText(QString());
    vragenModel_->ZetMeldingen({});
    return;
  }
  // The question file, from its document.
  check::VragenOordeel v = check::BeoordeelVragen(b->doc.Bytes(), maat_.get(), &regelGeheugen_);
  v.bevindingen.insert(v.bevindingen.end(), elders.begin(), elders.end());
  std::map<std::size_t, QString> perRegel;
  for (const auto& f : v.bevindingen) {
    if (f.ernst == check::Ernst::Info) continue;
    if (f.regel == 0) {
      bevindingen_->addItem(regelTekst(f));
      continue;
    }
    if ((f.code == check::code::VraagTeLang || f.code == check::code::AntwoordTeBreed) &&
        (pastNiet_.isEmpty() || pastNiet_.back() != QString::number(f.regel))) {
      pastNiet_ << QString::number(f.regel);
    }
    auto& m = perRegel[f.regel - 1];
    m += (m.isEmpty() ? QString() : QStringLiteral("\n")) + regelTekst(f);
  }
  for (const auto& [regel, tekst] : perRegel) {
    auto* item = new QListWidgetItem(tr("Regel %1: %2").arg(regel + 1).arg(tekst));
    item->setData(Qt::UserRole, static_cast<qulonglong>(regel));
    bevindingen_->addItem(item);
  }
  vragenModel_->ZetMeldingen(std::move(perRegel));
  if (b->geenTekst) {
    telling_->setText(QString());
    return;
  }
  const auto n = static_cast<int>(v.vragen);
  telling_->setText((n == 1 ? tr("<b>1 vraag</b>") : tr("<b>%1 vragen</b>").arg(n)) +
                    tr(" — nodig om te spelen: %1 voor 1 speler, %2 voor 2 spelers.")
                        .arg(Kwis::MinimumVragen1Speler)
                        .arg(Kwis::MinimumVragen2Spelers));
}

void VragenmakerVenster::ToonVoorbeeld() {
  const QModelIndex huidig = tabel_->currentIndex();
  QString vraag, goed, fout1, fout2;
  if (huidig.isValid()) {
    const int r = huidig.row();
    vraag = vragenModel_->index(r, KolomVraag).data().toString();
    goed = vragenModel_->index(r, KolomGoed).data().toString();
    fout1 = vragenModel_->index(r, KolomFout1).data().toString();
    fout2 = vragenModel_->index(r, KolomFout2).data().toString();
  }
  // The quiz shows the answers in random order; here the right one first.
  kwis_->Labelvraag->setText(vraag);
  kwis_->Labela->setText(goed);
  kwis_->Labelb->setText(fout1);
  kwis_->Labelc->setText(fout2);
  kwis_->KwisInfoLabel->setText(QString());
  kwis_->VraagEnAntwoordPanel->setVisible(true);
  // The question and the three answers, at the quiz's own size.
  const QRect vak = kwis_->Panelvraag->geometry().united(kwis_->Panellabc->geometry()).adjusted(-8, -8, 8, 8);
  voorbeeldVol_ = kwis_->VraagEnAntwoordPanel->grab(vak);
  PasVoorbeeldIn();
}

void VragenmakerVenster::PasVoorbeeldIn() {
  // Where the box is smaller than the quiz's panel (a screen of 1024 x 768)
  // the picture is made smaller, down to half its size, rather than hiding
  // an answer below the edge. The text was laid out at the quiz's size, so
  // what does not fit there shows as not fitting here too.
  constexpr double Kleinst = 0.5;
  const QSize ruimte = voorbeeldVak_->maximumViewportSize();
  const QSize vol = voorbeeldVol_.deviceIndependentSize().toSize();
  QPixmap beeld = voorbeeldVol_;
  if (!vol.isEmpty() && !ruimte.isEmpty() && (vol.width() > ruimte.width() || vol.height() > ruimte.height())) {
    const double schaal = std::max(Kleinst, std::min(double(ruimte.width()) / vol.width(),
                                                     double(ruimte.height()) / vol.height()));
    const qreal dpr = voorbeeldVol_.devicePixelRatio();
    beeld = voorbeeldVol_.scaled(QSize(int(vol.width() * schaal * dpr), int(vol.height() * schaal * dpr)),
                                 Qt::KeepAspectRatio, Qt::SmoothTransformation);
    beeld.setDevicePixelRatio(dpr);
  }
  voorbeeld_->setPixmap(beeld);
  voorbeeld_->adjustSize();
}

void VragenmakerVenster::WerkLegeTabelBij() {
  const bool leeg = vragenModel_->HuidigBestand() && vragenModel_->rowCount() == 0;
  legeTabel_->setGeometry(tabel_->viewport()->rect());
  legeTabel_->setVisible(leeg);
}

bool VragenmakerVenster::BeginEersteVraag(QObject* o, QEvent* e) {
  if (o == tabel_->viewport() && e->type() == QEvent::Resize) {
    WerkLegeTabelBij();
    return false;
  }
  if (!vragenModel_->HuidigBestand() || vragenModel_->rowCount() > 0) return false;
  if (o == tabel_->viewport() && e->type() == QEvent::MouseButtonDblClick) {
    VoegVraagToe();
    return true;
  }
  if (o != tabel_ || e->type() != QEvent::KeyPress) return false;
  // A key that types a character starts the first question with it.
  auto* k = static_cast<QKeyEvent*>(e);
  const QString tekst = k->text();
  if (tekst.isEmpty() || !tekst.at(0).isPrint() ||
      (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    return false;
  }
  VoegVraagToe();
  if (QWidget* editor = tabel_->indexWidget(tabel_->currentIndex())) {
    QKeyEvent kopie(QEvent::KeyPress, k->key(), k->modifiers(), tekst, k->isAutoRepeat(), static_cast<quint16>(k->count()));
    QCoreApplication::sendEvent(editor, &kopie);
  }
  return true;
}

QString VragenmakerVenster::InhoudDoel(const std::string& pad) {
  const Mappen m = ZoekMappen(BepaalExeNaam());
  const std::string map = EchtePad(MapVan(pad));
  if (map.empty()) return {};
  const std::string naam = fs::path(pad).filename().string();
  const std::string data = EchtePad(m.DataMap);
  if (map == data) return QStringLiteral("DATA/") + QString::fromStdString(naam);
  // One folder below DATA.
  if (!data.empty() && MapVan(map) == data) {
    return QStringLiteral("DATA/") + QString::fromStdString(fs::path(map).filename().string() + "/" + naam);
  }
  if (map == EchtePad(MapVan(m.MenuBestand)) && GelijkBehalveHoofdletters(naam, "MENUS.TXT")) {
    return QStringLiteral("MENUS/MENUS.TXT");
  }
  return {};
}

std::string VragenmakerVenster::HoudMapOpen(const std::string& map) {
  try {
    std::shared_ptr<const Map> open = Map::Echt(map);
    const std::string echt = open->Pad();
    mappen_[echt] = std::move(open);
    return echt;
  } catch (const OpslaanFout&) {
    return map;
  }
}

std::shared_ptr<const Map> VragenmakerVenster::MapVoor(const std::string& pad, bool maak) {
  const std::string map = MapVan(pad);
  if (const auto m = mappen_.find(map); m != mappen_.end()) return m->second;
  const auto ouder = mappen_.find(MapVan(map));
  if (ouder == mappen_.end()) return nullptr;
  // A folder below DATA, reached from DATA's descriptor, never through a link.
  const std::string naam = fs::path(map).filename().string();
  if (maak) ::mkdirat(ouder->second->Fd(), naam.c_str(), 0755);
  try {
    auto open = std::make_shared<const Map>(*ouder->second, naam);
    mappen_[map] = open;
    return open;
  } catch (const OpslaanFout&) {
    return nullptr;
  }
}

bool VragenmakerVenster::SlaBestandOp(Bestand& b) {
  const std::string bytes = b.doc.Bytes();
  const std::string naam = fs::path(b.pad).filename().string();
  std::shared_ptr<const Map> map = MapVoor(b.pad, false);
  // What stands under the name now, seen through the folder's descriptor,
  // and what changed since it was read.
  const Stand nu = map ? Bekijk(*map, naam) : Bekijk(b.pad);
  std::string opSchijf;
  bool bestaat = false;
  if (nu.soort == Stand::Bestand) {
    if (map) {
      bestaat = LeesIn(*map, naam, opSchijf);
    } else {
      try {
        LeesBestand(b.pad, opSchijf);
        bestaat = true;
      } catch (const BestandsFout&) {
      }
    }
  }
  QStringList wat;
  if (nu.soort == Stand::Koppeling) {
    // Where colleagues may write the folder, a link is theirs: never saved
    // through, and no question about it.
    if (map && AnderenMogenSchrijven(*map)) {
      dialogen_->Meld(this, tr("Opslaan mislukt"),
                      tr("%1 is vervangen door een koppeling naar een ander bestand; er is niets opgeslagen. Uw "
                         "tekst staat nog in het venster.")
                          .arg(Pad(b.pad)));
      return false;
    }
    if (!nu.Zelfde(b.stand)) wat << tr("het is vervangen door een koppeling naar een ander bestand");
  } else if (nu.soort == Stand::Anders) {
    wat << tr("er staat nu iets anders dan een gewoon bestand");
  } else if (b.nieuw && nu.soort == Stand::Bestand) {
    wat << tr("er staat nu een bestand met die naam");
  } else if (!b.nieuw && nu.soort == Stand::Niets) {
    wat << tr("het is verwijderd");
  } else if (!b.nieuw && !bestaat) {
    wat << tr("het kan niet meer gelezen worden");
  } else if (!b.nieuw) {
    const bool anderBestand = !nu.Zelfde(b.stand);
    const bool andereInhoud = opSchijf != b.doc.Origineel();
    if (nu.eigenaar != b.stand.eigenaar) {
      const passwd* pw = ::getpwuid(nu.eigenaar);
      wat << tr("het is vervangen door een bestand van een andere gebruiker (%1)")
                 .arg(pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(nu.eigenaar));
    } else if (anderBestand && andereInhoud) {
      wat << tr("het is vervangen door een ander bestand");
    }
    if (andereInhoud) wat << tr("de inhoud is veranderd");
  }
  if (!wat.isEmpty()) {
    const int k = dialogen_->Kies(this, tr("Bestand is veranderd"),
                                  tr("%1 is veranderd sinds het hier geopend werd (door een ander programma of "
                                     "iemand anders): %2. Als u opslaat, gaan die veranderingen verloren.")
                                      .arg(Pad(b.pad), wat.join(QStringLiteral("; "))),
                                  {tr("Toch opslaan"), tr("Niet opslaan")});
    if (k != 0) return false;
  }
  if (rechten_.magSchrijven(b.pad)) {
    try {
      if (!map && b.nieuw) {
        // A new subject's folder: below DATA by DATA's descriptor; DATA
        // itself, when the folder opened had none yet, by its name.
        map = MapVoor(b.pad, true);
        if (!map) ::mkdir(MapVan(b.pad).c_str(), 0755);
      }
      const std::string* oud = bestaat ? &opSchijf : nullptr;
      b.stand = map ? SchrijfVeiligIn(*map, naam, bytes, oud) : SchrijfVeilig(b.pad, bytes, oud);
    } catch (const OpslaanFout& f) {
      dialogen_->Meld(this, tr("Opslaan mislukt"),
                      QString::fromUtf8(f.what()) + tr(" Uw tekst staat nog in het venster."));
      return false;
    }
  } else {
    const QString doel = InhoudDoel(b.pad);
    QStringList knoppen;
    QString tekst;
    if (!doel.isEmpty()) {
      tekst = tr("%1 hoort bij de vragen van de quiz voor iedereen op deze computer. Alleen een beheerder "
                 "mag die veranderen.\n\nU kunt opslaan met het wachtwoord van een beheerder, of een kopie "
                 "ergens anders opslaan.")
                  .arg(Pad(b.pad));
      knoppen = {tr("Opslaan met beheerderswachtwoord"), tr("Kopie opslaan…"), tr("Annuleren")};
    } else {
      tekst = tr("U mag niet schrijven in de map van %1.\n\nSla een kopie ergens anders op.").arg(Pad(b.pad));
      knoppen = {tr("Kopie opslaan…"), tr("Annuleren")};
    }
    // One password per save: once chosen, the other files of this save go
    // the same way, all in one run of the helper.
    int k = !doel.isEmpty() && !viaBeheerder_.empty() ? 0 : dialogen_->Kies(this, tr("Geen toestemming"), tekst, knoppen);
    if (doel.isEmpty() && k >= 0) ++k;
    if (k == 0) {
      viaBeheerder_.push_back({&b, TeBewaren{doel, QByteArray::fromStdString(bytes)}});
      return true;
    } else if (k == 1) {
      const QString kopie = dialogen_->OpslaanAls(this, QString::fromStdString(fs::path(b.pad).filename().string()));
      if (kopie.isEmpty() || !SchrijfKopie(b, kopie)) return false;
      // The copy is saved; the original stays as it was, so the edits are
      // still unsaved there.
      return true;
    } else {
      return false;
    }
  }
  b.doc.Opgeslagen();
  b.nieuw = false;
  return true;
}

bool VragenmakerVenster::SlaOpViaBeheerder() {
  std::vector<TeBewaren> lijst;
  for (const auto& [b, t] : viaBeheerder_) lijst.push_back(t);
  const BeheerderUitslag uitslag = rechten_.viaBeheerder(lijst);
  bool alles = true;
  for (auto& [b, t] : viaBeheerder_) {
    if (uitslag.opgeslagen.contains(t.doel)) {
      b->doc.Opgeslagen();
      b->nieuw = false;
      b->stand = Bekijk(b->pad);
    } else {
      alles = false;
    }
  }
  viaBeheerder_.clear();
  if (uitslag.fout) dialogen_->Meld(this, tr("Opslaan mislukt"), *uitslag.fout);
  return alles && !uitslag.fout;
}

bool VragenmakerVenster::SlaOp() {
  // The cell being typed is part of what is saved.
  if (!RondCelAf()) {
    statusBar()->showMessage(tr("Niet opgeslagen: de tekst in het open vakje kan zo niet worden bewaard. ") +
                                 vragenModel_->LaatsteFout(),
                             10000);
    return false;
  }
  // New question files that the menu names are written too; the question
  // files go first, so that the menu never names a file not yet there.
  std::set<std::string> genoemd;
  for (const auto& c : menuModel_->Categorieen()) {
    for (const auto& o : c.onderwerpen) genoemd.insert(PadVanOnderwerp(o.bestand));
  }
  bool alles = true;
  viaBeheerder_.clear();
  for (auto& [pad, b] : bestanden_) {
    // A file that is no text is never written: nothing here changes it.
    if (b.get() == menu_ || !b->Gewijzigd() || b->geenTekst) continue;
    // A new subject taken out of the menu keeps its questions: its file is
    // written all the same (a new file without any line is not).
    if (b->nieuw && !genoemd.count(pad) && b.get() != vragenModel_->HuidigBestand() && b->doc.Aantal() == 0) {
      continue;
    }
    alles = SlaBestandOp(*b) && alles;
  }
  // A new menu without a line is not written: the folder stays as it was.
  if (menu_ && menu_->Gewijzigd() && !(menu_->nieuw && menu_->doc.Aantal() == 0)) {
    alles = SlaBestandOp(*menu_) && alles;
  }
  if (!viaBeheerder_.empty()) alles = SlaOpViaBeheerder() && alles;
  if (alles) {
    stapel_->setClean();
    statusBar()->showMessage(tr("Opgeslagen."), 5000);
  }
  WerkTitelBij();
  WerkBestandLabelBij();
  PlanControle();
  return alles;
}

void VragenmakerVenster::closeEvent(QCloseEvent* e) {
  if (vraagtBijSluiten_) {
    e->ignore();
    return;
  }
  // A cell being typed counts as a change, also when its text cannot be
  // stored as it is.
  const bool celOpen = !RondCelAf();
  if (Gewijzigd() || celOpen) {
    // While the question is open (and the save it may start), another way
    // out (the window manager's close box after Ctrl+Q) waits for its
    // answer: Qt would let that one through unasked, as a close already
    // under way.
    if (QWindow* w = windowHandle()) w->installEventFilter(this);
    vraagtBijSluiten_ = true;
    const int k = dialogen_->Kies(this, tr("Niet opgeslagen"),
                                  tr("Er zijn wijzigingen die nog niet zijn opgeslagen. Wilt u ze opslaan?"),
                                  {tr("Opslaan"), tr("Niet opslaan"), tr("Annuleren")});
    const bool blijf = k < 0 || k == 2 || (k == 0 && !SlaOp());
    vraagtBijSluiten_ = false;
    if (blijf) {
      e->ignore();
      return;
    }
  }
  e->accept();
}

bool VragenmakerVenster::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::Close && vraagtBijSluiten_ && o == windowHandle()) {
    e->ignore();
    return true;
  }
  // A click elsewhere in the table or the menu finishes the open cell
  // first; while its text cannot stand in the file, the click does nothing
  // (the view would close the cell and drop the text).
  if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) && tabel_ &&
      (o == tabel_->viewport() || o == boom_->viewport()) && !RondCelAf()) {
    return true;
  }
  if (tabel_ && (o == tabel_ || o == tabel_->viewport()) && BeginEersteVraag(o, e)) return true;
  if (voorbeeldVak_ && o == voorbeeldVak_ && e->type() == QEvent::Resize) PasVoorbeeldIn();
  // Keys typed into an open cell editor go to the editor, not to the views.
  if (e->type() != QEvent::KeyPress) return QMainWindow::eventFilter(o, e);
  auto* k = static_cast<QKeyEvent*>(e);
  const bool alt = k->modifiers() & Qt::AltModifier;
  if (o == tabel_) {
    if (k->key() == Qt::Key_Delete) {
      VerwijderVragen();
      return true;
    }
    if (k->key() == Qt::Key_Insert) {
      VoegVraagToe();
      return true;
    }
    if (alt && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
      VerplaatsVraag(k->key() == Qt::Key_Up ? -1 : 1);
      return true;
    }
    if (k->matches(QKeySequence::Paste)) {
      // One cell copied in a spreadsheet (with the line end after it, or
      // with line ends of its own) goes into the current cell, as the
      // spreadsheet itself would paste it, its line ends made blanks. More
      // than one cell or row are rows.
      const QString t = QApplication::clipboard()->text();
      const QModelIndex cel = tabel_->currentIndex();
      if (const auto een = EneCel(t.toStdString())) {
        if (cel.isValid()) vragenModel_->setData(cel, Q(*een));
      } else {
        Plak();
      }
      return true;
    }
  } else if (o == boom_) {
    const QModelIndex i = boom_->currentIndex();
    if (k->key() == Qt::Key_Delete && i.isValid()) {
      const bool categorie = menuModel_->IsCategorie(i);
      // What happens to the questions: a file on disk stays; a new one is
      // written at the next save all the same, if it has any line.
      QString vraag;
      if (categorie) {
        vraag = tr("De categorie %1 en al haar onderwerpen uit het menu halen? De vragenbestanden blijven bestaan.")
                    .arg(i.data().toString());
      } else {
        const auto& c = menuModel_->Categorieen().at(static_cast<std::size_t>(i.parent().row()));
        const std::string pad = PadVanOnderwerp(c.onderwerpen.at(static_cast<std::size_t>(i.row())).bestand);
        const auto b = bestanden_.find(pad);
        const bool leegEnNieuw = b != bestanden_.end() && b->second->nieuw && b->second->doc.Aantal() == 0;
        vraag = leegEnNieuw ? tr("Het onderwerp %1 uit het menu halen? Het heeft nog geen vragen.").arg(i.data().toString())
                            : tr("Het onderwerp %1 uit het menu halen? Het vragenbestand %2 blijft bestaan.")
                                  .arg(i.data().toString(), Pad(fs::path(pad).filename().string()));
      }
      if (dialogen_->Kies(this, tr("Verwijderen"), vraag, {tr("Verwijderen"), tr("Annuleren")}) == 0) {
        menuModel_->Verwijder(i);
      }
      return true;
    }
    if (alt && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
      const std::uint64_t id = menuModel_->Id(i);
      if (menuModel_->Verplaats(i, k->key() == Qt::Key_Up ? -1 : 1)) boom_->setCurrentIndex(menuModel_->IndexVan(id));
      return true;
    }
  }
  return QMainWindow::eventFilter(o, e);
}


bool VragenmakerVenster::SchrijfKopie(const Bestand& b, const QString& waar) {
  // The same careful save as the file's own: a file already there stays
  // whole until the copy is on disk, and becomes its backup.
  try {
    const std::string pad = waar.toStdString();
    std::string oud;
    const bool was = BestandBestaat(pad);
    if (was) LeesBestand(pad, oud);
    SchrijfVeilig(pad, b.doc.Bytes(), was ? &oud : nullptr);
  } catch (const std::exception& f) {
    dialogen_->Meld(this, tr("Opslaan mislukt"), QString::fromUtf8(f.what()));
    return false;
  }
  return true;
}

void VragenmakerVenster::SlaKopieOp() {
  if (!RondCelAf()) return;
  const Bestand* b = vragenModel_->HuidigBestand();
  if (!b) {
    dialogen_->Meld(this, tr("Opslaan als"), tr("Kies eerst een onderwerp met vragen."));
    return;
  }
  const QString waar = dialogen_->OpslaanAls(this, QString::fromStdString(fs::path(b->pad).filename().string()));
  if (waar.isEmpty()) return;
  const std::string echt = EchtePad(waar.toStdString());
  if (!echt.empty() && echt == EchtePad(b->pad)) {
    dialogen_->Meld(this, tr("Opslaan als"),
                    tr("Dit is het bestand zelf. Kies Opslaan om het op te slaan, of kies een andere plek voor de "
                       "kopie."));
    return;
  }
  if (!SchrijfKopie(*b, waar)) return;
  // The work goes on in the original, whose changes are still unsaved.
  statusBar()->showMessage(tr("Kopie opgeslagen als %1. U werkt verder in %2.").arg(waar, Pad(b->pad)));
}

void VragenmakerVenster::BewerkCel() {
  QWidget* focus = QApplication::focusWidget();
  for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(tabel_), static_cast<QAbstractItemView*>(boom_)}) {
    if (focus && (focus == v || v->isAncestorOf(focus))) {
      if (!RondCelAf()) return;
      // A subject without questions: F2 begins the first.
      if (v == tabel_ && vragenModel_->HuidigBestand() && vragenModel_->rowCount() == 0) VoegVraagToe();
      else v->edit(v->currentIndex());
      return;
    }
  }
}

void VragenmakerVenster::ToonHandleiding() {
  if (!handleiding_) handleiding_ = MaakHandleiding(this, QStringLiteral("De Vragenmaker"));
  handleiding_->show();
  handleiding_->raise();
  handleiding_->activateWindow();
}

QWidget* VragenmakerVenster::MaakZoekbalk() {
  zoekbalk_ = new QWidget;
  zoekbalk_->setObjectName(QStringLiteral("Zoekbalk"));
  auto* l = new QHBoxLayout(zoekbalk_);
  l->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(tr("&Zoeken in alle onderwerpen:"));
  zoekVeld_ = new QLineEdit;
  zoekVeld_->setObjectName(QStringLiteral("ZoekVeld"));
  zoekVeld_->setPlaceholderText(tr("tekst in een vraag of antwoord"));
  zoekVeld_->setClearButtonEnabled(true);
  label->setBuddy(zoekVeld_);
  connect(zoekVeld_, &QLineEdit::returnPressed, this, [this] { ZoekVolgende(1); });
  auto* volgende = new QPushButton(tr("Volgende (F3)"));
  connect(volgende, &QPushButton::clicked, this, [this] { ZoekVolgende(1); });
  auto* sluit = new QPushButton(tr("Sluiten"));
  connect(sluit, &QPushButton::clicked, this, [this] {
    zoekbalk_->hide();
    tabel_->setFocus();
  });
  // Escape closes the bar while it has the focus.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), zoekbalk_);
  esc->setContext(Qt::WidgetWithChildrenShortcut);
  connect(esc, &QShortcut::activated, sluit, &QPushButton::click);
  l->addWidget(label);
  l->addWidget(zoekVeld_, 1);
  l->addWidget(volgende);
  l->addWidget(sluit);
  zoekbalk_->hide();
  return zoekbalk_;
}

void VragenmakerVenster::Zoek() {
  if (!RondCelAf()) return;
  zoekbalk_->show();
  zoekVeld_->setFocus();
  zoekVeld_->selectAll();
}

void VragenmakerVenster::ZoekVolgende(int richting) {
  if (!RondCelAf()) return;
  const QString gezocht = zoekVeld_->text().trimmed();
  if (gezocht.isEmpty()) {
    Zoek();
    return;
  }
  // The files to look in, in the menu's order (a file named twice, once):
  // the subject's id (0 for a file opened alone) and its file.
  std::vector<std::pair<std::uint64_t, std::string>> plekken;
  std::set<std::string> gezien;
  if (menu_) {
    for (const auto& c : menuModel_->Categorieen()) {
      for (const auto& o : c.onderwerpen) {
        const std::string pad = PadVanOnderwerp(o.bestand);
        if (!pad.empty() && gezien.insert(pad).second) plekken.emplace_back(o.id, pad);
      }
    }
  } else if (getoond_) {
    plekken.emplace_back(0, getoond_->pad);
  }
  // Every hit, as (place, line, column): open files as they are now, the
  // rest as they are on disk. Columns in the table's order.
  struct Treffer {
    std::size_t plek, regel;
    int kolom;
    auto operator<=>(const Treffer&) const = default;
  };
  std::vector<Treffer> treffers;
  for (std::size_t p = 0; p < plekken.size(); ++p) {
    const std::string& pad = plekken[p].second;
    const Document* doc = nullptr;
    Document gelezen;
    if (const auto open = bestanden_.find(pad); open != bestanden_.end()) {
      if (open->second->geenTekst) continue;
      doc = &open->second->doc;
    } else {
      std::string bytes;
      try {
        if (!BestandBestaat(pad)) continue;
        LeesBestand(pad, bytes);
      } catch (const BestandsFout&) {
        continue;
      }
      if (!IsTekstBestand(bytes)) continue;
      gelezen = Document::Lees(std::move(bytes), DocumentSoort::Vragen);
      doc = &gelezen;
    }
    for (std::size_t r = 0; r < doc->Aantal(); ++r) {
      const std::string& regel = doc->Regel(r).Bytes;
      // The rows of the table: neither empty lines nor comments.
      if (regel.empty() || regel[0] == '*') continue;
      const auto velden = Velden(regel);
      for (int k = 0; k < AantalKolommen; ++k) {
        const auto veld = static_cast<std::size_t>(VeldVanKolom(k));
        if (veld < velden.size() && Q(Document::Toon(velden[veld])).contains(gezocht, Qt::CaseInsensitive)) {
          treffers.push_back({p, r, k});
        }
      }
    }
  }
  if (treffers.empty()) {
    statusBar()->showMessage(tr("\"%1\" niet gevonden in de vragen en antwoorden.").arg(gezocht), 10000);
    return;
  }
  // Where the search stands: the current cell of the file shown (or the
  // subject shown, when its file is missing).
  std::optional<Treffer> hier;
  const std::string hierPad = getoond_ ? getoond_->pad : ontbreekt_;
  for (std::size_t p = 0; !hierPad.empty() && p < plekken.size(); ++p) {
    if (plekken[p].second != hierPad) continue;
    const QModelIndex cel = tabel_->currentIndex();
    hier = cel.isValid() ? Treffer{p, vragenModel_->RegelVanRij(cel.row()), cel.column()} : Treffer{p, 0, -1};
  }
  std::size_t i = 0;
  bool rond = false;
  if (richting > 0) {
    const auto volgende = hier ? std::upper_bound(treffers.begin(), treffers.end(), *hier) : treffers.begin();
    rond = volgende == treffers.end();
    i = rond ? 0 : static_cast<std::size_t>(volgende - treffers.begin());
  } else {
    const auto na = hier ? std::lower_bound(treffers.begin(), treffers.end(), *hier) : treffers.end();
    rond = na == treffers.begin();
    i = rond ? treffers.size() - 1 : static_cast<std::size_t>(na - treffers.begin()) - 1;
  }
  const Treffer& t = treffers[i];
  if (menu_) {
    const QModelIndex onderwerp = menuModel_->IndexVan(plekken[t.plek].first);
    boom_->scrollTo(onderwerp);
    boom_->setCurrentIndex(onderwerp);
  }
  const int rij = vragenModel_->RijVanRegel(t.regel);
  if (rij < 0) return;
  const QModelIndex cel = vragenModel_->index(rij, t.kolom);
  tabel_->setCurrentIndex(cel);
  tabel_->scrollTo(cel);
  QString waar;
  if (menu_) {
    const QModelIndex o = boom_->currentIndex();
    waar = tr("%1 — %2, ").arg(o.parent().data().toString(), o.data().toString());
  }
  statusBar()->showMessage(tr("Gevonden: %1regel %2 (%3 van %4)%5")
                               .arg(waar)
                               .arg(t.regel + 1)
                               .arg(i + 1)
                               .arg(treffers.size())
                               .arg(rond ? tr("; weer vanaf het begin") : QString()),
                           10000);
}

}  // namespace quiz::vm
