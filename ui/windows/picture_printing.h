#pragma once

#include <QImage>
#include <QPageLayout>
#include <QSize>

class QPrinter;

namespace kol {

// Landscape for a picture wider than it is high, portrait otherwise.
QPageLayout::Orientation PrintOrientation(QSize picture);

// Paints the picture onto the printer's page as large as the printable area
// holds it, its proportions kept, in the middle of the page.
void PaintPictureOnPage(QPrinter& printer, const QImage& picture);

} // namespace kol
