// The main window: the start screen and the quiz screen in one panel of fixed
// size near the middle of the desktop. The window holds no rule of the game:
// it forwards every event to the game object and, after it, copies the game's
// view model onto its controls (Render).
#pragma once

#include "core/Kwis.h"
#include "core/Platform.h"

#include <QAccessible>
#include <QMainWindow>
#include <QPointer>
#include <QPoint>
#include <QSize>
#include <QStyle>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTimer;

namespace quiz {

class KeuzeGroep;
class Spraak;
class SprekendPlatform;
class Paneel;
class Afbeelding;
class PlaatjesKnop;
class Tekstlabel;

// MainPanel's left and top in the window's client area on a screen of
// `scherm` pixels: centred on the screen's width, and raised by 50 pixels
// from the centre of its height. On a screen too small for the panel the
// place does not go below 0.
QPoint MainPanelPlaats(QSize scherm);

// The width at which a check box shows its whole caption beside its box,
// whose size the style takes from the desktop's pixel density.
int VinkvakBreedte(const QCheckBox* vak);

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // `exeNaam`: the real path of the program, whose folder holds DATA and
  // MENUS. `platform`: message boxes and the random draw; null for the real
  // ones (Qt message boxes, a clock-seeded draw). The window is created with
  // the primary screen's size and work area.
  explicit TMainForm(std::string exeNaam, Platform* platform = nullptr, QWidget* ouder = nullptr);
  ~TMainForm() override;

  // The game behind the window.
  Kwis& Spel() { return *kwis_; }

  // Copies the view model onto the controls; runs after every event that
  // reaches the game and after every tick.
  void Render();

  // The controls, under the names that the game's view model gives them.
  QMenuBar* MainMenu1;
  QTimer* RupsTimer;
  Paneel* MainPanel;
  Paneel* VraagEnAntwoordPanel;
  Paneel* Panelvraag;
  Tekstlabel* Labelvraag;
  Paneel* Panellaba;
  Tekstlabel* Labela;
  Paneel* Panellabb;
  Tekstlabel* Labelb;
  Paneel* Panellabc;
  Tekstlabel* Labelc;
  Paneel* ControllPanel;
  Paneel* Panel2;
  Paneel* Panel3;
  Paneel* AantalVragenPanel;
  Paneel* NogTeDoenPanel;
  Paneel* Panel1;
  Paneel* Panel4;
  Paneel* NaamSpeler1Panel;
  Paneel* AantalGoedSpeler1Panel;
  Paneel* Panel7;
  Paneel* AantalFoutSpeler1Panel;
  Paneel* NaamSpeler2Panel;
  Paneel* AantalGoedSpeler2Panel;
  Paneel* AantalFoutSpeler2Panel;
  Tekstlabel* KwisInfoLabel;
  Paneel* ScorePanel;
  Paneel* GrotPanel1;
  Afbeelding* GrotImage1a;
  Afbeelding* Rups2Speler1;
  Afbeelding* Rups1Speler1;
  Tekstlabel* NaamSpeler1Label;
  Paneel* GrotPanel2;
  Afbeelding* GrotImage2a;
  Afbeelding* Rups2Speler2;
  Afbeelding* Rups1Speler2;
  Afbeelding* GrotImage2b;
  Tekstlabel* NaamSpeler2Label;
  Paneel* Panel5;
  Tekstlabel* KwisCategorieLabel;
  Paneel* StartPanel;
  Paneel* Panel8;
  Paneel* StartMiddenPanel;
  Paneel* Panel10;
  KeuzeGroep* AantalSpelersRadioGroup;
  QLineEdit* NaamSpeler1Edit;
  Tekstlabel* Label1;
  Tekstlabel* Label2;
  QLineEdit* NaamSpeler2Edit;
  QPushButton* StartKwisButton;
  QCheckBox* HerhaalFoutenCheckBox;
  Tekstlabel* Label3;
  Tekstlabel* Label4;
  Tekstlabel* GekozenCategorieLabel;
  PlaatjesKnop* VolgendeVraagBitBtn;
  PlaatjesKnop* StopDezeRondeBitBtn;
  PlaatjesKnop* StopProgrammaBitBtn;
  Afbeelding* GrotImage1b;

  // The Opties menu: reading aloud (off at start; disabled, with the reason
  // as its tooltip, when the speech service cannot speak Dutch).
  QAction* VragenVoorlezenItem = nullptr;
  // "Langzaam voorlezen": reading aloud at a slower rate; off at start.
  QAction* LangzaamVoorlezenItem = nullptr;
  // "Groot scherm" (F11): the panel, its fonts and pictures enlarged by one
  // factor to fill the window, centred; off at start.
  QAction* GrootSchermItem = nullptr;
  // Lays the panel out at `factor` times its own size, at `plaats` in the
  // window's surface. 1 and the usual place is the normal layout.
  void ZetSchaal(double factor, QPoint plaats);
  double Schaal() const { return schaal_; }
  // The factor and place that fill `oppervlak` with the panel, aspect kept.
  static std::pair<double, QPoint> VulSchaal(QSize oppervlak);

  // The speech engine, created when reading aloud is first switched on.
  Spraak* SpraakDienst() const { return spraak_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  void MaakBesturingen();
  void MaakMenuBalk();
  void VerbindGebeurtenissen();
  void VulWerkgebied();
  void PasVinkvakAan();
  void MenuItemClick(std::size_t categorie, std::ptrdiff_t onderwerp);
  void InfoClick();
  void MaakOptiesMenu();
  void VragenVoorlezenClick(bool aan);
  void HandleidingClick();
  void GrootSchermClick(bool aan);
  void PasGrootSchermAan();
  void OnthoudMaten();
  void VolgFocus();
  // With a screen reader: which labels take the focus, and where the focus
  // goes when the game moves on.
  void VolgSchermlezer(bool lezer);
  // The focus order of the controls that take the focus now.
  void ZetTabVolgorde();
  void SchaalMenus(double factor);

  // Each control of the panel with its rectangle and font at factor 1.
  struct Maat {
    QWidget* w;
    QRect vak;
    QFont font;
    bool eigenFont;
  };
  std::vector<Maat> maten_;
  double schaal_ = 1.0;
  // The style of the check box and the radio buttons while the panel is
  // enlarged; at factor 1 they have the application's own.
  std::unique_ptr<QStyle> vergroteStijl_;

  // Runs `gebeurtenis` on the game, shows an error that escapes it in a
  // message box, and renders.
  template <typename F>
  void Voer(F&& gebeurtenis);

  struct MenuActie {
    QAction* actie;
    std::size_t categorie;
    std::ptrdiff_t onderwerp;  // -1: the category itself
  };

  std::unique_ptr<Platform> eigenPlatform_;
  Platform* platform_;
  std::unique_ptr<SprekendPlatform> stem_;  // platform_ with the voice
  Spraak* spraak_ = nullptr;
  std::unique_ptr<Kwis> kwis_;
  // Renders again when a screen reader starts or stops listening.
  std::unique_ptr<QAccessible::ActivationObserver> lezerWacht_;
  QPointer<QWidget> handleiding_;  // the teacher's guide, while its window is open
  QWidget* oppervlak_;  // the window's own surface around MainPanel
  std::vector<MenuActie> menuActies_;
  bool eersteKeerGetoond_ = true;
  bool sluitGevraagd_ = false;
  bool wasBeantwoord_ = false;      // the question shown at the last render was answered
  bool focusNaarVolgende_ = false;  // the focus goes to the next-question button once it is back
  // What the screen reader's focus followed at the last render.
  bool lezerVraagOpen_ = false;
  bool lezerBeantwoord_ = false;
  bool lezerStartScherm_ = true;
  std::string lezerOnderwerp_;
};

}  // namespace quiz
