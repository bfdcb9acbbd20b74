#include "picture_areas.h"

#include <algorithm>
#include <limits>

namespace kol::test {

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

QRgb Pixel(const QImage& image, int x, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// Labels one area, breadth first from (x, y).
int FloodArea(const QImage& opened, int x, int y, int number, std::vector<int>& label)
{
    const int width = opened.width();
    std::vector<int> queue{y * width + x};
    label[queue.front()] = number;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int px = queue[next] % width;
        const int py = queue[next] / width;
        const int neighbours[4][2] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& n : neighbours) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= opened.height())
                continue;
            const int index = n[1] * width + n[0];
            if (label[index] == -1 && Pixel(opened, n[0], n[1]) != kBlack) {
                label[index] = number;
                queue.push_back(index);
            }
        }
    }
    return static_cast<int>(queue.size());
}

}  // namespace

QImage AsOpened(const QImage& templateImage, TemplateKind kind)
{
    QImage opened = templateImage.convertToFormat(QImage::Format_RGB32);
    if (KeepsPureBlackAndWhite(kind))
        return opened;
    for (int y = 0; y < opened.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(opened.scanLine(y));
        for (int x = 0; x < opened.width(); ++x)
            line[x] = line[x] == kWhite ? kWhite : kBlack;
    }
    return opened;
}

Areas FindAreas(const QImage& opened)
{
    Areas areas{opened.width(), opened.height(), {}, {}};
    areas.label.assign(static_cast<std::size_t>(areas.width) * areas.height, -1);
    for (int y = 0; y < areas.height; ++y) {
        for (int x = 0; x < areas.width; ++x) {
            if (areas.label[y * areas.width + x] != -1 || Pixel(opened, x, y) == kBlack)
                continue;
            const int number = static_cast<int>(areas.size.size());
            areas.size.push_back(FloodArea(opened, x, y, number, areas.label));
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
            distance[y * width + x] = Pixel(opened, x, y) == kBlack ? 0 : far;
    const auto relax = [&](int x, int y, int nx, int ny) {
        if (nx >= 0 && ny >= 0 && nx < width && ny < height)
            distance[y * width + x] = std::min(distance[y * width + x], distance[ny * width + nx] + 1);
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

}  // namespace kol::test
