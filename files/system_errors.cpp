/*
 * Maps an errno value to a short phrase that callers place inside their own messages, hence no
 * capital letter or full stop in the Russian texts. Codes that mean the same to the user share one
 * phrase.
 */
#include "files/system_errors.h"

#include <cerrno>
#include <string.h>

namespace kol {

QString SystemErrorReason(int errorNumber)
{
    switch (errorNumber) {
    case ENAMETOOLONG:
        return QStringLiteral("имя файла слишком длинное");
    case ENOSPC:
    // A used-up disk quota reads the same as a full disk.
    case EDQUOT:
        return QStringLiteral("на диске нет места");
    case EFBIG:
        return QStringLiteral("файл слишком велик для этого диска");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на запись в эту папку");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case ENOTDIR:
        return QStringLiteral("в пути вместо папки стоит файл");
    case ENOENT:
        return QStringLiteral("папки нет");
    case EISDIR:
        return QStringLiteral("это папка, а не файл");
    case EEXIST:
        return QStringLiteral("с таким именем уже есть файл");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода на диске");
    default: {
        // The GNU strerror_r, which returns the text rather than filling buffer.
        char buffer[256];
        // The returned pointer need not point into buffer, so the text is taken from it.
        // fromLocal8Bit copies the text, which lets it outlive buffer.
        return QString::fromLocal8Bit(strerror_r(errorNumber, buffer, sizeof buffer));
    }
    }
}

} // namespace kol
