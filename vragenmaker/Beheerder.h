// Saving in the quiz's own content through an administrator's password:
// quiz-opslaan beside this program, started through pkexec, saves every
// file of one save in one run (so one password per save). The window waits
// without blocking, says that it is saving and lets the teacher stop
// waiting.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace quiz::vm {

// One file for the helper: its name in the content ("DATA/x.txt",
// "DATA/groep8/x.txt", "MENUS/MENUS.TXT") and its new bytes.
struct TeBewaren {
  QString doel;
  QByteArray inhoud;
};

struct BeheerderUitslag {
  QStringList opgeslagen;       // the targets saved, in order
  std::optional<QString> fout;  // why the rest was not, in Dutch
};

// The helper's arguments and input: for each file its length on a line of
// its own, then its bytes; "--leeg" first when a file is meant to be empty.
QStringList HulpArgumenten(const std::vector<TeBewaren>& bestanden);
QByteArray HulpInvoer(const std::vector<TeBewaren>& bestanden);

// Runs `programma` (pkexec by default) with `voorArgumenten` (the helper by
// default) and the helper's arguments, feeds it the files and waits for it
// while the event loop runs. Past a short moment a window says that it is
// saving, with a button to stop waiting.
BeheerderUitslag SlaOpAlsBeheerder(QWidget* ouder, const std::vector<TeBewaren>& bestanden,
                                   const QString& programma = {}, const QStringList& voorArgumenten = {});

// True when this user may save `pad` herself: a save replaces the file by a
// new one, so what counts is whether she may write the folder it is in.
bool MagOpslaanIn(const std::string& pad);

}  // namespace quiz::vm
