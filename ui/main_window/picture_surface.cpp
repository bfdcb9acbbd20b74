/*
 * Shows a raster it does not own and sorts mouse input between child controls and the picture,
 * passing both to SurfaceEvents. A press on the bare surface sets a flag that lets later releases
 * through; moves need no such press.
 */
#include "ui/main_window/picture_surface.h"

#include "core/raster.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace kol {

PictureSurface::PictureSurface(SurfaceEvents& events, QWidget* parent)
    : QWidget(parent), events_(events)
{
    // Qt skips erasing the background, so paintEvent must cover the whole dirty area itself, hence
    // the white fill without a raster.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
}

void PictureSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (raster_ == nullptr || raster_->empty()) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    const QImage image(reinterpret_cast<const uchar*>(raster_->data()), raster_->width(),
                       raster_->height(), raster_->width() * static_cast<int>(sizeof(Pixel)),
                       QImage::Format_RGB32);
    const QRect dirty = event->rect();
    painter.drawImage(dirty.topLeft(), image, dirty);
}

QWidget* PictureSurface::ControlAt(QMouseEvent* event) const
{
    return childAt(event->position().toPoint());
}

void PictureSurface::mousePressEvent(QMouseEvent* event)
{
    if (QWidget* control = ControlAt(event)) {
        events_.ControlMousePress(control);
        return;
    }
    pressedHere_ = true;
    events_.SurfaceMouseDown(event);
}

void PictureSurface::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is an ordinary press for the picture.
    mousePressEvent(event);
}

void PictureSurface::mouseMoveEvent(QMouseEvent* event)
{
    if (QWidget* control = ControlAt(event)) {
        events_.ControlMouseMove(control);
        return;
    }
    events_.SurfaceMouseMove(event);
}

void PictureSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressedHere_)
        return;
    // buttons() excludes the one just released: with left and right down, releasing right keeps
    // the flag, so the left release is still forwarded.
    if (event->buttons() == Qt::NoButton)
        pressedHere_ = false;
    events_.SurfaceMouseUp(event);
}

void PictureSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    events_.SurfaceResized();
}

} // namespace kol
