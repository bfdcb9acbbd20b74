/*
 * Drives a Pencil through presses, moves and releases on small in-memory pictures and compares the
 * pixels left behind with text pictures or with a reference Canvas. A test first loads a picture
 * with Open, which also lays out the view. At depends on that layout to turn picture points into
 * the window points the pencil takes. Shown reads the picture alone and Displayed adds the
 * previews, so comparing the two tells a band or outline that is merely shown from one that was
 * painted. The tests without the fixture check the preview shapes and the width list directly.
 */
#include "core/ellipse.h"
#include "core/pencil.h"
#include "core/stroke.h"
#include "pixel_picture.h"

#include <gtest/gtest.h>
#include <random>

namespace kol::test {
namespace {

using Rows = std::vector<std::string>;

// Neither the black of the pencil nor the white of the eraser, so a test can tell whether drawing
// changed the selected brush colour.
const Colour kRed = MakeColour(255, 0, 0);

// A picture laid out one window pixel per picture pixel.
class PencilTest : public testing::Test {
protected:
    // Replaces the picture and the layout but leaves the pencil as it is: widths set earlier, and
    // a stroke still down, carry over a second call.
    void Open(const Raster& raster)
    {
        picture.raster() = raster;
        picture.setBrushColour(kRed);
        const Size size{raster.width(), raster.height()};
        // The window is the bars plus the picture, so the room between the bars is just the
        // picture's own size, 40 by 30 for a 40 by 30 raster.
        view.Relayout({ViewGeometry::kLeftBar + ViewGeometry::kRightBar + size.width,
                       ViewGeometry::kTopBar + ViewGeometry::kBottomBar + size.height},
                      {0, 0}, size);
        view.FitPicture(size);
    }
    void Open(const Rows& rows) { Open(FromText(rows)); }
    // Reads the picture rectangle of the current layout, so it gives useful points only after
    // Open. Points outside the picture are shifted in the same way.
    Point At(int x, int y) const
    {
        return {view.PictureRect().left + x, view.PictureRect().top + y};
    }
    // The picture itself, and the picture as the window shows it, with the
    // rubber band and the eraser outline over it.
    Rows Shown() const { return ToText(picture.raster()); }
    Raster Displayed() const { return WithPreviews(picture.raster(), pencil.previews()); }
    Rows DisplayedText() const { return ToText(Displayed()); }
    // Presses at the first point and moves through the others without releasing, so the stroke is
    // still down on return. At least one point is needed, and each move has to change the picture
    // or the expectation fails.
    void Stroke(std::initializer_list<Point> points, Modifiers keys,
                PencilMode mode = PencilMode::kOn)
    {
        auto p = points.begin();
        pencil.BeginStroke(At(p->x, p->y), keys);
        for (++p; p != points.end(); ++p)
            EXPECT_EQ(pencil.StrokeMove(keys, mode, At(p->x, p->y)), Touch::kTouched);
    }

    Canvas picture;
    ViewGeometry view;
    // Declared last because members are initialised in order and the pencil is built from the two
    // above.
    Pencil pencil{picture, view};
};

// The seed is fixed, so two calls with the same size give equal rasters; the tests rely on this to
// repeat a gesture on the same ground. The varied colours make a pixel that was not put back stand
// out.
Raster Noise(int width, int height)
{
    std::mt19937 random(17);
    Raster raster(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            raster.setPixel(x, y, random() % 5 == 0 ? kOutlineBlack : random() & 0xFFFFFF);
    return raster;
}

TEST_F(PencilTest, PressWithoutMovingDrawsNothing)
{
    const Rows rows = {"....", "...."};
    Open(rows);
    pencil.BeginStroke(At(1, 1), {});
    EXPECT_TRUE(pencil.PencilDown());
    // The result tells whether a line's band was taken away, not whether a stroke was down, so a
    // plain press gives false.
    EXPECT_FALSE(pencil.EndStroke());
    EXPECT_FALSE(pencil.PencilDown());
    EXPECT_EQ(Shown(), rows);
}

TEST_F(PencilTest, WidthOneStrokeIsContinuous)
{
    // Each segment leaves its end to the next one, which starts there: (0, 0) to (4, 0) paints
    // columns 0 to 3, and the segment going down paints (4, 0).
    Open({".....", ".....", ".....", "....."});
    Stroke({{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 1}}, {});
    // The last segment leaves out its end point (0, 1).
    EXPECT_EQ(Shown(), (Rows{"#####", "....#", "#...#", "#####"}));
    // The last point is kept in window coordinates, hence the comparison with At.
    EXPECT_EQ(pencil.PencilLastX(), At(0, 1).x);
    EXPECT_EQ(picture.penColour(), kOutlineBlack);
    EXPECT_EQ(picture.penMode(), PenMode::pmCopy);
    EXPECT_EQ(picture.brushColour(), kRed);
}

// Without a press there is no last point to draw from, so the move leaves the picture alone even
// in pencil mode.
TEST_F(PencilTest, MoveWithoutAStrokeTouchesNothing)
{
    Open({"..."});
    EXPECT_EQ(pencil.StrokeMove({}, PencilMode::kOn, At(1, 0)), Touch::kUnchanged);
    EXPECT_EQ(Shown(), (Rows{"..."}));
}

TEST_F(PencilTest, ShiftSwitchesTheFollowingSegmentsToTheEraser)
{
    Open({"#########", "#########", "#########"});
    pencil.setPencilWidth(1);
    pencil.setEraserWidth(3);
    pencil.BeginStroke(At(0, 1), {});
    pencil.StrokeMove({}, PencilMode::kOff, At(2, 1));
    pencil.StrokeMove({.shift = true}, PencilMode::kOff, At(5, 1));
    Open({".........", ".........", "........."});
    pencil.BeginStroke(At(0, 1), {});
    // The keys of each move choose the tool, not those of the press. The segment from 0 to 3 is
    // white on white, and the next one paints black on columns 3 to 5, leaving out its end at 6.
    pencil.StrokeMove({.shift = true}, PencilMode::kOff, At(3, 1));
    pencil.StrokeMove({}, PencilMode::kOff, At(6, 1));
    EXPECT_EQ(Shown(), (Rows{".........", "...###...", "........."}));
    EXPECT_EQ(picture.penWidth(), 1) << "the pen width stays as last set";
}

TEST_F(PencilTest, EraserStrokeIsWhiteAndEraserWide)
{
    Open({"#########", "#########", "#########", "#########", "#########"});
    // The eraser width alone sets the thickness here: 3 around row 2 covers rows 1 to 3, and
    // columns 1 to 7 for a stroke from 2 to 6.
    pencil.setEraserWidth(3);
    Stroke({{2, 2}, {6, 2}}, {.shift = true}, PencilMode::kOff);
    // Round ends reach one pixel beyond both end points.
    EXPECT_EQ(Shown(), (Rows{"#########", "#.......#", "#.......#", "#.......#", "#########"}));
}

TEST_F(PencilTest, EraserOutlineBoxTable)
{
    Open({"."});
    const Point p = At(0, 0);
    const int widths[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 23, 35, 53, 71};
    // An odd width gives a box of the same size and an even one a box two pixels smaller: 6 gives
    // 4, and 2 gives an empty box.
    const int boxes[] = {1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 17, 23, 35, 53, 71};
    for (int i = 0; i < 16; ++i) {
        pencil.setEraserWidth(widths[i]);
        const Rect box = pencil.EraserOutlineBox(p);
        EXPECT_EQ(box.width, boxes[i]) << "width " << widths[i];
        EXPECT_EQ(box.height, boxes[i]);
        // The box is in picture coordinates. The division drops the fraction towards zero, so
        // width 6 gives -5 / 2 = -2, and with the cursor at (10, 10) the box starts at 8.
        EXPECT_EQ(box.left, -(widths[i] - 1) / 2);
    }
}

TEST_F(PencilTest, HoveringWithShiftShowsTheOutlineAndItLeavesNoTrace)
{
    const Raster original = Noise(40, 30);
    Open(original);
    pencil.setEraserWidth(6);
    // No button is down, so the move reports the picture as unchanged although the outline now
    // shows.
    EXPECT_EQ(pencil.StrokeMove({.shift = true}, PencilMode::kOn, At(10, 10)), Touch::kUnchanged);
    EXPECT_TRUE(pencil.EraserFrameShown());
    EXPECT_EQ(pencil.EraserFrameX(), At(10, 10).x);
    // The outline at width 6 is a disc 4 pixels across, every pixel inverted.
    Raster expected = original;
    Canvas outline(expected);
    // Not-xor with black inverts what lies below, which is what WithPreviews does with its xor, so
    // the two rasters can be compared directly.
    outline.setPenMode(PenMode::pmNotXor);
    outline.setBrushColour(kOutlineBlack);
    outline.Ellipse(8, 8, 12, 12);
    EXPECT_EQ(Displayed(), outline.raster());
    EXPECT_EQ(picture.raster(), original) << "the outline is shown over the picture, not in it";

    pencil.StrokeMove({.shift = true}, PencilMode::kOn, At(25, 3));
    // The last pixel of the picture: part of the outline's box, 37 to 41 across, lies beyond the
    // right edge and has to be clipped.
    pencil.StrokeMove({.shift = true}, PencilMode::kOn, At(39, 29));
    EXPECT_TRUE(pencil.HideEraserOutline());
    // The result says whether an outline was there to hide, so a second call gives false.
    EXPECT_FALSE(pencil.HideEraserOutline());
    EXPECT_EQ(picture.raster(), original);
    EXPECT_TRUE(pencil.previews().empty());
    EXPECT_EQ(picture.brushColour(), kRed) << "the selected colour survives the outline";
    EXPECT_EQ(picture.penMode(), PenMode::pmCopy);
}

TEST_F(PencilTest, OutlineIsShownOnlyWhenWanted)
{
    Open(Raster(20, 20));
    struct Case {
        const char* name;
        int eraserWidth;
        Modifiers keys;
        PencilMode mode;
    };
    // Each case fails one condition: an eraser wide enough, Shift held with neither Ctrl nor Alt,
    // and pencil mode on.
    const Case cases[] = {
        {"eraser narrower than 5", 4, {.shift = true}, PencilMode::kOn},
        {"without Shift", 9, {}, PencilMode::kOn},
        {"Shift with Ctrl", 9, {.shift = true, .ctrl = true}, PencilMode::kOn},
        {"Shift with Alt", 9, {.shift = true, .alt = true}, PencilMode::kOn},
        {"pencil mode off", 9, {.shift = true}, PencilMode::kOff},
    };
    // The cases share one pencil, and none may show the outline: once shown, it would stay through
    // a move with Shift and Alt instead of being absent.
    for (const Case& c : cases) {
        pencil.setEraserWidth(c.eraserWidth);
        pencil.StrokeMove(c.keys, c.mode, At(10, 10));
        EXPECT_FALSE(pencil.EraserFrameShown()) << c.name;
        EXPECT_EQ(Displayed(), Raster(20, 20)) << c.name;
    }
}

TEST_F(PencilTest, OutlineStaysWhileShiftIsHeldWithCtrlOrAlt)
{
    const Raster original = Noise(30, 30);
    Open(original);
    pencil.setEraserWidth(7);
    pencil.StrokeMove({.shift = true}, PencilMode::kOn, At(5, 5));
    const Raster withOutline = Displayed();
    EXPECT_NE(withOutline, original);
    // Adding Alt neither hides the outline nor moves it; it waits at (5, 5) until a move with
    // Shift alone takes it to the cursor.
    pencil.StrokeMove({.shift = true, .alt = true}, PencilMode::kOn, At(20, 20));
    EXPECT_EQ(Displayed(), withOutline);
    EXPECT_EQ(pencil.EraserFrameX(), At(5, 5).x);
    pencil.StrokeMove({.shift = true}, PencilMode::kOn, At(20, 20));
    EXPECT_EQ(pencil.EraserFrameX(), At(20, 20).x);
    pencil.HideEraserOutline();
    EXPECT_EQ(Displayed(), original);
}

// The same gesture drawn with the outline following the cursor and without
// it must leave the same picture: the outline is never baked in.
TEST_F(PencilTest, EraserStrokesNeverBakeTheOutlineIn)
{
    // The keys and the picture point of one mouse move.
    struct Step {
        Modifiers keys;
        Point at;
    };
    // The first step of a gesture is both the hover before the press and the place of the press;
    // the other four are moves with the button down.
    const Step gestures[][5] = {
        {{{.shift = true}, {5, 5}},
         {{.shift = true}, {9, 7}},
         {{.shift = true}, {15, 9}},
         {{.shift = true}, {16, 20}},
         {{.shift = true}, {30, 25}}},
        // Alt comes after the first move, so that a freehand stroke stays one.
        {{{.shift = true}, {5, 5}},
         {{.shift = true}, {9, 7}},
         {{.shift = true, .alt = true}, {15, 9}},
         {{.shift = true}, {16, 20}},
         {{.shift = true, .alt = true}, {30, 25}}},
        {{{.shift = true}, {5, 5}},
         {{}, {9, 7}},
         {{.shift = true}, {15, 9}},
         {{.shift = true, .ctrl = true}, {16, 20}},
         {{.shift = true}, {30, 25}}},
    };
    // Each gesture is drawn as a freehand stroke and as a line, and each of these once with the
    // outline (run 0) and once without (run 1).
    for (bool line : {false, true}) {
        for (const auto& gesture : gestures) {
            Raster results[2];
            for (int run = 0; run < 2; ++run) {
                Open(Noise(40, 30));
                pencil.setEraserWidth(9);
                pencil.setPencilWidth(3);
                const PencilMode mode = run == 0 ? PencilMode::kOn : PencilMode::kOff;
                // Hovering first means that in run 0 the outline is already up when the stroke
                // begins, so the first segment is drawn below it.
                pencil.StrokeMove(gesture[0].keys, mode, At(gesture[0].at.x, gesture[0].at.y));
                // Alt at the press is what makes the stroke a line; the first step's Shift is not
                // passed on.
                pencil.BeginStroke(At(gesture[0].at.x, gesture[0].at.y), {.alt = line});
                for (int i = 1; i < 5; ++i)
                    pencil.StrokeMove(gesture[i].keys, mode, At(gesture[i].at.x, gesture[i].at.y));
                if (line)
                    pencil.FinishLine({.shift = true, .alt = true}, At(30, 25));
                // Ending the stroke and hiding the outline also leaves the shared pencil without
                // previews for the next run.
                pencil.EndStroke();
                pencil.HideEraserOutline();
                results[run] = picture.raster();
            }
            EXPECT_EQ(results[0], results[1]) << (line ? "line" : "freehand");
            // Guards against two runs that agree only because neither drew anything.
            EXPECT_NE(results[0], Noise(40, 30));
        }
    }
}

TEST_F(PencilTest, AltDragShowsABandAndTheReleaseWithAltDrawsTheLine)
{
    Open({"........", "........", "........", "........"});
    pencil.BeginStroke(At(0, 0), {.alt = true});
    EXPECT_TRUE(pencil.LineMode());
    // Until the first move the line has no length: its end lies on its start.
    EXPECT_EQ(pencil.LineEndX(), pencil.LineStartX());
    pencil.StrokeMove({.alt = true}, PencilMode::kOn, At(3, 3));
    // The band inverts the pixels below, so over white it reads as black. Like a drawn line of
    // width 1 it leaves out its end, here (3, 3).
    EXPECT_EQ(DisplayedText(), (Rows{"#.......", ".#......", "..#.....", "........"}));
    pencil.StrokeMove({.alt = true}, PencilMode::kOn, At(7, 1));
    EXPECT_EQ(DisplayedText(), (Rows{"####....", "....###.", "........", "........"}));
    EXPECT_EQ(Shown(), Rows(4, "........")) << "the band is shown over the picture, not in it";
    EXPECT_EQ(pencil.LineEndX(), At(7, 1).x);
    // The line goes to the point of the release, not to the end of the last band. From (0, 0) to
    // (7, 2) the row is 2x / 7 rounded: 0 for columns 0 and 1, 1 for 2 to 5, and 2 for 6.
    EXPECT_EQ(pencil.FinishLine({.alt = true}, At(7, 2)), LineEnd::kCommitted);
    EXPECT_EQ(Shown(), (Rows{"##......", "..####..", "......#.", "........"}));
    EXPECT_TRUE(pencil.previews().empty());
}

// Alt pressed after the button and before the first move makes the stroke the
// same line as Alt held at the press; pressed later, the stroke stays freehand.
TEST_F(PencilTest, AltBeforeTheFirstMoveMakesTheStrokeALine)
{
    Open({"........", "........", "........", "........"});
    pencil.BeginStroke(At(0, 0), {});
    pencil.StrokeMove({.alt = true}, PencilMode::kOn, At(3, 3));
    EXPECT_TRUE(pencil.LineMode());
    // The line starts where the button went down, not where the cursor was when Alt was first
    // seen.
    EXPECT_EQ(pencil.LineStartX(), At(0, 0).x);
    EXPECT_EQ(DisplayedText(), (Rows{"#.......", ".#......", "..#.....", "........"}));
    pencil.StrokeMove({.alt = true}, PencilMode::kOn, At(7, 1));
    EXPECT_EQ(pencil.FinishLine({.alt = true}, At(7, 2)), LineEnd::kCommitted);
    EXPECT_EQ(Shown(), (Rows{"##......", "..####..", "......#.", "........"}));
}

TEST_F(PencilTest, AltAfterTheFirstMoveKeepsTheStrokeFreehand)
{
    Open({"........", "........", "........", "........"});
    pencil.BeginStroke(At(0, 0), {});
    pencil.StrokeMove({}, PencilMode::kOn, At(3, 0));
    // Alt has no effect on a stroke that has already drawn: the segment goes straight into the
    // picture, down column 3 from row 0 to row 2.
    pencil.StrokeMove({.alt = true}, PencilMode::kOn, At(3, 3));
    EXPECT_FALSE(pencil.LineMode());
    EXPECT_EQ(Shown(), (Rows{"####....", "...#....", "...#....", "........"}));
}

TEST_F(PencilTest, ReleaseAfterAltWasLetGoCancelsTheLine)
{
    const Raster original = Noise(20, 12);
    Open(original);
    pencil.setPencilWidth(5);
    pencil.setEraserWidth(11);
    pencil.BeginStroke(At(2, 2), {.alt = true});
    pencil.StrokeMove({.alt = true}, PencilMode::kOn, At(15, 9));
    // The band has to survive a change of tool, a return to its own start, where it has no length,
    // and a new direction, without leaving pixels behind.
    pencil.StrokeMove({.shift = true, .alt = true}, PencilMode::kOn, At(18, 3));
    pencil.StrokeMove({.alt = true}, PencilMode::kOn, At(2, 2));
    pencil.StrokeMove({.alt = true}, PencilMode::kOn, At(10, 10));
    // The keys at the release decide: without Alt the line is dropped, however many moves had Alt
    // held.
    EXPECT_EQ(pencil.FinishLine({}, At(11, 11)), LineEnd::kCancelled);
    EXPECT_EQ(picture.raster(), original);
    EXPECT_EQ(Displayed(), original);
    EXPECT_EQ(picture.penMode(), PenMode::pmCopy);
}

TEST_F(PencilTest, EraserLineShowsNoBandAndIsDrawnWhiteAtTheRelease)
{
    const Rows rows = {"########", "########", "########", "########", "########"};
    Open(rows);
    pencil.setEraserWidth(3);
    pencil.BeginStroke(At(2, 2), {.shift = true, .alt = true});
    pencil.StrokeMove({.shift = true, .alt = true}, PencilMode::kOn, At(5, 2));
    // The eraser is too narrow for an outline and its line has no band, so nothing shows during
    // the drag.
    EXPECT_EQ(DisplayedText(), rows);
    pencil.FinishLine({.shift = true, .alt = true}, At(5, 2));
    EXPECT_EQ(Shown(), (Rows{"########", "#......#", "#......#", "#......#", "########"}));
}

TEST_F(PencilTest, GestureEndingBeforeTheReleaseTakesTheBandOut)
{
    const Raster original = Noise(16, 16);
    Open(original);
    pencil.setPencilWidth(3);
    pencil.BeginStroke(At(1, 1), {.alt = true});
    pencil.StrokeMove({.alt = true}, PencilMode::kOn, At(14, 12));
    EXPECT_NE(Displayed(), original);
    // Ending the stroke without FinishLine drops the line: the band goes, nothing is painted, and
    // true reports that there was a band to take away.
    EXPECT_TRUE(pencil.EndStroke());
    EXPECT_EQ(Displayed(), original);
    EXPECT_EQ(picture.raster(), original);
    EXPECT_FALSE(pencil.LineMode());
    EXPECT_FALSE(pencil.EndStroke()) << "no band left to take away";
}

// Undo, a save or a clean-up in the middle of a stroke finds the picture
// its own: the band and the outline are only shown over it. The stroke goes
// on until the release.
TEST_F(PencilTest, PreviewsStayOutOfThePictureAndTheStrokeGoesOn)
{
    const Raster original = Noise(24, 16);
    Open(original);
    pencil.setPencilWidth(3);
    pencil.setEraserWidth(7);
    pencil.BeginStroke(At(2, 2), {.alt = true});
    pencil.StrokeMove({.alt = true}, PencilMode::kOn, At(20, 12));
    EXPECT_FALSE(pencil.previews().band.empty());
    EXPECT_EQ(picture.raster(), original) << "the band is not in the picture";
    // With Shift the band is the eraser's, in white, and shows nothing.
    pencil.StrokeMove({.shift = true}, PencilMode::kOn, At(12, 8));
    ASSERT_TRUE(pencil.EraserFrameShown());
    EXPECT_TRUE(pencil.previews().band.empty());
    EXPECT_FALSE(pencil.previews().outline.empty());
    EXPECT_EQ(picture.raster(), original) << "nor is the outline";
    EXPECT_TRUE(pencil.PencilDown());
    EXPECT_TRUE(pencil.LineMode());

    // The next move shows the band anew; the release draws the line onto the
    // picture as one drawn straight onto it.
    pencil.StrokeMove({.alt = true}, PencilMode::kOn, At(21, 3));
    EXPECT_NE(Displayed(), original);
    EXPECT_EQ(pencil.FinishLine({.alt = true}, At(21, 3)), LineEnd::kCommitted);
    // The reference is drawn in picture coordinates from the press point to the release point,
    // with the same width on the same ground.
    Canvas expected(original);
    expected.setPenWidth(3);
    expected.MoveTo(2, 2);
    expected.LineTo(21, 3);
    EXPECT_EQ(picture.raster(), expected.raster());
}

TEST_F(PencilTest, FreehandStrokeGoesOnFromItsLastPointAfterAnUndo)
{
    Open(Rows(3, "........"));
    pencil.BeginStroke(At(0, 1), {});
    pencil.StrokeMove({}, PencilMode::kOn, At(3, 1));
    EXPECT_TRUE(pencil.previews().empty());
    // The raster is swapped under a stroke that is still down. The pencil keeps its last point
    // itself, so the next segment starts at column 3 and only columns 3 to 5 are black.
    picture.raster() = FromText(Rows(3, "........")); // an undo put the picture back
    EXPECT_EQ(pencil.StrokeMove({}, PencilMode::kOn, At(6, 1)), Touch::kTouched);
    EXPECT_EQ(Shown(), (Rows{"........", "...###..", "........"}));
}

// The band shows exactly the pixels the line would paint there, so that the
// line drawn at the release covers its last band; the outline likewise the
// pixels of its ellipse. Lines run every way, partly or wholly outside.
TEST(PreviewShapes, CoverWhatTheDrawingPaints)
{
    const Size size{23, 17};
    struct Line {
        Point a;
        Point b;
    };
    // Among them are a line without length, lines that enter and leave through the edges, and one
    // wholly outside.
    const Line lines[] = {{{2, 3}, {19, 11}},   {{19, 11}, {2, 3}},       {{5, 15}, {8, 1}},
                          {{4, 4}, {4, 4}},     {{-6, -3}, {30, 20}},     {{-40, 8}, {50, 9}},
                          {{11, -9}, {12, 40}}, {{-50, -50}, {-20, -60}}, {{22, 0}, {0, 16}}};
    // Odd, even and thin widths, up to one as large as the picture is high.
    for (int width : {1, 2, 3, 6, 17}) {
        for (const Line& line : lines) {
            Canvas drawn(Raster(size.width, size.height));
            drawn.setPenWidth(width);
            drawn.MoveTo(line.a);
            drawn.LineTo(line.b);
            const PreviewShape shape = LineShape(line.a, line.b, width, size);
            // Both directions are checked, a covered pixel that is not painted and a painted one
            // that is not covered. The first difference ends the test, which spares hundreds of
            // messages for one bad shape.
            for (int y = 0; y < size.height; ++y)
                for (int x = 0; x < size.width; ++x)
                    ASSERT_EQ(shape.Covers({x, y}), drawn.pixel(x, y) == kOutlineBlack)
                        << "width " << width << " from " << line.a.x << "," << line.a.y << " to "
                        << line.b.x << "," << line.b.y << " at " << x << "," << y;
        }
    }
    // Boxes inside the picture, across its upper left corner and past its lower right one, of even
    // size, of a single pixel, and empty.
    for (const Rect& box : {Rect{3, 2, 9, 9}, Rect{-4, -4, 11, 11}, Rect{15, 10, 71, 71},
                            Rect{5, 5, 4, 4}, Rect{6, 6, 1, 1}, Rect{2, 2, 0, 0}}) {
        Canvas drawn(Raster(size.width, size.height));
        // The inside is filled with the brush, so it has to be the colour the comparison looks
        // for.
        drawn.setBrushColour(kOutlineBlack);
        drawn.Ellipse(box.left, box.top, box.right(), box.bottom());
        const PreviewShape shape = EllipseShape(box, size);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                ASSERT_EQ(shape.Covers({x, y}), drawn.pixel(x, y) == kOutlineBlack)
                    << "box " << box.left << "," << box.top << " " << box.width << " at " << x
                    << "," << y;
    }
    // A shape that covers nothing has to report itself empty, whether it lies outside, has no
    // size, or the picture itself has none.
    EXPECT_TRUE(LineShape({-50, -50}, {-20, -60}, 3, size).empty());
    EXPECT_TRUE(EllipseShape({2, 2, 0, 0}, size).empty());
    EXPECT_TRUE(LineShape({1, 1}, {5, 5}, 3, {0, 0}).empty());
}

TEST_F(PencilTest, StrokesFarOutsideThePictureAreClipped)
{
    const Rows rows = {"...", "..."};
    Open(rows);
    pencil.setPencilWidth(71);
    // Window points are given directly instead of through At, whose additions could overflow near
    // the limits of int.
    pencil.BeginStroke({-100000, -100000}, {});
    pencil.StrokeMove({}, PencilMode::kOn, {-200000, 5});
    pencil.StrokeMove({.shift = true}, PencilMode::kOn, {INT_MIN, INT_MAX});
    pencil.setEraserWidth(71);
    // The segment runs between the two extremes of int, so its extent does not fit in an int.
    pencil.StrokeMove({.shift = true}, PencilMode::kOn, {INT_MAX, INT_MIN});
    pencil.HideEraserOutline();
    EXPECT_EQ(Shown(), rows);
}

TEST(WidthList, PositionsOutsideTheListGiveWidthOne)
{
    // The list has positions 0 to 15. Just past either end the result is 1 and not the nearest
    // entry, so 16 does not give 71.
    EXPECT_EQ(WidthAt(0), 1);
    EXPECT_EQ(WidthAt(11), 17);
    EXPECT_EQ(WidthAt(15), 71);
    EXPECT_EQ(WidthAt(16), 1);
    EXPECT_EQ(WidthAt(-1), 1);
}

} // namespace
} // namespace kol::test
