#pragma once

#include <QLockFile>
#include <QString>

// One running program per program folder. Two programs on one folder would
// each write their own picture over the other's coloured copy; the lock
// file in the folder says which program has it.
namespace kol {

// The lock file's name in the program folder; hidden, and no name a
// template or a user folder would take.
inline constexpr char kProgramFolderLockName[] = ".kolorashka.lock";

class ProgramFolderLock {
public:
    enum class State {
        Held,          // this program holds the folder
        HeldByAnother, // a running program holds it
        Unavailable,   // no lock can be made here (a read-only folder)
    };

    explicit ProgramFolderLock(const QString& programFolder);

    // Takes the lock when it is free, or when the program that held it is
    // gone (killed or crashed: its process has ended, and the system has
    // released its hold on the file). Never waits. Taken, the lock is held
    // until this object goes.
    State TryTake();

private:
    QLockFile lock_;
};

} // namespace kol
