#pragma once

#include "raster.h"

namespace kol {

// The pixel passes of the two clean-up commands: one pass, one read and at
// most one write per pixel. The window adds the cursor, the repaint and the
// undo snapshot.

// "Очистить изображение": every pixel that is not outline black becomes white.
void ClearImg(Raster& raster);

// "Преобразовать всё цвета в черные": every pixel that is neither white nor
// outline black becomes outline black.
void ImgBlack(Raster& raster);

} // namespace kol
