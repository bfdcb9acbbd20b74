#include "file_test_support.h"
#include "files/program_folders.h"
#include "mounted_disk.h"
#include "session_test_support.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace kol::test {
namespace {

// A session whose writes of one file, a.gif, are held back as on a slow
// disk until the session waits for them: a wait that is missing leaves the
// write held, and what should have followed it reads or writes before it.
struct HeldWrites {
    const SessionFolder folder;
    const QString held = folder.GuestFile(QStringLiteral("a.gif"));
    Gate gate;
    std::atomic<int> waitsForHeld{0};
    std::unique_ptr<PictureSession> session;

    HeldWrites()
    {
        SessionHooks hooks;
        hooks.beforeWrite = [this](const QString& path) {
            if (SameFile(path, held))
                gate.Wait();
        };
        hooks.waiting = [this](const QString& path) {
            if (path.isEmpty() || SameFile(path, held)) {
                ++waitsForHeld;
                gate.Open();
            }
        };
        session = StartedSession(folder, std::move(hooks));
    }
    // Ends with the gate open, so that no write stays held.
    ~HeldWrites()
    {
        gate.Open();
        session.reset();
    }

    // a.bmp coloured and left for b.bmp: its coloured copy is being written,
    // held back.
    void ColourAndLeaveA()
    {
        FillArea(*session, kInAX, kInY, kRed);
        const SessionOutcome step = session->GoToPicture(1);
        ASSERT_EQ(step.picture, PictureChange::kOpened);
        ASSERT_FALSE(QFileInfo::exists(held)) << "the write is held back";
        ASSERT_EQ(waitsForHeld, 0);
    }
};

// The opening of a file waits for its write: the way back to a.bmp, by a step
// or by opening its coloured copy, finds that copy whole, not the template.
TEST(PictureSessionWrites, AnOpeningOfAFileWaitsForItsWrite)
{
    for (const bool byStep : {true, false}) {
        HeldWrites writes;
        writes.ColourAndLeaveA();
        const SessionOutcome back =
            byStep ? writes.session->GoToPicture(0) : writes.session->Open(writes.held);
        EXPECT_GT(writes.waitsForHeld, 0) << byStep;
        EXPECT_EQ(back.picture, PictureChange::kOpened) << byStep;
        EXPECT_TRUE(back.failures.isEmpty()) << byStep;
        EXPECT_EQ(writes.session->currentFile(), writes.held) << byStep;
        EXPECT_EQ(writes.session->picture().pixel(kInAX, kInY), kRed) << byStep;
    }
}

// A later write of the same file waits for the earlier one, so that the later
// one stays: "Сохранить как..." of b.bmp over a.gif leaves b's white there.
TEST(PictureSessionWrites, AWriteOfAFileWaitsForTheWriteBeforeIt)
{
    HeldWrites writes;
    writes.ColourAndLeaveA();
    const SessionOutcome saved = writes.session->SaveAs(SaveAsKind::ColourGif, writes.held);
    EXPECT_TRUE(saved.done) << saved.reason.toStdString();
    EXPECT_GT(writes.waitsForHeld, 0);
    EXPECT_TRUE(writes.session->FinishWrites().failures.isEmpty());
    EXPECT_EQ(PixelOfGif(writes.held, kInAX, kInY), kWhite);
}

// Closing waits for every write, and the working copy goes.
TEST(PictureSessionWrites, ClosingWaitsForEveryWrite)
{
    HeldWrites writes;
    writes.ColourAndLeaveA();
    const SessionOutcome closed = writes.session->Close();
    EXPECT_GT(writes.waitsForHeld, 0);
    EXPECT_TRUE(closed.failures.isEmpty());
    EXPECT_FALSE(writes.session->WritesPending());
    EXPECT_EQ(PixelOfGif(writes.held, kInAX, kInY), kRed);
    EXPECT_FALSE(QFileInfo::exists(writes.folder.GuestFile(QStringLiteral("TempFile.bmp"))));
}

// On a full disk the write of the picture left fails: the picture comes
// back as the child left it (its colouring, its undo history, its place and
// file), and the reason is given, not shown by the session.
TEST(PictureSessionOnAFullDisk, ThePictureLeftComesBackWhenItsWriteFails)
{
    MountedDisk disk(1024);
    if (!disk.failure().empty())
        GTEST_SKIP() << disk.failure();
    const SessionFolder folder(disk.path());
    std::unique_ptr<PictureSession> session = StartedSession(folder);
    FillArea(*session, kInAX, kInY, kRed);
    ASSERT_TRUE(session->FinishWrites().failures.isEmpty());
    ASSERT_TRUE(disk.Fill());

    const SessionOutcome step = session->GoToPicture(1);
    const SessionOutcome settled = session->FinishWrites();
    EXPECT_EQ(step.picture == PictureChange::kBack || settled.picture == PictureChange::kBack,
              true);
    const QStringList failures = step.failures + settled.failures;
    ASSERT_FALSE(failures.isEmpty());
    EXPECT_TRUE(failures.first().contains(QStringLiteral("на диске нет места")))
        << failures.first().toStdString();
    EXPECT_EQ(session->pictureIndex(), 0);
    EXPECT_EQ(session->currentFile(), folder.GuestFile(QStringLiteral("a.gif")));
    EXPECT_EQ(session->picture().pixel(kInAX, kInY), kRed);
    EXPECT_TRUE(session->undo().UndoEnabled());
    EXPECT_FALSE(session->WritesPending());
}

} // namespace
} // namespace kol::test
