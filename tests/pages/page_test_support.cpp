/*
 * Copies line art into a Raster with every grey below 128 as outline, fills each white region with
 * its own number as the colour, and reads those numbers back as labels and sizes.
 */
#include "page_test_support.h"

#include "core/flood_fill.h"
#include "core/raster.h"

namespace kol::test {

QString PageFixture(const QString& name)
{
    return QStringLiteral(KOL_PAGES_FIXTURES "/") + name;
}

bool IsInk(const QImage& lineArt, QPoint p)
{
    return qGray(lineArt.pixel(p)) < 128;
}

FoundAreas FindAreas(const QImage& lineArt)
{
    const QImage rgb = lineArt.convertToFormat(QImage::Format_RGB32);
    Raster raster(rgb.width(), rgb.height(), kWhite);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (qGray(rgb.pixel(x, y)) < 128)
                raster.setPixel(x, y, kOutlineBlack);

    // Each area is filled with the colour that is its number (0 and white
    // excluded), then read back.
    FoundAreas found;
    found.width = raster.width();
    FillScratch scratch;
    // Holds the last number given out, and after the scan the number of areas. A filled area is no
    // longer white, so the scan meets each one once, at its first pixel in reading order.
    int next = 0;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if (raster.pixel(x, y) == kWhite)
                BorderFill(raster, x, y, static_cast<Colour>(++next), scratch);
    found.size.assign(next, 0);
    found.label.resize(static_cast<std::size_t>(raster.width()) * raster.height());
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x) {
            const Colour c = raster.pixel(x, y);
            // Colour 1 becomes area 0, so a label can index the sizes directly.
            const int area = c == kOutlineBlack ? -1 : static_cast<int>(c) - 1;
            found.label[static_cast<std::size_t>(y) * raster.width() + x] = area;
            if (area >= 0)
                ++found.size[area];
        }
    return found;
}

} // namespace kol::test
