#include "ui/VensterPlatform.h"

#include "core/Tekst.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace quiz {

QString Weergave(std::string_view bytes) {
  QString tekst = QString::fromStdString(NaarUtf8(bytes));
  tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return tekst;
}

int TitelBreedte(const QString& titel, const QFont& font) {
  QFont vet = font;
  vet.setBold(true);
  if (vet.pointSizeF() > 0) {
    vet.setPointSizeF(vet.pointSizeF() * 1.25);
  } else {
    vet.setPixelSize(vet.pixelSize() * 5 / 4);
  }
  // Room for the title bar's icon and its three buttons on either side.
  return QFontMetrics(vet).horizontalAdvance(titel) + 4 * QFontMetrics(vet).height() + 40;
}

QFont VergrootFont(QFont font, double factor) {
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * factor);
  } else {
    font.setPixelSize(qRound(font.pixelSize() * factor));
  }
  return font;
}

namespace {

// A message box whose buttons alone answer it when it asks Yes or No:
// Escape and the title bar's close box do nothing then.
class Berichtvenster : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (MoetKiezen() && e->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    if (MoetKiezen()) {
      e->ignore();
      return;
    }
    QMessageBox::closeEvent(e);
  }

 private:
  bool MoetKiezen() const { return button(QMessageBox::No) != nullptr; }
};

// Makes `box` at least as wide as a window manager needs to show `titel`
// whole in a bold title bar beside its buttons; the box itself only allows
// for the title in the application's font.
void RuimteVoorTitel(QMessageBox& box, const QString& titel) {
  auto* rooster = qobject_cast<QGridLayout*>(box.layout());
  if (!rooster) return;
  rooster->addItem(new QSpacerItem(TitelBreedte(titel, box.font()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                   rooster->rowCount(), 0, 1, rooster->columnCount());
}

int ToonVraag(QWidget* venster, std::string_view titel, std::string_view tekst, QMessageBox::StandardButtons knoppen,
              QMessageBox::StandardButton standaard) {
  Berichtvenster box(QMessageBox::NoIcon, Weergave(titel), Weergave(tekst), knoppen, venster);
  // On an enlarged window (Groot scherm) the box is enlarged with it.
  const double schaal = venster ? venster->property("quizSchaal").toDouble() : 0.0;
  if (schaal > 1.0) box.setFont(VergrootFont(box.font(), schaal));
  RuimteVoorTitel(box, box.windowTitle());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(standaard);
  // The buttons speak Dutch, as the rest of the program does.
  if (auto* ja = box.button(QMessageBox::Yes)) ja->setText(QStringLiteral("&Ja"));
  if (auto* nee = box.button(QMessageBox::No)) nee->setText(QStringLiteral("&Nee"));
  if (auto* ok = box.button(QMessageBox::Ok)) ok->setText(QStringLiteral("OK"));
  return box.exec();
}

}  // namespace

void VensterPlatform::Melding(std::string_view titel, std::string_view tekst) {
  ToonVraag(venster_, titel, tekst, QMessageBox::Ok, QMessageBox::Ok);
}

bool VensterPlatform::JaNee(std::string_view titel, std::string_view tekst) {
  return ToonVraag(venster_, titel, tekst, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace quiz
