// Undo and redo, and the two clean-up commands of the hidden File menu part.
#include "core/cleanup.h"
#include "ui/main_window/main_window.h"

#include <QAction>

namespace kol {

void TForm1::RecordUndoPicture()
{
    undo_.RecordUndoPicture(picture_.raster());
    ShowUndoState();
}

void TForm1::ActionUndoExecute()
{
    RemovePreviews();
    undo_.ActionUndoExecute(picture_.raster());
    ShowUndoState();
    PaintPicture();
}

void TForm1::ActionRedoExecute()
{
    RemovePreviews();
    undo_.ActionRedoExecute(picture_.raster());
    ShowUndoState();
    PaintPicture();
}

void TForm1::ShowUndoState()
{
    ActionUndo->setEnabled(undo_.UndoEnabled());
    ActionRedo->setEnabled(undo_.RedoEnabled());
}

void TForm1::ActionClearImgExecute()
{
    RunPicturePass(ClearImg);
}

void TForm1::ActionImgBlackExecute()
{
    RunPicturePass(ImgBlack);
}

// A pass over every pixel, under the hourglass, then shown and recorded.
void TForm1::RunPicturePass(void (*pass)(Raster&))
{
    RemovePreviews();
    SetCursor(Cursor::crHourGlass);
    Refresh();
    pass(picture_.raster());
    SetCursor(Cursor::crDefault);
    PaintPicture();
    ClientArea->repaint();
    RecordUndoPicture();
}

} // namespace kol
