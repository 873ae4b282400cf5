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

const char* const EigenBeschrijving = "quizEigenBeschrijving";  // a control's own description
const char* const Drukbaar = "quizDrukbaar";                    // a label that answers when pressed
const char* const OordeelBij = "quizOordeelBij";                // the window: the control that tells the verdict

// A label: static text, or, for an answer, a button whose press is a click.
class ToegankelijkLabel : public QAccessibleWidget {
 public:
  explicit ToegankelijkLabel(Tekstlabel* label)
      : QAccessibleWidget(label, label->property(Drukbaar).toBool() ? QAccessible::Button : QAccessible::StaticText) {}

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

QAccessibleInterface* Fabriek(const QString& klasse, QObject* object) {
  if (klasse == QLatin1String("quiz::Tekstlabel")) return new ToegankelijkLabel(static_cast<Tekstlabel*>(object));
  if (klasse == QLatin1String("quiz::Paneel")) return new ToegankelijkPaneel(static_cast<Paneel*>(object));
  if (klasse == QLatin1String("quiz::Afbeelding")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  }
  return nullptr;
}

// Sets a name and a description where they differ from what is there, so
// that a screen reader hears of real changes only.
void Noem(QWidget* w, const QString& naam, const QString& beschrijving = {}) {
  if (w->accessibleName() != naam) w->setAccessibleName(naam);
  if (!w->property(EigenBeschrijving).isValid() && w->accessibleDescription() != beschrijving) {
    w->setAccessibleDescription(beschrijving);
  }
}

QString Tekst(const std::string& bytes) { return Weergave(bytes); }

}  // namespace

void InstalleerToegankelijkheid() {
  static bool gedaan = false;
  if (gedaan) return;
  gedaan = true;
  QAccessible::installFactory(Fabriek);
}

void BenoemBesturingen(TMainForm& v, const Kwis& kwis) {
  const KwisBeeld& b = kwis.Beeld;
  const QString naam1 = Tekst(b.NaamSpeler1Panel.Tekst);
  const QString naam2 = Tekst(b.NaamSpeler2Panel.Tekst);

  // Start screen.
  Noem(v.NaamSpeler1Edit, QStringLiteral("Naam speler 1"));
  Noem(v.NaamSpeler2Edit, QStringLiteral("Naam speler 2"), QStringLiteral("Alleen bij twee spelers"));
  Noem(v.StartKwisButton, QStringLiteral("Beginnen met de quiz"),
       QStringLiteral("Kan pas als je naam is ingevuld en een onderwerp is gekozen"));
  Noem(v.StopProgrammaBitBtn, QStringLiteral("Stop"), QStringLiteral("Het programma stoppen"));

  // Question and answers.
  Noem(v.Labelvraag, QStringLiteral("Vraag: ") + Tekst(b.Labelvraag.Tekst),
       QStringLiteral("Klik op de vraag of druk op R om hem nog eens te horen"));
  const std::pair<Tekstlabel*, QString> antwoorden[] = {{v.Labela, QStringLiteral("A")},
                                                        {v.Labelb, QStringLiteral("B")},
                                                        {v.Labelc, QStringLiteral("C")}};
  int nummer = 1;
  const AntwoordLabel* staten[] = {&b.Labela, &b.Labelb, &b.Labelc};
  for (const auto& [label, letter] : antwoorden) {
    label->setProperty(Drukbaar, true);
    const AntwoordLabel& s = *staten[nummer - 1];
    QString beschrijving = QStringLiteral("Toets %1 of %2").arg(nummer).arg(letter);
    if (s.Achtergrond == Kleur::Limoen) beschrijving = QStringLiteral("Gekozen, goed");
    if (s.Achtergrond == Kleur::Rood) beschrijving = QStringLiteral("Gekozen, niet goed");
    Noem(label, QStringLiteral("Antwoord ") + letter + QStringLiteral(": ") + Tekst(s.Tekst), beschrijving);
    ++nummer;
  }
  Noem(v.KwisInfoLabel, Tekst(b.KwisInfoLabel.Tekst));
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

  // The verdict: the description of the control with the focus (or of the
  // window) becomes the verdict while it shows; the control gets its own
  // description back afterwards.
  QWidget* focus = QApplication::focusWidget();
  if (!focus || focus->window() != &v) focus = &v;
  const QString oordeel = b.VraagEnAntwoordPanel.Ingeschakeld ? QString() : Tekst(b.KwisInfoLabel.Tekst);
  // The control that carries the verdict now, if any; the window's own
  // controls live as long as the window.
  auto* gemarkeerd = qobject_cast<QWidget*>(v.property(OordeelBij).value<QObject*>());
  if (gemarkeerd && (gemarkeerd != focus || oordeel.isEmpty())) {
    gemarkeerd->setAccessibleDescription(gemarkeerd->property(EigenBeschrijving).toString());
    gemarkeerd->setProperty(EigenBeschrijving, QVariant());
    v.setProperty(OordeelBij, QVariant());
  }
  if (!oordeel.isEmpty() && focus->accessibleDescription() != oordeel) {
    if (!focus->property(EigenBeschrijving).isValid()) {
      focus->setProperty(EigenBeschrijving, focus->accessibleDescription());
      v.setProperty(OordeelBij, QVariant::fromValue<QObject*>(focus));
    }
    focus->setAccessibleDescription(oordeel);  // Qt tells the screen reader of the change
  }
}

}  // namespace quiz
