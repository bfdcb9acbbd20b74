#include "files/system_errors.h"

#include "files/file_messages.h"

#include <cerrno>
#include <string.h>

namespace kol {

namespace {

// The failures whose reason depends on whether a file was read or written.
QString AccessReason(int errorNumber, FileAccess access)
{
    const bool reading = access == FileAccess::Reading;
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return reading ? QStringLiteral("нет прав на чтение этого файла")
                       : QStringLiteral("нет прав на запись в эту папку");
    case ENOENT:
        return reading ? QStringLiteral("файл не найден") : QStringLiteral("папки нет");
    default:
        return {};
    }
}

// The failures whose reason is the same either way. The list covers what a
// file, a folder or a disk can do to a program that reads and writes files;
// anything else is named by the system's short name in UnknownReason.
QString CommonReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("на диске нет места");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case EFBIG:
    case EOVERFLOW:
        return QStringLiteral("файл слишком велик для этого диска");
    case ENAMETOOLONG:
        return QStringLiteral("имя файла слишком длинное");
    case ENOTDIR:
        return QStringLiteral("в пути вместо папки стоит файл");
    case EISDIR:
        return QStringLiteral("это папка, а не файл");
    case EEXIST:
        return QStringLiteral("с таким именем уже есть файл");
    case ENOTEMPTY:
        return QStringLiteral("папка не пуста");
    case ELOOP:
        return QStringLiteral("в пути ссылка ведёт по кругу или стоит ссылка вместо файла");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода на диске");
    case ENOMEM:
        return NotEnoughMemoryReason();
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("файл занят другой программой");
    case EAGAIN:
    case EINTR:
        return QStringLiteral("файл сейчас недоступен, попробуйте ещё раз");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("устройство недоступно");
    case EINVAL:
        return QStringLiteral("этот диск не принимает такое имя файла");
    case ENOTSUP:
        return QStringLiteral("этот диск не поддерживает такое действие");
    case EMLINK:
        return QStringLiteral("в папке слишком много записей");
    case EXDEV:
        return QStringLiteral("файл нельзя перенести на другой диск");
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNREFUSED:
    case ECONNRESET:
        return QStringLiteral("сетевой диск недоступен");
    default:
        return {};
    }
}

// The system's short name of the error ("EPROTO") is no translation, but it
// lets whoever helps the family look it up; the system's long text would be
// English on most desktops.
QString UnknownReason(int errorNumber)
{
    const char* name = strerrorname_np(errorNumber);
    if (name == nullptr)
        return QStringLiteral("системная ошибка номер %1").arg(errorNumber);
    return QStringLiteral("системная ошибка %1").arg(QString::fromLatin1(name));
}

} // namespace

QString SystemErrorReason(int errorNumber, FileAccess access)
{
    QString reason = AccessReason(errorNumber, access);
    if (reason.isEmpty())
        reason = CommonReason(errorNumber);
    return reason.isEmpty() ? UnknownReason(errorNumber) : reason;
}

} // namespace kol
