/*
 * Checks that file errors reach the user as Russian sentences: SystemErrorReason is asked directly
 * with errno numbers, then real writes are made to fail on a small mounted disk. ExpectRefused
 * runs each entry of Writes() against that disk and compares its entries and the old file with
 * what was there before. PutImg needs a disk that still takes writes, so it runs before the disk
 * is filled or made read-only. When failure() of the disk holds a text, the test is skipped with
 * that text.
 */
#include "file_test_support.h"
#include "files/file_replacing.h"
#include "files/ini_file.h"
#include "files/program_folders.h"
#include "files/settings.h"
#include "files/system_errors.h"
#include "files/whole_file.h"
#include "mounted_disk.h"

#include <QDir>
#include <QRegularExpression>

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

namespace kol {
namespace {

// The reasons the user reads are Russian words; the one exception, an
// errno's short name ("ESOMETHING") beside them, names what has no words.
bool IsRussian(const QString& reason)
{
    // ё needs its own place in the set, since it lies outside the range а-я in Unicode.
    static const QRegularExpression cyrillic(QStringLiteral("[а-яё]"));
    QString withoutName = reason;
    // The errno name goes first, because any Latin letter left over fails the check below: "ошибка
    // EIO" passes, "ошибка disk" does not.
    withoutName.remove(QRegularExpression(QStringLiteral("\\bE[A-Z0-9]+\\b")));
    // Both halves are needed: an empty reason or a bare errno name has no Cyrillic letter, and a
    // half translated one still has Latin letters.
    return withoutName.contains(cyrillic) &&
           !withoutName.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

TEST(SystemErrorReason, EveryErrorOfTheSystemIsGivenInRussian)
{
    // Linux numbers its errors from 1 to 133, with a few numbers unassigned; those must get
    // Russian words as well.
    for (int number = 1; number < 134; ++number) {
        for (const FileAccess access : {FileAccess::Reading, FileAccess::Writing}) {
            const QString reason = SystemErrorReason(number, access);
            EXPECT_TRUE(IsRussian(reason)) << number << ": " << reason.toStdString();
        }
    }
    // A number far above the system's own errors reaches whatever answer is given for an unknown
    // one, which must be Russian too.
    EXPECT_TRUE(IsRussian(SystemErrorReason(100000, FileAccess::Writing)));
}

// The same error means another thing to the user when a file is read.
TEST(SystemErrorReason, TellsWhatFailedForTheReadAndForTheWrite)
{
    struct Case {
        int number;
        FileAccess access;
        const char* reason;
    };
    for (const Case& c : {
             Case{EACCES, FileAccess::Reading, "нет прав на чтение этого файла"},
             Case{EACCES, FileAccess::Writing, "нет прав на запись в эту папку"},
             Case{ENOENT, FileAccess::Reading, "файл не найден"},
             Case{ENOENT, FileAccess::Writing, "папки нет"},
             Case{ENOSPC, FileAccess::Writing, "на диске нет места"},
             Case{EDQUOT, FileAccess::Writing, "на диске нет места"},
             Case{EROFS, FileAccess::Writing, "диск доступен только для чтения"},
         }) {
        // Compared as UTF-8 std::string, so that a failure prints readable text.
        EXPECT_EQ(SystemErrorReason(c.number, c.access).toStdString(), c.reason) << c.number;
    }
}

// The writes of the program, each into a folder of a small real disk that
// holds an old file. A write that fails says why and leaves the disk as it
// was: the old file whole and nothing new beside it.
struct DiskWrite {
    const char* what;
    std::function<bool(const QString& folder, QString* error)> write;
};

// Each entry brings a different writing function to one shape: true on success, otherwise false
// with the message in *error.
std::vector<DiskWrite> Writes()
{
    return {
        {"a file replaced",
         [](const QString& folder, QString* error) {
             // The new content differs from "old" in both length and letters, so a write that
             // touched the old file can't go unnoticed.
             return WriteWholeFile(JoinPath(folder, QStringLiteral("old.gif")),
                                   QByteArray(10000, 'x'), error);
         }},
        {"a new file",
         [](const QString& folder, QString* error) {
             return WriteNewFile(
                        folder, [] { return QStringLiteral("new.bmp"); }, QByteArray(100, 'x'),
                        error)
                 .has_value();
         }},
        {"the settings",
         [](const QString& folder, QString* error) {
             // This function reports a list of errors. A single one joins to itself, so
             // ExpectRefused can check it like the messages of the other writes.
             QStringList errors;
             const bool written =
                 WriteSettingsFile(JoinPath(folder, QStringLiteral("sys.ini")), {}, &errors);
             *error = errors.join(QLatin1Char('\n'));
             return written;
         }},
    };
}

void ExpectRefused(const test::MountedDisk& disk, const char* reason)
{
    for (const DiskWrite& write : Writes()) {
        SCOPED_TRACE(write.what);
        // Taken anew for each write, so that a file left behind is blamed on the write that left
        // it.
        const QStringList before = disk.Entries();
        QString error;
        EXPECT_FALSE(write.write(disk.Path(QStringLiteral("Img")), &error));
        // The path is checked only as far as "Img/", because the writes name different files; the
        // end of the message must be the reason.
        EXPECT_TRUE(error.startsWith(QStringLiteral("Не удалось записать файл «") +
                                     disk.Path(QStringLiteral("Img/"))) &&
                    error.endsWith(QString::fromUtf8(reason)))
            << error.toStdString();
        EXPECT_EQ(disk.Entries().join(QLatin1Char(' ')).toStdString(),
                  before.join(QLatin1Char(' ')).toStdString());
        // A list of names alone would not show a file cut short or overwritten, so the bytes are
        // read back as well.
        EXPECT_EQ(test::ReadBytes(disk.Path(QStringLiteral("Img/old.gif"))), "old");
    }
}

// Img with a template, the old file the writes would replace.
void PutImg(const test::MountedDisk& disk)
{
    ASSERT_TRUE(QDir(disk.path()).mkdir(QStringLiteral("Img")));
    test::WriteBytes(disk.Path(QStringLiteral("Img/old.gif")), "old");
}

TEST(WritesOnAFullDisk, SayThereIsNoSpaceAndLeaveTheDiskAsItWas)
{
    test::MountedDisk disk(64);
    if (!disk.failure().empty())
        GTEST_SKIP() << disk.failure();
    PutImg(disk);
    ASSERT_TRUE(disk.Fill());
    ExpectRefused(disk, "на диске нет места");
}

TEST(WritesOnAReadOnlyDisk, SayItIsReadOnlyAndLeaveTheDiskAsItWas)
{
    test::MountedDisk disk(64);
    if (!disk.failure().empty())
        GTEST_SKIP() << disk.failure();
    PutImg(disk);
    ASSERT_TRUE(disk.MakeReadOnly());
    ExpectRefused(disk, "диск доступен только для чтения");

    // Making a folder has a sentence of its own, about a folder and not a file, so ExpectRefused
    // does not fit and the whole message is compared. The disk is still read-only here.
    QString error;
    EXPECT_FALSE(MakeUserFolder(disk.path(), QStringLiteral("Маша"), &error));
    EXPECT_EQ(error.toStdString(),
              QStringLiteral("Не удалось создать папку «%1»: диск доступен только для чтения")
                  .arg(disk.Path(QStringLiteral("Маша")))
                  .toStdString());
}

} // namespace
} // namespace kol
