/*
 * Turns a rendered drawing into the pixel forms that templates are saved in. CloseSmallHoles edits
 * its image in place and finds areas by flood fill over exactly white pixels, so near-white greys
 * act as walls; the other functions return new images. ToMono expects the output of
 * ToPureBlackAndWhite, with or without holes closed in between.
 */
#include "template_image.h"

#include <vector>

namespace kol {

namespace {

constexpr int kMiddleGrey = 128;
constexpr QRgb kPureWhite = 0xFFFFFFFF;

QRgb& PixelAt(QImage& image, int x, int y)
{
    return reinterpret_cast<QRgb*>(image.scanLine(y))[x];
}

// The white group around (x, y), breadth first; every pixel of it is marked seen.
std::vector<QPoint> WhiteGroup(QImage& image, int x, int y, std::vector<bool>& seen)
{
    const int width = image.width();
    // The vector is both result and queue: next walks it while new pixels are appended behind.
    std::vector<QPoint> group{QPoint(x, y)};
    seen[y * width + x] = true;
    for (std::size_t next = 0; next < group.size(); ++next) {
        // A copy, because push_back may move the vector's storage while p is in use.
        const QPoint p = group[next];
        for (const QPoint n :
             {p + QPoint(-1, 0), p + QPoint(1, 0), p + QPoint(0, -1), p + QPoint(0, 1)}) {
            if (n.x() < 0 || n.y() < 0 || n.x() >= width || n.y() >= image.height())
                continue;
            const int index = n.y() * width + n.x();
            if (!seen[index] && PixelAt(image, n.x(), n.y()) == kPureWhite) {
                // Marked on joining, not on visiting, so a pixel with two neighbours in the group
                // is added once.
                seen[index] = true;
                group.push_back(n);
            }
        }
    }
    return group;
}

} // namespace

void CloseSmallHoles(QImage& image, int maxPixels)
{
    std::vector<bool> seen(static_cast<std::size_t>(image.width()) * image.height(), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || PixelAt(image, x, y) != kPureWhite)
                continue;
            const std::vector<QPoint> group = WhiteGroup(image, x, y, seen);
            // With a limit of 40, a group of 40 pixels turns black and one of 41 stays white.
            if (static_cast<int>(group.size()) > maxPixels)
                continue;
            for (const QPoint p : group)
                PixelAt(image, p.x(), p.y()) = qRgb(0, 0, 0);
        }
    }
}

QImage ToGreyIndexed(const QImage& rendered)
{
    QImage grey(rendered.size(), QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int level = 0; level < 256; ++level)
        palette.append(qRgb(level, level, level));
    // Entry n is grey n, so a pixel's grey level serves as its index.
    grey.setColorTable(palette);
    for (int y = 0; y < rendered.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rendered.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < rendered.width(); ++x)
            out[x] = static_cast<uchar>(qGray(in[x]));
    }
    return grey;
}

QImage ToPureBlackAndWhite(const QImage& rendered)
{
    QImage pure = rendered.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pure.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(pure.scanLine(y));
        // Grey 127 becomes black, 128 white.
        for (int x = 0; x < pure.width(); ++x)
            line[x] = qGray(line[x]) < kMiddleGrey ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    return pure;
}

QImage ToMono(const QImage& pureBlackAndWhite)
{
    return pureBlackAndWhite.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

} // namespace kol
