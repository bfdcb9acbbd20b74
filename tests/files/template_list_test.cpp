#include "file_test_support.h"
#include "files/template_list.h"

#include <QDir>

#include <gtest/gtest.h>

namespace kol {
namespace {

void Touch(const QString& path)
{
    test::WriteBytes(path, "x");
}

// BMP names, then GIF names, each sorted by plain character order; the
// extension in any letter case; entries of any kind.
TEST(ScanTemplates, BmpNamesThenGifNamesOfEveryKindInAnyCase)
{
    QTemporaryDir dir;
    for (const char* name : {"zebra.bmp", "ant.gif", "cat.bmp", ".hidden.bmp", "Big.bmp", "dog.GIF",
                             "CAR.BMP", "Fish.Gif", "Owl.bMp", "photo.jpg", "sys.ini", "emu.gifx",
                             "b.bmp.txt", "pictures.gif.txt"})
        Touch(dir.filePath(name));
    QDir(dir.path()).mkdir("folder.gif");
    QDir(dir.path()).mkdir("Help");
    QFile::link(dir.filePath("missing"), dir.filePath("broken.bmp"));

    const QStringList expected{".hidden.bmp", "Big.bmp", "CAR.BMP",   "Owl.bMp",
                               "broken.bmp",  "cat.bmp", "zebra.bmp", "Fish.Gif",
                               "ant.gif",     "dog.GIF", "folder.gif"};
    EXPECT_EQ(ScanTemplates(dir.path()), expected);
}

TEST(ScanTemplates, TheBoundCountsBothPatterns)
{
    QTemporaryDir dir;
    for (int i = 0; i < 5; ++i)
        Touch(dir.filePath(QStringLiteral("b%1.bmp").arg(i)));
    for (int i = 0; i < 3; ++i)
        Touch(dir.filePath(QStringLiteral("g%1.gif").arg(i)));
    EXPECT_EQ(ScanTemplates(dir.path(), 5),
              (QStringList{"b0.bmp", "b1.bmp", "b2.bmp", "b3.bmp", "b4.bmp"}));
    EXPECT_EQ(ScanTemplates(dir.path(), 3).size(), 3);
    EXPECT_EQ(ScanTemplates(dir.path(), 7).last(), "g1.gif");
    EXPECT_EQ(ScanTemplates(dir.path()).size(), 8);
    EXPECT_EQ(kMaxTemplates, 10000);
}

TEST(ScanTemplates, MissingFolderGivesAnEmptyList)
{
    QTemporaryDir dir;
    EXPECT_TRUE(ScanTemplates(dir.filePath("Img")).isEmpty());
}

} // namespace
} // namespace kol
