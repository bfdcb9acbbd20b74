#include "surface.h"

#include "fill_pixels.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace kol {
namespace {

// The border of the drawn picture is 3 pixels inside the picture rectangle.
constexpr int kInset = 3;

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

} // namespace

void Surface::Resize(Size client)
{
    if (client == size())
        return;
    canvas_.raster().reset(client.width, client.height, background_);
}

void Surface::Clear()
{
    canvas_.raster().fill(background_);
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

Background Surface::PaintPicture(const Raster& picture, const Rect& pictureRect)
{
    const RowSpan written = picture.TakeChangedRows(this);
    const bool kept = KeepsLastPaint(picture, pictureRect);
    repainted_ = {};
    Background background = Background::kKept;
    if (pictureRect.empty()) {
        background = ApplyBackgroundRule(picture);
    } else {
        const std::int64_t left = static_cast<std::int64_t>(pictureRect.left) + kInset;
        const std::int64_t top = static_cast<std::int64_t>(pictureRect.top) + kInset;
        const std::int64_t right =
            static_cast<std::int64_t>(pictureRect.left) + pictureRect.width - kInset;
        const std::int64_t bottom =
            static_cast<std::int64_t>(pictureRect.top) + pictureRect.height - kInset;
        const Rect inner{ClampToInt(left), ClampToInt(top), ClampToInt(right - left),
                         ClampToInt(bottom - top)};
        if (!inner.empty() && !picture.empty())
            StretchDraw(picture, inner, kept ? written : RowSpan{0, picture.height() - 1});
        background = ApplyBackgroundRule(picture);
        if (!kept) {
            DrawFrame(inner);
            repainted_ = Intersection(pictureRect, {0, 0, size().width, size().height});
        }
    }
    canvas_.raster().TakeChangedRows(this);
    return background;
}

Background Surface::ClearAndPaintPicture(const Raster& picture, const Rect& pictureRect,
                                         ColouringHost& host)
{
    Clear();
    host.ShowIndicatorColor(canvas_.brushColour());
    return PaintPicture(picture, pictureRect);
}

// Nearest neighbour: destination column i of the box shows source column
// floor(i * source width / box width); rows likewise. Only the part of the
// box on the surface is computed. The visible columns are kept as runs of
// equal source columns: an enlarged row is written run by run, a shrunk one
// gathered pixel by pixel. A row that shows the same source row as the one
// above it is copied from there, and the next source row is fetched ahead
// while a row is gathered, since a shrunk picture is read from memory row
// after row.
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
    const bool enlarged = columnRuns_.size() * 2 <= static_cast<std::size_t>(visible);

    auto sourceRow = [&](std::int64_t y) { return (y - box.top) * picture.height() / box.height; };
    std::int64_t shownRow = -1;
    const Pixel* previous = nullptr;
    for (std::int64_t y = y0; y < y1; ++y) {
        Pixel* out = target.row(static_cast<int>(y)) + x0;
        const std::int64_t source = sourceRow(y);
        if (source == shownRow) {
            std::memcpy(out, previous, visible * sizeof(Pixel));
        } else if (enlarged) {
            const Pixel* in = picture.row(static_cast<int>(source));
            Pixel* p = out;
            for (const ColumnRun& run : columnRuns_) {
                FillPixels(p, run.length, in[run.source]);
                p += run.length;
            }
        } else {
            const Pixel* in = picture.row(static_cast<int>(source));
            const Pixel* next = picture.row(
                static_cast<int>(std::min<std::int64_t>(sourceRow(y + 1), picture.height() - 1)));
            for (int i = 0; i < visible; ++i) {
                if ((i & 3) == 0)
                    __builtin_prefetch(next + columnMap_[i]);
                out[i] = in[columnMap_[i]];
            }
        }
        shownRow = source;
        previous = out;
    }
}

void Surface::MapColumns(int sourceWidth, const Rect& box, int firstColumn, int visible)
{
    columnMap_.resize(visible);
    columnRuns_.clear();
    // The source column steps by the whole ratio, plus one where the remainder overflows.
    const std::int64_t start = (firstColumn - static_cast<std::int64_t>(box.left)) * sourceWidth;
    std::int64_t column = start / box.width;
    std::int64_t remainder = start % box.width;
    const std::int64_t step = sourceWidth / box.width;
    const std::int64_t extra = sourceWidth % box.width;
    for (int i = 0; i < visible; ++i) {
        columnMap_[i] = static_cast<int>(column);
        if (columnRuns_.empty() || columnRuns_.back().source != column)
            columnRuns_.push_back({static_cast<int>(column), 0});
        ++columnRuns_.back().length;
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
