/*
 * Averages boxes of source pixels into a smaller picture. ReducedImage cuts the image into bands,
 * converts each to 32-bit pixels, blends transparent rows over white and hands them to
 * BoxReduction::AddRow from top to bottom. AddRow adds up the channels per target column, and
 * EndBand turns the sums into a finished row once the last source row for it has come.
 */
#include "pages/box_reduction.h"

#include <algorithm>
#include <cmath>

namespace kol {

BoxReduction::BoxReduction(QSize source, QSize target)
    : source_(source), target_(target), result_(target, QImage::Format_RGB32),
      columnOf_(static_cast<std::size_t>(source.width())),
      columnWidth_(static_cast<std::size_t>(target.width())),
      sums_(static_cast<std::size_t>(target.width()) * 3)
{
    // With 5 source columns and 2 target columns, x * 2 / 5 gives 0, 0, 0, 1, 1, so the widths are
    // 3 and 2. A target no wider than the source leaves no column without a source, which keeps
    // the divisor in EndBand above zero.
    for (int x = 0; x < source.width(); ++x) {
        const int column = static_cast<int>(std::int64_t{x} * target.width() / source.width());
        columnOf_[static_cast<std::size_t>(x)] = column;
        ++columnWidth_[static_cast<std::size_t>(column)];
    }
}

void BoxReduction::AddRow(const QRgb* row)
{
    if (sourceRow_ >= source_.height() || result_.isNull())
        return;
    const int targetRow =
        static_cast<int>(std::int64_t{sourceRow_} * target_.height() / source_.height());
    std::uint64_t* sums = sums_.data();
    for (int x = 0; x < source_.width(); ++x) {
        const QRgb pixel = row[x];
        std::uint64_t* sum = sums + 3 * columnOf_[static_cast<std::size_t>(x)];
        sum[0] += qRed(pixel);
        sum[1] += qGreen(pixel);
        sum[2] += qBlue(pixel);
    }
    ++rowsInBand_;
    ++sourceRow_;
    // The band ends when the next row falls into another target row: reducing 5 rows to 2, after
    // the third row 3 * 2 / 5 is 1, no longer 0.
    const bool bandEnds =
        sourceRow_ == source_.height() ||
        std::int64_t{sourceRow_} * target_.height() / source_.height() != targetRow;
    if (bandEnds)
        EndBand(targetRow);
}

void BoxReduction::EndBand(int targetRow)
{
    auto* out = reinterpret_cast<QRgb*>(result_.scanLine(targetRow));
    for (int x = 0; x < target_.width(); ++x) {
        const std::uint64_t count =
            std::uint64_t{static_cast<unsigned>(columnWidth_[static_cast<std::size_t>(x)])} *
            static_cast<unsigned>(rowsInBand_);
        std::uint64_t* sum = sums_.data() + 3 * x;
        // Half the count is added to round to the nearest: a sum of 10 over 6 pixels gives (10 +
        // 3) / 6 = 2.
        const auto mean = [&](int channel) {
            return static_cast<int>((sum[channel] + count / 2) / count);
        };
        out[x] = qRgb(mean(0), mean(1), mean(2));
        // The sums are shared by all bands, so they must be zero before the next row is added.
        sum[0] = sum[1] = sum[2] = 0;
    }
    rowsInBand_ = 0;
}

void OverWhite(const QRgb* in, QRgb* out, int count)
{
    for (int x = 0; x < count; ++x) {
        const QRgb pixel = in[x];
        const int alpha = qAlpha(pixel);
        const auto blend = [alpha](int channel) {
            // Black at alpha 128 gives (0 + 255 * 127 + 127) / 255 = 127.
            return (channel * alpha + 255 * (255 - alpha) + 127) / 255;
        };
        out[x] = qRgb(blend(qRed(pixel)), blend(qGreen(pixel)), blend(qBlue(pixel)));
    }
}

QImage ReducedImage(const QImage& image, QSize target)
{
    constexpr int kBandRows = 64;
    const bool transparent = image.hasAlphaChannel();
    const QImage::Format full = transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    // A transparent image at its own size still takes the loop below: its boxes are single pixels,
    // and only the blending changes them.
    if (target == image.size() && !transparent)
        return image.convertToFormat(QImage::Format_RGB32);
    BoxReduction reduction(image.size(), target);
    std::vector<QRgb> opaque(static_cast<std::size_t>(image.width()));
    for (int top = 0; top < image.height(); top += kBandRows) {
        const QImage band =
            image.copy(0, top, image.width(), std::min(kBandRows, image.height() - top))
                .convertToFormat(full);
        if (band.isNull())
            return {};
        for (int y = 0; y < band.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(band.constScanLine(y));
            if (transparent) {
                OverWhite(row, opaque.data(), image.width());
                row = opaque.data();
            }
            reduction.AddRow(row);
        }
    }
    return reduction.Result();
}

QSize FittedSize(QSize natural, int longerSide)
{
    const int longer = std::max(natural.width(), natural.height());
    if (natural.isEmpty() || longer <= longerSide)
        return natural;
    const double scale = double(longerSide) / longer;
    // 3000 x 2000 into 300 gives 300 x 200; a very thin picture keeps at least one pixel of
    // thickness.
    return QSize(std::max(1, static_cast<int>(std::lround(natural.width() * scale))),
                 std::max(1, static_cast<int>(std::lround(natural.height() * scale))));
}

} // namespace kol
