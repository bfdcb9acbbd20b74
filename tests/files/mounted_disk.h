#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

// A small file system of its own for a test, so that a full disk and a
// read-only disk are real ones, not a mock of the write.
namespace kol::test {

// A tmpfs of the given size mounted on a fresh folder while it lives.
// Mounting needs the right to mount (root, outside most containers); where
// that is missing, failure() says why and the test is skipped with it.
class MountedDisk {
public:
    explicit MountedDisk(int kilobytes);
    ~MountedDisk();
    MountedDisk(const MountedDisk&) = delete;
    MountedDisk& operator=(const MountedDisk&) = delete;

    // Empty when the disk is mounted; else why not, for the test's skip
    // message: `if (!disk.failure().empty()) GTEST_SKIP() << disk.failure();`
    std::string failure() const { return failure_; }
    QString path() const { return dir_.path(); }
    QString Path(const QString& relative) const { return dir_.filePath(relative); }

    // Takes every free block with the file "filler", so that every later
    // write fails as on a full disk. Gives whether the disk is full.
    bool Fill();
    // Mounts the disk again read-only.
    bool MakeReadOnly();
    // The names of every entry below the disk's top, "Img/Help/x.bmp".
    QStringList Entries() const;

private:
    QTemporaryDir dir_;
    std::string failure_;
};

} // namespace kol::test
