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
    void Clear(int x, int y) { bits_[Index(x, y)] = 0; }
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

// A 16-bit distance map of Leptonica as a grid of numbers.
class DistanceMap {
public:
    explicit DistanceMap(Pix* distances)
        : width_(pixGetWidth(distances)), height_(pixGetHeight(distances)),
          values_(static_cast<std::size_t>(width_) * height_)
    {
        const l_uint32* data = pixGetData(distances);
        const int wpl = pixGetWpl(distances);
        for (int y = 0; y < height_; ++y) {
            const l_uint32* line = data + static_cast<std::size_t>(y) * wpl;
            for (int x = 0; x < width_; ++x)
                values_[static_cast<std::size_t>(y) * width_ + x] =
                    static_cast<std::uint16_t>(GET_DATA_TWO_BYTES(line, x));
        }
    }

    // 0 outside the map.
    int at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return 0;
        return values_[static_cast<std::size_t>(y) * width_ + x];
    }

private:
    int width_;
    int height_;
    std::vector<std::uint16_t> values_;
};

// Per ink pixel, how far it lies inside the ink (1 at its edge).
DistanceMap InkDepth(Pix* ink)
{
    const PixPtr depth(pixDistanceFunction(ink, 8, 16, L_BOUNDARY_BG));
    return DistanceMap(depth.get());
}

// Per paper pixel, how far the nearest ink is; the edge of the page is no ink.
DistanceMap PaperRoom(Pix* ink)
{
    const PixPtr paper(pixInvert(nullptr, ink));
    const PixPtr room(pixDistanceFunction(paper.get(), 8, 16, L_BOUNDARY_FG));
    return DistanceMap(room.get());
}

// The short branches the thinning leaves where a line is bumpy or ends in a
// blob are taken away: a branch from an end to a fork that stays within the
// ink around the fork is no line of its own. A line that ends in a blob
// thins to a fork of two such branches; without them the line ends at the
// fork, in the middle of the blob.
void PruneSpurs(Skeleton& skeleton, const DistanceMap& depth)
{
    std::vector<Point> cleared;
    std::vector<Point> path;
    for (int y = 0; y < skeleton.height(); ++y)
        for (int x = 0; x < skeleton.width(); ++x) {
            if (!skeleton.at(x, y) || skeleton.Branches(x, y) != 1)
                continue;
            path.assign(1, Point{x, y});
            Point previous{x, y};
            Point current{x, y};
            bool forked = false;
            const int limit = 64;
            for (int step = 0; step < limit; ++step) {
                std::optional<Point> next;
                for (const auto& d : Skeleton::kRing) {
                    const Point p{current.x + d[0], current.y + d[1]};
                    if (!skeleton.at(p.x, p.y) || (p.x == previous.x && p.y == previous.y) ||
                        std::any_of(path.begin(), path.end(),
                                    [&](Point q) { return q.x == p.x && q.y == p.y; }))
                        continue;
                    if (!next || d[0] == 0 || d[1] == 0)
                        next = p;
                }
                if (!next)
                    break;
                if (skeleton.Branches(next->x, next->y) >= 3) {
                    forked = static_cast<int>(path.size()) <= depth.at(next->x, next->y) + 1;
                    break;
                }
                previous = current;
                current = *next;
                path.push_back(current);
            }
            if (forked)
                cleared.insert(cleared.end(), path.begin(), path.end());
        }
    for (const Point& p : cleared)
        skeleton.Clear(p.x, p.y);
}

// The depth of the ink under the skeleton `steps` pixels back along the line
// from its end, and at three times that; none when the line forks or stops
// before.
struct DepthsBehind {
    int near = 0;
    int far = 0;
};

std::optional<DepthsBehind> DepthsBehindEnd(const Skeleton& skeleton, const DistanceMap& depth,
                                            Point end, int steps)
{
    DepthsBehind found;
    std::vector<Point> path(1, end);
    Point current = end;
    for (int step = 1; step <= 3 * steps; ++step) {
        std::optional<Point> next;
        for (const auto& d : Skeleton::kRing) {
            const Point p{current.x + d[0], current.y + d[1]};
            // Onward only: to no pixel of the path nor beside one but the
            // last, which would cut a corner back.
            if (!skeleton.at(p.x, p.y) || std::any_of(path.begin(), path.end(), [&](Point q) {
                    return std::abs(q.x - p.x) <= 1 && std::abs(q.y - p.y) <= 1 &&
                           (q.x != current.x || q.y != current.y);
                }))
                continue;
            if (!next || d[0] == 0 || d[1] == 0)
                next = p;
        }
        if (!next || skeleton.Branches(next->x, next->y) >= 3)
            return std::nullopt;
        current = *next;
        path.push_back(current);
        if (step == steps)
            found.near = depth.at(current.x, current.y);
    }
    found.far = depth.at(current.x, current.y);
    return found;
}

// Whether the line narrows to a point towards this end, as a brush stroke
// drawn to fade out does (a pleat, a hair, a hatch stroke): its ink keeps
// growing deeper far behind the end. Such an end is drawn so, no gap; a line
// broken by a gap keeps its width up to the break.
bool TapersToPoint(const Skeleton& skeleton, const DistanceMap& depth, Point end, int steps)
{
    const std::optional<DepthsBehind> behind = DepthsBehindEnd(skeleton, depth, end, steps);
    return behind && behind->far >= behind->near + 2 && 2 * behind->far >= 3 * behind->near;
}

// The pieces of the skeleton (8-connected), and for each how many pixels,
// ends and forks it has.
struct Pieces {
    std::vector<int> of; // per pixel, -1 off the skeleton
    struct Piece {
        int pixels = 0;
        int ends = 0;
        int forks = 0;
    };
    std::vector<Piece> piece;
};

Pieces FindPieces(const Skeleton& skeleton)
{
    Pieces pieces;
    pieces.of.assign(static_cast<std::size_t>(skeleton.width()) * skeleton.height(), -1);
    std::vector<Point> stack;
    for (int y = 0; y < skeleton.height(); ++y)
        for (int x = 0; x < skeleton.width(); ++x) {
            if (!skeleton.at(x, y) || pieces.of[skeleton.Index(x, y)] >= 0)
                continue;
            const int id = static_cast<int>(pieces.piece.size());
            pieces.piece.emplace_back();
            Pieces::Piece& piece = pieces.piece.back();
            stack.assign(1, Point{x, y});
            pieces.of[skeleton.Index(x, y)] = id;
            while (!stack.empty()) {
                const Point p = stack.back();
                stack.pop_back();
                ++piece.pixels;
                const int branches = skeleton.Branches(p.x, p.y);
                piece.ends += branches <= 1 ? 1 : 0;
                piece.forks += branches >= 3 ? 1 : 0;
                for (const auto& d : Skeleton::kRing) {
                    const Point q{p.x + d[0], p.y + d[1]};
                    if (skeleton.at(q.x, q.y) && pieces.of[skeleton.Index(q.x, q.y)] < 0) {
                        pieces.of[skeleton.Index(q.x, q.y)] = id;
                        stack.push_back(q);
                    }
                }
            }
        }
    return pieces;
}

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
    Point target;        // the skeleton pixel joined, on the reduced copy
    bool toEdge = false; // to the edge of the page instead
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
            best = Join{from, to, {x, y}, false};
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
    return Join{from, edge, end.at, true};
}

// Where along the join (0 at its start, 1 at its end) it crosses paper: the
// middle of that stretch and its quarters. A join between two lines that end
// in blobs runs mostly through their ink.
std::vector<double> PaperAlongJoin(const DistanceMap& room, double fx, double fy, double tx,
                                   double ty, double length)
{
    const int samples = std::max(2, static_cast<int>(std::ceil(length)) * 2);
    double first = -1;
    double last = -1;
    for (int i = 0; i <= samples; ++i) {
        const double t = static_cast<double>(i) / samples;
        if (room.at(static_cast<int>(std::lround(fx + (tx - fx) * t)),
                    static_cast<int>(std::lround(fy + (ty - fy) * t))) == 0)
            continue;
        first = first < 0 ? t : first;
        last = t;
    }
    if (first < 0)
        return {0.5, 0.25, 0.75};
    return {(first + last) / 2, first + (last - first) / 4, first + (last - first) * 3 / 4};
}

// Whether the paper on both sides of the join has room for an area a child
// can hit: a square of `side` pixels of the reduced copy, found by walking
// away from the paper the join crosses, square to it and slanting, from its
// middle and its quarters, past ink as wide as the lines beside the gap. A
// join between two hatch lines or grille slats would cut off a strip too
// narrow for that.
bool RoomOnBothSides(const DistanceMap& room, const Join& join, int reduction, double side,
                     double lineWidth)
{
    const double fx = join.from.x / reduction;
    const double fy = join.from.y / reduction;
    const double tx = join.to.x / reduction;
    const double ty = join.to.y / reduction;
    const double length = std::hypot(tx - fx, ty - fy);
    if (length < 1e-9)
        return true;
    const double ux = (tx - fx) / length;
    const double uy = (ty - fy) / length;
    const double half = side / 2;
    const int steps = static_cast<int>(std::ceil(2 * side + lineWidth)) + 2;
    const std::vector<double> starts = PaperAlongJoin(room, fx, fy, tx, ty, length);
    const auto roomOnSide = [&](int sign) {
        for (const double along : starts)
            for (const double slant : {0.0, 0.5, -0.5, 0.87, -0.87}) {
                // Square to the join, turned by up to 60 degrees.
                const double across = std::sqrt(1 - slant * slant);
                const double dx = -uy * sign * across + ux * slant;
                const double dy = ux * sign * across + uy * slant;
                const double mx = fx + (tx - fx) * along;
                const double my = fy + (ty - fy) * along;
                for (int t = 1; t <= steps; ++t) {
                    const int free = room.at(static_cast<int>(std::lround(mx + dx * t)),
                                             static_cast<int>(std::lround(my + dy * t)));
                    if (free == 0)
                        break;
                    if (std::min<double>(free, t * across) >= half)
                        return true;
                }
            }
        return false;
    };
    return roomOnSide(1) && roomOnSide(-1);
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

void CloseGaps(Pix* lines, int gapWidth, int hitSide)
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
    Skeleton skeleton(thinned.get());
    const long long middle = skeleton.count();
    if (middle == 0)
        return;
    const DistanceMap depth = InkDepth(reduced.get());
    PruneSpurs(skeleton, depth);
    l_int32 ink = 0;
    pixCountPixels(lines, &ink, nullptr);
    const double lineWidth = std::clamp(static_cast<double>(ink) / (middle * reduction), 2.0, 12.0);
    const double radius = (gapWidth + lineWidth) / reduction + 1;
    const int reach = std::max(3, static_cast<int>(std::ceil(radius)));
    const int spur = std::max(2, static_cast<int>(std::lround(lineWidth / reduction)));
    const int joinWidth =
        std::clamp(static_cast<int>(std::lround(lineWidth)), 2, std::max(2, gapWidth / 2));
    const DistanceMap room = PaperRoom(reduced.get());
    const Pieces pieces = FindPieces(skeleton);
    // A piece of line no longer than this with two free ends is a dash.
    const int dash = 3 * std::max(gapWidth, hitSide) / reduction;

    OwnLine own(skeleton);
    const std::vector<LineEnd> ends = FindLineEnds(skeleton, own, reach, spur);
    struct Found {
        Join join;
        int piece;
        bool intoLine; // into the side of a line or to the edge, not to an end
    };
    std::vector<Found> found;
    std::vector<std::uint8_t> nearEnd(
        static_cast<std::size_t>(skeleton.width()) * skeleton.height(), 0);
    for (const LineEnd& end : ends)
        for (int dy = -spur - 1; dy <= spur + 1; ++dy)
            for (int dx = -spur - 1; dx <= spur + 1; ++dx)
                if (skeleton.contains(end.at.x + dx, end.at.y + dy))
                    nearEnd[skeleton.Index(end.at.x + dx, end.at.y + dy)] = 1;
    const int taper = std::max(3, gapWidth / reduction);
    for (const LineEnd& end : ends) {
        if (TapersToPoint(skeleton, depth, end.at, taper))
            continue;
        // A line that ends in a blob ends in its middle: the gap is looked
        // for past the blob, and past a blob as big on the other side.
        const double blob =
            std::max(0.0, depth.at(end.at.x, end.at.y) - lineWidth / (2.0 * reduction));
        own.Mark(end.at, 2 * reach + 2);
        const std::optional<Join> join =
            JoinFor(lines, skeleton, own, end, radius + 3 * blob, reduction, gapWidth);
        if (!join ||
            !RoomOnBothSides(room, *join, reduction, static_cast<double>(hitSide) / reduction,
                             lineWidth / reduction))
            continue;
        const bool intoLine =
            join->toEdge || nearEnd[skeleton.Index(join->target.x, join->target.y)] == 0;
        found.push_back({*join, pieces.of[skeleton.Index(end.at.x, end.at.y)], intoLine});
    }
    // A dash, or a free line both of whose ends run into other lines (a
    // hatch line, a slat), is left as drawn: joining it would cut an area
    // into strips. Two pieces of one broken outline join end to end.
    std::vector<int> intoLines(pieces.piece.size(), 0);
    for (const Found& f : found)
        intoLines[static_cast<std::size_t>(f.piece)] += f.intoLine ? 1 : 0;
    for (const Found& f : found) {
        const Pieces::Piece& piece = pieces.piece[static_cast<std::size_t>(f.piece)];
        const bool free = piece.forks == 0 && piece.ends == 2;
        if (free && (piece.pixels <= dash || intoLines[static_cast<std::size_t>(f.piece)] >= 2))
            continue;
        DrawJoin(lines, f.join, reduction, joinWidth);
    }
    // The gaps narrower than a cell of the reduced copy left no end there.
    if (reduction > 1)
        pixCloseSafeBrick(lines, lines, reduction + 1, reduction + 1);
}

} // namespace kol
