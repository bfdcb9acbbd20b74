#include "picture_areas.h"

#include <QImage>

#include <algorithm>
#include <gtest/gtest.h>

namespace kol::test {
namespace {

QImage ThreeRooms()
{
    return QImage(QStringLiteral(KOL_FIXTURES_DIR "/three_rooms.bmp"));
}

std::vector<int> SortedSizes(const Areas& areas)
{
    std::vector<int> sizes = areas.size;
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

// The delivered-picture checks stand on these helpers, so they are tried on a
// file that another program wrote.
TEST(PictureAreas, OpeningRuleDecidesWhichLinesSeparateAreas)
{
    const QImage rooms = ThreeRooms();
    ASSERT_EQ(rooms.size(), QSize(24, 12));

    // Converted at opening: the grey line and the near-white pixel become black.
    const QImage converted = AsOpened(rooms, TemplateKind::GreyBmp8);
    EXPECT_EQ(converted.pixel(16, 5), qRgb(0, 0, 0));
    EXPECT_EQ(converted.pixel(3, 3), qRgb(0, 0, 0));
    EXPECT_EQ(SortedSizes(FindAreas(converted)), (std::vector<int>{84, 84, 95}));

    // Taken over unchanged: only the black line separates.
    const QImage unchanged = AsOpened(rooms, TemplateKind::ColourBmp24);
    EXPECT_EQ(SortedSizes(FindAreas(unchanged)), (std::vector<int>{96, 180}));
}

TEST(PictureAreas, DistanceCountsPixelsToTheNearestBlackInAnyDirection)
{
    const QImage converted = AsOpened(ThreeRooms(), TemplateKind::GreyBmp8);
    const std::vector<int> distance = DistanceToOutline(converted);
    const auto at = [&](int x, int y) { return distance[y * 24 + x]; };
    EXPECT_EQ(at(8, 4), 0);
    EXPECT_EQ(at(12, 6), 4); // middle room: 4 from both lines
    EXPECT_EQ(at(4, 4), 1);  // beside the speck at (3, 3), diagonally
    EXPECT_EQ(at(0, 11), 8); // the picture's edge is no outline: the line at x = 8 is nearest
}

TEST(PictureAreas, ThinLinesAreTold)
{
    // The fixture's lines are one pixel wide.
    EXPECT_EQ(ShareOfThinOutline(AsOpened(ThreeRooms(), TemplateKind::GreyBmp8)), 1.0);

    QImage thick(12, 12, QImage::Format_RGB32);
    thick.fill(Qt::white);
    for (int y = 0; y < 12; ++y)
        for (int x = 4; x < 7; ++x)
            thick.setPixel(x, y, qRgb(0, 0, 0));
    EXPECT_EQ(ShareOfThinOutline(thick), 0.0);
    thick.setPixel(7, 5, qRgb(0, 0, 0)); // one pixel of staircase beside the line
    EXPECT_DOUBLE_EQ(ShareOfThinOutline(thick), 1.0 / 37.0);
}

} // namespace
} // namespace kol::test
