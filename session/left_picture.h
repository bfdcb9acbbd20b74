#pragma once

#include "core/raster.h"
#include "core/undo_ring.h"

#include <QString>
#include <QStringList>

#include <memory>

// The picture the session leaves at a step to another one, kept until its
// coloured copy, written on a thread of its own, has reached the disk: when
// that write fails, the session goes back to it with all it had, so that no
// colouring is lost. The raster is the one the write reads, not a copy, and
// the write alone holds it: a write that succeeds lets it go on its own
// thread, one that fails hands it back here.
//
// Until then the pictures a child steps over meanwhile are unchanged; their
// saves are written without keeping them, and are of no account once the
// session goes back.
namespace kol {

struct LeftPicture {
    // The coloured copy being written.
    QString colouredCopy;
    // Empty until the write fails and gives the raster back.
    std::shared_ptr<Raster> returned;
    UndoRing undo;
    QString currentFile;
    int pictureIndex = -1;
    // The coloured copies of the pictures stepped over since.
    QStringList passedOver;
};

} // namespace kol
