/*
 * Paints a bar from a cached pixmap that is redrawn only when the widget's size differs from it.
 */
#include "ui/widgets/bar_panel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace kol {

BarPanel::BarPanel(const QString& picture, QWidget* parent) : QWidget(parent), picture_(picture)
{
    // Qt may skip erasing the background, because the filled pixmap covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BarPanel::paintEvent(QPaintEvent* event)
{
    if (rendered_.size() != size()) {
        rendered_ = QPixmap(size());
        rendered_.fill(QColor(0x2B, 0x2F, 0x6E));
        QPainter onPixmap(&rendered_);
        QSvgRenderer renderer(picture_);
        // An unreadable picture leaves the plain fill as the bar.
        if (renderer.isValid())
            renderer.render(&onPixmap, QRectF(rect()));
    }
    QPainter painter(this);
    painter.drawPixmap(event->rect(), rendered_, event->rect());
}

} // namespace kol
