#include "files/program_folder_lock.h"

#include "files/program_folders.h"

namespace kol {

ProgramFolderLock::ProgramFolderLock(const QString& programFolder)
    : lock_(JoinPath(programFolder, QString::fromLatin1(kProgramFolderLockName)))
{
}

ProgramFolderLock::State ProgramFolderLock::TryTake()
{
    if (lock_.isLocked() || lock_.tryLock(0))
        return State::Held;
    // QLockFile takes a lock over by itself when the process named in it has
    // ended; a live holder keeps the file locked at the system, so even a
    // lock older than QLockFile's stale time is never taken from it.
    if (lock_.error() == QLockFile::LockFailedError)
        return State::HeldByAnother;
    return State::Unavailable;
}

} // namespace kol
