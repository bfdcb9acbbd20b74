/*
 * Reads regular files of bounded size, and passes writes on to ReplaceFile with or without a sync.
 * Opening checks the path first and the opened descriptor again, because the entry can change in
 * between; the size taken from the descriptor then limits what ReadRest accepts. Read and ReadRest
 * use the descriptor without a check, so they may be called only while valid() is true. The read
 * position belongs to the descriptor, so ReadRest must be given just the bytes already read.
 */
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

// Returns an empty optional so that a reader can refuse in one return statement; the constructor
// ignores the result and uses only the message.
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
        // A signal that arrives before any data is no failure: done is unchanged, so the same
        // range is asked for again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        // Zero means the end of the file. The caller gets a count below size, not an error.
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

} // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path, QString* error, qint64 maxBytes)
{
    ReadableFile file(path, error, maxBytes);
    if (!file.valid())
        return std::nullopt;
    return file.ReadRest({}, error);
}

ReadableFile::ReadableFile(const QString& path, QString* error, qint64 maxBytes) : path_(path)
{
    const auto failWith = [&](int errorNumber) {
        Refuse(error, path, SystemErrorReason(errorNumber, FileAccess::Reading));
    };
    // These checks look at the path without opening it, so a FIFO or device found here is never
    // opened. Links are followed: a broken one counts as missing.
    const QFileInfo info(path);
    if (!info.exists()) {
        failWith(ENOENT);
        return;
    }
    if (info.isDir()) {
        failWith(EISDIR);
        return;
    }
    if (!info.isFile()) {
        Refuse(error, path, NoRegularFileReason());
        return;
    }
    if (info.size() > maxBytes) {
        Refuse(error, path, TooBigFileReason());
        return;
    }
    file_.emplace(OpenForReading(path));
    struct stat status {};
    // After a failed open the || skips fstat, so errno still tells why the open failed.
    if (!file_->valid() || ::fstat(file_->get(), &status) != 0) {
        failWith(errno);
    } else if (!S_ISREG(status.st_mode)) {
        Refuse(error, path, NoRegularFileReason());
    } else if (status.st_size > maxBytes) {
        Refuse(error, path, TooBigFileReason());
    } else {
        size_ = status.st_size;
        return;
    }
    // Each refusal after the open ends here: without a descriptor valid() is false, and size_ is
    // still 0.
    file_.reset();
}

qsizetype ReadableFile::Read(char* data, qsizetype bytes, QString* error)
{
    const qsizetype read = ReadAll(file_->get(), data, bytes);
    if (read < 0)
        Refuse(error, path_, SystemErrorReason(errno, FileAccess::Reading));
    return read;
}

std::optional<QByteArray> ReadableFile::ReadRest(QByteArray start, QString* error)
{
    const qsizetype done = start.size();
    if (done > size_)
        return Refuse(error, path_, NoRegularFileReason());
    // With size_ 100 and 30 bytes in start, the buffer grows to 101 and up to 71 bytes are read.
    // If 70 come, the total is 100 and is accepted; if 71 come, it is 101 and is refused.
    try {
        // One byte more than the file says it holds shows a file that holds more.
        start.resize(static_cast<qsizetype>(size_) + 1);
    } catch (const std::bad_alloc&) {
        return Refuse(error, path_, NotEnoughMemoryReason());
    }
    const qsizetype read = Read(start.data() + done, start.size() - done, error);
    if (read < 0)
        return std::nullopt;
    if (done + read > size_)
        return Refuse(error, path_, NoRegularFileReason());
    // Drops the spare byte, and also the unfilled tail when the file has become shorter since it
    // was opened; that is no error.
    start.truncate(done + read);
    return start;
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
