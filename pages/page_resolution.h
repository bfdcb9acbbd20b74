#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

// How many pixels of a page make an inch of the paper it was printed or
// scanned on.
namespace kol {

// The resolution a picture file states (a scanner's, for instance): JPEG,
// PNG, TIFF and BMP files may say it. None when the file does not, or says
// something no page can be: below 50 dots per inch, or a page longer than
// half a metre at its size.
std::optional<double> StatedDotsPerInch(const QByteArray& file, QSize pixels);

// The resolution of a page whose paper is unknown, taken to be A4 (or
// smaller paper held at the same scale): its longer side is 297 mm.
double EstimatedDotsPerInch(QSize page);

} // namespace kol
