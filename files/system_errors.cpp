#include "files/system_errors.h"

#include "files/file_messages.h"

#include <QCoreApplication>

#include <cerrno>
#include <string.h>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class SystemErrorTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::SystemErrors)
};

// The failures whose reason depends on whether a file was read or written.
QString AccessReason(int errorNumber, FileAccess access)
{
    const bool reading = access == FileAccess::Reading;
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return reading ? SystemErrorTexts::tr("нет прав на чтение этого файла")
                       : SystemErrorTexts::tr("нет прав на запись в эту папку");
    case ENOENT:
        return reading ? SystemErrorTexts::tr("файл не найден") : SystemErrorTexts::tr("папки нет");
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
        return SystemErrorTexts::tr("на диске нет места");
    case EROFS:
        return SystemErrorTexts::tr("диск доступен только для чтения");
    case EFBIG:
    case EOVERFLOW:
        return SystemErrorTexts::tr("файл слишком велик для этого диска");
    case ENAMETOOLONG:
        return SystemErrorTexts::tr("имя файла слишком длинное");
    case ENOTDIR:
        return SystemErrorTexts::tr("в пути вместо папки стоит файл");
    case EISDIR:
        return SystemErrorTexts::tr("это папка, а не файл");
    case EEXIST:
        return SystemErrorTexts::tr("с таким именем уже есть файл");
    case ENOTEMPTY:
        return SystemErrorTexts::tr("папка не пуста");
    case ELOOP:
        return SystemErrorTexts::tr("в пути ссылка ведёт по кругу или стоит ссылка вместо файла");
    case EIO:
        return SystemErrorTexts::tr("ошибка ввода-вывода на диске");
    case ENOMEM:
        return NotEnoughMemoryReason();
    case EMFILE:
    case ENFILE:
        return SystemErrorTexts::tr("открыто слишком много файлов");
    case EBUSY:
    case ETXTBSY:
        return SystemErrorTexts::tr("файл занят другой программой");
    case EAGAIN:
    case EINTR:
        return SystemErrorTexts::tr("файл сейчас недоступен, попробуйте ещё раз");
    case ENXIO:
    case ENODEV:
        return SystemErrorTexts::tr("устройство недоступно");
    case EINVAL:
        return SystemErrorTexts::tr("этот диск не принимает такое имя файла");
    case ENOTSUP:
        return SystemErrorTexts::tr("этот диск не поддерживает такое действие");
    case EMLINK:
        return SystemErrorTexts::tr("в папке слишком много записей");
    case EXDEV:
        return SystemErrorTexts::tr("файл нельзя перенести на другой диск");
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNREFUSED:
    case ECONNRESET:
        return SystemErrorTexts::tr("сетевой диск недоступен");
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
        return SystemErrorTexts::tr("системная ошибка номер %1").arg(errorNumber);
    return SystemErrorTexts::tr("системная ошибка %1").arg(QString::fromLatin1(name));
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
