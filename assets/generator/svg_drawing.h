#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace kol {

// The template of a drawing: the same SVG with every coloured fill made white
// and every stroke black, so that whatever the drawing colours, the template
// is black outlines on white. Black fills (pupils, buttons) are part of the
// outline and stay black, "none" stays none. Colours must be given as fill and
// stroke attributes: a style attribute that sets one would escape the change,
// so it is refused with a reason.
std::optional<QByteArray> WithWhiteFills(const QByteArray& svg, QString* error);

// The drawing's own size (its width and height attributes).
QSize DrawingSize(const QByteArray& svg);

// Renders the drawing, scaled to the size, anti-aliased, on white paper as an
// RGB32 image. A drawing Qt cannot read gives a null image.
QImage RenderDrawing(const QByteArray& svg, QSize size);

} // namespace kol
