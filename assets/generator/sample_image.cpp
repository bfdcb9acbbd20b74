#include "sample_image.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <utility>

namespace kol {

namespace {

constexpr qsizetype kPaletteSize = 256;

QHash<QRgb, qsizetype> CountColours(const QImage& image)
{
    QHash<QRgb, qsizetype> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[row[x]];
    }
    return counts;
}

} // namespace

QImage ToSamplePalette(const QImage& sample)
{
    const QImage colours = sample.convertToFormat(QImage::Format_RGB32);
    const QHash<QRgb, qsizetype> counts = CountColours(colours);
    QList<std::pair<qsizetype, QRgb>> byCount;
    byCount.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.append({it.value(), it.key()});
    // Ties go to the smaller colour value, so the palette does not depend on
    // the hash's order.
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> palette;
    for (qsizetype i = 0; i < std::min(kPaletteSize, byCount.size()); ++i)
        palette.append(byCount[i].second);
    // With a palette given, Qt gives every pixel the nearest palette colour,
    // without dithering.
    return colours.convertToFormat(QImage::Format_Indexed8, palette,
                                   Qt::ThresholdDither | Qt::AvoidDither);
}

} // namespace kol
