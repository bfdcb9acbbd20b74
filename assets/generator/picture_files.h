#pragma once

#include "template_kind.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace kol {

// The longer side of a coloured sample: the prompt panel shows samples of a
// few hundred pixels best.
inline constexpr int kSampleLongerSide = 400;

// The size of the sample of a drawing of the given size, proportions kept.
QSize SampleSize(QSize drawing);

// Writes the rendered template (anti-aliased grey lines on white) as the kind
// asks: an 8-bit grey BMP or a GIF keeping the grey, or a 1-bit or 24-bit BMP
// of pure black and white. On failure *error names the file and the reason.
bool WriteTemplate(const QImage& rendered, TemplateKind kind, const QString& path, QString* error);

// Writes a coloured sample as an 8-bit BMP (ToSamplePalette).
bool WriteSample(const QImage& sample, const QString& path, QString* error);

} // namespace kol
