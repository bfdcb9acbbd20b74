#include "files/file_messages.h"

#include "files/picture_limits.h"

#include <QImageWriter>

namespace kol {

QString CannotOpenMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Не удалось открыть файл «%1»: %2").arg(path, reason);
}

QString CannotWriteMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Не удалось записать файл «%1»: %2").arg(path, reason);
}

QString CannotMakeFolderMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Не удалось создать папку «%1»: %2").arg(path, reason);
}

QString DamagedPictureReason()
{
    return QStringLiteral("рисунок повреждён или имеет неизвестный формат");
}

QString TooLargePictureReason(qint64 width, qint64 height)
{
    return QStringLiteral("рисунок %1 x %2 слишком велик (можно не больше %3 точек, "
                          "не больше %4 точек по стороне)")
        .arg(width)
        .arg(height)
        .arg(kMaxPicturePixels)
        .arg(kMaxPictureSide);
}

QString TooLargeSideReason(qint64 width, qint64 height)
{
    return QStringLiteral("рисунок %1 x %2 слишком велик (можно не больше %3 точек по стороне)")
        .arg(width)
        .arg(height)
        .arg(kMaxPictureSide);
}

QString LinkInPlaceOfFolderReason()
{
    return QStringLiteral("вместо папки стоит ссылка на другое место");
}

QString EmptyPictureReason()
{
    return QStringLiteral("в рисунке нет ни одной точки");
}

QString NotEnoughMemoryReason()
{
    return QStringLiteral("не хватает памяти");
}

QString ImageWriterFailureReason(const QImageWriter& writer)
{
    // In memory the device fails only when the buffer cannot grow.
    if (writer.error() == QImageWriter::DeviceError)
        return NotEnoughMemoryReason();
    return QStringLiteral("рисунок нельзя записать в формате %1")
        .arg(QString::fromLatin1(writer.format()).toUpper());
}

bool Fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace kol
