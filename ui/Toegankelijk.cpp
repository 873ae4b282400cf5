#include "ui/Toegankelijk.h"

#include "core/Kwis.h"
#include "ui/Besturingen.h"
#include "ui/Quiz.h"
#include "ui/VensterPlatform.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace quiz {
namespace {

// A label: static text, or, for an answer, a button whose press is a click.
class ToegankelijkLabel : public QAccessibleWidget {
 public:
  explicit ToegankelijkLabel(Tekstlabel* label)
      : QAccessibleWidget(label, label->Drukbaar() ? QAccessible::Button : QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return static_cast<Tekstlabel*>(widget())->text();
    }
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    if (role() == QAccessible::Button) return {pressAction()};
    return QAccessibleWidget::actionNames();
  }

  void doAction(const QString& naam) override {
    if (role() == QAccessible::Button && naam == pressAction()) {
      if (widget()->isEnabled()) emit static_cast<Tekstlabel*>(widget())->geklikt();
      return;
    }
    QAccessibleWidget::doAction(naam);
  }
};

// A panel: static text when it shows a value of its own, a grouping when it
// holds other controls.
class ToegankelijkPaneel : public QAccessibleWidget {
 public:
  explicit ToegankelijkPaneel(Paneel* paneel)
      : QAccessibleWidget(paneel, paneel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()
                                      ? QAccessible::StaticText
                                      : QAccessible::Grouping) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return static_cast<Paneel*>(widget())->text();
    }
    return QAccessibleWidget::text(t);
  }

  // A value that says nothing (the second player's row in a game of one) is
  // not there for a screen reader.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (role() == QAccessible::StaticText && text(QAccessible::Name).isEmpty()) s.invisible = true;
    return s;
  }
};

// A picture; one hidden where it stands is not there for a screen reader.
class ToegankelijkeAfbeelding : public QAccessibleWidget {
 public:
  explicit ToegankelijkeAfbeelding(Afbeelding* a) : QAccessibleWidget(a, QAccessible::Graphic) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (static_cast<Afbeelding*>(widget())->Verborgen()) s.invisible = true;
    return s;
  }
};

QAccessibleInterface* Fabriek(const QString& klasse, QObject* object) {
  if (klasse == QLatin1String("quiz::Tekstlabel")) return new ToegankelijkLabel(static_cast<Tekstlabel*>(object));
  if (klasse == QLatin1String("quiz::Paneel")) return new ToegankelijkPaneel(static_cast<Paneel*>(object));
  if (klasse == QLatin1String("quiz::Afbeelding")) return new ToegankelijkeAfbeelding(static_cast<Afbeelding*>(object));
  return nullptr;
}

// Sets a name and a description where they differ from what is there, so
// that a screen reader hears of real changes only.
void Noem(QWidget* w, const QString& naam, const QString& beschrijving = {}) {
  if (w->accessibleName() != naam) w->setAccessibleName(naam);
  if (w->accessibleDescription() != beschrijving) w->setAccessibleDescription(beschrijving);
}

// A text of the view model as one spoken line: a line break becomes the end
// of a sentence.
QString AlsZin(const QString& tekst) {
  QString t = tekst;
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList regels = t.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (int i = 0; i + 1 < regels.size(); ++i) {
    const QChar laatste = regels[i].isEmpty() ? QChar() : regels[i].back();
    if (laatste != QLatin1Char('.') && laatste != QLatin1Char('!') && laatste != QLatin1Char('?')) {
      regels[i] += QLatin1Char('.');
    }
  }
  return regels.join(QLatin1Char(' '));
}

QString Tekst(const std::string& bytes) { return Weergave(bytes); }

// What the platform's accessibility last reported: active once a screen
// reader listens, and again inactive when it stops.
bool gemeldActief = false;

struct Melder : QAccessible::ActivationObserver {
  void accessibilityActiveChanged(bool actief) override { gemeldActief = actief; }
};

}  // namespace

bool SchermlezerActief() { return QAccessible::isActive() || gemeldActief; }

void InstalleerToegankelijkheid() {
  static bool gedaan = false;
  if (gedaan) return;
  gedaan = true;
  QAccessible::installFactory(Fabriek);
  static Melder melder;
  QAccessible::installActivationObserver(&melder);
}

void BenoemBesturingen(TMainForm& v, const Kwis& kwis) {
  const KwisBeeld& b = kwis.Beeld;
  const QString naam1 = Tekst(b.NaamSpeler1Panel.Tekst);
  const QString naam2 = Tekst(b.NaamSpeler2Panel.Tekst);

  // Start screen.
  Noem(v.NaamSpeler1Edit, QStringLiteral("Naam speler 1"));
  Noem(v.NaamSpeler2Edit, QStringLiteral("Naam speler 2"), QStringLiteral("Alleen bij twee spelers"));
  // Why the button cannot be pressed, only while it cannot.
  Noem(v.StartKwisButton, QStringLiteral("Beginnen met de quiz"),
       b.StartKwisButton.Ingeschakeld
           ? QString()
           : QStringLiteral("Kan pas als je naam is ingevuld en een onderwerp is gekozen"));
  Noem(v.StopProgrammaBitBtn, QStringLiteral("Stop"), QStringLiteral("Het programma stoppen"));

  // Question and answers, as the quiz says them: "14 gedeeld door 2"
  // whatever punctuation level the screen reader reads signs at.
  Noem(v.Labelvraag, QStringLiteral("Vraag: ") + QString::fromStdString(AlsRegel(kwis.GesprokenVraag(), false)),
       QStringLiteral("Klik op de vraag of druk op R om hem nog eens te horen"));
  const std::pair<Tekstlabel*, QString> antwoorden[] = {{v.Labela, QStringLiteral("A")},
                                                        {v.Labelb, QStringLiteral("B")},
                                                        {v.Labelc, QStringLiteral("C")}};
  int nummer = 1;
  const AntwoordLabel* staten[] = {&b.Labela, &b.Labelb, &b.Labelc};
  for (const auto& [label, letter] : antwoorden) {
    const AntwoordLabel& s = *staten[nummer - 1];
    QString beschrijving = QStringLiteral("Toets %1 of %2").arg(nummer).arg(letter);
    if (s.Achtergrond == Kleur::Limoen) beschrijving = QStringLiteral("Gekozen, goed");
    if (s.Achtergrond == Kleur::Rood) beschrijving = QStringLiteral("Gekozen, niet goed");
    Noem(label,
         QStringLiteral("Antwoord ") + letter + QStringLiteral(": ") +
             QString::fromStdString(AlsRegel(kwis.GesprokenAntwoord(s.Tekst), false)),
         beschrijving);
    ++nummer;
  }
  // The verdict line: while it shows a verdict, the score goes with it (in
  // the name: a screen reader speaks a label's name, not its description).
  const bool beantwoord = b.VraagEnAntwoordPanel.Zichtbaar && !b.VraagEnAntwoordPanel.Ingeschakeld;
  QString stand;
  if (beantwoord) {
    const auto score = [](const QString& speler, const TekstBesturing& goed, const TekstBesturing& fout) {
      return speler + QStringLiteral(": ") + Tekst(goed.Tekst) + QStringLiteral(" goed, ") + Tekst(fout.Tekst) +
             QStringLiteral(" fout");
    };
    stand = score(naam1, b.AantalGoedSpeler1Panel, b.AantalFoutSpeler1Panel);
    if (!naam2.isEmpty()) {
      stand += QStringLiteral(". ") + score(naam2, b.AantalGoedSpeler2Panel, b.AantalFoutSpeler2Panel);
    }
  }
  QString info = QString::fromStdString(kwis.GesprokenInfo());
  if (!stand.isEmpty()) info += QLatin1Char('\n') + stand;
  Noem(v.KwisInfoLabel, AlsZin(info));
  Noem(v.KwisCategorieLabel, QStringLiteral("Onderwerp: ") + Tekst(b.KwisCategorieLabel.Tekst));

  // Score table and the round's buttons.
  Noem(v.AantalVragenPanel, QStringLiteral("Aantal vragen per speler: ") + Tekst(b.AantalVragenPanel.Tekst));
  Noem(v.NogTeDoenPanel, QStringLiteral("Nog te doen: ") + Tekst(b.NogTeDoenPanel.Tekst));
  // A player's row: empty, and so hidden from a screen reader, while no
  // name stands in it (the second row in a game of one).
  const auto rij = [](Paneel* naam, Paneel* goed, Paneel* fout, const QString& nr, const QString& speler,
                      const TekstBesturing& goedStaat, const TekstBesturing& foutStaat) {
    const bool leeg = speler.isEmpty();
    Noem(naam, leeg ? QString() : QStringLiteral("Speler ") + nr + QStringLiteral(": ") + speler);
    Noem(goed, leeg ? QString() : QStringLiteral("Goed van ") + speler + QStringLiteral(": ") + Tekst(goedStaat.Tekst));
    Noem(fout, leeg ? QString() : QStringLiteral("Fout van ") + speler + QStringLiteral(": ") + Tekst(foutStaat.Tekst));
  };
  rij(v.NaamSpeler1Panel, v.AantalGoedSpeler1Panel, v.AantalFoutSpeler1Panel, QStringLiteral("1"), naam1,
      b.AantalGoedSpeler1Panel, b.AantalFoutSpeler1Panel);
  rij(v.NaamSpeler2Panel, v.AantalGoedSpeler2Panel, v.AantalFoutSpeler2Panel, QStringLiteral("2"), naam2,
      b.AantalGoedSpeler2Panel, b.AantalFoutSpeler2Panel);
  Noem(v.VolgendeVraagBitBtn, QStringLiteral("Volgende vraag"),
       QStringLiteral("Enter, spatie of pijl naar rechts"));
  Noem(v.StopDezeRondeBitBtn, QStringLiteral("Stop"), QStringLiteral("Deze ronde stoppen"));

  // The caterpillar tracks: how far each caterpillar is, in right answers of
  // the answers each player gives this round.
  const QString perSpeler = Tekst(b.AantalVragenPanel.Tekst);
  const auto spoor = [&](Paneel* p, const QString& naam, std::int32_t goed) {
    Noem(p, QStringLiteral("Rups van ") + naam,
         goed >= perSpeler.toInt() && goed > 0
             ? QStringLiteral("In de grot")
             : QStringLiteral("%1 van de %2 stappen naar de grot").arg(goed).arg(perSpeler));
  };
  spoor(v.GrotPanel1, naam1, kwis.AantalGoed1);
  spoor(v.GrotPanel2, naam2, kwis.AantalGoed2);

}

}  // namespace quiz
