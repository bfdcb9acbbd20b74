#pragma once

#include "core/raster.h"
#include "core/undo_ring.h"

#include <QString>

#include <memory>

// The picture the window leaves at a step to another one, kept until its
// coloured copy, written on a thread of its own, has reached the disk: when
// that write fails, the window goes back to it with all it had, so that no
// colouring is lost. The raster is the one the write reads, not a copy.
namespace kol {

struct LeftPicture {
    // The coloured copy being written.
    QString colouredCopy;
    std::shared_ptr<Raster> picture;
    UndoRing undo;
    QString currentFile;
    int pictureIndex = -1;
    QString caption;
};

} // namespace kol
