// The Vragenmaker's models: thin adapters over core's Document. Every change
// goes through a command on the shared undo stack; a command keeps line ids,
// never row numbers or model indexes, so that it stays right after other
// rows were inserted or removed.
#pragma once

#include "core/Document.h"
#include "core/Opslaan.h"

#include <QAbstractItemModel>
#include <QAbstractTableModel>
#include <QStringList>
#include <QUndoCommand>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QUndoStack;

namespace quiz::vm {

// An open file: where it lives and its document.
struct Bestand {
  std::string pad;  // full name; for a new file the name it will get
  Document doc;
  bool nieuw = false;  // not on disk yet
  // Not a text file (saved as UTF-16, a Word document ...): shown with the
  // checker's finding, never edited or saved.
  bool geenTekst = false;
  // How undo steps name it: its place in DATA ("groep8/tafels.txt"), so that
  // two files of the same name in different folders are told apart. Empty:
  // its base name.
  std::string naam = {};
  // What stood under its name when it was read or last saved, so that a
  // save can say what changed since.
  Stand stand = {};
  // The document changed since it was read or saved.
  bool Gewijzigd() const { return nieuw || doc.Bytes() != doc.Origineel(); }
};

// Asks the teacher whether a file may become UTF-8 to hold a new character.
using VraagUtf8 = std::function<bool(const Bestand&)>;

// Table columns in the order a teacher thinks; the file keeps its own order.
enum Kolom { KolomVraag, KolomGoed, KolomFout1, KolomFout2, AantalKolommen };
// The field of the line (from 0) that a column shows.
int VeldVanKolom(int kolom);

// The lines of a question file that are questions (or meant to be): all but
// comments and empty lines, one row each.
class VragenModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  VragenModel(QUndoStack* stapel, QObject* ouder = nullptr);

  // Shows `bestand` (not owned; null for none).
  void ZetBestand(Bestand* bestand);
  Bestand* HuidigBestand() const { return bestand_; }
  void ZetVraagUtf8(VraagUtf8 vraag) { vraagUtf8_ = std::move(vraag); }
  // Findings per line (from 0) to show beside the rows.
  void ZetMeldingen(std::map<std::size_t, QString> meldingen);

  // The line of a row, and the row of a line.
  std::size_t RegelVanRij(int rij) const { return rijen_.at(static_cast<std::size_t>(rij)); }
  int RijVanRegel(std::size_t regel) const;

  int rowCount(const QModelIndex& ouder = {}) const override;
  int columnCount(const QModelIndex& ouder = {}) const override;
  QVariant data(const QModelIndex& index, int rol) const override;
  QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& waarde, int rol = Qt::EditRole) override;

  // Edits, each one undo step. Rows in table order: question, right answer,
  // wrong answer 1, wrong answer 2. Return false (and say why in `fout`)
  // when nothing changed.
  bool VoegRijenIn(int rij, const std::vector<std::vector<std::string>>& rijen, QString* fout = nullptr);
  bool VerwijderRijen(std::vector<int> rijen);
  // Moves a row so that it stands at `naar` afterwards (keys, buttons and
  // drag and drop alike).
  bool VerplaatsRij(int rij, int naar);

  // Whether the file asks the quiz to spell its answers when it reads them
  // aloud: a comment line that every other reader passes over.
  bool Spellen() const;
  // Adds that line (at the top) or removes it, as one undo step.
  bool ZetSpellen(bool aan);

  // Drag and drop of a row within the table: one move, one undo step.
  Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexen) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction actie, int rij, int kolom,
                    const QModelIndex& ouder) override;

  // The document changed under the model (undo, redo): rebuild the rows.
  void Vernieuw();

  // A text that the Document refused, with its reason (for the status bar).
  QString LaatsteFout() const { return laatsteFout_; }

 signals:
  void gewijzigd();
  // A text typed into a cell was not taken, for the reason given.
  void geweigerd(const QString& waarom);
  // A row was dragged to `rij`.
  void rijVerplaatst(int rij);

 private:
  // The fields of a line with the column's text put in; nothing when the
  // text cannot stand there.
  // `alsUtf8`: as the line and text will be once the file is UTF-8.
  std::optional<std::string> NieuweRegel(std::size_t regel, int kolom, const QString& tekst, bool alsUtf8);

  QUndoStack* stapel_;
  Bestand* bestand_ = nullptr;
  std::vector<std::size_t> rijen_;
  std::map<std::size_t, QString> meldingen_;
  VraagUtf8 vraagUtf8_;
  QString laatsteFout_;
};

// The menu file as a tree: categories, and under each its subjects.
class MenuModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  MenuModel(QUndoStack* stapel, QObject* ouder = nullptr);

  void ZetBestand(Bestand* bestand);
  Bestand* HuidigBestand() const { return bestand_; }
  // Findings per line (from 0), shown beside the subjects.
  void ZetMeldingen(std::map<std::size_t, QString> meldingen);

  struct Onderwerp {
    std::uint64_t id;
    QString naam;
    std::string bestand;  // base name of its question file, the file's bytes
  };
  struct Categorie {
    std::uint64_t id;
    QString naam;
    std::vector<Onderwerp> onderwerpen;
  };
  const std::vector<Categorie>& Categorieen() const { return categorieen_; }
  // The line id of an index (category or subject), 0 for none.
  std::uint64_t Id(const QModelIndex& index) const;
  QModelIndex IndexVan(std::uint64_t id) const;
  bool IsCategorie(const QModelIndex& index) const { return index.isValid() && !index.parent().isValid(); }

  // Edits, each one undo step.
  QModelIndex VoegCategorieToe(const QString& naam);
  // A subject at the end of `categorie`, with question file `bestand`.
  QModelIndex VoegOnderwerpToe(const QModelIndex& categorie, const QString& naam, const std::string& bestand);
  bool Hernoem(const QModelIndex& index, const QString& naam);
  bool Verwijder(const QModelIndex& index);
  // Moves an item one place up (-1) or down (+1) among its siblings; a
  // subject moves on into the next or previous category at the ends.
  bool Verplaats(const QModelIndex& index, int richting);
  // Moves `id` to stand before `voor` (0: at the end of `categorie`, or of
  // the menu for a category).
  bool VerplaatsNaar(std::uint64_t id, std::uint64_t categorie, int rij);

  QModelIndex index(int rij, int kolom, const QModelIndex& ouder = {}) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  int rowCount(const QModelIndex& ouder = {}) const override;
  int columnCount(const QModelIndex& ouder = {}) const override;
  QVariant data(const QModelIndex& index, int rol) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& waarde, int rol = Qt::EditRole) override;
  Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexen) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction actie, int rij, int kolom,
                    const QModelIndex& ouder) override;

  void Vernieuw();

 signals:
  void gewijzigd();

 private:
  // What an undo step calls after it changed the document.
  std::function<void(Bestand*)> Ververs();
  // The lines with `ids`, each with its position, in the document's order.
  std::vector<std::pair<std::size_t, DocRegel>> Regels(const std::vector<std::uint64_t>& ids) const;
  // The lines of a category: its own line and all up to the next category.
  std::vector<std::uint64_t> Blok(std::size_t categorie) const;
  std::optional<std::string> Codeer(const QString& tekst);

  QUndoStack* stapel_;
  Bestand* bestand_ = nullptr;
  std::vector<Categorie> categorieen_;
  std::map<std::size_t, QString> meldingen_;
};

// A question file name from a subject's name: lower case, no accents, no
// blanks, nothing but a-z, 0-9 and "-"; unique among `bestaand` (names
// without ".txt", compared regardless of case).
std::string VeiligeNaam(const QString& naam, const std::vector<std::string>& bestaand);

}  // namespace quiz::vm
