#include "pages/area_preview.h"

#include "core/area_labels.h"
#include "pages/template_raster.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

namespace kol {

namespace {

// Light, clearly different colours; successive areas (those the preview
// meets one after the other, which lie near each other) take colours whose
// hues lie far apart.
constexpr int kColours = 61;

std::array<QRgb, kColours> AreaColours()
{
    std::array<QRgb, kColours> colours{};
    for (int i = 0; i < kColours; ++i) {
        const int hue = i * 360 / kColours;
        colours[i * 23 % kColours] = QColor::fromHsv(hue, 110 + i % 3 * 40, 235 - i % 2 * 25).rgb();
    }
    return colours;
}

} // namespace

QSize AreaPreviewSize(QSize lineArt, QSize fit)
{
    if (lineArt.isEmpty() || fit.isEmpty())
        return {};
    if (lineArt.width() <= fit.width() && lineArt.height() <= fit.height())
        return lineArt;
    return lineArt.scaled(fit, Qt::KeepAspectRatio).expandedTo({1, 1});
}

QImage AreaPreview(const QImage& lineArt, QSize fit)
{
    const QSize size = AreaPreviewSize(lineArt.size(), fit);
    if (lineArt.isNull() || size.isEmpty())
        return {};
    // The labelling of the program's own fill, so that the preview shows
    // exactly the areas a click fills.
    const Raster raster = TemplateRaster(lineArt);
    AreaLabels labels;
    labels.Build(raster, kNoColour);
    const std::array<QRgb, kColours> colours = AreaColours();
    // The areas are numbered in the order the preview meets them, so that no
    // two take the same colour while there are fewer than kColours: a colour
    // shared reads as a leak. Neighbouring pixels mostly show the same area,
    // so the last one is kept at hand (no area has the largest label).
    std::unordered_map<AreaLabels::Label, int> areaNumbers;
    AreaLabels::Label lastArea = std::numeric_limits<AreaLabels::Label>::max();
    QRgb lastColour = 0;
    const auto colourOf = [&](AreaLabels::Label area) {
        if (area != lastArea) {
            const int number =
                areaNumbers.try_emplace(area, static_cast<int>(areaNumbers.size())).first->second;
            lastArea = area;
            lastColour = colours[static_cast<std::size_t>(number % kColours)];
        }
        return lastColour;
    };
    QImage preview(size, QImage::Format_RGB32);
    // Each preview pixel stands for a block of the line art: black when the
    // block holds ink, so that thin lines stay visible, else the colour of
    // the area at the block's middle.
    const auto blockStart = [](int i, int from, int to) {
        return static_cast<int>(static_cast<long long>(i) * from / to);
    };
    for (int py = 0; py < size.height(); ++py) {
        const int top = blockStart(py, raster.height(), size.height());
        const int bottom = std::max(top + 1, blockStart(py + 1, raster.height(), size.height()));
        auto* out = reinterpret_cast<QRgb*>(preview.scanLine(py));
        for (int px = 0; px < size.width(); ++px) {
            const int left = blockStart(px, raster.width(), size.width());
            const int right = std::max(left + 1, blockStart(px + 1, raster.width(), size.width()));
            bool ink = false;
            for (int y = top; y < bottom && !ink; ++y) {
                const Pixel* row = raster.row(y);
                ink = std::find(row + left, row + right, kOutlinePixel) != row + right;
            }
            out[px] = ink ? qRgb(0, 0, 0)
                          : colourOf(labels.AreaAt((left + right) / 2, (top + bottom) / 2));
        }
    }
    return preview;
}

} // namespace kol
