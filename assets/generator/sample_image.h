#pragma once

#include <QImage>

namespace kol {

// The coloured sample as an 8-bit indexed image, a third of the size of the
// 24-bit one on disk. Our drawings are flat colours with anti-aliased edges,
// so the 256 colours that cover the most pixels are kept exactly, the flat
// colours among them, and each rarer edge colour becomes the nearest of them.
// A sample of at most 256 colours is kept exactly.
QImage ToSamplePalette(const QImage& sample);

} // namespace kol
