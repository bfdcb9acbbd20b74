/*
 * Turns a box into an ellipse by working out, for each row, the one run of columns whose pixel
 * centres lie inside the curve. Drawing and the preview shape both go through the same box set-up
 * and row computation, so they cover the same pixels. Drawing also looks at the runs of the rows
 * above and below to split a row into rim and inside. Rows are clamped to the raster before the
 * loops, so a huge box costs no more than the raster's height.
 */
#include "ellipse.h"

#include "pixel_run.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kol {
namespace {

// The columns of one row of the ellipse, inclusive; empty when left > right.
struct RowRun {
    long long left = 1;
    long long right = 0;
    bool empty() const { return left > right; }
};

struct EllipseRows {
    long long x1, y1, x2, y2;
    double cx, cy, a, b;

    RowRun Row(long long y) const
    {
        if (y < y1 || y >= y2)
            return {};
        const double t = (static_cast<double>(y) + 0.5 - cy) / b;
        if (std::fabs(t) > 1)
            return {};
        const double half = a * std::sqrt(1 - t * t);
        // A column x counts when its centre x + 0.5 is within half of cx. For a 4 by 4 box at the
        // origin, row 0 has t = -0.75 and half about 1.32, which gives columns 1 to 2; row 1 gives
        // 0 to 3.
        RowRun run{static_cast<long long>(std::ceil(cx - half - 0.5)),
                   static_cast<long long>(std::floor(cx + half - 0.5))};
        run.left = std::max(run.left, x1);
        run.right = std::min(run.right, x2 - 1);
        return run;
    }
};

void PaintRow(Raster& raster, long long y, const RowRun& run, const RowRun& above,
              const RowRun& below, Pixel pen, Pixel brush, PenMode mode)
{
    // An inside pixel needs all four neighbours in the ellipse. In that 4 by 4 box, row 1 gets
    // brush on 1 to 2 and pen on 0 and 3. The three runs never overlap, which pmNotXor relies on.
    RowRun inner{std::max({run.left + 1, above.left, below.left}),
                 std::min({run.right - 1, above.right, below.right})};
    if (above.empty() || below.empty() || inner.empty()) {
        PaintClippedRun(raster, y, run.left, run.right, pen, mode);
        return;
    }
    PaintClippedRun(raster, y, run.left, inner.left - 1, pen, mode);
    PaintClippedRun(raster, y, inner.left, inner.right, brush, mode);
    PaintClippedRun(raster, y, inner.right + 1, run.right, pen, mode);
}

// The ellipse inscribed in the box, its box turned round where it is
// reversed; false for a box without width or height.
bool Inscribed(int x1, int y1, int x2, int y2, EllipseRows& shape)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x1 == x2 || y1 == y2)
        return false;
    // Widened to double before adding or subtracting, so extreme int coordinates cannot overflow.
    shape = {x1,
             y1,
             x2,
             y2,
             (static_cast<double>(x1) + x2) / 2,
             (static_cast<double>(y1) + y2) / 2,
             (static_cast<double>(x2) - x1) / 2,
             (static_cast<double>(y2) - y1) / 2};
    return true;
}

} // namespace

void DrawEllipse(Raster& raster, int x1, int y1, int x2, int y2, Pixel pen, Pixel brush,
                 PenMode mode)
{
    EllipseRows shape{};
    if (!Inscribed(x1, y1, x2, y2, shape) || raster.empty())
        return;
    const long long top = std::max<long long>(shape.y1, 0);
    const long long bottom = std::min<long long>(shape.y2 - 1, raster.height() - 1);
    for (long long y = top; y <= bottom; ++y) {
        const RowRun run = shape.Row(y);
        // The neighbour rows are not clamped to the raster, so its edge does not create a false
        // rim.
        if (!run.empty())
            PaintRow(raster, y, run, shape.Row(y - 1), shape.Row(y + 1), pen, brush, mode);
    }
}

PreviewShape EllipseShape(const Rect& box, Size raster)
{
    EllipseRows shape{};
    if (!Inscribed(box.left, box.top, box.right(), box.bottom(), shape) || raster.width <= 0 ||
        raster.height <= 0)
        return {};
    const long long top = std::max<long long>(shape.y1, 0);
    const long long bottom = std::min<long long>(shape.y2 - 1, raster.height - 1);
    if (top > bottom)
        return {};
    PreviewShape covered({static_cast<int>(top), static_cast<int>(bottom)});
    for (long long y = top; y <= bottom; ++y) {
        const RowRun run = shape.Row(y);
        const long long left = std::max(run.left, 0LL);
        const long long right = std::min(run.right, static_cast<long long>(raster.width) - 1);
        if (!run.empty() && left <= right)
            covered.Include(static_cast<int>(y), static_cast<int>(left), static_cast<int>(right));
    }
    covered.Trim();
    return covered;
}

} // namespace kol
