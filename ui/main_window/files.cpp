// Opening and saving pictures, and stepping through the template list.
#include "files/file_names.h"
#include "files/picture_navigation.h"
#include "files/picture_opening.h"
#include "files/program_folders.h"
#include "ui/main_window/main_window.h"

#include <QDir>
#include <QFileInfo>

namespace kol {

bool TForm1::OpenPicture(const QString& path, QString* error)
{
    SetCursor(Cursor::crHourGlass);
    QString file = path;
    if (file.isEmpty()) {
        if (PictureIndex < 0 || PictureIndex >= PictureList.size()) {
            SetCursor(Cursor::crDefault);
            return false;
        }
        file = TemplatePath(ProgramFolder, PictureList.at(PictureIndex));
    }
    std::optional<OpenedPicture> opened = OpenPictureFile(file, {ProgramFolder, UserName()}, error);
    SetCursor(Cursor::crDefault);
    if (!opened)
        return false;
    TakeOpenedPicture(*opened);
    return true;
}

// The window's part of an opening: layout, picture (the selected colour kept),
// caption, background, prompt, a fresh undo history.
void TForm1::TakeOpenedPicture(OpenedPicture& opened)
{
    const Raster& raster = opened.picture;
    view_.FitPicture({raster.width(), raster.height()});
    surface_.setBackgroundColour(raster.pixel(0, 0));
    SetPicture(std::move(opened.picture));
    setWindowTitle(opened.caption);
    CurrentFile = opened.currentFile;
    pictureOpened_ = true;
    LoadPromptPicture();
    ClearAndPaintPicture();
    undo_.ResetUndoIndex();
    RecordUndoPicture();
}

void TForm1::ActionOpenExecute()
{
    QString folder = QFileInfo(lastOpenedFile_).absolutePath();
    if (lastOpenedFile_.isEmpty()) {
        const QString userFolder = kol::UserFolder(ProgramFolder, UserName());
        folder = QFileInfo(userFolder).isDir() ? userFolder : ProgramFolder;
    }
    const QString chosen = hooks_.chooseOpenFile(this, folder);
    if (chosen.isEmpty())
        return;
    lastOpenedFile_ = chosen;
    if (!ActionSaveExecute())
        return;
    QString error;
    if (!OpenPicture(chosen, &error))
        guardReport_(error);
}

void TForm1::ActionClearFileExecute()
{
    gesture_.Panning = false;
    if (view_.Zoomed())
        SpeedButton3Click();
    OpenPicture(QString());
}

bool TForm1::ActionSaveExecute()
{
    RemovePreviews();
    SetCursor(Cursor::crHourGlass);
    QString error;
    const bool saved =
        SaveColouredCopy(picture_.raster(), CurrentFile, ProgramFolder, UserName(), &error);
    SetCursor(Cursor::crDefault);
    if (!saved)
        guardReport_(error);
    return saved;
}

void TForm1::ActionSaveAsExecute()
{
    RemovePreviews();
    QString folder = QFileInfo(lastSavedFile_).absolutePath();
    if (lastSavedFile_.isEmpty()) {
        EnsureUserFolder(ProgramFolder, UserName());
        folder = kol::UserFolder(ProgramFolder, UserName());
    }
    const auto answer =
        hooks_.chooseSaveFile(this, {folder, ProposedSaveName(CurrentFile), lastSaveKind_});
    if (!answer)
        return;
    lastSavedFile_ = answer->path;
    lastSaveKind_ = answer->kind;
    SetCursor(Cursor::crHourGlass);
    Refresh();
    QString error;
    const bool written = SaveAsWrite(answer->kind, answer->path, &error);
    SetCursor(Cursor::crDefault);
    if (!written)
        guardReport_(error);
}

// The monochrome kind is written from the cleared picture, which the undo
// then takes back whatever the write did.
bool TForm1::SaveAsWrite(SaveAsKind kind, const QString& path, QString* error)
{
    if (kind == SaveAsKind::Monochrome)
        ActionClearImgExecute();
    const SaveAsResult result = SaveAsPicture(picture_.raster(), kind, path, error);
    if (kind == SaveAsKind::Monochrome)
        ActionUndoExecute();
    return result != SaveAsResult::Failed;
}

void TForm1::OpenListPicture()
{
    if (PictureIndex < 0 || PictureIndex >= PictureList.size())
        return;
    OpenPicture(ListPicturePath(ProgramFolder, UserName(), PictureList.at(PictureIndex)));
}

void TForm1::SpeedButton1Click()
{
    StepThroughList(PreviousPictureIndex);
}

void TForm1::SpeedButton2Click()
{
    StepThroughList(NextPictureIndex);
}

// Previous and next: the picture being left is saved first, and a failed
// save stops the step before anything changes.
void TForm1::StepThroughList(int (*step)(int index, int count))
{
    if (!ActionSaveExecute())
        return;
    if (PencilModeOn())
        ActionPencilExecute();
    if (PictureList.isEmpty())
        return;
    PictureIndex = step(PictureIndex, PictureList.size());
    ForgetSavedOffsets();
    OpenListPicture();
}

// Another picture starts at fit with the saved pan offsets at 0; from a
// zoomed view the zoom-out saves the offsets of the moment instead, as the
// zoom-out button does. Returning to fit while at fit saves offsets that are
// 0 there, which is how the saved ones are forgotten.
void TForm1::ForgetSavedOffsets()
{
    gesture_.Panning = false;
    if (view_.Zoomed())
        SpeedButton3Click();
    else
        view_.ReturnToFit(ClientSize());
}

} // namespace kol
