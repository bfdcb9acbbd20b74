/*
 * Reading checks the file twice: by its name, which gives a clear reason for common failures, and
 * again on the open descriptor, because the name may lead to another file by then. The bytes come
 * back only if the second check and the read succeed. Both writers hand over to ReplaceFile and
 * differ only in the FileSync value.
 */
#include "files/whole_file.h"

#include "files/file_messages.h"
#include "files/file_replacing.h"
#include "files/system_errors.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace kol {

namespace {

// Reports and returns the empty result in one step, so each failed check above or below the open
// can leave with a single return.
std::optional<QByteArray> Refuse(QString* error, const QString& path, const QString& reason)
{
    Fail(error, CannotOpenMessage(path, reason));
    return std::nullopt;
}

QString NoRegularFileReason()
{
    return QStringLiteral("это не обычный файл");
}

QString TooBigFileReason()
{
    return QStringLiteral("файл слишком велик");
}

// Opens without blocking: should the name have become a FIFO since it was
// looked at, the open returns at once and the type check below refuses it.
int OpenForReading(const QString& path)
{
    // O_NOCTTY keeps a terminal opened by mistake from becoming the controlling one, and O_CLOEXEC
    // keeps the descriptor out of programs started meanwhile.
    return ::open(QFile::encodeName(path).constData(),
                  O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

} // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path, QString* error, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Refuse(error, path, QStringLiteral("файл не найден"));
    if (info.isDir())
        return Refuse(error, path, SystemErrorReason(EISDIR));
    if (!info.isFile())
        return Refuse(error, path, NoRegularFileReason());
    if (info.size() > maxBytes)
        return Refuse(error, path, TooBigFileReason());

    const int descriptor = OpenForReading(path);
    if (descriptor < 0)
        return Refuse(error, path, SystemErrorReason(errno));
    QFile file;
    // From a successful open on, the QFile owns the descriptor and closes it on each later return.
    // After a failed open it does not, so the descriptor is closed by hand.
    if (!file.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return Refuse(error, path, file.errorString());
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return Refuse(error, path, SystemErrorReason(errno));
    if (!S_ISREG(status.st_mode))
        return Refuse(error, path, NoRegularFileReason());
    // The size is tested again because the file may have grown since the first look. A file of
    // exactly maxBytes passes.
    if (status.st_size > maxBytes)
        return Refuse(error, path, TooBigFileReason());

    QByteArray bytes;
    try {
        // One byte more than the file says it holds shows a file that holds more.
        bytes = file.read(status.st_size + 1);
    } catch (const std::bad_alloc&) {
        return Refuse(error, path, NotEnoughMemoryReason());
    }
    // This comes before the size comparison, since a failed read can also leave too few bytes.
    if (file.error() != QFileDevice::NoError)
        return Refuse(error, path, file.errorString());
    // With a size of 100 the read asks for 101 bytes, and getting 101 means that the size was not
    // true. Files under /proc that report size 0 but have content are refused here.
    if (bytes.size() > status.st_size)
        return Refuse(error, path, NoRegularFileReason());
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
