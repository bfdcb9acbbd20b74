#include "files/file_replacing.h"

#include "files/file_messages.h"
#include "files/system_errors.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kol {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool valid() const { return fd_ >= 0; }
    int get() const { return fd_; }

    // Closes now, so that a failure of the close itself can be reported.
    bool Close()
    {
        if (fd_ < 0)
            return true;
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        return closed;
    }

private:
    int fd_;
};

struct FolderAndName {
    QByteArray folder;
    QByteArray name;
};

FolderAndName Split(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {".", path};
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

// Short and fixed in length whatever the target is called; the leading dot
// and the ending keep it out of the template list should a crash leave it.
QByteArray TemporaryName()
{
    return ".kolorashka-" + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// A fresh file under a free temporary name: O_EXCL and O_NOFOLLOW make sure
// that it is a new file and no link planted under that name.
int CreateTemporary(int folder, QByteArray* name)
{
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        *name = TemporaryName();
        const int fd = ::openat(folder, name->constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

bool ReplaceFile(const QString& path, const QByteArray& bytes, FileSync sync, QString* error)
{
    const auto fail = [&](int errorNumber) {
        return Fail(error, CannotWriteMessage(path, SystemErrorReason(errorNumber)));
    };
    const FolderAndName parts = Split(QFile::encodeName(path));
    if (parts.name.isEmpty() || parts.name == "." || parts.name == "..")
        return fail(EISDIR);
    FileDescriptor folder(::open(parts.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return fail(errno);

    // The entry itself, not what a link points to.
    struct stat existing {};
    const bool exists =
        ::fstatat(folder.get(), parts.name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return fail(errno);
    if (exists && S_ISDIR(existing.st_mode))
        return fail(EISDIR);

    QByteArray temporary;
    FileDescriptor file(CreateTemporary(folder.get(), &temporary));
    if (!file.valid())
        return fail(errno);
    int failure = 0;
    if (exists && S_ISREG(existing.st_mode) && ::fchmod(file.get(), existing.st_mode & 0777) != 0)
        failure = errno;
    if (failure == 0 && !WriteAll(file.get(), bytes))
        failure = errno;
    if (failure == 0 && sync == FileSync::ToDisk && ::fsync(file.get()) != 0)
        failure = errno;
    if (!file.Close() && failure == 0)
        failure = errno;
    if (failure == 0 &&
        ::renameat(folder.get(), temporary.constData(), folder.get(), parts.name.constData()) != 0)
        failure = errno;
    if (failure != 0) {
        ::unlinkat(folder.get(), temporary.constData(), 0);
        return fail(failure);
    }
    // The new entry survives a power cut only once the folder is synced; not
    // every file system can sync a folder, and the file is written already.
    if (sync == FileSync::ToDisk)
        ::fsync(folder.get());
    return true;
}

bool CanReplaceFile(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (info.isDir())
        return Fail(error, CannotWriteMessage(path, SystemErrorReason(EISDIR)));
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return Fail(error, CannotWriteMessage(path, SystemErrorReason(errno)));
    return true;
}

} // namespace kol
