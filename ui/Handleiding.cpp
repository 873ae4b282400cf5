#include "ui/Handleiding.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

// The guide is compiled into this static library; register it.
static void RegistreerHandleiding() { Q_INIT_RESOURCE(handleiding); }

namespace quiz {

namespace {
constexpr int PlaatjeBreedte = 640;
}  // namespace

QWidget* MaakHandleiding(QWidget* ouder, const QString& hoofdstuk) {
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
  // Screenshots are shown at a width that fits the window, not at their own.
  QTextCursor cursor(tekst->document());
  for (QTextBlock blok = tekst->document()->begin(); blok.isValid(); blok = blok.next()) {
    for (auto it = blok.begin(); !it.atEnd(); ++it) {
      const QTextFragment stuk = it.fragment();
      if (!stuk.charFormat().isImageFormat()) continue;
      QTextImageFormat plaatje = stuk.charFormat().toImageFormat();
      plaatje.setWidth(PlaatjeBreedte);
      cursor.setPosition(stuk.position());
      cursor.setPosition(stuk.position() + stuk.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(plaatje);
    }
  }
  // The chapter's heading becomes an anchor; the browser scrolls to it once
  // it is shown and laid out.
  if (!hoofdstuk.isEmpty()) {
    for (QTextBlock blok = tekst->document()->begin(); blok.isValid(); blok = blok.next()) {
      if (blok.blockFormat().headingLevel() == 0 || blok.text() != hoofdstuk) continue;
      QTextCursor kop(blok);
      kop.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      QTextCharFormat anker;
      anker.setAnchor(true);
      anker.setAnchorNames({QStringLiteral("hoofdstuk")});
      kop.mergeCharFormat(anker);
      tekst->scrollToAnchor(QStringLiteral("hoofdstuk"));
      break;
    }
  }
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
