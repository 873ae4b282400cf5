// The Info dialog: the program's name and version. Laid out for a desktop of
// 120 pixels per inch and scaled, fonts included, to the desktop's density.
#pragma once

#include <QDialog>

namespace quiz {

class Paneel;
class Afbeelding;
class PlaatjesKnop;
class Tekstlabel;

class TQuizInfo : public QDialog {
  Q_OBJECT

 public:
  // `dpi`: the desktop's logical pixels per inch; 0 takes the screen's.
  explicit TQuizInfo(QWidget* ouder = nullptr, double dpi = 0);

  // A place, size or font height of the 120-dpi layout at `dpi`.
  static int Geschaald(int waarde, double dpi);
  // How much larger than its own size the dialog is shown with Groot
  // scherm at `schaal` (the panel's factor): as much as the panel, never
  // smaller than its own size, and never larger than `ruimte` (the screen's
  // work area) holds at `dpi`.
  static double Vergroting(double schaal, QSize ruimte, double dpi);

  Paneel* Panel1;
  PlaatjesKnop* OKButton;
  Afbeelding* ProgramIcon;
  Tekstlabel* ProductName;
  Tekstlabel* Version;
  Tekstlabel* Notice;
  Tekstlabel* Label1;
  Tekstlabel* Label2;

 protected:
  // Escape does not close the dialog; Enter presses OK.
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace quiz
