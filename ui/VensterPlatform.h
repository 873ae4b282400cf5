// The platform of the real program: Qt message boxes and the clock-seeded
// random draw.
#pragma once

#include "core/Platform.h"

#include <QFont>
#include <QString>

#include <string_view>

class QFont;
class QWidget;

namespace quiz {

// A text of core (UTF-8 or Windows-1252 bytes) as the window shows it; a
// carriage return, alone or before a line feed, starts a new line.
QString Weergave(std::string_view bytes);

// The width a message box needs so that a window manager shows `titel`
// whole in its title bar, beside the bar's icon and buttons; `font` is the
// box's own font, the bar's is taken as a bold one a quarter larger.
int TitelBreedte(const QString& titel, const QFont& font);

// `font` enlarged by `factor`, in points or in pixels as it is given.
QFont VergrootFont(QFont font, double factor);

class VensterPlatform : public Platform {
 public:
  // The message boxes are modal to `venster`, which may be null.
  explicit VensterPlatform(QWidget* venster = nullptr) : venster_(venster) {}

  void Melding(std::string_view titel, std::string_view tekst) override;
  bool JaNee(std::string_view titel, std::string_view tekst) override;
  int Willekeurig(int grens) override { return toeval_.Trek(grens); }

 private:
  QWidget* venster_;
  KlokToeval toeval_;
};

}  // namespace quiz
