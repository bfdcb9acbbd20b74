#include "files/whole_file.h"

#include "files/file_messages.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    QSaveFile file(path);
    // Unbuffered, so that a short write shows here: a buffered QSaveFile flushes
    // at commit and reports success even when that flush was cut short.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Fail(error, CannotWriteMessage(path, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Fail(error, CannotWriteMessage(path, reason));
    }
    if (!file.commit())
        return Fail(error, CannotWriteMessage(path, file.errorString()));
    return true;
}

bool WriteScratchFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return Fail(error, CannotWriteMessage(path, file.errorString()));
    if (file.write(bytes) != bytes.size())
        return Fail(error, CannotWriteMessage(path, file.errorString()));
    return true;
}

}  // namespace kol
