#include "ui/Handleiding.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The guide is compiled into this static library; register it.
static void RegistreerHandleiding() { Q_INIT_RESOURCE(handleiding); }

namespace quiz {

QWidget* MaakHandleiding(QWidget* ouder) {
  static const bool geladen = (RegistreerHandleiding(), true);
  (void)geladen;
  auto* venster = new QWidget(ouder, Qt::Window);
  venster->setObjectName(QStringLiteral("HandleidingVenster"));
  venster->setAttribute(Qt::WA_DeleteOnClose);
  venster->setWindowTitle(QStringLiteral("Handleiding voor de leerkracht"));
  auto* tekst = new QTextBrowser(venster);
  tekst->setObjectName(QStringLiteral("HandleidingTekst"));
  // Links to web pages open in the browser; the guide's pictures come from
  // the program's own resources, beside the text.
  tekst->setOpenExternalLinks(true);
  tekst->setSource(QUrl(QStringLiteral("qrc:/handleiding/handleiding-leerkracht.md")),
                   QTextDocument::MarkdownResource);
  auto* indeling = new QVBoxLayout(venster);
  indeling->setContentsMargins(0, 0, 0, 0);
  indeling->addWidget(tekst);
  QSize grootte(820, 900);
  if (const QScreen* scherm = QGuiApplication::primaryScreen()) {
    grootte = grootte.boundedTo(scherm->availableGeometry().size() * 9 / 10);
  }
  venster->resize(grootte);
  return venster;
}

}  // namespace quiz
