#include "pages/gap_closing.h"

#include "pages/leptonica_pix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <leptonica/allheaders.h>
#include <optional>
#include <vector>

namespace kol {

namespace {

// The ends are looked for on a copy of at most about this many pixels: the
// thinning costs a few passes per pixel of line width.
constexpr long long kSkeletonPixels = 1'200'000;
constexpr int kMaxReduction = 4;
// Ink ahead of an end: within 60 degrees of the line's direction.
constexpr double kMinCosine = 0.5;

// The reduction of the copy the ends are looked for on: 1, 2 or 4.
int SkeletonReduction(int width, int height, int gapWidth)
{
    int reduction = 1;
    while (reduction < kMaxReduction && reduction * 2 <= gapWidth &&
           static_cast<long long>(width / reduction) * (height / reduction) > kSkeletonPixels)
        reduction *= 2;
    return reduction;
}

// The middle lines of the ink, one pixel wide, 8-connected, as a grid of
// bytes that is quick to walk.
class Skeleton {
public:
    explicit Skeleton(Pix* thinned)
        : width_(pixGetWidth(thinned)), height_(pixGetHeight(thinned)),
          bits_(static_cast<std::size_t>(width_) * height_)
    {
        const l_uint32* data = pixGetData(thinned);
        const int wpl = pixGetWpl(thinned);
        for (int y = 0; y < height_; ++y) {
            const l_uint32* line = data + static_cast<std::size_t>(y) * wpl;
            for (int x = 0; x < width_; ++x)
                bits_[Index(x, y)] = GET_DATA_BIT(line, x) ? 1 : 0;
        }
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool at(int x, int y) const { return contains(x, y) && bits_[Index(x, y)] != 0; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    long long count() const { return std::count(bits_.begin(), bits_.end(), 1); }

    // How many separate runs of set pixels the ring of 8 neighbours holds:
    // 1 at the end of a line, 2 along it, 3 or more at a junction.
    int Branches(int x, int y) const
    {
        int runs = 0;
        for (int i = 0; i < 8; ++i)
            if (!at(x + kRing[i][0], y + kRing[i][1]) &&
                at(x + kRing[(i + 1) % 8][0], y + kRing[(i + 1) % 8][1]))
                ++runs;
        return runs;
    }

    int Neighbours(int x, int y) const
    {
        int n = 0;
        for (const auto& d : kRing)
            n += at(x + d[0], y + d[1]) ? 1 : 0;
        return n;
    }

    static constexpr int kRing[8][2] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                        {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> bits_;
};

struct Point {
    int x = 0;
    int y = 0;
};

struct LineEnd {
    Point at;
    double dx = 0; // unit direction pointing out of the line
    double dy = 0;
};

// Marks, per end, the skeleton pixels near it along its own line.
class OwnLine {
public:
    explicit OwnLine(const Skeleton& skeleton)
        : skeleton_(skeleton),
          mark_(static_cast<std::size_t>(skeleton.width()) * skeleton.height(), 0)
    {
    }

    // Marks every pixel within `steps` steps of the end along the skeleton,
    // branches included; returns the pixels reached.
    const std::vector<Point>& Mark(Point end, int steps)
    {
        ++stamp_;
        reached_.clear();
        reached_.push_back(end);
        mark_[skeleton_.Index(end.x, end.y)] = stamp_;
        std::size_t ringStart = 0;
        for (int step = 0; step < steps && ringStart < reached_.size(); ++step) {
            const std::size_t ringEnd = reached_.size();
            for (std::size_t i = ringStart; i < ringEnd; ++i)
                for (const auto& d : Skeleton::kRing) {
                    const Point p{reached_[i].x + d[0], reached_[i].y + d[1]};
                    if (skeleton_.at(p.x, p.y) && mark_[skeleton_.Index(p.x, p.y)] != stamp_) {
                        mark_[skeleton_.Index(p.x, p.y)] = stamp_;
                        reached_.push_back(p);
                    }
                }
            ringStart = ringEnd;
        }
        return reached_;
    }

    bool Marked(int x, int y) const { return mark_[skeleton_.Index(x, y)] == stamp_; }

private:
    const Skeleton& skeleton_;
    std::vector<std::uint32_t> mark_;
    std::uint32_t stamp_ = 0;
    std::vector<Point> reached_;
};

// The ends of the skeleton's lines with the direction each line leaves in,
// taken over its last `reach` pixels. Short side branches (spurs of at most
// `spur` pixels that the thinning leaves on a bumpy line) have no end.
std::vector<LineEnd> FindLineEnds(const Skeleton& skeleton, OwnLine& own, int reach, int spur)
{
    std::vector<LineEnd> ends;
    for (int y = 0; y < skeleton.height(); ++y)
        for (int x = 0; x < skeleton.width(); ++x) {
            if (!skeleton.at(x, y) || skeleton.Branches(x, y) != 1 || skeleton.Neighbours(x, y) > 2)
                continue;
            const std::vector<Point>& behind = own.Mark({x, y}, reach);
            const bool junctionNear = std::any_of(behind.begin(), behind.end(), [&](Point p) {
                return std::abs(p.x - x) <= spur && std::abs(p.y - y) <= spur &&
                       skeleton.Branches(p.x, p.y) >= 3;
            });
            if (junctionNear || behind.size() < 2)
                continue;
            double sx = 0;
            double sy = 0;
            for (const Point& p : behind) {
                sx += p.x;
                sy += p.y;
            }
            const double dx = x - sx / static_cast<double>(behind.size());
            const double dy = y - sy / static_cast<double>(behind.size());
            const double length = std::hypot(dx, dy);
            if (length < 0.5)
                continue;
            ends.push_back({{x, y}, dx / length, dy / length});
        }
    return ends;
}

// The middle of a cell of the reduced copy, in pixels of the page.
struct PagePoint {
    double x = 0;
    double y = 0;
};

PagePoint OnPage(Point p, int reduction)
{
    return {p.x * reduction + reduction / 2.0, p.y * reduction + reduction / 2.0};
}

// How many pixels of paper a straight stroke from one point to the other
// would cover: the width of the gap it closes.
int PaperAlong(Pix* lines, PagePoint from, PagePoint to)
{
    const int width = pixGetWidth(lines);
    const int height = pixGetHeight(lines);
    const int steps =
        static_cast<int>(std::ceil(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y))));
    int paper = 0;
    int lastX = -1;
    int lastY = -1;
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0 : static_cast<double>(i) / steps;
        const int x = static_cast<int>(from.x + (to.x - from.x) * t);
        const int y = static_cast<int>(from.y + (to.y - from.y) * t);
        if ((x == lastX && y == lastY) || x < 0 || y < 0 || x >= width || y >= height)
            continue;
        lastX = x;
        lastY = y;
        l_uint32 value = 0;
        pixGetPixel(lines, x, y, &value);
        paper += value == 0 ? 1 : 0;
    }
    return paper;
}

struct Join {
    PagePoint from;
    PagePoint to;
};

// The join of an end to the nearest skeleton pixel ahead of it that is not on
// its own line and lies across at most gapWidth pixels of paper; else to the
// edge of the page straight ahead when that is as near.
std::optional<Join> JoinFor(Pix* lines, const Skeleton& skeleton, const OwnLine& own,
                            const LineEnd& end, double radius, int reduction, int gapWidth)
{
    const int r = static_cast<int>(std::ceil(radius));
    const PagePoint from = OnPage(end.at, reduction);
    std::optional<Join> best;
    double bestDistance = radius + 1;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const int x = end.at.x + dx;
            const int y = end.at.y + dy;
            if ((dx == 0 && dy == 0) || !skeleton.at(x, y) || own.Marked(x, y))
                continue;
            const double distance = std::hypot(dx, dy);
            if (distance > radius || distance >= bestDistance ||
                (dx * end.dx + dy * end.dy) / distance < kMinCosine)
                continue;
            const PagePoint to = OnPage({x, y}, reduction);
            if (PaperAlong(lines, from, to) > gapWidth)
                continue;
            best = Join{from, to};
            bestDistance = distance;
        }
    if (best)
        return best;
    // Straight ahead to the edge of the page.
    const double width = pixGetWidth(lines);
    const double height = pixGetHeight(lines);
    const double toX = end.dx > 1e-9    ? (width - from.x) / end.dx
                       : end.dx < -1e-9 ? from.x / -end.dx
                                        : 1e9;
    const double toY = end.dy > 1e-9    ? (height - from.y) / end.dy
                       : end.dy < -1e-9 ? from.y / -end.dy
                                        : 1e9;
    const double toEdge = std::min(toX, toY);
    if (toEdge > radius * reduction)
        return std::nullopt;
    const PagePoint edge{from.x + end.dx * (toEdge + reduction),
                         from.y + end.dy * (toEdge + reduction)};
    if (PaperAlong(lines, from, edge) > gapWidth)
        return std::nullopt;
    return Join{from, edge};
}

// A straight stroke, a little longer at both ends so that it reaches into
// the ink it joins.
void DrawJoin(Pix* lines, const Join& join, int reduction, int width)
{
    const double length = std::hypot(join.to.x - join.from.x, join.to.y - join.from.y);
    if (length < 1e-9)
        return;
    const double extra = reduction / 2.0 + 1;
    const double ux = (join.to.x - join.from.x) / length * extra;
    const double uy = (join.to.y - join.from.y) / length * extra;
    pixRenderLine(lines, static_cast<int>(std::lround(join.from.x - ux)),
                  static_cast<int>(std::lround(join.from.y - uy)),
                  static_cast<int>(std::lround(join.to.x + ux)),
                  static_cast<int>(std::lround(join.to.y + uy)), width, L_SET_PIXELS);
}

PixPtr ReducedInk(Pix* lines, int reduction)
{
    // Rank 1: a cell holding any ink is ink.
    if (reduction == 4)
        return PixPtr(pixReduceRankBinaryCascade(lines, 1, 1, 0, 0));
    if (reduction == 2)
        return PixPtr(pixReduceRankBinaryCascade(lines, 1, 0, 0, 0));
    return PixPtr(pixCopy(nullptr, lines));
}

} // namespace

void CloseGaps(Pix* lines, int gapWidth)
{
    if (!lines || gapWidth < 2)
        return;
    const int width = pixGetWidth(lines);
    const int height = pixGetHeight(lines);
    const int reduction = SkeletonReduction(width, height, gapWidth);
    const PixPtr reduced = ReducedInk(lines, reduction);
    const PixPtr thinned(pixThinConnected(reduced.get(), L_THIN_FG, 8, 0));
    if (!thinned)
        return;
    const Skeleton skeleton(thinned.get());
    const long long middle = skeleton.count();
    if (middle == 0)
        return;
    l_int32 ink = 0;
    pixCountPixels(lines, &ink, nullptr);
    const double lineWidth = std::clamp(static_cast<double>(ink) / (middle * reduction), 2.0, 12.0);
    const double radius = (gapWidth + lineWidth) / reduction + 1;
    const int reach = std::max(3, static_cast<int>(std::ceil(radius)));
    const int spur = std::max(2, static_cast<int>(std::lround(lineWidth / reduction)));
    const int joinWidth =
        std::clamp(static_cast<int>(std::lround(lineWidth)), 2, std::max(2, gapWidth / 2));

    OwnLine own(skeleton);
    const std::vector<LineEnd> ends = FindLineEnds(skeleton, own, reach, spur);
    for (const LineEnd& end : ends) {
        own.Mark(end.at, 2 * reach + 2);
        if (const std::optional<Join> join =
                JoinFor(lines, skeleton, own, end, radius, reduction, gapWidth))
            DrawJoin(lines, *join, reduction, joinWidth);
    }
    // The gaps narrower than a cell of the reduced copy left no end there.
    if (reduction > 1)
        pixCloseSafeBrick(lines, lines, reduction + 1, reduction + 1);
}

} // namespace kol
