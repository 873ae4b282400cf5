#include "tools/TekstMaatQt.h"

#include "ui/Besturingen.h"

#include <QGuiApplication>
#include <QString>

namespace quiz::check {

// The places as ui/Quiz.cpp lays them out: the title KwisCategorieLabel
// (400 pixels, Arial 15, one line), the answer labels Labela..Labelc (391
// pixels inside their bevelled panels, the window's Arial 17, one line) and
// the question Labelvraag (394 by 103 pixels, Arial 17, wrapped at words) and
// the info line KwisInfoLabel (401 pixels, Arial 17, one line, centred).
namespace {
constexpr int TitelBreedte = 400;
constexpr int AntwoordBreedte = 391;
constexpr int VraagBreedte = 394;
constexpr int VraagHoogte = 103;
constexpr int InforegelBreedte = 401;

int argc = 1;
char naam[] = "quiz-check";
char* argv[] = {naam, nullptr};
}  // namespace

struct TekstMaatQt::Qt {
  std::unique_ptr<QGuiApplication> app;
  QFont titel = Arial(15);
  QFont tekst = Arial(17);
};

TekstMaatQt::TekstMaatQt() : qt_(std::make_unique<Qt>()) {
  if (!QGuiApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes (about the runtime folder, fonts) are no business of
    // the teacher reading quiz-check's output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    qt_->app = std::make_unique<QGuiApplication>(argc, argv);
  }
  qt_->titel = Arial(15);
  qt_->tekst = Arial(17);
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
