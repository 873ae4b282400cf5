// The Vragenmaker's window: the menu as a tree on the left, the chosen
// subject's questions as a table on the right, below it what the checker
// finds and the question as a child will see it.
#pragma once

#include "vragenmaker/Beheerder.h"
#include "tools/Controle.h"
#include "vragenmaker/Modellen.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTableView;
class QTranslator;
class QTreeView;
class QUndoStack;

namespace quiz {
class TMainForm;
namespace check {
class TekstMaat;
}
}

namespace quiz::vm {

// Everything the window asks the teacher, so that tests can answer.
class Dialogen {
 public:
  virtual ~Dialogen() = default;
  // A question with the given buttons; returns the index of the one chosen.
  // The last button is the one that changes nothing: Escape and closing
  // the box choose it (-1 when a box closes without any choice).
  virtual int Kies(QWidget* ouder, const QString& titel, const QString& tekst, const QStringList& knoppen);
  virtual void Meld(QWidget* ouder, const QString& titel, const QString& tekst);
  // A line of text; nothing when cancelled.
  virtual std::optional<QString> Tekst(QWidget* ouder, const QString& titel, const QString& vraag,
                                       const QString& standaard = {});
  // A file or folder name; empty when cancelled.
  virtual QString OpenMap(QWidget* ouder);
  virtual QString OpenBestand(QWidget* ouder, const QString& titel, const QString& filter);
  virtual QString OpslaanAls(QWidget* ouder, const QString& voorstel);
};

// How a file is saved where the teacher may not write.
struct Rechten {
  // True when this user may save `pad` herself (or create it).
  std::function<bool(const std::string& pad)> magSchrijven;
  // Saves the files of one save in the quiz's own content through one
  // administrator's password; says which were saved and why the rest not.
  std::function<BeheerderUitslag(const std::vector<TeBewaren>& bestanden)> viaBeheerder;
};

// Qt's own texts (file dialogs, OK and Cancel, input dialogs) in Dutch, from
// Qt's translations as the system has them. Returns the installed
// translator (a child of the application), or null when none was found.
QTranslator* LaadQtNederlands();

class VragenmakerVenster : public QMainWindow {
  Q_OBJECT

 public:
  // `dialogen` and `rechten`: null/empty for the real ones.
  explicit VragenmakerVenster(Dialogen* dialogen = nullptr, Rechten rechten = {}, QWidget* ouder = nullptr);
  ~VragenmakerVenster() override;

  // Opens a content folder (with DATA and MENUS, or one of them), a menu
  // file or one question file. Returns false (after saying why) when it
  // cannot be opened.
  bool Open(const QString& pad);
  // The quiz's own content, found as the quiz finds it.
  bool OpenEigenInhoud();

  // Shows the window within the screen's work area.
  void Toon();

  // Saves every changed file; false when one was not saved.
  bool SlaOp();

  // The content folder's name for the save helper ("DATA/x.txt"), or empty
  // when `pad` is not in the quiz's own content folders.
  static QString InhoudDoel(const std::string& pad);

  // For tests and the checker's view.
  MenuModel* Menu() const { return menuModel_; }
  VragenModel* Vragen() const { return vragenModel_; }
  QTreeView* Boom() const { return boom_; }
  QTableView* Tabel() const { return tabel_; }
  QListWidget* Bevindingen() const { return bevindingen_; }
  QUndoStack* Stapel() const { return stapel_; }
  QLabel* Voorbeeld() const { return voorbeeld_; }
  quiz::TMainForm* Kwisvenster() const { return kwis_.get(); }
  bool Gewijzigd() const;
  // Rows whose text does not fit the quiz's labels (for tests).
  QStringList PastNiet() const { return pastNiet_; }

  // Actions, also reached from the menus and keys.
  void NieuweCategorie();
  void NieuwOnderwerp();
  void VoegVraagToe();
  void Plak();
  void Importeer();
  void Controleer();
  // "Opslaan als…": a copy of the shown subject's file where the teacher
  // chooses; the work goes on in the original.
  void SlaKopieOp();
  // The find bar (Ctrl+F), and the next (+1) or previous (-1) place where
  // its text stands in a question or answer of any subject.
  void Zoek();
  void ZoekVolgende(int richting = 1);
  // Makes the missing question file of the subject shown: a new, empty
  // document, written at the next save.
  void MaakBestand();
  // The guide, at the Vragenmaker's chapter.
  void ToonHandleiding();
  // Finishes a cell being typed in (table or menu tree): its text goes into
  // the document. False when the text cannot stand there; the editor then
  // stays open, and the command that asked should not go on.
  bool RondCelAf();

 protected:
  static constexpr int GewensteBreedte = 1100, GewensteHoogte = 720;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  Bestand* Laad(const std::string& pad, DocumentSoort soort);
  void KiesOnderwerp(const QModelIndex& index);
  void ToonVoorbeeld();
  void WerkTitelBij();
  bool SlaBestandOp(Bestand& b);
  bool SlaOpViaBeheerder();
  void PlanControle();
  void VerwijderVragen();
  void WerkSpellenBij();
  void WerkBestandLabelBij();
  // What the teacher is told of a menu file that is no text (saved as
  // Unicode, a Word document): quiz-check's finding, and that it stays as it is.
  QString MenuGeenTekst() const;
  void VerplaatsVraag(int richting);
  std::string PadVanOnderwerp(const std::string& bestand) const;
  // Shows `b` (null for none); a file that is no text is shown, not edited.
  void ToonBestand(Bestand* b);
  // Writes the bytes of `b` as `waar`, carefully; false (after saying why)
  // when that failed.
  bool SchrijfKopie(const Bestand& b, const QString& waar);
  // F2: opens the current cell of the view that has the focus.
  void BewerkCel();
  // An empty table says where to begin, and a click, F2 or a typed key
  // there starts its first question.
  void WerkLegeTabelBij();
  bool BeginEersteVraag(QObject* o, QEvent* e);
  // The preview's picture, made smaller where its box has no room for it.
  void PasVoorbeeldIn();
  QWidget* MaakZoekbalk();
  // Opens the folder `map` once, through any links, and keeps it open:
  // saves go through its descriptor. Returns its real path (`map` itself
  // when it cannot be opened).
  std::string HoudMapOpen(const std::string& map);
  // The kept folder that holds `pad`, or a folder directly below a kept one
  // (opened now, and made when `maak`); null when there is none.
  std::shared_ptr<const Map> MapVoor(const std::string& pad, bool maak);

  Dialogen* dialogen_;
  std::unique_ptr<Dialogen> eigenDialogen_;
  Rechten rechten_;
  // The files of the save in progress that go through the helper.
  std::vector<std::pair<Bestand*, TeBewaren>> viaBeheerder_;
  QUndoStack* stapel_;
  MenuModel* menuModel_;
  VragenModel* vragenModel_;
  QTreeView* boom_;
  QTableView* tabel_ = nullptr;
  QLabel* bestandLabel_;
  QCheckBox* spellen_;
  QLabel* telling_;
  QListWidget* bevindingen_;
  QLabel* voorbeeld_;
  QScrollArea* voorbeeldVak_ = nullptr;
  QPixmap voorbeeldVol_;  // the preview at the quiz's own size
  QLabel* legeTabel_ = nullptr;
  QPushButton* maakKnop_;
  QWidget* zoekbalk_;
  QLineEdit* zoekVeld_;
  QPointer<QWidget> handleiding_;
  std::unique_ptr<quiz::TMainForm> kwis_;
  std::map<std::string, std::unique_ptr<Bestand>> bestanden_;
  Bestand* menu_ = nullptr;
  std::string dataMap_;
  // The folders opened (DATA, MENUS, the folder of one file), by real path.
  std::map<std::string, std::shared_ptr<const Map>> mappen_;
  bool controleGepland_ = false;
  // The question asked on closing is open: every other way out waits.
  bool vraagtBijSluiten_ = false;
  // The subject to put back in the menu tree: another one was chosen while
  // the open cell holds a text that cannot stand in the file.
  std::uint64_t terugNaar_ = 0;
  // The menu's file and current item while the tree is built anew.
  std::pair<const Bestand*, std::uint64_t> boomVoorReset_{};
  std::uint64_t onderwerpId_ = 0;  // the menu line of the subject shown
  // The file of the subject shown, also when it is no text (the table then
  // shows nothing); null when it is missing.
  Bestand* getoond_ = nullptr;
  // The subject shown names this file, which is not there (and not made).
  std::string ontbreekt_;
  // What the checker says of the subject shown as a whole ("not found").
  QString onderwerpMelding_;
  std::unique_ptr<check::TekstMaat> maat_;
  // What the check of each line came to, so that the check after an edit
  // judges only the changed lines again.
  check::RegelGeheugen regelGeheugen_;
  QStringList pastNiet_;
};

}  // namespace quiz::vm
