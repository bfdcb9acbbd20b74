// The gestures on a tiny picture, as the window hands its mouse on: press,
// move and release with button, keys and pencil mode, and the pixels, the
// snapshots and the pencil mode they leave.
#include "colouring_fixture.h"
#include "core/gesture_controller.h"

#include <functional>

namespace kol::test {
namespace {

using Rows = std::vector<std::string>;

// Open selects this colour before any gesture runs. It occurs nowhere in kAreas, so a "b" in an
// expected picture is a pixel the gesture painted.
const Colour kBlue = MakeColour(0, 0, 255);
// The colour of area B, "g" in the rows. A pick there is recognised by the selection changing from
// kBlue to this.
const Colour kGreen = MakeColour(0, 255, 0);

// Three areas: A white (columns 0-1), B green (3-4), C white (6-7).
const Rows kAreas = {"..#gg#..", "..#gg#..", "..#gg#.."};

// The window as the controller sees it: pencil mode, which its toggles
// switch, the snapshots recorded (each a copy of the picture) and the paints.
class FakeWindow : public GestureHost {
public:
    void SetCursor(Cursor cursor) override { cursors.push_back(cursor); }
    void Refresh() override {}
    void ShowIndicatorColor(Colour c) override { indicator = c; }
    void TogglePencilMode() override
    {
        // Only the field changes here. The controller learns of the switch through the mode
        // argument of a later call, which Run reads afresh from this field for each event.
        mode = mode == PencilMode::kOn ? PencilMode::kOff : PencilMode::kOn;
        ++toggles;
    }
    void PaintPicture() override
    {
        ++paints;
        paint();
    }
    void ApplyBackgroundRule() override {}
    // Copies the raster at the moment of the call, so a snapshot taken before the painting was
    // finished would differ from the final picture and fail the comparison. The picture pointer
    // must be set by then.
    void RecordUndoPicture() override { snapshots.push_back(*picture); }
    PaletteMarks& paletteMarks() override { return palette; }

    PencilMode mode = PencilMode::kOff;
    int toggles = 0;
    int paints = 0;
    std::vector<Raster> snapshots;
    std::vector<Cursor> cursors;
    Colour indicator = kNoColour;
    FakePalette palette;
    // Not owned. It points at the raster inside the fixture's Canvas, and SetUp sets it before a
    // test body runs.
    const Raster* picture = nullptr;
    // Set by SetUp. Calling PaintPicture while this is empty would throw std::bad_function_call.
    std::function<void()> paint;
};

// One mouse event at a picture pixel (the middle of the window pixels that
// show it).
struct Event {
    enum Kind { kPress, kMove, kRelease } kind;
    MouseButton button = MouseButton::kLeft;
    Modifiers keys;
    Point pixel;
};

Event Press(MouseButton button, Point pixel, Modifiers keys = {})
{
    return {Event::kPress, button, keys, pixel};
}
Event Move(Point pixel, Modifiers keys = {})
{
    // A move belongs to no button, so kOther only fills the field; Run does not pass it on.
    return {Event::kMove, MouseButton::kOther, keys, pixel};
}
Event Release(MouseButton button, Point pixel, Modifiers keys = {})
{
    return {Event::kRelease, button, keys, pixel};
}

constexpr MouseButton kLeft = MouseButton::kLeft;
constexpr MouseButton kRight = MouseButton::kRight;
constexpr MouseButton kMiddle = MouseButton::kMiddle;
// Designated initialisers must follow the order in which the members are declared, which is why
// combinations name shift before ctrl and ctrl before alt.
constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kCtrl{.ctrl = true};
constexpr Modifiers kAlt{.alt = true};
constexpr Modifiers kCtrlAlt{.ctrl = true, .alt = true};
constexpr Modifiers kCtrlShift{.shift = true, .ctrl = true};

// Joins a real canvas, surface, view and controller to the fake window. GoogleTest builds a new
// fixture for each TEST_F, so counters and snapshots start empty there, but a test that calls Open
// several times carries them, and the state of the controller, from one picture to the next.
class GestureControllerTest : public testing::Test {
protected:
    static constexpr int kScale = 20;

    void SetUp() override
    {
        window.picture = &picture.raster();
        // Paints from the controller's current previews each time it is called, so a band or
        // outline that has been dropped disappears from the surface only with the next paint.
        window.paint = [this] {
            surface.PaintPicture(picture.raster(), view.PictureRect(), gestures.previews());
        };
    }
    // Puts a picture on show at fit, with blue selected and the given mode. It does not touch the
    // gesture in progress, the snapshots or the counters, so a caller that reuses the fixture has
    // to reset those itself.
    void Open(const Rows& rows, PencilMode mode = PencilMode::kOff)
    {
        // Assigns into the existing raster instead of replacing the object, which keeps
        // window.picture valid.
        picture.raster() = FromText(rows);
        const Size size{picture.raster().width(), picture.raster().height()};
        const Size client{ViewGeometry::kLeftBar + ViewGeometry::kRightBar + size.width * kScale,
                          ViewGeometry::kTopBar + ViewGeometry::kBottomBar + size.height * kScale};
        // The client size is the bars plus 20 window pixels for each picture pixel, so kAreas (8
        // by 3) gets 160 by 60 between the bars. The view must know this layout before the picture
        // is fitted to it.
        view.Relayout(client, {0, 0}, size);
        view.FitPicture(size);
        surface.Resize(client);
        surface.Clear();
        window.mode = mode;
        Select(kBlue);
        // Comes last, because it needs the new raster, the fitted view and the resized surface. It
        // also counts in window.paints, so tests compare that counter with an earlier value and
        // not with zero.
        window.PaintPicture();
    }
    void Select(Colour c)
    {
        // Picture and surface each have their own brush colour, and both are set so that they
        // agree. It also undoes the selection that a pick in an earlier case left behind.
        picture.setBrushColour(c);
        surface.canvas().setBrushColour(c);
    }
    // The window point in the middle of the pixels that show picture pixel p.
    Point At(Point p) const
    {
        const Rect r = view.PictureRect();
        const Raster& raster = picture.raster();
        // Pixel p covers the span from p to p + 1, so its middle is (2p + 1) / 2 pixels along.
        // With a width of 160 for 8 pixels, p.x = 1 gives 3 * 160 / 16 = 30, the middle of 20 to
        // 39. The 2LL makes the product 64 bits wide before the division.
        return {r.left + static_cast<int>((2LL * p.x + 1) * r.width / (2 * raster.width())),
                r.top + static_cast<int>((2LL * p.y + 1) * r.height / (2 * raster.height()))};
    }
    // Reads window.mode anew for each event. A Ctrl press that leaves pencil mode is therefore
    // followed by a release that already sees kOff, as it must for the copy to be dropped.
    void Run(const std::vector<Event>& events)
    {
        for (const Event& e : events) {
            const Point p = At(e.pixel);
            switch (e.kind) {
            case Event::kPress:
                gestures.Press(e.button, e.keys, window.mode, p);
                break;
            case Event::kMove:
                // Both positions are the same point here. The last one is what a pan is measured
                // by, so the pan test calls Move directly to choose it freely.
                gestures.Move(e.keys, window.mode, p, p);
                break;
            case Event::kRelease:
                gestures.Release(e.button, e.keys, window.mode, p);
                break;
            }
        }
    }
    // Reads the picture itself and not the surface, so a preview that is merely shown does not
    // appear in the result.
    Rows Shown() const { return ToText(picture.raster()); }

    Canvas picture;
    Surface surface;
    ViewGeometry view;
    FakeWindow window;
    // Declared after the four members it is built from, since members are initialised in the order
    // of their declaration.
    GestureController gestures{picture, surface, view, window};
};

// What a press does, by button, keys and mode, with the release that ends it.
TEST_F(GestureControllerTest, EachPressDoesWhatItsButtonKeysAndModeSay)
{
    struct Case {
        const char* name;
        PencilMode mode;
        std::vector<Event> events;
        Rows picture;
        // Counted separately from the painting: a fill on the outline leaves the picture as it was
        // and still expects 1, while a copy dropped on the outline expects 0.
        int snapshots;
        PencilMode modeAfter;
        Colour selected;
    };
    const PencilMode kOff = PencilMode::kOff;
    const PencilMode kOn = PencilMode::kOn;
    // Each row starts from kAreas with blue selected. Strokes and lines leave out the pixel they
    // end on: the Alt line from (0, 1) to (7, 1) gives "#######." and the eraser going from (3, 0)
    // to (3, 2) whitens rows 0 and 1 only. Where a press without Ctrl is released with Ctrl, the
    // press fills A, the release fills C, and one snapshot holds both.
    const Case cases[] = {
        {"left fills the area",
         kOff,
         {Press(kLeft, {0, 1}), Release(kLeft, {0, 1})},
         {"bb#gg#..", "bb#gg#..", "bb#gg#.."},
         1,
         kOff,
         kBlue},
        {"left + Shift also recolours every area of the old colour",
         kOff,
         {Press(kLeft, {0, 1}, kShift), Release(kLeft, {0, 1}, kShift)},
         {"bb#gg#bb", "bb#gg#bb", "bb#gg#bb"},
         1,
         kOff,
         kBlue},
        {"left on the outline paints nothing but is recorded",
         kOff,
         {Press(kLeft, {2, 1}), Release(kLeft, {2, 1})},
         kAreas,
         1,
         kOff,
         kBlue},
        {"left + Alt does nothing",
         kOff,
         {Press(kLeft, {0, 1}, kAlt), Release(kLeft, {0, 1}, kAlt)},
         kAreas,
         0,
         kOff,
         kBlue},
        {"Ctrl drag carries the colour and keeps the selection",
         kOff,
         {Press(kLeft, {3, 0}, kCtrl), Move({1, 1}, kCtrl), Release(kLeft, {1, 1}, kCtrl)},
         {"gg#gg#..", "gg#gg#..", "gg#gg#.."},
         1,
         kOff,
         kBlue},
        {"Ctrl + Shift drag recolours every area of the drop's colour",
         kOff,
         {Press(kLeft, {3, 0}, kCtrlShift), Release(kLeft, {7, 2}, kCtrlShift)},
         {"gg#gg#gg", "gg#gg#gg", "gg#gg#gg"},
         1,
         kOff,
         kBlue},
        {"a copy dropped on the outline paints nothing and is not recorded",
         kOff,
         {Press(kLeft, {3, 0}, kCtrl), Release(kLeft, {5, 0}, kCtrl)},
         kAreas,
         0,
         kOff,
         kBlue},
        {"a copy of the outline drops nothing",
         kOff,
         {Press(kLeft, {2, 0}, kCtrl), Release(kLeft, {0, 0}, kCtrl)},
         kAreas,
         1,
         kOff,
         kBlue},
        {"a press without Ctrl released with Ctrl fills both areas",
         kOff,
         {Press(kLeft, {0, 0}), Release(kLeft, {7, 0}, kCtrl)},
         {"bb#gg#bb", "bb#gg#bb", "bb#gg#bb"},
         1,
         kOff,
         kBlue},
        {"Alt press, released with Ctrl, fills the release area",
         kOff,
         {Press(kLeft, {0, 0}, kAlt), Release(kLeft, {7, 0}, kCtrl)},
         {"..#gg#bb", "..#gg#bb", "..#gg#bb"},
         1,
         kOff,
         kBlue},
        {"right at fit picks the colour",
         kOff,
         {Press(kRight, {4, 2}), Release(kRight, {4, 2})},
         kAreas,
         0,
         kOff,
         kGreen},
        {"right + Shift at fit picks too",
         kOff,
         {Press(kRight, {4, 2}, kShift), Release(kRight, {4, 2}, kShift)},
         kAreas,
         0,
         kOff,
         kGreen},
        {"right on the outline picks nothing",
         kOff,
         {Press(kRight, {2, 2}), Release(kRight, {2, 2})},
         kAreas,
         0,
         kOff,
         kBlue},
        {"right + Alt switches pencil mode on",
         kOff,
         {Press(kRight, {0, 0}, kAlt), Release(kRight, {0, 0}, kAlt)},
         kAreas,
         0,
         kOn,
         kBlue},
        {"middle does nothing",
         kOff,
         {Press(kMiddle, {0, 0}), Release(kMiddle, {0, 0})},
         kAreas,
         0,
         kOff,
         kBlue},
        {"pencil: a stroke in outline black splits the area",
         kOn,
         {Press(kLeft, {7, 0}), Move({7, 1}), Move({7, 2}), Move({6, 2}), Release(kLeft, {6, 2})},
         {"..#gg#.#", "..#gg#.#", "..#gg#.#"},
         1,
         kOn,
         kBlue},
        {"pencil: a press without motion draws nothing but is recorded",
         kOn,
         {Press(kLeft, {0, 0}), Release(kLeft, {0, 0})},
         kAreas,
         1,
         kOn,
         kBlue},
        {"pencil: the eraser draws white with Shift",
         kOn,
         {Press(kLeft, {3, 0}), Move({3, 2}, kShift), Release(kLeft, {3, 2}, kShift)},
         {"..#.g#..", "..#.g#..", "..#gg#.."},
         1,
         kOn,
         kBlue},
        {"pencil: an Alt line released with Alt is drawn",
         kOn,
         {Press(kLeft, {0, 1}, kAlt), Move({4, 1}, kAlt), Move({7, 1}, kAlt),
          Release(kLeft, {7, 1}, kAlt)},
         {"..#gg#..", "#######.", "..#gg#.."},
         1,
         kOn,
         kBlue},
        {"pencil: an Alt line released after Alt is cancelled",
         kOn,
         {Press(kLeft, {0, 1}, kAlt), Move({7, 1}, kAlt), Release(kLeft, {7, 1})},
         kAreas,
         0,
         kOn,
         kBlue},
        {"pencil: Ctrl + left leaves pencil mode and starts a copy",
         kOn,
         {Press(kLeft, {3, 0}, kCtrl), Release(kLeft, {0, 0}, kCtrl)},
         {"gg#gg#..", "gg#gg#..", "gg#gg#.."},
         1,
         kOff,
         kBlue},
        {"pencil: Ctrl + Alt + left leaves pencil mode, nothing more",
         kOn,
         {Press(kLeft, {0, 0}, kCtrlAlt), Release(kLeft, {0, 0})},
         kAreas,
         0,
         kOff,
         kBlue},
        {"pencil: right at fit does nothing",
         kOn,
         {Press(kRight, {4, 0}), Release(kRight, {4, 0})},
         kAreas,
         0,
         kOn,
         kBlue},
        {"pencil: Ctrl + right leaves pencil mode, then picks",
         kOn,
         {Press(kRight, {4, 0}, kCtrl), Release(kRight, {4, 0}, kCtrl)},
         kAreas,
         0,
         kOff,
         kGreen},
        {"pencil: right + Alt switches pencil mode off",
         kOn,
         {Press(kRight, {4, 0}, kAlt), Release(kRight, {4, 0}, kAlt)},
         kAreas,
         0,
         kOff,
         kBlue},
        {"pencil: right + Ctrl + Alt switches it off and on again",
         kOn,
         {Press(kRight, {4, 0}, kCtrlAlt), Release(kRight, {4, 0}, kCtrlAlt)},
         kAreas,
         0,
         kOn,
         kBlue},
    };
    for (const Case& c : cases) {
        // The cases share one controller, so whatever the previous case left running is ended
        // first. Clearing the snapshots after this call also drops any it might have caused.
        gestures.EndGesture(c.mode);
        window.snapshots.clear();
        Open(kAreas, c.mode);
        Run(c.events);
        EXPECT_EQ(Shown(), c.picture) << c.name;
        EXPECT_EQ(window.snapshots.size(), static_cast<std::size_t>(c.snapshots)) << c.name;
        // Calling back() on an empty vector is undefined, hence the guard. The comparison shows
        // that the snapshot was taken after the painting, with the whole result in it.
        if (c.snapshots > 0) {
            EXPECT_EQ(ToText(window.snapshots.back()), c.picture) << c.name;
        }
        EXPECT_EQ(window.mode, c.modeAfter) << c.name;
        EXPECT_EQ(picture.brushColour(), c.selected) << c.name;
        // This also protects the next case: EndGesture keeps the touch, so one left over here
        // would be recorded by a later release.
        EXPECT_FALSE(gestures.Touched()) << c.name << ": the release has recorded it";
        EXPECT_TRUE(gestures.previews().empty()) << c.name;
    }
}

TEST_F(GestureControllerTest, APickMarksTheFirstPaletteEntryOfItsColour)
{
    Open({"..#ww", "..#ww"});
    // There is no release, so the mark, the selected colour and the cursor checked below must all
    // come from the press.
    Run({Press(kRight, {4, 0})});
    EXPECT_EQ(window.palette.marked, 3) << "the fourth square is the start colour";
    EXPECT_EQ(picture.brushColour(), kStartColour);
    EXPECT_EQ(window.cursors.back(), Cursor::kPick);
}

// A right drag when zoomed moves the picture with the cursor; the cursor's
// way is measured from the window's outer corner, and a position of 3000 or
// more moves nothing on its axis. After the end of the gesture a new pan
// starts without a jump.
TEST_F(GestureControllerTest, ARightDragWhenZoomedPans)
{
    Open(kAreas);
    view.ZoomIn({0, 0}, {8, 3});
    // These are fatal assertions because the scroll values below mean nothing if the view has no
    // room to scroll.
    ASSERT_TRUE(view.Zoomed());
    ASSERT_GT(view.MaxX(), 30);
    ASSERT_GT(view.MaxY(), 10);
    view.SetScrollX(20);
    view.SetScrollY(10);
    // Every Move below is given this same point, so whatever scrolls comes from the last argument
    // alone.
    const Point p = At({1, 1});
    gestures.Press(kRight, {}, PencilMode::kOff, p);
    EXPECT_TRUE(gestures.Panning());
    EXPECT_EQ(picture.brushColour(), kBlue) << "no pick when zoomed";
    gestures.Move({}, PencilMode::kOff, p, {500, 400});
    EXPECT_EQ(view.ScrollX(), 20) << "the first move only takes the cursor's place";
    // The scroll goes against the cursor: x falls by 5, so 20 becomes 25, and y grows by 2, so 10
    // becomes 8.
    gestures.Move({}, PencilMode::kOff, p, {495, 402});
    EXPECT_EQ(view.ScrollX(), 25);
    EXPECT_EQ(view.ScrollY(), 8);
    // The axes are handled apart: x is ignored at 3000 while y still goes from 402 to 405 and
    // takes the scroll from 8 to 5.
    gestures.Move({}, PencilMode::kOff, p, {3000, 405});
    EXPECT_EQ(view.ScrollX(), 25) << "3000 or more moves nothing on that axis";
    EXPECT_EQ(view.ScrollY(), 5);
    // The way back from 3000 scrolls nothing either. Had 495 been kept as the last place, this
    // move would have counted as 494 pixels.
    gestures.Move({}, PencilMode::kOff, p, {1, 405});
    EXPECT_EQ(view.ScrollX(), 25);
    // From 1 to 0 adds one to x, which shows that the previous move was remembered. On y, 405 to 0
    // would take the scroll from 5 to 410, beyond the range.
    gestures.Move({}, PencilMode::kOff, p, {0, 0});
    EXPECT_EQ(view.ScrollX(), 26);
    EXPECT_EQ(view.ScrollY(), view.MaxY()) << "held at the range";

    gestures.EndGesture(PencilMode::kOff);
    EXPECT_FALSE(gestures.Panning());
    // Nothing scrolls, but the place is noted. The next pan moves from 100 to 90 and adds 10 to
    // 26; measured from the old place 0 it would have gone the other way.
    gestures.Move({}, PencilMode::kOff, p, {100, 100});
    EXPECT_EQ(view.ScrollX(), 26) << "a pan ended does not go on";
    gestures.Press(kRight, {}, PencilMode::kOff, p);
    gestures.Move({}, PencilMode::kOff, p, {90, 100});
    EXPECT_EQ(view.ScrollX(), 36) << "the new pan starts from the last place";
    gestures.Release(kRight, {}, PencilMode::kOff, p);
    EXPECT_TRUE(window.snapshots.empty());

    // Ctrl + right picks when zoomed; Shift + right does nothing there.
    gestures.Press(kRight, kShift, PencilMode::kOff, At({3, 1}));
    EXPECT_FALSE(gestures.Panning());
    EXPECT_EQ(picture.brushColour(), kBlue);
    // The point is worked out again from the view as it is now, because p was taken before the
    // pans.
    gestures.Press(kRight, kCtrl, PencilMode::kOff, At({3, 1}));
    EXPECT_EQ(picture.brushColour(), kGreen);
}

// The band and the outline are shown over the picture while they last and
// never go into it: no snapshot holds them, and a fill meets the picture's
// own pixels.
TEST_F(GestureControllerTest, PreviewsAreShownOverThePictureAndNeverRecorded)
{
    Open(kAreas, PencilMode::kOn);
    gestures.pencil().setEraserWidth(5);
    Run({Move({1, 1}, kShift)});
    EXPECT_FALSE(gestures.previews().outline.empty());
    EXPECT_EQ(Shown(), kAreas);
    const Point shown = At({0, 1});
    // Reads the surface, where the outline is painted, while the check before it reads the
    // picture. Together they show that the outline is on display only.
    EXPECT_NE(surface.DisplayedColour(shown.x, shown.y), kWhite) << "the outline shows";
    Run({Move({1, 1})});
    EXPECT_TRUE(gestures.previews().empty()) << "a move without Shift takes it away";
    EXPECT_EQ(surface.DisplayedColour(shown.x, shown.y), kWhite);

    // The band of a line from (0, 0) to (7, 2) shows the pixels the line
    // paints at the release, inverted: white as black, green as magenta,
    // outline black as white.
    const Rows withLine = {"###gg#..", "..####..", "..#gg##."};
    // The line covers columns 0 and 1 in row 0, columns 2 to 5 in row 1 and column 6 in row 2,
    // leaving out its end at (7, 2). In the band the outline pixels at columns 2 and 5 of row 1
    // turn white, and the green ones between them magenta.
    Run({Press(kLeft, {0, 0}, kAlt), Move({7, 2}, kAlt)});
    EXPECT_EQ(Shown(), kAreas);
    EXPECT_EQ(ToText(WithPreviews(picture.raster(), gestures.previews())),
              (Rows{"###gg#..", "...mm...", "..#gg##."}));
    Run({Release(kLeft, {7, 2}, kAlt)});
    // One snapshot for the whole test so far, so neither showing and removing the eraser outline
    // nor moving the band has recorded anything.
    ASSERT_EQ(window.snapshots.size(), 1u);
    EXPECT_EQ(ToText(window.snapshots[0]), withLine);
    EXPECT_TRUE(gestures.previews().empty()) << "the release ended the line";

    // Pencil mode switched off with Shift held leaves the outline; the fill
    // that follows takes it away and fills the picture's own area.
    Run({Move({4, 1}, kShift)});
    EXPECT_FALSE(gestures.previews().empty());
    // Set directly, without any call to the controller, so the outline is still there when the
    // press arrives.
    window.mode = PencilMode::kOff;
    // The line drawn before has closed off row 0, so the fill from (0, 1) reaches only columns 0
    // and 1 of rows 1 and 2.
    Run({Press(kLeft, {0, 1}), Release(kLeft, {0, 1})});
    EXPECT_TRUE(gestures.previews().empty());
    EXPECT_EQ(Shown(), (Rows{"###gg#..", "bb####..", "bb#gg##."}));
}

// The mouse reaching a control around the picture ends the gesture: a stroke
// draws no more, a band goes, and what the stroke drew is still recorded by
// the next release.
TEST_F(GestureControllerTest, EndingTheGestureStopsTheStrokeAndKeepsItsTouch)
{
    Open(kAreas, PencilMode::kOn);
    Run({Press(kLeft, {7, 0}), Move({7, 2})});
    // The stroke has blackened (7, 0) and (7, 1) by now, and no release has recorded them.
    gestures.EndGesture(PencilMode::kOn);
    Run({Move({6, 0})});
    EXPECT_EQ(Shown(), (Rows{"..#gg#.#", "..#gg#.#", "..#gg#.."}));
    EXPECT_TRUE(gestures.Touched());
    // The stroke is over, yet this release takes the snapshot, because the touch outlived the
    // gesture.
    Run({Release(kLeft, {6, 0})});
    EXPECT_EQ(window.snapshots.size(), 1u);

    Run({Press(kLeft, {0, 0}, kAlt), Move({7, 2}, kAlt)});
    // Taken after the moves, which may paint too, so that only a paint made by EndGesture can
    // raise the count.
    const int paints = window.paints;
    gestures.EndGesture(PencilMode::kOn);
    EXPECT_TRUE(gestures.previews().empty());
    EXPECT_GT(window.paints, paints) << "the band is painted away";
    // With Alt still held this release would normally draw the line; it draws nothing because the
    // band was dropped before it.
    Run({Release(kLeft, {7, 2}, kAlt)});
    EXPECT_EQ(Shown(), (Rows{"..#gg#.#", "..#gg#.#", "..#gg#.."})) << "no line after the end";
}

// Another picture in the middle of a gesture: the stroke does not go on into
// it and nothing it drew is recorded there.
TEST_F(GestureControllerTest, ANewPictureEndsTheStrokeAndForgetsItsTouch)
{
    Open(kAreas, PencilMode::kOn);
    gestures.pencil().setEraserWidth(5);
    // The last move holds Shift, so a stroke and an eraser outline are both present when the
    // picture is replaced.
    Run({Press(kLeft, {7, 0}), Move({7, 2}), Move({4, 1}, kShift)});
    // Unlike EndGesture, this drops the touch as well. It is called before the new picture is
    // opened, so nothing of the old gesture meets the new pixels.
    gestures.PictureReplaced();
    EXPECT_FALSE(gestures.Touched());
    EXPECT_TRUE(gestures.previews().empty());
    Open(kAreas, PencilMode::kOn);
    // A stroke still running would draw on this move, and a touch still held would be recorded by
    // the release.
    Run({Move({0, 0}), Release(kLeft, {0, 0})});
    EXPECT_EQ(Shown(), kAreas);
    EXPECT_TRUE(window.snapshots.empty());
}

} // namespace
} // namespace kol::test
