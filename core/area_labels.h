#pragma once

#include "outline_bits.h"
#include "raster.h"
#include "row_workers.h"
#include "xor_rows.h"

#include <cstdint>
#include <vector>

namespace kol {

// The areas of a raster, labelled in a few passes over its rows: every area
// (4-connected pixels that are not outline black) gets one label whatever its
// shape, so that painting a winding area costs a few passes over the picture
// instead of one step for each of its runs.
//
// The rows are taken two at a time, as strips. Within a strip the pixels of
// one area lie in intervals of columns (two rows can only join side by side or
// one above the other), found 64 columns at a time with bit operations. The
// intervals of neighbouring strips that touch are joined in a union-find whose
// roots are always the smallest label of their set. The strips of a large
// picture are shared among the row workers (see Build). The memory is kept
// from one labelling to the next.
class AreaLabels {
public:
    using Label = std::uint32_t;

    // Labels the areas of the raster. Areas holding a pixel of colour
    // `marked` are marked; kNoColour and outline black mark none. When none
    // are marked, the raster's outline bits, if given (up to date), tell the
    // inside pixels without a read of the picture; the labels then depend on
    // the bits alone, and are kept as they are while the bits have not
    // changed since they were made, so that clicks into one picture after
    // another label it once.
    void Build(const Raster& raster, Colour marked, const OutlineBits* outline = nullptr);

    // The area of (x, y), which must be an inside pixel of the labelled raster.
    Label AreaAt(int x, int y);

    // Paints `fill` over every pixel of one area, or of every marked area, of
    // the raster that was labelled. With a difference, the rows that changed
    // are appended to it, coded as they are painted (see xor_rows.h).
    void PaintArea(Raster& raster, Label area, Colour fill, xor_rows::Words* difference = nullptr);
    void PaintMarkedAreas(Raster& raster, Colour fill, xor_rows::Words* difference = nullptr);

    // How many intervals the last labelling found.
    std::size_t intervalCount() const { return parent_.size(); }

private:
    std::uint64_t* InsideRow(int y)
    {
        return inside_.data() + static_cast<std::size_t>(y) * words_;
    }
    const std::uint64_t* InsideRow(int y) const
    {
        return inside_.data() + static_cast<std::size_t>(y) * words_;
    }
    std::size_t WordIndex(int strip, int word) const
    {
        return static_cast<std::size_t>(strip) * words_ + word;
    }
    Label LabelAt(int strip, int x) const;
    Label Find(Label label);
    std::uint64_t* HitsRow(int y) { return hits_.data() + static_cast<std::size_t>(y) * words_; }
    Label FindStripIntervals(const Raster& raster, int strip, const OutlineBits* outline,
                             Pixel marked);
    void FindInside(const Raster& raster, int y, const OutlineBits* outline, Pixel marked);
    void NumberStrip(int strip, Label first);
    void MarkStrip(int strip);
    void JoinStrip(int strip);
    void JoinStrips(RowWorkers& workers, int minimumStrips);
    void Flatten();
    void PaintChosen(Raster& raster, Pixel fill, xor_rows::Words* difference);
    void PaintStrip(Pixel* pixels, int strip, Pixel fill, std::uint64_t* columns) const;
    void PaintStripCoded(Pixel* pixels, int strip, Pixel fill, std::uint64_t* columns,
                         std::uint64_t* bits, xor_rows::Words& difference) const;
    std::uint64_t ChosenColumns(int strip, int word) const;
    int MinimumStripsPerPart() const;

    // The generation of the outline bits the labels were made from alone;
    // 0 when they were made otherwise.
    std::uint64_t outlineGeneration_ = 0;
    int width_ = 0;
    int height_ = 0;
    int words_ = 0;
    int strips_ = 0;
    bool marking_ = false;
    // One bit per pixel, set inside; rows of whole words, an even number of them.
    std::vector<std::uint64_t> inside_;
    // For each strip and word: the first column of every interval, and the
    // label of the first interval that starts in or after the word (one more
    // at the end: the number of labels).
    std::vector<std::uint64_t> starts_;
    std::vector<Label> firstLabel_;
    std::vector<Label> parent_;
    std::vector<std::uint8_t> marks_;
    // chosenBefore_[i]: how many of the labels below i are painted.
    std::vector<Label> chosenBefore_;
    // The first label of each strip (one more at the end: the number of labels).
    std::vector<Label> stripFirst_;
    // When marking: one bit per pixel, set for the pixels of the marked
    // colour; rows as in inside_.
    std::vector<std::uint64_t> hits_;
};

} // namespace kol
