#include "picture_files.h"

#include "files/gif_codec.h"
#include "files/raster_image.h"
#include "sample_image.h"
#include "template_image.h"

#include <QImageWriter>

#include <algorithm>

namespace kol {

namespace {

// Far below the smallest area a child is meant to colour (a few hundred pixels).
constexpr int kMaxPinholePixels = 40;

bool WriteBmp(const QImage& image, const QString& path, QString* error)
{
    QImageWriter writer(path, "bmp");
    if (writer.write(image))
        return true;
    *error = QStringLiteral("%1: %2").arg(path, writer.errorString());
    return false;
}

} // namespace

QSize SampleSize(QSize drawing)
{
    const int longer = std::max(drawing.width(), drawing.height());
    if (longer <= 0)
        return {};
    const auto scaled = [longer](int side) {
        return std::max(1, (side * kSampleLongerSide + longer / 2) / longer);
    };
    return {scaled(drawing.width()), scaled(drawing.height())};
}

bool WriteTemplate(const QImage& rendered, TemplateKind kind, const QString& path, QString* error)
{
    // The pure kinds are opened as they are, the others with every pixel that
    // is not exactly white made black: either way the areas are the groups
    // of pure white pixels, and those that are pinholes are closed.
    QImage lines = KeepsPureBlackAndWhite(kind) ? ToPureBlackAndWhite(rendered)
                                                : rendered.convertToFormat(QImage::Format_RGB32);
    CloseSmallHoles(lines, kMaxPinholePixels);
    switch (kind) {
    case TemplateKind::GreyBmp8:
        return WriteBmp(ToGreyIndexed(lines), path, error);
    case TemplateKind::MonoBmp1:
        return WriteBmp(ToMono(lines), path, error);
    case TemplateKind::ColourBmp24:
        return WriteBmp(lines, path, error);
    case TemplateKind::Gif:
        return WriteGifFile(path, ToRaster(lines), error);
    }
    return false;
}

bool WriteSample(const QImage& sample, const QString& path, QString* error)
{
    return WriteBmp(ToSamplePalette(sample), path, error);
}

} // namespace kol
