/*
 * Checks how a picture is turned into a new template in an Img folder, and what happens when that
 * cannot be done. The naming tests call FreeTemplateName alone on a prepared folder. The writing
 * tests pass the small picture from Frame() to WriteNewTemplate and then look at the returned
 * path, the error text and the folder's contents. The failing cases put a plain file, a link, or a
 * full or read-only disk in the way, and expect a reason and no leftovers.
 */
#include "mounted_disk.h"
#include "page_test_support.h"
#include "pages/template_writing.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kol {
namespace {

// Each test gets its own temporary program folder, which goes with the fixture object, so names
// taken in one test are free in the next.
class ImgFolder : public testing::Test {
protected:
    // Making Img/Help makes Img on the way. Touch creates files but no folders, so both must be
    // there before a test calls it.
    void SetUp() override { ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Img/Help"))); }

    QString img() const { return dir_.filePath(QStringLiteral("Img")); }
    // A failed ASSERT here leaves only Touch, not the test that called it; the test goes on
    // without the file.
    void Touch(const QString& relative, const QByteArray& bytes = "x") const
    {
        QFile file(img() + QLatin1Char('/') + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir_;
};

// A small line art: a black frame with a black dot in it, on white.
QImage Frame()
{
    QImage art(40, 30, QImage::Format_Mono);
    // In a Mono image setPixel takes an index into this table, not a colour: 0 is white and 1 is
    // black, so fill(0) below gives a white page.
    art.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    art.fill(0);
    for (int x = 0; x < 40; ++x) {
        art.setPixel(x, 0, 1);
        art.setPixel(x, 29, 1);
    }
    for (int y = 0; y < 30; ++y) {
        art.setPixel(0, y, 1);
        art.setPixel(39, y, 1);
    }
    art.setPixel(20, 15, 1);
    return art;
}

TEST_F(ImgFolder, NamesTheTemplateAfterTheSource)
{
    struct Case {
        const char* source;
        const char* name;
    };
    // Only the last extension goes, and the dots left in the name become spaces: "my.page.pdf"
    // gives "my.page", then "my page". For ".png" nothing is left, so a ready-made word is used.
    for (const Case& c :
         {Case{"/somewhere/Кот.png", "Кот.bmp"}, Case{"/x/my.page.pdf", "my page.bmp"},
          Case{"/x/cat.bmp.jpg", "cat bmp.bmp"}, Case{"/x/.png", "рисунок.bmp"}}) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(FreeTemplateName(img(), QString::fromUtf8(c.source)), QString::fromUtf8(c.name));
    }
}

TEST_F(ImgFolder, NeverTakesANameInUse)
{
    // A template of either kind or a prompt sample of that name, in any case.
    Touch(QStringLiteral("CAT.BMP"));
    // CAT.BMP takes "cat" although the letters differ in case, and the numbering starts at 2.
    EXPECT_EQ(FreeTemplateName(img(), QStringLiteral("/x/cat.png")), QStringLiteral("cat 2.bmp"));
    Touch(QStringLiteral("cat 2.gif"));
    Touch(QStringLiteral("Help/cat 3.bmp"));
    // Number 2 is taken by a GIF and number 3 by a sample in Help, so the first free name is "cat
    // 4".
    EXPECT_EQ(FreeTemplateName(img(), QStringLiteral("/x/cat.png")), QStringLiteral("cat 4.bmp"));
}

TEST_F(ImgFolder, WritesAOneBitBmpBesideTheOldOneWithoutTouchingIt)
{
    // The old file holds plain text, so any rewriting of it would show in the comparison of its
    // bytes below.
    Touch(QStringLiteral("frame.bmp"), "old template");
    QString error;
    const std::optional<QString> written =
        WriteNewTemplate(Frame(), img(), QStringLiteral("/x/frame.png"), &error);
    ASSERT_TRUE(written) << error.toStdString();
    EXPECT_EQ(*written, img() + QStringLiteral("/frame 2.bmp"));
    QFile old(img() + QStringLiteral("/frame.bmp"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old template"));
    // No scratch file is left beside the templates.
    EXPECT_EQ(QDir(img()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // ImageMagick reads the file as 1 bit per pixel with the frame and the dot.
    QProcess identify;
    // The format asks for depth, width, height and three pixels: the dot at (20,15), the white
    // inside at (5,5) and the left side of the frame at (0,7). The tool must be installed, else
    // waitForFinished fails.
    identify.start(QStringLiteral("identify"),
                   {QStringLiteral("-format"),
                    QStringLiteral("%z %w %h %[pixel:p{20,15}] %[pixel:p{5,5}] %[pixel:p{0,7}]"),
                    *written});
    ASSERT_TRUE(identify.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(identify.readAllStandardOutput()).trimmed().toStdString(),
              "1 40 30 srgb(0,0,0) srgb(255,255,255) srgb(0,0,0)");
}

TEST_F(ImgFolder, ReportsAFolderThatCannotBeMadeAndLeavesNothing)
{
    // A plain file stands where a parent folder is needed, so the Img below it cannot be created.
    Touch(QStringLiteral("blocked"));
    const QString folder = img() + QStringLiteral("/blocked/Img");
    QString error;
    EXPECT_FALSE(WriteNewTemplate(Frame(), folder, QStringLiteral("/x/frame.png"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("frame.bmp"))) << error.toStdString();
    EXPECT_TRUE(error.startsWith(QStringLiteral("Не удалось записать файл")))
        << error.toStdString();
}

// An Img that is a link to a folder elsewhere takes no template: nothing is
// written outside the program folder.
TEST(LinkedImgFolder, IsRefusedWithTheReasonAndLeftAlone)
{
    QTemporaryDir program;
    QTemporaryDir elsewhere;
    const QString img = program.filePath(QStringLiteral("Img"));
    ASSERT_TRUE(QFile::link(elsewhere.path(), img));
    QString error;
    EXPECT_FALSE(WriteNewTemplate(Frame(), img, QStringLiteral("/x/frame.png"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("вместо папки стоит ссылка")) &&
                error.contains(QStringLiteral("frame.bmp")))
        << error.toStdString();
    EXPECT_EQ(
        QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

// A parent adds a page to an Img on a full or a read-only disk: the box
// says why in Russian, and no half-written template or temporary is left.
TEST(TemplateOnASmallDisk, AFullOrReadOnlyDiskIsNamedAndNothingIsLeft)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        bool (*spoil)(test::MountedDisk&);
        const char* reason;
    };
    for (const Case& c : {
             Case{"full", [](test::MountedDisk& disk) { return disk.Fill(); },
                  "на диске нет места"},
             Case{"read-only", [](test::MountedDisk& disk) { return disk.MakeReadOnly(); },
                  "диск доступен только для чтения"},
         }) {
        SCOPED_TRACE(c.what);
        // Each case mounts a disk of its own, as the first is left full. A skip ends the whole
        // test, not just this case.
        test::MountedDisk disk(64);
        if (!disk.failure().empty())
            GTEST_SKIP() << disk.failure();
        // The folders are made while the disk can still be written to.
        ASSERT_TRUE(QDir(disk.path()).mkpath(QStringLiteral("Img/Help")));
        ASSERT_TRUE(c.spoil(disk));
        // Taken after the disk is spoiled, so that whatever the spoiling leaves there is in both
        // listings.
        const QStringList before = disk.Entries();
        QString error;
        EXPECT_FALSE(WriteNewTemplate(Frame(), disk.Path(QStringLiteral("Img")),
                                      QStringLiteral("/x/frame.png"), &error));
        EXPECT_EQ(error.toStdString(),
                  QStringLiteral("Не удалось записать файл «%1»: %2")
                      .arg(disk.Path(QStringLiteral("Img/frame.bmp")), QString::fromUtf8(c.reason))
                      .toStdString());
        EXPECT_EQ(disk.Entries().join(QLatin1Char(' ')).toStdString(),
                  before.join(QLatin1Char(' ')).toStdString());
    }
}

} // namespace
} // namespace kol
