// The writes the session leaves to threads of their own (the coloured copy of
// the picture left at a step, the working copy of the picture opened), the
// order they keep, and the picture left, kept until its write has reached
// the disk.
#include "files/picture_opening.h"
#include "files/picture_saving.h"
#include "files/program_folders.h"
#include "session/picture_session.h"

#include <utility>

namespace kol {

// A write of a file waits for an earlier write of it still running, so that
// the later one is the one that stays.
void PictureSession::StartWrite(const QString& path, BackgroundWrites::Write write,
                                SessionOutcome& outcome)
{
    WaitFor(path, outcome);
    writes_.Start(
        path,
        [path, write = std::move(write), beforeWrite = hooks_.beforeWrite](QString* error) {
            if (beforeWrite)
                beforeWrite(path);
            return write(error);
        },
        hooks_.writeEnded);
}

void PictureSession::StartSave(const QString& target, std::shared_ptr<const Raster> picture,
                               SessionOutcome& outcome)
{
    StartWrite(
        target,
        [picture, currentFile = currentFile_, folder = programFolder_,
         user = user_.folder](QString* error) {
            return SaveColouredCopy(*picture, currentFile, folder, user, error);
        },
        outcome);
}

// The working copy TempFile.bmp of the picture just opened, which only this
// program reads, is written on a thread of its own from the session's own
// picture, lent to it: nobody waits for it nor copies the picture, and a
// change of the picture waits until the write has read it.
void PictureSession::WriteWorkingCopyInBackground(SessionOutcome& outcome)
{
    const PictureFolders folders{programFolder_, user_.folder};
    // The working copy of the picture before is written before this one;
    // that picture is left, so how its write went is of no account.
    WaitQuietly(WorkingCopy());
    StartWrite(
        WorkingCopy(),
        [picture = canvas_.raster().Lend(), folders](QString* error) mutable {
            return WriteWorkingCopy(std::move(picture), folders, error);
        },
        outcome);
}

// Waits for the writes of path (of every file when empty). A wait for the
// coloured copy of the picture left settles it: the picture comes back when
// its write failed.
void PictureSession::WaitFor(const QString& path, SessionOutcome& outcome)
{
    if (left_ && (path.isEmpty() || SameFile(path, left_->colouredCopy)))
        SettleLeftOrSay(outcome);
    TellWaiting(path);
    QString error;
    if (!writes_.Finish(path, &error))
        outcome.failures << error;
}

// A wait for a write of which nothing is told: it was for a picture given up.
void PictureSession::WaitQuietly(const QString& path)
{
    TellWaiting(path);
    writes_.Finish(path, nullptr);
}

void PictureSession::TellWaiting(const QString& path) const
{
    const bool running = path.isEmpty() ? writes_.Busy() : !writes_.Ended(path);
    if (hooks_.waiting && running)
        hooks_.waiting(path);
}

// The picture left at a step is kept until its write is on the disk, unless
// a picture left earlier still is: then the picture shown is unchanged since
// it opened, so nothing of it can be lost, and it is only written.
void PictureSession::LeavePicture(const QString& colouredCopy, int pictureIndex,
                                  SessionOutcome& outcome)
{
    if (left_) {
        left_->passedOver.append(colouredCopy);
        StartSave(colouredCopy, std::make_shared<const Raster>(std::move(canvas_.raster())),
                  outcome);
        return;
    }
    // The picture and its undo ring go aside as they are, no copy made; the
    // coloured copy is written from that same raster, which the write alone
    // holds: freed on its thread once on the disk, handed back when the write
    // fails (or throws).
    LeftPicture left;
    left.colouredCopy = colouredCopy;
    left.returned = std::make_shared<Raster>();
    left.undo = std::exchange(undo_, UndoRing());
    left.currentFile = currentFile_;
    left.pictureIndex = pictureIndex;
    StartWrite(
        colouredCopy,
        [picture = std::make_shared<Raster>(std::move(canvas_.raster())), returned = left.returned,
         currentFile = currentFile_, folder = programFolder_,
         user = user_.folder](QString* error) mutable {
            bool saved = false;
            try {
                saved = SaveColouredCopy(*picture, currentFile, folder, user, error);
            } catch (...) {
                *returned = std::move(*picture);
                throw;
            }
            if (!saved)
                *returned = std::move(*picture);
            picture.reset();
            return saved;
        },
        outcome);
    left_ = std::move(left);
}

SessionOutcome PictureSession::SettleLeftPicture()
{
    SessionOutcome outcome;
    SettleLeftOrSay(outcome);
    return outcome;
}

// Waits for the write of the picture left, if one is kept. Once the write is
// on the disk the picture is let go; when it failed, the picture comes back
// and the reason is given in *failure.
bool PictureSession::SettleLeft(SessionOutcome& outcome, QString* failure)
{
    if (!left_)
        return true;
    TellWaiting(left_->colouredCopy);
    if (writes_.Finish(left_->colouredCopy, failure)) {
        left_.reset();
        return true;
    }
    GoBackToLeftPicture(outcome);
    return false;
}

bool PictureSession::SettleLeftOrSay(SessionOutcome& outcome)
{
    QString failure;
    if (SettleLeft(outcome, &failure))
        return true;
    outcome.failures << failure;
    outcome.Stop();
    return false;
}

// The picture left comes back as the child left it: its raster, its undo
// ring, its list place and its current file.
void PictureSession::GoBackToLeftPicture(SessionOutcome& outcome)
{
    LeftPicture left = std::move(*left_);
    left_.reset();
    // What was written for the pictures given up, written or not, is of no
    // account: the working copy and the saves of the pictures stepped over.
    WaitQuietly(WorkingCopy());
    for (const QString& passed : left.passedOver)
        WaitQuietly(passed);
    canvas_.raster() = std::move(*left.returned);
    undo_ = std::move(left.undo);
    currentFile_ = left.currentFile;
    pictureIndex_ = left.pictureIndex;
    outcome.picture = PictureChange::kBack;
}

// A write has ended. The picture left decides first, when its own write has
// ended or another one failed meanwhile (which then waits for it): when the
// picture comes back, the failures of what was written after it are not
// worth a word.
SessionOutcome PictureSession::TakeEndedWrites()
{
    SessionOutcome outcome;
    if (left_ && (writes_.Ended(left_->colouredCopy) || writes_.FailureEnded()))
        SettleLeftOrSay(outcome);
    QString error;
    while (writes_.TakeEndedFailure(&error))
        outcome.failures << error;
    return outcome;
}

SessionOutcome PictureSession::FinishWrites()
{
    SessionOutcome outcome;
    WaitFor(QString(), outcome);
    return outcome;
}

} // namespace kol
