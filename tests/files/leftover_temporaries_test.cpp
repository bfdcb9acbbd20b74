#include "file_test_support.h"
#include "files/file_replacing.h"
#include "files/leftover_temporaries.h"
#include "files/program_folders.h"
#include "files/whole_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace kol {
namespace {

// Every file below folder, links not followed, as "Img/x.bmp".
QStringList FilesBelow(const QString& folder)
{
    QStringList names;
    QDirIterator found(folder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        names << found.next().mid(folder.size() + 1);
    names.sort();
    return names;
}

// A program folder after a few kills: leftovers of the program's own beside
// names that only look like them, in the program's folders and elsewhere.
TEST(RemoveLeftoverTemporaries, TakesOnlyTheProgramsOwnFromItsOwnFolders)
{
    QTemporaryDir program;
    QTemporaryDir elsewhere;
    const auto at = [&](const char* relative) {
        return program.filePath(QString::fromUtf8(relative));
    };
    for (const char* folder : {"Img/Help", "Гость", "Маша/Старые", ".hidden user"})
        ASSERT_TRUE(QDir(program.path()).mkpath(QString::fromUtf8(folder)));
    ASSERT_TRUE(QFile::link(elsewhere.path(), at("Ссылка")));
    test::WriteBytes(elsewhere.filePath(".kolorashka-1.tmp"), "not ours to take");

    const QStringList leftovers{
        ".kolorashka-0.tmp",             // the folder of the empty user name
        "Img/.kolorashka-ffffffff.tmp",  // sys.ini or a template replaced
        "Img/.kolorashka-Ab12Cd.part",   // a new template, as once written
        "Img/Help/.kolorashka-7.tmp",    // a prompt sample saved there
        "Гость/.kolorashka-3a9e0c1.tmp", // a coloured copy or the working copy
        ".hidden user/.kolorashka-b.tmp",
    };
    const QStringList kept{
        "Img/cat.bmp",
        "Img/kolorashka-1.tmp",          // not hidden
        "Img/.kolorashka-1.tmp.bmp",     // another ending
        "Img/.kolorashka-1g.tmp",        // no number
        "Img/.kolorashka-123456789.tmp", // longer than any the program makes
        "Img/.kolorashka-.tmp",
        "Img/.Kolorashka-1.tmp",
        "Img/.kolorashka-Ab12C.part",
        "Img/.kolorashka-Ab-12Cd.part",
        "Img/Help/.kolorashka-Ab12Cd.part", // the new template's only in Img
        "Гость/.kolorashka-Ab12Cd.part",
        "Гость/cat.gif",
        "Маша/Старые/.kolorashka-5.tmp", // below a user folder: not the program's
        "Маша/my.kolorashka-5.tmp",
    };
    for (const QString& name : leftovers + kept)
        test::WriteBytes(at(qPrintable(name)), "x");
    // A folder and a link under such names are not files the program made.
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("Img/.kolorashka-2.tmp")));
    ASSERT_TRUE(QFile::link(at("Img/cat.bmp"), at("Гость/.kolorashka-4.tmp")));

    QStringList removed = RemoveLeftoverTemporaries(program.path());
    removed.sort();
    QStringList expected;
    for (const QString& name : leftovers)
        expected << program.filePath(name);
    expected.sort();
    EXPECT_EQ(removed.join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());

    QStringList left = kept;
    left << QStringLiteral("Гость/.kolorashka-4.tmp");
    left.sort();
    EXPECT_EQ(FilesBelow(program.path()).join(QLatin1Char('\n')).toStdString(),
              left.join(QLatin1Char('\n')).toStdString());
    EXPECT_TRUE(QFileInfo(at("Img/.kolorashka-2.tmp")).isDir());
    EXPECT_EQ(test::ReadBytes(elsewhere.filePath(".kolorashka-1.tmp")), "not ours to take");
}

TEST(RemoveLeftoverTemporaries, AnEmptyOrMissingFolderIsNoFailure)
{
    QTemporaryDir program;
    EXPECT_TRUE(RemoveLeftoverTemporaries(program.path()).isEmpty());
    EXPECT_TRUE(RemoveLeftoverTemporaries(program.filePath(QStringLiteral("missing"))).isEmpty());
}

// The program killed in the middle of a write, as the system kills a
// process that writes past its file size limit: the temporary file it
// leaves is one that the next start takes away, and nothing else goes.
TEST(RemoveLeftoverTemporaries, TakesWhatAKilledWriteLeft)
{
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("Img")));
    const QString img = ImgFolder(program.path());
    test::WriteBytes(JoinPath(img, QStringLiteral("cat.gif")), "old");
    const auto killedWhileWriting = [](const std::function<void()>& write) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        write();
        std::_Exit(0);
    };
    const QByteArray bytes(100000, 'x');
    EXPECT_EXIT(killedWhileWriting([&] {
                    WriteWholeFile(JoinPath(img, QStringLiteral("cat.gif")), bytes, nullptr);
                }),
                testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EXIT(killedWhileWriting([&] {
                    WriteNewFile(
                        img, [] { return QStringLiteral("dog.bmp"); }, bytes, nullptr);
                }),
                testing::KilledBySignal(SIGXFSZ), "");

    const QStringList left = QDir(img).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_EQ(left.size(), 3) << left.join(' ').toStdString();
    QStringList removed = RemoveLeftoverTemporaries(program.path());
    removed.sort();
    EXPECT_EQ(removed, (QStringList{JoinPath(img, left[0]), JoinPath(img, left[1])}));
    EXPECT_EQ(QDir(img).entryList(QDir::Files | QDir::Hidden), QStringList{"cat.gif"});
    EXPECT_EQ(test::ReadBytes(JoinPath(img, QStringLiteral("cat.gif"))), "old");
}

} // namespace
} // namespace kol
