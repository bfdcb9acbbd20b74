/*
 * Fills a temporary program folder with every sort of entry and checks which folder names
 * ChildrenWithPictures returns, and in what order.
 */
#include "file_test_support.h"
#include "files/children_folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kol {
namespace {

// Every kind of entry a program folder may hold beside Img: only a real
// folder with a coloured picture in it is a child's.
TEST(ChildrenWithPictures, FoldersBesideImgThatHoldAColouredPicture)
{
    QTemporaryDir dir;
    const auto path = [&](const char* relative) {
        return dir.filePath(QString::fromUtf8(relative));
    };
    // Makes the parent folders first, so that the file can be written at any depth.
    const auto picture = [&](const char* relative) {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        test::WriteBytes(path(relative), "GIF89a");
    };
    picture("Img/car.gif");
    picture("Маша/car.gif");
    picture("ваня/FISH.GIF");
    picture("Img2/sun.gif");
    picture("Аня/.hidden.gif");
    picture(".кеш/car.gif");
    picture("Оля/рисунки/car.gif");
    picture("Петя/TempFile.bmp");
    picture("Гость/car.bmp");
    test::WriteBytes(path("Лена.gif"), "GIF89a");
    // A folder named like a picture, which must not count as one.
    ASSERT_TRUE(QDir().mkpath(path("Коля/car.gif")));
    ASSERT_TRUE(QFile::link(path("Маша"), path("Маша2")));
    // Needs the folder Гость, made above with its bmp. A link to a picture may lie inside a
    // child's folder, while Маша2, itself a link to a folder, is not listed.
    ASSERT_TRUE(QFile::link(path("Маша/car.gif"), path("Гость/car.gif")));
    ASSERT_TRUE(QDir().mkpath(path("Дима")));

    // The order ignores letter case: ваня stands between Аня and Гость, though by character codes
    // it would come last.
    const QStringList expected{"Img2", "Аня", "ваня", "Гость", "Маша"};
    EXPECT_EQ(ChildrenWithPictures(dir.path()).join(QStringLiteral(" | ")).toStdString(),
              expected.join(QStringLiteral(" | ")).toStdString());
}

TEST(ChildrenWithPictures, AMissingOrEmptyProgramFolderHasNone)
{
    QTemporaryDir dir;
    EXPECT_TRUE(ChildrenWithPictures(dir.path()).isEmpty());
    EXPECT_TRUE(ChildrenWithPictures(dir.filePath(QStringLiteral("gone"))).isEmpty());
}

} // namespace
} // namespace kol
