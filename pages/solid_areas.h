#pragma once

#include <QImage>

namespace kol {

// Whether the template made of the page has large solid black areas where
// the page is not black: coloured or grey parts taken as ink, which a lower
// threshold gives back as paper. Areas the page draws black stay unnoticed.
bool HasSolidAreasNotDrawnBlack(const QImage& page, const QImage& lineArt);

} // namespace kol
