#pragma once

#include "core/raster.h"

#include <QImage>

namespace kol {

// The line art (two colours: index 0 white, 1 black) as the raster the
// program colours: outline black and white.
Raster TemplateRaster(const QImage& lineArt);

} // namespace kol
