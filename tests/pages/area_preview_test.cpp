#include "page_test_support.h"
#include "pages/area_preview.h"
#include "pages/line_art.h"
#include "pages/page_source.h"

#include <QSet>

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

// Areas that do not touch never share a colour while there are fewer of them
// than colours: a colour shared would read as a leak. The scan-like page has
// six areas; a grid of 48 boxes on paper has 49.
TEST(AreaPreview, SeparateAreasTakeColoursOfTheirOwn)
{
    const std::optional<PageSource> source =
        PageSource::Open(test::PageFixture(QStringLiteral("scan_uneven.jpg")), nullptr);
    ASSERT_TRUE(source);
    const QImage page = source->Page(0);
    for (const int gapWidth : {1, 10}) {
        const QImage preview =
            AreaPreview(MakeLineArt(page, {kDefaultThreshold, gapWidth}), page.size());
        QSet<QRgb> colours;
        for (int y = 0; y < preview.height(); y += 4)
            for (int x = 0; x < preview.width(); x += 4)
                colours.insert(preview.pixel(x, y));
        colours.remove(qRgb(0, 0, 0));
        EXPECT_EQ(colours.size(), 6) << "gap width " << gapWidth;
    }

    QImage grid(8 * 40 + 1, 6 * 40 + 1, QImage::Format_Mono);
    grid.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    grid.fill(0);
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 8; ++column)
            for (int i = 10; i <= 30; ++i) {
                grid.setPixel(column * 40 + i, row * 40 + 10, 1);
                grid.setPixel(column * 40 + i, row * 40 + 30, 1);
                grid.setPixel(column * 40 + 10, row * 40 + i, 1);
                grid.setPixel(column * 40 + 30, row * 40 + i, 1);
            }
    const QImage preview = AreaPreview(grid, grid.size());
    QSet<QRgb> colours{preview.pixel(2, 2)};
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 8; ++column)
            colours.insert(preview.pixel(column * 40 + 20, row * 40 + 20));
    EXPECT_EQ(colours.size(), 49);
}

} // namespace
} // namespace kol
