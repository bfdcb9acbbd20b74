#include "files/picture_opening.h"
#include "files/program_folders.h"
#include "session_test_support.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace kol::test {
namespace {

// Going to picture N saves the picture left into its coloured copy, opens
// the user's copy of N when there is one and the template otherwise, and
// makes N the list place; `leaving` runs before the place changes.
TEST(PictureSession, GoesToPictureNAndBackToTheColouringLeft)
{
    const SessionFolder folder;
    std::unique_ptr<PictureSession> session = StartedSession(folder);
    FillArea(*session, kInAX, kInY, kRed);

    int placeWhileLeaving = -1;
    const SessionOutcome there =
        session->GoToPicture(2, [&] { placeWhileLeaving = session->pictureIndex(); });
    EXPECT_TRUE(there.done);
    EXPECT_EQ(there.picture, PictureChange::kOpened);
    EXPECT_EQ(placeWhileLeaving, 0);
    EXPECT_EQ(session->pictureIndex(), 2);
    EXPECT_EQ(session->currentFile(), folder.GuestFile(QStringLiteral("c.gif")));
    EXPECT_EQ(session->picture().pixel(kInAX, kInY), kWhite);
    EXPECT_TRUE(session->FinishWrites().failures.isEmpty());
    EXPECT_EQ(PixelOfGif(folder.GuestFile(QStringLiteral("a.gif")), kInAX, kInY), kRed);

    const SessionOutcome back = session->GoToPicture(0);
    EXPECT_EQ(back.picture, PictureChange::kOpened);
    EXPECT_EQ(session->pictureIndex(), 0);
    EXPECT_EQ(session->picture().pixel(kInAX, kInY), kRed);
    EXPECT_FALSE(session->undo().UndoEnabled()) << "another picture starts a fresh history";
    EXPECT_EQ(session->Caption(), PictureCaption(QStringLiteral("a.gif"), 90, 60));
}

// A step to the picture shown saves it on the spot and opens it again.
TEST(PictureSession, GoingToThePictureShownSavesItThere)
{
    const SessionFolder folder;
    std::unique_ptr<PictureSession> session = StartedSession(folder);
    FillArea(*session, kInBX, kInY, kRed);
    const SessionOutcome same = session->GoToPicture(0);
    EXPECT_TRUE(same.done);
    // On the spot: the file is there before any write on another thread ends.
    EXPECT_EQ(PixelOfGif(folder.GuestFile(QStringLiteral("a.gif")), kInBX, kInY), kRed);
    EXPECT_EQ(session->picture().pixel(kInBX, kInY), kRed);
}

// A save that cannot be made (a folder in the place of the coloured copy)
// stops the step before anything changes, and says why.
TEST(PictureSession, ASaveThatCannotBeMadeStopsTheStep)
{
    const SessionFolder folder;
    std::unique_ptr<PictureSession> session = StartedSession(folder);
    FillArea(*session, kInAX, kInY, kRed);
    ASSERT_TRUE(QDir().mkpath(folder.GuestFile(QStringLiteral("a.gif"))));
    bool left = false;
    const SessionOutcome step = session->GoToPicture(1, [&] { left = true; });
    EXPECT_FALSE(step.done);
    EXPECT_TRUE(step.reason.contains(QStringLiteral("a.gif"))) << step.reason.toStdString();
    EXPECT_EQ(step.picture, PictureChange::kSame);
    EXPECT_FALSE(left);
    EXPECT_EQ(session->pictureIndex(), 0);
    EXPECT_EQ(session->picture().pixel(kInAX, kInY), kRed);
    EXPECT_TRUE(session->undo().UndoEnabled());
}

} // namespace
} // namespace kol::test
