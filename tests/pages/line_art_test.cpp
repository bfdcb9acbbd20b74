#include "page_test_support.h"
#include "pages/line_art.h"
#include "pages/page_source.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <gtest/gtest.h>

namespace kol {
namespace {

using test::FindAreas;
using test::IsInk;
using test::PageFixture;

QImage FixturePage(const char* name)
{
    QString error;
    const std::optional<PageSource> source =
        PageSource::Open(PageFixture(QString::fromUtf8(name)), &error);
    EXPECT_TRUE(source) << error.toStdString();
    return source ? source->Page(0) : QImage();
}

QImage Converted(const QImage& page, int gapWidth)
{
    return MakeLineArt(page, {kDefaultThreshold, gapWidth});
}

// Each page, made by another tool, against the number of areas drawn on it
// (every closed shape, and the paper around them).
struct DrawnPage {
    const char* file;
    int areas;
};

class DrawnPages : public testing::TestWithParam<DrawnPage> {};

TEST_P(DrawnPages, GiveAsManyAreasAsWereDrawn)
{
    const QImage page = FixturePage(GetParam().file);
    ASSERT_FALSE(page.isNull());
    const QImage lineArt = Converted(page, DefaultGapWidth(page.size()));
    ASSERT_EQ(lineArt.size(), page.size());
    EXPECT_EQ(FindAreas(lineArt).count(), GetParam().areas);
}

INSTANTIATE_TEST_SUITE_P(
    OtherTools, DrawnPages,
    testing::Values(
        // Lines 1.3 and 1 px wide, anti-aliased by rsvg-convert; one of them grey.
        DrawnPage{"shapes.png", 7},
        // The same at JPEG quality 60: ringing and blocks around the lines.
        DrawnPage{"shapes_q60.jpg", 7},
        // Grey paper lit from 97 % down to 48 %, noise, blur, dust.
        DrawnPage{"scan_uneven.jpg", 6},
        // Squares open by 1, 3 and 8 px, a divider 5 px short, a closed strip.
        DrawnPage{"gaps.png", 7},
        // The same three times as large: the ends are found on a reduced copy.
        DrawnPage{"gaps_x3.png", 7}));

// The gap width decides which gaps close: each step closes the next one.
TEST(GapWidth, ClosesTheGapsUpToIt)
{
    const QImage page = FixturePage("gaps.png");
    struct Case {
        int gapWidth;
        int areas;
    };
    // Open: the paper with the leaking squares and the split box, the strip.
    for (const Case& c : {Case{0, 3}, Case{2, 4}, Case{4, 5}, Case{9, 7}}) {
        SCOPED_TRACE(c.gapWidth);
        EXPECT_EQ(FindAreas(Converted(page, c.gapWidth)).count(), c.areas);
    }
}

TEST(GapWidth, NeitherFillsANarrowAreaNorJoinsALooseEnd)
{
    const QImage lineArt = Converted(FixturePage("gaps.png"), 9);
    const test::FoundAreas areas = FindAreas(lineArt);
    // The strip inside 500,400 - 820,409 is 6 px high: it stays an area of
    // its own, as big as drawn.
    const int strip = areas.at({660, 405});
    ASSERT_GE(strip, 0);
    EXPECT_GE(areas.size[strip], 300 * 4);
    EXPECT_NE(strip, areas.at({660, 380}));
    // The line from 520,700 to 800,760 ends in the open: nothing is added
    // beyond its ends.
    EXPECT_FALSE(IsInk(lineArt, {505, 697}));
    EXPECT_FALSE(IsInk(lineArt, {815, 763}));
    // The squares are closed where their gaps were.
    EXPECT_TRUE(IsInk(lineArt, {151, 60}));
    EXPECT_TRUE(IsInk(lineArt, {432, 60}));
    EXPECT_TRUE(IsInk(lineArt, {714, 60}));
}

TEST(GapWidth, JoinsABrokenLineButNotTwoStrokesThatNarrowToPoints)
{
    // In a frame, at the left a line 6 px wide broken by 8 px, at the right
    // two wedges 30 px wide at the frame whose points stop 4 px apart, as a
    // brush draws pleats or hair (their faint tips make the gap wider).
    QImage page(600, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRect(0, 0, 600, 8);
        painter.drawRect(0, 392, 600, 8);
        painter.drawRect(0, 0, 8, 400);
        painter.drawRect(592, 0, 8, 400);
        painter.drawRect(147, 8, 6, 188);
        painter.drawRect(147, 204, 6, 188);
        painter.drawPolygon(QPolygonF({QPointF(440, 8), QPointF(470, 8), QPointF(455, 198)}));
        painter.drawPolygon(QPolygonF({QPointF(440, 392), QPointF(470, 392), QPointF(455, 202)}));
    }
    const QImage lineArt = Converted(page, 12);
    EXPECT_TRUE(IsInk(lineArt, {150, 200}));
    EXPECT_FALSE(IsInk(lineArt, {455, 200}));
    // Left of the line, and the rest round the wedges' points.
    EXPECT_EQ(FindAreas(lineArt).count(), 2);
}

TEST(Pinholes, AreFilledWhileDrawnDotsOfPaperStay)
{
    // A black square on a page of 300 dpi with holes of paper in it: one of
    // 4 x 4 px (0.34 mm, noise), a slot 4 px wide and 100 px long (a sliver
    // between two lines) and one of 14 x 14 px (1.2 mm, drawn).
    QImage page(600, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.fillRect(100, 100, 400, 400, Qt::black);
        painter.fillRect(200, 200, 4, 4, Qt::white);
        painter.fillRect(150, 380, 100, 4, Qt::white);
        painter.fillRect(300, 300, 14, 14, Qt::white);
    }
    const QImage lineArt = MakeLineArt(page, {kDefaultThreshold, 0, 300});
    EXPECT_TRUE(IsInk(lineArt, {201, 201}));
    EXPECT_TRUE(IsInk(lineArt, {200, 381}));
    EXPECT_FALSE(IsInk(lineArt, {306, 306}));
    EXPECT_EQ(FindAreas(lineArt).count(), 2);
}

TEST(Threshold, FollowsTheLightOfThePaper)
{
    const QImage lineArt = Converted(FixturePage("scan_uneven.jpg"), 10);
    // Paper in the bright corner, in the middle and in the dark corner.
    for (const QRect& paper :
         {QRect(20, 20, 40, 40), QRect(500, 600, 60, 60), QRect(900, 1300, 80, 80)}) {
        int ink = 0;
        for (int y = paper.top(); y <= paper.bottom(); ++y)
            for (int x = paper.left(); x <= paper.right(); ++x)
                ink += IsInk(lineArt, {x, y}) ? 1 : 0;
        EXPECT_EQ(ink, 0) << paper.x() << "," << paper.y();
    }
    // The specks of dust at 600,500 (2 x 2) and 300,1200 (1 px) are gone,
    // and the circle's outline at its left, in mid light, is there.
    EXPECT_FALSE(IsInk(lineArt, {600, 500}));
    EXPECT_FALSE(IsInk(lineArt, {300, 1200}));
    EXPECT_TRUE(IsInk(lineArt, {75, 275}));
}

TEST(Threshold, KeepsABigBlackAreaBlack)
{
    const QImage lineArt = Converted(FixturePage("black_disc.jpg"), 6);
    int paperInDisc = 0;
    for (int y = 170; y <= 430; ++y)
        for (int x = 170; x <= 430; ++x)
            if ((x - 300) * (x - 300) + (y - 300) * (y - 300) < 170 * 170)
                paperInDisc += IsInk(lineArt, {x, y}) ? 0 : 1;
    EXPECT_EQ(paperInDisc, 0);
    EXPECT_EQ(FindAreas(lineArt).count(), 1);
}

TEST(Threshold, HigherTakesPalerGreyAsInk)
{
    // The ellipse of shapes.png is drawn 1 px wide in grey #555: at the
    // lowest threshold it is lost (its inside joins the paper), at the
    // default it is a line.
    const QImage page = FixturePage("shapes.png");
    EXPECT_EQ(FindAreas(MakeLineArt(page, {kMinThreshold, 6})).count(), 6);
    EXPECT_EQ(FindAreas(MakeLineArt(page, {kDefaultThreshold, 6})).count(), 7);
}

TEST(ThinLines, AreWidenedSoThatNoInkPixelStandsAlone)
{
    // Every ink pixel lies in some 2 x 2 square of ink: a line is never
    // one pixel thin, so a fill cannot step between two of its pixels.
    const QImage lineArt = Converted(FixturePage("shapes.png"), 0);
    const auto ink = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < lineArt.width() && y < lineArt.height() &&
               IsInk(lineArt, {x, y});
    };
    int alone = 0;
    for (int y = 0; y < lineArt.height(); ++y)
        for (int x = 0; x < lineArt.width(); ++x) {
            if (!ink(x, y))
                continue;
            bool inSquare = false;
            for (int dy = -1; dy <= 0 && !inSquare; ++dy)
                for (int dx = -1; dx <= 0 && !inSquare; ++dx)
                    inSquare = ink(x + dx, y + dy) && ink(x + dx + 1, y + dy) &&
                               ink(x + dx, y + dy + 1) && ink(x + dx + 1, y + dy + 1);
            alone += inSquare ? 0 : 1;
        }
    EXPECT_EQ(alone, 0);
}

TEST(DefaultGapWidth, IsAboutOnePercentOfTheShorterSide)
{
    EXPECT_EQ(DefaultGapWidth({2480, 3508}), 25);
    EXPECT_EQ(DefaultGapWidth({900, 900}), 9);
    EXPECT_EQ(DefaultGapWidth({100, 80}), 2);
    EXPECT_GT(MaxGapWidth({2480, 3508}), DefaultGapWidth({2480, 3508}));
}

TEST(MakeLineArt, GivesNothingForNoPage)
{
    EXPECT_TRUE(MakeLineArt(QImage(), {}).isNull());
}

} // namespace
} // namespace kol
