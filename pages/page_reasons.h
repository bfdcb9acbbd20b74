#pragma once

#include <QString>

// Why a colouring page cannot be read, in the words a parent reads in the
// error box after the file's name.
namespace kol {

// The file is a picture of a kind no reader here knows (HEIC, PSD, ...).
QString UnsupportedKindReason();
// A picture whose reading would take more memory than a page may.
QString PageNeedsTooMuchMemoryReason(qint64 width, qint64 height, qint64 maxBytes);
QString TooComplexDrawingReason();
QString DamagedDrawingReason();

} // namespace kol
