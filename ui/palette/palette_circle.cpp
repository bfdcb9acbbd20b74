/*
 * Paints one colour circle as large as its widget allows and passes each mouse press on as a
 * signal with the button and keys, leaving the response to the receiver.
 */
#include "ui/palette/palette_circle.h"

#include "files/settings.h"
#include "ui/widgets/colour_conversion.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kol {

namespace {

const QColor kMaroon(128, 0, 0);

} // namespace

PaletteCircle::PaletteCircle(QWidget* parent) : QWidget(parent)
{
}

void PaletteCircle::setColour(Colour colour)
{
    colour_ = colour;
    update();
}

void PaletteCircle::setHint(const QString& hint)
{
    hint_ = hint;
    // Only the tool tip is translated; hint_ keeps the text as given, so hint() does not depend on
    // the language.
    setToolTip(hint == kDefaultCircleHint ? tr(kDefaultCircleHintText) : hint);
}

void PaletteCircle::setPenWidth(int width)
{
    penWidth_ = width;
    update();
}

void PaletteCircle::paintEvent(QPaintEvent*)
{
    // The circle is the largest that fits the control's square, centred, with the pen
    // drawn inside the control.
    const int side = std::min(width(), height());
    const QRectF square((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    // A pen is stroked half to each side of its path: at 2 px in a 30 px square the ellipse runs
    // from 1 to 29 and its outline ends at the edge.
    const qreal inset = penWidth_ / 2.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kMaroon, penWidth_));
    painter.setBrush(QColorOf(colour_));
    painter.drawEllipse(square.adjusted(inset, inset, -inset, -inset));
}

void PaletteCircle::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button(), event->modifiers());
}

} // namespace kol
