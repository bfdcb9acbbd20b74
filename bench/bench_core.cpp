// Figures of the core layer are registered here.
#include "core/canvas.h"
#include "core/colouring.h"
#include "core/flood_fill.h"
#include "core/surface.h"
#include "core/undo_ring.h"
#include "core/view.h"
#include "figures.h"
#include "line_art.h"
#include "line_pictures.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <opencv2/imgproc.hpp>
#include <random>
#include <utility>
#include <vector>

namespace kol::bench {
namespace {

class NullHost : public ColouringHost {
public:
    void SetCursor(Cursor) override {}
    void Refresh() override {}
    void ShowIndicatorColor(Colour) override {}
};

const Colour kFills[2] = {MakeColour(255, 0, 0), MakeColour(0, 0, 255)};

// 4096 x 4096, white, with 60 small circle outlines: one area of most pixels.
Raster BigAreaPicture()
{
    Canvas canvas(Raster(4096, 4096));
    std::mt19937 random(1);
    canvas.setBrushColour(kWhite);
    for (int i = 0; i < 60; ++i) {
        const int x = 100 + random() % 3800;
        const int y = 100 + random() % 3800;
        canvas.Ellipse(x - 90, y - 90, x + 90, y + 90);
    }
    return canvas.raster();
}

// 2048 x 2048: corridors one pixel wide between walls one pixel wide, carved
// as a random depth-first maze, so the one area winds through every cell.
Raster MazePicture()
{
    return test::MazePicture(2048, 1, 2);
}

// White areas between black grid lines every `cell` pixels.
Raster GridPicture(int side, int cell)
{
    Raster raster(side, side);
    for (int y = 0; y < side; ++y) {
        Pixel* row = raster.row(y);
        for (int x = 0; x < side; ++x)
            if (x % cell == 0 || y % cell == 0)
                row[x] = kOutlinePixel;
    }
    return raster;
}

std::size_t CountColour(const Raster& raster, Colour c)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < raster.pixelCount(); ++i)
        n += raster.data()[i] == ToPixel(c);
    return n;
}

// The references are plain loops written in blocks of sixteen pixels, the
// form our own pixel loops take (FillPixels): GCC at -O2 turns a block of a
// known length into vector code, so the references run at the speed of
// memory. A loop over a count known only at run time is left one pixel at a
// time at -O2, about four times slower, which would flatter every figure.
constexpr std::size_t kBlock = 16;

// One plain read-and-write pass over n pixels.
void PlainPass(benchmark::State& state, std::size_t n)
{
    std::vector<Pixel> pixels(n, ToPixel(kWhite));
    for (auto _ : state) {
        Pixel* p = pixels.data();
        std::size_t i = 0;
        for (; i + kBlock <= n; i += kBlock)
            for (std::size_t k = 0; k < kBlock; ++k)
                p[i + k] ^= 0x00010101;
        for (; i < n; ++i)
            p[i] ^= 0x00010101;
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
    }
}

// Our border fill and OpenCV's 4-connected fill, whose mask holds the
// outline pixels so that it stops exactly where ours does.
struct FillFigure {
    Raster (*make)();
    Point seed;

    void Ours(benchmark::State& state) const
    {
        Raster raster = make();
        FillScratch scratch;
        int i = 0;
        for (auto _ : state) {
            BorderFill(raster, seed.x, seed.y, kFills[++i % 2], scratch);
            benchmark::ClobberMemory();
        }
    }

    void OpenCv(benchmark::State& state) const
    {
        Raster raster = make();
        cv::Mat image(raster.height(), raster.width(), CV_32SC1, raster.data());
        cv::Mat outline(raster.height() + 2, raster.width() + 2, CV_8UC1, cv::Scalar(0));
        for (int y = 0; y < raster.height(); ++y)
            for (int x = 0; x < raster.width(); ++x)
                if (raster.row(y)[x] == kOutlinePixel)
                    outline.at<std::uint8_t>(y + 1, x + 1) = 1;
        cv::Mat mask = outline.clone();
        const cv::Scalar everything(1 << 26);
        int i = 0;
        for (auto _ : state) {
            state.PauseTiming();
            outline.copyTo(mask);
            state.ResumeTiming();
            const int value = static_cast<int>(ToPixel(kFills[++i % 2]));
            cv::floodFill(image, mask, cv::Point(seed.x, seed.y), cv::Scalar(value), nullptr,
                          everything, everything, 4);
            benchmark::ClobberMemory();
        }
    }

    std::size_t AreaPixels() const
    {
        Raster raster = make();
        FillScratch scratch;
        BorderFill(raster, seed.x, seed.y, kFills[0], scratch);
        return CountColour(raster, kFills[0]);
    }
};

// The maze's goal against the pass (3) is out of reach on this machine. Its
// one area holds 2.09 million pixels in 1.05 million runs, and 0.52 million
// corridor openings join its strips of two rows. The pass reads and writes
// those 2.09 million pixels (8 MB) in about 0.2 ms. The fill has to read the
// whole 16 MB picture, walls included, to find the area (0.3 to 0.7 ms for
// that read alone), join the openings in a union-find (about 3 ms at some 6
// ns each) and write the area back across all 16 MB of the picture's cache
// lines (about 1.2 ms): 6 to 7 ms, some 30 times the pass. Against OpenCV,
// which follows the area pixel by pixel, it is about 0.2.
void AddFillFigures(const std::string& name, const FillFigure& figure)
{
    AddFigure(
        name, "opencv", [figure](benchmark::State& s) { figure.Ours(s); },
        [figure](benchmark::State& s) { figure.OpenCv(s); });
    AddFigure(
        name, "pass", [figure](benchmark::State& s) { figure.Ours(s); },
        [figure](benchmark::State& s) { PlainPass(s, figure.AreaPixels()); });
}

// A Shift-click with white on a white area of a 4096 x 4096 grid of 4096 areas.
void ReplaceSameColour(benchmark::State& state)
{
    Canvas canvas(GridPicture(4096, 64));
    NullHost host;
    for (auto _ : state) {
        canvas.setBrushColour(kWhite);
        canvas.FloodFill(100, 100);
        ReplaceColor(canvas, kWhite, kWhite, host);
        benchmark::ClobberMemory();
    }
}

// A coloured 4096 x 4096 picture and its picture rectangle in a 1920 x 1080
// window at fit, or with a canvas box `zoom` times larger.
Raster ColouredGrid(unsigned seed)
{
    Raster picture = GridPicture(4096, 64);
    Pixel* p = picture.data();
    for (std::size_t i = 0; i < picture.pixelCount(); ++i)
        if (p[i] != kOutlinePixel)
            p[i] = ToPixel(static_cast<Colour>((i + seed) * 2654435761u) & 0xFFFFFF);
    return picture;
}

Rect PictureRectAt(int zoom)
{
    ViewGeometry view;
    view.Relayout({1920, 1080}, {0, 0}, {4096, 4096});
    view.FitPicture({4096, 4096});
    const Rect fit = view.PictureRect();
    const int cx = fit.left + fit.width / 2;
    const int cy = fit.top + fit.height / 2;
    return {cx - fit.width * zoom / 2, cy - fit.height * zoom / 2, fit.width * zoom,
            fit.height * zoom};
}

struct PaintScene {
    Raster picture = ColouredGrid(0);
    Rect rect;

    explicit PaintScene(int zoom) : rect(PictureRectAt(zoom)) {}

    static constexpr Size kClient{1920, 1080};
};

// Pictures enough that the one painted is never in the cache from the paint
// before it (the rows a paint at fit reads are half the size of the last
// level cache here), as after an opening or an undo of another picture.
struct FreshPictures {
    static constexpr int kCount = 4;
    std::vector<Raster> pictures;
    int next = 0;

    FreshPictures()
    {
        for (int i = 0; i < kCount; ++i)
            pictures.push_back(ColouredGrid(static_cast<unsigned>(i) * 7919u));
    }
    Raster& Next()
    {
        next = (next + 1) % kCount;
        return pictures[static_cast<std::size_t>(next)];
    }
};

// The picture painted into the window. Every row of the picture counts as
// changed before each paint, so that each one scales the whole visible
// picture again: the paint after a fill, an undo or an opening.
void Paint(benchmark::State& state, int zoom)
{
    PaintScene scene(zoom);
    Surface surface;
    surface.Resize(PaintScene::kClient);
    for (auto _ : state) {
        scene.picture.MarkAllChanged();
        surface.PaintPicture(scene.picture, scene.rect);
        benchmark::ClobberMemory();
    }
}

// The same at fit, each paint of another picture, out of the cache.
void PaintFresh(benchmark::State& state)
{
    FreshPictures fresh;
    const Rect rect = PictureRectAt(1);
    Surface surface;
    surface.Resize(PaintScene::kClient);
    for (auto _ : state) {
        surface.PaintPicture(fresh.Next(), rect);
        benchmark::ClobberMemory();
    }
}

// What any paint at fit must read: the picture rows that the window shows,
// one pixel of each cache line of them, since the shown pixels are four
// columns apart and so lie in every line of their rows. Four rows are read
// side by side, which keeps more of the picture coming from memory at once
// than one row after the other (about twice as fast here). Each read is of
// another picture, out of the cache.
void ReadShownRows(benchmark::State& state)
{
    FreshPictures fresh;
    const int shown = PictureRectAt(1).height - 6;
    for (auto _ : state) {
        const Raster& picture = fresh.Next();
        const int width = picture.width();
        auto row = [&](int r) { return picture.row(r * picture.height() / shown); };
        Pixel sum = 0;
        int r = 0;
        for (; r + 4 <= shown; r += 4) {
            const Pixel* a = row(r);
            const Pixel* b = row(r + 1);
            const Pixel* c = row(r + 2);
            const Pixel* d = row(r + 3);
            for (int x = 0; x < width; x += 16)
                sum += a[x] + b[x] + c[x] + d[x];
        }
        for (; r < shown; ++r)
            for (int x = 0; x < width; x += 16)
                sum += row(r)[x];
        benchmark::DoNotOptimize(sum);
    }
}

// One plain write pass over the window surface.
void WritePass(benchmark::State& state)
{
    Surface surface;
    surface.Resize({1920, 1080});
    Pixel* p = const_cast<Pixel*>(surface.raster().data());
    const std::size_t n = surface.raster().pixelCount();
    Pixel value = 0xFF000000;
    for (auto _ : state) {
        ++value;
        std::size_t i = 0;
        for (; i + kBlock <= n; i += kBlock)
            for (std::size_t k = 0; k < kBlock; ++k)
                p[i + k] = value;
        for (; i < n; ++i)
            p[i] = value;
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
    }
}

// Ordinary colouring: one area of a 16 x 16 grid on a 4096 x 4096 picture
// filled before each snapshot.
struct Colouring4096 {
    Canvas picture{GridPicture(4096, 256)};
    int step = 0;

    void FillNextArea()
    {
        ++step;
        picture.setBrushColour(MakeColour(step * 37, 255 - step * 11, step * 5));
        const int cell = step * 37 % 256;
        picture.FloodFill((cell % 16) * 256 + 100, (cell / 16) * 256 + 100);
    }
};

// The snapshot after a click on the background, most of the picture, each
// click in another colour; the fill itself is not timed. The ring takes
// what the fill coded, as the window hands it over.
void UndoRecord(benchmark::State& state)
{
    Canvas canvas(BigAreaPicture());
    UndoRing ring;
    ring.ResetUndoIndex();
    ring.RecordUndoPicture(canvas.raster());
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        canvas.setBrushColour(kFills[++i % 2]);
        canvas.FloodFill(2048, 3);
        state.ResumeTiming();
        ring.RecordUndoPicture(canvas.raster(), &canvas.lastFillChange());
    }
}

void Memcpy(benchmark::State& state)
{
    const Raster source = GridPicture(4096, 256);
    Raster target = source;
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.byteSize());
        benchmark::ClobberMemory();
    }
}

double UndoRingBytes()
{
    Colouring4096 colouring;
    UndoRing ring;
    ring.ResetUndoIndex();
    ring.RecordUndoPicture(colouring.picture.raster());
    for (int i = 1; i < UndoRing::kSlots; ++i) {
        colouring.FillNextArea();
        ring.RecordUndoPicture(colouring.picture.raster());
    }
    return static_cast<double>(ring.MemoryBytes()) /
           static_cast<double>(colouring.picture.raster().byteSize());
}

// The first white pixel from `from` on in reading order: a seed in an area
// that no fill has coloured yet.
Point NextWhite(const Raster& raster, std::size_t from)
{
    const std::size_t count = raster.pixelCount();
    const Pixel* p = raster.data();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = (from + i) % count;
        if (p[at] == ToPixel(kWhite))
            return {static_cast<int>(at % raster.width()), static_cast<int>(at / raster.width())};
    }
    return {0, 0};
}

// The ring after an opening and 20 fills of 20 different areas, each in a
// colour of its own, recorded one by one as the window does: its bytes
// against the picture's.
double RingAfterTwentyFills(Raster start)
{
    Canvas canvas(std::move(start));
    UndoRing ring;
    ring.ResetUndoIndex();
    ring.RecordUndoPicture(canvas.raster());
    const std::size_t pixels = canvas.raster().pixelCount();
    for (int fill = 1; fill <= 20; ++fill) {
        const Point seed = NextWhite(std::as_const(canvas.raster()), fill * pixels / 21);
        canvas.setBrushColour(MakeColour(fill * 37, 255 - fill * 11, fill * 5));
        canvas.FloodFill(seed.x, seed.y);
        ring.RecordUndoPicture(canvas.raster());
    }
    return static_cast<double>(ring.MemoryBytes()) /
           static_cast<double>(canvas.raster().byteSize());
}

// The 4096 x 4096 pictures of fine line work: our flowers, a maze of 20
// areas of one-pixel corridors, 20 combs of one-pixel stripes.
Raster LineArt4096()
{
    return LineArtPicture(QStringLiteral("flowers"), 4096);
}

Raster Maze4096()
{
    return test::MazePicture(4096, 20, 3);
}

Raster Comb4096()
{
    return test::CombPicture(4096, 20);
}

// Recording after a fill of an area of 100 pixels (a 10 x 10 box) on a
// 4096 x 4096 picture; the fill itself is not timed.
void SnapshotSmallChange(benchmark::State& state)
{
    Canvas canvas(GridPicture(4096, 256));
    canvas.setPenColour(kOutlineBlack);
    const int l = 1000;
    const int t = 1000;
    for (auto [x0, y0, x1, y1] : {std::array{l, t, l + 11, t},
                                  {l + 11, t, l + 11, t + 11},
                                  {l + 11, t + 11, l, t + 11},
                                  {l, t + 11, l, t}}) {
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
    }
    UndoRing ring;
    ring.ResetUndoIndex();
    ring.RecordUndoPicture(canvas.raster());
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        canvas.setBrushColour(kFills[++i % 2]);
        canvas.FloodFill(l + 5, t + 5);
        state.ResumeTiming();
        ring.RecordUndoPicture(canvas.raster());
    }
}

const bool kRegistered = [] {
    AddFillFigures("fill_big_area", {BigAreaPicture, {2048, 3}});
    AddFillFigures("fill_maze", {MazePicture, {1, 1}});
    AddFigure("replace_same_colour", "pass", ReplaceSameColour,
              [](benchmark::State& s) { PlainPass(s, std::size_t{4096} * 4096); });
    // A paint at fit of the 4096 x 4096 picture shows 1018 of its rows, and
    // every fourth pixel of them, so it reads them whole: 16.7 MB. That read
    // alone, by one thread, takes about twice the pass (the shown_rows
    // reference), and one thread gathering the shown pixels takes about five
    // times the pass; the paint of a whole picture is therefore shared among
    // the row workers.
    AddFigure("paint_fit", "pass", PaintFresh, WritePass);
    AddFigure("paint_fit", "shown_rows", PaintFresh, ReadShownRows);
    AddFigure(
        "paint_x16", "pass", [](benchmark::State& s) { Paint(s, 16); }, WritePass);
    AddFigure("undo_record", "memcpy", UndoRecord, Memcpy);
    AddValue("undo_ring_bytes", "raster", UndoRingBytes);
    AddFigure("snapshot_small_change_4096", "memcpy", SnapshotSmallChange, Memcpy);
    AddValue("undo_after_20_fills_lineart", "raster",
             [] { return RingAfterTwentyFills(LineArt4096()); });
    AddValue("undo_after_20_fills_maze", "raster", [] { return RingAfterTwentyFills(Maze4096()); });
    AddValue("undo_after_20_fills_comb", "raster", [] { return RingAfterTwentyFills(Comb4096()); });
    return true;
}();

} // namespace
} // namespace kol::bench
