// Undo and redo, and the two clean-up commands of the hidden File menu part.
#include "core/cleanup.h"
#include "ui/main_window/main_window.h"

#include <QAction>

namespace kol {

void MainWindow::RecordUndoPicture()
{
    session_.RecordUndoPicture();
    ShowUndoState();
}

void MainWindow::Undo()
{
    RestoreFromUndoRing(&UndoRing::Undo);
}

void MainWindow::Redo()
{
    RestoreFromUndoRing(&UndoRing::Redo);
}

void MainWindow::RestoreFromUndoRing(void (UndoRing::*step)(Raster&))
{
    const Size before{picture_.raster().width(), picture_.raster().height()};
    (undo_.*step)(picture_.raster());
    ShowUndoState();
    if (before != Size{picture_.raster().width(), picture_.raster().height()}) {
        FitRestoredPicture();
        return;
    }
    PaintPicture();
}

// The ring can hold a picture of another size than the one shown: the one
// that "Загрузить не раскрашенным" replaced by another template. It is laid
// out as an opening lays its picture out, and the caption gives its size.
void MainWindow::FitRestoredPicture()
{
    const Raster& raster = picture_.raster();
    view_.FitPicture({raster.width(), raster.height()});
    setWindowTitle(session_.Caption());
    ClearAndPaintPicture();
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
    if (!ShowOutcome(session_.SettleLeftPicture()))
        return;
    SetCursor(Cursor::kBusy);
    Refresh();
    pass(picture_.raster());
    SetCursor(Cursor::kNormal);
    PaintPicture();
    clientArea->repaint();
    RecordUndoPicture();
}

} // namespace kol
