#pragma once

#include "core/raster.h"

#include <QString>

namespace kol::bench {

// One of our drawings (assets/pictures/<name>.svg) as a template: outlines
// only, rendered at side x side and made pure black and white, as a parent
// would scan a page for a child.
Raster LineArtPicture(const QString& name, int side);

// The same template as an 8-bit grey BMP with anti-aliased lines, written to
// `path` (opening makes it black and white).
bool WriteLineArtTemplate(const QString& name, int side, const QString& path);

} // namespace kol::bench
