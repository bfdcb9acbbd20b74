/*
 * Checks filling, replacing, copying and picking colours through window points, as a click or a
 * drag would give them. Most cases open a small text picture, select a colour, run one operation
 * and compare the rows, the two brushes, the indicator and the recorded window calls. The brushes
 * of the picture and of the surface have to agree after each copy or pick, so several tests look
 * at both. ReplaceColor, PickColor and SetSelectedColor also have tests that build their own
 * canvas, without the fixture's layout.
 */
#include "colouring_fixture.h"

#include <climits>

namespace kol::test {
namespace {

// The letters r, g and b of the text pictures; there # is outline black, k palette black and a dot
// white.
const Colour kRed = MakeColour(255, 0, 0);
const Colour kGreen = MakeColour(0, 255, 0);
const Colour kBlue = MakeColour(0, 0, 255);

using Rows = std::vector<std::string>;

TEST_F(ColouringTest, ClickFillsTheAreaUnderThePointWithTheSelectedColour)
{
    Open({"..#..", ".g#b.", "..#.."});
    Select(kRed);
    colouring.FillArea(At(0, 0), Replace::kNo);
    EXPECT_EQ(Shown(), (Rows{"rr#..", "rr#b.", "rr#.."}));
    // A plain fill asks nothing of the window, neither a cursor nor a refresh; a replace does
    // both.
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(ColouringTest, ClickOnTheOutlineOrOutsideThePicturePaintsNothing)
{
    const Rows rows = {"..#..", "..#..", "..#.."};
    Open(rows);
    Select(kRed);
    const Rect r = view.PictureRect();
    // The outline, three columns to the left, just past the right edge, and the extreme
    // coordinates, which must be turned away as well when the point is mapped to a pixel. Each is
    // tried with and without replacing.
    for (Point p : {At(2, 1), Point{r.left - 3 * kScale, r.top}, Point{r.right() + 5, r.top + 5},
                    Point{INT_MIN, INT_MAX}}) {
        colouring.FillArea(p, Replace::kNo);
        colouring.FillArea(p, Replace::kYes);
    }
    EXPECT_EQ(Shown(), rows);
}

TEST_F(ColouringTest, PointJustLeftOfThePictureFillsColumnZero)
{
    Open({".#.", ".#."});
    Select(kRed);
    // Half a picture pixel to the left, 50 of 100 window pixels, still counts as column zero,
    // while the three whole pixels of the test above fall outside.
    colouring.FillArea({view.PictureRect().left - kScale / 2, At(0, 0).y}, Replace::kNo);
    EXPECT_EQ(Shown(), (Rows{"r#.", "r#."}));
}

TEST_F(ColouringTest, ShiftClickRecoloursEveryAreaThatHeldTheOldColour)
{
    Open({
        "...#gg#b.#",
        "...#g.#bb#",
        "####..####",
        "b.b#gg#bbb",
        "..b#.g#bbb",
    });
    Select(kRed);
    colouring.FillArea(At(0, 0), Replace::kYes);
    // The old colour is the white under the click. The top right area holds a single white pixel
    // and is painted whole, blue included; the bottom right one is all blue and stays. The middle
    // area is one, joined through the gap in the third row.
    EXPECT_EQ(Shown(), (Rows{
                           "rrr#rr#rr#",
                           "rrr#rr#rr#",
                           "####rr####",
                           "rrr#rr#bbb",
                           "rrr#rr#bbb",
                       }));
    // FillArea sets the replace cursor first; the other three calls are those ReplaceColor makes
    // by itself.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"kReplace", "kBusy", "Refresh", "kNormal"}));
}

TEST_F(ColouringTest, ShiftClickWithTheAreasOwnColourMakesEveryAreaOfItUniform)
{
    // Old and new colour are both red here, yet the work can't be skipped: the green, blue and
    // white pixels sharing an area with a red one must still turn red.
    Open({"rrr#rb#..", "rgr#rr#.r", "#########"});
    Select(kRed);
    colouring.FillArea(At(0, 0), Replace::kYes);
    EXPECT_EQ(Shown(), (Rows{"rrr#rr#rr", "rrr#rr#rr", "#########"}));
}

TEST_F(ColouringTest, ShiftClickOnTheOutlineReplacesNothing)
{
    const Rows rows = {"#..", "#.."};
    Open(rows);
    Select(kRed);
    colouring.FillArea(At(0, 0), Replace::kYes);
    EXPECT_EQ(Shown(), rows);
    // The replace cursor is shown before the colour is looked at; outline black then ends the work
    // before the busy cursor and the refresh.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"kReplace"}));
}

TEST(ReplaceColor, TableOfCases)
{
    struct Case {
        const char* name;
        Rows picture;
        Colour oldColor;
        Colour newColor;
        Rows expected;
    };
    const Case cases[] = {
        {"paints whole areas, other colours inside included",
         {"g.#gg", "gg#gg", "##.##", "b.#.g"},
         kWhite,
         kBlue,
         {"bb#gg", "bb#gg", "##b##", "bb#bb"}},
        {"new colour equal to the old one",
         {"g.#gg", "gg#gg", "##.##", "b.#.g"},
         kWhite,
         kWhite,
         {"..#gg", "..#gg", "##.##", "..#.."}},
        {"outline black is never an old colour",
         {"#.#", "..#"},
         kOutlineBlack,
         kRed,
         {"#.#", "..#"}},
        {"no colour matches no pixel", {"..", ".."}, kNoColour, kRed, {"..", ".."}},
        {"palette black stays an area", {"k#k", "kk#"}, kPaletteBlack, kGreen, {"g#g", "gg#"}},
        {"old colour nowhere in the picture", {"r#b", "..."}, kGreen, kRed, {"r#b", "..."}},
    };
    for (const Case& c : cases) {
        Canvas canvas(FromText(c.picture));
        // A colour that is the new colour of no case, so a brush left changed by the replacing
        // would show below.
        canvas.setBrushColour(kStartColour);
        FakeHost host;
        ReplaceColor(canvas, c.oldColor, c.newColor, host);
        EXPECT_EQ(ToText(canvas.raster()), c.expected) << c.name;
        EXPECT_EQ(canvas.brushColour(), kStartColour) << c.name;
        // Only outline black is turned away before the busy cursor. A colour found nowhere, and
        // kNoColour too, still go through the whole sequence.
        if (c.oldColor != kOutlineBlack)
            EXPECT_EQ(host.calls, (std::vector<std::string>{"kBusy", "Refresh", "kNormal"}));
        else
            EXPECT_TRUE(host.calls.empty());
        // A pixel's top byte must read 0xFF again: one left marked would no longer compare equal
        // to its colour, and later fills would go wrong there.
        for (int y = 0; y < canvas.raster().height(); ++y)
            for (int x = 0; x < canvas.raster().width(); ++x)
                ASSERT_EQ(canvas.raster().row(y)[x] >> 24, 0xFFu) << "a mark was left behind";
    }
}

TEST_F(ColouringTest, ColourCopyCarriesTheDisplayedColourToAnotherArea)
{
    Open({"gg#..#..", "gg#..#.."});
    Select(kRed);
    EXPECT_EQ(colouring.BeginColorCopy(At(0, 0), {}), Touch::kTouched);
    EXPECT_EQ(colouring.CopiedColor(), kGreen);
    EXPECT_EQ(host.indicator, kGreen);
    // The drop falls in columns 3 and 4, which turn green; the white columns 6 and 7 lie behind an
    // outline and stay, as this is a copy without Shift.
    EXPECT_EQ(colouring.FinishColorCopy(At(3, 1), {}), CopyEnd::kPainted);
    EXPECT_EQ(Shown(), (Rows{"gg#gg#..", "gg#gg#.."}));
    // Red was selected before the copy and must be back in both brushes and the indicator, though
    // green was carried and painted.
    EXPECT_EQ(picture.brushColour(), kRed);
    EXPECT_EQ(surface.canvas().brushColour(), kRed);
    EXPECT_EQ(host.indicator, kRed);
    EXPECT_EQ(host.calls.front(), "kCarryColour");
}

TEST_F(ColouringTest, ColourCopyWithShiftRecoloursEveryAreaOfTheTargetColour)
{
    Open({"gg#.b#..", "gg#..#.b", "########", "b.#bb#.."});
    Select(kRed);
    colouring.BeginColorCopy(At(0, 0), {.shift = true});
    EXPECT_EQ(host.calls.front(), "kReplace");
    EXPECT_EQ(colouring.FinishColorCopy(At(3, 0), {.shift = true}), CopyEnd::kPainted);
    // The drop is on white, so each area holding white turns green, blue pixels included; the all
    // blue area at the bottom has no white and stays.
    EXPECT_EQ(Shown(), (Rows{"gg#gg#gg", "gg#gg#gg", "########", "gg#bb#gg"}));
    EXPECT_EQ(picture.brushColour(), kRed) << "a copy never changes the selected colour";
}

TEST_F(ColouringTest, CopyPressOnTheOutlineCarriesOutlineBlack)
{
    Open({".#."});
    // The press isn't refused on the outline, unlike a pick, which leaves the selection alone
    // there.
    colouring.BeginColorCopy(At(1, 0), {});
    EXPECT_EQ(colouring.CopiedColor(), kOutlineBlack);
}

TEST_F(ColouringTest, CopyDroppedOnTheOutlineStopsAndPutsTheSelectionBack)
{
    const Rows rows = {"g#."};
    Open(rows);
    Select(kBlue);
    colouring.BeginColorCopy(At(0, 0), {});
    // Shift is held only at the drop, and even so the outline isn't taken as a colour to replace.
    EXPECT_EQ(colouring.FinishColorCopy(At(1, 0), {.shift = true}), CopyEnd::kStopped);
    EXPECT_EQ(Shown(), rows);
    EXPECT_EQ(picture.brushColour(), kBlue);
    EXPECT_EQ(surface.canvas().brushColour(), kBlue);
    EXPECT_EQ(host.indicator, kBlue);
}

TEST_F(ColouringTest, ReleaseWithCtrlAfterAPlainPressFillsWithTheSelectedColour)
{
    Open({"..#.."});
    Select(kRed);
    // Stands for the plain press: the colour to carry becomes the selected one, so a release that
    // ends as a copy without BeginColorCopy paints red.
    colouring.ResetCopiedColor();
    EXPECT_EQ(colouring.CopiedColor(), kRed);
    EXPECT_EQ(host.indicator, kRed);
    colouring.FinishColorCopy(At(4, 0), {});
    EXPECT_EQ(Shown(), (Rows{"..#rr"}));
}

// A drop outside the picture shown paints nothing, with Shift too: the
// window surface under the bars shows the background colour (here the
// paper's white), which must not count as the colour of the drop's area.
TEST_F(ColouringTest, CopyReleaseOutsideThePicturePaintsNothing)
{
    const Rows rows = {"g.#..", "..#.."};
    Open(rows);
    surface.setBackgroundColour(kWhite);
    // The new background has to be on the surface before the drops, since DisplayedColour reads
    // what was painted there.
    Repaint();
    Select(kBlue);
    const Rect r = view.PictureRect();
    const Rect area = view.PictureArea();
    const struct {
        const char* where;
        Point point;
    } cases[] = {
        {"over the left bar", {area.left - 5, r.top + 10}},
        {"over the top bar", {r.left + 10, area.top - 5}},
        {"over the palette", {area.right() + 5, r.top + 10}},
        {"off the window", {r.left - 2 * kScale, r.top + 10}},
    };
    for (const auto& c : cases) {
        for (const bool shift : {false, true}) {
            colouring.BeginColorCopy(At(0, 0), {.shift = shift, .ctrl = true});
            // Makes sure the trap is set: over the bars and the palette the surface does read
            // white, a colour both areas of the picture hold, so a drop with Shift that believed
            // it would turn them green. Off the window no white is read.
            ASSERT_EQ(surface.DisplayedColour(c.point.x, c.point.y) == kWhite,
                      std::string(c.where) != "off the window");
            // The left bar point lies just 5 window pixels outside the picture area. A copy has to
            // stop there, whereas FillArea takes a point slightly left of the picture as column
            // zero.
            EXPECT_EQ(colouring.FinishColorCopy(c.point, {.shift = shift, .ctrl = true}),
                      CopyEnd::kStopped)
                << c.where << (shift ? " with Shift" : "");
            EXPECT_EQ(Shown(), rows) << c.where << (shift ? " with Shift" : "");
            EXPECT_EQ(picture.brushColour(), kBlue);
            EXPECT_EQ(surface.canvas().brushColour(), kBlue);
            EXPECT_EQ(host.indicator, kBlue);
        }
    }
}

TEST(PickColor, TakesTheDisplayedColourAndMarksItsFirstPaletteEntry)
{
    struct Case {
        const char* name;
        Colour colour;
        int marked;
    };
    FakePalette palette;
    // Entries 18 to 23 are the circles, searched after the squares. Green stands at 19 and 20, so
    // 19 must win; entry 21 repeats the square at 3, which comes first.
    palette.colours[19] = kGreen;
    palette.colours[20] = kGreen;
    palette.colours[21] = MakeColour(0, 128, 0); // the same as a square
    const Case cases[] = {
        {"palette black marks the square Чёрный", kPaletteBlack, 15},
        {"a colour of a square and a circle marks the square", kStartColour, 3},
        {"the first of two circles", kGreen, 19},
        {"a colour no entry has marks nothing", MakeColour(7, 7, 7), -1},
    };
    // The palette is shared by the cases in this order: the last one must find the mark of entry
    // 19 cleared to -1, not left over.
    for (const Case& c : cases) {
        Canvas picture(FromText({"...", "..."}));
        picture.raster().setPixel(1, 0, c.colour);
        Surface surface;
        surface.Resize({3, 2});
        // Three pixels wider than the surface on each side, 9 = 3 + 6 and 8 = 2 + 6, so the frame
        // falls outside and surface point (1, 0) shows picture pixel (1, 0).
        surface.PaintPicture(picture.raster(), {-3, -3, 9, 8});
        FakeHost host;
        ViewGeometry view;
        Colouring colouring(picture, surface, view, host);
        colouring.PickColor({1, 0}, palette);
        EXPECT_EQ(picture.brushColour(), c.colour) << c.name;
        EXPECT_EQ(surface.canvas().brushColour(), c.colour) << c.name;
        EXPECT_EQ(host.indicator, c.colour) << c.name;
        EXPECT_EQ(palette.marked, c.marked) << c.name;
        EXPECT_EQ(host.calls.front(), "kPick") << c.name;
    }
}

TEST_F(ColouringTest, PickOnTheFrameOrTheBackgroundTakesThatColour)
{
    Open({"..", ".."});
    FakePalette palette;
    const Rect r = view.PictureRect();
    // Two pixels in from the left edge is still the frame, which is drawn inside PictureRect.
    colouring.PickColor({r.left + 2, r.top + 20}, palette);
    EXPECT_EQ(picture.brushColour(), kFrameGrey);
    EXPECT_EQ(palette.marked, 13) << "the square Серый";
    surface.setBackgroundColour(MakeColour(9, 8, 7));
    Repaint();
    colouring.PickColor({r.left - 5, r.top - 5}, palette);
    EXPECT_EQ(picture.brushColour(), MakeColour(9, 8, 7));
    EXPECT_EQ(picture.raster(), FromText({"..", ".."})) << "a pick never paints";
}

TEST_F(ColouringTest, PickOnOutlineBlackOrOutsideTheSurfaceChangesNothing)
{
    Open({"#."});
    Select(kRed);
    FakePalette palette;
    colouring.PickColor(At(0, 0), palette);
    colouring.PickColor({-5, -5}, palette);
    EXPECT_EQ(picture.brushColour(), kRed);
    // Both picks are refused before anything is touched: the marks aren't cleared and no pick
    // cursor is shown, so the palette keeps showing the selection.
    EXPECT_EQ(palette.clears, 0);
    EXPECT_TRUE(host.calls.empty());
}

// The eraser outline and the rubber band show inverted over the picture; the
// copy and the pick look through them.
TEST_F(ColouringTest, CopyAndPickTakeThePicturesOwnColourUnderAPreview)
{
    const Colour kCyan = MakeColour(0, 255, 255);
    struct Case {
        const char* name;
        char under;   // the picture pixel under the preview
        bool outline; // the eraser outline, else a rubber band
        Colour shown; // what the surface shows there
        Colour taken; // what the copy carries and the pick selects
    };
    // Shown is the inverse of the pixel below: red (255, 0, 0) gives cyan (0, 255, 255). In the
    // last case white is shown as outline black, so reading the surface alone would carry black
    // and make the pick refuse.
    const Case cases[] = {
        {"outline over red", 'r', true, kCyan, kRed},
        {"outline over outline black", '#', true, kWhite, kOutlineBlack},
        {"band over white", '.', false, kOutlineBlack, kWhite},
    };
    for (const Case& c : cases) {
        const std::string row(7, c.under);
        Open(Rows(7, row));
        Select(kBlue);
        pencil.setEraserWidth(5);
        // Moving with Shift shows the eraser outline without a stroke begun; Alt needs a press
        // first, then stretches the band along row 3, across the pixel tested.
        if (c.outline) {
            pencil.StrokeMove({.shift = true}, PencilMode::kOn, At(3, 3));
        } else {
            pencil.BeginStroke(At(0, 3), {.alt = true});
            pencil.StrokeMove({.alt = true}, PencilMode::kOn, At(6, 3));
        }
        Repaint();
        const Raster withPreview = picture.raster();
        EXPECT_EQ(withPreview, FromText(Rows(7, row))) << c.name << ": shown over the picture";
        const Point p = At(3, 3);
        // Without this the case could pass with no preview over the point at all.
        ASSERT_EQ(surface.DisplayedColour(p.x, p.y), c.shown) << c.name;

        colouring.BeginColorCopy(p, {.shift = true, .ctrl = true});
        EXPECT_EQ(colouring.CopiedColor(), c.taken) << c.name;
        FakePalette palette;
        colouring.PickColor(p, palette);
        // A pick of outline black is refused, so blue stays selected; that also shows that the
        // copy's press alone leaves the picture's brush as it was.
        EXPECT_EQ(picture.brushColour(), c.taken == kOutlineBlack ? kBlue : c.taken) << c.name;
        EXPECT_EQ(picture.raster(), withPreview) << c.name << ": the preview is still shown";
        EXPECT_EQ(surface.DisplayedColour(p.x, p.y), c.shown) << c.name;
        // Pencil and surface serve all the cases, so a preview left on would be painted over the
        // next picture.
        pencil.EndStroke();
        pencil.HideEraserOutline();
    }
}

TEST(SetSelectedColor, WritesBothBrushesThenTheIndicator)
{
    Canvas picture;
    Surface surface;
    FakeHost host;
    SetSelectedColor(picture, surface, host, kBlue);
    EXPECT_EQ(picture.brushColour(), kBlue);
    EXPECT_EQ(surface.canvas().brushColour(), kBlue);
    // Selecting a colour changes no pixel, so neither a refresh nor a cursor is asked for.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Indicator"}));
    EXPECT_EQ(host.indicator, kBlue);
}

} // namespace
} // namespace kol::test
