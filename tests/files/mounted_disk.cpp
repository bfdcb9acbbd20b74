/*
 * Mounts a tmpfs over a temporary folder and lets a test fill it, remount it read-only or list it.
 * The constructor records any failure in failure_, which also tells the destructor whether there
 * is a mount to undo.
 */
#include "mounted_disk.h"

#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace kol::test {

namespace {

std::string Why(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno) +
           " (mounting needs root and the right to mount)";
}

} // namespace

MountedDisk::MountedDisk(int kilobytes)
{
    if (!dir_.isValid()) {
        failure_ = "no temporary folder";
        return;
    }
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
    if (::mount("tmpfs", QFile::encodeName(path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.c_str()) != 0)
        failure_ = Why("mount of a tmpfs");
}

// Runs before dir_ is destroyed, so the folder is no longer a mount point when QTemporaryDir
// removes it; MNT_DETACH works even with files still open.
MountedDisk::~MountedDisk()
{
    if (failure_.empty())
        ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
}

bool MountedDisk::Fill()
{
    const int fd = ::open(QFile::encodeName(Path(QStringLiteral("filler"))).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const std::string block(4096, 'f');
    // A short write still counts as progress; the next one then fails and sets errno.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // Read before close, which may overwrite errno.
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

bool MountedDisk::MakeReadOnly()
{
    // A remount replaces the flags, so nosuid and nodev are repeated to keep them.
    return ::mount(nullptr, QFile::encodeName(path()).constData(), nullptr,
                   MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

QStringList MountedDisk::Entries() const
{
    QStringList names;
    QDirIterator found(path(),
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        names << found.next().mid(path().size() + 1);
    // Directory order is unspecified; sorting makes lists comparable.
    names.sort();
    return names;
}

} // namespace kol::test
