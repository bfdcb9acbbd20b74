/*
 * Converts between the raster and QImage in both directions. Going out, RasterView wraps the
 * raster's memory and ToQImage copies that view. Coming in, ToRaster picks one of three ways by
 * format: palette lookup, blending over white, or a plain copy with the top byte set.
 */
#include "files/raster_image.h"

#include <algorithm>
#include <array>

namespace kol {

QImage RasterView(const Raster& raster)
{
    if (raster.empty())
        return {};
    // The line length is passed explicitly because the raster's rows follow one another without
    // padding. The const pointer makes QImage treat the memory as read-only, so a change to the
    // image copies it first.
    return QImage(reinterpret_cast<const uchar*>(raster.data()), raster.width(), raster.height(),
                  static_cast<qsizetype>(raster.width()) * sizeof(Pixel), QImage::Format_RGB32);
}

QImage RasterView(const RasterLoan& pixels)
{
    if (pixels.empty())
        return {};
    return QImage(reinterpret_cast<const uchar*>(pixels.data()), pixels.width(), pixels.height(),
                  static_cast<qsizetype>(pixels.width()) * sizeof(Pixel), QImage::Format_RGB32);
}

QImage ToQImage(const Raster& raster)
{
    // copy() gives the image its own memory, so it may outlive the raster.
    return RasterView(raster).copy();
}

namespace {

// Blends one premultiplied ARGB pixel over white.
Pixel OverWhite(QRgb premultiplied)
{
    // The channels already carry their alpha, so only white's share is added. That share, (255 *
    // rest + 127) / 255, comes out as rest itself: opaque red at alpha 128 is stored as 128, rest
    // is 127, and the sum is 255, while green and blue become 127. The min calls keep a channel
    // larger than its alpha from spilling into the next one.
    const int alpha = qAlpha(premultiplied);
    const int rest = 255 - alpha;
    const int r = qRed(premultiplied) + (255 * rest + 127) / 255;
    const int g = qGreen(premultiplied) + (255 * rest + 127) / 255;
    const int b = qBlue(premultiplied) + (255 * rest + 127) / 255;
    return kOpaque | (std::min(r, 255) << 16) | (std::min(g, 255) << 8) | std::min(b, 255);
}

} // namespace

namespace {

// Palette pictures (most templates) are looked up straight into the raster,
// which is several times faster than letting Qt widen them first.
Raster FromIndexed(const QImage& image)
{
    std::array<Pixel, 256> colours;
    // Entries past the end of a short colour table stay opaque black, so any index byte from 0 to
    // 255 finds a defined colour.
    colours.fill(kOpaque);
    const QList<QRgb> table = image.colorTable();
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i)
        colours[i] = OverWhite(qPremultiply(table[i]));
    Raster raster(image.width(), image.height());
    for (int y = 0; y < raster.height(); ++y) {
        const uchar* in = image.constScanLine(y);
        Pixel* out = raster.row(y);
        for (int x = 0; x < raster.width(); ++x)
            out[x] = colours[in[x]];
    }
    return raster;
}

} // namespace

Raster ToRaster(const QImage& image)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return {};
    // Tested before the alpha channel because a palette may hold transparent entries too;
    // FromIndexed blends these once per table entry instead of once per pixel.
    if (image.format() == QImage::Format_Indexed8)
        return FromIndexed(image);
    Raster raster(image.width(), image.height());
    if (image.hasAlphaChannel()) {
        // OverWhite expects premultiplied channels, so every other format with alpha is brought to
        // this one first.
        const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < raster.height(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            Pixel* out = raster.row(y);
            for (int x = 0; x < raster.width(); ++x)
                out[x] = OverWhite(in[x]);
        }
        return raster;
    }
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < raster.height(); ++y) {
        const auto* in = reinterpret_cast<const Pixel*>(source.constScanLine(y));
        Pixel* out = raster.row(y);
        for (int x = 0; x < raster.width(); ++x)
            out[x] = in[x] | kOpaque;
    }
    return raster;
}

} // namespace kol
