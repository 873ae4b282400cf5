#include "ui/Kwisinfo.h"

#include "ui/Besturingen.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace quiz {
namespace {

const QColor Zilver(192, 192, 192);

// The green check mark of the OK button, `zijde` pixels square.
QPixmap Vinkje(int zijde) {
  QPixmap beeld(zijde, zijde);
  beeld.fill(Qt::transparent);
  QPainter p(&beeld);
  p.setRenderHint(QPainter::Antialiasing);
  const double z = zijde;
  QPainterPath vink;
  vink.moveTo(0.08 * z, 0.52 * z);
  vink.lineTo(0.38 * z, 0.84 * z);
  vink.lineTo(0.94 * z, 0.18 * z);
  p.setPen(QPen(QColor(0, 128, 0), std::max(2.0, 0.17 * z), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(vink);
  return beeld;
}

}  // namespace

int TQuizInfo::Geschaald(int waarde, double dpi) { return static_cast<int>(std::lround(waarde * dpi / 120.0)); }

double TQuizInfo::Vergroting(double schaal, QSize ruimte, double dpi) {
  const double breedte = Geschaald(405, dpi);
  const double hoogte = Geschaald(260, dpi);
  const double past = std::min(ruimte.width() / breedte, ruimte.height() / hoogte) * 0.95;
  return std::max(1.0, std::min(schaal, past));
}

TQuizInfo::TQuizInfo(QWidget* ouder, double dpi) : QDialog(ouder) {
  QScreen* scherm = ouder ? ouder->screen() : QGuiApplication::primaryScreen();
  if (dpi <= 0) dpi = scherm ? scherm->logicalDotsPerInch() : 96.0;
  const auto s = [dpi](int waarde) { return Geschaald(waarde, dpi); };
  const auto rect = [&s](int left, int top, int width, int height) {
    return QRect(s(left), s(top), s(width), s(height));
  };

  setObjectName(QStringLiteral("QuizInfo"));
  setWindowTitle(QStringLiteral("Info"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  setFixedSize(s(405), s(260));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Button));
  setPalette(pal);
  setAutoFillBackground(true);
  setFont(Arial(s(15), true));

  Panel1 = new Paneel(this, QStringLiteral("Panel1"));
  Panel1->setGeometry(rect(10, 10, 383, 191));
  Panel1->ZetBevels(BevelStijl::Verlaagd, BevelStijl::Verhoogd, 1);
  Panel1->ZetKleur(Zilver);

  ProgramIcon = new Afbeelding(Panel1, QStringLiteral("ProgramIcon"), QStringLiteral(":/icoon.xpm"), false);
  // The icon is scaled smoothly with the dialog, straight to the screen's
  // pixels.
  ProgramIcon->ZetSchaal(dpi / 120.0, true);
  ProgramIcon->move(rect(10, 10, 32, 32).topLeft());

  const auto label = [&](const char* naam, const QString& tekst, QRect vak) {
    auto* l = new Tekstlabel(Panel1, QString::fromLatin1(naam), tekst);
    l->setGeometry(vak);
    return l;
  };
  ProductName = label("ProductName", QStringLiteral("ZIVANTO Educatieve Programma's"), rect(70, 44, 307, 23));
  Version = label("Version", QStringLiteral("Quiz"), rect(70, 74, 91, 23));
  Notice = label("Notice", QStringLiteral("\u00A9 2026 ZIVANTO"), rect(10, 156, 183, 23));
  Label1 = label("Label1", QStringLiteral("Versie 1.0"), rect(70, 104, 91, 23));
  Label2 = label("Label2", QStringLiteral("ZIVANTO"), rect(70, 14, 91, 23));

  const QRect knopVak = rect(147, 215, 96, 33);
  OKButton = new PlaatjesKnop(this, QStringLiteral("OKButton"), Vinkje(s(18)), QStringLiteral("OK"),
                              std::max(1, s(2)));
  OKButton->setGeometry(knopVak);
  OKButton->setDefault(true);
  OKButton->setFocus();
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  // Centred on the screen.
  if (scherm) move(scherm->geometry().center() - QPoint(width() / 2, height() / 2));
}

void TQuizInfo::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace quiz
