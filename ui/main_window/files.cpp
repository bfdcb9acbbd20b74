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
    WriteWorkingCopyInBackground(file);
    TakeOpenedPicture(*opened, history);
    return true;
}

// The window's part of an opening: layout, picture (the selected colour kept),
// caption, background, prompt, and the picture recorded in the undo history,
// a fresh one unless the history goes on.
void MainWindow::TakeOpenedPicture(OpenedPicture& opened, UndoHistory history)
{
    const Raster& raster = opened.picture;
    view_.FitPicture({raster.width(), raster.height()});
    surface_.setBackgroundColour(raster.pixel(0, 0));
    SetPicture(std::move(opened.picture));
    setWindowTitle(opened.caption);
    files.currentFile = opened.currentFile;
    state_.pictureOpened = true;
    LoadPromptPicture();
    ClearAndPaintPicture();
    if (history == UndoHistory::kFresh)
        undo_.ResetUndoIndex();
    RecordUndoPicture();
}

void MainWindow::OpenFromDialog()
{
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
    // A save of the picture left must not land after this one.
    FinishBackgroundWrites(QString());
    SetCursor(Cursor::kBusy);
    const bool saved = SaveColouredCopy(picture_.raster(), files.currentFile, files.programFolder,
                                        UserName(), error);
    SetCursor(Cursor::kNormal);
    return saved;
}

void MainWindow::SaveAs()
{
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

// What the automatic save can know before it is written (see
// PrepareColouredCopy): false, after the error box, when it cannot be made.
// An earlier write of the same file ends first.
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

// The working copy TempFile.bmp, which only this program reads, is made on a
// thread of its own by an opening of the same file there, so that the window
// neither waits for it nor copies the picture for it.
void MainWindow::WriteWorkingCopyInBackground(const QString& file)
{
    const PictureFolders folders{files.programFolder, UserName()};
    const QString path = WorkingCopyPath(folders.programFolder, folders.userName);
    FinishBackgroundWrites(path);
    StartBackgroundWrite(path, [file, folders](QString* error) {
        return OpenPictureFile(file, folders, error, WorkingCopy::kWritten).has_value();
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
    QString error;
    if (!backgroundWrites_.Finish(path, &error))
        guardReport_(error);
}

void MainWindow::ReportEndedWrites()
{
    QString error;
    while (backgroundWrites_.TakeEndedFailure(&error))
        guardReport_(error);
}

// Previous and next: the picture being left is saved first, and a save that
// cannot be made stops the step before anything changes. Its coloured copy is
// written in the background, so that the next picture is on the screen at
// once; a failure of the write itself is shown in the error box when it ends.
void MainWindow::StepThroughList(int (*step)(int index, int count))
{
    QString target;
    if (!PrepareBackgroundSave(&target))
        return;
    const QString left = files.currentFile;
    // The picture left is written from a copy when the window keeps it (the
    // next one cannot be opened, or is its own coloured copy), else the
    // window hands it over as it takes the next one.
    auto saveCopy = [&] {
        if (!target.isEmpty())
            StartBackgroundSave(target, left,
                                std::make_shared<const Raster>(std::as_const(picture_.raster())));
    };
    if (PencilModeOn())
        TogglePencilMode();
    if (files.pictureList.isEmpty()) {
        saveCopy();
        return;
    }
    files.pictureIndex = step(files.pictureIndex, files.pictureList.size());
    ForgetSavedOffsets();
    const QString next = ColouredCopyTarget(files.pictureList.at(files.pictureIndex),
                                            UserFolder(files.programFolder, UserName()));
    if (target.isEmpty() || CleanAbsolutePath(next) == CleanAbsolutePath(target)) {
        saveCopy();
        OpenListPicture();
        return;
    }
    const bool opened = OpenListPictureThen([&] {
        StartBackgroundSave(target, left,
                            std::make_shared<const Raster>(std::move(picture_.raster())));
    });
    if (!opened)
        saveCopy();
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
