#include "stroke.h"

#include "pixel_run.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kol {
namespace {

using i64 = std::int64_t;
using i128 = __int128;

// Integer division truncates towards zero, so an inexact quotient of mixed signs is one too high:
// -7 / 2 gives -3, lowered here to -4.
i128 FloorDiv(i128 num, i128 den)
{
    i128 q = num / den;
    if ((num % den != 0) && ((num < 0) != (den < 0)))
        --q;
    return q;
}

i128 CeilDiv(i128 num, i128 den)
{
    return -FloorDiv(-num, den);
}

// One axis of a line: coordinate = start + sign * offset(step).
struct Axis {
    i64 start;
    i64 sign;
    i64 limit; // the raster's size along this axis
};

// The range of offsets t that keep start + sign * t inside 0..limit-1.
void OffsetRange(const Axis& axis, i128& low, i128& high)
{
    if (axis.sign > 0) {
        low = -static_cast<i128>(axis.start);
        high = static_cast<i128>(axis.limit) - 1 - axis.start;
    } else {
        // Walking backwards, start 5 with limit 4 allows offsets 2 to 5, which are coordinates 3
        // down to 0.
        low = static_cast<i128>(axis.start) - (axis.limit - 1);
        high = axis.start;
    }
}

// The first step whose minor offset is at least t.
i128 FirstStepReaching(i128 t, i64 n, i64 m)
{
    // Solves floor((2 i m + n) / (2 n)) >= t for i, so m must not be 0. For n = 5, m = 2, t = 1
    // this is ceil(5 / 4) = 2. The products can exceed 64 bits.
    return CeilDiv((2 * t - 1) * n, 2 * static_cast<i128>(m));
}

// Visits the steps of a thin line that fall inside the raster (the axes'
// limits), calling plot(x, y) for each.
template <class Plot>
void WalkLine(const Axis& major, const Axis& minor, i64 n, i64 m, bool xMajor, Plot&& plot)
{
    i128 first = 0;
    i128 last = n - 1;
    i128 low;
    i128 high;
    OffsetRange(major, low, high);
    first = std::max(first, low);
    last = std::min(last, high);
    OffsetRange(minor, low, high);
    if (m == 0) {
        if (low > 0 || high < 0)
            return;
    } else {
        first = std::max(first, FirstStepReaching(low, n, m));
        last = std::min(last, FirstStepReaching(high + 1, n, m) - 1);
    }
    if (first > last)
        return;

    const i128 numerator = 2 * first * m + n;
    i64 q = static_cast<i64>(FloorDiv(numerator, 2 * static_cast<i128>(n)));
    i64 rem = static_cast<i64>(numerator - static_cast<i128>(q) * 2 * n);
    for (i64 i = static_cast<i64>(first); i <= static_cast<i64>(last); ++i) {
        const i64 u = major.start + major.sign * i;
        const i64 v = minor.start + minor.sign * q;
        plot(static_cast<int>(xMajor ? u : v), static_cast<int>(xMajor ? v : u));
        rem += 2 * m;
        if (rem >= 2 * n) {
            rem -= 2 * n;
            ++q;
        }
    }
}

// The thin line from a to b (b left out) on a raster of this size: plot(x, y)
// for each of its pixels inside it.
template <class Plot> void ForEachThinLinePixel(Size raster, Point a, Point b, Plot&& plot)
{
    const i64 dx = static_cast<i64>(b.x) - a.x;
    const i64 dy = static_cast<i64>(b.y) - a.y;
    const i64 adx = dx < 0 ? -dx : dx;
    const i64 ady = dy < 0 ? -dy : dy;
    if ((adx == 0 && ady == 0) || raster.width <= 0 || raster.height <= 0)
        return;
    const Axis xAxis{a.x, dx < 0 ? -1 : 1, raster.width};
    const Axis yAxis{a.y, dy < 0 ? -1 : 1, raster.height};
    if (adx >= ady)
        WalkLine(xAxis, yAxis, adx, ady, true, plot);
    else
        WalkLine(yAxis, xAxis, ady, adx, false, plot);
}

// The interval of real x on row y where a x <= b holds, intersected into [lo, hi].
void Constrain(double a, double b, double& lo, double& hi)
{
    // When a is 0 and b negative, no x fits; the crossed bounds stay crossed because later calls
    // only narrow them.
    if (a > 0)
        hi = std::min(hi, b / a);
    else if (a < 0)
        lo = std::max(lo, b / a);
    else if (b < 0)
        hi = -1, lo = 1;
}

struct Interval {
    double lo = 1;
    double hi = 0;
    bool empty() const { return !(lo <= hi); }
    void Join(const Interval& other)
    {
        if (other.empty())
            return;
        if (empty()) {
            *this = other;
            return;
        }
        // Spans any gap between the two, which is right here because a capsule is convex.
        lo = std::min(lo, other.lo);
        hi = std::max(hi, other.hi);
    }
};

Interval DiscRow(double cx, double cy, double r, double y)
{
    const double dy = y - cy;
    if (std::fabs(dy) > r)
        return {};
    const double half = std::sqrt(r * r - dy * dy);
    return {cx - half, cx + half};
}

// The points of row y within distance r of the segment's inner part: the
// projection falls between the ends and the distance to the line is at most r.
Interval BandRow(double ax, double ay, double dx, double dy, double r, double y)
{
    const double lengthSq = dx * dx + dy * dy;
    // Without a direction every constraint below would hold for all x and cover the whole row; the
    // discs alone suffice.
    if (lengthSq == 0)
        return {};
    const double reach = r * std::sqrt(lengthSq);
    const double ry = y - ay;
    // With u = x - ax: u dx + ry dy in [0, lengthSq] and u dy - ry dx in [-reach, reach].
    double lo = -HUGE_VAL;
    double hi = HUGE_VAL;
    Constrain(-dx, ry * dy, lo, hi);
    Constrain(dx, lengthSq - ry * dy, lo, hi);
    Constrain(dy, reach + ry * dx, lo, hi);
    Constrain(-dy, reach - ry * dx, lo, hi);
    return {ax + lo, ax + hi};
}

// Clamps before converting, since casting an out-of-range double is undefined; the negated tests
// send NaN to low.
long long ClampToLong(double v, double low, double high)
{
    if (!(v > low))
        return static_cast<long long>(low);
    if (!(v < high))
        return static_cast<long long>(high);
    return static_cast<long long>(v);
}

// The wide line from a to b on a raster of this size: run(y, left, right)
// for each of its rows inside it, the columns not yet clipped.
template <class Run> void ForEachWideLineRow(Size raster, Point a, Point b, int width, Run&& run)
{
    if (raster.width <= 0 || raster.height <= 0)
        return;
    const double shift = (width % 2 == 0) ? 0.5 : 0.0;
    const double ax = a.x - shift;
    const double ay = a.y - shift;
    const double bx = b.x - shift;
    const double by = b.y - shift;
    const double r = width / 2.0;
    const double w = raster.width;
    const double h = raster.height;
    const long long top = ClampToLong(std::ceil(std::min(ay, by) - r), 0, h);
    const long long bottom = ClampToLong(std::floor(std::max(ay, by) + r), -1, h - 1);
    for (long long y = top; y <= bottom; ++y) {
        const double row = static_cast<double>(y);
        Interval covered = DiscRow(ax, ay, r, row);
        covered.Join(DiscRow(bx, by, r, row));
        covered.Join(BandRow(ax, ay, bx - ax, by - ay, r, row));
        if (covered.empty())
            continue;
        const long long left = ClampToLong(std::ceil(covered.lo), -1, w);
        const long long right = ClampToLong(std::floor(covered.hi), -1, w);
        run(y, left, right);
    }
}

Size SizeOf(const Raster& raster)
{
    return {raster.width(), raster.height()};
}

} // namespace

void DrawThinLine(Raster& raster, Point a, Point b, Pixel pixel, PenMode mode)
{
    ForEachThinLinePixel(SizeOf(raster), a, b,
                         [&](int x, int y) { PaintRun(raster.row(y), x, x, pixel, mode); });
}

void DrawWideLine(Raster& raster, Point a, Point b, int width, Pixel pixel, PenMode mode)
{
    ForEachWideLineRow(SizeOf(raster), a, b, width,
                       [&](long long y, long long left, long long right) {
                           PaintClippedRun(raster, y, left, right, pixel, mode);
                       });
}

PreviewShape LineShape(Point a, Point b, int width, Size raster)
{
    if (raster.width <= 0 || raster.height <= 0)
        return {};
    const auto clampRow = [&](long long y) {
        return static_cast<int>(std::clamp<long long>(y, 0, raster.height - 1));
    };
    // The rows the line can reach, its ends widened by its radius.
    const long long reach = std::max(width, 1);
    PreviewShape shape({clampRow(std::min<long long>(a.y, b.y) - reach),
                        clampRow(std::max<long long>(a.y, b.y) + reach)});
    if (width <= 1) {
        ForEachThinLinePixel(raster, a, b, [&](int x, int y) { shape.Include(y, x, x); });
    } else {
        ForEachWideLineRow(raster, a, b, width, [&](long long y, long long left, long long right) {
            left = std::max(left, 0LL);
            right = std::min(right, static_cast<long long>(raster.width) - 1);
            if (left <= right)
                shape.Include(static_cast<int>(y), static_cast<int>(left), static_cast<int>(right));
        });
    }
    shape.Trim();
    return shape;
}

} // namespace kol
