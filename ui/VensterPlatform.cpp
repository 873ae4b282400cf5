#include "ui/VensterPlatform.h"

#include "core/Tekst.h"

#include <QMessageBox>
#include <QPushButton>

namespace quiz {

QString Weergave(std::string_view bytes) {
  QString tekst = QString::fromStdString(NaarUtf8(bytes));
  tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return tekst;
}

namespace {

int ToonVraag(QWidget* venster, std::string_view titel, std::string_view tekst, QMessageBox::StandardButtons knoppen,
              QMessageBox::StandardButton standaard) {
  QMessageBox box(QMessageBox::NoIcon, Weergave(titel), Weergave(tekst), knoppen, venster);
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
