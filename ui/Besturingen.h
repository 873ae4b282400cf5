// The small widgets of the quiz window: a panel with outer and inner bevels,
// a label that paints its own background, a picture with a transparent
// colour, a picture button and a framed group of radio buttons. They draw
// texts literally: an "&" is an "&", never a mnemonic.
#pragma once

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QList>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QPainter;
class QRadioButton;

namespace quiz {

// How a child takes its place inside its parent's bevels (left, top, width
// and height as set when not aligned).
enum class Uitlijning { Geen, Boven, Onder, Links, Rechts, Vullen };  // none, top, bottom, left, right, fill

// A bevel: none, raised (light top-left, dark bottom-right) or lowered.
enum class BevelStijl { Geen, Verhoogd, Verlaagd };

// Makes the pictures of resources/quiz.qrc available under ":/".
void LaadBronnen();

// Fonts of the window. `Arial` asks for Arial and falls back on its
// metric-compatible twin Liberation Sans; sizes are pixel heights of the em.
QFont Arial(int pixels, bool vet = false);

// Fills `r` and draws a bevel of `breedte` pixels along its edges; returns
// the rectangle inside the bevel.
QRect TekenBevel(QPainter& p, QRect r, BevelStijl stijl, int breedte);

// Draws `tekst` into `r` line by line, each line as high as the font's
// ascent plus descent; a "\n" starts a new line. With `afbreken` the lines
// wrap at word boundaries; with `centreren` each line is centred.
void TekenTekst(QPainter& p, const QRect& r, const QString& tekst, bool afbreken, bool centreren);

// The size that `tekst` takes when drawn as above: with `afbreken`, wrapped at
// `breedte`; otherwise its widest line.
QSize TekstGrootte(const QFont& font, const QString& tekst, bool afbreken, int breedte);

// A panel: outer and inner bevel of one width, a background colour and an
// optional caption centred inside the bevels. Children can be aligned to it.
class Paneel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText)

 public:
  Paneel(QWidget* ouder, const QString& naam);

  QString text() const { return tekst_; }
  void setText(const QString& tekst);

  void ZetBevels(BevelStijl buiten, BevelStijl binnen, int breedte);
  void ZetBinnen(BevelStijl binnen);
  BevelStijl Buiten() const { return buiten_; }
  BevelStijl Binnen() const { return binnen_; }
  int BevelBreedte() const { return breedte_; }

  void ZetKleur(const QColor& kleur);
  QColor Kleur() const;

  // The rectangle inside both bevels, where aligned children go.
  QRect Binnenruimte() const;

  // Aligns `kind` (a child of this panel) from now on; hidden children take
  // no room, and the alignment is redone when one is shown or hidden.
  void Lijn(QWidget* kind, Uitlijning uitlijning);
  void LijnUit();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  struct Uitgelijnd {
    QWidget* kind;
    Uitlijning uitlijning;
  };
  QString tekst_;
  BevelStijl buiten_ = BevelStijl::Verhoogd;
  BevelStijl binnen_ = BevelStijl::Geen;
  int breedte_ = 1;
  QList<Uitgelijnd> uitgelijnd_;
};

// A label: paints its whole rectangle in its colour (its parent's unless
// set) and its text from the top left, or centred line by line; the text
// optionally wraps at word boundaries and is cut off at the label's edges.
// A click is a press and a release of the left button over the label.
class Tekstlabel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText)

 public:
  Tekstlabel(QWidget* ouder, const QString& naam, const QString& tekst = {});

  QString text() const { return tekst_; }
  void setText(const QString& tekst);

  void ZetKleur(const QColor& kleur);  // an invalid colour: the parent's
  QColor Kleur() const;
  void ZetTekstKleur(const QColor& kleur);
  void ZetAfbreken(bool afbreken);
  bool Afbreken() const { return afbreken_; }
  void ZetCentreren(bool centreren);
  // A letter in bold before the text (an answer's key); empty: none, and
  // the text starts at the left edge.
  void ZetLetter(const QString& letter);
  QString Letter() const { return letter_; }
  // Takes the size of the text: the widest line by the number of lines, or,
  // when the text wraps, the present width by the number of wrapped lines.
  void PasGrootteAan();
  // A label that answers when pressed (an answer): with the keyboard focus,
  // Enter and Space press it as a click does.
  void ZetDrukbaar(bool drukbaar) { drukbaar_ = drukbaar; }
  bool Drukbaar() const { return drukbaar_; }

 signals:
  void geklikt();
  void muisBeweegt();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QString tekst_;
  QColor kleur_;
  QColor tekstKleur_{Qt::black};
  bool afbreken_ = false;
  bool centreren_ = false;
  bool ingedrukt_ = false;
  bool drukbaar_ = false;
  QString letter_;
};

// Loads a picture of the resources; with `transparant` the pixels of the
// colour of its bottom-left pixel are masked out.
QPixmap LaadPlaatje(const QString& bestand, bool transparant);

// A picture at its own size, drawn unscaled. On a screen of higher pixel
// density, and enlarged, every pixel of the picture becomes a sharp block of
// screen pixels.
class Afbeelding : public QWidget {
  Q_OBJECT

 public:
  Afbeelding(QWidget* ouder, const QString& naam, const QString& bestand, bool transparant);
  const QPixmap& Pixmap() const { return bron_; }  // the picture at its own size
  void ZetPixmap(const QPixmap& pixmap);           // takes the new picture's size
  // Shows the picture enlarged by `factor`, pixel for pixel (no smoothing),
  // and takes that size; 1 restores the picture's own size. With `glad` the
  // picture is scaled smoothly instead (an icon rather than pixel art).
  void ZetSchaal(double factor, bool glad = false);
  // Hidden where it stands: draws nothing and lets the mouse through, but
  // stays a shown widget, so that hiding and showing it again tells a screen
  // reader nothing (a frame of the caterpillar's crawl).
  void ZetVerborgen(bool verborgen);
  bool Verborgen() const { return verborgen_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool verborgen_ = false;
  QPixmap bron_;           // the picture at its own size
  QSize maat_;             // as shown, in the layout's pixels
  QPixmap getoond_;        // as shown, in screen pixels; made when first drawn
  qreal dichtheid_ = 0.0;  // the screen pixels per layout pixel of `getoond_`
  bool glad_ = false;
};

// A push button with a picture: without a caption the picture stands centred
// on the face; with one, the picture stands `marge` pixels from the left edge
// and the caption is centred in the space right of it. Greyed when disabled.
class PlaatjesKnop : public QPushButton {
  Q_OBJECT

 public:
  PlaatjesKnop(QWidget* ouder, const QString& naam, const QPixmap& plaatje, const QString& tekst = {},
               int marge = 2);
  // Draws the picture enlarged by `factor`, pixel for pixel.
  void ZetSchaal(double factor);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QPixmap bron_;
  QSize maat_;  // the picture as shown, in the layout's pixels
  QPixmap plaatje_;
  qreal dichtheid_ = 0.0;
  int marge_;
};

// The application's style with the boxes of check boxes and radio buttons,
// and the room between a box and its caption, enlarged by a factor, so that
// they grow with an enlarged panel's fonts.
class VergroteStijl : public QProxyStyle {
 public:
  explicit VergroteStijl(double factor);
  int pixelMetric(PixelMetric metriek, const QStyleOption* optie = nullptr,
                  const QWidget* widget = nullptr) const override;

 private:
  double factor_;
};

// A framed group of radio buttons in one column, its caption drawn in the
// frame's top line and its face the parent's colour; the items share the
// height below the caption evenly.
class KeuzeGroep : public QGroupBox {
  Q_OBJECT
  Q_PROPERTY(QString text READ title WRITE setTitle)
  Q_PROPERTY(int itemIndex READ ItemIndex WRITE ZetItemIndex)

 public:
  KeuzeGroep(QWidget* ouder, const QString& naam, const QString& titel, const QStringList& items);

  int ItemIndex() const;
  void ZetItemIndex(int index);  // raises no signal
  QRadioButton* Knop(int index) const { return knoppen_.at(index); }

 signals:
  void gekozen(int index);  // the user selected another item

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  QButtonGroup* groep_;
  QList<QRadioButton*> knoppen_;
};

}  // namespace quiz
