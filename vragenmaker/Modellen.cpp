/*
 * Lets a table of questions and a tree of categories with subjects be edited over the lines of one
 * open file. An edit works out line positions and bytes, puts them in an undo step and pushes that
 * on a shared stack; the push runs the step's redo at once, which changes the document. The step
 * then calls back into the model, which rebuilds its rows from the document or redraws one row,
 * and does nothing when the step belongs to another file than the one shown. Rows and indexes go
 * stale at each rebuild, so steps, drags and lookups hold on to line ids instead. Findings are
 * kept apart from the text, by line position.
 */
#include "vragenmaker/Modellen.h"

#include "core/Bestanden.h"
#include "core/Tekst.h"
#include "core/Uitspraak.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QUndoStack>

#include <algorithm>
#include <set>

namespace quiz::vm {

namespace {

QString Tekst(std::string_view bytes) { return QString::fromStdString(Document::Toon(bytes)); }

// An empty line is no comment here, so a caller that wants to skip empty lines tests for them
// itself.
bool IsCommentaar(const DocRegel& r) { return !r.Bytes.empty() && r.Bytes[0] == '*'; }

using Vernieuwer = std::function<void(Bestand*)>;

// Undo steps are exact inverses of document edits: each keeps only the lines
// it touches (with their ids and positions), never a copy of the document.

// Lines inserted (or, with `invoegen` false, removed): each with the
// position it has while present, in ascending order.
class RegelsCommando : public QUndoCommand {
 public:
  // `regels` must be in ascending order of position, since Doe inserts them as given. `vernieuw`
  // may be null: a child step leaves the refresh to its parent.
  RegelsCommando(const QString& naam, Bestand* b, std::vector<std::pair<std::size_t, DocRegel>> regels,
                 bool invoegen, Vernieuwer vernieuw, QUndoCommand* ouder = nullptr)
      : QUndoCommand(naam, ouder), b_(b), regels_(std::move(regels)), invoegen_(invoegen),
        vernieuw_(std::move(vernieuw)) {}
  // QUndoStack::push calls this, so building a step changes nothing yet; pushing it does.
  void redo() override { Doe(invoegen_); }
  void undo() override { Doe(!invoegen_); }

 private:
  void Doe(bool invoegen) {
    if (invoegen) {
      // Ascending order makes the stored positions come out right: with lines for 3 and 5, the one
      // at 3 must be in before 5 is the place the other had.
      for (const auto& [p, r] : regels_) b_->doc.VoegIn(p, r);
    } else {
      // Lines go out by id, so their positions may shift during the loop without the wrong line
      // being taken.
      for (auto it = regels_.rbegin(); it != regels_.rend(); ++it) b_->doc.Verwijder(it->second.Id);
    }
    if (vernieuw_) vernieuw_(b_);
  }
  // Not owned. The step uses this pointer at each undo and redo, so the file must stay at the same
  // address while the step is on the stack.
  Bestand* b_;
  std::vector<std::pair<std::size_t, DocRegel>> regels_;
  bool invoegen_;
  Vernieuwer vernieuw_;
};

// One line moved from `van` to `naar` (its position after the move).
class VerplaatsCommando : public QUndoCommand {
 public:
  VerplaatsCommando(const QString& naam, Bestand* b, std::uint64_t id, std::size_t van, std::size_t naar,
                    Vernieuwer vernieuw)
      : QUndoCommand(naam), b_(b), id_(id), van_(van), naar_(naar), vernieuw_(std::move(vernieuw)) {}
  void redo() override {
    b_->doc.Verplaats(id_, naar_);
    vernieuw_(b_);
  }
  // A position counts as the one after the move, so the old position brings the line back: in A B
  // C D, A moved to 2 gives B C A D, and moving it to 0 restores the order.
  void undo() override {
    b_->doc.Verplaats(id_, van_);
    vernieuw_(b_);
  }

 private:
  Bestand* b_;
  std::uint64_t id_;
  std::size_t van_, naar_;
  Vernieuwer vernieuw_;
};

// The file becomes UTF-8: undone, the changed lines get their old bytes back.
class Utf8Commando : public QUndoCommand {
 public:
  // Has no name and no refresh of its own; it is made as the first child of a SamenCommando, which
  // has both.
  Utf8Commando(Bestand* b, QUndoCommand* ouder) : QUndoCommand(ouder), b_(b) {}
  // The lines as they were are collected anew at each redo, which is why undo can clear them.
  void redo() override { oud_ = b_->doc.WordUtf8(); }
  void undo() override {
    b_->doc.ZetCodering(Codering::Windows1252);
    for (const DocRegel& r : oud_) b_->doc.Herstel(r);
    oud_.clear();
  }

 private:
  Bestand* b_;
  std::vector<DocRegel> oud_;
};

// A step made of child steps, refreshed once after them.
class SamenCommando : public QUndoCommand {
 public:
  SamenCommando(const QString& naam, Bestand* b, Vernieuwer vernieuw)
      : QUndoCommand(naam), b_(b), vernieuw_(std::move(vernieuw)) {}
  void redo() override {
    // The base class runs the children in the order they were made, so a change to UTF-8 made
    // first is done before the new text goes in.
    QUndoCommand::redo();
    vernieuw_(b_);
  }
  void undo() override {
    // Children are undone in reverse order: new text goes out first, then the old encoding and
    // bytes come back. The other way round, a cell's undo would put a converted line into a file
    // that is Windows-1252 again.
    QUndoCommand::undo();
    vernieuw_(b_);
  }

 private:
  Bestand* b_;
  Vernieuwer vernieuw_;
};

// New bytes for one line. Typing in one cell: successive edits of the same
// cell fold into one step (`kolom` >= 0); other line edits never fold.
class CelCommando : public QUndoCommand {
 public:
  CelCommando(const QString& naam, Bestand* b, std::uint64_t id, int kolom, std::string nieuw,
              std::function<void(Bestand*, std::uint64_t)> vernieuw, QUndoCommand* ouder = nullptr)
      : QUndoCommand(naam, ouder), b_(b), id_(id), kolom_(kolom), nieuw_(std::move(nieuw)),
        vernieuw_(std::move(vernieuw)) {}
  // QUndoStack offers a new step for merging when its id equals that of the step before it and is
  // not -1. No other step here returns 1, which is what the cast in mergeWith relies on.
  int id() const override { return kolom_ >= 0 ? 1 : -1; }
  // Called on the older step with the newer one, which has already been done. Taking over the new
  // bytes while keeping `oud_` makes one undo go back to before the first: "Par" and then "Parijs"
  // in one cell undo together.
  bool mergeWith(const QUndoCommand* ander) override {
    const auto* c = static_cast<const CelCommando*>(ander);
    if (c->b_ != b_ || c->id_ != id_ || c->kolom_ != kolom_) return false;
    nieuw_ = c->nieuw_;
    return true;
  }
  void redo() override {
    // The line as it is before this step: after a change to UTF-8 in the
    // same step, that is its converted form.
    oud_ = b_->doc.ZetBytes(id_, nieuw_);
    if (vernieuw_) vernieuw_(b_, id_);
  }
  void undo() override {
    // Puts back the whole stored line, not just the text of one field.
    b_->doc.Herstel(oud_);
    if (vernieuw_) vernieuw_(b_, id_);
  }

 private:
  Bestand* b_;
  std::uint64_t id_;
  int kolom_;
  DocRegel oud_;
  std::string nieuw_;
  std::function<void(Bestand*, std::uint64_t)> vernieuw_;
};

// The name of a step with the file it belongs to, since one undo stack
// serves every open file.
QString StapNaam(const QString& naam, const Bestand* b) {
  // Without a name of its own the file goes by the last part of its path: "/a/b.txt" gives
  // "b.txt", and a path without a slash is used whole.
  const auto s = b->pad.rfind('/');
  const std::string bestand = !b->naam.empty() ? b->naam : s == std::string::npos ? b->pad : b->pad.substr(s + 1);
  // The arg() with two texts fills both places in one pass, so a "%2" inside the first text is not
  // taken for a place to fill.
  return QObject::tr("%1 (%2)").arg(naam, Tekst(bestand));
}

}  // namespace

// A line holds the right answer first, then the two wrong ones, then the question, while the table
// shows the question first: "Parijs;Lyon;Nice;Hoofdstad?" has its question in field 3. The default
// serves the second wrong answer and whatever other number comes in.
int VeldVanKolom(int kolom) {
  switch (kolom) {
    case KolomVraag: return 3;
    case KolomGoed: return 0;
    case KolomFout1: return 1;
    default: return 2;
  }
}

// ------------------------------------------------------------ VragenModel

VragenModel::VragenModel(QUndoStack* stapel, QObject* ouder) : QAbstractTableModel(ouder), stapel_(stapel) {}

// `bestand` may be null, which leaves an empty table. The findings go first, because their line
// positions mean nothing in another file.
void VragenModel::ZetBestand(Bestand* bestand) {
  bestand_ = bestand;
  meldingen_.clear();
  Vernieuw();
}

void VragenModel::ZetMeldingen(std::map<std::size_t, QString> meldingen) {
  // Only the rows whose findings changed are drawn again: after an edit
  // that is mostly the edited row, while a full repaint of a long table and
  // its row header would cost more than the check itself.
  std::vector<int> gewijzigd;
  auto oud = meldingen_.cbegin();
  auto nieuw = meldingen.cbegin();
  // A finding on a line without a row, such as a comment, has nothing to redraw and is passed
  // over.
  auto wijzig = [&](std::size_t regel) {
    if (const int rij = RijVanRegel(regel); rij >= 0) gewijzigd.push_back(rij);
  };
  while (oud != meldingen_.cend() || nieuw != meldingen.cend()) {
    if (nieuw == meldingen.cend() || (oud != meldingen_.cend() && oud->first < nieuw->first)) {
      wijzig((oud++)->first);
    } else if (oud == meldingen_.cend() || nieuw->first < oud->first) {
      wijzig((nieuw++)->first);
    } else {
      if (oud->second != nieuw->second) wijzig(oud->first);
      ++oud, ++nieuw;
    }
  }
  // Stored before the signals go out, so that a receiver that calls data() at once gets the new
  // findings.
  meldingen_ = std::move(meldingen);
  const QList<int> rollen = {Qt::ToolTipRole, Qt::BackgroundRole};
  // Past 64 rows one pair of signals for the whole table replaces a pair for each row. The table
  // cannot be empty here, so its last row exists.
  if (gewijzigd.size() > 64) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, AantalKolommen - 1), rollen);
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    return;
  }
  for (const int rij : gewijzigd) {
    emit dataChanged(index(rij, 0), index(rij, AantalKolommen - 1), rollen);
    // The row header shows the mark and tooltip of a finding too, and dataChanged does not reach
    // it.
    emit headerDataChanged(Qt::Vertical, rij, rij);
  }
}

// Rebuilds the list that maps a row to its line. The positions come out ascending, which
// RijVanRegel needs for its binary search. The reset makes views drop their selection and indexes.
void VragenModel::Vernieuw() {
  beginResetModel();
  rijen_.clear();
  if (bestand_) {
    const auto& regels = bestand_->doc.Regels();
    for (std::size_t i = 0; i < regels.size(); ++i) {
      if (!regels[i].Bytes.empty() && !IsCommentaar(regels[i])) rijen_.push_back(i);
    }
  }
  endResetModel();
  // Sent after the reset has ended, so that receivers can read the new rows.
  emit gewijzigd();
}

int VragenModel::RijVanRegel(std::size_t regel) const {
  const auto it = std::lower_bound(rijen_.begin(), rijen_.end(), regel);
  return it != rijen_.end() && *it == regel ? static_cast<int>(it - rijen_.begin()) : -1;
}

int VragenModel::rowCount(const QModelIndex& ouder) const {
  return ouder.isValid() ? 0 : static_cast<int>(rijen_.size());
}

int VragenModel::columnCount(const QModelIndex& ouder) const { return ouder.isValid() ? 0 : AantalKolommen; }

QVariant VragenModel::data(const QModelIndex& index, int rol) const {
  if (!index.isValid() || !bestand_) return {};
  const std::size_t regel = RegelVanRij(index.row());
  if (rol == Qt::DisplayRole || rol == Qt::EditRole) {
    const auto velden = Velden(bestand_->doc.Regel(regel).Bytes);
    const auto veld = static_cast<std::size_t>(VeldVanKolom(index.column()));
    // A line with too few fields shows empty cells for the missing ones, which can then be typed
    // into; NieuweRegel adds the fields.
    return veld < velden.size() ? Tekst(velden[veld]) : QString();
  }
  // A finding belongs to the line, so all cells of its row get the same tooltip and colour.
  const auto m = meldingen_.find(regel);
  if (m == meldingen_.end()) return {};
  if (rol == Qt::ToolTipRole) return m->second;
  if (rol == Qt::BackgroundRole) return QBrush(QColor(255, 214, 214));
  return {};
}

QVariant VragenModel::headerData(int sectie, Qt::Orientation richting, int rol) const {
  if (richting == Qt::Horizontal && rol == Qt::DisplayRole) {
    switch (sectie) {
      case KolomVraag: return tr("Vraag");
      case KolomGoed: return tr("Goed antwoord");
      case KolomFout1: return tr("Fout antwoord 1");
      case KolomFout2: return tr("Fout antwoord 2");
      default: return {};
    }
  }
  if (richting == Qt::Vertical && sectie >= 0 && sectie < rowCount()) {
    const std::size_t regel = RegelVanRij(sectie);
    const bool melding = meldingen_.count(regel) != 0;
    // The line number in the file, as quiz-check names it; a mark where
    // there is a finding.
    if (rol == Qt::DisplayRole) return QString::number(regel + 1) + (melding ? QStringLiteral(" !") : QString());
    if (rol == Qt::ToolTipRole && melding) return meldingen_.at(regel);
  }
  return {};
}

Qt::ItemFlags VragenModel::flags(const QModelIndex& index) const {
  // A row is dropped on another row, or between rows.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
         Qt::ItemIsDropEnabled;
}

// Works out the line's bytes with one field replaced and leaves the document as it is. On refusal
// it gives nullopt with the reason in `laatsteFout_`. With `alsUtf8` the result is made as if the
// file had already been converted, so the caller must put the conversion before it in the same
// step. `bestand_` must not be null.
std::optional<std::string> VragenModel::NieuweRegel(std::size_t regel, int kolom, const QString& tekst, bool alsUtf8) {
  const DocRegel& r = bestand_->doc.Regel(regel);
  // After a change to UTF-8 the line stands in its converted form.
  const std::string oud = alsUtf8 && !IsUtf8(r.Bytes) ? Document::Toon(r.Bytes) : r.Bytes;
  auto velden = Velden(oud);
  const auto veld = static_cast<std::size_t>(VeldVanKolom(kolom));
  const std::string utf8 = tekst.toStdString();
  // The flag says whether the field is the first of its line, which here is the right answer.
  if (auto bezwaar = VeldBezwaar(utf8, veld == 0)) {
    laatsteFout_ = QString::fromStdString(*bezwaar);
    return std::nullopt;
  }
  const auto bytes = alsUtf8 ? std::optional<std::string>(utf8) : bestand_->doc.Codeer(utf8);
  if (!bytes) {
    laatsteFout_ = tr("Deze tekens passen niet in de tekenset van dit bestand.");
    return std::nullopt;
  }
  // A ";" at the end of a line adds no field; the file's own style of one
  // after a last field that has text is kept. An empty last field needs it,
  // or the line would lose that field.
  const bool stijl = !oud.empty() && oud.back() == ';' && !velden.empty() && !velden.back().empty();
  // A short line grows to at least four fields: typing a question on "a;b" gives a, b, an empty
  // field and the question. Without this the write to `velden[veld]` would fall outside the
  // vector.
  if (velden.size() <= veld) velden.resize(std::max<std::size_t>(veld + 1, 4));
  velden[veld] = *bytes;
  // Back to the fields the line was read with (a field typed into and
  // emptied again): back to its very bytes.
  if (const auto gelezen = bestand_->doc.GelezenBytes(r.Id)) {
    auto g = Velden(*gelezen);
    if (g.size() <= velden.size()) {
      // Fields added since reading count as equal when they are empty: a line read as "a;b;c"
      // whose question was typed and cleared again has a, b, c and an empty field, and so returns
      // to "a;b;c" without an extra separator.
      g.resize(velden.size());
      if (g == velden) return std::string(*gelezen);
    }
  }
  const bool slot = stijl || velden.back().empty();
  return VoegVeldenSamen(velden, slot);
}

bool VragenModel::setData(const QModelIndex& index, const QVariant& waarde, int rol) {
  if (!index.isValid() || rol != Qt::EditRole || !bestand_) return false;
  const QString tekst = waarde.toString();
  // An unchanged text changes nothing, so that the line keeps its bytes.
  if (tekst == data(index, Qt::EditRole).toString()) return false;
  laatsteFout_.clear();
  const std::size_t regel = RegelVanRij(index.row());
  // The step remembers the id, because other steps may move the line before this one is undone.
  const std::uint64_t id = bestand_->doc.Regel(regel).Id;
  // Redraws one row instead of resetting the model, so that the selection survives typing. The
  // step keeps this function and with it `this`, so the model must still exist when the stack
  // undoes or redoes.
  auto vernieuw = [this](Bestand* b, std::uint64_t regelId) {
    if (b != bestand_) return;
    if (auto p = b->doc.Positie(regelId)) {
      const int rij = RijVanRegel(*p);
      if (rij >= 0) emit dataChanged(this->index(rij, 0), this->index(rij, AantalKolommen - 1));
    }
    emit gewijzigd();
  };
  const QString naam = StapNaam(tr("Tekst wijzigen"), bestand_);
  // First try in the file's own encoding; the steps below are for text that does not fit in it.
  if (auto bytes = NieuweRegel(regel, index.column(), tekst, false)) {
    stapel_->push(new CelCommando(naam, bestand_, id, index.column(), *bytes, vernieuw));
    return true;
  }
  // NieuweRegel refuses for two reasons: the text itself, or characters outside the encoding. If
  // the text has no objection it was the second, and only then can a change to UTF-8 help.
  const bool tekenset = !VeldBezwaar(tekst.toStdString(), VeldVanKolom(index.column()) == 0);
  // The question to the user comes last, so it is not put when the answer could make no
  // difference. Without a `vraagUtf8_` function the text is refused.
  if (!tekenset || bestand_->doc.Coderingswijze() == Codering::Utf8 || !vraagUtf8_ || !vraagUtf8_(*bestand_)) {
    emit geweigerd(laatsteFout_);
    return false;
  }
  // The file becomes UTF-8 (every line), then the text fits: one step.
  auto bytes = NieuweRegel(regel, index.column(), tekst, true);
  if (!bytes) return false;
  // Conversion can touch every line, so this step resets the whole table instead of redrawing one
  // row.
  auto* stap = new SamenCommando(naam, bestand_, [this](Bestand* b) { if (b == bestand_) Vernieuw(); });
  // Passing `stap` as parent adds the child to it and hands over ownership. The conversion must be
  // made before the cell step, whose bytes are already UTF-8.
  new Utf8Commando(bestand_, stap);
  new CelCommando(naam, bestand_, id, -1, *bytes, nullptr, stap);
  stapel_->push(stap);
  return true;
}

// `rijen` holds UTF-8 cells in the order of the columns; missing cells count as empty and extra
// ones are ignored. It is all or nothing: the document's lines stay as they are until the push at
// the end. `fout` is filled only when a text itself is refused, not when the user declines UTF-8.
bool VragenModel::VoegRijenIn(int rij, const std::vector<std::vector<std::string>>& rijen, QString* fout) {
  if (!bestand_ || rijen.empty()) return false;
  // Where the new lines go: before the line of `rij`, or after the last row.
  std::size_t positie = bestand_->doc.Aantal();
  if (rij >= 0 && rij < rowCount()) {
    positie = RegelVanRij(rij);
  } else if (!rijen_.empty()) {
    positie = rijen_.back() + 1;
  }
  // First whether every cell can stand in the file as it is; if one cannot,
  // the whole file becomes UTF-8, new rows and old alike.
  bool utf8 = bestand_->doc.Coderingswijze() == Codering::Utf8;
  for (const auto& cellen : rijen) {
    for (int k = 0; k < AantalKolommen; ++k) {
      const std::string tekst = static_cast<std::size_t>(k) < cellen.size() ? cellen[static_cast<std::size_t>(k)] : "";
      if (auto bezwaar = VeldBezwaar(tekst, VeldVanKolom(k) == 0)) {
        if (fout) *fout = QString::fromStdString(*bezwaar);
        return false;
      }
      if (!IsUtf8(tekst)) return false;
      if (!utf8 && !bestand_->doc.Codeer(tekst)) {
        if (!vraagUtf8_ || !vraagUtf8_(*bestand_)) return false;
        // From here on the cells count as UTF-8, so the user is asked at most once, however many
        // cells do not fit.
        utf8 = true;
      }
    }
  }
  const bool wordUtf8 = utf8 && bestand_->doc.Coderingswijze() != Codering::Utf8;
  std::vector<std::pair<std::size_t, DocRegel>> regels;
  for (const auto& cellen : rijen) {
    std::vector<std::string> velden(4);
    for (int k = 0; k < AantalKolommen; ++k) {
      const std::string tekst = static_cast<std::size_t>(k) < cellen.size() ? cellen[static_cast<std::size_t>(k)] : "";
      // Codeer has a value here: while `utf8` is false, the loop above has already encoded each of
      // these cells with success.
      velden[static_cast<std::size_t>(VeldVanKolom(k))] = utf8 ? tekst : *bestand_->doc.Codeer(tekst);
    }
    // Counting up gives neighbouring positions in ascending order, as RegelsCommando needs. The
    // closing separator is added only when the question, the last field, is empty.
    regels.emplace_back(positie++, bestand_->doc.NieuweRegel(VoegVeldenSamen(velden, velden.back().empty())));
  }
  const QString naam = StapNaam(rijen.size() == 1 ? tr("Vraag toevoegen") : tr("Vragen toevoegen"), bestand_);
  auto vernieuw = [this](Bestand* b) { if (b == bestand_) Vernieuw(); };
  if (wordUtf8) {
    auto* stap = new SamenCommando(naam, bestand_, vernieuw);
    new Utf8Commando(bestand_, stap);
    new RegelsCommando(naam, bestand_, std::move(regels), true, nullptr, stap);
    stapel_->push(stap);
  } else {
    stapel_->push(new RegelsCommando(naam, bestand_, std::move(regels), true, vernieuw));
  }
  return true;
}

bool VragenModel::VerwijderRijen(std::vector<int> rijen) {
  if (!bestand_) return false;
  // The set drops double rows and sorts the positions for RegelsCommando: a selection of several
  // cells may name the same row more than once.
  std::set<std::size_t> posities;
  for (int r : rijen) {
    if (r >= 0 && r < rowCount()) posities.insert(RegelVanRij(r));
  }
  if (posities.empty()) return false;
  std::vector<std::pair<std::size_t, DocRegel>> regels;
  for (std::size_t p : posities) regels.emplace_back(p, bestand_->doc.Regel(p));
  stapel_->push(new RegelsCommando(
      StapNaam(posities.size() == 1 ? tr("Vraag verwijderen") : tr("Vragen verwijderen"), bestand_), bestand_,
      std::move(regels), false, [this](Bestand* b) { if (b == bestand_) Vernieuw(); }));
  return true;
}

bool VragenModel::VerplaatsRij(int rij, int naar) {
  if (!bestand_ || rij < 0 || naar < 0 || rij >= rowCount() || naar >= rowCount() || rij == naar) return false;
  const std::size_t van = RegelVanRij(rij);
  // Take the place of the row it moves to; the lines between keep theirs.
  stapel_->push(new VerplaatsCommando(StapNaam(tr("Vraag verplaatsen"), bestand_), bestand_,
                                      bestand_->doc.Regel(van).Id, van, RegelVanRij(naar),
                                      [this](Bestand* b) { if (b == bestand_) Vernieuw(); }));
  return true;
}

bool VragenModel::Spellen() const {
  if (!bestand_) return false;
  const auto& regels = bestand_->doc.Regels();
  return std::any_of(regels.begin(), regels.end(), [](const DocRegel& r) { return IsSpelRegel(r.Bytes); });
}

// Turning it on puts one line at the top of the file; turning it off takes out all such lines,
// wherever they stand, and undo returns them to their places. Returns false when the state is
// already as asked.
bool VragenModel::ZetSpellen(bool aan) {
  if (!bestand_ || aan == Spellen()) return false;
  std::vector<std::pair<std::size_t, DocRegel>> regels;
  if (aan) {
    regels.emplace_back(0, bestand_->doc.NieuweRegel(std::string(SpelRegel)));
  } else {
    for (std::size_t i = 0; i < bestand_->doc.Aantal(); ++i) {
      if (IsSpelRegel(bestand_->doc.Regel(i).Bytes)) regels.emplace_back(i, bestand_->doc.Regel(i));
    }
  }
  stapel_->push(new RegelsCommando(
      StapNaam(aan ? tr("Antwoorden spellen") : tr("Antwoorden niet spellen"), bestand_), bestand_,
      std::move(regels), aan, [this](Bestand* b) { if (b == bestand_) Vernieuw(); }));
  return true;
}

QStringList VragenModel::mimeTypes() const { return {QStringLiteral("application/x-vragenmaker-vraag")}; }

QMimeData* VragenModel::mimeData(const QModelIndexList& indexen) const {
  if (indexen.isEmpty() || !bestand_) return nullptr;
  // The line's id, not its row: the row is looked up again at the drop.
  auto* m = new QMimeData;
  QByteArray bytes;
  QDataStream s(&bytes, QIODevice::WriteOnly);
  // Just the first index is written, so a drag moves one row even when more are selected.
  s << static_cast<quint64>(bestand_->doc.Regel(RegelVanRij(indexen.first().row())).Id);
  m->setData(mimeTypes().first(), bytes);
  return m;
}

bool VragenModel::dropMimeData(const QMimeData* data, Qt::DropAction actie, int rij, int,
                               const QModelIndex& ouder) {
  if (!bestand_ || actie != Qt::MoveAction || !data->hasFormat(mimeTypes().first())) return false;
  QDataStream s(data->data(mimeTypes().first()));
  quint64 id = 0;
  s >> id;
  const auto regel = bestand_->doc.Positie(id);
  // A line that has gone since the drag began has no position or no row, and the drop is refused.
  const int bron = regel ? RijVanRegel(*regel) : -1;
  if (bron < 0) return false;
  int naar;
  if (ouder.isValid()) {
    naar = ouder.row();  // on a row: take its place
  } else if (rij < 0 || rij >= rowCount()) {
    naar = rowCount() - 1;  // below the last row
  } else {
    // Qt counts `rij` with the dragged row still in place, VerplaatsRij without it: row 1 dropped
    // before row 4 ends as row 3, while row 5 dropped there becomes row 4.
    naar = rij > bron ? rij - 1 : rij;  // between rows: before row `rij`
  }
  // The move has reset the model and with it the view's selection; the signal tells where the row
  // now is.
  if (VerplaatsRij(bron, naar)) emit rijVerplaatst(naar);
  // The move is done here; the view must not remove the dragged row itself.
  return false;
}

// ------------------------------------------------------------ MenuModel

namespace {
// Internal ids of the tree: 0 for a category row, category number + 1 for
// the rows of its subjects.
constexpr quintptr GeenOuder = 0;
}  // namespace

MenuModel::MenuModel(QUndoStack* stapel, QObject* ouder) : QAbstractItemModel(ouder), stapel_(stapel) {}

void MenuModel::ZetBestand(Bestand* bestand) {
  bestand_ = bestand;
  Vernieuw();
}

void MenuModel::ZetMeldingen(std::map<std::size_t, QString> meldingen) {
  meldingen_ = std::move(meldingen);
  for (int c = 0; c < rowCount(); ++c) {
    const QModelIndex ci = index(c, 0);
    emit dataChanged(ci, ci);
    // A category without subjects has no first or last child to name in the signal.
    if (rowCount(ci) > 0) emit dataChanged(index(0, 0, ci), index(rowCount(ci) - 1, 0, ci));
  }
}

// Builds the tree from the number of fields: a line with one field opens a category, and a line
// with more is a subject of the last category opened. A subject line above the first category has
// no place in the tree and is not shown, but stays in the file.
void MenuModel::Vernieuw() {
  beginResetModel();
  categorieen_.clear();
  if (bestand_) {
    for (const DocRegel& r : bestand_->doc.Regels()) {
      if (IsCommentaar(r)) continue;
      const auto velden = Velden(r.Bytes);
      if (velden.size() == 1) {
        categorieen_.push_back({r.Id, Tekst(velden[0]), {}});
      } else if (velden.size() >= 2 && !categorieen_.empty()) {
        // The name is turned into text for showing; the second field keeps its bytes from the
        // file.
        categorieen_.back().onderwerpen.push_back({r.Id, Tekst(velden[0]), velden[1]});
      }
    }
  }
  endResetModel();
  emit gewijzigd();
}

// 0 stands for no line, here and for `voor` and `volgende` further down.
std::uint64_t MenuModel::Id(const QModelIndex& i) const {
  if (!i.isValid()) return 0;
  if (i.internalId() == GeenOuder) return categorieen_.at(static_cast<std::size_t>(i.row())).id;
  return categorieen_.at(i.internalId() - 1).onderwerpen.at(static_cast<std::size_t>(i.row())).id;
}

// Each change resets the tree and makes older indexes invalid, so callers keep an id and ask for
// its index again after a push.
QModelIndex MenuModel::IndexVan(std::uint64_t id) const {
  for (std::size_t c = 0; c < categorieen_.size(); ++c) {
    if (categorieen_[c].id == id) return index(static_cast<int>(c), 0);
    const auto& o = categorieen_[c].onderwerpen;
    for (std::size_t s = 0; s < o.size(); ++s) {
      if (o[s].id == id) return index(static_cast<int>(s), 0, index(static_cast<int>(c), 0));
    }
  }
  return {};
}

QModelIndex MenuModel::index(int rij, int kolom, const QModelIndex& ouder) const {
  if (!hasIndex(rij, kolom, ouder)) return {};
  if (!ouder.isValid()) return createIndex(rij, kolom, GeenOuder);
  // The parent's row plus one goes into the index: subjects of category 2 carry 3, which leaves 0
  // free to mark a category. parent() takes the one off again.
  return createIndex(rij, kolom, static_cast<quintptr>(ouder.row()) + 1);
}

QModelIndex MenuModel::parent(const QModelIndex& i) const {
  if (!i.isValid() || i.internalId() == GeenOuder) return {};
  return createIndex(static_cast<int>(i.internalId() - 1), 0, GeenOuder);
}

int MenuModel::rowCount(const QModelIndex& ouder) const {
  if (!ouder.isValid()) return static_cast<int>(categorieen_.size());
  if (ouder.column() != 0 || ouder.internalId() != GeenOuder) return 0;
  return static_cast<int>(categorieen_.at(static_cast<std::size_t>(ouder.row())).onderwerpen.size());
}

int MenuModel::columnCount(const QModelIndex&) const { return 1; }

QVariant MenuModel::data(const QModelIndex& i, int rol) const {
  if (!i.isValid()) return {};
  const bool categorie = i.internalId() == GeenOuder;
  const auto& c = categorieen_.at(categorie ? static_cast<std::size_t>(i.row()) : i.internalId() - 1);
  if (rol == Qt::DisplayRole || rol == Qt::EditRole) {
    return categorie ? c.naam : c.onderwerpen.at(static_cast<std::size_t>(i.row())).naam;
  }
  // Findings go by line position while the tree knows ids, so the line's present position is
  // looked up first.
  const auto p = bestand_ ? bestand_->doc.Positie(Id(i)) : std::nullopt;
  const auto m = p ? meldingen_.find(*p) : meldingen_.end();
  if (m == meldingen_.end()) return {};
  if (rol == Qt::ToolTipRole) return m->second;
  if (rol == Qt::BackgroundRole) return QBrush(QColor(255, 214, 214));
  return {};
}

Qt::ItemFlags MenuModel::flags(const QModelIndex& i) const {
  Qt::ItemFlags f = Qt::ItemIsDropEnabled;
  if (!i.isValid()) return f;
  f |= Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
  // A subject takes no drops itself, so a view offers the places between subjects and the category
  // rows.
  if (!IsCategorie(i)) f &= ~Qt::ItemIsDropEnabled;
  return f;
}

// Gives nullopt both for a refused text and for characters outside the file's encoding; unlike the
// question table, the tree does not offer to change the file to UTF-8.
std::optional<std::string> MenuModel::Codeer(const QString& tekst) {
  if (VeldBezwaar(tekst.toStdString(), true)) return std::nullopt;
  return bestand_->doc.Codeer(tekst.toStdString());
}

std::function<void(Bestand*)> MenuModel::Ververs() {
  return [this](Bestand* b) { if (b == bestand_) Vernieuw(); };
}

// Each id must be in the document, since its position is used unchecked. Sorted because
// RegelsCommando inserts in the given order, which matters when a removal is undone.
std::vector<std::pair<std::size_t, DocRegel>> MenuModel::Regels(const std::vector<std::uint64_t>& ids) const {
  std::vector<std::pair<std::size_t, DocRegel>> regels;
  for (const auto id : ids) {
    const std::size_t p = *bestand_->doc.Positie(id);
    regels.emplace_back(p, bestand_->doc.Regel(p));
  }
  std::sort(regels.begin(), regels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return regels;
}

std::vector<std::uint64_t> MenuModel::Blok(std::size_t c) const {
  std::vector<std::uint64_t> ids;
  const auto& regels = bestand_->doc.Regels();
  std::size_t p = *bestand_->doc.Positie(categorieen_.at(c).id);
  const std::uint64_t volgende = c + 1 < categorieen_.size() ? categorieen_[c + 1].id : 0;
  for (; p < regels.size() && regels[p].Id != volgende; ++p) ids.push_back(regels[p].Id);
  return ids;
}

QModelIndex MenuModel::VoegCategorieToe(const QString& naam) {
  if (!bestand_) return {};
  auto bytes = Codeer(naam);
  if (!bytes || bytes->empty()) return {};
  DocRegel r = bestand_->doc.NieuweRegel(*bytes);
  // Taken before the line is moved into the step; the push rebuilds the tree, after which the id
  // finds the new row.
  const std::uint64_t id = r.Id;
  stapel_->push(new RegelsCommando(StapNaam(tr("Categorie toevoegen"), bestand_), bestand_,
                                   {{bestand_->doc.Aantal(), std::move(r)}}, true, Ververs()));
  return IndexVan(id);
}

QModelIndex MenuModel::VoegOnderwerpToe(const QModelIndex& categorie, const QString& naam, const std::string& bestand) {
  if (!bestand_ || !IsCategorie(categorie)) return {};
  auto bytes = Codeer(naam);
  if (!bytes) return {};
  const auto& c = categorieen_.at(static_cast<std::size_t>(categorie.row()));
  // After the category's last subject, before any comment or blank line
  // that ends its block.
  const std::uint64_t na = c.onderwerpen.empty() ? c.id : c.onderwerpen.back().id;
  DocRegel r = bestand_->doc.NieuweRegel(VoegVeldenSamen({*bytes, bestand}));
  const std::uint64_t id = r.Id;
  stapel_->push(new RegelsCommando(StapNaam(tr("Onderwerp toevoegen"), bestand_), bestand_,
                                   {{*bestand_->doc.Positie(na) + 1, std::move(r)}}, true, Ververs()));
  return IndexVan(id);
}

bool MenuModel::Hernoem(const QModelIndex& i, const QString& naam) {
  if (!bestand_ || !i.isValid() || naam == data(i, Qt::EditRole).toString()) return false;
  auto bytes = Codeer(naam);
  // A category must keep a name; a subject's name may become empty.
  if (!bytes || (IsCategorie(i) && bytes->empty())) return false;
  const std::uint64_t id = Id(i);
  const std::string& oud = bestand_->doc.Regel(*bestand_->doc.Positie(id)).Bytes;
  auto velden = Velden(oud);
  velden.at(0) = *bytes;
  // The other fields stay as they were, and so does a closing separator on a line with more than
  // one field. Column -1 keeps successive renames apart, each with its own undo.
  stapel_->push(new CelCommando(StapNaam(tr("Naam wijzigen"), bestand_), bestand_, id, -1,
                                VoegVeldenSamen(velden, !oud.empty() && oud.back() == ';' && velden.size() > 1),
                                [v = Ververs()](Bestand* b, std::uint64_t) { v(b); }));
  return true;
}

bool MenuModel::setData(const QModelIndex& i, const QVariant& waarde, int rol) {
  return rol == Qt::EditRole && Hernoem(i, waarde.toString());
}

bool MenuModel::Verwijder(const QModelIndex& i) {
  if (!bestand_ || !i.isValid()) return false;
  // Removing a category takes its whole block along, subjects, comments and blank lines included;
  // removing a subject takes one line.
  const std::vector<std::uint64_t> ids =
      IsCategorie(i) ? Blok(static_cast<std::size_t>(i.row())) : std::vector<std::uint64_t>{Id(i)};
  stapel_->push(new RegelsCommando(
      StapNaam(IsCategorie(i) ? tr("Categorie verwijderen") : tr("Onderwerp verwijderen"), bestand_), bestand_,
      Regels(ids), false, Ververs()));
  return true;
}

// `rij` is counted in the tree as it stands before the move, and a number outside the range means
// the end. `categorie` matters only for a subject; callers pass 0 when a category moves.
bool MenuModel::VerplaatsNaar(std::uint64_t id, std::uint64_t categorie, int rij) {
  if (!bestand_) return false;
  const QModelIndex bron = IndexVan(id);
  if (!bron.isValid()) return false;
  if (IsCategorie(bron)) {
    // The whole block goes before the category at `rij`, or to the end.
    const auto blok = Blok(static_cast<std::size_t>(bron.row()));
    const std::uint64_t voor = rij >= 0 && rij < rowCount() ? categorieen_[static_cast<std::size_t>(rij)].id : 0;
    if (voor == id) return false;
    // Out of its place, then in at the new one (where `voor` stands once
    // the block is out).
    auto weg = Regels(blok);
    const std::size_t begin = weg.front().first;
    std::size_t p = voor ? *bestand_->doc.Positie(voor) : bestand_->doc.Aantal();
    if (p > begin) p -= weg.size();
    std::vector<std::pair<std::size_t, DocRegel>> in;
    for (const auto& [q, r] : weg) in.emplace_back(p++, r);
    const QString naam = StapNaam(tr("Categorie verplaatsen"), bestand_);
    auto* stap = new SamenCommando(naam, bestand_, Ververs());
    // Removal must be the first child, because the positions in `in` hold for the document without
    // the block.
    new RegelsCommando(naam, bestand_, std::move(weg), false, nullptr, stap);
    new RegelsCommando(naam, bestand_, std::move(in), true, nullptr, stap);
    stapel_->push(stap);
    return true;
  }
  const QModelIndex doel = IndexVan(categorie);
  if (!IsCategorie(doel)) return false;
  const auto& c = categorieen_.at(static_cast<std::size_t>(doel.row()));
  const std::uint64_t voor = rij >= 0 && static_cast<std::size_t>(rij) < c.onderwerpen.size()
                                 ? c.onderwerpen[static_cast<std::size_t>(rij)].id
                                 : 0;
  const std::uint64_t na = c.onderwerpen.empty() ? c.id : c.onderwerpen.back().id;
  // Nothing to do when the subject would go before itself, or to the end where it already stands;
  // refusing this keeps an empty step off the undo stack.
  if (voor == id || (!voor && na == id)) return false;
  // Its position once it is out of its old place.
  const std::size_t van = *bestand_->doc.Positie(id);
  const auto zonder = [&](std::size_t p) { return p > van ? p - 1 : p; };
  const std::size_t naar = voor ? zonder(*bestand_->doc.Positie(voor)) : zonder(*bestand_->doc.Positie(na)) + 1;
  stapel_->push(new VerplaatsCommando(StapNaam(tr("Onderwerp verplaatsen"), bestand_), bestand_, id, van, naar,
                                      Ververs()));
  return true;
}

// A negative `richting` moves up, any other value down. A subject at the edge of its category goes
// on into the neighbouring one; at the edge of the tree the move is refused.
bool MenuModel::Verplaats(const QModelIndex& i, int richting) {
  if (!i.isValid()) return false;
  if (IsCategorie(i)) {
    // The target is the row to stand before, counted with the moved row still in place, hence 2
    // for one step down: category 1 goes before category 3. A target equal to the row count means
    // the end.
    const int doel = i.row() + (richting < 0 ? -1 : 2);
    if (doel < 0 || doel > rowCount()) return false;
    return VerplaatsNaar(Id(i), 0, doel);
  }
  const QModelIndex c = i.parent();
  const int n = rowCount(c);
  if (richting < 0) {
    if (i.row() > 0) return VerplaatsNaar(Id(i), Id(c), i.row() - 1);
    if (c.row() == 0) return false;
    // Row -1 matches no subject, so VerplaatsNaar puts it after the last one.
    return VerplaatsNaar(Id(i), Id(index(c.row() - 1, 0)), -1);  // to the end of the previous one
  }
  if (i.row() + 1 < n) return VerplaatsNaar(Id(i), Id(c), i.row() + 2);
  if (c.row() + 1 >= rowCount()) return false;
  return VerplaatsNaar(Id(i), Id(index(c.row() + 1, 0)), 0);  // to the start of the next one
}

QStringList MenuModel::mimeTypes() const { return {QStringLiteral("application/x-vragenmaker-regel")}; }

QMimeData* MenuModel::mimeData(const QModelIndexList& indexen) const {
  if (indexen.isEmpty()) return nullptr;
  auto* m = new QMimeData;
  QByteArray bytes;
  QDataStream s(&bytes, QIODevice::WriteOnly);
  s << static_cast<quint64>(Id(indexen.first()));
  m->setData(mimeTypes().first(), bytes);
  return m;
}

bool MenuModel::dropMimeData(const QMimeData* data, Qt::DropAction actie, int rij, int, const QModelIndex& ouder) {
  if (actie != Qt::MoveAction || !data->hasFormat(mimeTypes().first())) return false;
  QDataStream s(data->data(mimeTypes().first()));
  quint64 id = 0;
  s >> id;
  const QModelIndex bron = IndexVan(id);
  if (!bron.isValid()) return false;
  if (IsCategorie(bron)) {
    // A category dropped on or between categories.
    if (ouder.isValid()) rij = IsCategorie(ouder) ? ouder.row() : ouder.parent().row();
    VerplaatsNaar(id, 0, rij < 0 ? rowCount() : rij);
  } else {
    if (!ouder.isValid()) return false;  // a subject needs a category
    const QModelIndex c = IsCategorie(ouder) ? ouder : ouder.parent();
    // Dropped on the category row itself `rij` is -1, which puts the subject at the end.
    VerplaatsNaar(id, Id(c), rij);
  }
  // The move is done here; the view must not remove the dragged row itself.
  return false;
}

// ------------------------------------------------------------ names

std::string VeiligeNaam(const QString& naam, const std::vector<std::string>& bestaand) {
  // Letters without their accents: NFD splits é into e and the accent.
  const QString ontleed = naam.normalized(QString::NormalizationForm_KD).toLower();
  std::string basis;
  // Keeps a to z and digits, and turns a run of separators into one hyphen: "Één & twee / drie"
  // becomes "een-twee-drie". Other signs fall away, among them the accents that the decomposition
  // has split from their letters.
  for (const QChar c : ontleed) {
    const char16_t u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) {
      basis += static_cast<char>(u);
    } else if (c.isSpace() || u == '-' || u == '_' || u == '.' || u == '/') {
      // The test on `basis` prevents a hyphen at the start and two in a row.
      if (!basis.empty() && basis.back() != '-') basis += '-';
    } else if (u == 0x00DF) {
      basis += "ss";
    }
  }
  while (!basis.empty() && basis.back() == '-') basis.pop_back();
  if (basis.empty()) basis = "onderwerp";
  // All characters are ASCII by now, so the cut cannot split one. A number added below comes on
  // top of these 60.
  if (basis.size() > 60) basis.resize(60);
  // Compared without regard to capitals, so "Romeinen" in the list also takes "romeinen".
  auto bezet = [&](const std::string& n) {
    return std::any_of(bestaand.begin(), bestaand.end(),
                       [&](const std::string& b) { return GelijkBehalveHoofdletters(b, n); });
  };
  std::string kandidaat = basis;
  // Counts from 2: "romeinen", then "romeinen-2", then "romeinen-3". It ends because the list of
  // taken names is finite.
  for (int i = 2; bezet(kandidaat); ++i) kandidaat = basis + "-" + std::to_string(i);
  return kandidaat;
}

}  // namespace quiz::vm
