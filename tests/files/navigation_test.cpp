#include "file_test_support.h"
#include "files/picture_navigation.h"
#include "files/user_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <unistd.h>

namespace kol {
namespace {

using test::ProgramFolder;

TEST(PictureIndex, PreviousAndNextWrap)
{
    const struct {
        int index, count, previous, next;
    } cases[] = {
        {0, 3, 2, 1}, {1, 3, 0, 2}, {2, 3, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {-1, 0, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PreviousPictureIndex(c.index, c.count), c.previous) << c.index << "/" << c.count;
        EXPECT_EQ(NextPictureIndex(c.index, c.count), c.next) << c.index << "/" << c.count;
    }
    EXPECT_EQ(ClampPictureIndex(4, 5), 4);
    EXPECT_EQ(ClampPictureIndex(5, 5), 0);
    EXPECT_EQ(ClampPictureIndex(-1, 5), 0);
    EXPECT_EQ(ClampPictureIndex(0, 0), 0);
}

// The user's coloured copy first, then the same name in the user folder,
// then the template.
TEST(ListPicturePath, PrefersTheColouredCopy)
{
    ProgramFolder folder;
    QDir(folder.path()).mkdir("Маша");
    const QString p = folder.path();
    EXPECT_EQ(ListPicturePath(p, "Маша", "cat.bmp"), p + "/Img/cat.bmp");
    test::WriteBytes(p + "/Маша/cat.bmp", "b");
    EXPECT_EQ(ListPicturePath(p, "Маша", "cat.bmp"), p + "/Маша/cat.bmp");
    test::WriteBytes(p + "/Маша/cat.gif", "a");
    EXPECT_EQ(ListPicturePath(p, "Маша", "cat.bmp"), p + "/Маша/cat.gif");

    EXPECT_EQ(ListPicturePath(p, "Маша", "dog.gif"), p + "/Img/dog.gif");
    QDir(p).mkdir("Маша/dog.gif");
    EXPECT_EQ(ListPicturePath(p, "Маша", "dog.gif"), p + "/Img/dog.gif");
    EXPECT_EQ(ListPicturePath(p, "Маша", ""), "");
}

// A template named in capitals has its coloured copy with ".gif", and a user
// whose name looks like a picture ("a.bmp") keeps the folder's name.
TEST(ListPicturePath, FindsTheColouredCopyOfCapitalsAndOfUsersNamedLikePictures)
{
    ProgramFolder folder;
    const QString p = folder.path();
    for (const QString user : {"Маша", "a.bmp", "b.gif"}) {
        QDir(p).mkdir(user);
        test::WriteBytes(p + "/" + user + "/CAR.gif", "a");
        test::WriteBytes(p + "/" + user + "/cat.gif", "a");
        EXPECT_EQ(ListPicturePath(p, user, "CAR.BMP"), p + "/" + user + "/CAR.gif")
            << user.toStdString();
        EXPECT_EQ(ListPicturePath(p, user, "cat.bmp"), p + "/" + user + "/cat.gif")
            << user.toStdString();
    }
    test::WriteBytes(p + "/Маша/Fish.Gif", "a");
    EXPECT_EQ(ListPicturePath(p, "Маша", "Fish.Gif"), p + "/Маша/Fish.Gif");
    EXPECT_EQ(ListPicturePath(p, "Маша", "Owl.Bmp"), p + "/Img/Owl.Bmp");
}

// The first start: N itself in the user folder, then N with the other
// extension, then the template.
TEST(FirstStartPicturePath, TriesBothExtensionsInTheUserFolder)
{
    ProgramFolder folder;
    const QString p = folder.path();
    QDir(p).mkdir("Гость");
    EXPECT_EQ(FirstStartPicturePath(p, "Гость", "cat.gif"), p + "/Img/cat.gif");
    test::WriteBytes(p + "/Гость/cat.bmp", "b");
    EXPECT_EQ(FirstStartPicturePath(p, "Гость", "cat.gif"), p + "/Гость/cat.bmp");
    test::WriteBytes(p + "/Гость/cat.gif", "a");
    EXPECT_EQ(FirstStartPicturePath(p, "Гость", "cat.gif"), p + "/Гость/cat.gif");
    EXPECT_EQ(FirstStartPicturePath(p, "Гость", "cat.bmp"), p + "/Гость/cat.bmp");
    EXPECT_EQ(FirstStartPicturePath(p, "Гость", "dog.bmp"), p + "/Img/dog.bmp");
    EXPECT_EQ(FirstStartPicturePath(p, "Гость", ""), "");
}

TEST(FirstStartPicturePath, OtherExtensionInAnyCaseAndOnlyInTheFileName)
{
    ProgramFolder folder;
    const QString p = folder.path();
    QDir(p).mkdir("a.bmp");
    test::WriteBytes(p + "/a.bmp/CAR.gif", "a");
    EXPECT_EQ(FirstStartPicturePath(p, "a.bmp", "CAR.BMP"), p + "/a.bmp/CAR.gif");
    EXPECT_EQ(FirstStartPicturePath(p, "a.bmp", "dog.bmp"), p + "/Img/dog.bmp");
}

// The stored file when it exists, else the list picture at the stored
// position as previous and next would open it: the user's copy first.
TEST(StartPicturePath, TheStoredFileWhenItExistsElseTheListPicture)
{
    ProgramFolder folder;
    const QString p = folder.path();
    const QString stored = p + "/Гость/cat.gif";
    EXPECT_EQ(StartPicturePath(p, "Гость", stored, "dog.bmp"), p + "/Img/dog.bmp");
    QDir(p).mkdir("Гость");
    test::WriteBytes(stored, "a");
    EXPECT_EQ(StartPicturePath(p, "Гость", stored, "dog.bmp"), stored);
    test::WriteBytes(p + "/Гость/dog.gif", "b");
    EXPECT_EQ(StartPicturePath(p, "Гость", "C:\\Колорашка\\Гость\\dog.gif", "dog.bmp"),
              p + "/Гость/dog.gif");
    EXPECT_EQ(StartPicturePath(p, "Маша", "", "dog.bmp"), p + "/Img/dog.bmp");
    EXPECT_EQ(StartPicturePath(p, "Гость", "", ""), "");
}

TEST(ChooseUserName, TrimsAndRefusesNamesThatAreNoSingleFolder)
{
    const struct {
        const char* typed;
        bool accepted;
        const char* name;
    } cases[] = {
        {"  Маша \t", true, "Маша"},
        {"\x01Петя\n", true, "Петя"},
        {"Img", true, "Img2"},
        {" Img ", true, "Img2"},
        {"img", true, "img"},
        {"Img2", true, "Img2"},
        {"", true, ""},
        {"   ", true, ""},
        {"a/b", false, ""},
        {"a\\b", false, ""},
        {"c:", false, ""},
        {".", false, ""},
        {" .. ", false, ""},
        {"...", true, "..."},
        {"小明", true, "小明"},
        {"Zoë", true, "Zoë"},
        {"a\tb", false, ""},
        {"a\x1B[2Jb", false, ""},
        {"line\nbreak", false, ""},
        {"a\x7F", false, ""},
        {"\x7F", false, ""},
    };
    for (const auto& c : cases) {
        const UserNameChoice choice = ChooseUserName(QString::fromUtf8(c.typed));
        EXPECT_EQ(choice.accepted, c.accepted) << c.typed;
        if (c.accepted)
            EXPECT_EQ(choice.name, QString::fromUtf8(c.name)) << c.typed;
        else
            EXPECT_FALSE(choice.reason.isEmpty()) << c.typed;
    }
    EXPECT_FALSE(ChooseUserName(QStringLiteral("notes.txt") + QChar(0) + "x").accepted);

    // The edit takes 50 characters; blanks around them do not count.
    const QString fifty(50, u'Ж');
    EXPECT_EQ(ChooseUserName(fifty).name, fifty);
    EXPECT_TRUE(ChooseUserName("  " + fifty + "  ").accepted);
    const UserNameChoice longer = ChooseUserName(fifty + u'Ж');
    EXPECT_FALSE(longer.accepted);
    EXPECT_TRUE(longer.reason.contains("50")) << longer.reason.toStdString();
}

// The rename makes the new user's folder first; a name whose folder cannot
// be made is refused with the reason, and nothing is changed on disk.
TEST(ChooseNewUserName, RefusesANameWhoseFolderCannotBeMade)
{
    ProgramFolder folder;
    const QString p = folder.path();
    test::WriteBytes(p + "/afile", "parent's notes");
    const UserNameChoice file = ChooseNewUserName(p, " afile ");
    EXPECT_FALSE(file.accepted);
    EXPECT_TRUE(file.reason.contains(p + "/afile")) << file.reason.toStdString();
    EXPECT_TRUE(file.reason.contains("с таким именем уже есть файл")) << file.reason.toStdString();
    EXPECT_EQ(test::ReadBytes(p + "/afile"), "parent's notes");

    // A symlink that leads nowhere cannot be made a folder either.
    QFile::link(p + "/nowhere", p + "/dangling");
    EXPECT_FALSE(ChooseNewUserName(p, "dangling").accepted);

    const UserNameChoice fresh = ChooseNewUserName(p, "Маша");
    EXPECT_TRUE(fresh.accepted) << fresh.reason.toStdString();
    EXPECT_EQ(fresh.name, "Маша");
    EXPECT_TRUE(QFileInfo(p + "/Маша").isDir());
    EXPECT_TRUE(ChooseNewUserName(p, "Маша").accepted);
    EXPECT_TRUE(ChooseNewUserName(p, "").accepted);
    EXPECT_FALSE(ChooseNewUserName(p, "a/b").accepted);
    EXPECT_FALSE(QFileInfo::exists(p + "/a"));

    // Root may write anywhere, so a folder without write rights stops only others.
    if (::geteuid() != 0) {
        QFile::setPermissions(p, QFile::ReadOwner | QFile::ExeOwner);
        const UserNameChoice locked = ChooseNewUserName(p, "Петя");
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_FALSE(locked.accepted);
        EXPECT_TRUE(locked.reason.contains("нет прав")) << locked.reason.toStdString();
    }
}

// A name that differs from an existing child's folder only in letter case
// takes that folder and its spelling; no new folder is made. The templates'
// folder Img is no child's, and a name of its own folder keeps it.
TEST(ChooseNewUserName, TakesTheSpellingOfAFolderThatDiffersOnlyInLetterCase)
{
    ProgramFolder folder;
    const QString p = folder.path();
    for (const char* existing : {"Маша", "Петя", "петя", "Ёжик", "Kolya"})
        QDir(p).mkpath(QString::fromUtf8(existing));
    test::WriteBytes(p + "/Notes", "a file, not a child's folder");
    const struct {
        const char* typed;
        const char* taken;
    } cases[] = {
        {"маша", "Маша"},   {"МАША", "Маша"}, {"  мАшА ", "Маша"}, {"Маша", "Маша"},
        {"петя", "петя"},   {"Петя", "Петя"}, {"ПЕТЯ", "Петя"},    {"ёжик", "Ёжик"},
        {"KOLYA", "Kolya"}, {"img", "img"},   {"Img", "Img2"},     {"notes", "notes"},
        {"Даша", "Даша"},
    };
    for (const auto& c : cases) {
        const UserNameChoice choice = ChooseNewUserName(p, QString::fromUtf8(c.typed));
        EXPECT_TRUE(choice.accepted) << c.typed << ": " << choice.reason.toStdString();
        EXPECT_EQ(choice.name, QString::fromUtf8(c.taken)) << c.typed;
    }
    QStringList folders = QDir(p).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(folders, (QStringList{"Img", "Img2", "Kolya", "img", "notes", "Ёжик", "Даша", "Маша",
                                    "Петя", "петя"}));
}

// After a rename the new user's own copy opens when there is one, else the
// current file, which then passes to the new user.
TEST(RenamedUserPicturePath, NewUsersOwnCopyFirst)
{
    ProgramFolder folder;
    const QString p = folder.path();
    QDir(p).mkpath("Гость");
    const QString current = p + "/Гость/cat.gif";
    test::WriteBytes(current, "old");
    EXPECT_EQ(RenamedUserPicturePath(p, "Маша", current), current);
    QDir(p).mkpath("Маша");
    test::WriteBytes(p + "/Маша/cat.gif", "own");
    EXPECT_EQ(RenamedUserPicturePath(p, "Маша", current), p + "/Маша/cat.gif");
    EXPECT_EQ(RenamedUserPicturePath(p, "Маша", ""), "");
}

} // namespace
} // namespace kol
