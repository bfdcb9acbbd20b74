#include "core/canvas.h"
#include "core/undo_ring.h"
#include "pixel_picture.h"

#include <array>
#include <gtest/gtest.h>
#include <random>

namespace kol {
namespace {

// A picture that says which change it shows: pixel (0, 0) holds the change number.
Raster State(int change)
{
    Raster raster(6, 4);
    raster.setPixel(0, 0, static_cast<Colour>(change));
    raster.setPixel(change % 6, 3, kOutlineBlack);
    return raster;
}

int ChangeShown(const Raster& raster)
{
    return static_cast<int>(raster.pixel(0, 0));
}

class UndoRingTest : public testing::Test {
protected:
    // Opening: UndoIndex = -1, then the opened picture is recorded.
    void Open()
    {
        picture = State(0);
        ring.ResetUndoIndex();
        ring.RecordUndoPicture(picture);
    }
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
    for (int n = 1; n <= 25; ++n)
        Change(n);
    EXPECT_EQ(ring.UndoIndex(), 19);
    EXPECT_EQ(ring.RedoLimit(), 19);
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
    canvas.raster() = State(1);
    ring.RecordUndoPicture(canvas.raster());
    ring.Undo(canvas.raster());
    EXPECT_EQ(canvas.raster(), State(0));
    EXPECT_EQ(canvas.brushColour(), MakeColour(1, 2, 3));
}

TEST_F(UndoRingTest, SnapshotsOfOtherSizesComeBackWithTheirSize)
{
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
    std::array<Raster, UndoRing::kSlots> slots;
    int undoIndex = -1;
    int redoLimit = -1;
    bool undoEnabled = false;
    bool redoEnabled = false;

    void Record(const Raster& raster)
    {
        if (undoIndex >= 19) {
            std::rotate(slots.begin(), slots.begin() + 1, slots.end());
            slots[19] = raster;
            undoIndex = redoLimit = 19;
        } else {
            slots[++undoIndex] = raster;
            redoLimit = undoIndex;
        }
        undoEnabled = undoIndex > 0;
        redoEnabled = false;
    }
    void Undo(Raster& raster)
    {
        if (undoIndex >= 0)
            --undoIndex;
        if (undoIndex >= 0)
            raster = slots[undoIndex];
        if (undoIndex <= 0)
            undoEnabled = false;
        redoEnabled = true;
    }
    void Redo(Raster& raster)
    {
        if (undoIndex < redoLimit)
            ++undoIndex;
        if (undoIndex >= 0)
            raster = slots[undoIndex];
        if (undoIndex == redoLimit)
            redoEnabled = false;
        undoEnabled = true;
    }
};

TEST(UndoRing, FollowsTheFullCopyRingThroughRandomEditing)
{
    std::mt19937 random(23);
    UndoRing ring;
    ReferenceRing reference;
    Raster picture(9, 7);
    Raster expected = picture;
    for (int step = 0; step < 5000; ++step) {
        const int action = random() % 100;
        if (action < 40) {
            // Colour a few pixels, now and then a whole row or a new size.
            if (random() % 50 == 0)
                picture.reset(1 + random() % 12, 1 + random() % 9, random() & 0xFFFFFF);
            const int count = 1 + random() % 12;
            for (int i = 0; i < count && !picture.empty(); ++i)
                picture.setPixel(random() % picture.width(), random() % picture.height(),
                                 random() % 3 == 0 ? kWhite : random() & 0xFFFFFF);
            expected = picture;
        } else if (action < 70) {
            ring.RecordUndoPicture(picture);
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
        ASSERT_EQ(picture, expected) << "step " << step;
        ASSERT_EQ(ring.UndoIndex(), reference.undoIndex) << "step " << step;
        ASSERT_EQ(ring.RedoLimit(), reference.redoLimit) << "step " << step;
        ASSERT_EQ(ring.UndoEnabled(), reference.undoEnabled) << "step " << step;
        ASSERT_EQ(ring.RedoEnabled(), reference.redoEnabled) << "step " << step;
    }
}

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
        ring.RecordUndoPicture(picture.raster());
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
