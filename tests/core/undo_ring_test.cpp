#include "core/canvas.h"
#include "core/flood_fill.h"
#include "core/undo_ring.h"
#include "line_pictures.h"
#include "pixel_picture.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <random>

namespace kol {
namespace {

// A picture that says which change it shows: pixel (0, 0) holds the change number.
Raster State(int change)
{
    // The black mark in the bottom row moves with change % 6, so consecutive states differ in two
    // separate rows: State(7) holds 7 at (0, 0) and black at (1, 3). A restore that misses one of
    // the rows fails the comparison.
    Raster raster(6, 4);
    raster.setPixel(0, 0, static_cast<Colour>(change));
    raster.setPixel(change % 6, 3, kOutlineBlack);
    return raster;
}

int ChangeShown(const Raster& raster)
{
    return static_cast<int>(raster.pixel(0, 0));
}

// The picture member stands for the live picture: the ring records it and writes restored
// snapshots back into it. After Open and n calls of Change the ring is at index n, as long as n
// stays below 20.
class UndoRingTest : public testing::Test {
protected:
    // Opening: UndoIndex = -1, then the opened picture is recorded.
    void Open()
    {
        picture = State(0);
        // The reset has to come before the record, so that the opened picture lands in slot 0
        // whatever the ring held before.
        ring.ResetUndoIndex();
        ring.RecordUndoPicture(picture);
    }
    // The picture is replaced first and recorded second, so the current slot matches what is shown
    // and an undo goes to the slot before it.
    void Change(int n)
    {
        picture = State(n);
        ring.RecordUndoPicture(picture);
    }

    Raster picture;
    UndoRing ring;
};

TEST_F(UndoRingTest, StartsEmptyWithBothActionsOff)
{
    EXPECT_EQ(ring.UndoIndex(), -1);
    EXPECT_EQ(ring.RedoLimit(), -1);
    EXPECT_FALSE(ring.UndoEnabled());
    EXPECT_FALSE(ring.RedoEnabled());
}

TEST_F(UndoRingTest, OpeningRecordsTheFirstSnapshotWithBothActionsOff)
{
    Open();
    EXPECT_EQ(ring.UndoIndex(), 0);
    EXPECT_EQ(ring.RedoLimit(), 0);
    EXPECT_FALSE(ring.UndoEnabled());
    EXPECT_FALSE(ring.RedoEnabled());
}

TEST_F(UndoRingTest, OneChangeUndoneAndRedone)
{
    Open();
    Change(1);
    EXPECT_TRUE(ring.UndoEnabled());
    ring.Undo(picture);
    EXPECT_EQ(ChangeShown(picture), 0);
    EXPECT_EQ(picture, State(0));
    EXPECT_FALSE(ring.UndoEnabled());
    EXPECT_TRUE(ring.RedoEnabled());
    ring.Redo(picture);
    EXPECT_EQ(picture, State(1));
    EXPECT_FALSE(ring.RedoEnabled());
    EXPECT_TRUE(ring.UndoEnabled());
}

TEST_F(UndoRingTest, ChangeAfterUndoDropsTheRedoTail)
{
    Open();
    Change(1);
    Change(2);
    Change(3);
    // Two undos lead from index 3 to index 1. The next record then takes slot 2, where change 2
    // was, and change 3 can no longer be reached.
    ring.Undo(picture);
    ring.Undo(picture);
    EXPECT_EQ(ChangeShown(picture), 1);
    Change(4);
    EXPECT_EQ(ring.UndoIndex(), 2);
    EXPECT_EQ(ring.RedoLimit(), 2);
    EXPECT_FALSE(ring.RedoEnabled());
    ring.Undo(picture);
    EXPECT_EQ(ChangeShown(picture), 1);
    ring.Redo(picture);
    EXPECT_EQ(ChangeShown(picture), 4);
}

TEST_F(UndoRingTest, FullRingDropsTheOldestSnapshots)
{
    Open();
    // With the opening this makes 26 records for 20 slots, so states 0 to 5 fall out and slots 0
    // to 19 hold states 6 to 25.
    for (int n = 1; n <= 25; ++n)
        Change(n);
    EXPECT_EQ(ring.UndoIndex(), 19);
    EXPECT_EQ(ring.RedoLimit(), 19);
    // From index 19, nineteen undos reach slot 0, the oldest snapshot still held.
    for (int i = 0; i < 19; ++i)
        ring.Undo(picture);
    EXPECT_EQ(picture, State(6));
    EXPECT_EQ(ring.UndoIndex(), 0);
    EXPECT_FALSE(ring.UndoEnabled());
    EXPECT_TRUE(ring.RedoEnabled()) << "redo is there although undo is off";
    for (int i = 0; i < 19; ++i)
        ring.Redo(picture);
    EXPECT_EQ(picture, State(25));
    EXPECT_FALSE(ring.RedoEnabled());
}

TEST_F(UndoRingTest, UndoBelowTheFirstSnapshotRestoresNothingAndRedoComesBack)
{
    Open();
    Change(1);
    ring.Undo(picture);
    // State(7) was not recorded, so if the undo wrote a snapshot into the picture, the comparison
    // below would show it.
    picture = State(7);
    ring.Undo(picture);
    EXPECT_EQ(ring.UndoIndex(), -1);
    EXPECT_EQ(picture, State(7)) << "slot -1 restores nothing";
    ring.Redo(picture);
    EXPECT_EQ(ring.UndoIndex(), 0);
    EXPECT_EQ(picture, State(0));
}

TEST_F(UndoRingTest, RestoreOutsideTheSnapshotsDoesNothing)
{
    Open();
    Change(1);
    picture = State(9);
    // The filled slots are 0 and 1. The indexes tried are the one before the first slot, the first
    // unfilled one, the last slot of the ring, the first past its end and one far outside.
    for (int index : {-1, 2, 19, 20, 1000})
        ring.RestoreUndoPicture(index, picture);
    EXPECT_EQ(picture, State(9));
    ring.RestoreUndoPicture(0, picture);
    EXPECT_EQ(picture, State(0));
}

TEST_F(UndoRingTest, UndoKeepsTheSelectedColour)
{
    Canvas canvas(State(0));
    canvas.setBrushColour(MakeColour(1, 2, 3));
    ring.ResetUndoIndex();
    ring.RecordUndoPicture(canvas.raster());
    // The raster is replaced inside the canvas, and the ring is handed just that raster, so the
    // brush colour has to survive the undo.
    canvas.raster() = State(1);
    ring.RecordUndoPicture(canvas.raster());
    ring.Undo(canvas.raster());
    EXPECT_EQ(canvas.raster(), State(0));
    EXPECT_EQ(canvas.brushColour(), MakeColour(1, 2, 3));
}

TEST_F(UndoRingTest, SnapshotsOfOtherSizesComeBackWithTheirSize)
{
    // The snapshots measure 2 x 2, 7 x 2 and nothing at all, so a restore must set the size as
    // well as the pixels, growing and shrinking the target.
    const Raster small = test::FromText({"r#", ".b"});
    const Raster wide = test::FromText({"..##..r", "bb..##."});
    ring.ResetUndoIndex();
    ring.RecordUndoPicture(small);
    ring.RecordUndoPicture(wide);
    ring.RecordUndoPicture(Raster());
    ring.Undo(picture);
    EXPECT_EQ(picture, wide);
    ring.Undo(picture);
    EXPECT_EQ(picture, small);
    ring.Redo(picture);
    ring.Redo(picture);
    EXPECT_TRUE(picture.empty());
}

// The ring as the program's design describes it: 20 full copies.
struct ReferenceRing {
    // The slots are plain copies, which keeps this model simple enough to judge the real ring by.
    // The 19 in Record is the last index and has to follow kSlots if that changes.
    std::array<Raster, UndoRing::kSlots> slots;
    int undoIndex = -1;
    int redoLimit = -1;
    bool undoEnabled = false;
    bool redoEnabled = false;

    void Record(const Raster& raster)
    {
        if (undoIndex >= 19) {
            // The rotation moves the oldest picture from slot 0 to slot 19, where the new one
            // overwrites it. The others move down by one and keep their order.
            std::rotate(slots.begin(), slots.begin() + 1, slots.end());
            slots[19] = raster;
            undoIndex = redoLimit = 19;
        } else {
            slots[++undoIndex] = raster;
            // Pulling the limit back to the new index is what drops the redo tail: a record at
            // index 1 with limit 3 leaves both at 2.
            redoLimit = undoIndex;
        }
        undoEnabled = undoIndex > 0;
        redoEnabled = false;
    }
    void Undo(Raster& raster)
    {
        // The index may step from 0 to -1, but no lower. At -1 the raster is left as it is, and
        // the next redo returns to slot 0.
        if (undoIndex >= 0)
            --undoIndex;
        if (undoIndex >= 0)
            raster = slots[undoIndex];
        if (undoIndex <= 0)
            undoEnabled = false;
        // Redo is switched on even when the index did not move. The flags follow the calls made
        // and are not worked out from index and limit.
        redoEnabled = true;
    }
    void Redo(Raster& raster)
    {
        // At the limit the index stays, yet the slot is still copied out, so a picture changed
        // without a record goes back to its last snapshot.
        if (undoIndex < redoLimit)
            ++undoIndex;
        if (undoIndex >= 0)
            raster = slots[undoIndex];
        if (undoIndex == redoLimit)
            redoEnabled = false;
        // Undo is switched on whatever the index is, so a redo from -1 to 0 leaves it on, while a
        // record into slot 0 leaves it off.
        undoEnabled = true;
    }
};

// Random editing: changes, records, undos, redos and openings, each checked
// against the ring of full copies. The changes are those of colouring (fills,
// replacements, pencil strokes) on pictures of fine line work, and, on a
// plain picture, scattered pixels and new sizes. Now and then the ring is
// handed a copy of the picture instead of the picture itself, or the picture
// is changed without a record before an undo. The ring has helpers of its
// own, so that the changes of many rows are coded side by side on any
// machine, in stretches that do not divide the rows evenly.
struct EditingCase {
    const char* name;
    Raster (*picture)();
    bool resizes;
};

void EditAtRandom(Canvas& canvas, std::mt19937& random, bool resizes)
{
    Raster& picture = canvas.raster();
    // Of ten kinds, 0 to 3 flood an area, 4 replaces a colour everywhere it occurs, 5 and 6 draw a
    // stroke, and 7 to 9 scatter 1 to 12 pixels.
    const int kind = random() % 10;
    if (resizes && random() % 50 == 0)
        picture.reset(1 + random() % 12, 1 + random() % 9, random() & 0xFFFFFF);
    // Without pixels the remainders below would divide by zero.
    if (picture.empty())
        return;
    const int x = random() % picture.width();
    const int y = random() % picture.height();
    // One colour in three is white, so that filled areas are also cleared again and later fills
    // find white ones.
    const Colour colour = random() % 3 == 0 ? kWhite : random() & 0xFFFFFF;
    if (kind < 4) {
        canvas.setBrushColour(colour);
        canvas.FloodFill(x, y);
    } else if (kind < 5) {
        FillScratch scratch;
        FillAreasHolding(picture, picture.pixel(x, y), colour, scratch);
    } else if (kind < 7) {
        canvas.setPenColour(random() % 2 == 0 ? kOutlineBlack : kWhite);
        canvas.setPenWidth(1 + random() % 5);
        canvas.MoveTo(x, y);
        canvas.LineTo(random() % picture.width(), random() % picture.height());
    } else {
        const int count = 1 + random() % 12;
        for (int i = 0; i < count; ++i)
            picture.setPixel(random() % picture.width(), random() % picture.height(), colour);
    }
}

TEST(UndoRing, FollowsTheFullCopyRingThroughRandomEditing)
{
    const EditingCase cases[] = {
        {"plain", [] { return Raster(9, 7); }, true},
        {"maze", [] { return test::MazePicture(65, 3, 1); }, false},
        {"large maze", [] { return test::MazePicture(101, 2, 7); }, false},
        {"comb", [] { return test::CombPicture(64, 4); }, false},
        {"noise", [] { return test::NoisePicture(40, 0.4, 3); }, false},
    };
    for (const EditingCase& c : cases) {
        std::mt19937 random(23);
        RowWorkers workers(3);
        UndoRing ring(workers);
        ReferenceRing reference;
        Canvas canvas(c.picture());
        Raster& picture = canvas.raster();
        Raster expected = picture;
        for (int step = 0; step < 3000; ++step) {
            const int action = random() % 100;
            if (action < 40) {
                EditAtRandom(canvas, random, c.resizes);
                expected = picture;
            } else if (action < 70) {
                // The window hands the ring what the last fill wrote; the
                // ring takes it only when nothing else wrote since.
                RasterChange* known = random() % 4 == 0 ? nullptr : &canvas.lastFillChange();
                if (random() % 20 == 0)
                    ring.RecordUndoPicture(Raster(picture), known);
                else
                    ring.RecordUndoPicture(picture, known);
                reference.Record(picture);
            } else if (action < 85) {
                ring.Undo(picture);
                reference.Undo(expected);
            } else if (action < 98) {
                ring.Redo(picture);
                reference.Redo(expected);
            } else {
                ring.ResetUndoIndex();
                reference.undoIndex = -1;
                ring.RecordUndoPicture(picture);
                reference.Record(picture);
            }
            ASSERT_EQ(picture, expected) << c.name << ", step " << step;
            ASSERT_EQ(ring.UndoIndex(), reference.undoIndex) << c.name << ", step " << step;
            ASSERT_EQ(ring.RedoLimit(), reference.redoLimit) << c.name << ", step " << step;
            ASSERT_EQ(ring.UndoEnabled(), reference.undoEnabled) << c.name << ", step " << step;
            ASSERT_EQ(ring.RedoEnabled(), reference.redoEnabled) << c.name << ", step " << step;
        }
    }
}

// A fill codes what it wrote, and the ring takes that as its snapshot (and
// the change is emptied) only when it tells everything written into the
// picture since the ring last saw it; otherwise the ring compares the rows.
// Either way undo and redo give back the pictures.
TEST(UndoRing, TakesAFillsChangeOnlyWhenNothingElseWroteSince)
{
    struct Case {
        const char* name;
        bool taken;
        void (*between)(Canvas& canvas, Raster& other);
    };
    const Case cases[] = {
        {"nothing between", true, [](Canvas&, Raster&) {}},
        {"a pixel written after the fill", false,
         [](Canvas& canvas, Raster&) { canvas.setPixel(0, 0, kPaletteBlack); }},
        {"a pixel written before the fill", false,
         [](Canvas& canvas, Raster&) {
             canvas.setPixel(0, 0, kPaletteBlack);
             canvas.setBrushColour(MakeColour(255, 0, 0));
             canvas.FloodFill(1, 1);
         }},
        {"a second fill", false,
         [](Canvas& canvas, Raster&) {
             canvas.setBrushColour(MakeColour(255, 0, 0));
             canvas.FloodFill(1, 1);
         }},
        {"another picture recorded", false,
         [](Canvas& canvas, Raster& other) { other = canvas.raster(); }},
    };
    for (const Case& c : cases) {
        Canvas canvas(test::MazePicture(64, 4, 2));
        Raster other;
        UndoRing ring;
        ring.ResetUndoIndex();
        ring.RecordUndoPicture(canvas.raster());
        const Raster opened = canvas.raster();
        canvas.setBrushColour(MakeColour(0, 0, 255));
        canvas.FloodFill(1, 1);
        c.between(canvas, other);
        const Raster& recorded = other.empty() ? canvas.raster() : other;
        const Raster changed = recorded;
        ring.RecordUndoPicture(recorded, &canvas.lastFillChange());
        EXPECT_EQ(canvas.lastFillChange().raster == nullptr, c.taken) << c.name;
        Raster shown = changed;
        ring.Undo(shown);
        EXPECT_EQ(shown, opened) << c.name;
        ring.Redo(shown);
        EXPECT_EQ(shown, changed) << c.name;
    }
}

// A raster made where the one the ring saw last was, with as many writes,
// is another picture all the same: its fill's change is no snapshot of it.
TEST(UndoRing, AFillOfANewPictureInTheOldOnesPlaceIsNoChangeOfTheOld)
{
    std::optional<Raster> picture;
    picture.emplace(test::MazePicture(64, 4, 2));
    UndoRing ring;
    ring.ResetUndoIndex();
    ring.RecordUndoPicture(*picture);
    const Raster first = *picture;
    picture.reset();
    picture.emplace(test::MazePicture(64, 4, 7));
    FillScratch scratch;
    BorderFill(*picture, 1, 1, MakeColour(0, 0, 255), scratch);
    const Raster filled = *picture;
    ring.RecordUndoPicture(*picture, &scratch.change);
    ring.Undo(*picture);
    EXPECT_EQ(*picture, first);
    ring.Redo(*picture);
    EXPECT_EQ(*picture, filled);
}

// The first white pixel at or after (x, y) in reading order, for a seed in
// an area not coloured yet.
Point NextWhite(const Raster& raster, int from)
{
    // The search wraps round at the end, so it looks at each pixel once. With no white pixel, or
    // no pixels at all, the result is (0, 0).
    const int count = raster.width() * raster.height();
    for (int i = 0; i < count; ++i) {
        const int at = (from + i) % count;
        if (raster.pixel(at % raster.width(), at / raster.width()) == kWhite)
            return {at % raster.width(), at / raster.width()};
    }
    return {0, 0};
}

// Colouring work stays near one picture on every kind of line work: twenty
// fills of different areas, a Shift replacement and pencil strokes.
TEST(UndoRing, ColouringFineLineWorkStaysNearOnePicture)
{
    const int side = 1024;
    const std::pair<const char*, Raster> pictures[] = {
        {"maze", test::MazePicture(side, 20, 4)},
        {"comb", test::CombPicture(side, 20)},
        {"noise", test::NoisePicture(side, 0.4, 5)},
        {"spiral", test::SpiralPicture(side)},
    };
    for (const auto& [name, start] : pictures) {
        Canvas canvas{Raster(start)};
        UndoRing ring;
        ring.ResetUndoIndex();
        ring.RecordUndoPicture(canvas.raster());
        for (int step = 1; step <= 25; ++step) {
            canvas.setBrushColour(MakeColour(step * 37, 255 - step * 11, step * 5));
            if (step == 21) {
                FillScratch scratch;
                FillAreasHolding(canvas.raster(), canvas.raster().pixel(0, 1), kPaletteBlack,
                                 scratch);
            } else if (step > 21) {
                canvas.setPenColour(kOutlineBlack);
                canvas.setPenWidth(step - 20);
                canvas.MoveTo(step * 30, 10);
                canvas.LineTo(side - step * 20, side - 10);
            } else {
                const Point seed = NextWhite(canvas.raster(), step * side * side / 21);
                canvas.FloodFill(seed.x, seed.y);
            }
            ring.RecordUndoPicture(canvas.raster(), &canvas.lastFillChange());
            EXPECT_LE(ring.MemoryBytes(), canvas.raster().byteSize() * 3 / 2)
                << name << ", step " << step;
        }
    }
}

// However the picture changes, the ring holds no more than its 20 pictures
// (and a few words a row).
TEST(UndoRing, NeverHoldsMoreThanTwentyPictures)
{
    const int side = 256;
    Raster picture(side, side);
    std::mt19937 random(9);
    UndoRing ring;
    ring.ResetUndoIndex();
    for (int step = 0; step < 25; ++step) {
        // Fresh noise in each pixel leaves almost nothing in common between two snapshots, the
        // worst case for storing just the differences.
        for (std::size_t i = 0; i < picture.pixelCount(); ++i)
            picture.data()[i] = kOpaque | (random() & 0xFFFFFF);
        ring.RecordUndoPicture(picture);
    }
    const std::size_t perRow = 32;
    EXPECT_LE(ring.MemoryBytes(), UndoRing::kSlots * (picture.byteSize() + side * perRow));
}

// Keeps one number per state instead of a 4096 x 4096 copy. The size is mixed in first, so the
// same pixels in another shape give another start value, and the multiplication makes the order of
// pixels count.
std::uint64_t Hash(const Raster& raster)
{
    std::uint64_t h = 1469598103934665603ull ^ raster.width() ^
                      (static_cast<std::uint64_t>(raster.height()) << 32);
    for (std::size_t i = 0; i < raster.pixelCount(); ++i)
        h = (h ^ raster.data()[i]) * 1099511628211ull;
    return h;
}

TEST(UndoRing, TwentySnapshotsOfOrdinaryColouringStayCompact)
{
    // A 4096 x 4096 template: a grid of 256 areas, one of them with grey
    // anti-aliasing dots, coloured one area per step.
    const int side = 4096;
    Canvas picture(Raster(side, side));
    for (int i = 0; i < side; i += 256) {
        picture.MoveTo(i, 0);
        picture.LineTo(i, side);
        picture.MoveTo(0, i);
        picture.LineTo(side, i);
    }
    std::mt19937 random(5);
    for (int n = 0; n < 20000; ++n)
        picture.setPixel(257 + random() % 254, 257 + random() % 254, MakeColour(200, 200, 200));

    UndoRing ring;
    ring.ResetUndoIndex();
    ring.RecordUndoPicture(picture.raster());
    std::vector<std::uint64_t> states{Hash(picture.raster())};
    for (int step = 1; step < 20; ++step) {
        picture.setBrushColour(MakeColour(step * 12, 255 - step * 9, step * 5));
        const int cell = step % 2 == 0 ? step * 37 % 256 : 17;
        picture.FloodFill((cell % 16) * 256 + 100, (cell / 16) * 256 + 100);
        ring.RecordUndoPicture(picture.raster(), &picture.lastFillChange());
        states.push_back(Hash(picture.raster()));
    }
    EXPECT_LE(ring.MemoryBytes(), 4 * picture.raster().byteSize());
    for (int step = 18; step >= 0; --step) {
        ring.Undo(picture.raster());
        ASSERT_EQ(Hash(picture.raster()), states[step]) << "undo to step " << step;
    }
    for (int step = 1; step < 20; ++step) {
        ring.Redo(picture.raster());
        ASSERT_EQ(Hash(picture.raster()), states[step]) << "redo to step " << step;
    }
}

} // namespace
} // namespace kol
