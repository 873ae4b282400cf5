#include "vragenmaker/Modellen.h"

#include "core/Bestanden.h"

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

bool IsCommentaar(const DocRegel& r) { return !r.Bytes.empty() && r.Bytes[0] == '*'; }

// A whole-document step: the lines before and after. Used for everything
// that adds, removes or moves lines (and for the change to UTF-8), so that
// undo puts every line back with its own bytes, line end and place.
class ToestandCommando : public QUndoCommand {
 public:
  ToestandCommando(const QString& naam, Bestand* b, Document::Toestand voor, Document::Toestand na,
                   std::function<void(Bestand*)> vernieuw)
      : QUndoCommand(naam), b_(b), voor_(std::move(voor)), na_(std::move(na)), vernieuw_(std::move(vernieuw)) {}
  void redo() override {
    b_->doc.Zet(na_);
    vernieuw_(b_);
  }
  void undo() override {
    b_->doc.Zet(voor_);
    vernieuw_(b_);
  }

 private:
  Bestand* b_;
  Document::Toestand voor_, na_;
  std::function<void(Bestand*)> vernieuw_;
};

// Typing in one cell: the line's bytes before and after. Successive edits of
// the same cell fold into one step.
class CelCommando : public QUndoCommand {
 public:
  CelCommando(Bestand* b, std::uint64_t id, int kolom, std::string nieuw,
              std::function<void(Bestand*, std::uint64_t)> vernieuw)
      : QUndoCommand(QObject::tr("Tekst wijzigen")), b_(b), id_(id), kolom_(kolom), nieuw_(std::move(nieuw)),
        vernieuw_(std::move(vernieuw)) {
    oud_ = b_->doc.Regel(*b_->doc.Positie(id_));
  }
  int id() const override { return 1; }
  bool mergeWith(const QUndoCommand* ander) override {
    const auto* c = static_cast<const CelCommando*>(ander);
    if (c->b_ != b_ || c->id_ != id_ || c->kolom_ != kolom_) return false;
    nieuw_ = c->nieuw_;
    return true;
  }
  void redo() override {
    b_->doc.ZetBytes(id_, nieuw_);
    vernieuw_(b_, id_);
  }
  void undo() override {
    b_->doc.Herstel(oud_);
    vernieuw_(b_, id_);
  }

 private:
  Bestand* b_;
  std::uint64_t id_;
  int kolom_;
  DocRegel oud_;
  std::string nieuw_;
  std::function<void(Bestand*, std::uint64_t)> vernieuw_;
};

// A step that first makes the file UTF-8 and then does `stap`, as one.
void MetUtf8(QUndoStack* stapel, Bestand* b, std::function<void(Bestand*)> vernieuw, QUndoCommand* stap) {
  stapel->beginMacro(stap->text());
  auto voor = b->doc.Bewaar();
  Document kopie = b->doc;
  kopie.WordUtf8();
  stapel->push(new ToestandCommando(QObject::tr("Opslaan als UTF-8"), b, std::move(voor), kopie.Bewaar(),
                                    std::move(vernieuw)));
  stapel->push(stap);
  stapel->endMacro();
}

}  // namespace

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

void VragenModel::ZetBestand(Bestand* bestand) {
  bestand_ = bestand;
  meldingen_.clear();
  Vernieuw();
}

void VragenModel::ZetMeldingen(std::map<std::size_t, QString> meldingen) {
  meldingen_ = std::move(meldingen);
  if (!rijen_.empty()) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, AantalKolommen - 1), {Qt::ToolTipRole, Qt::BackgroundRole});
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
  }
}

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
    return veld < velden.size() ? Tekst(velden[veld]) : QString();
  }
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

bool VragenModel::Codeer(const QString& tekst, std::string& bytes) {
  const std::string utf8 = tekst.toStdString();
  if (auto b = bestand_->doc.Codeer(utf8)) {
    bytes = std::move(*b);
    return true;
  }
  return false;
}

std::optional<std::string> VragenModel::NieuweRegel(std::size_t regel, int kolom, const QString& tekst) {
  const std::string& oud = bestand_->doc.Regel(regel).Bytes;
  auto velden = Velden(oud);
  const auto veld = static_cast<std::size_t>(VeldVanKolom(kolom));
  if (auto bezwaar = VeldBezwaar(tekst.toStdString(), veld == 0)) {
    laatsteFout_ = QString::fromStdString(*bezwaar);
    return std::nullopt;
  }
  std::string bytes;
  if (!Codeer(tekst, bytes)) {
    laatsteFout_ = tr("Deze tekens passen niet in de tekenset van dit bestand.");
    return std::nullopt;
  }
  // A ";" at the end of a line adds no field; the file's own style of one
  // after a last field that has text is kept. An empty last field needs it,
  // or the line would lose that field.
  const bool stijl = !oud.empty() && oud.back() == ';' && !velden.empty() && !velden.back().empty();
  if (velden.size() <= veld) velden.resize(std::max<std::size_t>(veld + 1, 4));
  velden[veld] = bytes;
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
  const std::uint64_t id = bestand_->doc.Regel(regel).Id;
  auto vernieuw = [this](Bestand* b, std::uint64_t regelId) {
    if (b != bestand_) return;
    if (auto p = b->doc.Positie(regelId)) {
      const int rij = RijVanRegel(*p);
      if (rij >= 0) emit dataChanged(this->index(rij, 0), this->index(rij, AantalKolommen - 1));
    }
    emit gewijzigd();
  };
  auto bytes = NieuweRegel(regel, index.column(), tekst);
  if (!bytes) {
    const bool tekenset = !VeldBezwaar(tekst.toStdString(), VeldVanKolom(index.column()) == 0);
    if (!tekenset || !vraagUtf8_ || !vraagUtf8_(*bestand_)) return false;
    // The file becomes UTF-8; then the text fits.
    Document kopie = bestand_->doc;
    kopie.WordUtf8();
    std::swap(kopie, bestand_->doc);
    laatsteFout_.clear();
    bytes = NieuweRegel(regel, index.column(), tekst);
    std::swap(kopie, bestand_->doc);
    if (!bytes) return false;
    MetUtf8(stapel_, bestand_, [this](Bestand* b) { if (b == bestand_) Vernieuw(); },
            new CelCommando(bestand_, id, index.column(), *bytes, vernieuw));
    return true;
  }
  stapel_->push(new CelCommando(bestand_, id, index.column(), *bytes, vernieuw));
  return true;
}

bool VragenModel::VoegRijenIn(int rij, const std::vector<std::vector<std::string>>& rijen, QString* fout) {
  if (!bestand_ || rijen.empty()) return false;
  // Where the new lines go: before the line of `rij`, or after the last row.
  std::size_t positie = bestand_->doc.Aantal();
  if (rij >= 0 && rij < rowCount()) {
    positie = RegelVanRij(rij);
  } else if (!rijen_.empty()) {
    positie = rijen_.back() + 1;
  }
  Document kopie = bestand_->doc;
  auto voor = kopie.Bewaar();
  bool utf8 = false;
  std::vector<std::string> regels;
  for (const auto& cellen : rijen) {
    std::vector<std::string> velden(4);
    for (int k = 0; k < AantalKolommen; ++k) {
      const std::string tekst = static_cast<std::size_t>(k) < cellen.size() ? cellen[static_cast<std::size_t>(k)] : "";
      const auto veld = static_cast<std::size_t>(VeldVanKolom(k));
      if (auto bezwaar = VeldBezwaar(tekst, veld == 0)) {
        if (fout) *fout = QString::fromStdString(*bezwaar);
        return false;
      }
      auto bytes = kopie.Codeer(tekst);
      if (!bytes && !utf8) {
        if (!vraagUtf8_ || !vraagUtf8_(*bestand_)) return false;
        utf8 = true;
        kopie.WordUtf8();
        bytes = kopie.Codeer(tekst);
      }
      if (!bytes) return false;
      velden[veld] = *bytes;
    }
    regels.push_back(VoegVeldenSamen(velden, velden.back().empty()));
  }
  for (std::string& r : regels) kopie.VoegIn(positie++, kopie.NieuweRegel(std::move(r)));
  stapel_->push(new ToestandCommando(rijen.size() == 1 ? tr("Vraag toevoegen") : tr("Vragen toevoegen"), bestand_,
                                     std::move(voor), kopie.Bewaar(),
                                     [this](Bestand* b) { if (b == bestand_) Vernieuw(); }));
  return true;
}

bool VragenModel::VerwijderRijen(std::vector<int> rijen) {
  if (!bestand_) return false;
  Document kopie = bestand_->doc;
  auto voor = kopie.Bewaar();
  std::vector<std::uint64_t> ids;
  for (int r : rijen) {
    if (r >= 0 && r < rowCount()) ids.push_back(kopie.Regel(RegelVanRij(r)).Id);
  }
  if (ids.empty()) return false;
  for (auto id : ids) kopie.Verwijder(id);
  stapel_->push(new ToestandCommando(ids.size() == 1 ? tr("Vraag verwijderen") : tr("Vragen verwijderen"),
                                     bestand_, std::move(voor), kopie.Bewaar(),
                                     [this](Bestand* b) { if (b == bestand_) Vernieuw(); }));
  return true;
}

bool VragenModel::VerplaatsRij(int rij, int naar) {
  if (!bestand_ || rij < 0 || naar < 0 || rij >= rowCount() || naar >= rowCount() || rij == naar) return false;
  Document kopie = bestand_->doc;
  auto voor = kopie.Bewaar();
  const std::uint64_t id = kopie.Regel(RegelVanRij(rij)).Id;
  // Take the place of the row it moves to; the lines between keep theirs.
  std::size_t doel = RegelVanRij(naar);
  kopie.Verplaats(id, doel);
  stapel_->push(new ToestandCommando(tr("Vraag verplaatsen"), bestand_, std::move(voor), kopie.Bewaar(),
                                     [this](Bestand* b) { if (b == bestand_) Vernieuw(); }));
  return true;
}

QStringList VragenModel::mimeTypes() const { return {QStringLiteral("application/x-vragenmaker-vraag")}; }

QMimeData* VragenModel::mimeData(const QModelIndexList& indexen) const {
  if (indexen.isEmpty() || !bestand_) return nullptr;
  // The line's id, not its row: the row is looked up again at the drop.
  auto* m = new QMimeData;
  QByteArray bytes;
  QDataStream s(&bytes, QIODevice::WriteOnly);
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
  const int bron = regel ? RijVanRegel(*regel) : -1;
  if (bron < 0) return false;
  int naar;
  if (ouder.isValid()) {
    naar = ouder.row();  // on a row: take its place
  } else if (rij < 0 || rij >= rowCount()) {
    naar = rowCount() - 1;  // below the last row
  } else {
    naar = rij > bron ? rij - 1 : rij;  // between rows: before row `rij`
  }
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
    if (rowCount(ci) > 0) emit dataChanged(index(0, 0, ci), index(rowCount(ci) - 1, 0, ci));
  }
}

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
        categorieen_.back().onderwerpen.push_back({r.Id, Tekst(velden[0]), velden[1]});
      }
    }
  }
  endResetModel();
  emit gewijzigd();
}

std::uint64_t MenuModel::Id(const QModelIndex& i) const {
  if (!i.isValid()) return 0;
  if (i.internalId() == GeenOuder) return categorieen_.at(static_cast<std::size_t>(i.row())).id;
  return categorieen_.at(i.internalId() - 1).onderwerpen.at(static_cast<std::size_t>(i.row())).id;
}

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
  if (!IsCategorie(i)) f &= ~Qt::ItemIsDropEnabled;
  return f;
}

std::optional<std::string> MenuModel::Codeer(const QString& tekst) {
  if (VeldBezwaar(tekst.toStdString(), true)) return std::nullopt;
  return bestand_->doc.Codeer(tekst.toStdString());
}

void MenuModel::Stap(const QString& naam, const std::function<void(Document&)>& wijzig) {
  Document kopie = bestand_->doc;
  auto voor = kopie.Bewaar();
  wijzig(kopie);
  stapel_->push(new ToestandCommando(naam, bestand_, std::move(voor), kopie.Bewaar(),
                                     [this](Bestand* b) { if (b == bestand_) Vernieuw(); }));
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
  std::uint64_t id = 0;
  Stap(tr("Categorie toevoegen"), [&](Document& d) {
    DocRegel r = d.NieuweRegel(*bytes);
    id = r.Id;
    d.VoegIn(d.Aantal(), std::move(r));
  });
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
  std::uint64_t id = 0;
  Stap(tr("Onderwerp toevoegen"), [&](Document& d) {
    DocRegel r = d.NieuweRegel(VoegVeldenSamen({*bytes, bestand}));
    id = r.Id;
    d.VoegIn(*d.Positie(na) + 1, std::move(r));
  });
  return IndexVan(id);
}

bool MenuModel::Hernoem(const QModelIndex& i, const QString& naam) {
  if (!bestand_ || !i.isValid() || naam == data(i, Qt::EditRole).toString()) return false;
  auto bytes = Codeer(naam);
  if (!bytes || (IsCategorie(i) && bytes->empty())) return false;
  const std::uint64_t id = Id(i);
  Stap(tr("Naam wijzigen"), [&](Document& d) {
    const std::string& oud = d.Regel(*d.Positie(id)).Bytes;
    auto velden = Velden(oud);
    velden.at(0) = *bytes;
    d.ZetBytes(id, VoegVeldenSamen(velden, !oud.empty() && oud.back() == ';' && velden.size() > 1));
  });
  return true;
}

bool MenuModel::setData(const QModelIndex& i, const QVariant& waarde, int rol) {
  return rol == Qt::EditRole && Hernoem(i, waarde.toString());
}

bool MenuModel::Verwijder(const QModelIndex& i) {
  if (!bestand_ || !i.isValid()) return false;
  const std::vector<std::uint64_t> ids =
      IsCategorie(i) ? Blok(static_cast<std::size_t>(i.row())) : std::vector<std::uint64_t>{Id(i)};
  Stap(IsCategorie(i) ? tr("Categorie verwijderen") : tr("Onderwerp verwijderen"), [&](Document& d) {
    for (auto id : ids) d.Verwijder(id);
  });
  return true;
}

bool MenuModel::VerplaatsNaar(std::uint64_t id, std::uint64_t categorie, int rij) {
  if (!bestand_) return false;
  const QModelIndex bron = IndexVan(id);
  if (!bron.isValid()) return false;
  if (IsCategorie(bron)) {
    // The whole block goes before the category at `rij`, or to the end.
    const auto blok = Blok(static_cast<std::size_t>(bron.row()));
    const std::uint64_t voor = rij >= 0 && rij < rowCount() ? categorieen_[static_cast<std::size_t>(rij)].id : 0;
    if (voor == id) return false;
    Stap(tr("Categorie verplaatsen"), [&](Document& d) {
      std::vector<DocRegel> regels;
      for (auto b : blok) regels.push_back(d.Verwijder(b).second);
      std::size_t p = voor ? *d.Positie(voor) : d.Aantal();
      for (auto& r : regels) d.VoegIn(p++, std::move(r));
    });
    return true;
  }
  const QModelIndex doel = IndexVan(categorie);
  if (!IsCategorie(doel)) return false;
  const auto& c = categorieen_.at(static_cast<std::size_t>(doel.row()));
  const std::uint64_t voor = rij >= 0 && static_cast<std::size_t>(rij) < c.onderwerpen.size()
                                 ? c.onderwerpen[static_cast<std::size_t>(rij)].id
                                 : 0;
  const std::uint64_t na = c.onderwerpen.empty() ? c.id : c.onderwerpen.back().id;
  if (voor == id || (!voor && na == id)) return false;
  Stap(tr("Onderwerp verplaatsen"), [&](Document& d) {
    DocRegel r = d.Verwijder(id).second;
    const std::size_t p = voor ? *d.Positie(voor) : *d.Positie(na) + 1;
    d.VoegIn(p, std::move(r));
  });
  return true;
}

bool MenuModel::Verplaats(const QModelIndex& i, int richting) {
  if (!i.isValid()) return false;
  if (IsCategorie(i)) {
    const int doel = i.row() + (richting < 0 ? -1 : 2);
    if (doel < 0 || doel > rowCount()) return false;
    return VerplaatsNaar(Id(i), 0, doel);
  }
  const QModelIndex c = i.parent();
  const int n = rowCount(c);
  if (richting < 0) {
    if (i.row() > 0) return VerplaatsNaar(Id(i), Id(c), i.row() - 1);
    if (c.row() == 0) return false;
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
  for (const QChar c : ontleed) {
    const char16_t u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) {
      basis += static_cast<char>(u);
    } else if (c.isSpace() || u == '-' || u == '_' || u == '.' || u == '/') {
      if (!basis.empty() && basis.back() != '-') basis += '-';
    } else if (u == 0x00DF) {
      basis += "ss";
    }
  }
  while (!basis.empty() && basis.back() == '-') basis.pop_back();
  if (basis.empty()) basis = "onderwerp";
  if (basis.size() > 60) basis.resize(60);
  auto bezet = [&](const std::string& n) {
    return std::any_of(bestaand.begin(), bestaand.end(),
                       [&](const std::string& b) { return GelijkBehalveHoofdletters(b, n); });
  };
  std::string kandidaat = basis;
  for (int i = 2; bezet(kandidaat); ++i) kandidaat = basis + "-" + std::to_string(i);
  return kandidaat;
}

}  // namespace quiz::vm
