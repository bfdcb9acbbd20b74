// The view: zoom buttons, zoom steps, the re-layout after a resize.
#include "ui/main_window/main_window.h"

#include <QToolButton>

namespace kol {

Point TForm1::LastMouse() const
{
    return {gesture_.LastMouseX, gesture_.LastMouseY};
}

Size TForm1::ClientSize() const
{
    return {ClientArea->width(), ClientArea->height()};
}

Size TForm1::BitmapSize() const
{
    return {picture_.raster().width(), picture_.raster().height()};
}

QRect TForm1::PictureRectOnScreen() const
{
    const Rect r = view_.PictureRect();
    return {ClientArea->mapToGlobal(QPoint(r.left, r.top)), QSize(r.width, r.height)};
}

// Exactly one of the two zoom buttons is shown: "Уменьшить" while zoomed.
void TForm1::ShowZoomButtons()
{
    SpeedButton3->setVisible(view_.Zoomed());
    SpeedButton4->setVisible(!view_.Zoomed());
}

void TForm1::SpeedButton4Click()
{
    view_.ZoomIn(LastMouse(), BitmapSize());
    ShowZoomButtons();
    ClearAndPaintPicture();
}

void TForm1::SpeedButton3Click()
{
    view_.SetZoomLevel(0);
    view_.ReturnToFit(ClientSize());
    ShowZoomButtons();
    ClearAndPaintPicture();
}

void TForm1::ZoomStep(int direction)
{
    if (!view_.Zoomed())
        return;
    view_.ZoomStep(direction, LastMouse(), BitmapSize());
    ClearAndPaintPicture();
}

void TForm1::FormResize()
{
    if (Closing)
        return;
    if (!pictureOpened_) {
        // Until the first opening the picture keeps its design place.
        RepaintWindow();
        return;
    }
    view_.FormResize(ClientSize(), LastMouse(), BitmapSize());
    ShowZoomButtons();
    ClearAndPaintPicture();
}

} // namespace kol
