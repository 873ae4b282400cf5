#include "tools/TekstMaatQt.h"

#include "core/Indeling.h"
#include "ui/Besturingen.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>

#include <algorithm>

namespace quiz::check {

// The places and fonts of the layout table: the title KwisCategorieLabel
// (one line), the answer labels Labela..Labelc (one line), the question
// Labelvraag (wrapped at words, within its height) and the info line
// KwisInfoLabel (one line, centred).
namespace {
constexpr indeling::Element Titel = indeling::Zoek("KwisCategorieLabel");
constexpr indeling::Vak Antwoord = indeling::Plaats("Labela");
constexpr indeling::Vak Vraag = indeling::Plaats("Labelvraag");
constexpr indeling::Vak Inforegel = indeling::Plaats("KwisInfoLabel");
constexpr int TitelBreedte = Titel.Plaats.Width;
constexpr int AntwoordBreedte = Antwoord.Width;
constexpr int VraagBreedte = Vraag.Width;
constexpr int VraagHoogte = Vraag.Height;
constexpr int InforegelBreedte = Inforegel.Width;

// The menu bar is Qt's own (QMenuBar), in the style Qt gives the window on
// a desktop without a theme of its own, Fusion, and in the font it gives it
// there: "Sans Serif" at 9 points, 12 pixels on a screen at 100 %. A desktop
// with a font of its own shows the titles in that; the checker reckons with
// Qt's, so that quiz-check and the Vragenmaker agree on every computer.
// QMenuBar puts a gap of PM_MenuBarItemSpacing before the first title and
// after each; a title is its text, shown literally (the quiz writes each
// "&" as "&&", which QMenuBar shows as one), plus what CT_MenuBarItem adds;
// Fusion has no margin or frame at the bar's ends (PM_MenuBarHMargin,
// PM_MenuBarPanelWidth). A title stands on the bar when it ends within it;
// when one does not, the "»" button (PM_ToolBarExtensionExtent wide) takes
// the bar's right end, and only the titles that end before that button
// stand.
constexpr int MenuLetterPixels = 12;
constexpr int MenuTussenruimte = 6;  // PM_MenuBarItemSpacing
constexpr int MenuTitelRand = 8;     // CT_MenuBarItem: added to the text's width
constexpr int MenuKnop = 12;         // PM_ToolBarExtensionExtent: the "»" button

QFont MenuLetter() {
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(MenuLetterPixels);
  return font;
}

int argc = 1;
char naam[] = "quiz-check";
char* argv[] = {naam, nullptr};
}  // namespace

struct TekstMaatQt::Qt {
  std::unique_ptr<QGuiApplication> app;
  QFont titel = Arial(Titel.Font.Pixels, Titel.Font.Vet);
  QFont tekst = Arial(indeling::VensterLetter.Pixels, indeling::VensterLetter.Vet);
  QFont menu = MenuLetter();
};

TekstMaatQt::TekstMaatQt() : qt_(std::make_unique<Qt>()) {
  if (!QGuiApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes (about the runtime folder, fonts) are no business of
    // the teacher reading quiz-check's output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    qt_->app = std::make_unique<QGuiApplication>(argc, argv);
  }
}

TekstMaatQt::~TekstMaatQt() = default;

bool TekstMaatQt::Past(Plek plek, std::string_view utf8) const {
  const QString tekst = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  switch (plek) {
    case Plek::Titel:
      return TekstGrootte(qt_->titel, tekst, false, TitelBreedte).width() <= TitelBreedte;
    case Plek::Antwoord:
      return TekstGrootte(qt_->tekst, tekst, false, AntwoordBreedte).width() <= AntwoordBreedte;
    case Plek::Vraag:
      return TekstGrootte(qt_->tekst, tekst, true, VraagBreedte).height() <= VraagHoogte;
  }
  return true;
}

bool TekstMaatQt::PastInforegel(std::string_view utf8) const {
  const QString tekst = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  return TekstGrootte(qt_->tekst, tekst, false, InforegelBreedte).width() <= InforegelBreedte;
}

std::size_t TekstMaatQt::OpMenubalk(const std::vector<std::string>& titels, int breedte) const {
  const QFontMetrics maat(qt_->menu);
  std::vector<int> eindes;  // where each title ends, from the bar's left end
  int x = MenuTussenruimte;
  for (const std::string& titel : titels) {
    // An empty title has no text size at all (-1), to which the style adds its part.
    int b = -1;
    if (!titel.empty()) {
      const QString tekst = QString::fromUtf8(titel.data(), static_cast<qsizetype>(titel.size()));
      b = maat.size(::Qt::TextShowMnemonic, QString(tekst).replace(QLatin1Char('&'), QStringLiteral("&&"))).width();
    }
    b += MenuTitelRand;
    eindes.push_back(x + b);
    x += b + MenuTussenruimte;
  }
  if (eindes.empty() || eindes.back() <= breedte) return titels.size();
  return static_cast<std::size_t>(
      std::count_if(eindes.begin(), eindes.end(), [&](int eind) { return eind <= breedte - MenuKnop; }));
}

}  // namespace quiz::check
