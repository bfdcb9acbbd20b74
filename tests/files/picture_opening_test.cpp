#include "file_test_support.h"
#include "files/bmp_codec.h"
#include "files/file_names.h"
#include "files/gif_codec.h"
#include "files/picture_decoding.h"
#include "files/picture_navigation.h"
#include "files/picture_opening.h"
#include "files/picture_saving.h"
#include "files/program_folders.h"
#include "mounted_disk.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kol {
namespace {

using test::ProgramFolder;

const QString kGuest = QStringLiteral("Гость");

// What a fixture shows, known from outside our decoders: ImageMagick's
// reading of it (NAME.ppm, NAME_jpg.ppm), or for the 16-bit BMPs the picture
// they were made from.
Raster KnownContent(const QString& fixture)
{
    if (fixture.startsWith("bmp16_"))
        return test::Bmp16Picture(fixture.contains("565") ? test::Bmp16Layout::Rgb565
                                                          : test::Bmp16Layout::Rgb555);
    const QString base = QFileInfo(fixture).completeBaseName();
    return test::ReferencePicture(fixture.endsWith(".jpg") ? base + "_jpg.ppm" : base + ".ppm");
}

Raster BlackAndWhite(Raster raster)
{
    MakeBlackAndWhite(raster);
    return raster;
}

struct TemplateCase {
    const char* fixture;
    const char* name;
    bool converted;
};

class OpenTemplate : public ::testing::TestWithParam<TemplateCase> {};

// A template from Img: 4-, 8- and 16-bit BMPs, GIFs and JPEGs become black and
// white (every pixel that is not exactly white turns black, grey lines too);
// 1-, 24- and 32-bit BMPs are taken over unchanged, colours included.
TEST_P(OpenTemplate, DecidesBlackAndWhiteAndWritesTheWorkingCopy)
{
    const TemplateCase& c = GetParam();
    ProgramFolder folder;
    const QString path = folder.AddTemplate(c.fixture, c.name);
    QString error;
    const auto opened = OpenPictureFile(path, {folder.path(), kGuest}, &error);
    ASSERT_TRUE(opened) << error.toStdString();

    const Raster original = KnownContent(c.fixture);
    EXPECT_EQ(opened->convertedToBlackAndWhite, c.converted);
    EXPECT_EQ(opened->picture, c.converted ? BlackAndWhite(original) : original);
    if (c.converted)
        EXPECT_TRUE(test::IsBlackAndWhite(opened->picture));
    else
        EXPECT_EQ(test::IsBlackAndWhite(opened->picture), test::IsBlackAndWhite(original));

    const QString base = QFileInfo(c.name).completeBaseName();
    EXPECT_EQ(opened->currentFile, folder.Path(kGuest + "/" + base + ".gif"));
    EXPECT_EQ(opened->caption,
              QStringLiteral("Колорашка v1.2   -   файл:  %1.gif   (40 x 30)").arg(base));
    EXPECT_EQ(opened->samplePath, folder.Path("Img/Help/" + base + ".bmp"));

    const QByteArray workingCopy = test::ReadBytes(WorkingCopyPath(folder.path(), kGuest));
    EXPECT_EQ(BmpBitsPerPixel(workingCopy), 24);
    EXPECT_EQ(DecodeBmp(workingCopy), opened->picture);
    EXPECT_EQ(test::ReadWithNetpbm("bmptopnm", WorkingCopyPath(folder.path(), kGuest)),
              opened->picture);
    EXPECT_FALSE(QFile::exists(folder.Path(kGuest + "/TempFile2.bmp")));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, OpenTemplate,
    ::testing::Values(TemplateCase{"template1.bmp", "one.bmp", false},
                      TemplateCase{"template4.bmp", "four.bmp", true},
                      TemplateCase{"template4_rle.bmp", "four_rle.bmp", true},
                      TemplateCase{"template8.bmp", "eight.bmp", true},
                      TemplateCase{"template8_rle.bmp", "eight_rle.bmp", true},
                      TemplateCase{"os2_8.bmp", "os2.bmp", true},
                      TemplateCase{"bmp16_555_v5.bmp", "sixteen_555.bmp", true},
                      TemplateCase{"bmp16_565_v4.bmp", "sixteen_565.bmp", true},
                      TemplateCase{"bmp16_565_bmp3.bmp", "sixteen_565_bmp3.bmp", true},
                      TemplateCase{"bmp16_555_rgb.bmp", "sixteen_plain.bmp", true},
                      TemplateCase{"template24.bmp", "twentyfour.bmp", false},
                      TemplateCase{"template32.bmp", "thirtytwo.bmp", false},
                      TemplateCase{"template.gif", "cat.gif", true},
                      TemplateCase{"interlaced.gif", "lines.gif", true},
                      TemplateCase{"template.jpg", "photo.jpg", true}),
    [](const auto& testCase) {
        return QFileInfo(testCase.param.name).completeBaseName().toStdString();
    });

TEST(OpenPicture, GreyAntiAliasingOfAn8BitTemplateBecomesBlack)
{
    ProgramFolder folder;
    const auto opened =
        OpenPictureFile(folder.AddTemplate("template8.bmp", "cat.bmp"), {folder.path(), kGuest});
    ASSERT_TRUE(opened);
    const Raster reference = test::ReferencePicture("template8.ppm");
    int greys = 0;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x)
            if (reference.pixel(x, y) != kWhite && reference.pixel(x, y) != kOutlineBlack) {
                ++greys;
                EXPECT_EQ(opened->picture.pixel(x, y), kOutlineBlack) << x << "," << y;
            }
    EXPECT_GT(greys, 20);
}

// Pictures that are not templates keep their colours: a coloured copy in the
// user folder, a picture from elsewhere. A GIF below Img/Help is made black
// and white, as every picture below a folder named Img.
TEST(OpenPicture, OnlyPicturesBelowImgAreConverted)
{
    ProgramFolder folder;
    QDir(folder.path()).mkpath("elsewhere");
    QDir(folder.path()).mkpath(kGuest);
    const struct {
        QString path;
        bool converted;
    } cases[] = {
        {folder.Path(kGuest + "/cat.gif"), false}, {folder.Path("elsewhere/dog.gif"), false},
        {folder.Path("elsewhere/dog.bmp"), false}, {folder.Path("Img/Help/cat.gif"), true},
        {folder.Path("Img/cat.gif"), true},
    };
    for (const auto& c : cases) {
        QFile::copy(test::FixturePath(c.path.endsWith(".bmp") ? "template8.bmp" : "template.gif"),
                    c.path);
        const auto opened = OpenPictureFile(c.path, {folder.path(), kGuest});
        ASSERT_TRUE(opened) << c.path.toStdString();
        EXPECT_EQ(opened->convertedToBlackAndWhite, c.converted) << c.path.toStdString();
        EXPECT_EQ(opened->currentFile,
                  folder.Path(kGuest + "/" + QFileInfo(c.path).completeBaseName() + ".gif"));
    }
}

// A program folder that itself lies below a folder named Img must not turn
// every coloured copy into a template; other paths keep the plain rule.
TEST(OpenPicture, ProgramFolderBelowAFolderNamedImg)
{
    QTemporaryDir top;
    const QString programFolder = top.filePath("Img/Kolorashka");
    QDir().mkpath(programFolder + "/" + kGuest);
    QDir().mkpath(top.filePath("Img/other"));
    const QString copy = programFolder + "/" + kGuest + "/cat.gif";
    const QString outside = top.filePath("Img/other/cat.gif");
    QFile::copy(test::FixturePath("template.gif"), copy);
    QFile::copy(test::FixturePath("template.gif"), outside);

    EXPECT_FALSE(OpensAsBlackAndWhite(copy, programFolder, 0));
    EXPECT_FALSE(OpensAsBlackAndWhite(copy, programFolder + "/", 0));
    EXPECT_TRUE(OpensAsBlackAndWhite(programFolder + "/Img/cat.gif", programFolder, 0));
    EXPECT_TRUE(OpensAsBlackAndWhite(outside, programFolder, 0));

    const auto opened = OpenPictureFile(copy, {programFolder, kGuest});
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->picture, KnownContent("template.gif"));
}

TEST(OpenPicture, CaptionOfAnEightHundredBySixHundredTemplate)
{
    ProgramFolder folder;
    ASSERT_TRUE(WriteBmpFile(folder.Path("Img/cat.bmp"), Raster(800, 600)));
    const auto opened = OpenPictureFile(folder.Path("Img/cat.bmp"), {folder.path(), kGuest});
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->caption, QStringLiteral("Колорашка v1.2   -   файл:  cat.gif   (800 x 600)"));
    EXPECT_TRUE(opened->caption.endsWith("cat.gif   (800 x 600)"));
}

// An extension in capitals is the same extension: the template is made black
// and white and has its coloured copy and sample. Any other extension opens
// the picture unchanged, with a coloured copy of its base name all the same.
TEST(OpenPicture, ExtensionsInAnyCaseAndOtherExtensions)
{
    ProgramFolder folder;
    const struct {
        const char* name;
        const char* fixture;
        bool converted;
        const char* copy;
    } cases[] = {
        {"CAT.BMP", "template8.bmp", true, "CAT.gif"},
        {"cat.Gif", "template.gif", true, "cat.Gif"},
        {"photo.JPG", "template.jpg", true, "photo.gif"},
        {"cat.picture", "template8.bmp", false, "cat.gif"},
    };
    for (const auto& c : cases) {
        const QString path = folder.AddTemplate(c.fixture, c.name);
        const auto opened = OpenPictureFile(path, {folder.path(), kGuest});
        ASSERT_TRUE(opened) << c.name;
        EXPECT_EQ(opened->convertedToBlackAndWhite, c.converted) << c.name;
        const QString copy = c.copy;
        EXPECT_EQ(opened->currentFile, folder.Path(kGuest + "/" + copy)) << c.name;
        EXPECT_EQ(opened->samplePath, folder.Path("Img/Help/" + BaseNameOf(copy) + ".bmp"))
            << c.name;
        EXPECT_EQ(opened->caption,
                  QStringLiteral("Колорашка v1.2   -   файл:  %1   (40 x 30)").arg(copy));
    }
}

// The round a picture makes when the child leaves it and comes back: opened
// from the list, coloured, saved, found again and opened with its colours.
// Neither a template in capitals, nor a user named like a picture, nor a
// program folder named like one may lose the colouring on the way.
TEST(OpenPicture, TheColouringComesBackWhateverTheNames)
{
    QTemporaryDir top;
    const struct {
        const char* programFolder;
        const char* user;
        const char* templateName;
    } cases[] = {
        {"plain", "Гость", "CAR.BMP"},        {"plain", "Гость", "Fish.Gif"},
        {"plain", "a.bmp", "cat.bmp"},        {"plain", "b.gif", "cat.gif"},
        {"pictures.gif", "Гость", "cat.bmp"}, {"pictures.bmp", "a.jpg", "CAR.BMP"},
    };
    for (const auto& c : cases) {
        const QString programFolder =
            top.filePath(QString(c.programFolder) + "/" + c.user + "-" + c.templateName);
        QDir().mkpath(programFolder + "/Img/Help");
        const QString name = c.templateName;
        QFile::copy(
            test::FixturePath(HasExtension(name, kBmpExtension) ? "template8.bmp" : "template.gif"),
            programFolder + "/Img/" + name);
        const QString where = QStringLiteral("%1 %2 %3").arg(c.programFolder, c.user, name);

        const QString first = ListPicturePath(programFolder, c.user, name);
        ASSERT_EQ(first, programFolder + "/Img/" + name) << where.toStdString();
        auto opened = OpenPictureFile(first, {programFolder, c.user});
        ASSERT_TRUE(opened) << where.toStdString();
        Raster coloured = opened->picture;
        coloured.setPixel(20, 15, MakeColour(0, 128, 255));
        ASSERT_TRUE(SaveColouredCopy(coloured, opened->currentFile, programFolder, c.user))
            << where.toStdString();

        const QString again = ListPicturePath(programFolder, c.user, name);
        EXPECT_EQ(again, opened->currentFile) << where.toStdString();
        const auto reopened = OpenPictureFile(again, {programFolder, c.user});
        ASSERT_TRUE(reopened) << where.toStdString();
        EXPECT_EQ(reopened->picture, coloured) << where.toStdString();
        EXPECT_EQ(reopened->currentFile, opened->currentFile) << where.toStdString();
        EXPECT_EQ(reopened->samplePath, programFolder + "/Img/Help/" + BaseNameOf(name) + ".bmp")
            << where.toStdString();
    }
}

TEST(OpenPicture, CreatesTheUserFolderAndRemovesAStaleScratchFile)
{
    ProgramFolder folder;
    const QString path = folder.AddTemplate("template8.bmp", "cat.bmp");
    QDir(folder.path()).mkdir("Маша");
    test::WriteBytes(folder.Path("Маша/TempFile2.bmp"), "old");
    ASSERT_TRUE(OpenPictureFile(path, {folder.path(), "Маша"}));
    EXPECT_FALSE(QFile::exists(folder.Path("Маша/TempFile2.bmp")));

    ASSERT_TRUE(OpenPictureFile(path, {folder.path(), "Новенький"}));
    EXPECT_TRUE(QFile::exists(folder.Path("Новенький/TempFile.bmp")));

    // The empty user name has ProgramFolder as its folder.
    const auto opened = OpenPictureFile(path, {folder.path(), ""});
    ASSERT_TRUE(opened);
    EXPECT_TRUE(QFile::exists(folder.Path("TempFile.bmp")));
    EXPECT_EQ(opened->currentFile, folder.Path("cat.gif"));
}

// A failed opening returns a message naming the file and the reason, and
// writes nothing: the working copy of the last good opening stays.
TEST(OpenPicture, FailureNamesTheFileAndLeavesTheWorkingCopy)
{
    ProgramFolder folder;
    ASSERT_TRUE(
        OpenPictureFile(folder.AddTemplate("template24.bmp", "good.bmp"), {folder.path(), kGuest}));
    const QByteArray goodCopy = test::ReadBytes(WorkingCopyPath(folder.path(), kGuest));

    QByteArray broken = test::ReadFixture("template.gif");
    broken.truncate(100);
    test::WriteBytes(folder.Path("Img/broken.gif"), broken);
    QDir(folder.path()).mkdir("Img/folder.bmp");
    for (const QString name : {"missing.bmp", "broken.gif", "folder.bmp"}) {
        QString error;
        EXPECT_FALSE(OpenPictureFile(folder.Path("Img/" + name), {folder.path(), kGuest}, &error));
        EXPECT_TRUE(error.contains(folder.Path("Img/" + name))) << error.toStdString();
        EXPECT_EQ(test::ReadBytes(WorkingCopyPath(folder.path(), kGuest)), goodCopy);
    }
}

TEST(OpenPicture, AWorkingCopyThatCannotBeWrittenIsAFailure)
{
    ProgramFolder folder;
    const QString path = folder.AddTemplate("template8.bmp", "cat.bmp");
    // A file where the user folder should be: the folder cannot be made.
    test::WriteBytes(folder.Path(kGuest), "in the way");
    QString error;
    EXPECT_FALSE(OpenPictureFile(path, {folder.path(), kGuest}, &error));
    EXPECT_TRUE(error.contains("TempFile.bmp")) << error.toStdString();
}

// A picture of many colours, its rows padded and more than one piece of the
// file long, written from a loan as netpbm and ImageMagick read it.
TEST(WriteWorkingCopy, WritesEveryRowOfALentPictureAsOtherToolsReadIt)
{
    ProgramFolder folder;
    Raster picture(701, 900);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, MakeColour(x % 256, y % 256, (x * 7 + y * 3) % 256));
    QString error;
    ASSERT_TRUE(WriteWorkingCopy(picture.Lend(), {folder.path(), kGuest}, &error))
        << error.toStdString();
    const QString path = WorkingCopyPath(folder.path(), kGuest);
    EXPECT_EQ(test::ReadWithNetpbm("bmptopnm", path), picture);
    EXPECT_EQ(test::ToolOutput("identify", {"-format", "%w %h %z %[channels]", path}),
              "701 900 8 srgb");
}

TEST(WriteWorkingCopy, AFullDiskIsAFailureThatLeavesNoFileBehind)
{
    test::MountedDisk disk(256);
    if (!disk.failure().empty())
        GTEST_SKIP() << disk.failure();
    QDir(disk.path()).mkpath(kGuest);
    ASSERT_TRUE(disk.Fill());
    const Raster picture(300, 300, kWhite);
    QString error;
    EXPECT_FALSE(WriteWorkingCopy(picture, {disk.path(), kGuest}, &error));
    EXPECT_TRUE(error.contains("TempFile.bmp")) << error.toStdString();
    EXPECT_EQ(disk.Entries(), QStringList({"filler", kGuest}))
        << disk.Entries().join(' ').toStdString();
}

} // namespace
} // namespace kol
