#include "file_test_support.h"
#include "files/gif_codec.h"
#include "files/picture_opening.h"
#include "files/picture_saving.h"
#include "files/program_folders.h"
#include "files/settings.h"
#include "files/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kol {
namespace {

using test::ProgramFolder;

const QString kGuest = QStringLiteral("Гость");

// Everything in a folder, hidden files included.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A name of 125 Russian letters is 250 bytes; with ".gif" 254, one short of
// the 255 bytes a folder entry may have. Every save of it must work, not
// only the first.
TEST(WriteWholeFile, RewritesNamesUpToTheLongestAFolderHolds)
{
    const QString russian = QString(125, u'ж') + ".gif";
    const QString latin = QString(251, u'a') + ".gif";
    ASSERT_EQ(russian.toUtf8().size(), 254);
    ASSERT_EQ(latin.toUtf8().size(), 255);
    for (const QString& name : {russian, latin}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        for (const QByteArray content : {"first", "second", "third"}) {
            QString error;
            ASSERT_TRUE(WriteWholeFile(path, content, &error)) << error.toStdString();
            EXPECT_EQ(test::ReadBytes(path), content);
        }
        EXPECT_EQ(Entries(dir.path()), QStringList{name});
    }
}

// The way a child meets it: a template with a 125-letter name, coloured,
// left and coloured again.
TEST(SaveColouredCopy, ATemplateWithALongNameIsSavedEveryTime)
{
    ProgramFolder folder;
    const QString name = QString(125, u'ё');
    const QString templatePath = folder.AddTemplate("template24.bmp", name + ".bmp");
    const auto opened = OpenPictureFile(templatePath, {folder.path(), kGuest});
    ASSERT_TRUE(opened);
    Raster picture = opened->picture;
    for (const Colour colour : {MakeColour(200, 10, 10), MakeColour(10, 200, 10)}) {
        picture.setPixel(1, 1, colour);
        QString error;
        ASSERT_TRUE(SaveColouredCopy(picture, opened->currentFile, folder.path(), kGuest, &error))
            << error.toStdString();
        EXPECT_EQ(DecodeGif(test::ReadBytes(folder.Path(kGuest + "/" + name + ".gif"))), picture);
    }
}

// A name the folder cannot hold is refused with that reason, and nothing is
// left behind.
TEST(WriteWholeFile, ANameTooLongIsReportedWithItsReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString(252, u'a') + ".gif");
    QString error;
    EXPECT_FALSE(WriteWholeFile(path, "x", &error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_TRUE(error.contains("имя файла слишком длинное")) << error.toStdString();
    EXPECT_EQ(Entries(dir.path()), QStringList());
}

TEST(WriteWholeFile, AFileWhereAFolderShouldBeIsNamedAsTheReason)
{
    QTemporaryDir dir;
    test::WriteBytes(dir.filePath("afile"), "parent's notes");
    QString error;
    EXPECT_FALSE(WriteWholeFile(dir.filePath("afile/cat.gif"), "x", &error));
    EXPECT_TRUE(error.contains("afile/cat.gif")) << error.toStdString();
    EXPECT_TRUE(error.contains("вместо папки стоит файл")) << error.toStdString();
    EXPECT_EQ(test::ReadBytes(dir.filePath("afile")), "parent's notes");
}

// The three files the program writes by itself, each a symlink to a file
// elsewhere: the file elsewhere stays as it was and the link is replaced by
// a file of the program folder.
TEST(ProgramFiles, ASymlinkInTheirPlaceIsReplacedAndNotFollowed)
{
    const struct {
        const char* entry;
        std::function<bool(const ProgramFolder&)> write;
        QByteArray startsWith;
    } cases[] = {
        {"Гость/car.gif",
         [](const ProgramFolder& folder) {
             return SaveColouredCopy(Raster(5, 4, kPaletteBlack), folder.Path("Гость/car.gif"),
                                     folder.path(), kGuest);
         },
         "GIF8"},
        {"Гость/TempFile.bmp",
         [](const ProgramFolder& folder) {
             const QString path = folder.Path("car.gif");
             return WriteGifFile(path, Raster(5, 4, kPaletteBlack)) &&
                    OpenPictureFile(path, {folder.path(), kGuest}).has_value();
         },
         "BM"},
        {"Img/sys.ini",
         [](const ProgramFolder& folder) {
             return WriteSettingsFile(folder.Path("Img/sys.ini"), AllSettings{});
         },
         "[FILE]"},
    };
    for (const auto& c : cases) {
        for (const bool dangling : {false, true}) {
            ProgramFolder folder;
            QTemporaryDir elsewhere;
            const QString victim = elsewhere.filePath("notes.txt");
            if (!dangling)
                test::WriteBytes(victim, "[FILE]\nparent's notes\n");
            const QString entry = folder.Path(c.entry);
            QDir(folder.path()).mkpath(QFileInfo(entry).path());
            ASSERT_TRUE(QFile::link(victim, entry));

            EXPECT_TRUE(c.write(folder)) << c.entry;
            EXPECT_FALSE(QFileInfo(entry).isSymLink()) << c.entry;
            EXPECT_TRUE(test::ReadBytes(entry).startsWith(c.startsWith)) << c.entry;
            if (dangling)
                EXPECT_FALSE(QFile::exists(victim)) << c.entry;
            else
                EXPECT_EQ(test::ReadBytes(victim), "[FILE]\nparent's notes\n") << c.entry;
        }
    }
}

// A user folder that is a link to a folder elsewhere: the coloured copy and
// the working copy are refused with the reason, the closing's removal of the
// working copy deletes nothing there, and nothing is written there. A program
// folder reached through a link is the program folder all the same.
TEST(ProgramFiles, NothingIsWrittenThroughALinkInPlaceOfAUserFolder)
{
    ProgramFolder folder;
    QTemporaryDir elsewhere;
    test::WriteBytes(elsewhere.filePath("TempFile.bmp"), "parent's file");
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder.Path(kGuest)));
    const QString picture = folder.Path("car.gif");
    ASSERT_TRUE(WriteGifFile(picture, Raster(5, 4, kPaletteBlack)));
    const Raster raster(5, 4, kPaletteBlack);
    const QString refusal = "вместо папки стоит ссылка";

    QString error;
    EXPECT_FALSE(SaveColouredCopy(raster, picture, folder.path(), kGuest, &error));
    EXPECT_TRUE(error.contains(refusal) && error.contains(folder.Path(kGuest + "/car.gif")))
        << error.toStdString();
    error.clear();
    QString target;
    EXPECT_FALSE(PrepareColouredCopy(picture, folder.path(), kGuest, &target, &error));
    EXPECT_TRUE(error.contains(refusal)) << error.toStdString();
    error.clear();
    EXPECT_FALSE(OpenPictureFile(picture, {folder.path(), kGuest}, &error).has_value());
    EXPECT_TRUE(error.contains(refusal)) << error.toStdString();
    RemoveWorkingCopy(folder.path(), kGuest);
    EXPECT_EQ(Entries(elsewhere.path()), QStringList{"TempFile.bmp"});
    EXPECT_EQ(test::ReadBytes(elsewhere.filePath("TempFile.bmp")), "parent's file");

    QTemporaryDir links;
    const QString linkedProgramFolder = links.filePath("kolorashka");
    ASSERT_TRUE(QFile::link(folder.path(), linkedProgramFolder));
    EXPECT_TRUE(SaveColouredCopy(raster, picture, linkedProgramFolder, QString(), &error))
        << error.toStdString();
    EXPECT_TRUE(QFileInfo(folder.Path("car.gif")).isFile());
}

TEST(WriteWholeFile, ALinkToAFolderIsReplacedToo)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), dir.filePath("car.gif")));
    EXPECT_TRUE(WriteWholeFile(dir.filePath("car.gif"), "GIF89a", nullptr));
    EXPECT_TRUE(QFileInfo(dir.filePath("car.gif")).isFile());
    EXPECT_EQ(Entries(elsewhere.path()), QStringList());

    // A real folder of that name is no file to replace.
    QString error;
    QDir(dir.path()).mkdir("real");
    EXPECT_FALSE(WriteWholeFile(dir.filePath("real"), "x", &error));
    EXPECT_TRUE(error.contains("это папка")) << error.toStdString();
}

TEST(WriteWholeFile, KeepsThePermissionsOfTheFileItReplaces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sys.ini");
    test::WriteBytes(path, "old");
    const QByteArray encoded = QFile::encodeName(path);
    ASSERT_EQ(::chmod(encoded.constData(), 0640), 0);
    ASSERT_TRUE(WriteWholeFile(path, "new", nullptr));
    struct stat written {};
    ASSERT_EQ(::stat(encoded.constData(), &written), 0);
    EXPECT_EQ(written.st_mode & 07777, 0640u);
    EXPECT_EQ(test::ReadBytes(path), "new");
}

// A write cut short by a full disk leaves the old file and no temporary one.
TEST(WriteWholeFile, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    for (const auto write : {WriteWholeFile, WriteScratchFile}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("cat.gif");
        test::WriteBytes(path, "good");
        QString error;
        {
            const test::FileSizeLimit limit(4096);
            EXPECT_FALSE(write(path, QByteArray(10000, 'x'), &error));
        }
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_TRUE(error.contains("файл слишком велик")) << error.toStdString();
        EXPECT_EQ(test::ReadBytes(path), "good");
        EXPECT_EQ(Entries(dir.path()), QStringList{"cat.gif"});
    }
}

} // namespace
} // namespace kol
