// The view: zoom buttons, zoom steps, the re-layout after a resize.
#include "ui/main_window/main_window.h"

#include <QToolButton>

namespace kol {

Point MainWindow::LastMouse() const
{
    return gestures_.LastMouse();
}

Size MainWindow::ClientSize() const
{
    return {clientArea->width(), clientArea->height()};
}

Size MainWindow::BitmapSize() const
{
    return {picture_.raster().width(), picture_.raster().height()};
}

QRect MainWindow::PictureRectOnScreen() const
{
    const Rect r = view_.PictureRect();
    return {clientArea->mapToGlobal(QPoint(r.left, r.top)), QSize(r.width, r.height)};
}

// Exactly one of the two zoom buttons is shown: "Уменьшить" while zoomed.
void MainWindow::ShowZoomButtons()
{
    topBar.zoomOut->setVisible(view_.Zoomed());
    topBar.zoomIn->setVisible(!view_.Zoomed());
}

void MainWindow::ZoomIn()
{
    view_.ZoomIn(LastMouse(), BitmapSize());
    ShowZoomButtons();
    ClearAndPaintPicture();
}

void MainWindow::ReturnToFit()
{
    view_.SetZoomLevel(0);
    view_.ReturnToFit(ClientSize());
    ShowZoomButtons();
    ClearAndPaintPicture();
}

// A step changes the zoom level too: up for a step in, down for one out.
void MainWindow::ZoomStep(int direction)
{
    if (!view_.Zoomed())
        return;
    const int level = view_.ZoomLevel();
    view_.ZoomStep(direction, LastMouse(), BitmapSize());
    view_.SetZoomLevel(direction != 0 ? level + 1 : level - 1);
    ClearAndPaintPicture();
}

void MainWindow::Relayout()
{
    if (state_.closing)
        return;
    if (!state_.pictureOpened) {
        // Until the first opening the picture keeps its design place.
        RepaintWindow();
        return;
    }
    view_.Relayout(ClientSize(), LastMouse(), BitmapSize());
    ShowZoomButtons();
    ClearAndPaintPicture();
}

} // namespace kol
