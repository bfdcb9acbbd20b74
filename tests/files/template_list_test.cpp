#include "file_test_support.h"
#include "files/picture_limits.h"
#include "files/template_list.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kol {
namespace {

// The content does not matter, since the entries are judged by name.
void Touch(const QString& path)
{
    test::WriteBytes(path, "x");
}

// BMP names, then GIF names, each sorted by plain character order; the
// extension in any letter case; hidden files too.
TEST(ScanTemplates, BmpNamesThenGifNamesInAnyCase)
{
    QTemporaryDir dir;
    for (const char* name : {"zebra.bmp", "ant.gif", "cat.bmp", ".hidden.bmp", "Big.bmp", "dog.GIF",
                             "CAR.BMP", "Fish.Gif", "Owl.bMp", "photo.jpg", "sys.ini", "emu.gifx",
                             "b.bmp.txt", "pictures.gif.txt"})
        Touch(dir.filePath(name));
    QDir(dir.path()).mkdir("Help");

    const QStringList expected{".hidden.bmp", "Big.bmp",  "CAR.BMP", "Owl.bMp", "cat.bmp",
                               "zebra.bmp",   "Fish.Gif", "ant.gif", "dog.GIF"};
    EXPECT_EQ(ScanTemplates(dir.path()), expected);
}

// A name that can never open is no template: stepping onto it would show
// nothing. A link to a template still is one, and the order stays.
TEST(ScanTemplates, OnlyRegularFilesWithinTheSizeLimitAreTemplates)
{
    QTemporaryDir dir;
    const auto path = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
    Touch(path("a.bmp"));
    Touch(path("elsewhere.data"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("b fifo.bmp")).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("c zero.bmp")));
    ASSERT_TRUE(QFile::link(path("elsewhere.data"), path("d link.bmp")));
    ASSERT_TRUE(QFile::link(path("missing"), path("e broken.gif")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("f folder.gif")));
    ASSERT_TRUE(QFile::link(path("f folder.gif"), path("g folder link.gif")));
    // Sparse files: nothing of their size is stored on the disk.
    const auto sized = [&](const char* name, qint64 bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(bytes)) << name;
    };
    sized("h largest.gif", kMaxPictureFileBytes);
    sized("i one byte more.gif", kMaxPictureFileBytes + 1);
    sized("j 100 GB.bmp", qint64{100} << 30);
    Touch(path("k last.gif"));

    EXPECT_EQ(ScanTemplates(dir.path()).join(QStringLiteral(" | ")).toStdString(),
              "a.bmp | d link.bmp | h largest.gif | k last.gif");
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
    // Img was never created inside the temporary folder.
    EXPECT_TRUE(ScanTemplates(dir.filePath("Img")).isEmpty());
}

} // namespace
} // namespace kol
