// Shared by the window tests: a scripted platform and a program folder with
// a menu file and question files of the test's own.
#pragma once

#include "core/Platform.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <QtMath>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quiz {

// Draws and Yes/No answers come from queues (0 and Yes when empty); every
// message and question is recorded as "title|text". `BijMelding` can act on
// a message, e.g. throw or look at the window.
struct GescriptPlatform : Platform {
  std::deque<int> Trekkingen;
  std::deque<bool> JaNeeAntwoorden;
  std::vector<std::string> Meldingen;
  std::vector<std::string> Vragen;
  std::function<int(int)> Trek;  // overrides the queue when set
  std::function<void()> BijJaNee;  // runs while a Yes/No question is open

  void Melding(std::string_view titel, std::string_view tekst) override {
    Meldingen.push_back(std::string(titel) + "|" + std::string(tekst));
  }
  bool JaNee(std::string_view titel, std::string_view tekst) override {
    Vragen.push_back(std::string(titel) + "|" + std::string(tekst));
    if (BijJaNee) BijJaNee();
    if (JaNeeAntwoorden.empty()) return true;
    const bool ja = JaNeeAntwoorden.front();
    JaNeeAntwoorden.pop_front();
    return ja;
  }
  int Willekeurig(int grens) override {
    if (Trek) return Trek(grens);
    int r = 0;
    if (!Trekkingen.empty()) {
      r = Trekkingen.front();
      Trekkingen.pop_front();
    }
    return r < grens ? r : 0;
  }
};

// Writes a file of the test's own.
inline void Schrijf(const QString& pad, const QByteArray& inhoud) {
  QFile f(pad);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(inhoud);
}

// A program folder: `quiz` (never run) with MENUS/MENUS.TXT and DATA/*.txt
// written from the given contents.
class ProgrammaMap {
 public:
  ProgrammaMap(const QByteArray& menu, const std::map<QString, QByteArray>& vragen) {
    QDir map(dir_.path());
    map.mkdir(QStringLiteral("MENUS"));
    map.mkdir(QStringLiteral("DATA"));
    Schrijf(map.filePath(QStringLiteral("MENUS/MENUS.TXT")), menu);
    for (const auto& [naam, inhoud] : vragen) Schrijf(map.filePath(QStringLiteral("DATA/") + naam), inhoud);
  }

  std::string ExeNaam() const { return QDir(dir_.path()).filePath(QStringLiteral("quiz")).toStdString(); }
  QString Pad(const QString& naam) const { return QDir(dir_.path()).filePath(naam); }

  // `aantal` lines "goed N;fout1 N;fout2 N;vraag N".
  static QByteArray Vragen(int aantal) {
    QByteArray inhoud;
    for (int i = 0; i < aantal; ++i) {
      const QByteArray n = QByteArray::number(i);
      inhoud += "goed " + n + ";fout1 " + n + ";fout2 " + n + ";vraag " + n + "\r\n";
    }
    return inhoud;
  }

 private:
  QTemporaryDir dir_;
};

// A grab holds screen pixels; these read it in the layout's pixels, taking
// the middle of the screen pixels that show a layout pixel.
inline QColor KleurOp(const QImage& beeld, QPoint p) {
  const qreal d = beeld.devicePixelRatio();
  return beeld.pixelColor(qFloor((p.x() + 0.5) * d), qFloor((p.y() + 0.5) * d));
}

// Whether the picture `bron`, shown in `vak` (in the layout's pixels of the
// grabbed window), stands in the grab `beeld` as pixel art: enlarged to the
// screen pixels by repeating pixels, never by blending neighbours, so every
// screen pixel where the picture is opaque has exactly one of its colours.
// At a fractional density the picture's last screen row or column may fall
// outside its widget and is not looked at. Returns the first mismatch.
inline QString PixelKunstFout(const QImage& beeld, QRect vak, const QImage& bron) {
  const qreal d = beeld.devicePixelRatio();
  const int x0 = qRound(vak.x() * d), y0 = qRound(vak.y() * d);
  const QImage blokken = bron.scaled(qRound(vak.width() * d), qRound(vak.height() * d), Qt::IgnoreAspectRatio,
                                     Qt::FastTransformation);
  const int b = std::min(blokken.width(), qFloor((vak.x() + vak.width()) * d) - x0);
  const int h = std::min(blokken.height(), qFloor((vak.y() + vak.height()) * d) - y0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < b; ++x) {
      const QRgb verwacht = blokken.pixel(x, y);
      if (qAlpha(verwacht) != 255) continue;
      const QRgb scherm = beeld.pixel(x0 + x, y0 + y);
      if ((scherm & 0xffffff) != (verwacht & 0xffffff)) {
        return QStringLiteral("screen pixel (%1, %2) of the picture is #%3, the picture has #%4 there")
            .arg(x)
            .arg(y)
            .arg(scherm & 0xffffff, 6, 16, QLatin1Char('0'))
            .arg(verwacht & 0xffffff, 6, 16, QLatin1Char('0'));
      }
    }
  }
  return {};
}

}  // namespace quiz
