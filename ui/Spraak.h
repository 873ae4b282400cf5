// Reading aloud with Qt TextToSpeech on the desktop's speech service
// (speech-dispatcher), in Dutch. The engine lives on a thread of its own:
// a speech service that hangs can block its calls for a long time, and the
// window must never wait for it.
#pragma once

#include "core/Platform.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <utility>

class QThread;
class QTimer;

namespace quiz {

class SpraakWerker;

class Spraak : public QObject {
  Q_OBJECT

 public:
  explicit Spraak(QObject* ouder = nullptr);
  ~Spraak() override;

  // Starts the engine; `klaar` follows. Until then, texts wait in order.
  void Start();
  // Queues a text in `taal`; the texts of one event are said in their
  // order once the window's event is done, each run of one language as one
  // utterance in that language's voice.
  void Zeg(const QString& tekst, Taal taal = Taal::Nederlands);
  // Cuts off what is being said and what waits.
  void Stop();
  // The speaking rate from the next utterance on: 0 is the voice's own,
  // Langzaam slower, for a child who needs time to follow.
  void ZetTempo(double tempo);
  static constexpr double Langzaam = -0.4;

  bool Beschikbaar() const { return beschikbaar_; }
  QString Stem() const { return stem_; }  // "name (locale)" of the voice in use
  // "name (locale)" of the voice for English, empty when there is none and
  // English is read by the Dutch voice.
  QString EngelseStem() const { return engelseStem_; }

  // Seconds without an answer from the speech service after which it counts
  // as absent. Generous: the first start lists every voice of every
  // language (over 13,000 with espeak-ng), which takes 5 to 10 seconds on a
  // quiet machine and well over half a minute on a slow, busy one, and a
  // child who cannot read should not lose the voice to an impatient clock.
  static constexpr int Wachttijd = 120;

 signals:
  // The engine is ready with a Dutch voice, or it cannot speak: `reden` is
  // the Dutch text that tells why.
  void klaar(bool beschikbaar, const QString& reden);
  // The speech service started to say `tekst` (state Speaking).
  void spreekt(const QString& tekst);
  // The speech service finished or stopped `tekst` (state Ready again);
  // `afgebroken` when a stop cut it off while it was speaking.
  void gezegd(const QString& tekst, bool afgebroken);

 private:
  void Verstuur();

  QThread* draad_;
  SpraakWerker* werker_;
  QTimer* wachter_;
  QList<std::pair<QString, Taal>> wachtend_;
  bool verstuurGepland_ = false;
  bool gestart_ = false;
  bool beschikbaar_ = false;
  bool gemeld_ = false;
  QString stem_;
  QString engelseStem_;
};

// The platform that the game speaks through: messages and draws go to
// `binnen`, speech to a Spraak once one is set. Texts are decoded as the
// window shows them.
class SprekendPlatform : public Platform {
 public:
  explicit SprekendPlatform(Platform& binnen) : binnen_(binnen) {}

  void ZetSpraak(Spraak* spraak) { spraak_ = spraak; }

  void Melding(std::string_view titel, std::string_view tekst) override { binnen_.Melding(titel, tekst); }
  bool JaNee(std::string_view titel, std::string_view tekst) override { return binnen_.JaNee(titel, tekst); }
  int Willekeurig(int grens) override { return binnen_.Willekeurig(grens); }
  void Zeg(std::string_view tekst, Taal taal) override;
  void StopSpreken() override;

 private:
  Platform& binnen_;
  Spraak* spraak_ = nullptr;
};

}  // namespace quiz
