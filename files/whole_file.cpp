#include "files/whole_file.h"

#include "files/file_descriptor.h"
#include "files/file_messages.h"
#include "files/file_replacing.h"
#include "files/system_errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class WholeFileTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::WholeFile)
};

std::optional<QByteArray> Refuse(QString* error, const QString& path, const QString& reason)
{
    Fail(error, CannotOpenMessage(path, reason));
    return std::nullopt;
}

QString NoRegularFileReason()
{
    return WholeFileTexts::tr("это не обычный файл");
}

QString TooBigFileReason()
{
    return WholeFileTexts::tr("файл слишком велик");
}

// Opens without blocking: should the name have become a FIFO since it was
// looked at, the open returns at once and the type check below refuses it.
int OpenForReading(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(),
                  O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// Reads until size bytes are in or the file ends; gives the count read, or
// -1 with errno set.
qsizetype ReadAll(int fd, char* data, qsizetype size)
{
    qsizetype done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, data + done, static_cast<std::size_t>(size - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

} // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path, QString* error, qint64 maxBytes)
{
    const auto failWith = [&](int errorNumber) {
        return Refuse(error, path, SystemErrorReason(errorNumber, FileAccess::Reading));
    };
    const QFileInfo info(path);
    if (!info.exists())
        return failWith(ENOENT);
    if (info.isDir())
        return failWith(EISDIR);
    if (!info.isFile())
        return Refuse(error, path, NoRegularFileReason());
    if (info.size() > maxBytes)
        return Refuse(error, path, TooBigFileReason());

    const FileDescriptor file(OpenForReading(path));
    if (!file.valid())
        return failWith(errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return failWith(errno);
    if (!S_ISREG(status.st_mode))
        return Refuse(error, path, NoRegularFileReason());
    if (status.st_size > maxBytes)
        return Refuse(error, path, TooBigFileReason());

    QByteArray bytes;
    try {
        // One byte more than the file says it holds shows a file that holds more.
        bytes.resize(static_cast<qsizetype>(status.st_size) + 1);
    } catch (const std::bad_alloc&) {
        return Refuse(error, path, NotEnoughMemoryReason());
    }
    const qsizetype read = ReadAll(file.get(), bytes.data(), bytes.size());
    if (read < 0)
        return failWith(errno);
    if (read > status.st_size)
        return Refuse(error, path, NoRegularFileReason());
    bytes.truncate(read);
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
