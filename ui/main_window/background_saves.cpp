// The writes the window leaves to threads of their own (the coloured copy of
// the picture left at a step, the working copy of the picture opened), and
// the picture left, kept until its write has reached the disk.
#include "files/file_names.h"
#include "files/picture_opening.h"
#include "files/picture_saving.h"
#include "files/program_folders.h"
#include "ui/main_window/main_window.h"

#include <QMetaObject>

#include <memory>
#include <utility>

namespace kol {

// What the automatic save can know before it is written (see
// PrepareColouredCopy): false, after the error box, when it cannot be made.
// An earlier write of the same file ends first. A picture left at an earlier
// step stays kept: the picture shown is unchanged since (see LeavePicture).
bool MainWindow::PrepareBackgroundSave(QString* target)
{
    QString error;
    if (!PrepareColouredCopy(files.currentFile, files.programFolder, UserName(), target, &error)) {
        guardReport_(error);
        return false;
    }
    FinishBackgroundWrites(*target);
    return true;
}

void MainWindow::StartBackgroundSave(const QString& target, const QString& currentFile,
                                     std::shared_ptr<const Raster> picture)
{
    StartBackgroundWrite(target, [picture, currentFile, folder = files.programFolder,
                                  user = UserName()](QString* error) {
        return SaveColouredCopy(*picture, currentFile, folder, user, error);
    });
}

// The working copy TempFile.bmp of the picture just opened, which only this
// program reads, is written on a thread of its own from the window's own
// picture, lent to it: the window neither waits for it nor copies the picture,
// and a change of the picture waits until the write has read it.
void MainWindow::WriteWorkingCopyInBackground()
{
    const PictureFolders folders{files.programFolder, UserName()};
    const QString path = WorkingCopyPath(folders.programFolder, folders.userName);
    // The working copy of the picture before is written before this one;
    // that picture is left, so how its write went is of no account.
    backgroundWrites_.Finish(path, nullptr);
    StartBackgroundWrite(path,
                         [picture = picture_.raster().Lend(), folders](QString* error) mutable {
                             return WriteWorkingCopy(std::move(picture), folders, error);
                         });
}

// The end of the write is told to the window's own thread, which shows a
// failure then.
void MainWindow::StartBackgroundWrite(const QString& path, BackgroundWrites::Write write)
{
    backgroundWrites_.Start(path, std::move(write), [this] {
        QMetaObject::invokeMethod(
            this, [this] { ReportEndedWrites(); }, Qt::QueuedConnection);
    });
}

void MainWindow::FinishBackgroundWrites(const QString& path)
{
    if (left_ && (path.isEmpty() || SameFile(path, left_->colouredCopy)))
        SettleLeftPictureOrSay();
    QString error;
    if (!backgroundWrites_.Finish(path, &error))
        guardReport_(error);
}

// The picture left at a step is kept until its write is on the disk, unless
// a picture left earlier still is: then the picture shown is unchanged since
// it opened, so nothing of it can be lost, and it is only written.
void MainWindow::LeavePicture(const QString& colouredCopy, int pictureIndex)
{
    if (!left_) {
        KeepLeftPicture(colouredCopy, pictureIndex);
        return;
    }
    left_->passedOver.append(colouredCopy);
    StartBackgroundSave(colouredCopy, files.currentFile,
                        std::make_shared<const Raster>(std::move(picture_.raster())));
}

// The picture left and its undo ring go aside as they are, no copy made; its
// coloured copy is written from that same raster.
void MainWindow::KeepLeftPicture(const QString& colouredCopy, int pictureIndex)
{
    LeftPicture left;
    left.colouredCopy = colouredCopy;
    left.returned = std::make_shared<Raster>();
    left.undo = std::exchange(undo_, UndoRing());
    left.currentFile = files.currentFile;
    left.pictureIndex = pictureIndex;
    left.caption = windowTitle();
    StartBackgroundWrite(
        colouredCopy, [picture = std::make_shared<Raster>(std::move(picture_.raster())),
                       returned = left.returned, currentFile = files.currentFile,
                       folder = files.programFolder, user = UserName()](QString* error) mutable {
            // Handed back unless it is on the disk, a write that throws too.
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
        });
    left_ = std::move(left);
}

// Waits for the write of the picture left, if one is kept. Once the write is
// on the disk the picture is let go; when it failed, the window goes back to
// the picture and gives false with the reason, and the command that asked
// stops there.
bool MainWindow::SettleLeftPicture(QString* error)
{
    if (!left_)
        return true;
    QString failure;
    if (backgroundWrites_.Finish(left_->colouredCopy, &failure)) {
        left_.reset();
        return true;
    }
    GoBackToLeftPicture();
    if (error)
        *error = failure;
    return false;
}

bool MainWindow::SettleLeftPictureOrSay()
{
    QString error;
    if (SettleLeftPicture(&error))
        return true;
    guardReport_(error);
    return false;
}

// The picture left comes back as the child left it: its raster, its undo
// ring, its list place, current file, caption and prompt, at fit.
void MainWindow::GoBackToLeftPicture()
{
    LeftPicture left = std::move(*left_);
    left_.reset();
    // What was written for the pictures given up, written or not, is of no
    // account: the working copy and the saves of the pictures stepped over.
    backgroundWrites_.Finish(WorkingCopyPath(files.programFolder, UserName()), nullptr);
    for (const QString& passed : left.passedOver)
        backgroundWrites_.Finish(passed, nullptr);
    ForgetSavedOffsets();
    ShowPicture(std::move(*left.returned), left.caption, left.currentFile);
    undo_ = std::move(left.undo);
    ShowUndoState();
    files.pictureIndex = left.pictureIndex;
}

// A write has ended. The picture left decides first, when its own write has
// ended or another one failed meanwhile (which then waits for it): when the
// window goes back to it, the failures of what was written after it are not
// worth a word.
void MainWindow::ReportEndedWrites()
{
    if (left_ && (backgroundWrites_.Ended(left_->colouredCopy) || backgroundWrites_.FailureEnded()))
        SettleLeftPictureOrSay();
    QString error;
    while (backgroundWrites_.TakeEndedFailure(&error))
        guardReport_(error);
}

} // namespace kol
