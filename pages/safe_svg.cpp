#include "pages/safe_svg.h"

#include "files/whole_file.h"
#include "pages/page_reasons.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <zlib.h>

namespace kol {
namespace {

// A drawing may name a drawing that names a drawing, and no deeper.
constexpr int kMaxNestedDrawings = 2;

// What the pictures of one drawing, and of the drawings it names, may take.
struct Budget {
    qsizetype bytesLeft = 2 * kMaxSvgPictureBytes;
    int nesting = 0;
};

bool IsGzip(const QByteArray& data)
{
    return data.startsWith("\x1f\x8b");
}

bool LooksLikeDrawing(const QByteArray& data)
{
    return IsGzip(data) || data.left(4096).contains("<svg");
}

// The drawing of an .svgz file, unpacked with zlib; nullopt when the data is
// damaged or would unpack beyond kMaxSvgBytes.
std::optional<QByteArray> Unpacked(const QByteArray& packed)
{
    z_stream stream{};
    // 16 + MAX_WBITS: a gzip header and trailer around the deflate data.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = static_cast<uInt>(packed.size());
    QByteArray unpacked;
    int result = Z_OK;
    while (result == Z_OK) {
        const qsizetype done = unpacked.size();
        const qsizetype step = std::max<qsizetype>(64 * 1024, done);
        if (done >= kMaxSvgBytes)
            break;
        unpacked.resize(std::min(done + step, kMaxSvgBytes));
        stream.next_out = reinterpret_cast<Bytef*>(unpacked.data() + done);
        stream.avail_out = static_cast<uInt>(unpacked.size() - done);
        result = inflate(&stream, Z_NO_FLUSH);
        unpacked.resize(unpacked.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END)
        return std::nullopt;
    return unpacked;
}

// The bytes of a data: URI, base64 or percent-encoded.
QByteArray DataOfUri(const QString& uri)
{
    const qsizetype comma = uri.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {};
    const QString header = uri.left(comma);
    const QByteArray payload = uri.mid(comma + 1).toLatin1();
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
        return QByteArray::fromBase64(payload);
    return QByteArray::fromPercentEncoding(payload);
}

// The local file a reference names, relative ones taken from the drawing's
// folder; "" for anything else (a web address, a fragment).
QString LocalFileOf(const QString& reference, const QString& folder)
{
    const QUrl url(reference);
    if (!url.isValid() || url.path().isEmpty())
        return {};
    if (url.scheme().isEmpty())
        return QDir(folder).absoluteFilePath(url.path(QUrl::FullyDecoded));
    if (url.isLocalFile())
        return url.toLocalFile();
    return {};
}

std::optional<QByteArray> Sanitised(const QByteArray& svg, const QString& folder, Budget& budget,
                                    QString* reason);

// The bytes of the picture an <image> names, or nullopt when it is to be
// left out: not a regular file, too big, past the budget, or a drawing that
// cannot be made safe itself.
std::optional<QByteArray> PictureNamed(const QString& reference, const QString& folder,
                                       Budget& budget)
{
    QByteArray bytes;
    QString pictureFolder = folder;
    if (reference.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        bytes = DataOfUri(reference);
    } else {
        const QString path = LocalFileOf(reference, folder);
        if (path.isEmpty())
            return std::nullopt;
        // ReadWholeFile opens nothing but a regular file, and never blocks.
        const std::optional<QByteArray> read =
            ReadWholeFile(path, nullptr, std::min(kMaxSvgPictureBytes, budget.bytesLeft));
        if (!read)
            return std::nullopt;
        bytes = *read;
        pictureFolder = QFileInfo(path).absolutePath();
    }
    if (bytes.isEmpty() || bytes.size() > budget.bytesLeft)
        return std::nullopt;
    budget.bytesLeft -= bytes.size();
    if (!LooksLikeDrawing(bytes))
        return bytes;
    // Qt draws a drawing in an <image> through its SVG image plugin, which
    // would load what that drawing names: it is made safe the same way.
    if (budget.nesting >= kMaxNestedDrawings)
        return std::nullopt;
    ++budget.nesting;
    std::optional<QByteArray> drawing = Sanitised(bytes, pictureFolder, budget, nullptr);
    --budget.nesting;
    return drawing;
}

bool IsReference(const QXmlStreamAttribute& attribute)
{
    return attribute.name() == QLatin1String("href");
}

// The element as it is written out: its attributes, with every reference of
// an <image> turned into the data it names; false when the <image> is to be
// left out.
bool WriteStartElement(const QXmlStreamReader& reader, QXmlStreamWriter& writer,
                       const QString& folder, Budget& budget, bool* sawImage)
{
    const bool image = reader.name() == QLatin1String("image");
    QXmlStreamAttributes attributes = reader.attributes();
    if (image) {
        *sawImage = true;
        for (QXmlStreamAttribute& attribute : attributes) {
            if (!IsReference(attribute))
                continue;
            const std::optional<QByteArray> picture =
                PictureNamed(attribute.value().toString().trimmed(), folder, budget);
            if (!picture)
                return false;
            attribute = QXmlStreamAttribute(attribute.qualifiedName().toString(),
                                            QStringLiteral("data:;base64,") +
                                                QString::fromLatin1(picture->toBase64()));
        }
    }
    writer.writeStartElement(reader.qualifiedName().toString());
    for (const QXmlStreamAttribute& attribute : attributes)
        writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    return true;
}

void WriteOther(const QXmlStreamReader& reader, QXmlStreamWriter& writer)
{
    switch (reader.tokenType()) {
    case QXmlStreamReader::StartDocument:
        writer.writeStartDocument();
        break;
    case QXmlStreamReader::EndDocument:
        writer.writeEndDocument();
        break;
    case QXmlStreamReader::EndElement:
        writer.writeEndElement();
        break;
    case QXmlStreamReader::Characters:
        if (reader.isCDATA())
            writer.writeCDATA(reader.text().toString());
        else
            writer.writeCharacters(reader.text().toString());
        break;
    case QXmlStreamReader::Comment:
        writer.writeComment(reader.text().toString());
        break;
    case QXmlStreamReader::DTD:
        writer.writeDTD(reader.text().toString().trimmed());
        break;
    case QXmlStreamReader::EntityReference:
        writer.writeEntityReference(reader.name().toString());
        break;
    case QXmlStreamReader::ProcessingInstruction:
        writer.writeProcessingInstruction(reader.processingInstructionTarget().toString(),
                                          reader.processingInstructionData().toString());
        break;
    default:
        break;
    }
}

// Reads the whole drawing, bounding its depth and size, and writes it out
// again with the pictures its <image> elements name put inside it. A drawing
// without any <image> is given back as it came.
std::optional<QByteArray> Sanitised(const QByteArray& data, const QString& folder, Budget& budget,
                                    QString* reason)
{
    const std::optional<QByteArray> svg = IsGzip(data) ? Unpacked(data) : data;
    if (!svg) {
        if (reason)
            *reason = DamagedDrawingReason();
        return std::nullopt;
    }
    // Qt Svg reads qualified names as they stand, and so does this.
    QXmlStreamReader reader(*svg);
    reader.setNamespaceProcessing(false);
    QByteArray written;
    QXmlStreamWriter writer(&written);
    int depth = 0;
    int elements = 0;
    int leftOut = 0; // the depth inside an <image> that is left out
    bool sawImage = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > kMaxSvgDepth || ++elements > kMaxSvgElements) {
                if (reason)
                    *reason = TooComplexDrawingReason();
                return std::nullopt;
            }
            if (leftOut > 0 || !WriteStartElement(reader, writer, folder, budget, &sawImage))
                ++leftOut;
            continue;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (leftOut > 0) {
            if (token == QXmlStreamReader::EndElement)
                --leftOut;
            continue;
        }
        WriteOther(reader, writer);
    }
    if (reader.hasError()) {
        if (reason)
            *reason = DamagedDrawingReason();
        return std::nullopt;
    }
    return sawImage ? written : *svg;
}

} // namespace

std::optional<QByteArray> SafeSvg(const QByteArray& svg, const QString& folder, QString* reason)
{
    Budget budget;
    return Sanitised(svg, folder, budget, reason);
}

} // namespace kol
