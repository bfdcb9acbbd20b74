/*
 * Turns an SVG drawing into a square line-art template, either as a black and white raster or as a
 * grey BMP file.
 */
#include "line_art.h"

#include "files/raster_image.h"
#include "svg_drawing.h"
#include "template_image.h"

#include <QFile>

namespace kol::bench {
namespace {

// Gives a null image when the file cannot be opened or WithWhiteFills returns nothing; the error
// text is dropped.
QImage RenderedTemplate(const QString& name, int side)
{
    QFile file(QStringLiteral(KOL_PICTURES_DIR "/") + name + QStringLiteral(".svg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString error;
    const std::optional<QByteArray> outlines = WithWhiteFills(file.readAll(), &error);
    if (!outlines)
        return {};
    return RenderDrawing(*outlines, QSize(side, side));
}

} // namespace

Raster LineArtPicture(const QString& name, int side)
{
    QImage image = ToPureBlackAndWhite(RenderedTemplate(name, side));
    CloseSmallHoles(image, 4);
    return ToRaster(image);
}

bool WriteLineArtTemplate(const QString& name, int side, const QString& path)
{
    const QImage rendered = RenderedTemplate(name, side);
    // A failed rendering returns false here, before anything is saved.
    return !rendered.isNull() && ToGreyIndexed(rendered).save(path, "BMP");
}

} // namespace kol::bench
