#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

// Making a big picture small without holding it whole in full colour: the
// rows come one after the other, top to bottom, and every pixel of the small
// picture is the mean of the pixels of the box of the big one it stands for.
// A thin dark line so becomes a lighter one, never a gap, as in any careful
// reduction.
namespace kol {

class BoxReduction {
public:
    // The target is no larger than the source on either side.
    BoxReduction(QSize source, QSize target);

    // The next row of the source: opaque 0xFFRRGGBB pixels, source width.
    void AddRow(const QRgb* row);

    // The reduced picture (RGB32) once every row has come; a null image when
    // there was no memory for it.
    QImage Result() const { return result_; }

private:
    void EndBand(int targetRow);

    QSize source_;
    QSize target_;
    QImage result_;
    std::vector<int> columnOf_;       // per source column: its target column
    std::vector<int> columnWidth_;    // per target column: the source columns in it
    std::vector<std::uint64_t> sums_; // per target column: red, green, blue
    int sourceRow_ = 0;
    int rowsInBand_ = 0;
};

// Composes a row of 0xAARRGGBB pixels (not premultiplied) over white paper.
void OverWhite(const QRgb* in, QRgb* out, int count);

// The image (any format, transparency drawn over white) at the target size,
// reduced a band of rows at a time, so that only the band is ever held in
// full colour besides the result. A target equal to the image's size gives
// the image in full colour.
QImage ReducedImage(const QImage& image, QSize target);

// The size that fits into a square of longerSide, proportions kept; sizes
// that fit already stay as they are.
QSize FittedSize(QSize natural, int longerSide);

} // namespace kol
