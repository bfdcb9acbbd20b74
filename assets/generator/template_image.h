#pragma once

#include <QImage>

namespace kol {

// The rendered template (grey lines on white) as an 8-bit indexed image with a
// palette of 256 greys, anti-aliasing kept.
QImage ToGreyIndexed(const QImage& rendered);

// The rendered template with every pixel made pure black (darker than middle
// grey) or pure white (the rest), as RGB32. Qt's SVG renderer always
// anti-aliases, so this is how a line drawing without any grey is made. With
// lines several pixels wide the cut at middle grey keeps them closed.
QImage ToPureBlackAndWhite(const QImage& rendered);

// Makes black every group of at most maxPixels 4-connected pure white pixels.
// Where two outlines nearly meet, anti-aliasing leaves pinholes of a pixel or
// two; in a template they would be specks in the lines and areas that nobody
// can click. Works on RGB32 images.
void CloseSmallHoles(QImage& image, int maxPixels);

// A pure black-and-white image as a 1-bit image (black and white palette).
QImage ToMono(const QImage& pureBlackAndWhite);

} // namespace kol
