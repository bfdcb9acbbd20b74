#include "page_test_support.h"
#include "pages/area_room.h"
#include "pages/leptonica_pix.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>
#include <vector>

namespace kol {
namespace {

using test::FindAreas;

// A template drawn with rectangles of ink on white.
QImage Drawn(const std::vector<QRect>& ink)
{
    QImage mono(240, 160, QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mono.fill(0);
    QPainter painter(&mono);
    for (const QRect& r : ink)
        painter.fillRect(r, Qt::color1);
    return mono;
}

QImage Guarded(const QImage& drawn, const QImage& closed, int hitSide)
{
    const PixPtr before = PixOfMono(drawn);
    const PixPtr after = PixOfMono(closed);
    KeepRoomForAreas(before.get(), after.get(), hitSide);
    return MonoImageOf(after.get());
}

// Two rooms side by side, 107 x 140 inside each, with a wall of 6 px
// between them, open by 3 px at the top: a gap. In the left room's corner a
// block of ink with a sliver of paper 3 px wide and 40 px long cut into it
// from above.
const std::vector<QRect> kRooms = {QRect(0, 0, 240, 10),    QRect(0, 150, 240, 10),
                                   QRect(0, 0, 10, 160),    QRect(230, 0, 10, 160),
                                   QRect(117, 13, 6, 137),  QRect(90, 100, 10, 50),
                                   QRect(103, 100, 14, 50), QRect(100, 140, 3, 10)};
const QRect kGapJoin(117, 10, 6, 3);
constexpr int kHitSide = 20;

std::vector<QRect> With(std::vector<QRect> ink, const std::vector<QRect>& added)
{
    ink.insert(ink.end(), added.begin(), added.end());
    return ink;
}

TEST(KeepRoomForAreas, KeepsAJoinBetweenTwoAreasBigEnoughToHit)
{
    const QImage drawn = Drawn(kRooms);
    const QImage closed = Drawn(With(kRooms, {kGapJoin}));
    ASSERT_EQ(FindAreas(drawn).count(), 1);
    const QImage guarded = Guarded(drawn, closed, kHitSide);
    EXPECT_EQ(guarded, closed);
    EXPECT_EQ(FindAreas(guarded).count(), 2);
}

TEST(KeepRoomForAreas, TakesBackOnlyTheInkThatCutsASmallPieceOffAnArea)
{
    struct Case {
        const char* what;
        QRect added;
    };
    const QImage drawn = Drawn(kRooms);
    const QImage joinedOnly = Drawn(With(kRooms, {kGapJoin}));
    for (const Case& c : {Case{"the sliver's neck pinched", QRect(100, 100, 3, 2)},
                          Case{"the sliver cut in two", QRect(100, 120, 3, 2)}}) {
        SCOPED_TRACE(c.what);
        const QImage closed = Drawn(With(kRooms, {kGapJoin, c.added}));
        ASSERT_EQ(FindAreas(closed).count(), 3);
        EXPECT_EQ(Guarded(drawn, closed, kHitSide), joinedOnly);
    }
}

} // namespace
} // namespace kol
