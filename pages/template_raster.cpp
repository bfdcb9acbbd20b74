/*
 * Unpacks a two-colour image into the raster the program colours, one Pixel per bit, with the
 * colour table deciding which bit value is black.
 */
#include "pages/template_raster.h"

namespace kol {

Raster TemplateRaster(const QImage& lineArt)
{
    if (lineArt.isNull())
        return {};
    const QImage mono = lineArt.format() == QImage::Format_Mono
                            ? lineArt
                            : lineArt.convertToFormat(QImage::Format_Mono);
    // Which of the two bit values is black, whatever order the colour table has.
    const Pixel one = qGray(mono.color(1)) < 128 ? kOutlinePixel : ToPixel(kWhite);
    const Pixel zero = qGray(mono.color(0)) < 128 ? kOutlinePixel : ToPixel(kWhite);
    const int width = mono.width();
    const int height = mono.height();
    Raster raster(width, height, kWhite);
    for (int y = 0; y < height; ++y) {
        const uchar* in = mono.constScanLine(y);
        Pixel* out = raster.row(y);
        // Eight pixels share a byte, the leftmost in the highest bit: x = 10 reads byte 1, bit 5.
        for (int x = 0; x < width; ++x)
            out[x] = (in[x >> 3] >> (7 - (x & 7))) & 1 ? one : zero;
    }
    return raster;
}

} // namespace kol
