/*
 * Draws SVG resources either once into a pixmap for an icon, or at each repaint into a widget at
 * its current size.
 */
#include "ui/widgets/svg_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace kol {

QIcon SvgIcon(const QString& resource, QSize size)
{
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // The painter has to let go of the pixmap before the icon takes it.
    painter.end();
    return QIcon(pixmap);
}

SvgPicture::SvgPicture(const QString& resource, Fit fit, QWidget* parent)
    : QWidget(parent), renderer_(resource)
{
    renderer_.setAspectRatioMode(fit == Fit::Stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    if (!renderer_.isValid())
        return;
    QPainter painter(this);
    renderer_.render(&painter, QRectF(rect()));
}

void SvgPicture::mouseReleaseEvent(QMouseEvent* event)
{
    // A release after dragging off the picture still arrives here, so the position decides whether
    // it counts as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void SvgPicture::mouseMoveEvent(QMouseEvent*)
{
    emit mouseMoved();
}

} // namespace kol
