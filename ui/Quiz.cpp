#include "ui/Quiz.h"

#include "core/Indeling.h"

#include "ui/Besturingen.h"
#include "ui/Handleiding.h"
#include "ui/Kwisinfo.h"
#include "ui/Spraak.h"
#include "ui/Toegankelijk.h"
#include "ui/Toetsenbord.h"
#include "ui/VensterPlatform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <exception>
#include <optional>
#include <tuple>
#include <utility>

namespace quiz {
namespace {

QColor AlsQColor(indeling::Rgb k) { return {k.R, k.G, k.B}; }

const QColor Zilver = AlsQColor(indeling::Zilver);
const QColor Groenblauw = AlsQColor(indeling::Groenblauw);  // teal: the tracks
const QColor Marine = AlsQColor(indeling::Marine);          // navy
const QColor Geel = AlsQColor(indeling::Geel);
const QColor Limoen = AlsQColor(indeling::Limoen);
const QColor Rood = AlsQColor(indeling::Rood);

QColor AlsKleur(Kleur k) {
  switch (k) {
    case Kleur::Limoen: return Limoen;
    case Kleur::Rood: return Rood;
    case Kleur::Geel: break;
  }
  return Geel;
}

BevelStijl AlsBevel(Bevel b) { return b == Bevel::Verlaagd ? BevelStijl::Verlaagd : BevelStijl::Verhoogd; }

// A caption from the menu file: an "&" is shown as it stands, never taken as
// the mark of a shortcut letter.
QString MenuTekst(const std::string& caption) {
  return Weergave(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A control that is hidden or disabled while it holds the keyboard focus
// would hand it to the next control in the tab order, which may be one that
// ends the round or the program; the focus is dropped instead.
void LaatFocusLos(QWidget* w) {
  QWidget* focus = w->window()->focusWidget();
  if (focus && (focus == w || w->isAncestorOf(focus))) focus->clearFocus();
}

void ZetStaat(QWidget* w, const Besturing& b) {
  if ((!b.Zichtbaar && !w->isHidden()) || (!b.Ingeschakeld && w->isEnabled())) LaatFocusLos(w);
  if (w->isHidden() == b.Zichtbaar) w->setVisible(b.Zichtbaar);
  if (w->isEnabled() != b.Ingeschakeld) w->setEnabled(b.Ingeschakeld);
}

template <typename W>
void ZetTekst(W* w, const TekstBesturing& b) {
  ZetStaat(w, b);
  w->setText(Weergave(b.Tekst));
}

// The game's places are in the panel's own pixels; they are placed through
// the same factor as the rest of the panel.
void ZetPlaats(Afbeelding* w, const Plaatje& b, double schaal) {
  ZetStaat(w, b);
  const QPoint plaats(qRound(b.Left * schaal), qRound(b.Top * schaal));
  if (w->pos() != plaats) w->move(plaats);
}

void ZetInvoer(QLineEdit* edit, const TekstBesturing& b) {
  ZetStaat(edit, b);
  const QString tekst = Weergave(b.Tekst);
  if (edit->text() != tekst) {
    const QSignalBlocker blokkeer(edit);
    edit->setText(tekst);
  }
}

}  // namespace

int VinkvakBreedte(const QCheckBox* vak) {
  QStyleOptionButton optie;
  optie.initFrom(vak);
  optie.text = vak->text();
  const QRect inhoud = vak->style()->subElementRect(QStyle::SE_CheckBoxContents, &optie, vak);
  return inhoud.left() + vak->fontMetrics().horizontalAdvance(vak->text()) + 1;  // + a glyph's overhang
}

namespace {

std::string AlsBytes(const QString& tekst) { return tekst.toUtf8().toStdString(); }

// A control's place from the layout table.
QRect Vak(const char* naam) {
  const indeling::Vak v = indeling::Plaats(naam);
  return {v.Left, v.Top, v.Width, v.Height};
}

// A control's fixed caption from the layout table.
QString Opschrift(const char* naam) {
  const std::string_view tekst = indeling::Zoek(naam).Tekst;
  return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

}  // namespace

QPoint MainPanelPlaats(QSize scherm) {
  // C++ division truncates toward zero, as the layout's "div" does.
  const int left = (scherm.width() - indeling::PaneelBreedte) / 2;
  const int top = (scherm.height() - indeling::PaneelHoogte) / 2 - 50;
  return {std::max(left, 0), std::max(top, 0)};
}

TMainForm::TMainForm(std::string exeNaam, Platform* platform, QWidget* ouder) : QMainWindow(ouder) {
  if (!platform) {
    eigenPlatform_ = std::make_unique<VensterPlatform>(this);
    platform = eigenPlatform_.get();
  }
  platform_ = platform;
  stem_ = std::make_unique<SprekendPlatform>(*platform_);
  kwis_ = std::make_unique<Kwis>(*stem_, std::move(exeNaam));

  MaakBesturingen();
  VulWerkgebied();
  QScreen* scherm = QGuiApplication::primaryScreen();
  MainPanel->move(MainPanelPlaats(scherm ? scherm->geometry().size() : QSize(760, 540)));

  // An unreadable menu file is reported once the rest of the start-up is in
  // place; the window opens all the same.
  std::optional<std::string> fout;
  try {
    kwis_->FormCreate();
  } catch (const std::exception& e) {
    fout = e.what();
  }
  MaakMenuBalk();
  VerbindGebeurtenissen();
  Render();
  NaamSpeler1Edit->setFocus();

  struct LezerWacht : QAccessible::ActivationObserver {
    explicit LezerWacht(TMainForm* v) : venster(v) {}
    void accessibilityActiveChanged(bool) override {
      QMetaObject::invokeMethod(venster, [v = venster] { v->Render(); }, Qt::QueuedConnection);
    }
    TMainForm* venster;
  };
  lezerWacht_ = std::make_unique<LezerWacht>(this);
  QAccessible::installActivationObserver(lezerWacht_.get());
  if (fout) platform_->Melding("Fout", *fout);
}

TMainForm::~TMainForm() { QAccessible::removeActivationObserver(lezerWacht_.get()); }

void TMainForm::MaakBesturingen() {
  LaadBronnen();
  InstalleerToegankelijkheid();
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("ZIVANTO - Quiz"));
  setWindowIcon(QIcon(QStringLiteral(":/icoon.xpm")));

  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  setMenuBar(MainMenu1);

  RupsTimer = new QTimer(this);
  RupsTimer->setObjectName(QStringLiteral("RupsTimer"));
  RupsTimer->setInterval(80);
  RupsTimer->setTimerType(Qt::PreciseTimer);

  // The window's own surface: silver around MainPanel, in the window's font.
  oppervlak_ = new QWidget(this);
  oppervlak_->setObjectName(QStringLiteral("MainFormOppervlak"));
  QPalette pal = oppervlak_->palette();
  pal.setColor(QPalette::Window, Zilver);
  oppervlak_->setPalette(pal);
  oppervlak_->setAutoFillBackground(true);
  oppervlak_->setFont(Arial(indeling::VensterLetter.Pixels));
  oppervlak_->setMouseTracking(true);
  oppervlak_->installEventFilter(this);
  setCentralWidget(oppervlak_);

  const auto paneel = [](QWidget* ouder, const char* naam, QRect vak) {
    auto* p = new Paneel(ouder, QString::fromLatin1(naam));
    p->setGeometry(vak);
    return p;
  };
  const auto label = [](QWidget* ouder, const char* naam, QRect vak, const QString& tekst = {}) {
    auto* l = new Tekstlabel(ouder, QString::fromLatin1(naam), tekst);
    l->setGeometry(vak);
    return l;
  };
  const auto afbeelding = [](QWidget* ouder, const char* naam, const char* bestand, bool transparant, QPoint plaats) {
    auto* a = new Afbeelding(ouder, QString::fromLatin1(naam), QString::fromLatin1(bestand), transparant);
    a->move(plaats);
    return a;
  };
  const QPixmap pijl = LaadPlaatje(QStringLiteral(":/pijl.xpm"), true);
  const QPixmap stop = LaadPlaatje(QStringLiteral(":/stop.xpm"), true);

  MainPanel = paneel(oppervlak_, "MainPanel", Vak("MainPanel"));
  // Mouse moves inside the panel are for its controls alone: one that a
  // control passes on never reaches the window's surface.
  MainPanel->setAttribute(Qt::WA_NoMousePropagation);

  // ---- start screen
  StartPanel = paneel(MainPanel, "StartPanel", Vak("StartPanel"));

  Panel8 = paneel(StartPanel, "Panel8", Vak("Panel8"));
  Label3 = label(Panel8, "Label3", Vak("Label3"), Opschrift("Label3"));
  Label4 = label(Panel8, "Label4", Vak("Label4"), Opschrift("Label4"));
  Label4->ZetAfbreken(true);
  Label3->PasGrootteAan();
  Label4->PasGrootteAan();

  StartMiddenPanel = paneel(StartPanel, "StartMiddenPanel", Vak("StartMiddenPanel"));
  Label1 = label(StartMiddenPanel, "Label1", Vak("Label1"), Opschrift("Label1"));
  Label2 = label(StartMiddenPanel, "Label2", Vak("Label2"), Opschrift("Label2"));
  Label1->PasGrootteAan();
  Label2->PasGrootteAan();
  GekozenCategorieLabel = label(StartMiddenPanel, "GekozenCategorieLabel", Vak("GekozenCategorieLabel"));
  AantalSpelersRadioGroup =
      new KeuzeGroep(StartMiddenPanel, QStringLiteral("AantalSpelersRadioGroup"), Opschrift("AantalSpelersRadioGroup"),
                     {QStringLiteral("1 speler"), QStringLiteral("2 spelers")});
  AantalSpelersRadioGroup->setGeometry(Vak("AantalSpelersRadioGroup"));
  AantalSpelersRadioGroup->ZetItemIndex(0);
  NaamSpeler1Edit = new QLineEdit(StartMiddenPanel);
  NaamSpeler1Edit->setObjectName(QStringLiteral("NaamSpeler1Edit"));
  NaamSpeler1Edit->setGeometry(Vak("NaamSpeler1Edit"));
  NaamSpeler1Edit->setMaxLength(15);
  NaamSpeler2Edit = new QLineEdit(StartMiddenPanel);
  NaamSpeler2Edit->setObjectName(QStringLiteral("NaamSpeler2Edit"));
  NaamSpeler2Edit->setGeometry(Vak("NaamSpeler2Edit"));
  NaamSpeler2Edit->setMaxLength(15);
  HerhaalFoutenCheckBox = new QCheckBox(Opschrift("HerhaalFoutenCheckBox"), StartMiddenPanel);
  HerhaalFoutenCheckBox->setObjectName(QStringLiteral("HerhaalFoutenCheckBox"));
  HerhaalFoutenCheckBox->setGeometry(Vak("HerhaalFoutenCheckBox"));
  HerhaalFoutenCheckBox->setChecked(true);

  Panel10 = paneel(StartPanel, "Panel10", Vak("Panel10"));
  StartKwisButton = new QPushButton(Opschrift("StartKwisButton"), Panel10);
  StartKwisButton->setObjectName(QStringLiteral("StartKwisButton"));
  StartKwisButton->setGeometry(Vak("StartKwisButton"));
  StopProgrammaBitBtn = new PlaatjesKnop(Panel10, QStringLiteral("StopProgrammaBitBtn"), stop);
  StopProgrammaBitBtn->setGeometry(Vak("StopProgrammaBitBtn"));

  StartPanel->Lijn(Panel8, Uitlijning::Boven);
  StartPanel->Lijn(Panel10, Uitlijning::Onder);
  StartPanel->Lijn(StartMiddenPanel, Uitlijning::Vullen);

  // ---- quiz screen: the tracks
  ScorePanel = paneel(MainPanel, "ScorePanel", Vak("ScorePanel"));
  const auto spoor = [&](const char* naam) {
    Paneel* p = paneel(ScorePanel, naam, Vak(naam));
    p->ZetKleur(Groenblauw);
    p->ZetBevels(BevelStijl::Geen, BevelStijl::Geen, 1);
    return p;
  };
  const auto naamLabel = [&](QWidget* ouder, const char* naam) {
    Tekstlabel* l = label(ouder, naam, Vak(naam));
    l->ZetKleur(palette().color(QPalette::Button));
    return l;
  };
  GrotPanel1 = spoor("GrotPanel1");
  NaamSpeler1Label = naamLabel(GrotPanel1, "NaamSpeler1Label");
  GrotImage1a = afbeelding(GrotPanel1, "GrotImage1a", ":/grot-a.xpm", false, Vak("GrotImage1a").topLeft());
  Rups1Speler1 = afbeelding(GrotPanel1, "Rups1Speler1", ":/rups1-speler1.xpm", true, Vak("Rups1Speler1").topLeft());
  Rups2Speler1 = afbeelding(GrotPanel1, "Rups2Speler1", ":/rups2-speler1.xpm", true, Vak("Rups2Speler1").topLeft());
  Rups2Speler1->hide();
  GrotImage1b = afbeelding(GrotPanel1, "GrotImage1b", ":/grot-b.xpm", false, Vak("GrotImage1b").topLeft());

  GrotPanel2 = spoor("GrotPanel2");
  GrotImage2a = afbeelding(GrotPanel2, "GrotImage2a", ":/grot-a.xpm", false, Vak("GrotImage2a").topLeft());
  Rups2Speler2 = afbeelding(GrotPanel2, "Rups2Speler2", ":/rups2-speler2.xpm", true, Vak("Rups2Speler2").topLeft());
  Rups2Speler2->hide();
  Rups1Speler2 = afbeelding(GrotPanel2, "Rups1Speler2", ":/rups1-speler2.xpm", true, Vak("Rups1Speler2").topLeft());
  GrotImage2b = afbeelding(GrotPanel2, "GrotImage2b", ":/grot-b.xpm", false, Vak("GrotImage2b").topLeft());
  NaamSpeler2Label = naamLabel(GrotPanel2, "NaamSpeler2Label");

  // The rest of each hill keeps to the right end of its track, and the front
  // of the hill stands directly left of it.
  GrotPanel1->Lijn(GrotImage1b, Uitlijning::Rechts);
  GrotPanel2->Lijn(GrotImage2b, Uitlijning::Rechts);
  GrotImage1a->move(GrotImage1b->x() - GrotImage1a->width(), GrotImage1a->y());
  GrotImage2a->move(GrotImage2b->x() - GrotImage2a->width(), GrotImage2a->y());

  // ---- quiz screen: the score table and the round's buttons
  ControllPanel = paneel(MainPanel, "ControllPanel", Vak("ControllPanel"));
  const QFont kop = Arial(indeling::TabelKop.Pixels, indeling::TabelKop.Vet);
  const QFont waarde = Arial(indeling::TabelWaarde.Pixels, indeling::TabelWaarde.Vet);
  const auto tabelVak = [&](const char* naam, QRect vak, const QFont& font, const QString& tekst = {}) {
    Paneel* p = paneel(ControllPanel, naam, vak);
    p->setFont(font);
    p->setText(tekst);
    return p;
  };
  Panel2 = tabelVak("Panel2", Vak("Panel2"), kop, Opschrift("Panel2"));
  Panel3 = tabelVak("Panel3", Vak("Panel3"), kop, Opschrift("Panel3"));
  AantalVragenPanel = tabelVak("AantalVragenPanel", Vak("AantalVragenPanel"), waarde);
  NogTeDoenPanel = tabelVak("NogTeDoenPanel", Vak("NogTeDoenPanel"), waarde);
  Panel1 = tabelVak("Panel1", Vak("Panel1"), kop, Opschrift("Panel1"));
  Panel4 = tabelVak("Panel4", Vak("Panel4"), kop, Opschrift("Panel4"));
  NaamSpeler1Panel = tabelVak("NaamSpeler1Panel", Vak("NaamSpeler1Panel"), waarde);
  AantalGoedSpeler1Panel = tabelVak("AantalGoedSpeler1Panel", Vak("AantalGoedSpeler1Panel"), waarde);
  Panel7 = tabelVak("Panel7", Vak("Panel7"), kop, Opschrift("Panel7"));
  AantalFoutSpeler1Panel = tabelVak("AantalFoutSpeler1Panel", Vak("AantalFoutSpeler1Panel"), waarde);
  NaamSpeler2Panel = tabelVak("NaamSpeler2Panel", Vak("NaamSpeler2Panel"), waarde);
  AantalGoedSpeler2Panel = tabelVak("AantalGoedSpeler2Panel", Vak("AantalGoedSpeler2Panel"), waarde);
  AantalFoutSpeler2Panel = tabelVak("AantalFoutSpeler2Panel", Vak("AantalFoutSpeler2Panel"), waarde);
  Panel5 = paneel(ControllPanel, "Panel5", Vak("Panel5"));
  VolgendeVraagBitBtn = new PlaatjesKnop(ControllPanel, QStringLiteral("VolgendeVraagBitBtn"), pijl);
  VolgendeVraagBitBtn->setGeometry(Vak("VolgendeVraagBitBtn"));
  StopDezeRondeBitBtn = new PlaatjesKnop(ControllPanel, QStringLiteral("StopDezeRondeBitBtn"), stop);
  StopDezeRondeBitBtn->setGeometry(Vak("StopDezeRondeBitBtn"));

  // ---- quiz screen: question and answers
  VraagEnAntwoordPanel = paneel(MainPanel, "VraagEnAntwoordPanel", Vak("VraagEnAntwoordPanel"));
  KwisInfoLabel = label(VraagEnAntwoordPanel, "KwisInfoLabel", Vak("KwisInfoLabel"));
  KwisInfoLabel->ZetCentreren(true);
  KwisCategorieLabel = label(VraagEnAntwoordPanel, "KwisCategorieLabel", Vak("KwisCategorieLabel"));
  KwisCategorieLabel->setFont(Arial(indeling::Zoek("KwisCategorieLabel").Font.Pixels));
  KwisCategorieLabel->ZetTekstKleur(Marine);

  Panelvraag = paneel(VraagEnAntwoordPanel, "Panelvraag", Vak("Panelvraag"));
  Panelvraag->ZetBevels(BevelStijl::Verlaagd, BevelStijl::Geen, 3);
  Labelvraag = label(Panelvraag, "Labelvraag", Vak("Labelvraag"));
  Labelvraag->ZetKleur(Geel);
  Labelvraag->ZetAfbreken(true);
  Panelvraag->Lijn(Labelvraag, Uitlijning::Vullen);

  const auto antwoord = [&](const char* paneelNaam, const char* labelNaam, Paneel*& p, Tekstlabel*& l) {
    p = paneel(VraagEnAntwoordPanel, paneelNaam, Vak(paneelNaam));
    p->ZetBevels(BevelStijl::Verlaagd, BevelStijl::Verhoogd, 2);
    p->setMouseTracking(true);
    p->installEventFilter(this);
    l = label(p, labelNaam, Vak(labelNaam));
    l->ZetKleur(Geel);
    l->setMouseTracking(true);
    p->Lijn(l, Uitlijning::Vullen);
  };
  antwoord("Panellaba", "Labela", Panellaba, Labela);
  antwoord("Panellabb", "Labelb", Panellabb, Labelb);
  antwoord("Panellabc", "Labelc", Panellabc, Labelc);

  MainPanel->Lijn(VraagEnAntwoordPanel, Uitlijning::Vullen);
  MainPanel->Lijn(ControllPanel, Uitlijning::Rechts);
  MainPanel->Lijn(ScorePanel, Uitlijning::Onder);
  MainPanel->Lijn(StartPanel, Uitlijning::Vullen);

  // Focus order: the start screen's inputs and buttons, then the quiz
  // screen's two buttons; hidden and disabled controls are passed over. The
  // labels take the focus only while a screen reader listens (Render): then
  // the chosen subject comes before the start button, and the question, the
  // answers and the verdict line before the round's buttons.
  Labela->ZetDrukbaar(true);
  Labelb->ZetDrukbaar(true);
  Labelc->ZetDrukbaar(true);
  ZetTabVolgorde();
  NaamSpeler2Edit->setEnabled(false);

  // No button of the window is a default button: Enter and Space press a
  // button only where the game says so (ToetsFilter, Kwis::Toetsaanslag).
  QPushButton* knoppen[] = {StartKwisButton, StopProgrammaBitBtn, VolgendeVraagBitBtn, StopDezeRondeBitBtn};
  for (QPushButton* knop : knoppen) {
    knop->setAutoDefault(false);
    knop->setDefault(false);
  }

  PasVinkvakAan();
}

void TMainForm::OnthoudMaten() {
  maten_.clear();
  const auto onthoud = [this](QWidget* w) {
    maten_.push_back({w, w->geometry(), w->font(), w->testAttribute(Qt::WA_SetFont) || w == MainPanel});
  };
  onthoud(MainPanel);
  // Parents come before their children.
  for (QWidget* w : MainPanel->findChildren<QWidget*>()) onthoud(w);
}

std::pair<double, QPoint> TMainForm::VulSchaal(QSize oppervlak) {
  const double factor = std::max(1.0, std::min(oppervlak.width() / 760.0, oppervlak.height() / 540.0));
  const int breedte = qRound(760 * factor);
  const int hoogte = qRound(540 * factor);
  return {factor, QPoint(std::max(0, (oppervlak.width() - breedte) / 2), std::max(0, (oppervlak.height() - hoogte) / 2))};
}

void TMainForm::ZetSchaal(double factor, QPoint plaats) {
  if (maten_.empty()) OnthoudMaten();
  schaal_ = factor;
  const auto maal = [factor](int v) { return qRound(v * factor); };
  for (const Maat& m : maten_) {
    if (m.eigenFont) {
      QFont font = m.font;
      if (font.pixelSize() > 0) {
        font.setPixelSize(maal(font.pixelSize()));
      } else {
        font.setPointSizeF(font.pointSizeF() * factor);
      }
      m.w->setFont(font);
    }
    QRect vak(maal(m.vak.x()), maal(m.vak.y()), maal(m.vak.width()), maal(m.vak.height()));
    if (m.w == MainPanel) vak.moveTopLeft(plaats);
    m.w->setGeometry(vak);
    if (auto* a = qobject_cast<Afbeelding*>(m.w)) a->ZetSchaal(factor);
    if (auto* k = qobject_cast<PlaatjesKnop*>(m.w)) k->ZetSchaal(factor);
    // A font does not grow exactly with its size: a one-line caption sized
    // to its text keeps the width its text needs.
    auto* l = qobject_cast<Tekstlabel*>(m.w);
    if (l && factor != 1.0 && !l->Afbreken()) {
      const int nodig = TekstGrootte(l->font(), l->text(), false, l->width()).width();
      if (nodig > l->width()) l->resize(nodig, l->height());
    }
  }
  // Aligned children take their places inside their panels again.
  for (const Maat& m : maten_) {
    if (auto* p = qobject_cast<Paneel*>(m.w)) p->LijnUit();
  }
  // The boxes of the check box and the radio buttons grow with the panel.
  std::unique_ptr<QStyle> stijl;
  if (factor != 1.0) stijl = std::make_unique<VergroteStijl>(factor);
  for (QWidget* w : std::initializer_list<QWidget*>{HerhaalFoutenCheckBox, AantalSpelersRadioGroup->Knop(0),
                                                    AantalSpelersRadioGroup->Knop(1)}) {
    w->setStyle(stijl.get());
  }
  vergroteStijl_ = std::move(stijl);
  PasVinkvakAan();
  SchaalMenus(factor);
  Render();
}

void TMainForm::SchaalMenus(double factor) {
  // The menu bar, its drop-downs (windows of their own, which inherit no
  // font) and the message boxes (VensterPlatform reads the factor) grow
  // with the panel. At factor 1 they have the application's own font again.
  setProperty("quizSchaal", factor);
  QList<QWidget*> menus{MainMenu1};
  for (QMenu* m : MainMenu1->findChildren<QMenu*>()) menus << m;
  for (QWidget* w : menus) {
    if (factor == 1.0) {
      if (w->testAttribute(Qt::WA_SetFont)) w->setFont(QFont());
    } else {
      w->setFont(VergrootFont(QApplication::font(w), factor));
    }
  }
}

void TMainForm::GrootSchermClick(bool aan) {
  if (aan) {
    PasGrootSchermAan();
  } else {
    QScreen* scherm = QGuiApplication::primaryScreen();
    ZetSchaal(1.0, MainPanelPlaats(scherm ? scherm->geometry().size() : QSize(760, 540)));
  }
}

void TMainForm::PasGrootSchermAan() {
  const auto [factor, plaats] = VulSchaal(oppervlak_->size());
  ZetSchaal(factor, plaats);
}

void TMainForm::PasVinkvakAan() {
  // The check box's caption stays whole whatever size the style gives its
  // box at the desktop's pixel density, which is known once the window is
  // on its screen.
  HerhaalFoutenCheckBox->resize(std::max(qRound(361 * schaal_), VinkvakBreedte(HerhaalFoutenCheckBox)),
                                HerhaalFoutenCheckBox->height());
}

void TMainForm::VulWerkgebied() {
  QScreen* scherm = QGuiApplication::primaryScreen();
  if (!scherm) return;
  // The window's outer rectangle, frame included, becomes the work area. The
  // frame is known once the window has been shown.
  QMargins rand;
  if (windowHandle()) rand = windowHandle()->frameMargins();
  const QRect werk = scherm->availableGeometry();
  move(werk.topLeft());
  resize(werk.size().shrunkBy(rand));
}

void TMainForm::MaakMenuBalk() {
  // F10 opens the first menu, as on other desktops; pressed again while a
  // menu is open (the accessibility bridge sends a key a second time), it
  // leaves the open menu alone.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
  f10->setContext(Qt::WindowShortcut);
  connect(f10, &QShortcut::activated, this, [this] {
    if (!MainMenu1->actions().isEmpty() && !MainMenu1->activeAction()) {
      MainMenu1->setActiveAction(MainMenu1->actions().first());
    }
  });
  const std::vector<MenuItem>& menu = kwis_->Beeld.MainMenu1;
  for (std::size_t i = 0; i < menu.size(); ++i) {
    const MenuItem& item = menu[i];
    switch (item.Type) {
      case MenuItem::Soort::Categorie:
        if (item.Items.empty()) {
          QAction* actie = MainMenu1->addAction(MenuTekst(item.Caption));
          connect(actie, &QAction::triggered, this, [this, i] { MenuItemClick(i, -1); });
          menuActies_.push_back({actie, i, -1});
        } else {
          QMenu* uitklap = MainMenu1->addMenu(MenuTekst(item.Caption));
          // Opening the drop-down chooses the category.
          connect(uitklap, &QMenu::aboutToShow, this, [this, i] { MenuItemClick(i, -1); });
          menuActies_.push_back({uitklap->menuAction(), i, -1});
          for (std::size_t j = 0; j < item.Items.size(); ++j) {
            QAction* actie = uitklap->addAction(MenuTekst(item.Items[j].Caption));
            const auto onderwerp = static_cast<std::ptrdiff_t>(j);
            connect(actie, &QAction::triggered, this, [this, i, onderwerp] { MenuItemClick(i, onderwerp); });
            menuActies_.push_back({actie, i, onderwerp});
          }
        }
        break;
      case MenuItem::Soort::Help: {
        MaakOptiesMenu();
        QMenu* help = MainMenu1->addMenu(MenuTekst(item.Caption));
        help->setObjectName(QStringLiteral("Help"));
        for (const MenuItem& sub : item.Items) {
          QAction* actie = help->addAction(MenuTekst(sub.Caption));
          if (sub.Type == MenuItem::Soort::Info) {
            actie->setObjectName(QStringLiteral("Info"));
            connect(actie, &QAction::triggered, this, &TMainForm::InfoClick);
          } else if (sub.Type == MenuItem::Soort::Handleiding) {
            actie->setObjectName(QStringLiteral("Handleiding"));
            connect(actie, &QAction::triggered, this, &TMainForm::HandleidingClick);
          }
        }
        break;
      }
      case MenuItem::Soort::Onderwerp:
      case MenuItem::Soort::Info:
      case MenuItem::Soort::Handleiding:
        break;
    }
  }
}

void TMainForm::VerbindGebeurtenissen() {
  connect(NaamSpeler1Edit, &QLineEdit::textChanged, this, [this](const QString& tekst) {
    Voer([&] {
      kwis_->Beeld.NaamSpeler1Edit.Tekst = AlsBytes(tekst);
      kwis_->ToonStartKwisKnop();
    });
  });
  // The second name applies the start button's rule as well, so that a name
  // typed after the subject was chosen takes effect at once.
  connect(NaamSpeler2Edit, &QLineEdit::textChanged, this, [this](const QString& tekst) {
    Voer([&] {
      kwis_->Beeld.NaamSpeler2Edit.Tekst = AlsBytes(tekst);
      kwis_->ToonStartKwisKnop();
    });
  });
  // Enter in a name box moves on, as Tab does.
  for (QLineEdit* naam : {NaamSpeler1Edit, NaamSpeler2Edit}) {
    connect(naam, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  }
  connect(AantalSpelersRadioGroup, &KeuzeGroep::gekozen, this, [this](int index) {
    Voer([&] {
      kwis_->Beeld.AantalSpelersRadioGroup = index;
      kwis_->AantalSpelersRadioGroupClick();
    });
  });
  connect(HerhaalFoutenCheckBox, &QCheckBox::toggled, this,
          [this](bool aan) { kwis_->Beeld.HerhaalFoutenCheckBox = aan; });

  const auto klik = [this](Tekstlabel* label, Kwis::Antwoord antwoord) {
    connect(label, &Tekstlabel::geklikt, this, [this, label, antwoord] {
      if (!label->isEnabled()) return;
      Voer([&] { kwis_->LabelaClick(antwoord); });
    });
  };
  klik(Labela, Kwis::Labela);
  klik(Labelb, Kwis::Labelb);
  klik(Labelc, Kwis::Labelc);
  connect(Labela, &Tekstlabel::muisBeweegt, this, [this] { Voer([&] { kwis_->PanellabaMouseMove(); }); });
  connect(Labelb, &Tekstlabel::muisBeweegt, this, [this] { Voer([&] { kwis_->PanellabbMouseMove(); }); });
  connect(Labelc, &Tekstlabel::muisBeweegt, this, [this] { Voer([&] { kwis_->PanellabcMouseMove(); }); });

  connect(StartKwisButton, &QPushButton::clicked, this, [this] { Voer([&] { kwis_->StartKwisButtonClick(); }); });
  connect(StopProgrammaBitBtn, &QPushButton::clicked, this,
          [this] { Voer([&] { kwis_->StopProgrammaBitBtnClick(); }); });
  connect(VolgendeVraagBitBtn, &QPushButton::clicked, this,
          [this] { Voer([&] { kwis_->VolgendeVraagBitBtnClick(); }); });
  connect(StopDezeRondeBitBtn, &QPushButton::clicked, this,
          [this] { Voer([&] { kwis_->StopDezeRondeBitBtnClick(); }); });
  connect(RupsTimer, &QTimer::timeout, this, [this] {
    // The game may stop the animation inside a handler that shows a modal
    // box; the timer runs on in that box's event loop until the handler has
    // returned, and its ticks then belong to no animation.
    if (!kwis_->Beeld.RupsTimer) {
      RupsTimer->stop();
      return;
    }
    Voer([&] { kwis_->RupsTimerTimer(); });
  });

  // Keys: the game decides what each does.
  new ToetsFilter(this, [this](const Toetsdruk& druk) {
    Toetsgevolg gevolg = Toetsgevolg::Niets;
    try {
      gevolg = kwis_->Toetsaanslag(druk);
    } catch (const std::exception& e) {
      platform_->Melding("Fout", e.what());
    }
    if (gevolg != Toetsgevolg::Geen) Render();
    return gevolg;
  });
  // A click on the question reads it again.
  connect(Labelvraag, &Tekstlabel::geklikt, this, [this] { Voer([&] { kwis_->LeesOpnieuw(); }); });
}

template <typename F>
void TMainForm::Voer(F&& gebeurtenis) {
  try {
    gebeurtenis();
  } catch (const std::exception& e) {
    platform_->Melding("Fout", e.what());
  }
  Render();
}

void TMainForm::MenuItemClick(std::size_t categorie, std::ptrdiff_t onderwerp) {
  Voer([&] {
    const MenuItem& categorieItem = kwis_->Beeld.MainMenu1.at(categorie);
    // A copy: the game may change the menu's view model while it handles it.
    const MenuItem item =
        onderwerp < 0 ? categorieItem : categorieItem.Items.at(static_cast<std::size_t>(onderwerp));
    kwis_->MenuItemClick(item);
  });
}

void TMainForm::MaakOptiesMenu() {
  QMenu* opties = MainMenu1->addMenu(QString::fromUtf8(OptiesMenu.data(), static_cast<qsizetype>(OptiesMenu.size())));
  opties->setObjectName(QStringLiteral("Opties"));
  opties->setToolTipsVisible(true);
  VragenVoorlezenItem = opties->addAction(QStringLiteral("Vragen voorlezen"));
  VragenVoorlezenItem->setObjectName(QStringLiteral("VragenVoorlezenItem"));
  VragenVoorlezenItem->setCheckable(true);
  VragenVoorlezenItem->setShortcut(QKeySequence(Qt::Key_F9));
  VragenVoorlezenItem->setShortcutContext(Qt::WindowShortcut);
  connect(VragenVoorlezenItem, &QAction::toggled, this, &TMainForm::VragenVoorlezenClick);
  LangzaamVoorlezenItem = opties->addAction(QStringLiteral("Langzaam voorlezen"));
  LangzaamVoorlezenItem->setObjectName(QStringLiteral("LangzaamVoorlezenItem"));
  LangzaamVoorlezenItem->setCheckable(true);
  connect(LangzaamVoorlezenItem, &QAction::toggled, this, [this](bool aan) {
    if (spraak_) spraak_->ZetTempo(aan ? Spraak::Langzaam : 0.0);
  });
  GrootSchermItem = opties->addAction(QStringLiteral("Groot scherm"));
  GrootSchermItem->setObjectName(QStringLiteral("GrootSchermItem"));
  GrootSchermItem->setCheckable(true);
  GrootSchermItem->setShortcut(QKeySequence(Qt::Key_F11));
  GrootSchermItem->setShortcutContext(Qt::WindowShortcut);
  connect(GrootSchermItem, &QAction::toggled, this, &TMainForm::GrootSchermClick);
}

void TMainForm::VragenVoorlezenClick(bool aan) {
  if (aan && !spraak_) {
    spraak_ = new Spraak(this);
    connect(spraak_, &Spraak::klaar, this, [this](bool beschikbaar, const QString& reden) {
      VragenVoorlezenItem->setText(QStringLiteral("Vragen voorlezen"));
      if (beschikbaar) {
        // English words of an English subject then come in the Dutch voice.
        const QString uitleg = spraak_->EngelseStem().isEmpty()
                                   ? QStringLiteral("Er is geen Engelse stem: Engelse woorden leest de Nederlandse stem voor.")
                                   : QString();
        VragenVoorlezenItem->setToolTip(uitleg);
        VragenVoorlezenItem->setStatusTip(uitleg);
        return;
      }
      // No Dutch voice: the option says why, once, and the quiz goes on
      // silently.
      stem_->ZetSpraak(nullptr);
      {
        const QSignalBlocker blokkeer(VragenVoorlezenItem);
        VragenVoorlezenItem->setChecked(false);
      }
      for (QAction* item : {VragenVoorlezenItem, LangzaamVoorlezenItem}) {
        item->setEnabled(false);
        item->setToolTip(reden);
        item->setStatusTip(reden);
      }
      Voer([&] { kwis_->ZetVoorlezen(false); });
      platform_->Melding("Vragen voorlezen", reden.toStdString());
    });
    stem_->ZetSpraak(spraak_);
    if (LangzaamVoorlezenItem->isChecked()) spraak_->ZetTempo(Spraak::Langzaam);
    // The first start lists every voice there is, which can take a while.
    VragenVoorlezenItem->setText(QStringLiteral("Vragen voorlezen (even geduld…)"));
    spraak_->Start();
  }
  Voer([&] { kwis_->ZetVoorlezen(aan); });
}

// The teacher's guide in a window of its own, beside the quiz; a second
// click brings the open one to the front.
void TMainForm::HandleidingClick() {
  if (!handleiding_) handleiding_ = MaakHandleiding(this);
  handleiding_->show();
  handleiding_->raise();
  handleiding_->activateWindow();
}

void TMainForm::InfoClick() {
  // With Groot scherm the dialog grows with the panel, as far as the screen
  // holds it.
  QScreen* scherm = screen();
  const double dpi = scherm ? scherm->logicalDotsPerInch() : 96.0;
  const QSize ruimte = scherm ? scherm->availableGeometry().size() : QSize(1024, 768);
  TQuizInfo QuizInfo(this, dpi * TQuizInfo::Vergroting(schaal_, ruimte, dpi));
  QuizInfo.exec();
}

void TMainForm::Render() {
  const KwisBeeld& b = kwis_->Beeld;
  const bool lezer = SchermlezerActief();

  // Names before the focus moves, so that a screen reader speaks a control
  // that gets the focus under its new name.
  BenoemBesturingen(*this, *kwis_);

  // Hide the screen that goes before showing the one that comes, so that
  // the panels that fill MainPanel never share it.
  const std::pair<QWidget*, const Besturing*> schermen[] = {{StartPanel, &b.StartPanel},
                                                            {VraagEnAntwoordPanel, &b.VraagEnAntwoordPanel},
                                                            {ControllPanel, &b.ControllPanel},
                                                            {ScorePanel, &b.ScorePanel}};
  for (const auto& [w, staat] : schermen) {
    if (!staat->Zichtbaar) ZetStaat(w, *staat);
  }
  for (const auto& [w, staat] : schermen) {
    if (!staat->Zichtbaar) continue;
    // With a screen reader the verdict line must be able to take the focus
    // once the question is answered: the question's panel stays enabled and
    // the answers are disabled each on its own.
    if (lezer && w == VraagEnAntwoordPanel) {
      ZetStaat(w, Besturing{true, true});
    } else {
      ZetStaat(w, *staat);
    }
  }

  ZetInvoer(NaamSpeler1Edit, b.NaamSpeler1Edit);
  ZetInvoer(NaamSpeler2Edit, b.NaamSpeler2Edit);
  AantalSpelersRadioGroup->ZetItemIndex(b.AantalSpelersRadioGroup);
  if (HerhaalFoutenCheckBox->isChecked() != b.HerhaalFoutenCheckBox) {
    const QSignalBlocker blokkeer(HerhaalFoutenCheckBox);
    HerhaalFoutenCheckBox->setChecked(b.HerhaalFoutenCheckBox);
  }
  ZetTekst(GekozenCategorieLabel, b.GekozenCategorieLabel);
  ZetStaat(StartKwisButton, b.StartKwisButton);

  ZetTekst(KwisCategorieLabel, b.KwisCategorieLabel);
  ZetTekst(Labelvraag, b.Labelvraag);
  const std::tuple<Paneel*, Tekstlabel*, const AntwoordPaneel*, const AntwoordLabel*, QString> antwoorden[] = {
      {Panellaba, Labela, &b.Panellaba, &b.Labela, QStringLiteral("A")},
      {Panellabb, Labelb, &b.Panellabb, &b.Labelb, QStringLiteral("B")},
      {Panellabc, Labelc, &b.Panellabc, &b.Labelc, QStringLiteral("C")}};
  VolgSchermlezer(lezer);
  for (const auto& [paneel, label, paneelStaat, labelStaat, letter] : antwoorden) {
    Besturing staat = *paneelStaat;
    if (lezer) staat.Ingeschakeld = staat.Ingeschakeld && b.VraagEnAntwoordPanel.Ingeschakeld;
    ZetStaat(paneel, staat);
    paneel->ZetBinnen(AlsBevel(paneelStaat->Binnen));
    ZetTekst(label, *labelStaat);
    label->ZetKleur(AlsKleur(labelStaat->Achtergrond));
    label->ZetLetter(b.AntwoordLetters ? letter : QString());
  }
  ZetTekst(KwisInfoLabel, b.KwisInfoLabel);

  ZetTekst(AantalVragenPanel, b.AantalVragenPanel);
  ZetTekst(NogTeDoenPanel, b.NogTeDoenPanel);
  ZetTekst(NaamSpeler1Panel, b.NaamSpeler1Panel);
  ZetTekst(AantalGoedSpeler1Panel, b.AantalGoedSpeler1Panel);
  ZetTekst(AantalFoutSpeler1Panel, b.AantalFoutSpeler1Panel);
  ZetTekst(NaamSpeler2Panel, b.NaamSpeler2Panel);
  ZetTekst(AantalGoedSpeler2Panel, b.AantalGoedSpeler2Panel);
  ZetTekst(AantalFoutSpeler2Panel, b.AantalFoutSpeler2Panel);
  ZetStaat(VolgendeVraagBitBtn, b.VolgendeVraagBitBtn);
  VolgFocus();

  ZetStaat(GrotPanel2, b.GrotPanel2);
  ZetTekst(NaamSpeler1Label, b.NaamSpeler1Label);
  ZetTekst(NaamSpeler2Label, b.NaamSpeler2Label);
  ZetPlaats(GrotImage1a, b.GrotImage1a, schaal_);
  ZetPlaats(GrotImage1b, b.GrotImage1b, schaal_);
  ZetPlaats(GrotImage2a, b.GrotImage2a, schaal_);
  ZetPlaats(GrotImage2b, b.GrotImage2b, schaal_);
  // The caterpillar's two frames take turns at every tick of its crawl.
  // While a screen reader listens they are hidden where they stand, so that
  // a tick tells it nothing.
  const std::pair<Afbeelding*, const Plaatje*> rupsen[] = {{Rups1Speler1, &b.Rups1Speler1},
                                                          {Rups2Speler1, &b.Rups2Speler1},
                                                          {Rups1Speler2, &b.Rups1Speler2},
                                                          {Rups2Speler2, &b.Rups2Speler2}};
  for (const auto& [w, staat] : rupsen) {
    Plaatje plaats = *staat;
    if (lezer) plaats.Zichtbaar = true;
    w->ZetVerborgen(lezer && !staat->Zichtbaar);
    ZetPlaats(w, plaats, schaal_);
  }

  for (const MenuActie& m : menuActies_) {
    const MenuItem& categorie = b.MainMenu1.at(m.categorie);
    const MenuItem& item =
        m.onderwerp < 0 ? categorie : categorie.Items.at(static_cast<std::size_t>(m.onderwerp));
    m.actie->setEnabled(item.Enabled);
  }

  // The caterpillar timer follows the view model; one that runs already
  // keeps its rhythm.
  if (b.RupsTimer && !RupsTimer->isActive()) RupsTimer->start();
  if (!b.RupsTimer && RupsTimer->isActive()) RupsTimer->stop();

  if (b.Sluiten && !sluitGevraagd_) {
    sluitGevraagd_ = true;
    close();
  }
}

void TMainForm::ZetTabVolgorde() {
  QWidget* volgorde[] = {NaamSpeler1Edit,
                         NaamSpeler2Edit,
                         AantalSpelersRadioGroup->Knop(0),
                         AantalSpelersRadioGroup->Knop(1),
                         HerhaalFoutenCheckBox,
                         GekozenCategorieLabel,
                         StartKwisButton,
                         StopProgrammaBitBtn,
                         Labelvraag,
                         Labela,
                         Labelb,
                         Labelc,
                         KwisInfoLabel,
                         VolgendeVraagBitBtn,
                         StopDezeRondeBitBtn};
  // Qt leaves the order alone for a control that takes no focus at all.
  QWidget* vorige = nullptr;
  for (QWidget* w : volgorde) {
    if (w->focusPolicy() == Qt::NoFocus) continue;
    if (vorige) setTabOrder(vorige, w);
    vorige = w;
  }
}

void TMainForm::VolgSchermlezer(bool lezer) {
  const KwisBeeld& b = kwis_->Beeld;
  // The labels take the focus while a screen reader listens; the verdict
  // line and the chosen subject only while they say something.
  bool anders = false;
  const auto neemtFocus = [lezer, &anders](Tekstlabel* l, bool ja) {
    const Qt::FocusPolicy beleid = lezer && ja ? Qt::StrongFocus : Qt::NoFocus;
    if (l->focusPolicy() == beleid) return;
    if (beleid == Qt::NoFocus && l->hasFocus()) l->clearFocus();
    l->setFocusPolicy(beleid);
    anders = true;
  };
  for (Tekstlabel* l : {Labelvraag, Labela, Labelb, Labelc}) neemtFocus(l, true);
  neemtFocus(KwisInfoLabel, !b.KwisInfoLabel.Tekst.empty());
  neemtFocus(GekozenCategorieLabel, !b.GekozenCategorieLabel.Tekst.empty());
  if (anders) ZetTabVolgorde();

  // What the child has to hear next gets the focus: the question when it is
  // shown, the verdict when it is given, the subject when it is chosen, the
  // name box when the start screen is back.
  const bool startScherm = b.StartPanel.Zichtbaar;
  const bool vraagOpen = b.VraagEnAntwoordPanel.Zichtbaar && b.VraagEnAntwoordPanel.Ingeschakeld;
  const bool beantwoord = b.VraagEnAntwoordPanel.Zichtbaar && !b.VraagEnAntwoordPanel.Ingeschakeld;
  if (lezer) {
    if (vraagOpen && !lezerVraagOpen_) {
      Labelvraag->setFocus(Qt::OtherFocusReason);
    } else if (beantwoord && !lezerBeantwoord_ && !b.KwisInfoLabel.Tekst.empty()) {
      KwisInfoLabel->setFocus(Qt::OtherFocusReason);
    } else if (startScherm && !lezerStartScherm_) {
      NaamSpeler1Edit->setFocus(Qt::OtherFocusReason);
    } else if (startScherm && b.GekozenCategorieLabel.Tekst != lezerOnderwerp_ && !b.GekozenCategorieLabel.Tekst.empty()) {
      GekozenCategorieLabel->setFocus(Qt::OtherFocusReason);
    }
  }
  lezerVraagOpen_ = vraagOpen;
  lezerBeantwoord_ = beantwoord;
  lezerStartScherm_ = startScherm;
  lezerOnderwerp_ = b.GekozenCategorieLabel.Tekst;
}

void TMainForm::VolgFocus() {
  const KwisBeeld& b = kwis_->Beeld;
  // While the start button is disabled, Tab passes it over: the button
  // after it, which ends the program, is then out of Tab's reach, so that a
  // child tabbing through the start screen never lands on it by accident.
  StopProgrammaBitBtn->setFocusPolicy(kwis_->StopProgrammaMetTab() ? Qt::StrongFocus : Qt::ClickFocus);

  // Once the game has ended the choice of a stop button made with Tab (an
  // answer ends it), the keyboard focus that is on the quiz screen goes to
  // the next-question button once it is back, so that Enter means "next"
  // again. Where no control had the focus, none gets it: the keys are the
  // quiz's anyway.
  const bool beantwoord = b.VraagEnAntwoordPanel.Zichtbaar && !b.VraagEnAntwoordPanel.Ingeschakeld;
  if (beantwoord && !wasBeantwoord_ && !kwis_->TabGekozen) {
    QWidget* focus = focusWidget();
    focusNaarVolgende_ = focus && (focus == StopDezeRondeBitBtn || focus == VolgendeVraagBitBtn);
    if (focus == StopDezeRondeBitBtn) focus->clearFocus();
  }
  if (!beantwoord) focusNaarVolgende_ = false;
  wasBeantwoord_ = beantwoord;
  if (focusNaarVolgende_ && b.VolgendeVraagBitBtn.Ingeschakeld) {
    focusNaarVolgende_ = false;
    VolgendeVraagBitBtn->setFocus(Qt::OtherFocusReason);
  }
}

void TMainForm::closeEvent(QCloseEvent* e) {
  RupsTimer->stop();
  try {
    kwis_->FormClose();
  } catch (const std::exception&) {
    // Nothing is saved at close; the window closes all the same.
  }
  e->accept();
}

void TMainForm::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  PasVinkvakAan();
  if (eersteKeerGetoond_) {
    eersteKeerGetoond_ = false;
    // Once shown, the frame's size is known: fit the frame to the work area,
    // now and whenever the work area changes (a panel added or moved). A
    // maximized window is fitted by the window manager itself.
    const auto pasAan = [this] {
      if (!isMaximized() && !isFullScreen()) VulWerkgebied();
    };
    QTimer::singleShot(0, this, pasAan);
    if (QScreen* scherm = QGuiApplication::primaryScreen()) {
      connect(scherm, &QScreen::availableGeometryChanged, this, pasAan);
    }
  }
}

bool TMainForm::eventFilter(QObject* object, QEvent* event) {
  // The enlarged panel follows the window's size.
  if (object == oppervlak_ && event->type() == QEvent::Resize && GrootSchermItem && GrootSchermItem->isChecked()) {
    PasGrootSchermAan();
  }
  if (event->type() == QEvent::MouseMove) {
    auto* w = qobject_cast<QWidget*>(object);
    const bool antwoordRand = object == Panellaba || object == Panellabb || object == Panellabc;
    if ((object == oppervlak_ || antwoordRand) && w && w->isEnabled()) {
      Voer([&] { kwis_->FormMouseMove(); });
    }
  }
  return QMainWindow::eventFilter(object, event);
}

}  // namespace quiz
