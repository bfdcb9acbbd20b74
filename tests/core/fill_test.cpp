#include "core/canvas.h"
#include "core/flood_fill.h"
#include "pixel_picture.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace kol {
namespace {

using test::FromText;
using test::ToText;

const Colour kRed = MakeColour(255, 0, 0);

// The seed goes to BorderFill unchecked, so callers can also pass points outside the picture.
// Returning text lets a failed comparison print the picture itself.
std::vector<std::string> Filled(const std::vector<std::string>& picture, int x, int y, Colour fill)
{
    Raster raster = FromText(picture);
    FillScratch scratch;
    BorderFill(raster, x, y, fill, scratch);
    return ToText(raster);
}

struct FillCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> picture;
    Point seed;
    Colour fill;
    std::vector<std::string> expected;
};

class BorderFillCases : public testing::TestWithParam<FillCase> {};

TEST_P(BorderFillCases, PaintsExactlyTheArea)
{
    const FillCase& c = GetParam();
    // The whole picture is compared, which also catches paint that leaked out of the area.
    EXPECT_EQ(Filled(c.picture, c.seed.x, c.seed.y, c.fill), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fill, BorderFillCases,
    testing::Values(
        FillCase{"SeedOnOutlinePaintsNothing",
                 {"....", ".##.", ".#..", "...."},
                 {1, 1},
                 kRed,
                 {"....", ".##.", ".#..", "...."}},
        FillCase{"OtherColoursInsideArePainted",
                 {"######", "#.gb.#", "#yk-.#", "######"},
                 {1, 1},
                 kRed,
                 {"######", "#rrrr#", "#rrrr#", "######"}},
        FillCase{"PixelsAlreadyInTheFillColourDoNotStopIt",
                 {"#######", "#..r..#", "#rrrrr#", "#..r..#", "#######"},
                 {1, 1},
                 kRed,
                 {"#######", "#rrrrr#", "#rrrrr#", "#rrrrr#", "#######"}},
        FillCase{"PaletteBlackIsNoBorder",
                 {"#####", "#.k.#", "#kkk#", "#.k.#", "#####"},
                 {1, 1},
                 kRed,
                 {"#####", "#rrr#", "#rrr#", "#rrr#", "#####"}},
        FillCase{"DiagonalOutlineHolds",
                 {"...#", "..#.", ".#..", "#..."},
                 {0, 0},
                 kRed,
                 {"rrr#", "rr#.", "r#..", "#..."}},
        FillCase{"SpiralIsFollowedToItsEnd",
                 {"#######", "#.....#", "#.###.#", "#.#.#.#", "#.#...#", "#.#####", "#......"},
                 {3, 3},
                 kRed,
                 {"#######", "#rrrrr#", "#r###r#", "#r#r#r#", "#r#rrr#", "#r#####", "#rrrrrr"}},
        FillCase{"AreaTurnsBackIntoPocketsOnBothSides",
                 {"#########", "#.......#", "#.#####.#", "#.#...#.#", "#.#.#.#.#", "#...#...#",
                  "#########"},
                 {6, 5},
                 kRed,
                 {"#########", "#rrrrrrr#", "#r#####r#", "#r#rrr#r#", "#r#r#r#r#", "#rrr#rrr#",
                  "#########"}}),
    [](const testing::TestParamInfo<FillCase>& testCase) { return testCase.param.name; });

TEST(BorderFill, SeedOutsideTheRasterPaintsNothing)
{
    const std::vector<std::string> picture = {"...", "..."};
    // For a 3 x 2 picture, x = 3 and y = 2 are the first values past the end. The last point would
    // overflow an index computed before the bounds check.
    for (Point seed :
         {Point{-1, 0}, Point{0, -1}, Point{3, 0}, Point{0, 2}, Point{INT_MIN, INT_MAX}})
        EXPECT_EQ(Filled(picture, seed.x, seed.y, kRed), picture);
    // A raster without pixels has no valid seed, so even (0, 0) counts as outside.
    Raster empty;
    FillScratch scratch;
    BorderFill(empty, 0, 0, kRed, scratch);
    EXPECT_TRUE(empty.empty());
}

// A fill written the simplest way, one pixel at a time, as the reference.
Raster ReferenceFill(Raster raster, int x, int y, Colour fill)
{
    // The bounds test comes first because pixel may be read only inside the raster. A seed on the
    // outline leaves the picture as it is.
    if (!raster.contains(x, y) || raster.pixel(x, y) == kOutlineBlack)
        return raster;
    // Visits are kept apart from the colours. The fill colour may already occur in the area, so a
    // pixel's colour can't tell whether it has been handled.
    std::vector<bool> seen(raster.pixelCount());
    std::deque<Point> queue{{x, y}};
    seen[static_cast<std::size_t>(y) * raster.width() + x] = true;
    while (!queue.empty()) {
        const Point p = queue.front();
        queue.pop_front();
        raster.setPixel(p.x, p.y, fill);
        for (Point n :
             {Point{p.x + 1, p.y}, Point{p.x - 1, p.y}, Point{p.x, p.y + 1}, Point{p.x, p.y - 1}}) {
            // When the fill colour is outline black, painted pixels look like border here. That
            // does no harm: a pixel is painted after it was marked as seen, so it would be skipped
            // anyway.
            if (!raster.contains(n.x, n.y) || raster.pixel(n.x, n.y) == kOutlineBlack)
                continue;
            const std::size_t i = static_cast<std::size_t>(n.y) * raster.width() + n.x;
            if (!seen[i]) {
                // Marked on entering the queue and not on leaving it, so a pixel with several
                // painted neighbours is queued once.
                seen[i] = true;
                queue.push_back(n);
            }
        }
    }
    return raster;
}

// A picture of random pixels: outline black at about outlinePercent of them,
// each of the others one of the given colours.
template <std::size_t N>
Raster RandomPicture(std::mt19937& random, int width, int height, int outlinePercent,
                     const Colour (&colours)[N])
{
    Raster raster(width, height);
    // Pixels are drawn row by row, with one random number for the outline test and a second one
    // for the colour of a pixel that is not outline. Changing this order changes the pictures a
    // seed stands for.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            raster.setPixel(x, y,
                            static_cast<int>(random() % 100) < outlinePercent
                                ? kOutlineBlack
                                : colours[random() % N]);
    return raster;
}

// What a fill says it wrote: from the version before it to the one after,
// the rows that differ coded as comparing them would code them.
testing::AssertionResult CodesItsChange(const Raster& before, const Raster& after,
                                        std::uint64_t versionBefore, const RasterChange& change)
{
    if (!change.Covers(after, versionBefore))
        return testing::AssertionFailure() << "the change does not cover the fill";
    xor_rows::Words expected;
    for (int y = 0; y < before.height(); ++y)
        xor_rows::AppendRow(y, before.row(y), after.row(y), before.width(), expected);
    if (change.difference != expected)
        return testing::AssertionFailure() << "the change is not the rows that differ";
    return testing::AssertionSuccess();
}

TEST(BorderFill, MatchesAPixelByPixelFillOnRandomPictures)
{
    std::mt19937 random(7);
    const Colour colours[] = {kWhite, kPaletteBlack, kRed, MakeColour(1, 2, 3)};
    FillScratch scratch;
    for (int round = 0; round < 200; ++round) {
        // Widths beyond 64 and 128 cross the words of the visited bits.
        const int width = 1 + random() % (round % 3 == 0 ? 200 : 40);
        const int height = 1 + random() % 40;
        const int outlinePercent = 20 + random() % 40;
        Raster raster = RandomPicture(random, width, height, outlinePercent, colours);
        const int sx = random() % width;
        const int sy = random() % height;
        const Colour fill = colours[random() % 4];
        const Raster expected = ReferenceFill(raster, sx, sy, fill);
        const Raster before = raster;
        const std::uint64_t version = raster.version();
        BorderFill(raster, sx, sy, fill, scratch);
        ASSERT_EQ(ToText(raster), ToText(expected)) << "round " << round;
        ASSERT_EQ(raster, expected) << "round " << round;
        if (before.pixel(sx, sy) != kOutlineBlack) {
            ASSERT_TRUE(CodesItsChange(before, raster, version, scratch.change))
                << "round " << round;
        }
    }
}

// Fills one after another with one scratch, as the window makes them, with
// outlines drawn and erased between them and fills in outline black: each
// fill meets the outline the picture has at that moment.
TEST(BorderFill, EachFillOfASeriesMeetsTheOutlineOfTheMoment)
{
    std::mt19937 random(13);
    const Colour colours[] = {kWhite, kRed, kOutlineBlack, MakeColour(1, 2, 3)};
    FillScratch scratch;
    Raster raster = RandomPicture(random, 150, 60, 30, colours);
    for (int step = 0; step < 400; ++step) {
        if (step % 3 == 0) {
            // A short stroke on one row, so that the rows written between
            // two fills are few.
            const int y = random() % 60;
            const int x = random() % 140;
            const Colour pen = random() % 2 == 0 ? kOutlineBlack : kWhite;
            for (int i = 0; i < 10; ++i)
                raster.setPixel(x + i, y, pen);
        }
        const int sx = random() % 150;
        const int sy = random() % 60;
        const Colour fill = colours[random() % 4];
        const Raster expected = ReferenceFill(raster, sx, sy, fill);
        BorderFill(raster, sx, sy, fill, scratch);
        ASSERT_EQ(raster, expected) << "step " << step;
    }
}

// Large pictures: open ones with scattered outline dots (long runs, filled in
// sweeps) and dense ones (thousands of short runs, where the fill turns to
// following the area depth first).
TEST(BorderFill, MatchesAPixelByPixelFillOnLargePictures)
{
    std::mt19937 random(9);
    FillScratch scratch;
    for (int outlinePercent : {2, 25, 35}) {
        Raster raster(480, 720);
        for (int y = 0; y < raster.height(); ++y)
            for (int x = 0; x < raster.width(); ++x)
                if (static_cast<int>(random() % 100) < outlinePercent)
                    raster.setPixel(x, y, kOutlineBlack);
                else if (random() % 7 == 0)
                    raster.setPixel(x, y, kRed);
        int seed = 240;
        while (raster.pixel(seed, 360) == kOutlineBlack)
            ++seed;
        const Raster expected = ReferenceFill(raster, seed, 360, kRed);
        const Raster before = raster;
        const std::uint64_t version = raster.version();
        BorderFill(raster, seed, 360, kRed, scratch);
        EXPECT_EQ(raster, expected) << outlinePercent << "% outline";
        EXPECT_TRUE(CodesItsChange(before, raster, version, scratch.change));
        EXPECT_GT(std::count(raster.data(), raster.data() + raster.pixelCount(), ToPixel(kRed)),
                  100000);
    }
}

// A picture of one-pixel corridors between one-pixel walls, carved as a
// random depth-first maze: one area of short runs that winds through the
// whole picture, with the walls' corners touching only diagonally.
Raster MazePicture(int cells, unsigned seed)
{
    // Cells lie at odd coordinates and walls at even ones, with a wall on each outer side. Three
    // cells give a side of 7.
    const int side = 2 * cells + 1;
    Raster raster(side, side, kOutlineBlack);
    std::vector<bool> seen(static_cast<std::size_t>(cells) * cells);
    // The path is kept on an explicit stack, since it can grow to thousands of cells, too many to
    // rely on recursion.
    std::vector<Point> stack{{0, 0}};
    seen[0] = true;
    raster.setPixel(1, 1, kWhite);
    std::mt19937 random(seed);
    while (!stack.empty()) {
        // Copied, because the push at the end of the loop may move the stack's storage.
        const Point c = stack.back();
        std::vector<Point> next;
        for (Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            const Point n{c.x + d.x, c.y + d.y};
            // The range tests stand before the look-up in seen, which would otherwise be indexed
            // outside the grid.
            if (n.x >= 0 && n.y >= 0 && n.x < cells && n.y < cells && !seen[n.y * cells + n.x])
                next.push_back(n);
        }
        // A dead end: step back to the previous cell, which may still have neighbours not yet
        // visited. The carving is finished when the start cell has been popped too.
        if (next.empty()) {
            stack.pop_back();
            continue;
        }
        const Point n = next[random() % next.size()];
        seen[n.y * cells + n.x] = true;
        // Opens the wall between the two cells. Going from cell (1, 2) to (2, 2) clears pixel (4,
        // 5), which lies between their pixels (3, 5) and (5, 5). A cell is entered once, so the
        // corridors form no loops.
        raster.setPixel(c.x + n.x + 1, c.y + n.y + 1, kWhite);
        raster.setPixel(2 * n.x + 1, 2 * n.y + 1, kWhite);
        stack.push_back(n);
    }
    return raster;
}

// A maze far too winding for the scanline fill is painted through the
// labelling of all areas, also in outline black, which then takes the place
// of the area's pixels among the outline; nothing is left marked.
TEST(BorderFill, WindingAreaIsFinishedThroughTheLabelling)
{
    const Colour fills[] = {kRed, kWhite, kOutlineBlack, kPaletteBlack};
    for (int i = 0; i < 4; ++i) {
        FillScratch scratch;
        Raster raster = MazePicture(200 + 17 * i, 3 + i);
        // Pockets of other colours and a second area cut off by a wall.
        for (int y = 1; y < raster.height(); y += 7)
            for (int x = 1; x < raster.width(); x += 5)
                if (raster.pixel(x, y) == kWhite)
                    raster.setPixel(x, y, MakeColour(0, 0, 255));
        for (int x = 0; x < raster.width(); ++x)
            raster.setPixel(x, raster.height() - 20, kOutlineBlack);
        const Point seed{1, 1};
        const Raster expected = ReferenceFill(raster, seed.x, seed.y, fills[i]);
        const Raster before = raster;
        const std::uint64_t version = raster.version();
        BorderFill(raster, seed.x, seed.y, fills[i], scratch);
        EXPECT_EQ(raster, expected) << "fill " << i;
        EXPECT_TRUE(CodesItsChange(before, raster, version, scratch.change)) << "fill " << i;
        EXPECT_GT(scratch.labels.intervalCount(), 0u) << "the labelling ran";
        for (int y = 0; y < raster.height(); ++y)
            for (int x = 0; x < raster.width(); ++x)
                ASSERT_FALSE(scratch.visited.Test(x, y)) << "a mark was left behind";
    }
}

// Clicks one after another into winding pictures with one scratch, as the
// window makes them: the labelling made for one click serves the next ones
// only while the outline stays as it was. Walls drawn and taken away, fills
// in outline black and another maze of the same size in the picture's place
// come between them; each fill meets the outline of the moment.
TEST(BorderFill, ASeriesOfWindingFillsMeetsTheOutlineOfTheMoment)
{
    std::mt19937 random(21);
    const Colour colours[] = {kRed, kWhite, MakeColour(0, 0, 255), kOutlineBlack};
    FillScratch scratch;
    Raster raster = MazePicture(150, 7);
    const int side = raster.width();
    for (int step = 0; step < 60; ++step) {
        switch (step % 5) {
        case 1: // a wall across the picture, which cuts the maze in two
            for (int x = 0; x < side; ++x)
                raster.setPixel(x, 1 + 2 * static_cast<int>(random() % 150), kOutlineBlack);
            break;
        case 3: // a hole in the walls, which joins what was apart
            for (int i = 0; i < 40; ++i)
                raster.setPixel(1 + random() % (side - 2), 1 + random() % (side - 2), kWhite);
            break;
        case 4:
            if (step % 20 == 19)
                raster = MazePicture(150, 100 + step);
            break;
        default:
            break;
        }
        // A fill in outline black turns its whole area into walls; the
        // picture then starts again from another maze.
        int sx = 0;
        int sy = 0;
        for (int tries = 0; tries < 1000 && raster.pixel(sx, sy) == kOutlineBlack; ++tries) {
            sx = 1 + 2 * static_cast<int>(random() % 150);
            sy = 1 + 2 * static_cast<int>(random() % 150);
        }
        if (raster.pixel(sx, sy) == kOutlineBlack) {
            raster = MazePicture(150, 200 + step);
            sx = sy = 1;
        }
        const Colour fill = colours[step % 7 == 6 ? 3 : random() % 3];
        const Raster expected = ReferenceFill(raster, sx, sy, fill);
        BorderFill(raster, sx, sy, fill, scratch);
        ASSERT_EQ(raster, expected) << "step " << step;
    }
    EXPECT_GT(scratch.labels.intervalCount(), 0u) << "the labelling ran";
}

// The labelling fill alone, on pictures of every width around the 64 columns
// of a word and of odd and even heights, where strips end half way.
TEST(BorderFillByLabels, MatchesAPixelByPixelFillOnRandomPictures)
{
    std::mt19937 random(17);
    const Colour colours[] = {kWhite, kPaletteBlack, kRed, MakeColour(1, 2, 3)};
    FillScratch scratch;
    for (int round = 0; round < 300; ++round) {
        // The first 140 rounds take the widths 1 to 140 in turn, which covers 63, 64 and 65 as
        // well as 127, 128 and 129. Later rounds draw widths up to 260.
        const int width = 1 + (round < 140 ? round : random() % 260);
        // Every fifth round has a height of 1 to 3, where there is hardly a row above or below to
        // join with.
        const int height = 1 + random() % (round % 5 == 0 ? 3 : 50);
        const int outlinePercent = 10 + random() % 50;
        Raster raster = RandomPicture(random, width, height, outlinePercent, colours);
        const int sx = random() % width;
        const int sy = random() % height;
        const Colour fill = colours[random() % 4];
        const Raster expected = ReferenceFill(raster, sx, sy, fill);
        BorderFillByLabels(raster, sx, sy, fill, scratch);
        ASSERT_EQ(raster, expected) << "round " << round << ", " << width << " x " << height;
    }
    // 70 cells give a side of 141, so the corridors cross two word boundaries. The scratch still
    // has the sizes of the last random picture when this fill starts.
    Raster maze = MazePicture(70, 5);
    const Raster expected = ReferenceFill(maze, 1, 1, kRed);
    BorderFillByLabels(maze, 1, 1, kRed, scratch);
    EXPECT_EQ(maze, expected);
}

TEST(BorderFill, MatchesAFillWrittenApartOnPicturesOfAnotherTool)
{
    struct Case {
        const char* picture;
        Point seed;
        Colour fill;
        const char* expected;
    };
    // The directory of the picture files comes from a macro that has to be defined when the tests
    // are built.
    const std::string dir = KOL_CORE_FIXTURES;
    const Case cases[] = {
        {"outlines_aliased.ppm", {24, 24}, kRed, "outlines_aliased_fill_24_24.ppm"},
        {"outlines_aliased.ppm", {2, 2}, MakeColour(0, 255, 0), "outlines_aliased_fill_2_2.ppm"},
        {"outlines_smooth.ppm", {24, 24}, kRed, "outlines_smooth_fill_24_24.ppm"},
        {"outlines_smooth.ppm", {50, 36}, MakeColour(0, 255, 0), "outlines_smooth_fill_50_36.ppm"},
    };
    for (const Case& c : cases) {
        // The picture is read again for each case because two cases share one file and the fill
        // changes it. This test goes through Canvas, whose FloodFill takes no colour, so the brush
        // must be set before it.
        Canvas canvas(test::ReadPlainPpm(dir + "/" + c.picture));
        canvas.setBrushColour(c.fill);
        canvas.FloodFill(c.seed.x, c.seed.y);
        EXPECT_EQ(canvas.raster(), test::ReadPlainPpm(dir + "/" + c.expected)) << c.expected;
    }
}

TEST(ScanlineFill, ReportsEveryPixelOnceInMaximalRuns)
{
    const std::vector<std::string> picture = {
        "..#.....", ".##.###.", "....#...", "###.#.##", "........",
    };
    const Raster raster = FromText(picture);
    // Counts reports for each pixel, and so serves both as the fill's memory and as the result to
    // check.
    std::vector<int> visits(raster.pixelCount());
    FillScratch scratch;
    // A pixel stops being inside once its run has been reported. The fill relies on this answer to
    // avoid going over an area again.
    auto inside = [&](int x, int y) {
        return raster.pixel(x, y) != kOutlineBlack && visits[y * raster.width() + x] == 0;
    };
    auto span = [&](int y, int left, int right) {
        // A run is maximal when the pixel beyond each end is off the picture, outline or already
        // reported. The edge test comes first, so column -1 is never looked up. With the seed at
        // (7, 0), the run in row 0 has to be reported as columns 3 to 7.
        EXPECT_TRUE(left == 0 || !inside(left - 1, y));
        EXPECT_TRUE(right == raster.width() - 1 || !inside(right + 1, y));
        for (int x = left; x <= right; ++x)
            ++visits[y * raster.width() + x];
    };
    ScanlineFill(raster.width(), raster.height(), 7, 0, PixelTestRegion(raster.width(), inside),
                 span, scratch);
    // The open pixels of this picture form a single area, so each must be counted once. A 0 would
    // be a missed pixel and a 2 a run reported twice.
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            EXPECT_EQ(visits[y * raster.width() + x], picture[y][x] == '#' ? 0 : 1)
                << x << "," << y;
}

TEST(MarkingBorderFill, APassMarksEveryAreaItPaintedUntilRestored)
{
    Raster raster = FromText({"r.#r.", "..#..", "###.#", "r.#.."});
    FillScratch scratch;
    MarkingBorderFill(raster, 0, 0, kRed, scratch);
    // The area is 2 x 2 pixels and is recorded as one span per row, hence two spans.
    const std::size_t firstArea = scratch.spans.size();
    EXPECT_EQ(firstArea, 2u);
    // The painted area now matches no colour, so a second fill there does nothing.
    const Raster marked = raster;
    MarkingBorderFill(raster, 1, 1, MakeColour(0, 0, 255), scratch);
    EXPECT_EQ(raster, marked);
    EXPECT_EQ(scratch.spans.size(), firstArea);
    // Marked pixels compare no higher than an outline pixel, so a single comparison can treat
    // outline and finished areas alike as border.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_LE(raster.row(y)[x], kOutlinePixel);
    // A second area is painted before anything is restored. Its spans join those of the first in
    // the same scratch, so one restore at the end of the pass covers both.
    MarkingBorderFill(raster, 3, 0, kWhite, scratch);
    RestoreMarkedSpans(raster, scratch);
    // The lower left corner keeps its red and white: it was never a seed, and the outline
    // separates it from both painted areas.
    EXPECT_EQ(ToText(raster), (std::vector<std::string>{"rr#..", "rr#..", "###.#", "r.#.."}));
    EXPECT_TRUE(scratch.spans.empty());
}

// Every area that holds the old colour, found the simplest way: label the
// areas one by one, then paint those that hold it.
Raster ReferenceFillAreasHolding(Raster raster, Colour old, Colour fill)
{
    const int width = raster.width();
    // -1 means no label yet. Outline pixels keep that value to the end.
    std::vector<int> label(raster.pixelCount(), -1);
    std::vector<bool> holds;
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if (raster.pixel(x, y) == kOutlineBlack || label[y * width + x] >= 0)
                continue;
            // The next label is the current length of holds, so a label can be used directly as an
            // index into it.
            const int id = static_cast<int>(holds.size());
            holds.push_back(false);
            std::deque<Point> queue{{x, y}};
            label[y * width + x] = id;
            while (!queue.empty()) {
                const Point p = queue.front();
                queue.pop_front();
                // The old colour may turn up at any pixel of the area, so the flag is gathered
                // over the whole of it and stays set once found.
                holds[id] = holds[id] || raster.pixel(p.x, p.y) == old;
                for (Point n : {Point{p.x + 1, p.y}, Point{p.x - 1, p.y}, Point{p.x, p.y + 1},
                                Point{p.x, p.y - 1}}) {
                    if (raster.contains(n.x, n.y) && raster.pixel(n.x, n.y) != kOutlineBlack &&
                        label[n.y * width + n.x] < 0) {
                        label[n.y * width + n.x] = id;
                        queue.push_back(n);
                    }
                }
            }
        }
    }
    // Painting waits until the labels are complete. Otherwise an area could be judged by new paint
    // and not by its original colours. The label is tested first, since -1 must not be used as an
    // index.
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < width; ++x)
            if (label[y * width + x] >= 0 && holds[label[y * width + x]])
                raster.setPixel(x, y, fill);
    return raster;
}

TEST(FillAreasHolding, AreasReachedOnlyUpwardFromTheirOldColourArePaintedWhole)
{
    // The white of each area is at its bottom; its arms and turns lie above.
    Raster raster = FromText({
        "r.r.#gg.g",
        "r.r.#g##g",
        "r.r.#g#.g",
        "rrr.#g#gg",
        "....#g#..",
        "#####.#..",
    });
    FillScratch scratch;
    // The right-hand area runs from (5, 5) up column 5, along row 0 and down column 8. Painting it
    // whole takes steps upward as well as downward, whichever of its white pixels is met first.
    FillAreasHolding(raster, kWhite, MakeColour(0, 0, 255), scratch);
    EXPECT_EQ(ToText(raster), (std::vector<std::string>{
                                  "bbbb#bbbb",
                                  "bbbb#b##b",
                                  "bbbb#b#bb",
                                  "bbbb#b#bb",
                                  "bbbb#b#bb",
                                  "#####b#bb",
                              }));
}

TEST(FillAreasHolding, MatchesAreaByAreaPaintingOnRandomPictures)
{
    std::mt19937 random(13);
    const Colour colours[] = {kWhite, kRed, MakeColour(0, 0, 255)};
    FillScratch scratch;
    for (int round = 0; round < 120; ++round) {
        // Every tenth round may reach 300 x 300 pixels; the others stay small, so that many
        // different shapes are tried in little time.
        const bool large = round % 10 == 0;
        const int width = 1 + random() % (large ? 300 : 60);
        const int height = 1 + random() % (large ? 300 : 40);
        const int outlinePercent = 15 + random() % 40;
        Raster raster = RandomPicture(random, width, height, outlinePercent, colours);
        // Old and new colour are drawn separately from the same three, so about a third of the
        // rounds replace a colour by itself. Areas holding it must then still become uniform.
        const Colour old = colours[random() % 3];
        const Colour fill = colours[random() % 3];
        const Raster expected = ReferenceFillAreasHolding(raster, old, fill);
        FillAreasHolding(raster, old, fill, scratch);
        ASSERT_EQ(raster, expected) << "round " << round;
        // The same scratch serves the next round, so the visited bits must be clear again after
        // each call.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_FALSE(scratch.visited.Test(x, y)) << "a mark was left behind";
    }
}

} // namespace
} // namespace kol
