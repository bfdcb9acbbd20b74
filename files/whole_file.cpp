#include "files/whole_file.h"

#include "files/file_messages.h"
#include "files/file_replacing.h"

#include <QFile>
#include <QFileInfo>

namespace kol {

std::optional<QByteArray> ReadWholeFile(const QString& path, QString* error, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        Fail(error, CannotOpenMessage(path, QStringLiteral("файл не найден")));
        return std::nullopt;
    }
    if (info.isDir()) {
        Fail(error, CannotOpenMessage(path, QStringLiteral("это папка, а не файл")));
        return std::nullopt;
    }
    if (info.size() > maxBytes) {
        Fail(error, CannotOpenMessage(path, QStringLiteral("файл слишком велик")));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(error, CannotOpenMessage(path, file.errorString()));
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        Fail(error, CannotOpenMessage(path, file.errorString()));
        return std::nullopt;
    }
    if (bytes.size() > maxBytes) {
        Fail(error, CannotOpenMessage(path, QStringLiteral("файл слишком велик")));
        return std::nullopt;
    }
    return bytes;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return ReplaceFile(path, bytes, FileSync::ToDisk, error);
}

bool WriteScratchFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return ReplaceFile(path, bytes, FileSync::None, error);
}

} // namespace kol
