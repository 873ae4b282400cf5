// The window of the layout tests: a program folder with one subject of 12
// questions, "Rekenen - Sommen", and the way to its quiz screen.
#pragma once

#include "Hulp.h"

#include "ui/Besturingen.h"
#include "ui/Quiz.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace quiz {

struct SommenVenster {
  ProgrammaMap map{"Rekenen\r\nSommen;sommen\r\n", {{QStringLiteral("sommen.txt"), ProgrammaMap::Vragen(12)}}};
  GescriptPlatform platform;
  TMainForm form{map.ExeNaam(), &platform};

  // Anna chooses the subject from the menu and starts a round.
  void NaarKwisScherm() {
    form.Spel().MenuItemClick(form.Spel().Beeld.MainMenu1.at(0));
    form.Spel().MenuItemClick(form.Spel().Beeld.MainMenu1.at(0).Items.at(0));
    QTest::keyClicks(form.NaamSpeler1Edit, QStringLiteral("Anna"));
    form.Render();
    QVERIFY(form.StartKwisButton->isEnabled());
    QTest::mouseClick(form.StartKwisButton, Qt::LeftButton, {}, form.StartKwisButton->rect().center());
    QVERIFY(form.VraagEnAntwoordPanel->isVisibleTo(&form));
  }
};

}  // namespace quiz
