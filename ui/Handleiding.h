// The teacher's guide (docs/handleiding-leerkracht.md), compiled into the
// program and shown in a window of its own.
#pragma once

#include <QWidget>

namespace quiz {

// A new top-level window showing the guide, owned by `ouder` (it closes with
// it) and deleted when it is closed. Not shown yet. With `hoofdstuk`, the
// title of a chapter, it opens at that chapter.
QWidget* MaakHandleiding(QWidget* ouder, const QString& hoofdstuk = {});

}  // namespace quiz
