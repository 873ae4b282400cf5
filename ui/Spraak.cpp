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
                 {}, {});
      return;
    }
    tts_ = new QTextToSpeech(QStringLiteral("speechd"), this);
    if (tts_->state() == QTextToSpeech::Error) {
      emit klaar(false, QStringLiteral("Voorlezen kan niet: de spraakdienst werkt niet (%1).").arg(tts_->errorString()),
                 {}, {});
      return;
    }
    // An English voice for what a question file marks as English: Britain
    // first (the English of Dutch schools), then any English. None is no
    // fault: English is then read by the Dutch voice.
    const QList<QLocale> talen = tts_->availableLocales();
    for (const QLocale& l : Voorkeur(talen, QLocale::English, QLocale::UnitedKingdom)) {
      tts_->setLocale(l);
      const QList<QVoice> stemmen = tts_->availableVoices();
      if (stemmen.isEmpty()) continue;
      engels_ = stemmen.first();
      engelsLocale_ = l;
      break;
    }
    // A Dutch voice, chosen explicitly: the Netherlands first, then Belgium,
    // then any Dutch.
    for (const QLocale& l : Voorkeur(talen, QLocale::Dutch, QLocale::Netherlands)) {
      tts_->setLocale(l);
      const QList<QVoice> stemmen = tts_->availableVoices();
      if (stemmen.isEmpty()) continue;
      tts_->setVoice(stemmen.first());
      nederlands_ = tts_->voice();
      nederlandsLocale_ = l;
      // The rate is left to the speech service's own setting unless the
      // slow option asks for less.
      if (tempo_ != 0.0) tts_->setRate(tempo_);
      connect(tts_, &QTextToSpeech::stateChanged, this, &SpraakWerker::Toestand);
      reserve_ = new QTimer(this);
      reserve_->setSingleShot(true);
      connect(reserve_, &QTimer::timeout, this, &SpraakWerker::Gestopt);
      emit klaar(true, {}, QStringLiteral("%1 (%2)").arg(tts_->voice().name(), tts_->locale().name()),
                 engelsLocale_ == QLocale::c() ? QString()
                                               : QStringLiteral("%1 (%2)").arg(engels_.name(), engelsLocale_.name()));
      return;
    }
    emit klaar(false, QStringLiteral("Voorlezen kan niet: de spraakdienst heeft geen Nederlandse stem."), {}, {});
  }

  // Says `tekst` after what is being said, in `taal`. The engine reports
  // its states late, from the service's own thread: a stop is complete when
  // the engine is Ready again, or after a short while when it was never
  // heard to start.
  void Zeg(const QString& tekst, Taal taal) {
    if (!tts_) return;
    if (huidig_.isEmpty() && !stoppend_) {
      Spreek({tekst, taal});
    } else {
      wachtrij_.append({tekst, taal});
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
  void klaar(bool beschikbaar, const QString& reden, const QString& stem, const QString& engelseStem);
  void spreekt(const QString& tekst);
  void gezegd(const QString& tekst, bool afgebroken);

 private:
  struct Uiting {
    QString tekst;
    Taal taal;
  };

  // The locales of `taal`, those of `land` first.
  static QList<QLocale> Voorkeur(const QList<QLocale>& talen, QLocale::Language taal, QLocale::Territory land) {
    QList<QLocale> uit;
    for (const QLocale& l : talen) {
      if (l.language() == taal) uit.append(l);
    }
    std::stable_sort(uit.begin(), uit.end(),
                     [land](const QLocale& a, const QLocale& b) { return (a.territory() == land) > (b.territory() == land); });
    return uit;
  }

  // The voice changes between utterances only, so speech-dispatcher gets
  // each utterance with its own language.
  void Spreek(const Uiting& uiting) {
    huidig_ = uiting.tekst;
    gehoord_ = false;
    const bool engels = uiting.taal == Taal::Engels && engelsLocale_ != QLocale::c();
    if (engels != engelsAan_) {
      engelsAan_ = engels;
      tts_->setLocale(engels ? engelsLocale_ : nederlandsLocale_);
      tts_->setVoice(engels ? engels_ : nederlands_);
    }
    tts_->say(uiting.tekst);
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
  QList<Uiting> wachtrij_;  // what is to be said after it
  QVoice nederlands_, engels_;
  QLocale nederlandsLocale_ = QLocale::c(), engelsLocale_ = QLocale::c();  // C: none
  bool engelsAan_ = false;  // the English voice is the one set
  bool stoppend_ = false;
  double tempo_ = 0.0;
};

Spraak::Spraak(QObject* ouder)
    : QObject(ouder), draad_(new QThread), werker_(new SpraakWerker), wachter_(new QTimer(this)) {
  draad_->setObjectName(QStringLiteral("spraak"));
  werker_->moveToThread(draad_);
  connect(draad_, &QThread::finished, werker_, &QObject::deleteLater);
  connect(werker_, &SpraakWerker::klaar, this,
          [this](bool beschikbaar, const QString& reden, const QString& stem, const QString& engelseStem) {
    wachter_->stop();
    if (gemeld_) return;
    gemeld_ = true;
    beschikbaar_ = beschikbaar;
    stem_ = stem;
    engelseStem_ = engelseStem;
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

void Spraak::Zeg(const QString& tekst, Taal taal) {
  wachtend_.append({tekst, taal});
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
  // One utterance per language run: a pause between the parts, where a part
  // does not end in its own punctuation.
  QString zin;
  Taal taal = Taal::Nederlands;
  const auto stuur = [this, &zin, &taal] {
    if (zin.isEmpty()) return;
    QMetaObject::invokeMethod(werker_, [w = werker_, zin, taal] { w->Zeg(zin, taal); });
    zin.clear();
  };
  for (const auto& [tekst, deelTaal] : std::as_const(wachtend_)) {
    const QString deel = tekst.trimmed();
    if (deel.isEmpty()) continue;
    if (deelTaal != taal) {
      stuur();
      taal = deelTaal;
    }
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
  stuur();
}

void SprekendPlatform::Zeg(std::string_view tekst, Taal taal) {
  if (spraak_) spraak_->Zeg(Weergave(tekst), taal);
}

void SprekendPlatform::StopSpreken() {
  if (spraak_) spraak_->Stop();
}

}  // namespace quiz

#include "Spraak.moc"
