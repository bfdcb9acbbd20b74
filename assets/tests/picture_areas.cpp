#include "picture_areas.h"

#include "core/flood_fill.h"
#include "files/raster_image.h"

#include <algorithm>
#include <limits>

namespace kol::test {

namespace {

constexpr QRgb kBlackRgb = 0xFF000000;
constexpr QRgb kWhiteRgb = 0xFFFFFFFF;

QRgb Pixel(const QImage& image, int x, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

} // namespace

QImage AsOpened(const QImage& templateImage, TemplateKind kind)
{
    QImage opened = templateImage.convertToFormat(QImage::Format_RGB32);
    if (KeepsPureBlackAndWhite(kind))
        return opened;
    for (int y = 0; y < opened.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(opened.scanLine(y));
        for (int x = 0; x < opened.width(); ++x)
            line[x] = line[x] == kWhiteRgb ? kWhiteRgb : kBlackRgb;
    }
    return opened;
}

Areas FindAreas(const QImage& opened)
{
    // The areas are found with the program's own border fill, so they are
    // exactly what a click would paint. Each fill of the pass leaves its
    // pixels marked, which no later fill enters, and lists its runs.
    Raster raster = ToRaster(opened);
    FillScratch scratch;
    Areas areas{raster.width(), raster.height(), {}, {}};
    areas.label.assign(static_cast<std::size_t>(areas.width) * areas.height, -1);
    for (int y = 0; y < areas.height; ++y) {
        for (int x = 0; x < areas.width; ++x) {
            if (raster.row(y)[x] <= kOutlinePixel)
                continue; // outline black, or already in an area
            const std::size_t first = scratch.spans.size();
            const int number = static_cast<int>(areas.size.size());
            MarkingBorderFill(raster, x, y, kol::kWhite, scratch);
            int size = 0;
            for (std::size_t s = first; s < scratch.spans.size(); ++s) {
                const Span& span = scratch.spans[s];
                for (int sx = span.left; sx <= span.right; ++sx)
                    areas.label[span.y * areas.width + sx] = number;
                size += span.right - span.left + 1;
            }
            areas.size.push_back(size);
        }
    }
    return areas;
}

std::vector<int> DistanceToOutline(const QImage& opened)
{
    const int width = opened.width();
    const int height = opened.height();
    const int far = std::numeric_limits<int>::max() / 2;
    std::vector<int> distance(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            distance[y * width + x] = Pixel(opened, x, y) == kBlackRgb ? 0 : far;
    const auto relax = [&](int x, int y, int nx, int ny) {
        if (nx >= 0 && ny >= 0 && nx < width && ny < height)
            distance[y * width + x] =
                std::min(distance[y * width + x], distance[ny * width + nx] + 1);
    };
    // Two passes of the chessboard distance transform: down and right, then
    // up and left, each pixel taking the best of its already visited neighbours.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int dx = -1; dx <= 1; ++dx) {
                relax(x, y, x + dx, y - 1);
                if (dx == -1)
                    relax(x, y, x - 1, y);
            }
    for (int y = height - 1; y >= 0; --y)
        for (int x = width - 1; x >= 0; --x)
            for (int dx = -1; dx <= 1; ++dx) {
                relax(x, y, x + dx, y + 1);
                if (dx == 1)
                    relax(x, y, x + 1, y);
            }
    return distance;
}

double ShareOfThinOutline(const QImage& opened)
{
    const int width = opened.width();
    const int height = opened.height();
    const auto black = [&](int x, int y) { return Pixel(opened, x, y) == kBlackRgb; };
    // solid[y * width + x]: the square with its top left at (x, y) is all black.
    std::vector<bool> solid(static_cast<std::size_t>(width) * height, false);
    for (int y = 0; y + 2 < height; ++y)
        for (int x = 0; x + 2 < width; ++x) {
            bool all = true;
            for (int dy = 0; dy < 3 && all; ++dy)
                for (int dx = 0; dx < 3 && all; ++dx)
                    all = black(x + dx, y + dy);
            solid[y * width + x] = all;
        }
    qsizetype blackPixels = 0;
    qsizetype thinPixels = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!black(x, y))
                continue;
            ++blackPixels;
            bool covered = false;
            for (int sy = std::max(0, y - 2); sy <= y && !covered; ++sy)
                for (int sx = std::max(0, x - 2); sx <= x && !covered; ++sx)
                    covered = solid[sy * width + sx];
            thinPixels += covered ? 0 : 1;
        }
    return blackPixels == 0 ? 0.0 : double(thinPixels) / double(blackPixels);
}

} // namespace kol::test
