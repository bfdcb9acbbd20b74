#include "ui/windows/thumbnail_cache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace kol {
namespace {

// The keys of the text the cached file carries about its source. The path is
// kept percent-encoded, so that it is plain ASCII whatever its letters.
const QString kSourceKey = QStringLiteral("Kolorashka-Source");
const QString kBytesKey = QStringLiteral("Kolorashka-Bytes");
const QString kChangedKey = QStringLiteral("Kolorashka-Changed");

QString EncodedPath(const QString& source)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(source).absoluteFilePath()));
}

} // namespace

ThumbnailCache::ThumbnailCache(QString folder) : folder_(std::move(folder))
{
}

QString ThumbnailCache::UserFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/gallery");
}

SourceStamp ThumbnailCache::StampOf(const QString& source)
{
    const QFileInfo info(source);
    if (!info.isFile())
        return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

QString ThumbnailCache::FileOf(const QString& source, int side) const
{
    const QByteArray key =
        (EncodedPath(source) + QLatin1Char('\n') + QString::number(side)).toUtf8();
    return folder_ + QLatin1Char('/') +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex()) +
           QStringLiteral(".png");
}

std::optional<QImage> ThumbnailCache::Find(const QString& source, int side,
                                           const SourceStamp& stamp) const
{
    if (folder_.isEmpty() || !stamp.valid())
        return std::nullopt;
    const QString kept = FileOf(source, side);
    if (!QFileInfo::exists(kept))
        return std::nullopt;
    QImageReader reader(kept, "png");
    if (!reader.canRead() || reader.text(kSourceKey) != EncodedPath(source) ||
        reader.text(kBytesKey) != QString::number(stamp.bytes) ||
        reader.text(kChangedKey) != QString::number(stamp.changedMsecs))
        return std::nullopt;
    QImage thumbnail = reader.read();
    if (thumbnail.isNull() || std::max(thumbnail.width(), thumbnail.height()) > side)
        return std::nullopt;
    return thumbnail;
}

void ThumbnailCache::Store(const QString& source, int side, const SourceStamp& stamp,
                           const QImage& thumbnail) const
{
    if (folder_.isEmpty() || !stamp.valid() || thumbnail.isNull() || !QDir().mkpath(folder_))
        return;
    QImage marked = thumbnail;
    marked.setText(kSourceKey, EncodedPath(source));
    marked.setText(kBytesKey, QString::number(stamp.bytes));
    marked.setText(kChangedKey, QString::number(stamp.changedMsecs));
    // Written whole under another name and renamed, so that a reader never
    // meets half a file, also when two programs make the same picture. No
    // sync: a small picture lost with a crash is only made again.
    QTemporaryFile file(folder_ + QStringLiteral("/.thumbnail-XXXXXX.tmp"));
    if (!file.open())
        return;
    QImageWriter writer(&file, "png");
    const bool written = writer.write(marked) && file.flush();
    file.close();
    if (written && std::rename(QFile::encodeName(file.fileName()).constData(),
                               QFile::encodeName(FileOf(source, side)).constData()) == 0)
        file.setAutoRemove(false);
}

} // namespace kol
