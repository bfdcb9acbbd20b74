/*
 * Checks the layout arithmetic of the picture view: the fit into the area, zooming by doubling and
 * halving, scroll ranges and what a resize leaves behind. A test fits a picture of some natural
 * size, then zooms, scrolls or resizes and compares the boxes with numbers worked out by hand. The
 * natural size is passed again with each zoom or resize. Fractions are cut off, so the expected
 * values depend on the order of multiplying and dividing.
 */
#include "core/view.h"

#include <gtest/gtest.h>

namespace kol {
namespace {

// The designed window: client 991 x 689, picture area 723 x 633.
const Size kDesignClient{991, 689};

ViewGeometry Opened(Size natural)
{
    ViewGeometry view;
    view.FitPicture(natural);
    return view;
}

TEST(ViewGeometry, StartsWithTheDesignLayout)
{
    const ViewGeometry view;
    EXPECT_EQ(view.PictureArea(), (Rect{15, 41, 723, 633}));
    EXPECT_EQ(view.CanvasBox(), (Rect{0, 0, 723, 633}));
    EXPECT_EQ(view.PictureBox(), (Rect{20, 20, 631, 606}));
    // PictureRect is PictureBox moved by the corner of the picture area: 20 + 15 = 35 and 20 + 41
    // = 61.
    EXPECT_EQ(view.PictureRect(), (Rect{35, 61, 631, 606}));
    EXPECT_FALSE(view.Zoomed());
    EXPECT_EQ(view.ZoomLevel(), 0);
    EXPECT_FALSE(view.ZoomAtCursor());
}

TEST(ViewGeometry, PictureAreaIsTheClientLessTheBars)
{
    EXPECT_EQ(ViewGeometry::AreaForClient(kDesignClient), (Rect{15, 41, 723, 633}));
    // The bars take 268 from the width and 56 from the height of the client: 1920 - 268 = 1652 and
    // 1080 - 56 = 1024. A client smaller than that gives an area of size 0, not a negative one.
    EXPECT_EQ(ViewGeometry::AreaForClient({1920, 1080}), (Rect{15, 41, 1652, 1024}));
    EXPECT_EQ(ViewGeometry::AreaForClient({100, 30}), (Rect{15, 41, 0, 0}));
}

TEST(ViewGeometry, TallPictureFitsByHeightAndZoomsFromItsNaturalSize)
{
    ViewGeometry view = Opened({600, 800});
    // The height of 633 is the tighter limit, so the width is 633 * 600 / 800 = 474, and half of
    // the 249 left over gives the left edge 124.
    EXPECT_EQ(view.PictureBox(), (Rect{124, 0, 474, 633}));
    EXPECT_EQ(view.PictureRect(), (Rect{139, 41, 474, 633}));
    EXPECT_EQ(view.MaxX(), 0);
    view.ZoomIn({0, 0}, {600, 800});
    EXPECT_TRUE(view.Zoomed());
    // Twice the natural size, because 600 x 800 is larger than the fitted 474 x 633. The scroll
    // ranges are what sticks out of the area: 1200 - 723 = 477 and 1600 - 633 = 967.
    EXPECT_EQ(view.CanvasBox(), (Rect{0, 0, 1200, 1600}));
    EXPECT_EQ(view.PictureBox(), (Rect{0, 0, 1200, 1600}));
    EXPECT_EQ(view.MaxX(), 477);
    EXPECT_EQ(view.MaxY(), 967);
    view.ZoomStep(1, {0, 0}, {600, 800});
    EXPECT_EQ(view.CanvasBox().size(), (Size{2400, 3200}));
    EXPECT_EQ(view.PictureBox().size(), (Size{2400, 3200}));
    view.ZoomStep(0, {0, 0}, {600, 800});
    EXPECT_EQ(view.CanvasBox().size(), (Size{1200, 1600}));
    view.ZoomStep(0, {0, 0}, {600, 800});
    EXPECT_EQ(view.CanvasBox().size(), (Size{723, 800})) << "max(area, natural, half the box)";
}

TEST(ViewGeometry, WidePictureFitsByWidthAndZoomsFromItsFittedSize)
{
    ViewGeometry view = Opened({300, 200});
    EXPECT_EQ(view.PictureBox(), (Rect{0, 75, 723, 482}));
    view.ZoomIn({0, 0}, {300, 200});
    // Here the fitted 723 x 482 is larger than the natural 300 x 200, so the doubling starts from
    // the fitted size.
    EXPECT_EQ(view.CanvasBox().size(), (Size{1446, 964}));
    EXPECT_EQ(view.PictureBox(), (Rect{0, 0, 1446, 964}));
}

TEST(ViewGeometry, CanvasBoxNeverGetsNarrowerThanTheArea)
{
    ViewGeometry view = Opened({10, 10});
    EXPECT_EQ(view.PictureBox(), (Rect{45, 0, 633, 633}));
    view.ZoomIn({0, 0}, {10, 10});
    EXPECT_EQ(view.CanvasBox().size(), (Size{1266, 1266}));
    view.ZoomStep(0, {0, 0}, {10, 10});
    // Half of 1266 is 633, which is narrower than the area, so the box takes the area's 723 and
    // the picture is centred in it with 45 on the left.
    EXPECT_EQ(view.CanvasBox().size(), (Size{723, 633}));
    EXPECT_EQ(view.PictureBox(), (Rect{45, 0, 633, 633}));
    EXPECT_EQ(view.MaxX(), 0);
    EXPECT_EQ(view.MaxY(), 0);
}

TEST(ViewGeometry, OffsetsStayInTheirRangesAndMoveTheCanvasBox)
{
    ViewGeometry view = Opened({600, 800});
    view.SetScrollX(50);
    EXPECT_EQ(view.ScrollX(), 0) << "at fit both ranges are 0";
    view.ZoomIn({0, 0}, {600, 800});
    view.SetScrollX(100);
    view.SetScrollY(5000);
    EXPECT_EQ(view.ScrollX(), 100);
    EXPECT_EQ(view.ScrollY(), 967);
    // Scrolling shows up as a negative corner of the canvas box, and PictureRect moves along with
    // it.
    EXPECT_EQ(view.CanvasBox().left, -100);
    EXPECT_EQ(view.CanvasBox().top, -967);
    EXPECT_EQ(view.PictureRect().left, 15 - 100);
    view.SetScrollX(-3);
    EXPECT_EQ(view.ScrollX(), 0);
}

TEST(ViewGeometry, ZoomButtonRestoresTheOffsetsSavedAtTheZoomOut)
{
    ViewGeometry view = Opened({600, 800});
    view.ZoomIn({0, 0}, {600, 800});
    view.ZoomStep(1, {0, 0}, {600, 800});
    // The level is set to 1 so that the return to fit has a level to clear. The x4 box is 2400
    // wide with a range of 1677, so the offset 1500 is accepted below.
    view.SetZoomLevel(1);
    view.SetScrollX(1500);
    view.SetScrollY(300);
    view.ReturnToFit(kDesignClient);
    EXPECT_FALSE(view.Zoomed());
    EXPECT_EQ(view.ZoomLevel(), 0);
    EXPECT_EQ(view.SavedScrollX(), 1500);
    EXPECT_EQ(view.SavedScrollY(), 300);
    EXPECT_EQ(view.ScrollX(), 0);
    EXPECT_EQ(view.MaxX(), 0);
    EXPECT_EQ(view.CanvasBox(), (Rect{0, 0, 723, 633}));
    EXPECT_EQ(view.PictureBox(), (Rect{124, 0, 474, 633}));
    view.ZoomIn({0, 0}, {600, 800});
    EXPECT_EQ(view.ScrollX(), 477) << "held in the x2 range";
    EXPECT_EQ(view.ScrollY(), 300);
}

TEST(ViewGeometry, WheelZoomPlacesTheOffsetsByTheCursor)
{
    struct Case {
        const char* name;
        Point cursor;
        int scrollX;
        int scrollY;
    };
    // At fit the 600 x 800 picture lies at (139, 41), 474 x 633.
    const Case cases[] = {
        {"anchor at the left edge", {139, 400}, 0, 547},
        {"anchor right of the picture", {900, 41}, 477, 0},
        {"anchor above the picture", {300, 10}, 161, 0},
        {"anchor in the middle", {376, 357}, 238, 482},
    };
    // The expected offsets come out when the cursor is first turned into a pixel of the natural
    // picture and then scaled to the range. For x = 300: 161 * 600 / 474 = 203, and 203 * 477 /
    // 600 = 161. Cursors outside the picture end at 0 or at the full range.
    for (const Case& c : cases) {
        ViewGeometry view = Opened({600, 800});
        view.SetZoomAtCursor(true);
        view.ZoomIn(c.cursor, {600, 800});
        EXPECT_EQ(view.ScrollX(), c.scrollX) << c.name;
        EXPECT_EQ(view.ScrollY(), c.scrollY) << c.name;
    }
}

TEST(ViewGeometry, ResizeWhileZoomedEndsAtTwiceWithLevelZero)
{
    ViewGeometry view = Opened({600, 800});
    view.ZoomIn({0, 0}, {600, 800});
    view.ZoomStep(1, {0, 0}, {600, 800});
    view.ZoomStep(1, {0, 0}, {600, 800});
    view.SetZoomLevel(2);
    // The new size has to replace both the old area and the x8 zoom, and the level 2 set above
    // must not survive it.
    view.Relayout({1200, 900}, {0, 0}, {600, 800});
    EXPECT_TRUE(view.Zoomed());
    EXPECT_EQ(view.ZoomLevel(), 0);
    EXPECT_EQ(view.PictureArea(), (Rect{15, 41, 932, 844}));
    // x2 from the fit of 633 x 844 in the new area, which is larger than the natural size.
    EXPECT_EQ(view.CanvasBox().size(), (Size{1266, 1688}));
    EXPECT_EQ(view.PictureBox().size(), (Size{1266, 1688}));
}

TEST(ViewGeometry, ResizeAtFitStaysAtFitLaidOutForTheNewSize)
{
    ViewGeometry view = Opened({600, 800});
    view.SetZoomAtCursor(true);
    // The cursor is measured against the new layout, where the picture starts at (164, 41): 536 *
    // 600 / 633 = 508 and 859 * 800 / 844 = 814.
    view.Relayout({1200, 900}, {700, 900}, {600, 800});
    EXPECT_FALSE(view.Zoomed());
    EXPECT_EQ(view.CanvasBox(), (Rect{0, 0, 932, 844}));
    EXPECT_EQ(view.PictureBox(), (Rect{149, 0, 633, 844}));
    EXPECT_EQ(view.ScrollX(), 0);
    // What the intermediate zoom-in placed by the cursor is kept as saved
    // offsets: the anchor pixel (508, 814) in ranges 334 and 844.
    EXPECT_EQ(view.SavedScrollX(), 282);
    EXPECT_EQ(view.SavedScrollY(), 844);
}

TEST(ViewGeometry, ResizeWhileClosingChangesNothing)
{
    ViewGeometry view = Opened({600, 800});
    view.ZoomIn({0, 0}, {600, 800});
    const Rect canvas = view.CanvasBox();
    view.Relayout({1200, 900}, {0, 0}, {600, 800}, Closing::kYes);
    EXPECT_EQ(view.CanvasBox(), canvas);
    EXPECT_EQ(view.PictureArea(), (Rect{15, 41, 723, 633}));
}

TEST(ViewGeometry, BigPicturesUseWideProducts)
{
    ViewGeometry view = Opened({20000, 15000});
    EXPECT_EQ(view.PictureBox().size(), (Size{723, 542}));
    view.ZoomIn({0, 0}, {20000, 15000});
    view.ZoomStep(1, {0, 0}, {20000, 15000});
    view.ZoomStep(1, {0, 0}, {20000, 15000});
    view.ZoomStep(1, {0, 0}, {20000, 15000});
    EXPECT_EQ(view.CanvasBox().size(), (Size{320000, 240000}));
    EXPECT_EQ(view.PictureBox().size(), (Size{320000, 240000}));
    // The offset is held at the range of the x16 box, which is 320000 wide.
    view.SetScrollX(1 << 30);
    EXPECT_EQ(view.ScrollX(), 320000 - 723);
    view.SetZoomAtCursor(true);
    // A cursor coordinate of 2000000000 times a width of 20000 is far beyond 32 bits. A product
    // that wrapped round could turn negative and end at 0 instead of the right edge.
    view.ZoomStep(1, {2000000000, 2000000000}, {20000, 15000});
    EXPECT_EQ(view.ScrollX(), view.MaxX());
}

TEST(ViewGeometry, PictureWithoutPixelsShowsAnEmptyBox)
{
    // A width or height of 0 would be a divisor in the fit and in the cursor placement, so the
    // calls below run through zoom in, both steps and the return to fit.
    ViewGeometry view = Opened({0, 400});
    EXPECT_EQ(view.PictureRect().width, 0);
    view.SetZoomAtCursor(true);
    view.ZoomIn({300, 300}, {0, 0});
    view.ZoomStep(1, {300, 300}, {0, 0});
    view.ZoomStep(0, {300, 300}, {0, 0});
    view.ReturnToFit(kDesignClient);
    EXPECT_EQ(view.PictureRect().width, 0);
    EXPECT_EQ(view.ScrollX(), 0);
}

TEST(ViewGeometry, StepWhileAtFitDoesNothing)
{
    ViewGeometry view = Opened({600, 800});
    const Rect before = view.CanvasBox();
    // A step needs a zoomed view: before ZoomIn it leaves the box and the zoomed state as they
    // were.
    view.ZoomStep(1, {0, 0}, {600, 800});
    EXPECT_EQ(view.CanvasBox(), before);
    EXPECT_FALSE(view.Zoomed());
}

} // namespace
} // namespace kol
