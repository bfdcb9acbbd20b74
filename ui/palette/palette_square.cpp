/*
 * Paints a colour square and reports left clicks on it. The mark consists of three fields, which
 * setMarked changes together and setCaption changes in part; both request a repaint, and
 * paintEvent draws whatever the fields then hold. A click changes no mark by itself.
 */
#include "ui/palette/palette_square.h"

#include "ui/widgets/colour_conversion.h"
#include "ui/widgets/design_font.h"

#include <QMouseEvent>
#include <QPainter>

namespace kol {

PaletteSquare::PaletteSquare(Colour colour, Colour fontColour, const QString& hint, QWidget* parent)
    : QWidget(parent), colour_(colour), fontColour_(fontColour)
{
    setToolTip(hint);
    setFont(DesignFont(DesignFamily::Arial, 20, FontWeight::Bold));
}

// Unmarking empties the caption even when it came from setCaption.
void PaletteSquare::setMarked(bool marked)
{
    borderSingle_ = marked;
    bevelLowered_ = marked;
    caption_ = marked ? QStringLiteral("X") : QString();
    update();
}

void PaletteSquare::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void PaletteSquare::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect area = rect();
    painter.fillRect(area, QColorOf(colour_));
    if (borderSingle_) {
        painter.setPen(Qt::black);
        // drawRect with a one-pixel pen reaches one pixel beyond the given width and height.
        // Without the -1 the right and bottom edges would fall outside the widget.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    // The border width of 1 leaves one pixel of the square's colour before the bevel.
    area.adjust(1, 1, -1, -1);
    // Grey above and left with white below and right makes the square look pressed in. On a marked
    // 54-pixel square these lines run from pixel 2 to pixel 51.
    if (bevelLowered_) {
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.setPen(Qt::white);
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.drawLine(area.topRight(), area.bottomRight());
    }
    if (!caption_.isEmpty()) {
        painter.setPen(QColorOf(fontColour_));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, caption_);
    }
}

void PaletteSquare::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the square gives no click, so the user can still back out after pressing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace kol
