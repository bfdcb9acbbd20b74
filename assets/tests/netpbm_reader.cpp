/*
 * Decodes a picture by running a netpbm tool on it and parsing the PNM stream that the tool
 * prints. ReadWithNetpbm picks the tool and waits for it; ParsePnm then reads the header numbers
 * in order through HeaderNumber, which moves one offset forward, and unpacks the pixels after
 * them. A failure at either stage comes back as std::nullopt.
 */
#include "netpbm_reader.h"

#include <QProcess>
#include <QStandardPaths>

#include <cctype>

namespace kol::test {

namespace {

// Reads the next header number of a PNM stream, skipping blanks and comments.
std::optional<int> HeaderNumber(const QByteArray& data, qsizetype& at)
{
    while (at < data.size() &&
           (std::isspace(static_cast<unsigned char>(data[at])) || data[at] == '#')) {
        // A comment is skipped up to its newline, which the outer loop then takes as a blank.
        if (data[at] == '#')
            while (at < data.size() && data[at] != '\n')
                ++at;
        else
            ++at;
    }
    int value = 0;
    const qsizetype start = at;
    while (at < data.size() && std::isdigit(static_cast<unsigned char>(data[at])))
        value = value * 10 + (data[at++] - '0');
    return at > start ? std::optional<int>(value) : std::nullopt;
}

std::optional<QImage> ParsePnm(const QByteArray& data)
{
    if (data.size() < 2 || data[0] != 'P' || (data[1] != '4' && data[1] != '5' && data[1] != '6'))
        return std::nullopt;
    const char kind = data[1];
    qsizetype at = 2;
    const auto width = HeaderNumber(data, at);
    const auto height = HeaderNumber(data, at);
    // A P4 header has no maximum value, so reading one here would eat into the pixels. The other
    // kinds must state 255, which means one byte per sample.
    const auto maxValue = kind == '4' ? std::optional<int>(1) : HeaderNumber(data, at);
    if (!width || !height || !maxValue || *maxValue != (kind == '4' ? 1 : 255))
        return std::nullopt;
    ++at; // the single blank after the header
    // P4 rows are padded to whole bytes: a width of 10 takes (10 + 7) / 8 = 2 bytes, and x = 9 is
    // then bit 6 of the second.
    const qsizetype rowBytes = kind == '4' ? (*width + 7) / 8 : *width * (kind == '6' ? 3 : 1);
    if (data.size() - at < rowBytes * *height)
        return std::nullopt;
    QImage image(*width, *height, QImage::Format_RGB32);
    for (int y = 0; y < *height; ++y) {
        const auto* row = reinterpret_cast<const uchar*>(data.constData() + at + y * rowBytes);
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < *width; ++x) {
            if (kind == '4')
                out[x] = (row[x / 8] >> (7 - x % 8)) & 1 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            else if (kind == '5')
                out[x] = qRgb(row[x], row[x], row[x]);
            else
                out[x] = qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
        }
    }
    return image;
}

} // namespace

bool HaveNetpbm()
{
    return !QStandardPaths::findExecutable(QStringLiteral("giftopnm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("bmptopnm")).isEmpty();
}

std::optional<QImage> ReadWithNetpbm(const QString& path)
{
    const QString tool = path.endsWith(QLatin1String(".gif")) ? QStringLiteral("giftopnm")
                                                              : QStringLiteral("bmptopnm");
    QProcess process;
    process.start(tool, {path});
    // The wait also fails when the tool cannot be started.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return ParsePnm(process.readAllStandardOutput());
}

} // namespace kol::test
