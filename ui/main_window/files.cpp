// Opening and saving pictures, and stepping through the template list.
#include "files/file_names.h"
#include "files/picture_navigation.h"
#include "files/picture_opening.h"
#include "files/picture_saving.h"
#include "files/program_folders.h"
#include "ui/main_window/main_window.h"

#include <QFileInfo>
#include <QMetaObject>

#include <functional>
#include <memory>
#include <utility>

namespace kol {

bool MainWindow::OpenPicture(const QString& path, QString* error)
{
    return OpenPictureThen(path, error, {});
}

// An opening; beforeTaking runs once the file is read, before the window
// takes the new picture.
bool MainWindow::OpenPictureThen(const QString& path, QString* error,
                                 const std::function<void()>& beforeTaking, UndoHistory history)
{
    SetCursor(Cursor::kBusy);
    QString file = path;
    if (file.isEmpty()) {
        if (files.pictureIndex < 0 || files.pictureIndex >= files.pictureList.size()) {
            SetCursor(Cursor::kNormal);
            return false;
        }
        file = TemplatePath(files.programFolder, files.pictureList.at(files.pictureIndex));
    }
    // A coloured copy still being written is read once it is whole.
    FinishBackgroundWrites(file);
    std::optional<OpenedPicture> opened =
        OpenPictureFile(file, {files.programFolder, UserName()}, error, WorkingCopy::kLeftToCaller);
    SetCursor(Cursor::kNormal);
    if (!opened)
        return false;
    if (beforeTaking)
        beforeTaking();
    TakeOpenedPicture(*opened, history);
    WriteWorkingCopyInBackground();
    return true;
}

// The window's part of an opening: the picture shown with its texts, and
// recorded in the undo history, a fresh one unless the history goes on.
void MainWindow::TakeOpenedPicture(OpenedPicture& opened, UndoHistory history)
{
    ShowPicture(std::move(opened.picture), opened.caption, opened.currentFile);
    if (history == UndoHistory::kFresh)
        undo_.ResetUndoIndex();
    RecordUndoPicture();
}

// Layout, picture (the selected colour kept), caption, background, prompt.
void MainWindow::ShowPicture(Raster picture, const QString& caption, const QString& currentFile)
{
    view_.FitPicture({picture.width(), picture.height()});
    surface_.setBackgroundColour(picture.pixel(0, 0));
    SetPicture(std::move(picture));
    setWindowTitle(caption);
    files.currentFile = currentFile;
    state_.pictureOpened = true;
    LoadPromptPicture();
    ClearAndPaintPicture();
}

void MainWindow::OpenFromDialog()
{
    if (!SettleLeftPictureOrSay())
        return;
    QString folder = QFileInfo(dialogs_.lastOpened).absolutePath();
    if (dialogs_.lastOpened.isEmpty()) {
        const QString userFolder = kol::UserFolder(files.programFolder, UserName());
        folder = QFileInfo(userFolder).isDir() ? userFolder : files.programFolder;
    }
    const QString chosen = hooks_.chooseOpenFile(this, folder);
    if (chosen.isEmpty())
        return;
    dialogs_.lastOpened = chosen;
    if (!Save())
        return;
    QString error;
    if (!OpenPicture(chosen, &error))
        guardReport_(error);
}

// The template opened afresh, the colouring one undo away: the ring holds
// the picture shown (a gesture that has drawn but not yet been recorded is
// recorded first), and the template is recorded after it, so Ctrl+Z gives
// the colouring back and Ctrl+X wipes it again.
void MainWindow::ReloadUncoloured()
{
    if (!SettleLeftPictureOrSay())
        return;
    gestures_.StopPan();
    if (view_.Zoomed())
        ReturnToFit();
    OpenPictureThen(
        QString(), nullptr,
        [this] {
            if (gestures_.Touched())
                RecordUndoPicture();
        },
        UndoHistory::kContinued);
}

bool MainWindow::Save()
{
    QString error;
    if (SaveQuietly(&error))
        return true;
    guardReport_(error);
    return false;
}

bool MainWindow::SaveQuietly(QString* error)
{
    // The picture left at a step is on the disk first, or back on the screen
    // with the reason; a save of it must not land after this one either.
    if (!SettleLeftPicture(error))
        return false;
    FinishBackgroundWrites(QString());
    SetCursor(Cursor::kBusy);
    const bool saved = SaveColouredCopy(picture_.raster(), files.currentFile, files.programFolder,
                                        UserName(), error);
    SetCursor(Cursor::kNormal);
    return saved;
}

void MainWindow::SaveAs()
{
    if (!SettleLeftPictureOrSay())
        return;
    QString folder = QFileInfo(dialogs_.lastSaved).absolutePath();
    if (dialogs_.lastSaved.isEmpty()) {
        EnsureUserFolder(files.programFolder, UserName());
        folder = kol::UserFolder(files.programFolder, UserName());
    }
    const auto answer = hooks_.chooseSaveFile(
        this, {folder, ProposedSaveName(files.currentFile), dialogs_.lastKind});
    if (!answer)
        return;
    const QString path = WithSaveAsExtension(answer->kind, answer->path);
    dialogs_.lastSaved = path;
    dialogs_.lastKind = answer->kind;
    // A name of a kind the program does not write is explained before the
    // picture is touched: nothing is written and nothing changes.
    const QString refusal = SaveAsRefusal(answer->kind, path);
    if (!refusal.isEmpty()) {
        hooks_.tellUser(refusal);
        return;
    }
    FinishBackgroundWrites(path);
    SetCursor(Cursor::kBusy);
    Refresh();
    QString error;
    const bool written = SaveAsWrite(answer->kind, path, &error);
    SetCursor(Cursor::kNormal);
    if (!written)
        guardReport_(error);
}

// The monochrome kind is written from the cleared picture, which the undo
// then takes back whatever the write did.
bool MainWindow::SaveAsWrite(SaveAsKind kind, const QString& path, QString* error)
{
    if (kind == SaveAsKind::Monochrome)
        ClearColours();
    const SaveAsResult result = SaveAsPicture(picture_.raster(), kind, path, error);
    if (kind == SaveAsKind::Monochrome)
        Undo();
    return result == SaveAsResult::Written;
}

void MainWindow::OpenListPicture()
{
    OpenListPictureThen({});
}

bool MainWindow::OpenListPictureThen(const std::function<void()>& beforeTaking)
{
    if (files.pictureIndex < 0 || files.pictureIndex >= files.pictureList.size())
        return false;
    // Whether the coloured copy exists is asked only once a write of it has
    // ended.
    const QString& name = files.pictureList.at(files.pictureIndex);
    FinishBackgroundWrites(ColouredCopyTarget(name, UserFolder(files.programFolder, UserName())));
    return OpenPictureThen(ListPicturePath(files.programFolder, UserName(), name), nullptr,
                           beforeTaking);
}

void MainWindow::PreviousPicture()
{
    StepThroughList(PreviousPictureIndex);
}

void MainWindow::NextPicture()
{
    StepThroughList(NextPictureIndex);
}

// Previous and next: the picture being left is saved first, and a save that
// cannot be made stops the step before anything changes. Its coloured copy is
// written in the background, so that the next picture is on the screen at
// once, and the window keeps the picture left until the write has reached the
// disk (see LeftPicture).
void MainWindow::StepThroughList(int (*step)(int index, int count))
{
    QString target;
    if (!PrepareBackgroundSave(&target))
        return;
    const int left = files.pictureIndex;
    const bool emptyList = files.pictureList.isEmpty();
    const int next = emptyList ? left : step(left, files.pictureList.size());
    // With no other picture to go to, or a step back to the picture itself,
    // the save is made on the spot: nothing else is shown meanwhile, and the
    // opening would wait for the write anyway.
    const bool staying =
        emptyList ||
        (!target.isEmpty() &&
         SameFile(target, ColouredCopyTarget(files.pictureList.at(next),
                                             UserFolder(files.programFolder, UserName()))));
    // A step back to a picture left earlier reads its coloured copy: that
    // write ends first, and the step stops when the window went back to it.
    if (left_ && !emptyList &&
        SameFile(left_->colouredCopy,
                 ColouredCopyTarget(files.pictureList.at(next),
                                    UserFolder(files.programFolder, UserName()))) &&
        !SettleLeftPictureOrSay())
        return;
    if (staying && !Save())
        return;
    if (PencilModeOn())
        TogglePencilMode();
    if (emptyList)
        return;
    files.pictureIndex = next;
    ForgetSavedOffsets();
    if (staying || target.isEmpty()) {
        OpenListPicture();
        return;
    }
    // When the next picture cannot be opened, the window keeps the one it
    // has and saves it here.
    if (!OpenListPictureThen([&] { LeavePicture(target, left); }))
        Save();
}

// Another picture starts at fit with the saved pan offsets at 0; from a
// zoomed view the zoom-out saves the offsets of the moment instead, as the
// zoom-out button does. Returning to fit while at fit saves offsets that are
// 0 there, which is how the saved ones are forgotten.
void MainWindow::ForgetSavedOffsets()
{
    gestures_.StopPan();
    if (view_.Zoomed())
        ReturnToFit();
    else
        view_.ReturnToFit(ClientSize());
}

} // namespace kol
