/*
 * Turns a file into a small picture by reading it whole, up to a size limit, and choosing a reader
 * by the kind PageKindOf reports. Documents and drawings are rendered straight at the preview's
 * size onto a white image, while pictures go through the reduced reading. Each step that fails
 * ends in a null image, as does running out of memory.
 */
#include "pages/file_preview.h"

#include "files/whole_file.h"
#include "pages/box_reduction.h"
#include "pages/page_source.h"
#include "pages/reduced_reading.h"
#include "pages/safe_svg.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfDocument>
#include <QSvgRenderer>

#include <new>

namespace kol {
namespace {

// A natural size made to fit the square exactly, small drawings enlarged.
QSize SizeInSquare(QSizeF natural, int side)
{
    if (natural.isEmpty())
        return {};
    // A page of 595 x 842 in a square of 256 becomes 181 x 256. A side that would round to 0 is
    // raised to 1.
    return natural.scaled(side, side, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
}

QImage OnWhite(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage PreviewOfDocument(const QByteArray& data, int side)
{
    // The document reads from this buffer, so the buffer is declared first and destroyed last.
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() < 1)
        return {};
    const QSize size = SizeInSquare(document.pagePointSize(0), side);
    if (size.isEmpty())
        return {};
    QImage preview = OnWhite(size);
    QPainter painter(&preview);
    // Drawn over the white image, so that transparent parts of the rendered page show as paper.
    painter.drawImage(0, 0, document.render(0, size));
    return preview;
}

QImage PreviewOfDrawing(const QString& path, const QByteArray& data, int side)
{
    // The renderer below gets only what SafeSvg returns, never the raw bytes; without a result
    // there is no preview.
    const std::optional<QByteArray> drawing =
        SafeSvg(data, QFileInfo(path).absolutePath(), nullptr);
    if (!drawing)
        return {};
    QSvgRenderer renderer;
    if (!renderer.load(*drawing) || !renderer.isValid())
        return {};
    const QSize size = SizeInSquare(renderer.defaultSize(), side);
    if (size.isEmpty())
        return {};
    QImage preview = OnWhite(size);
    QPainter painter(&preview);
    // Without bounds given, the drawing is stretched to the whole image, whose size already has
    // its proportions.
    renderer.render(&painter);
    return preview;
}

} // namespace

QImage PreviewOfFile(const QString& path, int side)
{
    // A preview that does not fit into memory is no preview, not the end of
    // the program.
    try {
        // Nothing but a regular file is opened, and nothing blocks.
        const std::optional<QByteArray> data = ReadWholeFile(path, nullptr, kMaxPreviewFileBytes);
        if (!data || data->isEmpty())
            return {};
        switch (PageKindOf(path, *data)) {
        case PageKind::kDocument:
            return PreviewOfDocument(*data, side);
        case PageKind::kDrawing:
            return PreviewOfDrawing(path, *data, side);
        case PageKind::kPicture:
            break;
        }
        return ReadReducedPicture(*data, {side, kMaxPreviewDecodedBytes}, nullptr)
            .value_or(QImage());
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace kol
