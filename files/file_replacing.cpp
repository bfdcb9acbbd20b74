#include "files/file_replacing.h"

#include "files/file_descriptor.h"
#include "files/file_messages.h"
#include "files/program_folders.h"
#include "files/system_errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class FileReplacingTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::FileReplacing)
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
// IsTemporaryFileName knows this pattern.
QByteArray TemporaryName()
{
    return ".kolorashka-" + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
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

// Writes the content into a new temporary file of the folder, with the given
// permissions when mode is not 0, and closes it. Gives 0 or the errno of the
// failure; on failure the temporary file is gone again.
int WriteTemporary(int folder, const ContentWriter& content, FileSync sync, mode_t mode,
                   QByteArray* name)
{
    FileDescriptor file(CreateTemporary(folder, name));
    if (!file.valid())
        return errno;
    int failure = 0;
    if (mode != 0 && ::fchmod(file.get(), mode) != 0)
        failure = errno;
    if (failure == 0)
        failure = content(file.get());
    if (failure == 0 && sync == FileSync::ToDisk && ::fsync(file.get()) != 0)
        failure = errno;
    if (!file.Close() && failure == 0)
        failure = errno;
    if (failure != 0)
        ::unlinkat(folder, name->constData(), 0);
    return failure;
}

// The new entry survives a power cut only once the folder is synced; not
// every file system can sync a folder, and the file is written already.
void SyncFolder(int folder)
{
    ::fsync(folder);
}

// Renames within the folder without ever replacing an entry; EEXIST when
// the name is taken. A file system that cannot rename so gets a hard link
// and the removal of the old name, which never replaces either.
int RenameWithoutReplacing(int folder, const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (::linkat(folder, from.constData(), folder, to.constData(), 0) != 0)
        return errno;
    ::unlinkat(folder, from.constData(), 0);
    return 0;
}

ContentWriter AllOf(const QByteArray& bytes)
{
    return [&bytes](int fd) {
        return WriteAllBytes(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    };
}

} // namespace

int WriteAllBytes(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

bool ReplaceFile(const QString& path, const QByteArray& bytes, FileSync sync, QString* error)
{
    return ReplaceFile(path, AllOf(bytes), sync, error);
}

bool ReplaceFile(const QString& path, const ContentWriter& content, FileSync sync, QString* error)
{
    const auto fail = [&](int errorNumber) {
        return Fail(error,
                    CannotWriteMessage(path, SystemErrorReason(errorNumber, FileAccess::Writing)));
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

    const mode_t keptMode = exists && S_ISREG(existing.st_mode) ? existing.st_mode & 0777 : 0;
    QByteArray temporary;
    if (const int failure = WriteTemporary(folder.get(), content, sync, keptMode, &temporary))
        return fail(failure);
    if (::renameat(folder.get(), temporary.constData(), folder.get(), parts.name.constData()) !=
        0) {
        const int failure = errno;
        ::unlinkat(folder.get(), temporary.constData(), 0);
        return fail(failure);
    }
    if (sync == FileSync::ToDisk)
        SyncFolder(folder.get());
    return true;
}

std::optional<QString> WriteNewFile(const QString& folderPath,
                                    const std::function<QString()>& freeName,
                                    const QByteArray& bytes, QString* error)
{
    QString name = freeName();
    const auto fail = [&](const QString& reason) {
        Fail(error, CannotWriteMessage(JoinPath(folderPath, name), reason));
        return std::nullopt;
    };
    const auto failWith = [&](int errorNumber) {
        return fail(SystemErrorReason(errorNumber, FileAccess::Writing));
    };
    FileDescriptor folder(
        ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return failWith(errno);
    QByteArray temporary;
    if (const int failure =
            WriteTemporary(folder.get(), AllOf(bytes), FileSync::ToDisk, 0, &temporary))
        return failWith(failure);
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts && !name.isEmpty(); ++attempt) {
        const int failure =
            RenameWithoutReplacing(folder.get(), temporary, QFile::encodeName(name));
        if (failure == 0) {
            SyncFolder(folder.get());
            return JoinPath(folderPath, name);
        }
        if (failure != EEXIST) {
            ::unlinkat(folder.get(), temporary.constData(), 0);
            return failWith(failure);
        }
        name = freeName();
    }
    ::unlinkat(folder.get(), temporary.constData(), 0);
    return fail(FileReplacingTexts::tr("нет свободного имени файла"));
}

bool CanReplaceFile(const QString& path, QString* error)
{
    const auto fail = [&](int errorNumber) {
        return Fail(error,
                    CannotWriteMessage(path, SystemErrorReason(errorNumber, FileAccess::Writing)));
    };
    const QFileInfo info(path);
    if (info.isDir())
        return fail(EISDIR);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return fail(errno);
    return true;
}

bool IsTemporaryFileName(const QString& name)
{
    const QLatin1StringView start(".kolorashka-");
    const QLatin1StringView end(".tmp");
    if (name.size() <= start.size() + end.size() || !name.startsWith(start) || !name.endsWith(end))
        return false;
    const QStringView number = QStringView(name).sliced(start.size()).chopped(end.size());
    return number.size() <= 8 && std::all_of(number.begin(), number.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

} // namespace kol
