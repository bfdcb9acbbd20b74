#include "core/canvas.h"
#include "core/ellipse.h"
#include "core/stroke.h"
#include "core/surface.h"
#include "pixel_picture.h"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

namespace kol {
namespace {

using test::FromText;
using test::ToText;
using test::WithPreviews;

// A host without a window: it keeps the colours it is told to show, in order, and ignores the
// other calls.
class RecordingHost : public ColouringHost {
public:
    void SetCursor(Cursor) override {}
    void Refresh() override {}
    void ShowIndicatorColor(Colour c) override { shown.push_back(c); }
    std::vector<Colour> shown;
};

TEST(PaintPicture, DrawsThePictureThreeInsideAndTheFrameAsFourLines)
{
    Surface surface;
    surface.Resize({12, 10});
    surface.Clear();
    const Raster picture = FromText({"rgb", "yoc"});
    // Left 2 and top 1 put the picture at (5, 4) and the frame's corner at (4, 3); 9 by 8 less
    // three on each side leaves 3 by 2, one window pixel per picture pixel. The corner (9, 7)
    // stays open, as neither the bottom nor the right line reaches it. The background becomes the
    // orange of pixel (1, 1), but the gap inside the frame keeps the white of the Clear.
    EXPECT_EQ(surface.PaintPicture(picture, {2, 1, 9, 8}), Background::kChanged);
    EXPECT_EQ(ToText(surface.raster()), (std::vector<std::string>{
                                            "............",
                                            "............",
                                            "............",
                                            "....------..",
                                            "....-rgb.-..",
                                            "....-yoc.-..",
                                            "....-....-..",
                                            "....-----...",
                                            "............",
                                            "............",
                                        }));
    EXPECT_EQ(surface.canvas().penColour(), kOutlineBlack) << "the pen is restored";
    EXPECT_EQ(surface.canvas().penWidth(), 1);
}

TEST(PaintPicture, BackgroundTakesThePicturePixelOneOne)
{
    Surface surface;
    surface.Resize({20, 20});
    Raster picture = FromText({"...", ".r.", "..."});
    EXPECT_EQ(surface.PaintPicture(picture, {0, 0, 20, 20}), Background::kChanged);
    EXPECT_EQ(surface.backgroundColour(), MakeColour(255, 0, 0));
    EXPECT_EQ(surface.PaintPicture(picture, {0, 0, 20, 20}), Background::kKept);
    picture.setPixel(1, 1, kWhite);
    EXPECT_EQ(surface.ApplyBackgroundRule(picture), Background::kChanged);
    EXPECT_EQ(surface.backgroundColour(), kWhite);
    // A picture too small to have the pixel (1, 1) leaves the background alone.
    EXPECT_EQ(surface.ApplyBackgroundRule(FromText({"r"})), Background::kKept);
    EXPECT_EQ(surface.backgroundColour(), kWhite);
}

TEST(PaintPicture, ScalesByNearestNeighbour)
{
    Surface enlarging;
    enlarging.Resize({10, 10});
    enlarging.PaintPicture(FromText({"rg", "by"}), {0, 0, 10, 10});
    EXPECT_EQ(ToText(enlarging.raster()), (std::vector<std::string>{
                                              "..........",
                                              "..........",
                                              "..-------.",
                                              "..-rrgg.-.",
                                              "..-rrgg.-.",
                                              "..-bbyy.-.",
                                              "..-bbyy.-.",
                                              "..-.....-.",
                                              "..------..",
                                              "..........",
                                          }));
    // Shrinking leaves rows and columns out: the one-pixel outline is not shown.
    Surface shrinking;
    shrinking.Resize({8, 8});
    // Only 2 by 2 window pixels remain for 4 by 4 picture pixels: offset 0 shows 0 * 4 / 2 = 0 and
    // offset 1 shows 1 * 4 / 2 = 2, so rows and columns 1 and 3 are left out.
    shrinking.PaintPicture(FromText({"r#g.", "####", "b#y.", "...."}), {0, 0, 8, 8});
    EXPECT_EQ(ToText(shrinking.raster())[3], "..-rg.-.");
    EXPECT_EQ(ToText(shrinking.raster())[4], "..-by.-.");
}

// The picture pixel shown at window point (x, y), written as directly as possible.
Colour ShownAt(const Raster& picture, const Rect& inner, int x, int y)
{
    // Points off the picture give kNoColour, which FirstWrongPoint takes as nothing to compare.
    // Past this check the offsets are at least 0 and below the inner size, so the divisions round
    // down and stay within the picture.
    if (!inner.contains({x, y}))
        return kNoColour;
    // Formed in 64 bits, since a large offset times the picture's width may not fit in an int.
    const long long sx = static_cast<long long>(x - inner.left) * picture.width() / inner.width;
    const long long sy = static_cast<long long>(y - inner.top) * picture.height() / inner.height;
    return picture.pixel(static_cast<int>(sx), static_cast<int>(sy));
}

// The first surface point inside the box that does not show its nearest
// picture pixel, as "x,y"; empty when every one does.
std::string FirstWrongPoint(const Surface& surface, const Raster& picture, const Rect& box)
{
    // Walks the surface rather than the box, which may begin far outside it and be a million
    // pixels wide.
    for (int y = 0; y < surface.size().height; ++y) {
        for (int x = 0; x < surface.size().width; ++x) {
            const Colour shown = ShownAt(picture, box, x, y);
            if (shown != kNoColour && surface.DisplayedColour(x, y) != shown)
                return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return {};
}

// A picture of random colours.
Raster RandomPicture(unsigned seed, int width, int height)
{
    std::mt19937 random(seed);
    Raster picture(width, height);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, random() & 0xFFFFFF);
    return picture;
}

TEST(PaintPicture, ZoomedPictureStartingFarLeftOfTheWindowShowsTheRightPart)
{
    const Raster picture = RandomPicture(11, 61, 47);
    // The first rectangle shows each picture pixel 512 window pixels wide and high: the surface's
    // corner is at offset (29997, 19997) and shows pixel (58, 39). The third shrinks the picture.
    // The last reaches the surface only with its final columns and rows, ending before x = 74 and
    // y = 52.
    const Rect rects[] = {{-30000, -20000, 976 * 16 * 2 + 6, 752 * 16 * 2 + 6},
                          {-977, 3, 1987, 1411},
                          {5, -9, 41, 33},
                          {-1000000, -800000, 1000077, 800055}};
    for (const Rect& rect : rects) {
        Surface surface;
        surface.setBackgroundColour(MakeColour(1, 2, 3));
        surface.Resize({83, 59});
        surface.Clear();
        surface.PaintPicture(picture, rect);
        const Rect inner{rect.left + 3, rect.top + 3, rect.width - 6, rect.height - 6};
        EXPECT_EQ(FirstWrongPoint(surface, picture, inner), "") << rect.left << "," << rect.top;
    }
}

// What a whole paint does to a surface as it was: a new surface, which
// knows nothing of earlier paints, painting a copy of the picture (so that
// the picture keeps one reader) over the same pixels.
Raster WholePaint(const Raster& before, Colour background, Raster picture, const Rect& rect)
{
    Surface whole;
    whole.setBackgroundColour(background);
    // Starts from the same pixels, so that places a paint leaves alone, such as the gap inside the
    // frame, match as well.
    whole.canvas().raster() = before;
    whole.PaintPicture(picture, rect);
    return whole.raster();
}

// Every pixel where two rasters of one size differ lies inside the rectangle.
bool DifferencesInside(const Raster& before, const Raster& after, const Rect& rect)
{
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y) && !rect.contains({x, y}))
                return false;
    return true;
}

// After every kind of change the surface, painted again only where the
// picture changed, equals a whole paint, and everything that changed on it
// lies in what it says it painted (the window shows only that again).
TEST(PaintPicture, PaintsAgainOnlyWhatChangedAndTellsWhere)
{
    Raster picture = RandomPicture(21, 61, 47);
    Raster other = picture;
    other.setPixel(5, 5, kOutlineBlack);
    Rect rect{-7, 4, 122, 77};
    Surface surface;
    surface.Resize({90, 70});
    surface.Clear();
    struct Step {
        const char* name;
        std::function<void()> change;
        bool paintsNothing;
    };
    // Points at the picture the next paint uses; the steps swap it or alter the picture, the
    // rectangle or the surface. Each step starts from what the one before left behind, so their
    // order matters.
    const Raster* shown = &picture;
    const Step steps[] = {
        {"first paint", [] {}, false},
        {"nothing changed", [] {}, true},
        {"one pixel", [&] { picture.setPixel(30, 20, kOutlineBlack); }, false},
        {"a pixel outside", [&] { picture.setPixel(30, 90, kOutlineBlack); }, true},
        {"rows through row()",
         [&] {
             picture.row(0)[3] = kOutlinePixel;
             picture.row(46)[60] = kOutlinePixel;
         },
         false},
        {"a line",
         [&] {
             Canvas canvas(picture);
             canvas.MoveTo(0, 10);
             canvas.LineTo(60, 30);
             // Assigning the drawn raster back replaces the picture as a whole, so every row
             // counts as changed, not only those under the line.
             picture = canvas.raster();
         },
         false},
        {"shrunk",
         [&] {
             rect = {3, 2, 40, 31};
         },
         false},
        {"a row that no row of the shrunk picture shows",
         [&] {
             for (int y = 0; y < picture.height(); ++y)
                 if ((y + 1) * 37 / picture.height() == y * 37 / picture.height())
                     picture.setPixel(0, y, kOutlineBlack);
         },
         false},
        {"moved", [&] { rect.left += 5; }, false},
        {"enlarged",
         [&] {
             // Column 25 of the picture now starts at x = -297 + 398 = 101, right of the surface,
             // which is 90 wide, but row 16 starts at y = -197 + 254 = 57. The next step's pixel
             // (25, 16) is therefore not visible, yet a repaint is expected, as changes are
             // recorded by row.
             rect = {-300, -200, 61 * 16, 47 * 16};
         },
         false},
        {"one pixel, enlarged", [&] { picture.setPixel(25, 16, kWhite); }, false},
        {"cleared", [&] { surface.Clear(); }, false},
        {"drawn over",
         [&] {
             // The picture is unchanged here, but the surface has lost pixels to a drawing made
             // straight on its canvas. Painting by the picture's changed rows alone would leave
             // the black square standing.
             surface.canvas().setBrushColour(kOutlineBlack);
             surface.canvas().FillRect({10, 10, 5, 5});
         },
         false},
        {"resized",
         [&] {
             surface.Resize({80, 75});
         },
         false},
        {"another picture", [&] { shown = &other; }, false},
        {"the first one again", [&] { shown = &picture; }, false},
        {"a picture of another size", [&] { picture.reset(20, 90, kPaletteBlack); }, false},
    };
    for (const Step& step : steps) {
        step.change();
        // Taken after the change and before the paint, because steps such as clearing or resizing
        // alter the surface themselves and only the paint's own work is judged.
        const Raster before = surface.raster();
        const Colour background = surface.backgroundColour();
        surface.PaintPicture(*shown, rect);
        EXPECT_TRUE(surface.raster() == WholePaint(before, background, *shown, rect)) << step.name;
        EXPECT_TRUE(DifferencesInside(before, surface.raster(), surface.repainted())) << step.name;
        EXPECT_EQ(surface.repainted().empty(), step.paintsNothing) << step.name;
    }
}

// At scales near one a row is copied in stretches of the source row, at
// larger ones written run by run and at smaller ones gathered: each shows the
// pixel the nearest neighbour rule names.
TEST(PaintPicture, EveryWayOfWritingARowShowsTheNearestPixel)
{
    const Raster picture = RandomPicture(12, 150, 40);
    // The picture is 150 wide and its height is not scaled. 150 shows it one to one, 149 and 151
    // drop or repeat a single column, 300 and 450 are whole multiples, and 37 shows about every
    // fourth column.
    for (int inner : {150, 151, 149, 147, 160, 75, 76, 300, 301, 450, 451, 600, 1500, 37}) {
        for (int left : {-5, 0}) {
            const Rect rect{left, 1, inner + 6, 40 + 6};
            Surface surface;
            surface.Resize({1600, 50});
            surface.Clear();
            surface.PaintPicture(picture, rect);
            const Rect box{rect.left + 3, rect.top + 3, inner, 40};
            EXPECT_EQ(FirstWrongPoint(surface, picture, box), "") << inner << " wide";
        }
    }
}

// A paint of a whole large picture is shared among threads; every way of
// writing its rows still shows the nearest pixel everywhere.
TEST(PaintPicture, ALargePaintSharedAmongThreadsShowsTheNearestPixel)
{
    const Raster picture = RandomPicture(13, 1200, 900);
    // The inner sizes are 700 by 500, 1200 by 900 and 3600 by 2700: shrunk, one to one and
    // threefold. The last begins at (-1697, -897), so the surface's corner shows pixel (1697 / 3,
    // 897 / 3) = (565, 299).
    const Rect rects[] = {{10, 7, 706, 506}, {-3, -3, 1206, 906}, {-1700, -900, 3606, 2706}};
    for (const Rect& rect : rects) {
        Surface surface;
        surface.Resize({1000, 800});
        surface.Clear();
        surface.PaintPicture(picture, rect);
        const Rect box{rect.left + 3, rect.top + 3, rect.width - 6, rect.height - 6};
        EXPECT_EQ(FirstWrongPoint(surface, picture, box), "") << rect.width << " wide";
    }
}

TEST(PaintPicture, RectangleWithoutSizePaintsNothing)
{
    Surface surface;
    surface.Resize({10, 10});
    surface.Clear();
    const Raster before = surface.raster();
    const Raster picture = FromText({"rg", "by"});
    for (Rect rect : {Rect{2, 2, 0, 5}, Rect{2, 2, 5, 0}, Rect{0, 0, 0, 0}})
        surface.PaintPicture(picture, rect);
    EXPECT_EQ(surface.raster(), before);
    Raster empty;
    surface.PaintPicture(empty, {0, 0, 10, 10});
    EXPECT_EQ(surface.DisplayedColour(2, 2), kFrameGrey) << "an empty picture still has its frame";
    EXPECT_EQ(surface.DisplayedColour(4, 4), kWhite);
}

TEST(PaintPicture, FrameFarOutsideTheSurfaceIsClipped)
{
    Surface surface;
    surface.Resize({10, 10});
    surface.Clear();
    // The first rectangle ends at INT_MIN + INT_MAX = -1, just before the surface. The right edge
    // of the second, INT_MAX - 5 + INT_MAX, does not fit in an int, so it cannot be worked out in
    // one.
    surface.PaintPicture(FromText({"rg", "by"}), {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    surface.PaintPicture(FromText({"rg", "by"}), {INT_MAX - 5, 3, INT_MAX, INT_MAX});
    EXPECT_EQ(surface.size(), (Size{10, 10}));
}

// The rubber band and the eraser outline show over the picture as its pixels
// inverted, at any scale; moved, changed or taken away together with a
// change of the picture, they leave the surface as a whole paint of the
// picture with the new previews would, and what changed lies in what the
// surface says it painted. The surface tells which points show a preview.
TEST(PaintPicture, PreviewsShowInvertedOverThePictureAndLeaveNoTrace)
{
    const Size size{61, 47};
    const Rect rects[] = {{0, 0, 89, 65}, {2, 1, 40, 30}, {-300, -200, 61 * 8 + 6, 47 * 8 + 6}};
    auto previews = [&](Point from, Point to, int width, Rect outline) {
        return Previews{LineShape(from, to, width, size), EllipseShape(outline, size)};
    };
    const Previews steps[] = {
        previews({3, 4}, {50, 40}, 3, {20, 10, 11, 11}),
        previews({3, 4}, {55, 10}, 1, {40, 30, 17, 17}),
        previews({3, 4}, {55, 10}, 1, {38, 31, 17, 17}),
        Previews{{}, EllipseShape({38, 31, 17, 17}, size)},
        Previews{},
        previews({60, 0}, {0, 46}, 6, {-5, -5, 71, 71}),
    };
    for (const Rect& rect : rects) {
        Raster picture = RandomPicture(5, size.width, size.height);
        Surface surface;
        surface.Resize({83, 59});
        surface.Clear();
        surface.PaintPicture(picture, rect);
        const Rect inner{rect.left + 3, rect.top + 3, rect.width - 6, rect.height - 6};
        int step = 0;
        for (const Previews& shown : steps) {
            // A stroke step drawn between two moves, through rows the
            // previews cover.
            picture.setPixel(10 + step, 20 + step, MakeColour(1, 2, step));
            const Raster before = surface.raster();
            surface.PaintPicture(picture, rect, shown);
            const std::string where = std::to_string(rect.left) + "," + std::to_string(rect.top) +
                                      " step " + std::to_string(step);
            EXPECT_EQ(FirstWrongPoint(surface, WithPreviews(picture, shown), inner), "") << where;
            EXPECT_TRUE(DifferencesInside(before, surface.raster(), surface.repainted())) << where;
            for (int y = 0; y < surface.size().height; ++y)
                for (int x = 0; x < surface.size().width; ++x) {
                    const std::optional<Point> pixel = surface.ShownPicturePixel({x, y});
                    const bool covered = pixel && shown.Covers(*pixel);
                    ASSERT_EQ(surface.PreviewPixelAt({x, y}), covered ? pixel : std::nullopt)
                        << where << " at " << x << "," << y;
                }
            ++step;
        }
    }
}

// Whatever else writes the surface takes the previews with it: a clear, and
// the paint after it shows them anew.
TEST(PaintPicture, ClearedSurfaceShowsNoPreviewUntilPaintedAgain)
{
    const Raster picture = RandomPicture(8, 20, 20);
    const Previews shown{LineShape({0, 0}, {19, 19}, 5, {20, 20}), {}};
    Surface surface;
    surface.Resize({40, 40});
    surface.PaintPicture(picture, {0, 0, 40, 40}, shown);
    ASSERT_TRUE(surface.PreviewPixelAt({20, 20}));
    surface.Clear();
    EXPECT_FALSE(surface.PreviewPixelAt({20, 20}));
    surface.PaintPicture(picture, {0, 0, 40, 40}, shown);
    EXPECT_EQ(FirstWrongPoint(surface, WithPreviews(picture, shown), {3, 3, 34, 34}), "");
}

TEST(Surface, DisplayedColourOutsideIsNoColour)
{
    Surface surface;
    surface.Resize({4, 3});
    EXPECT_EQ(surface.DisplayedColour(3, 2), kWhite);
    for (Point p : {Point{-1, 0}, Point{4, 0}, Point{0, 3}, Point{INT_MIN, INT_MAX}})
        EXPECT_EQ(surface.DisplayedColour(p.x, p.y), kNoColour);
}

// The shrunk picture of ScalesByNearestNeighbour: the surface shows pixels
// (0, 0), (2, 0), (0, 2) and (2, 2) at (3, 3) to (4, 4), and no picture pixel
// on its frame, beside it or off the surface.
TEST(Surface, TellsWhichPicturePixelItShowsAtAPoint)
{
    Surface surface;
    surface.Resize({8, 8});
    EXPECT_FALSE(surface.ShownPicturePixel({4, 4})) << "nothing painted yet";
    surface.PaintPicture(FromText({"r#g.", "####", "b#y.", "...."}), {0, 0, 8, 8});
    EXPECT_EQ(surface.ShownPicturePixel({3, 3}), (Point{0, 0}));
    EXPECT_EQ(surface.ShownPicturePixel({4, 3}), (Point{2, 0}));
    EXPECT_EQ(surface.ShownPicturePixel({3, 4}), (Point{0, 2}));
    EXPECT_EQ(surface.ShownPicturePixel({4, 4}), (Point{2, 2}));
    // In turn: the frame, the gap right of the picture, the gap below it, the border outside the
    // frame, and two points off the surface.
    for (Point p : {Point{2, 3}, Point{5, 4}, Point{3, 5}, Point{0, 0}, Point{-1, 3}, Point{8, 8}})
        EXPECT_FALSE(surface.ShownPicturePixel(p)) << p.x << "," << p.y;
}

TEST(ClearAndPaintPicture, ClearsToTheBackgroundShowsTheSelectedColourThenPaints)
{
    Surface surface;
    surface.Resize({10, 10});
    surface.canvas().setBrushColour(kStartColour);
    surface.canvas().FillRect({0, 0, 10, 10});
    RecordingHost host;
    surface.ClearAndPaintPicture(FromText({"..", ".."}), {4, 4, 2, 2}, host);
    EXPECT_EQ(host.shown, (std::vector<Colour>{kStartColour}));
    EXPECT_EQ(surface.DisplayedColour(0, 0), kWhite);
    // A rectangle of 2 by 2 has no room for the picture, yet the frame's corner is still drawn at
    // (4 + 2, 4 + 2).
    EXPECT_EQ(surface.DisplayedColour(6, 6), kFrameGrey);
    EXPECT_EQ(surface.canvas().brushColour(), kStartColour);
}

} // namespace
} // namespace kol
