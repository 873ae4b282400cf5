#include "ui/Besturingen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

// The pictures are compiled into this static library; register them.
static void RegistreerBronnen() { Q_INIT_RESOURCE(quiz); }

namespace quiz {

void LaadBronnen() {
  static const bool geladen = (RegistreerBronnen(), true);
  (void)geladen;
}

namespace {

// The classic bevel colours: a white highlight and a grey shadow, which read
// well on the silver and button-face panels alike.
const QColor Licht(255, 255, 255);
const QColor Donker(128, 128, 128);

// One line of text: ascent plus descent, as the font's cell is high.
int RegelHoogte(const QFont& font) {
  const QFontMetricsF fm(font);
  return static_cast<int>(std::lround(fm.ascent() + fm.descent()));
}

}  // namespace

QFont Arial(int pixels, bool vet) {
  QFont font(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(vet);
  return font;
}

QRect TekenBevel(QPainter& p, QRect r, BevelStijl stijl, int breedte) {
  if (stijl == BevelStijl::Geen) return r;
  const QColor& boven = stijl == BevelStijl::Verhoogd ? Licht : Donker;
  const QColor& onder = stijl == BevelStijl::Verhoogd ? Donker : Licht;
  for (int i = 0; i < breedte && r.width() > 0 && r.height() > 0; ++i) {
    // Top and left edges in the one colour, bottom and right in the other;
    // the bottom-left and top-right corners belong to the bottom and right.
    p.fillRect(r.left(), r.top(), r.width() - 1, 1, boven);
    p.fillRect(r.left(), r.top(), 1, r.height() - 1, boven);
    p.fillRect(r.right(), r.top(), 1, r.height(), onder);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, onder);
    r.adjust(1, 1, -1, -1);
  }
  return r;
}

namespace {

// Lays `tekst` out in lines, a "\n" starting a new one; with `afbreken` the
// lines wrap at word boundaries within `breedte`. Calls `regel(line)` for
// every line, or with an invalid line for an empty paragraph.
template <typename F>
void LegRegelsUit(const QFont& font, QPaintDevice* apparaat, const QString& tekst, bool afbreken, int breedte,
                   F&& regel) {
  QTextOption optie;
  optie.setWrapMode(afbreken ? QTextOption::WordWrap : QTextOption::ManualWrap);
  for (const QString& alinea : tekst.split(QLatin1Char('\n'))) {
    QTextLayout layout(alinea, font, apparaat);
    layout.setTextOption(optie);
    layout.beginLayout();
    for (QTextLine r = layout.createLine(); r.isValid(); r = layout.createLine()) {
      if (afbreken) r.setLineWidth(breedte);
      r.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    if (layout.lineCount() == 0) regel(QTextLine());
    for (int i = 0; i < layout.lineCount(); ++i) {
      if (!regel(layout.lineAt(i))) return;
    }
  }
}

}  // namespace

void TekenTekst(QPainter& p, const QRect& r, const QString& tekst, bool afbreken, bool centreren) {
  const int hoogte = RegelHoogte(p.font());
  int y = r.top();
  LegRegelsUit(p.font(), p.device(), tekst, afbreken, r.width(), [&](const QTextLine& regel) {
    if (y > r.bottom()) return false;
    if (regel.isValid()) {
      qreal x = r.left();
      if (centreren) x += (r.width() - regel.naturalTextWidth()) / 2;
      regel.draw(&p, QPointF(x, y));
    }
    y += hoogte;
    return true;
  });
}

QSize TekstGrootte(const QFont& font, const QString& tekst, bool afbreken, int breedte) {
  qreal breedst = 0;
  int regels = 0;
  LegRegelsUit(font, nullptr, tekst, afbreken, breedte, [&](const QTextLine& regel) {
    if (regel.isValid()) breedst = std::max(breedst, regel.naturalTextWidth());
    ++regels;
    return true;
  });
  const int hoogte = regels * RegelHoogte(font);
  return {afbreken ? breedte : static_cast<int>(std::ceil(breedst)), hoogte};
}

// ----------------------------------------------------------------- Paneel

Paneel::Paneel(QWidget* ouder, const QString& naam) : QWidget(ouder) {
  setObjectName(naam);
  setFocusPolicy(Qt::NoFocus);
  ZetKleur(palette().color(QPalette::Button));
}

void Paneel::setText(const QString& tekst) {
  if (tekst == tekst_) return;
  tekst_ = tekst;
  update();
}

void Paneel::ZetBevels(BevelStijl buiten, BevelStijl binnen, int breedte) {
  buiten_ = buiten;
  binnen_ = binnen;
  breedte_ = breedte;
  LijnUit();
  update();
}

void Paneel::ZetBinnen(BevelStijl binnen) {
  if (binnen == binnen_) return;
  const bool ruimteAnders = (binnen == BevelStijl::Geen) != (binnen_ == BevelStijl::Geen);
  binnen_ = binnen;
  if (ruimteAnders) LijnUit();
  update();
}

void Paneel::ZetKleur(const QColor& kleur) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kleur);
  setPalette(pal);
  update();
}

QColor Paneel::Kleur() const { return palette().color(QPalette::Window); }

QRect Paneel::Binnenruimte() const {
  QRect r = rect();
  if (buiten_ != BevelStijl::Geen) r.adjust(breedte_, breedte_, -breedte_, -breedte_);
  if (binnen_ != BevelStijl::Geen) r.adjust(breedte_, breedte_, -breedte_, -breedte_);
  return r;
}

void Paneel::Lijn(QWidget* kind, Uitlijning uitlijning) {
  for (Uitgelijnd& u : uitgelijnd_) {
    if (u.kind == kind) {
      u.uitlijning = uitlijning;
      LijnUit();
      return;
    }
  }
  uitgelijnd_.append({kind, uitlijning});
  kind->installEventFilter(this);
  LijnUit();
}

void Paneel::LijnUit() {
  // Top first, then bottom, left and right, each taking its room from what
  // is left; the children that fill share the remainder.
  QRect rest = Binnenruimte();
  const auto zichtbaar = [](const Uitgelijnd& u) { return !u.kind->isHidden(); };
  for (const Uitlijning soort : {Uitlijning::Boven, Uitlijning::Onder, Uitlijning::Links, Uitlijning::Rechts}) {
    for (const Uitgelijnd& u : uitgelijnd_) {
      if (u.uitlijning != soort || !zichtbaar(u)) continue;
      const int h = u.kind->height();
      const int b = u.kind->width();
      switch (soort) {
        case Uitlijning::Boven:
          u.kind->setGeometry(rest.left(), rest.top(), rest.width(), h);
          rest.setTop(rest.top() + h);
          break;
        case Uitlijning::Onder:
          u.kind->setGeometry(rest.left(), rest.bottom() + 1 - h, rest.width(), h);
          rest.setBottom(rest.bottom() - h);
          break;
        case Uitlijning::Links:
          u.kind->setGeometry(rest.left(), rest.top(), b, rest.height());
          rest.setLeft(rest.left() + b);
          break;
        case Uitlijning::Rechts:
          u.kind->setGeometry(rest.right() + 1 - b, rest.top(), b, rest.height());
          rest.setRight(rest.right() - b);
          break;
        default:
          break;
      }
    }
  }
  for (const Uitgelijnd& u : uitgelijnd_) {
    if (u.uitlijning == Uitlijning::Vullen && zichtbaar(u)) u.kind->setGeometry(rest);
  }
}

void Paneel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Kleur());
  QRect r = TekenBevel(p, rect(), buiten_, breedte_);
  r = TekenBevel(p, r, binnen_, breedte_);
  if (!tekst_.isEmpty()) {
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, tekst_);
  }
}

void Paneel::resizeEvent(QResizeEvent*) { LijnUit(); }

bool Paneel::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) LijnUit();
  return QWidget::eventFilter(object, event);
}

// ------------------------------------------------------------- Tekstlabel

Tekstlabel::Tekstlabel(QWidget* ouder, const QString& naam, const QString& tekst) : QWidget(ouder), tekst_(tekst) {
  setObjectName(naam);
  setFocusPolicy(Qt::NoFocus);
}

void Tekstlabel::setText(const QString& tekst) {
  if (tekst == tekst_) return;
  tekst_ = tekst;
  update();
}

void Tekstlabel::ZetKleur(const QColor& kleur) {
  if (kleur == kleur_) return;
  kleur_ = kleur;
  update();
}

QColor Tekstlabel::Kleur() const {
  if (kleur_.isValid()) return kleur_;
  return parentWidget() ? parentWidget()->palette().color(QPalette::Window) : palette().color(QPalette::Window);
}

void Tekstlabel::ZetTekstKleur(const QColor& kleur) {
  tekstKleur_ = kleur;
  update();
}

void Tekstlabel::ZetAfbreken(bool afbreken) {
  afbreken_ = afbreken;
  update();
}

void Tekstlabel::ZetCentreren(bool centreren) {
  centreren_ = centreren;
  update();
}

void Tekstlabel::PasGrootteAan() { resize(TekstGrootte(font(), tekst_, afbreken_, width())); }

void Tekstlabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Kleur());
  p.setPen(tekstKleur_);
  QRect vak = rect();
  if (!letter_.isEmpty()) {
    QFont vet = font();
    vet.setBold(true);
    p.setFont(vet);
    const QFontMetrics maat(vet);
    p.drawText(vak, Qt::AlignLeft | Qt::AlignTop, letter_);
    vak.setLeft(maat.horizontalAdvance(letter_ + QStringLiteral("  ")));
    p.setFont(font());
  }
  TekenTekst(p, vak, tekst_, afbreken_, centreren_);
  // A label takes the focus only while a screen reader is in use; the focus
  // shows as a dotted frame inside its edges, for whoever helps the child.
  if (hasFocus()) {
    QPen pen(Qt::black, 2, Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(1, 1, -1, -1));
  }
}

void Tekstlabel::ZetLetter(const QString& letter) {
  if (letter_ == letter) return;
  letter_ = letter;
  update();
}

void Tekstlabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) ingedrukt_ = true;
  e->accept();
}

void Tekstlabel::mouseReleaseEvent(QMouseEvent* e) {
  const bool klik = ingedrukt_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  if (e->button() == Qt::LeftButton) ingedrukt_ = false;
  e->accept();
  if (klik) emit geklikt();
}

void Tekstlabel::keyPressEvent(QKeyEvent* e) {
  const bool druk = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
  if (drukbaar_ && druk && !e->isAutoRepeat()) {
    e->accept();
    emit geklikt();
    return;
  }
  QWidget::keyPressEvent(e);
}

void Tekstlabel::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  emit muisBeweegt();
}

// ---------------------------------------------------------------- Afbeelding

QPixmap LaadPlaatje(const QString& bestand, bool transparant) {
  LaadBronnen();
  QImage beeld(bestand);
  if (beeld.isNull()) return {};
  beeld = beeld.convertToFormat(QImage::Format_ARGB32);
  if (transparant) {
    const QRgb doorzichtig = beeld.pixel(0, beeld.height() - 1);
    for (int y = 0; y < beeld.height(); ++y) {
      auto* regel = reinterpret_cast<QRgb*>(beeld.scanLine(y));
      for (int x = 0; x < beeld.width(); ++x) {
        if (regel[x] == doorzichtig) regel[x] = qRgba(0, 0, 0, 0);
      }
    }
  }
  return QPixmap::fromImage(beeld);
}

// Pixel art: every pixel of `bron` becomes a block of screen pixels, `maat`
// being the size in the layout's pixels and `dichtheid` the screen pixels per
// layout pixel. At its own size on an ordinary screen the picture is itself.
static QPixmap Blokken(const QPixmap& bron, QSize maat, qreal dichtheid, bool glad = false) {
  if (bron.isNull()) return bron;
  const QSize scherm(qRound(maat.width() * dichtheid), qRound(maat.height() * dichtheid));
  QPixmap uit = scherm == bron.size()
                    ? bron
                    : bron.scaled(scherm, Qt::IgnoreAspectRatio, glad ? Qt::SmoothTransformation : Qt::FastTransformation);
  uit.setDevicePixelRatio(dichtheid);
  return uit;
}

static QSize Vergroot(QSize maat, double factor) {
  return {qRound(maat.width() * factor), qRound(maat.height() * factor)};
}

Afbeelding::Afbeelding(QWidget* ouder, const QString& naam, const QString& bestand, bool transparant)
    : QWidget(ouder), bron_(LaadPlaatje(bestand, transparant)), maat_(bron_.size()) {
  setObjectName(naam);
  setFocusPolicy(Qt::NoFocus);
  resize(maat_);
}

void Afbeelding::ZetPixmap(const QPixmap& pixmap) {
  bron_ = pixmap;
  maat_ = pixmap.size();
  dichtheid_ = 0.0;
  resize(maat_);
  update();
}

void Afbeelding::ZetSchaal(double factor, bool glad) {
  maat_ = Vergroot(bron_.size(), factor);
  glad_ = glad;
  dichtheid_ = 0.0;
  resize(maat_);
  update();
}

void Afbeelding::ZetVerborgen(bool verborgen) {
  if (verborgen == verborgen_) return;
  verborgen_ = verborgen;
  setAttribute(Qt::WA_TransparentForMouseEvents, verborgen);
  update();
}

void Afbeelding::paintEvent(QPaintEvent*) {
  if (verborgen_) return;
  // The screen's density is known only once the widget is on it, and may
  // change when the window moves to another screen.
  if (devicePixelRatioF() != dichtheid_) {
    dichtheid_ = devicePixelRatioF();
    getoond_ = Blokken(bron_, maat_, dichtheid_, glad_);
  }
  QPainter p(this);
  p.drawPixmap(0, 0, getoond_);
}

// ----------------------------------------------------------- PlaatjesKnop

PlaatjesKnop::PlaatjesKnop(QWidget* ouder, const QString& naam, const QPixmap& plaatje, const QString& tekst,
                           int marge)
    : QPushButton(ouder), bron_(plaatje), maat_(plaatje.size()), marge_(marge) {
  setObjectName(naam);
  // The caption is drawn literally below; set it without letting the button
  // turn an "&" into a shortcut.
  setText(tekst);
  setShortcut(QKeySequence());
  setAutoDefault(true);  // Enter presses the focused button
}

void PlaatjesKnop::ZetSchaal(double factor) {
  maat_ = Vergroot(bron_.size(), factor);
  dichtheid_ = 0.0;
  update();
}

void PlaatjesKnop::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton optie;
  initStyleOption(&optie);
  optie.text.clear();
  optie.icon = QIcon();
  p.drawControl(QStyle::CE_PushButtonBevel, optie);

  if (devicePixelRatioF() != dichtheid_) {
    dichtheid_ = devicePixelRatioF();
    plaatje_ = Blokken(bron_, maat_, dichtheid_);
  }
  const QPixmap beeld =
      isEnabled() ? plaatje_ : style()->generatedIconPixmap(QIcon::Disabled, plaatje_, &optie);
  const int verschuiving = isDown() ? 1 : 0;  // a pressed face moves by a pixel
  const int y = (height() - maat_.height()) / 2 + verschuiving;
  if (text().isEmpty()) {
    p.drawPixmap((width() - maat_.width()) / 2 + verschuiving, y, beeld);
  } else {
    const int x = marge_ + verschuiving;
    p.drawPixmap(x, y, beeld);
    const QRect tekstVak(x + maat_.width(), verschuiving, width() - x - maat_.width(), height());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(tekstVak, Qt::AlignCenter, text());
  }
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &optie, this);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

// ---------------------------------------------------------- VergroteStijl

VergroteStijl::VergroteStijl(double factor)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), factor_(factor) {}

int VergroteStijl::pixelMetric(PixelMetric metriek, const QStyleOption* optie, const QWidget* widget) const {
  const int maat = QProxyStyle::pixelMetric(metriek, optie, widget);
  switch (metriek) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
      return qRound(maat * factor_);
    default:
      return maat;
  }
}

// ------------------------------------------------------------- KeuzeGroep

namespace {

// A radio button of the group: its whole row takes the click, and only the
// selected one is a stop of the Tab key (arrows move within the group).
class KeuzeKnop : public QRadioButton {
 public:
  explicit KeuzeKnop(QWidget* ouder) : QRadioButton(ouder) {}

 protected:
  bool hitButton(const QPoint& p) const override { return rect().contains(p); }
};

}  // namespace

KeuzeGroep::KeuzeGroep(QWidget* ouder, const QString& naam, const QString& titel, const QStringList& items)
    : QGroupBox(titel, ouder), groep_(new QButtonGroup(this)) {
  setObjectName(naam);
  for (int i = 0; i < items.size(); ++i) {
    auto* knop = new KeuzeKnop(this);
    knop->setFocusPolicy(Qt::ClickFocus);
    // Set the caption without a mnemonic: "&" shows as it is written.
    QString tekst = items.at(i);
    knop->setText(tekst.replace(QLatin1Char('&'), QStringLiteral("&&")));
    groep_->addButton(knop, i);
    knoppen_.append(knop);
  }
  connect(groep_, &QButtonGroup::idToggled, this, [this](int id, bool aan) {
    knoppen_.at(id)->setFocusPolicy(aan ? Qt::StrongFocus : Qt::ClickFocus);
    if (aan) emit gekozen(id);
  });
}

int KeuzeGroep::ItemIndex() const { return groep_->checkedId(); }

void KeuzeGroep::ZetItemIndex(int index) {
  if (index == ItemIndex()) return;
  const QSignalBlocker blokkeer(groep_);
  for (int i = 0; i < knoppen_.size(); ++i) {
    knoppen_.at(i)->setChecked(i == index);
    knoppen_.at(i)->setFocusPolicy(i == index ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void KeuzeGroep::paintEvent(QPaintEvent*) {
  // The face is left to the parent panel. An etched frame, a dark line with a
  // light one inside it, runs through the middle of the caption's line, and
  // the caption interrupts it on the panel's colour.
  QPainter p(this);
  const QFontMetrics fm(font());
  const int lijn = fm.height() / 2;
  const QRect kader(0, lijn, width() - 1, height() - lijn - 1);
  p.setPen(palette().color(QPalette::Dark));
  p.drawRect(kader.adjusted(0, 0, -1, -1));
  p.setPen(palette().color(QPalette::Light));
  p.drawRect(kader.adjusted(1, 1, 0, 0));
  if (title().isEmpty()) return;
  const QRect tekstVak(8, 0, fm.horizontalAdvance(title()) + 4, fm.height());
  const QWidget* ouder = parentWidget();
  p.fillRect(tekstVak, (ouder ? ouder : this)->palette().color(QPalette::Window));
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(tekstVak, Qt::AlignCenter | Qt::TextHideMnemonic, title());
}

void KeuzeGroep::resizeEvent(QResizeEvent* e) {
  QGroupBox::resizeEvent(e);
  // One column: the items share the height under the caption evenly.
  if (knoppen_.isEmpty()) return;
  const int regel = RegelHoogte(font());
  const auto aantal = static_cast<int>(knoppen_.size());
  const int beschikbaar = height() - regel - 5;
  const int knopHoogte = beschikbaar / aantal;
  const int boven = regel + 1 + (beschikbaar % aantal) / 2;
  for (int i = 0; i < aantal; ++i) knoppen_.at(i)->setGeometry(8, boven + i * knopHoogte, width() - 10, knopHoogte);
}

}  // namespace quiz
