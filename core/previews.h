#pragma once

#include "geometry.h"
#include "raster.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

namespace kol {

// Columns left..right of one row, inclusive; empty when left > right.
struct ColumnSpan {
    int left = 1;
    int right = 0;

    bool empty() const { return left > right; }
    bool contains(int x) const { return left <= x && x <= right; }
    friend bool operator==(const ColumnSpan&, const ColumnSpan&) = default;
};

// The picture pixels a preview covers: one span of columns on each row of a
// stretch of rows, within the picture.
class PreviewShape {
public:
    PreviewShape() = default;
    // A shape over the given rows that covers nothing yet.
    explicit PreviewShape(RowSpan rows)
        : top_(rows.top),
          spans_(rows.empty()
                     ? 0
                     : static_cast<std::size_t>(static_cast<long long>(rows.bottom) - rows.top + 1))
    {
    }

    bool empty() const { return spans_.empty(); }
    // The rows the shape spans; once trimmed, from the first to the last one
    // that covers a pixel.
    RowSpan rows() const { return {top_, top_ + static_cast<int>(spans_.size()) - 1}; }
    // The span of row y; empty outside the shape.
    ColumnSpan Row(int y) const
    {
        const long long i = static_cast<long long>(y) - top_;
        if (i < 0 || i >= static_cast<long long>(spans_.size()))
            return {};
        return spans_[static_cast<std::size_t>(i)];
    }
    bool Covers(Point p) const { return Row(p.y).contains(p.x); }

    // Widens the span of row y, one of the rows the shape was made over, to
    // take in columns left..right too.
    void Include(int y, int left, int right)
    {
        const long long i = static_cast<long long>(y) - top_;
        assert(i >= 0 && i < static_cast<long long>(spans_.size()));
        ColumnSpan& span = spans_[static_cast<std::size_t>(i)];
        if (span.empty()) {
            span = {left, right};
            return;
        }
        span.left = std::min(span.left, left);
        span.right = std::max(span.right, right);
    }
    // Leaves out the rows at the top and at the bottom that cover nothing.
    void Trim()
    {
        std::size_t first = 0;
        while (first < spans_.size() && spans_[first].empty())
            ++first;
        std::size_t end = spans_.size();
        while (end > first && spans_[end - 1].empty())
            --end;
        spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(end), spans_.end());
        spans_.erase(spans_.begin(), spans_.begin() + static_cast<std::ptrdiff_t>(first));
        top_ = spans_.empty() ? 0 : top_ + static_cast<int>(first);
    }

    friend bool operator==(const PreviewShape&, const PreviewShape&) = default;

private:
    int top_ = 0;
    std::vector<ColumnSpan> spans_;
};

// What pencil mode shows over the picture for a moment: the rubber band of a
// straight line and the eraser outline. Each shows the pixels it covers
// inverted (where both cover a pixel it shows as it is). They are painted
// over the picture on the window surface and are never part of the picture,
// so no save, print, undo or clean-up can take them in.
struct Previews {
    PreviewShape band;
    PreviewShape outline;

    bool empty() const { return band.empty() && outline.empty(); }
    // Whether a preview is drawn over this picture pixel.
    bool Covers(Point pixel) const { return band.Covers(pixel) || outline.Covers(pixel); }
    friend bool operator==(const Previews&, const Previews&) = default;
};

} // namespace kol
