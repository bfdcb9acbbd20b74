#include "files/program_folder_lock.h"
#include "files/program_folders.h"
#include "mounted_disk.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kol {
namespace {

using State = ProgramFolderLock::State;

// Another program on the same folder: a process of its own that takes the
// lock and holds it until it is killed.
class OtherProgram {
public:
    explicit OtherProgram(const QString& programFolder)
    {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pipeEnds[0]);
            ProgramFolderLock lock(programFolder);
            const char taken = lock.TryTake() == State::Held ? 'y' : 'n';
            if (::write(pipeEnds[1], &taken, 1) != 1)
                std::_Exit(1);
            for (;;)
                ::pause();
        }
        ::close(pipeEnds[1]);
        char taken = 'n';
        holds_ = pid_ > 0 && ::read(pipeEnds[0], &taken, 1) == 1 && taken == 'y';
        ::close(pipeEnds[0]);
    }
    ~OtherProgram() { Kill(); }

    bool holds() const { return holds_; }

    // As `kill -9` does: the process ends without a word.
    void Kill()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool holds_ = false;
};

TEST(ProgramFolderLock, OneProgramHoldsAFolderUntilItIsKilled)
{
    QTemporaryDir folder;
    OtherProgram other(folder.path());
    ASSERT_TRUE(other.holds());

    ProgramFolderLock lock(folder.path());
    EXPECT_EQ(lock.TryTake(), State::HeldByAnother);
    // A program that has run for an hour still holds its folder.
    QFile lockFile(JoinPath(folder.path(), QString::fromLatin1(kProgramFolderLockName)));
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    lockFile.close();
    EXPECT_EQ(lock.TryTake(), State::HeldByAnother);

    // Its lock file stays behind, and the next start takes it over.
    other.Kill();
    ASSERT_TRUE(lockFile.exists());
    EXPECT_EQ(lock.TryTake(), State::Held);
    EXPECT_EQ(lock.TryTake(), State::Held);
    OtherProgram later(folder.path());
    EXPECT_FALSE(later.holds());
}

TEST(ProgramFolderLock, IsFreeAgainWhenTheProgramEnds)
{
    QTemporaryDir folder;
    {
        ProgramFolderLock first(folder.path());
        ASSERT_EQ(first.TryTake(), State::Held);
    }
    EXPECT_FALSE(
        QFile::exists(JoinPath(folder.path(), QString::fromLatin1(kProgramFolderLockName))));
    ProgramFolderLock second(folder.path());
    EXPECT_EQ(second.TryTake(), State::Held);
}

// Where no lock file can be made the program still starts.
TEST(ProgramFolderLock, AFolderThatTakesNoLockIsUnavailable)
{
    QTemporaryDir folder;
    ProgramFolderLock missing(folder.filePath(QStringLiteral("missing")));
    EXPECT_EQ(missing.TryTake(), State::Unavailable);

    test::MountedDisk disk(64);
    if (!disk.failure().empty())
        GTEST_SKIP() << disk.failure();
    ASSERT_TRUE(disk.MakeReadOnly());
    ProgramFolderLock readOnly(disk.path());
    EXPECT_EQ(readOnly.TryTake(), State::Unavailable);
}

} // namespace
} // namespace kol
