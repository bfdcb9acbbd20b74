#include "ui/windows/picture_printing.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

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
    // sharp. Without the lossless hint Qt's PDF writer stores a coloured
    // picture as a JPEG, which shifts colours and rings along the outlines.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(target, picture);
}

QString PrintedFileFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

PrintedFileProposal::PrintedFileProposal() : previous_(QDir::currentPath())
{
    QDir::setCurrent(PrintedFileFolder());
}

PrintedFileProposal::~PrintedFileProposal()
{
    QDir::setCurrent(previous_);
}

QSize PrintPreviewSize(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return {900, 700};
    const QSize available = screen->availableGeometry().size();
    return {available.width() * 3 / 4, available.height() * 9 / 10};
}

} // namespace kol
