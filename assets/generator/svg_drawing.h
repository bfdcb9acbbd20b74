#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace kol {

// The template of a drawing: the same SVG with every coloured fill made white.
// Black fills (pupils, buttons) are part of the outline and stay black, "none"
// stays none. Fills must be given as fill attributes: a style attribute that
// sets a fill would escape the whitening, so it is refused with a reason.
std::optional<QByteArray> WithWhiteFills(const QByteArray& svg, QString* error);

// The drawing's own size (its width and height attributes).
QSize DrawingSize(const QByteArray& svg);

// Renders the drawing, scaled to the size, anti-aliased, on white paper as an
// RGB32 image. A drawing Qt cannot read gives a null image.
QImage RenderDrawing(const QByteArray& svg, QSize size);

}  // namespace kol
