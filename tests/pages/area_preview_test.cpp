#include "page_test_support.h"
#include "pages/area_preview.h"
#include "pages/line_art.h"
#include "pages/page_source.h"

#include <gtest/gtest.h>

namespace kol {
namespace {

// A leak shows: with the gaps open the squares have the paper's colour, with
// them closed each square has a colour of its own.
TEST(AreaPreview, ShowsALeakAsOneColour)
{
    const std::optional<PageSource> source =
        PageSource::Open(test::PageFixture(QStringLiteral("gaps.png")), nullptr);
    ASSERT_TRUE(source);
    const QImage page = source->Page(0);
    const QPoint paper(450, 850);
    const QPoint squares[] = {{150, 150}, {430, 150}, {710, 150}};

    const QImage open = AreaPreview(MakeLineArt(page, {kDefaultThreshold, 0}), page.size());
    ASSERT_EQ(open.size(), page.size());
    for (const QPoint& square : squares)
        EXPECT_EQ(open.pixel(square), open.pixel(paper));

    const QImage closed = AreaPreview(MakeLineArt(page, {kDefaultThreshold, 9}), page.size());
    for (const QPoint& square : squares)
        EXPECT_NE(closed.pixel(square), closed.pixel(paper));
    EXPECT_NE(closed.pixel(squares[0]), closed.pixel(squares[1]));
    EXPECT_EQ(closed.pixel(60, 100), qRgb(0, 0, 0));
    EXPECT_NE(closed.pixel(paper), qRgb(255, 255, 255));

    // Scaled down to a third, the outlines stay and so do the colours.
    const QImage small = AreaPreview(MakeLineArt(page, {kDefaultThreshold, 9}), {300, 400});
    ASSERT_EQ(small.size(), QSize(300, 300));
    EXPECT_EQ(small.pixel(20, 33), qRgb(0, 0, 0));
    EXPECT_EQ(small.pixel(50, 50), closed.pixel(squares[0]));
    EXPECT_EQ(small.pixel(150, 283), closed.pixel(paper));
}

} // namespace
} // namespace kol
