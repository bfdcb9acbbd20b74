/*
 * Checks the canvas's lines, ellipses, rectangles and pen modes pixel by pixel. Small cases are
 * compared with pictures written as rows of letters. Larger ones are compared with a direct
 * distance formula, with the same shape on a bigger canvas, or with the starting raster after
 * drawing twice. Random pixels and coordinates come from fixed seeds, so a failure can be
 * repeated. Coordinates at the ends of the int range check that clipping does not overflow.
 */
#include "core/canvas.h"
#include "core/pencil.h"
#include "pixel_picture.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace kol {
namespace {

using test::FromText;
using test::ToText;

const Colour kRed = MakeColour(255, 0, 0);
const Colour kBlue = MakeColour(0, 0, 255);

// Varied pixels reveal a change that a plain white raster could hide. The mask leaves the three
// colour bytes and clears the top one.
Raster Noise(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    Raster raster(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            raster.setPixel(x, y, random() & 0xFFFFFF);
    return raster;
}

// Draws with the default width and also checks that the pen comes to rest on the end point,
// although that pixel is not painted.
std::vector<std::string> ThinLine(int w, int h, Point from, Point to)
{
    Canvas canvas(Raster(w, h));
    canvas.setPenColour(kOutlineBlack);
    canvas.MoveTo(from);
    canvas.LineTo(to);
    EXPECT_EQ(canvas.penPos(), to);
    return ToText(canvas.raster());
}

TEST(LineTo, WidthOneIsBresenhamWithoutItsEndPoint)
{
    struct Case {
        Point from;
        Point to;
        std::vector<std::string> expected;
    };
    // The pair between (0,0) and (4,1) fixes the tie at x = 2, where the line lies halfway between
    // two rows: the step is taken in the direction of travel, so going right paints row 1 there
    // and going back paints row 0. The last case starts and ends on one pixel and paints nothing.
    const Case cases[] = {
        {{0, 0}, {4, 0}, {"####.", ".....", "....."}},
        {{4, 2}, {0, 2}, {".....", ".....", ".####"}},
        {{0, 0}, {0, 2}, {"#....", "#....", "....."}},
        {{0, 0}, {2, 2}, {"#....", ".#...", "....."}},
        {{0, 0}, {4, 1}, {"##...", "..##.", "....."}},
        {{4, 1}, {0, 0}, {".##..", "...##", "....."}},
        {{1, 2}, {3, 0}, {".....", "..#..", ".#..."}},
        {{2, 1}, {2, 1}, {".....", ".....", "....."}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThinLine(5, 3, c.from, c.to), c.expected)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
}

// The distance between the ends is 4294967295, more than an int holds, so the line needs wider
// arithmetic. The diagonal must still pass exactly through (0,0), and the level line must cover
// all six columns, since its unpainted end lies far outside.
TEST(LineTo, LineAcrossTheWholeIntRangeIsClippedExactly)
{
    Canvas canvas(Raster(6, 4));
    canvas.MoveTo(INT_MIN, INT_MIN);
    canvas.LineTo(INT_MAX, INT_MAX);
    EXPECT_EQ(ToText(canvas.raster()),
              (std::vector<std::string>{"#.....", ".#....", "..#...", "...#.."}));
    canvas.raster().fill(kWhite);
    canvas.MoveTo(INT_MAX, 1);
    canvas.LineTo(INT_MIN, 1);
    EXPECT_EQ(ToText(canvas.raster())[1], "######");
}

// Every pixel whose centre is within width / 2 of the segment, the segment
// moved by half a pixel up and left for even widths: the stroke's shape,
// written as directly as possible.
bool InStroke(Point a, Point b, int width, int x, int y)
{
    // For a dot of width 2 at (20,18) the centre moves to (19.5,17.5). The pixels in columns 19
    // and 20 of rows 17 and 18 are 0.71 away, within the radius 1, so the dot is a 2 x 2 square.
    const double shift = width % 2 == 0 ? 0.5 : 0.0;
    const double ax = a.x - shift, ay = a.y - shift, bx = b.x - shift, by = b.y - shift;
    const double dx = bx - ax, dy = by - ay;
    const double lengthSq = dx * dx + dy * dy;
    // t is the pixel's projection on the segment, 0 at a and 1 at b. Clamping it measures pixels
    // beyond an end from that end, which makes the ends round; a segment of no length uses a
    // itself.
    double t = lengthSq == 0 ? 0 : ((x - ax) * dx + (y - ay) * dy) / lengthSq;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = x - (ax + t * dx), ey = y - (ay + t * dy);
    // The small tolerance keeps pixels lying exactly on the rim from being lost to rounding.
    return std::sqrt(ex * ex + ey * ey) <= width / 2.0 + 1e-9;
}

TEST(LineTo, WidePenPaintsEachPixelOfTheRoundEndedStrokeOnce)
{
    const Point segments[][2] = {{{10, 12}, {30, 12}}, {{12, 5}, {12, 30}},  {{8, 8}, {33, 21}},
                                 {{30, 6}, {11, 27}},  {{20, 18}, {20, 18}}, {{5, 30}, {36, 29}}};
    for (int width : {2, 3, 4, 5, 6, 7, 11, 17}) {
        for (const auto& s : segments) {
            Canvas canvas(Raster(42, 36));
            canvas.setPenWidth(width);
            // Not-xor with the default black pen turns white to black, and a second touch turns it
            // back to white. A pixel painted twice in one stroke therefore shows up as a mismatch.
            canvas.setPenMode(PenMode::pmNotXor);
            canvas.MoveTo(s[0]);
            canvas.LineTo(s[1]);
            int mismatches = 0;
            for (int y = 0; y < 36; ++y)
                for (int x = 0; x < 42; ++x) {
                    const bool painted = canvas.pixel(x, y) == kOutlineBlack;
                    mismatches += painted != InStroke(s[0], s[1], width, x, y);
                }
            EXPECT_EQ(mismatches, 0) << "width " << width << " from " << s[0].x << "," << s[0].y;
        }
    }
}

TEST(LineTo, WidePenIsWidthPixelsAcross)
{
    for (int width : kWidthList) {
        // A line of width 1 leaves out its end point, so the dot drawn below would be empty.
        if (width == 1)
            continue;
        Canvas canvas(Raster(200, 200));
        canvas.setPenWidth(width);
        canvas.MoveTo(50, 100);
        canvas.LineTo(150, 100);
        int rows = 0;
        for (int y = 0; y < 200; ++y)
            rows += canvas.pixel(100, y) == kOutlineBlack;
        EXPECT_EQ(rows, width);
        canvas.raster().fill(kWhite);
        canvas.MoveTo(100, 100);
        canvas.LineTo(100, 100);
        int columns = 0;
        // An even width is centred on row 99.5, so row 99 is one of its two widest rows; an odd
        // width is widest on row 100 itself.
        for (int x = 0; x < 200; ++x)
            columns += canvas.pixel(x, width % 2 == 0 ? 99 : 100) == kOutlineBlack;
        EXPECT_EQ(columns, width) << "a dot of width " << width;
    }
}

// Drawing into a small raster gives the same pixels as drawing into a larger
// one and cutting the small one out: clipping changes nothing of the shape.
TEST(Canvas, ClippedShapesAreCutsOfTheUnclippedOnes)
{
    std::mt19937 random(3);
    const int bigW = 160, bigH = 140, ox = 60, oy = 50, smallW = 40, smallH = 30;
    // Gives values from -size to 2 * size - 1, for example -160 to 319 for the big width, so
    // shapes lie inside, across and wholly outside the raster.
    auto coordinate = [&](int size) { return static_cast<int>(random() % (3 * size)) - size; };
    for (int round = 0; round < 400; ++round) {
        Canvas big(Raster(bigW, bigH));
        Canvas small(Raster(smallW, smallH));
        const int width = kWidthList[random() % kWidthList.size()] % 24;
        const Point a{coordinate(bigW), coordinate(bigH)};
        const Point b{coordinate(bigW), coordinate(bigH)};
        for (Canvas* c : {&big, &small}) {
            c->setPenWidth(width);
            c->setPenColour(kRed);
            c->setBrushColour(kBlue);
        }
        // Even rounds draw a line, odd ones an ellipse. The small canvas gets the same coordinates
        // moved by (ox, oy), so its pixel (0,0) stands for (60,50) of the big one.
        if (round % 2 == 0) {
            big.MoveTo(a);
            big.LineTo(b);
            small.MoveTo(a.x - ox, a.y - oy);
            small.LineTo(b.x - ox, b.y - oy);
        } else {
            big.Ellipse(a.x, a.y, b.x, b.y);
            small.Ellipse(a.x - ox, a.y - oy, b.x - ox, b.y - oy);
        }
        for (int y = 0; y < smallH; ++y)
            for (int x = 0; x < smallW; ++x)
                ASSERT_EQ(small.pixel(x, y), big.pixel(x + ox, y + oy))
                    << "round " << round << " width " << width << " at " << x << "," << y;
    }
}

// Each colour channel becomes the inverse of pen xor pixel. Under black that inverts the channel,
// 255 to 0 and 1 to 254; under white it gives the old value back.
TEST(PenMode, NotXorInvertsUnderABlackPenAndKeepsUnderAWhiteOne)
{
    Canvas canvas(FromText({"r.#k"}));
    canvas.setPenMode(PenMode::pmNotXor);
    canvas.MoveTo(0, 0);
    canvas.LineTo(4, 0);
    EXPECT_EQ(canvas.pixel(0, 0), MakeColour(0, 255, 255));
    EXPECT_EQ(canvas.pixel(1, 0), kOutlineBlack);
    EXPECT_EQ(canvas.pixel(2, 0), kWhite);
    EXPECT_EQ(canvas.pixel(3, 0), MakeColour(254, 254, 254));
    // The inversion must stay within the colour bytes: the top byte of the stored pixel is still
    // 0xFF.
    EXPECT_EQ(canvas.raster().row(0)[3] >> 24, 0xFFu);

    Canvas keep(FromText({"r.#k"}));
    const Raster before = keep.raster();
    keep.setPenMode(PenMode::pmNotXor);
    keep.setPenColour(kWhite);
    keep.setPenWidth(3);
    keep.MoveTo(0, 0);
    keep.LineTo(3, 0);
    EXPECT_EQ(keep.raster(), before);
}

// Far points: inside, on the edges, far outside, and near the ends of the int range.
const Point kFarPoints[] = {
    {-3, 5},  {27, 19},     {-500, -400},  {400, 300},         {31, -2},
    {-9, 23}, {INT_MIN, 7}, {12, INT_MAX}, {INT_MAX, INT_MIN}, {INT_MIN / 2, INT_MAX / 3},
    {13, 11}, {0, 0}};

// Not-xor undoes itself: with a pen channel of 0x12, a pixel channel 0x00 becomes 0xED and then
// 0x00 again. This holds only if both passes cover the same pixels, also when the ends are clipped
// from far away.
TEST(PenMode, NotXorTwiceGivesThePixelsBackAtEveryWidthAndAngle)
{
    const Raster original = Noise(31, 23, 5);
    for (int width : kWidthList) {
        for (Point a : kFarPoints) {
            for (Point b : kFarPoints) {
                Canvas canvas(original);
                canvas.setPenWidth(width);
                canvas.setPenColour(MakeColour(0x12, 0x9A, 0x5C));
                canvas.setPenMode(PenMode::pmNotXor);
                for (int i = 0; i < 2; ++i) {
                    canvas.MoveTo(a);
                    canvas.LineTo(b);
                }
                ASSERT_EQ(canvas.raster(), original)
                    << "width " << width << " " << a.x << "," << a.y << " -> " << b.x << "," << b.y;
            }
        }
    }
}

TEST(PenMode, NotXorEllipseTwiceGivesThePixelsBack)
{
    const Raster original = Noise(31, 23, 9);
    int changed = 0;
    for (Point a : kFarPoints) {
        for (Point b : kFarPoints) {
            Canvas canvas(original);
            canvas.setPenMode(PenMode::pmNotXor);
            canvas.setPenColour(MakeColour(3, 200, 17));
            canvas.setBrushColour(MakeColour(250, 1, 99));
            canvas.Ellipse(a.x, a.y, b.x, b.y);
            // Counts the pairs whose first ellipse altered something. Many boxes are empty or miss
            // the raster, and without the final check a canvas that never paints would pass.
            changed += canvas.raster() != original;
            canvas.Ellipse(a.x, a.y, b.x, b.y);
            ASSERT_EQ(canvas.raster(), original) << a.x << "," << a.y << " " << b.x << "," << b.y;
        }
    }
    EXPECT_GT(changed, 30);
}

// The right and bottom edges of the box are not part of it: (1,0) to (6,5) covers columns 1 to 5
// and rows 0 to 4, leaving column 6 and row 5 white.
TEST(Ellipse, RimTakesThePenAndTheInsideTheBrush)
{
    Canvas canvas(Raster(7, 6));
    canvas.setPenColour(kRed);
    canvas.setBrushColour(kBlue);
    canvas.Ellipse(1, 0, 6, 5);
    EXPECT_EQ(ToText(canvas.raster()), (std::vector<std::string>{"..rrr..", ".rbbbr.", ".rbbbr.",
                                                                 ".rbbbr.", "..rrr..", "......."}));
    canvas.raster().fill(kWhite);
    canvas.Ellipse(6, 5, 1, 0);
    EXPECT_EQ(ToText(canvas.raster())[2], ".rbbbr.") << "a reversed box is turned round";
}

// The first box has no width and the second no height, so not even a rim may appear.
TEST(Ellipse, BoxWithoutWidthOrHeightPaintsNothing)
{
    Canvas canvas(Raster(5, 5));
    canvas.Ellipse(1, 1, 1, 4);
    canvas.Ellipse(1, 2, 4, 2);
    EXPECT_EQ(canvas.raster(), Raster(5, 5));
}

TEST(Ellipse, FillsItsBoxWidthExactly)
{
    for (int boxWidth = 1; boxWidth <= 71; ++boxWidth) {
        Canvas canvas(Raster(80, 80));
        canvas.Ellipse(3, 4, 3 + boxWidth, 4 + boxWidth);
        // The extremes start reversed, so an ellipse that paints nothing fails the checks. The
        // widest box ends at column 73 and row 74, inside the raster, so clipping plays no part.
        int left = 80, right = -1, top = 80, bottom = -1;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                if (canvas.pixel(x, y) == kOutlineBlack) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_EQ(left, 3);
        EXPECT_EQ(right, 2 + boxWidth);
        EXPECT_EQ(top, 4);
        EXPECT_EQ(bottom, 3 + boxWidth);
    }
}

// The last two numbers are width and height: -5 with width 7 ends before column 2, so two columns
// are painted. The second box ends left of and above the raster and changes nothing. In the third,
// 2 + INT_MAX exceeds an int, yet columns 2 and 3 must be filled.
TEST(FillRect, PaintsTheClippedBoxWithTheBrush)
{
    Canvas canvas(Raster(4, 3));
    canvas.setBrushColour(kRed);
    canvas.FillRect({-5, 1, 7, 100});
    EXPECT_EQ(ToText(canvas.raster()), (std::vector<std::string>{"....", "rr..", "rr.."}));
    canvas.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    canvas.FillRect({2, 0, INT_MAX, 1});
    EXPECT_EQ(ToText(canvas.raster()), (std::vector<std::string>{"..rr", "rr..", "rr.."}));
}

// A default canvas has no pixels, so each drawing call has to return without touching memory, and
// the clip box is empty.
TEST(Canvas, DrawsNothingOnAnEmptyRaster)
{
    Canvas canvas;
    canvas.setPenWidth(9);
    canvas.MoveTo(-1, -1);
    canvas.LineTo(5, 5);
    canvas.Ellipse(0, 0, 4, 4);
    canvas.FloodFill(0, 0);
    canvas.FillRect({0, 0, 3, 3});
    EXPECT_TRUE(canvas.raster().empty());
    EXPECT_EQ(canvas.ClipRect(), (Rect{0, 0, 0, 0}));
}

} // namespace
} // namespace kol
