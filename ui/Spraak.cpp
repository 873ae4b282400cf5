#include "ui/Spraak.h"

#include "ui/VensterPlatform.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#include <QVoice>

#include <algorithm>
#include <utility>

namespace quiz {

// The engine, on the speech thread. Every call into Qt TextToSpeech happens
// here.
class SpraakWerker : public QObject {
  Q_OBJECT

 public:
  void Start() {
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd"))) {
      emit klaar(false, QStringLiteral("Voorlezen kan niet: er is geen spraakdienst (speech-dispatcher) op deze computer."),
                 {});
      return;
    }
    tts_ = new QTextToSpeech(QStringLiteral("speechd"), this);
    if (tts_->state() == QTextToSpeech::Error) {
      emit klaar(false, QStringLiteral("Voorlezen kan niet: de spraakdienst werkt niet (%1).").arg(tts_->errorString()),
                 {});
      return;
    }
    // A Dutch voice, chosen explicitly: the Netherlands first, then Belgium,
    // then any Dutch.
    QList<QLocale> nederlands;
    for (const QLocale& l : tts_->availableLocales()) {
      if (l.language() == QLocale::Dutch) nederlands.append(l);
    }
    std::stable_sort(nederlands.begin(), nederlands.end(), [](const QLocale& a, const QLocale& b) {
      return (a.territory() == QLocale::Netherlands) > (b.territory() == QLocale::Netherlands);
    });
    for (const QLocale& l : nederlands) {
      tts_->setLocale(l);
      const QList<QVoice> stemmen = tts_->availableVoices();
      if (stemmen.isEmpty()) continue;
      tts_->setVoice(stemmen.first());
      // The rate is left to the speech service's own setting unless the
      // slow option asks for less.
      if (tempo_ != 0.0) tts_->setRate(tempo_);
      connect(tts_, &QTextToSpeech::stateChanged, this, &SpraakWerker::Toestand);
      reserve_ = new QTimer(this);
      reserve_->setSingleShot(true);
      connect(reserve_, &QTimer::timeout, this, &SpraakWerker::Gestopt);
      emit klaar(true, {}, QStringLiteral("%1 (%2)").arg(tts_->voice().name(), tts_->locale().name()));
      return;
    }
    emit klaar(false, QStringLiteral("Voorlezen kan niet: de spraakdienst heeft geen Nederlandse stem."), {});
  }

  // Says `tekst` after what is being said. The engine reports its states
  // late, from the service's own thread: a stop is complete when the engine
  // is Ready again, or after a short while when it was never heard to start.
  void Zeg(const QString& tekst) {
    if (!tts_) return;
    if (huidig_.isEmpty() && !stoppend_) {
      Spreek(tekst);
    } else {
      wachtrij_.append(tekst);
    }
  }

  void ZetTempo(double tempo) {
    tempo_ = tempo;
    if (tts_) tts_->setRate(tempo);
  }

  void Stop() {
    wachtrij_.clear();
    if (!tts_ || huidig_.isEmpty() || stoppend_) return;
    emit gezegd(huidig_, tts_->state() == QTextToSpeech::Speaking);
    stoppend_ = true;
    // An utterance heard to start ends with Ready, however late that comes
    // on a busy machine: the next one may only go out after it, or that
    // Ready would be taken for the next one's end. One never heard to start
    // may never report anything.
    reserve_->start(gehoord_ ? 10000 : 500);
    tts_->stop();
  }

 signals:
  void klaar(bool beschikbaar, const QString& reden, const QString& stem);
  void spreekt(const QString& tekst);
  void gezegd(const QString& tekst, bool afgebroken);

 private:
  void Spreek(const QString& tekst) {
    huidig_ = tekst;
    gehoord_ = false;
    tts_->say(tekst);
  }

  void Gestopt() {
    reserve_->stop();
    stoppend_ = false;
    gehoord_ = false;
    huidig_.clear();
    Volgende();
  }

  void Volgende() {
    if (!wachtrij_.isEmpty()) Spreek(wachtrij_.takeFirst());
  }

  void Toestand(QTextToSpeech::State toestand) {
    if (toestand == QTextToSpeech::Speaking) {
      if (!stoppend_ && !huidig_.isEmpty() && !gehoord_) {
        gehoord_ = true;
        emit spreekt(huidig_);
      }
    } else if (toestand == QTextToSpeech::Ready) {
      if (stoppend_) {
        Gestopt();
      } else if (!huidig_.isEmpty() && gehoord_) {
        // A Ready before the utterance was heard to start is the late end
        // of the one before it.
        gehoord_ = false;
        emit gezegd(std::exchange(huidig_, QString()), false);
        Volgende();
      }
    }
  }

  QTextToSpeech* tts_ = nullptr;
  QTimer* reserve_ = nullptr;  // ends a stop that the engine never reports
  QString huidig_;    // the utterance sent last and not yet finished
  bool gehoord_ = false;  // the engine has reported huidig_ as being spoken
  QStringList wachtrij_;  // what is to be said after it
  bool stoppend_ = false;
  double tempo_ = 0.0;
};

Spraak::Spraak(QObject* ouder)
    : QObject(ouder), draad_(new QThread), werker_(new SpraakWerker), wachter_(new QTimer(this)) {
  draad_->setObjectName(QStringLiteral("spraak"));
  werker_->moveToThread(draad_);
  connect(draad_, &QThread::finished, werker_, &QObject::deleteLater);
  connect(werker_, &SpraakWerker::klaar, this, [this](bool beschikbaar, const QString& reden, const QString& stem) {
    wachter_->stop();
    if (gemeld_) return;
    gemeld_ = true;
    beschikbaar_ = beschikbaar;
    stem_ = stem;
    emit klaar(beschikbaar, reden);
  });
  connect(werker_, &SpraakWerker::spreekt, this, &Spraak::spreekt);
  connect(werker_, &SpraakWerker::gezegd, this, &Spraak::gezegd);
  wachter_->setSingleShot(true);
  wachter_->setInterval(Wachttijd * 1000);
  connect(wachter_, &QTimer::timeout, this, [this] {
    if (gemeld_) return;
    gemeld_ = true;
    emit klaar(false, QStringLiteral("Voorlezen kan niet: de spraakdienst antwoordt niet."));
  });
  draad_->start();
}

Spraak::~Spraak() {
  QMetaObject::invokeMethod(werker_, &SpraakWerker::Stop);
  draad_->quit();
  // A speech service that hangs must not hold up closing the window: after
  // a short wait the thread is left to end with the program.
  if (draad_->wait(2000)) {
    delete draad_;
  } else {
    draad_->setParent(nullptr);
  }
}

void Spraak::Start() {
  if (gestart_) return;
  gestart_ = true;
  wachter_->start();
  QMetaObject::invokeMethod(werker_, &SpraakWerker::Start);
}

void Spraak::Zeg(const QString& tekst) {
  wachtend_.append(tekst);
  if (!verstuurGepland_) {
    verstuurGepland_ = true;
    QTimer::singleShot(0, this, &Spraak::Verstuur);
  }
}

void Spraak::Stop() {
  wachtend_.clear();
  QMetaObject::invokeMethod(werker_, &SpraakWerker::Stop);
}

void Spraak::ZetTempo(double tempo) {
  QMetaObject::invokeMethod(werker_, [w = werker_, tempo] { w->ZetTempo(tempo); });
}

void Spraak::Verstuur() {
  verstuurGepland_ = false;
  if (wachtend_.isEmpty()) return;
  // One utterance: a pause between the parts, where a part does not end in
  // its own punctuation.
  QString zin;
  for (QString deel : std::as_const(wachtend_)) {
    deel = deel.trimmed();
    if (deel.isEmpty()) continue;
    if (!zin.isEmpty()) {
      const QChar laatste = zin.back();
      if (laatste != QLatin1Char('.') && laatste != QLatin1Char('?') && laatste != QLatin1Char('!') &&
          laatste != QLatin1Char(':'))
        zin += QLatin1Char('.');
      zin += QLatin1Char('\n');
    }
    zin += deel;
  }
  wachtend_.clear();
  if (zin.isEmpty()) return;
  QMetaObject::invokeMethod(werker_, [w = werker_, zin] { w->Zeg(zin); });
}

void SprekendPlatform::Zeg(std::string_view tekst) {
  if (spraak_) spraak_->Zeg(Weergave(tekst));
}

void SprekendPlatform::StopSpreken() {
  if (spraak_) spraak_->Stop();
}

}  // namespace quiz

#include "Spraak.moc"
