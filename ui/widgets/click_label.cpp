/*
 * Makes a text label report clicks and the pointer entering or leaving, and draws an underline
 * even when the label has no text.
 */
#include "ui/widgets/click_label.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kol {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps it from passing to the parent widget.
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit entered();
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    // An empty text has no glyphs to underline, so the line is drawn here across the whole
    // contents width. With text present, QLabel has already drawn it.
    if (!text().isEmpty() || !font().underline())
        return;
    // Where the font would put the underline of a text on the first line.
    const QFontMetrics metrics(font());
    const QRect area = contentsRect();
    const int y = area.top() + metrics.ascent() + metrics.underlinePos();
    QPainter painter(this);
    // At least one pixel high, so the line stays visible when the font reports a width of 0.
    painter.fillRect(QRect(area.left(), y, area.width(), std::max(1, metrics.lineWidth())),
                     palette().color(foregroundRole()));
}

void ClickLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit left();
}

} // namespace kol
