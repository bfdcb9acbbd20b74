// Undo and redo, and the two clean-up commands of the hidden File menu part.
#include "core/cleanup.h"
#include "ui/main_window/main_window.h"

#include <QAction>

namespace kol {

void MainWindow::RecordUndoPicture()
{
    undo_.RecordUndoPicture(picture_.raster());
    ShowUndoState();
}

void MainWindow::Undo()
{
    RemovePreviews();
    undo_.Undo(picture_.raster());
    ShowUndoState();
    PaintPicture();
}

void MainWindow::Redo()
{
    RemovePreviews();
    undo_.Redo(picture_.raster());
    ShowUndoState();
    PaintPicture();
}

void MainWindow::ShowUndoState()
{
    menus.undo->setEnabled(undo_.UndoEnabled());
    menus.redo->setEnabled(undo_.RedoEnabled());
}

void MainWindow::ClearColours()
{
    RunPicturePass(ClearImg);
}

void MainWindow::ColoursToBlack()
{
    RunPicturePass(ImgBlack);
}

// A pass over every pixel, under the hourglass, then shown and recorded.
void MainWindow::RunPicturePass(void (*pass)(Raster&))
{
    RemovePreviews();
    SetCursor(Cursor::kBusy);
    Refresh();
    pass(picture_.raster());
    SetCursor(Cursor::kNormal);
    PaintPicture();
    clientArea->repaint();
    RecordUndoPicture();
}

} // namespace kol
