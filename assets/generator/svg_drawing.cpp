/*
 * Derives an outline template from a coloured SVG by rewriting its text, and renders either
 * version. WithWhiteFills streams the XML from reader to writer, changing only fill and stroke
 * attributes on the way; DrawingSize and RenderDrawing each parse the bytes anew, so no state
 * passes between calls. Failures come back as an empty optional, size or image.
 */
#include "svg_drawing.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kol {

namespace {

// Just these spellings count as black: a fill of rgb(0,0,0) is taken for a colour and becomes
// white.
bool IsBlack(QStringView value)
{
    return value == u"#000" || value == u"#000000" || value == u"black";
}

QXmlStreamAttributes WhitenedAttributes(const QXmlStreamAttributes& attributes, QString* error)
{
    QXmlStreamAttributes result;
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView name = attribute.qualifiedName();
        const QString value = attribute.value().toString().trimmed();
        // The search is for substrings, so a style holding only fill-rule or stroke-width is
        // refused too.
        if (name == u"style" &&
            (value.contains(QLatin1String("fill")) || value.contains(QLatin1String("stroke"))))
            *error = QStringLiteral("a colour is set in a style attribute: %1").arg(value);
        if (name == u"fill" && value != QLatin1String("none") && !IsBlack(value))
            result.append(attribute.qualifiedName().toString(), QStringLiteral("#ffffff"));
        else if (name == u"stroke" && value != QLatin1String("none") && !IsBlack(value))
            result.append(attribute.qualifiedName().toString(), QStringLiteral("#000000"));
        else
            result.append(attribute);
    }
    return result;
}

} // namespace

std::optional<QByteArray> WithWhiteFills(const QByteArray& svg, QString* error)
{
    QByteArray out;
    QXmlStreamReader reader(svg);
    // Without namespace processing the namespace declarations are plain
    // attributes and every name is copied exactly as it was written.
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(&out);
    QString fault;
    // A fault raised by one element ends the loop after that element, and the partial output is
    // dropped.
    while (!reader.atEnd() && fault.isEmpty()) {
        reader.readNext();
        if (reader.isStartElement()) {
            writer.writeStartElement(reader.qualifiedName().toString());
            writer.writeAttributes(WhitenedAttributes(reader.attributes(), &fault));
        } else if (!reader.hasError()) {
            writer.writeCurrentToken(reader);
        }
    }
    if (reader.hasError())
        fault = reader.errorString();
    if (!fault.isEmpty()) {
        *error = fault;
        return std::nullopt;
    }
    return out;
}

QSize DrawingSize(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QImage RenderDrawing(const QByteArray& svg, QSize size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the paper is laid before the shapes are drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace kol
