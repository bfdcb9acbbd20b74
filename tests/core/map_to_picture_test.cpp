/*
 * Checks how MapToPicture turns a window point into a picture pixel: the offset from the rectangle
 * is divided by the rectangle's size, multiplied by the raster's size and cut toward zero. The
 * result is not limited to the raster, only to the range of int. A rectangle without size gives
 * (-1, -1).
 */
#include "core/map_to_picture.h"

#include <climits>
#include <gtest/gtest.h>

namespace kol {
namespace {

TEST(MapToPicture, TakesTheRatioFirstAndTruncatesTowardZero)
{
    struct Case {
        Point window;
        Rect rect;
        Size raster;
        Point expected;
    };
    const Case cases[] = {
        {{100, 50}, {100, 50, 200, 100}, {400, 200}, {0, 0}},
        {{101, 51}, {100, 50, 200, 100}, {400, 200}, {2, 2}},
        {{299, 149}, {100, 50, 200, 100}, {400, 200}, {398, 198}},
        {{300, 150}, {100, 50, 200, 100}, {400, 200}, {400, 200}},
        // Less than one raster pixel left of or above the rectangle is still column or row 0.
        {{99, 49}, {100, 50, 600, 400}, {300, 200}, {0, 0}},
        {{98, 47}, {100, 50, 600, 400}, {300, 200}, {-1, -1}},
        {{40, 50}, {100, 50, 600, 400}, {300, 200}, {-30, 0}},
        {{224, 161}, {124, 41, 474, 633}, {600, 800}, {126, 151}},
        // (2 / 49) * 49 is just below 2 in floating point, where (2 * 49) / 49 would be 2.
        {{49, 0}, {0, 0, 49, 49}, {2, 2}, {1, 0}},
        {{5, 5}, {0, 0, 10, 10}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapToPicture(c.window, c.rect, c.raster), c.expected)
            << c.window.x << "," << c.window.y;
}

TEST(MapToPicture, RectangleWithoutSizeMapsOutsideEveryRaster)
{
    EXPECT_EQ(MapToPicture({10, 10}, {10, 10, 0, 50}, {100, 100}), (Point{-1, -1}));
    EXPECT_EQ(MapToPicture({10, 10}, {10, 10, 50, 0}, {100, 100}), (Point{-1, -1}));
}

TEST(MapToPicture, FarPointsAreHeldAtTheIntRange)
{
    EXPECT_EQ(MapToPicture({INT_MIN, INT_MAX}, {100, 100, 10, 10}, {4000, 4000}),
              (Point{INT_MIN, INT_MAX}));
    // At one window pixel per picture pixel only x leaves the range: INT_MAX + 5 is held at
    // INT_MAX, while y is INT_MIN + 5 and still fits.
    EXPECT_EQ(MapToPicture({INT_MAX, INT_MIN}, {-5, -5, 1, 1}, {1, 1}),
              (Point{INT_MAX, INT_MIN + 5}));
}

} // namespace
} // namespace kol
