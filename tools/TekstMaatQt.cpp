#include "tools/TekstMaatQt.h"

#include "core/Indeling.h"
#include "ui/Besturingen.h"

#include <QGuiApplication>
#include <QString>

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

int argc = 1;
char naam[] = "quiz-check";
char* argv[] = {naam, nullptr};
}  // namespace

struct TekstMaatQt::Qt {
  std::unique_ptr<QGuiApplication> app;
  QFont titel = Arial(Titel.Font.Pixels, Titel.Font.Vet);
  QFont tekst = Arial(indeling::VensterLetter.Pixels, indeling::VensterLetter.Vet);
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

}  // namespace quiz::check
