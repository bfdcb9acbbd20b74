#pragma once

#include <QImage>
#include <QSize>

namespace kol {

// The size of the preview of a line art of the given size: the line art's
// own size when it fits, else scaled down into `fit` with its proportions.
QSize AreaPreviewSize(QSize lineArt, QSize fit);

// The line art as a click would colour it: every area (4-connected white
// pixels, as the fill finds them) in a flat colour of its own and the
// outlines black, so that two areas that leak into each other show as one
// colour. RGB32, of AreaPreviewSize; a null line art gives a null image.
QImage AreaPreview(const QImage& lineArt, QSize fit);

} // namespace kol
