#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// An SVG drawing made fit to be handed to Qt Svg. Qt Svg loads the pictures an
// <image> names from any local path, on the calling thread and past every
// check of ours: a FIFO or /dev/stdin there would block the window for ever.
// So the drawing is read here first, and every picture it names is either
// read by us (a regular file within the size limits, relative paths taken
// from the drawing's own folder) and put into the drawing as data, or left
// out. Qt Svg then reads no file at all.
namespace kol {

// Drawings nested deeper than this, or with more elements, are refused as too
// complex: Qt Svg itself gives up a little beyond 2000 levels, and no drawing
// a parent finds comes near either bound.
inline constexpr int kMaxSvgDepth = 1000;
inline constexpr int kMaxSvgElements = 200000;
// A compressed drawing (.svgz) may unpack to at most this many bytes.
inline constexpr qsizetype kMaxSvgBytes = qsizetype{256} * 1024 * 1024;
// A picture a drawing names is read when it has at most this many bytes, and
// all the pictures of one drawing together at most twice that.
inline constexpr qsizetype kMaxSvgPictureBytes = qsizetype{32} * 1024 * 1024;

// The drawing as Qt Svg may read it: the same drawing, uncompressed, with the
// pictures it names inside it or left out. `folder` is the drawing's own
// folder. nullopt with *reason when the drawing is no well-formed XML
// (DamagedDrawingReason) or too deep or too large (TooComplexDrawingReason,
// both in pages/page_reasons.h).
std::optional<QByteArray> SafeSvg(const QByteArray& svg, const QString& folder, QString* reason);

} // namespace kol
