#include "surface.h"

#include "fill_pixels.h"
#include "row_workers.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace kol {
namespace {

// The border of the drawn picture is 3 pixels inside the picture rectangle.
constexpr int kInset = 3;

// Shrunk rows gathered in one loop.
constexpr int kGatheredRows = 4;

// A paint of at least this many pixels (a whole picture after an opening, an
// undo, a zoom step or a pan) is shared with the row workers, in parts of at
// least kRowsPerPart rows; smaller ones, such as the rows a fill changed, are
// painted at once by the calling thread.
constexpr std::int64_t kSharedPaintPixels = std::int64_t{1} << 18;
constexpr int kRowsPerPart = 32;

int ClampToInt(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

Rect Intersection(const Rect& a, const Rect& b)
{
    const std::int64_t left = std::max(a.left, b.left);
    const std::int64_t top = std::max(a.top, b.top);
    const std::int64_t right = std::min<std::int64_t>(static_cast<std::int64_t>(a.left) + a.width,
                                                      static_cast<std::int64_t>(b.left) + b.width);
    const std::int64_t bottom = std::min<std::int64_t>(static_cast<std::int64_t>(a.top) + a.height,
                                                       static_cast<std::int64_t>(b.top) + b.height);
    if (left >= right || top >= bottom)
        return {};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

// The smallest rectangle holding both; an empty one holds nothing.
Rect Union(const Rect& a, const Rect& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    return {left, top, std::max(a.right(), b.right()) - left,
            std::max(a.bottom(), b.bottom()) - top};
}

// Inverting a pixel's colour bits (the top byte stays) shows it as the
// eraser outline and the rubber band show it: as pmNotXor with outline black.
constexpr Pixel kColourBits = 0x00FFFFFF;

// Where the picture itself is drawn: the picture rectangle inset on every side.
Rect DrawnBox(const Rect& pictureRect)
{
    const std::int64_t left = static_cast<std::int64_t>(pictureRect.left) + kInset;
    const std::int64_t top = static_cast<std::int64_t>(pictureRect.top) + kInset;
    const std::int64_t right =
        static_cast<std::int64_t>(pictureRect.left) + pictureRect.width - kInset;
    const std::int64_t bottom =
        static_cast<std::int64_t>(pictureRect.top) + pictureRect.height - kInset;
    return {ClampToInt(left), ClampToInt(top), ClampToInt(right - left), ClampToInt(bottom - top)};
}

// Where a span of picture columns shows on the surface: with the nearest
// neighbour of StretchDraw, box column i shows picture column
// i * width / box width, so columns l..r show at box columns
// ceil(l * box width / width) to ceil((r + 1) * box width / width) - 1.
// Clipped to the box and the surface; [begin, end) of surface columns.
struct ShownColumns {
    std::int64_t begin = 0;
    std::int64_t end = 0;
};

ShownColumns ColumnsShowing(ColumnSpan span, const Rect& box, int width, std::int64_t surfaceWidth)
{
    const std::int64_t l = std::max(span.left, 0);
    const std::int64_t r = std::min(span.right, width - 1);
    if (l > r)
        return {};
    const auto first = [&](std::int64_t column) {
        return box.left + (column * box.width + width - 1) / width;
    };
    return {
        std::max<std::int64_t>(first(l), std::max(box.left, 0)),
        std::min<std::int64_t>(first(r + 1), std::min<std::int64_t>(box.right(), surfaceWidth))};
}

} // namespace

void Surface::Resize(Size client)
{
    if (client == size())
        return;
    canvas_.raster().reset(client.width, client.height, background_);
    shownPreviews_ = {};
}

void Surface::Clear()
{
    canvas_.raster().fill(background_);
    shownPreviews_ = {};
}

Background Surface::ApplyBackgroundRule(const Raster& picture)
{
    if (picture.width() < 2 || picture.height() < 2)
        return Background::kKept;
    const Colour c = picture.pixel(1, 1);
    if (c == background_)
        return Background::kKept;
    background_ = c;
    return Background::kChanged;
}

// Whether the surface still shows this picture where it was last painted,
// so that only its rows written since then need painting again. Both
// rasters are asked what changed; the surface's own paint is no change.
bool Surface::KeepsLastPaint(const Raster& picture, const Rect& pictureRect)
{
    const bool untouched = canvas_.raster().TakeChangedRows(this).empty();
    const Size size{picture.width(), picture.height()};
    const bool same =
        untouched && &picture == painted_ && pictureRect == paintedRect_ && size == paintedSize_;
    painted_ = &picture;
    paintedRect_ = pictureRect;
    paintedSize_ = size;
    return same;
}

Background Surface::PaintPicture(const Raster& picture, const Rect& pictureRect,
                                 const Previews& previews)
{
    const RowSpan written = picture.TakeChangedRows(this);
    const bool kept = KeepsLastPaint(picture, pictureRect);
    repainted_ = {};
    Background background = Background::kKept;
    if (pictureRect.empty()) {
        shownPreviews_ = {};
        background = ApplyBackgroundRule(picture);
    } else {
        const Rect inner = DrawnBox(pictureRect);
        const RowSpan redrawn = kept ? written : RowSpan{0, picture.height() - 1};
        if (!inner.empty() && !picture.empty()) {
            StretchDraw(picture, inner, redrawn);
            ShowPreviews(previews, kept, redrawn, inner, {picture.width(), picture.height()});
        } else {
            shownPreviews_ = {};
        }
        background = ApplyBackgroundRule(picture);
        if (!kept) {
            DrawFrame(inner);
            repainted_ = Intersection(pictureRect, {0, 0, size().width, size().height});
        }
    }
    canvas_.raster().TakeChangedRows(this);
    return background;
}

std::optional<Point> Surface::PreviewPixelAt(Point p) const
{
    const std::optional<Point> pixel = ShownPicturePixel(p);
    if (pixel && shownPreviews_.Covers(*pixel))
        return pixel;
    return std::nullopt;
}

std::optional<Point> Surface::ShownPicturePixel(Point p) const
{
    if (painted_ == nullptr || paintedSize_.width <= 0 || paintedSize_.height <= 0 ||
        paintedRect_.empty() || p.x < 0 || p.y < 0 || p.x >= size().width || p.y >= size().height)
        return std::nullopt;
    const Rect box = DrawnBox(paintedRect_);
    const std::int64_t dx = static_cast<std::int64_t>(p.x) - box.left;
    const std::int64_t dy = static_cast<std::int64_t>(p.y) - box.top;
    if (box.empty() || dx < 0 || dy < 0 || dx >= box.width || dy >= box.height)
        return std::nullopt;
    // The same nearest neighbour as StretchDraw.
    return Point{static_cast<int>(dx * paintedSize_.width / box.width),
                 static_cast<int>(dy * paintedSize_.height / box.height)};
}

Background Surface::ClearAndPaintPicture(const Raster& picture, const Rect& pictureRect,
                                         ColouringHost& host, const Previews& previews)
{
    Clear();
    host.ShowIndicatorColor(canvas_.brushColour());
    return PaintPicture(picture, pictureRect, previews);
}

// The previews are inversions, each its own undoing. On every surface row
// the pixels to invert are those covered an odd number of times by the new
// previews and by the old ones still shown there (the rows of the picture
// not drawn again): inverting them takes the old previews off and puts the
// new ones on in one pass, and where a preview only moved a little, only
// the pixels at its edges change.
void Surface::ShowPreviews(const Previews& previews, bool kept, RowSpan redrawn, const Rect& box,
                           Size picture)
{
    const Previews none;
    const Previews& old = kept ? shownPreviews_ : none;
    if (kept && redrawn.empty() && previews == old)
        return;
    const PreviewShape* const shapes[] = {&previews.band, &previews.outline, &old.band,
                                          &old.outline};
    std::int64_t top = INT64_MAX;
    std::int64_t bottom = INT64_MIN;
    for (const PreviewShape* shape : shapes) {
        if (shape->empty())
            continue;
        top = std::min<std::int64_t>(top, shape->rows().top);
        bottom = std::max<std::int64_t>(bottom, shape->rows().bottom);
    }
    top = std::max<std::int64_t>(top, 0);
    bottom = std::min<std::int64_t>(bottom, picture.height - 1);
    if (top <= bottom)
        InvertRows({static_cast<int>(top), static_cast<int>(bottom)}, shapes, redrawn, box,
                   picture);
    shownPreviews_ = previews;
}

// The surface rows that show picture rows `rows`: on each, the boundaries of
// the shapes' spans (the last two shapes, the old previews, only where the
// row was not drawn again), sorted, bound the stretches to invert.
void Surface::InvertRows(RowSpan rows, const PreviewShape* const (&shapes)[4], RowSpan redrawn,
                         const Rect& box, Size picture)
{
    const auto firstShowing = [&](std::int64_t source) {
        return box.top + (source * box.height + picture.height - 1) / picture.height;
    };
    Raster& target = canvas_.raster();
    const std::int64_t y0 = std::max<std::int64_t>(firstShowing(rows.top), std::max(box.top, 0));
    const std::int64_t y1 =
        std::min<std::int64_t>(firstShowing(static_cast<std::int64_t>(rows.bottom) + 1),
                               std::min<std::int64_t>(box.bottom(), target.height()));
    Pixel* const pixels = target.data();
    std::int64_t left = INT64_MAX;
    std::int64_t right = INT64_MIN;
    std::int64_t firstRow = INT64_MAX;
    std::int64_t lastRow = INT64_MIN;
    for (std::int64_t y = y0; y < y1; ++y) {
        const int source = static_cast<int>((y - box.top) * picture.height / box.height);
        const int shown = redrawn.contains(source) ? 2 : 4;
        std::int64_t bounds[8];
        int count = 0;
        for (int i = 0; i < shown; ++i) {
            const ShownColumns columns =
                ColumnsShowing(shapes[i]->Row(source), box, picture.width, target.width());
            if (columns.begin >= columns.end)
                continue;
            bounds[count++] = columns.begin;
            bounds[count++] = columns.end;
        }
        // At most eight, put in order by insertion.
        for (int i = 1; i < count; ++i)
            for (int j = i; j > 0 && bounds[j - 1] > bounds[j]; --j)
                std::swap(bounds[j - 1], bounds[j]);
        Pixel* const row = pixels + y * target.width();
        for (int i = 0; i + 1 < count; i += 2) {
            if (bounds[i] == bounds[i + 1])
                continue;
            for (std::int64_t x = bounds[i]; x < bounds[i + 1]; ++x)
                row[x] ^= kColourBits;
            left = std::min(left, bounds[i]);
            right = std::max(right, bounds[i + 1]);
            firstRow = std::min(firstRow, y);
            lastRow = std::max(lastRow, y);
        }
    }
    if (firstRow > lastRow)
        return;
    repainted_ = Union(repainted_,
                       {static_cast<int>(left), static_cast<int>(firstRow),
                        static_cast<int>(right - left), static_cast<int>(lastRow - firstRow + 1)});
}

// Nearest neighbour: destination column i of the box shows source column
// floor(i * source width / box width); rows likewise. Only the part of the
// box on the surface is computed, and of it only the rows that show the
// given source rows. The visible columns are kept as runs of equal source
// columns and as spans of consecutive ones. A large paint is shared with
// the row workers, each part a stretch of surface rows.
void Surface::StretchDraw(const Raster& picture, const Rect& box, RowSpan sourceRows)
{
    if (sourceRows.empty())
        return;
    Raster& target = canvas_.raster();
    // Box row r shows source row r * height / box height, so the rows that
    // show source rows top..bottom are those from ceil(top * box height /
    // height) to before ceil((bottom + 1) * box height / height).
    const std::int64_t height = picture.height();
    auto firstShowing = [&](std::int64_t source) {
        return box.top + (source * box.height + height - 1) / height;
    };
    const std::int64_t x0 = std::max<std::int64_t>(box.left, 0);
    const std::int64_t x1 =
        std::min<std::int64_t>(static_cast<std::int64_t>(box.left) + box.width, target.width());
    const std::int64_t y0 = std::max<std::int64_t>(
        {static_cast<std::int64_t>(box.top), 0, firstShowing(sourceRows.top)});
    const std::int64_t y1 =
        std::min<std::int64_t>({static_cast<std::int64_t>(box.top) + box.height, target.height(),
                                firstShowing(static_cast<std::int64_t>(sourceRows.bottom) + 1)});
    if (x0 >= x1 || y0 >= y1)
        return;
    repainted_ = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                  static_cast<int>(y1 - y0)};
    const int visible = static_cast<int>(x1 - x0);
    MapColumns(picture.width(), box, static_cast<int>(x0), visible);
    // Rows are written by runs of one source pixel when those are a few
    // pixels long, by copies of stretches of the source row at a scale near
    // one, and gathered pixel by pixel otherwise.
    const std::size_t columns = static_cast<std::size_t>(visible);
    const RowWay way = columnRuns_.size() * 3 <= columns   ? RowWay::kRuns
                       : copySpans_.size() * 16 <= columns ? RowWay::kCopies
                                                           : RowWay::kGather;
    // The surface's own paint is no change of it (PaintPicture takes its
    // changed rows afterwards), so its rows are reached through one pointer,
    // which the parts of a shared paint may use side by side.
    Pixel* const surface = target.data() + x0;
    const RowJob job{picture, box, way, surface, target.width(), visible};
    const auto rows = [&](int first, int end) { DrawRows(job, first, end); };
    if (static_cast<std::int64_t>(visible) * (y1 - y0) < kSharedPaintPixels)
        rows(static_cast<int>(y0), static_cast<int>(y1));
    else
        RowWorkers::Shared().Run(static_cast<int>(y0), static_cast<int>(y1), kRowsPerPart, rows);
}

// Surface rows first..end - 1 of a paint. A row that shows the same source
// row as the one above it is copied from there.
void Surface::DrawRows(const RowJob& job, int first, int end) const
{
    const Rect& box = job.box;
    const int visible = job.visible;
    const std::size_t columns = static_cast<std::size_t>(visible);
    auto sourceRow = [&](std::int64_t y) {
        return (y - box.top) * job.picture.height() / box.height;
    };
    auto rowOut = [&](std::int64_t y) { return job.surface + y * job.surfaceWidth; };
    auto rowIn = [&](std::int64_t source) { return job.picture.row(static_cast<int>(source)); };
    // Each thread keeps its row at hand from one paint to the next, so that
    // the small paints of a mouse move allocate nothing.
    thread_local std::vector<Pixel> rowBuffer;
    if (job.way == RowWay::kRuns)
        rowBuffer.resize(columns);
    std::int64_t shownRow = -1;
    const Pixel* previous = nullptr;
    for (std::int64_t y = first; y < end; ++y) {
        Pixel* out = rowOut(y);
        const std::int64_t source = sourceRow(y);
        if (source == shownRow) {
            std::memcpy(out, previous, columns * sizeof(Pixel));
        } else if (job.way == RowWay::kRuns) {
            // Built where it is at hand, then copied, as the rows below it
            // that show the same source row are.
            DrawEnlargedRow(rowIn(source), rowBuffer.data(), visible);
            std::memcpy(out, rowBuffer.data(), columns * sizeof(Pixel));
        } else if (job.way == RowWay::kCopies) {
            const Pixel* in = rowIn(source);
            for (const ColumnRun& span : copySpans_)
                std::memcpy(out + span.start, in + span.source, span.length * sizeof(Pixel));
        } else {
            // Up to four rows that show different source rows are gathered
            // side by side, which keeps four streams of the picture coming
            // from memory at once.
            const Pixel* ins[kGatheredRows] = {rowIn(source)};
            Pixel* outs[kGatheredRows] = {out};
            int rows = 1;
            for (; rows < kGatheredRows && y + rows < end; ++rows) {
                const std::int64_t next = sourceRow(y + rows);
                if (next == sourceRow(y + rows - 1))
                    break;
                ins[rows] = rowIn(next);
                outs[rows] = rowOut(y + rows);
            }
            GatherRows(ins, outs, rows, visible);
            y += rows - 1;
            shownRow = sourceRow(y);
            previous = outs[rows - 1];
            continue;
        }
        shownRow = source;
        previous = out;
    }
}

// An enlarged row is written run by run. When no run is longer than four
// (or eight) pixels, every run is written as four (or eight) pixels at once,
// which the compiler makes one (or two) vector stores, and the next run writes
// over what went beyond it; only the runs near the end of the row, which
// could go beyond it, are written to their exact length.
void Surface::DrawEnlargedRow(const Pixel* in, Pixel* out, int visible) const
{
    const ColumnRun* run = columnRuns_.data();
    const ColumnRun* const end = run + columnRuns_.size();
    // The run is read into locals before the stores, which could otherwise
    // be taken to change it.
    if (longestRun_ <= 4) {
        for (; run != end && run->start + 4 <= visible; ++run) {
            const Pixel value = in[run->source];
            Pixel* const p = out + run->start;
            for (int k = 0; k < 4; ++k)
                p[k] = value;
        }
    } else if (longestRun_ <= 8) {
        for (; run != end && run->start + 8 <= visible; ++run) {
            const Pixel value = in[run->source];
            Pixel* const p = out + run->start;
            for (int k = 0; k < 8; ++k)
                p[k] = value;
        }
    }
    for (; run != end; ++run)
        FillPixels(out + run->start, static_cast<std::size_t>(run->length), in[run->source]);
}

// Shrunk rows are gathered pixel by pixel from their source rows, up to four
// of them in one loop; with two or three, the last one is written twice over.
void Surface::GatherRows(const Pixel* const* ins, Pixel* const* outs, int rows, int visible) const
{
    const int* map = columnMap_.data();
    if (rows == 1) {
        const Pixel* in = ins[0];
        Pixel* out = outs[0];
        for (int i = 0; i < visible; ++i)
            out[i] = in[map[i]];
        return;
    }
    const Pixel* in0 = ins[0];
    const Pixel* in1 = ins[1];
    const Pixel* in2 = ins[std::min(rows, 3) - 1];
    const Pixel* in3 = ins[rows - 1];
    Pixel* out0 = outs[0];
    Pixel* out1 = outs[1];
    Pixel* out2 = outs[std::min(rows, 3) - 1];
    Pixel* out3 = outs[rows - 1];
    for (int i = 0; i < visible; ++i) {
        const int column = map[i];
        out0[i] = in0[column];
        out1[i] = in1[column];
        out2[i] = in2[column];
        out3[i] = in3[column];
    }
}

void Surface::MapColumns(int sourceWidth, const Rect& box, int firstColumn, int visible)
{
    columnMap_.resize(visible);
    columnRuns_.clear();
    copySpans_.clear();
    longestRun_ = 0;
    // The source column steps by the whole ratio, plus one where the remainder overflows.
    const std::int64_t start = (firstColumn - static_cast<std::int64_t>(box.left)) * sourceWidth;
    std::int64_t column = start / box.width;
    std::int64_t remainder = start % box.width;
    const std::int64_t step = sourceWidth / box.width;
    const std::int64_t extra = sourceWidth % box.width;
    for (int i = 0; i < visible; ++i) {
        columnMap_[i] = static_cast<int>(column);
        if (columnRuns_.empty() || columnRuns_.back().source != column)
            columnRuns_.push_back({static_cast<int>(column), i, 0});
        longestRun_ = std::max(longestRun_, ++columnRuns_.back().length);
        if (copySpans_.empty() || copySpans_.back().source + copySpans_.back().length != column)
            copySpans_.push_back({static_cast<int>(column), i, 0});
        ++copySpans_.back().length;
        column += step;
        remainder += extra;
        if (remainder >= box.width) {
            remainder -= box.width;
            ++column;
        }
    }
}

// The grey frame one pixel outside the drawn picture, four lines as MoveTo
// and LineTo draw them (each leaves out its end point).
void Surface::DrawFrame(const Rect& box)
{
    const Colour pen = canvas_.penColour();
    const int width = canvas_.penWidth();
    const PenMode mode = canvas_.penMode();
    canvas_.setPenColour(kFrameGrey);
    canvas_.setPenWidth(1);
    canvas_.setPenMode(PenMode::pmCopy);
    const int l = ClampToInt(static_cast<std::int64_t>(box.left) - 1);
    const int t = ClampToInt(static_cast<std::int64_t>(box.top) - 1);
    const int r = ClampToInt(static_cast<std::int64_t>(box.left) + box.width + 1);
    const int b = ClampToInt(static_cast<std::int64_t>(box.top) + box.height + 1);
    canvas_.MoveTo(l, t);
    canvas_.LineTo(l, b);
    canvas_.MoveTo(r, t);
    canvas_.LineTo(r, b);
    canvas_.MoveTo(l, t);
    canvas_.LineTo(r, t);
    canvas_.MoveTo(l, b);
    canvas_.LineTo(r, b);
    canvas_.setPenColour(pen);
    canvas_.setPenWidth(width);
    canvas_.setPenMode(mode);
}

} // namespace kol
