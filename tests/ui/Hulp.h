// Shared by the window tests: a scripted platform and a program folder with
// a menu file and question files of the test's own.
#pragma once

#include "core/Platform.h"

#include <QDir>
#include <QFile>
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
  static void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
  }

  QTemporaryDir dir_;
};

}  // namespace quiz
