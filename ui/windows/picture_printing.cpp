#include "ui/windows/picture_printing.h"

#include <QPainter>
#include <QPrinter>

namespace kol {

QPageLayout::Orientation PrintOrientation(QSize picture)
{
    return picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void PaintPictureOnPage(QPrinter& printer, const QImage& picture)
{
    if (picture.isNull())
        return;
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    const QSize fitted = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    const QRect target(page.left() + (page.width() - fitted.width()) / 2,
                       page.top() + (page.height() - fitted.height()) / 2, fitted.width(),
                       fitted.height());
    // Each picture pixel becomes a block of printer dots: the outlines stay
    // sharp and the colours exact.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, picture);
}

} // namespace kol
