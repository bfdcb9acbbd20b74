/*
 * Saves small rasters through SaveColouredCopy and SaveAsPicture and judges the result by the
 * bytes on disk, mostly by decoding them again. SaveColouredCopy takes its file name from the
 * current file and puts a GIF into the user folder; SaveAsPicture is steered by a kind and by the
 * extension of the path. ColouredPicture supplies the usual test picture. Tests without files
 * check the target names, the proposed name and the dialog filters.
 */
#include "file_test_support.h"

#include "files/bmp_codec.h"
#include "files/gif_codec.h"
#include "files/jpeg_codec.h"
#include "files/picture_opening.h"
#include "files/picture_saving.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdio>

#include <jpeglib.h>

namespace kol {
namespace {

using test::ProgramFolder;

const QString kGuest = QStringLiteral("Гость");

// A coloured picture: outline, palette black, some colours.
Raster ColouredPicture(int width = 60, int height = 40)
{
    // At the default 60 x 40, columns 1 to 14 are palette black, 15 to 29 coloured and those after
    // the middle line white. The green value 30 + y gives 39 shades, 42 colours in all, which fits
    // a GIF palette of 256. A height above 226 would push green past 255.
    Raster raster(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Colour c = kWhite;
            // The outline is tested first, because column 0 also satisfies the test for palette
            // black.
            if (x == 0 || y == 0 || x == width / 2)
                c = kOutlineBlack;
            else if (x < width / 4)
                c = kPaletteBlack;
            else if (x < width / 2)
                c = MakeColour(200, 30 + y, 90);
            raster.setPixel(x, y, c);
        }
    return raster;
}

TEST(ColouredCopyTarget, FileNameOfCurrentFileInTheUserFolder)
{
    // Only the last extension of the file name counts; dots in folder names do not. A GIF keeps
    // its extension as spelt, a BMP or JPEG gets .gif, and an empty target means that there is
    // nothing to save to.
    const struct {
        const char* currentFile;
        const char* target;
    } cases[] = {
        {"/p/Гость/cat.gif", "/p/Маша/cat.gif"},
        {"/elsewhere/cat.bmp", "/p/Маша/cat.gif"},
        {"/elsewhere/cat.jpg", "/p/Маша/cat.gif"},
        {"/a.bmp.d/cat.bmp", "/p/Маша/cat.gif"},
        {"/p/pictures.gif/a.bmp/cat.bmp", "/p/Маша/cat.gif"},
        {"/p/Гость/CAR.BMP", "/p/Маша/CAR.gif"},
        {"/p/cat.GIF", "/p/Маша/cat.GIF"},
        {"/p/cat.png", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColouredCopyTarget(c.currentFile, "/p/Маша"), QString(c.target)) << c.currentFile;
}

// The automatic save writes a GIF that the next opening reads back pixel for
// pixel, as a coloured copy (not as a template).
TEST(SaveColouredCopy, ReopensPixelForPixel)
{
    ProgramFolder folder;
    const Raster picture = ColouredPicture();
    const QString currentFile = folder.Path(kGuest + "/cat.gif");
    QString error;
    ASSERT_TRUE(SaveColouredCopy(picture, currentFile, folder.path(), kGuest, &error)) << error.toStdString();
    const auto reopened = OpenPictureFile(currentFile, {folder.path(), kGuest});
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->picture, picture);

    // A picture from another folder lands in the user folder; the original stays.
    const QString dog = folder.Path("dog.gif");
    ASSERT_TRUE(WriteGifFile(dog, Raster(3, 3)));
    const QByteArray dogBytes = test::ReadBytes(dog);
    ASSERT_TRUE(SaveColouredCopy(picture, dog, folder.path(), kGuest));
    EXPECT_EQ(test::ReadBytes(dog), dogBytes);
    EXPECT_EQ(DecodeGif(test::ReadBytes(folder.Path(kGuest + "/dog.gif"))), picture);
}

TEST(SaveColouredCopy, NoTargetWritesNothingAndSucceeds)
{
    ProgramFolder folder;
    for (const QString currentFile : {"", "cat.png", "cat"}) {
        QString error;
        EXPECT_TRUE(SaveColouredCopy(ColouredPicture(), currentFile, folder.path(), kGuest, &error));
        EXPECT_TRUE(error.isEmpty());
    }
    EXPECT_EQ(QDir(folder.Path(kGuest)).entryList(QDir::Files), QStringList());
}

TEST(SaveColouredCopy, FailureNamesTheTarget)
{
    ProgramFolder folder;
    test::WriteBytes(folder.Path(kGuest), "a file where the user folder should be");
    QString error;
    EXPECT_FALSE(SaveColouredCopy(ColouredPicture(), folder.Path(kGuest + "/cat.gif"), folder.path(), kGuest, &error));
    EXPECT_TRUE(error.contains(kGuest + "/cat.gif")) << error.toStdString();
}

// A write that fails half-way leaves the good file as it was.
TEST(SaveColouredCopy, AWriteThatFailsHalfWayKeepsTheOldFile)
{
    ProgramFolder folder;
    const QString currentFile = folder.Path(kGuest + "/cat.gif");
    ASSERT_TRUE(SaveColouredCopy(Raster(4, 4, kPaletteBlack), currentFile, folder.path(), kGuest));
    const QByteArray good = test::ReadBytes(currentFile);

    Raster noisy(300, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            noisy.setPixel(x, y, MakeColour(x * 37 % 256, y * 91 % 256, (x * y) % 256));
    // A file smaller than Qt's write buffer fails only at the final flush.
    const QString bmp = folder.Path(kGuest + "/small.bmp");
    // The old file is tiny. Its replacement below has 54 + 60 x 180 = 10,854 bytes, over the limit
    // but within the buffer, so writing seems to succeed until the flush.
    ASSERT_EQ(SaveAsPicture(Raster(2, 2), SaveAsKind::ColourBmp, bmp), SaveAsResult::Written);
    const QByteArray goodBmp = test::ReadBytes(bmp);
    QString error;
    QString bmpError;
    {
        // The limit belongs to this block only, so it is gone before the checks below.
        const test::FileSizeLimit limit(4096);
        EXPECT_FALSE(SaveColouredCopy(noisy, currentFile, folder.path(), kGuest, &error));
        EXPECT_EQ(SaveAsPicture(ColouredPicture(60, 60), SaveAsKind::ColourBmp, bmp, &bmpError),
                  SaveAsResult::Failed);
    }
    EXPECT_TRUE(error.contains("cat.gif")) << error.toStdString();
    EXPECT_TRUE(bmpError.contains("small.bmp")) << bmpError.toStdString();
    EXPECT_EQ(test::ReadBytes(currentFile), good);
    EXPECT_EQ(test::ReadBytes(bmp), goodBmp);
    // Exactly these two files may remain, so no partly written scratch file is left behind.
    EXPECT_EQ(QDir(folder.Path(kGuest)).entryList(QDir::Files), (QStringList{"cat.gif", "small.bmp"}));
}

enum class Written { Nothing, Gif, Bmp24, Bmp1, Jpeg };

// Goes by the leading bytes and not by the name, so a BMP written as a.gif would be noticed. An
// unknown format counts as Nothing, like a missing file.
Written KindOfFile(const QString& path)
{
    if (!QFile::exists(path))
        return Written::Nothing;
    const QByteArray bytes = test::ReadBytes(path);
    if (bytes.startsWith("GIF8"))
        return Written::Gif;
    if (bytes.startsWith("\xFF\xD8"))
        return Written::Jpeg;
    if (BmpBitsPerPixel(bytes) == 24)
        return Written::Bmp24;
    if (BmpBitsPerPixel(bytes) == 1)
        return Written::Bmp1;
    return Written::Nothing;
}

// The kind chooses the conversion for kinds 3 and 4 only; kinds 1 and 2
// follow the extension of the name alone. Extensions count in exact case.
TEST(SaveAsPicture, WritesTheFormatOfKindAndExtension)
{
    // Capitals make no difference in this table: a.BMP and a.Gif are written like a.bmp and a.gif.
    // Monochrome accepts only BMP names, Prompt accepts GIF and BMP names.
    const struct {
        SaveAsKind kind;
        const char* name;
        Written written;
    } cases[] = {
        {SaveAsKind::ColourGif, "a.gif", Written::Gif},
        {SaveAsKind::ColourGif, "a.bmp", Written::Bmp24},
        {SaveAsKind::ColourGif, "a.jpg", Written::Jpeg},
        {SaveAsKind::ColourBmp, "a.gif", Written::Gif},
        {SaveAsKind::ColourBmp, "a.bmp", Written::Bmp24},
        {SaveAsKind::ColourBmp, "a.jpg", Written::Jpeg},
        {SaveAsKind::ColourBmp, "a.png", Written::Nothing},
        {SaveAsKind::ColourBmp, "a.BMP", Written::Bmp24},
        {SaveAsKind::ColourGif, "a.Gif", Written::Gif},
        {SaveAsKind::Monochrome, "a.BMP", Written::Bmp1},
        {SaveAsKind::ColourBmp, "a", Written::Nothing},
        {SaveAsKind::Monochrome, "a.bmp", Written::Bmp1},
        {SaveAsKind::Monochrome, "a.gif", Written::Nothing},
        {SaveAsKind::Monochrome, "a.jpg", Written::Nothing},
        {SaveAsKind::Prompt, "a.gif", Written::Gif},
        {SaveAsKind::Prompt, "a.bmp", Written::Bmp24},
        {SaveAsKind::Prompt, "a.jpg", Written::Nothing},
    };
    for (const auto& c : cases) {
        // A new folder for each row, as names such as a.gif recur and an old file would hide a
        // missing write.
        QTemporaryDir dir;
        const QString path = dir.filePath(c.name);
        QString error;
        const SaveAsResult result = SaveAsPicture(ColouredPicture(), c.kind, path, &error);
        // Refusing an extension is NothingWritten, which is separate from Failed, the result of a
        // write that went wrong.
        EXPECT_EQ(result, c.written == Written::Nothing ? SaveAsResult::NothingWritten : SaveAsResult::Written)
            << static_cast<int>(c.kind) << " " << c.name << " " << error.toStdString();
        EXPECT_EQ(KindOfFile(path), c.written) << static_cast<int>(c.kind) << " " << c.name;
    }
}

TEST(SaveAsPicture, ColourFilesKeepTheirPixels)
{
    QTemporaryDir dir;
    const Raster picture = ColouredPicture();
    for (const char* name : {"a.gif", "a.bmp"}) {
        ASSERT_EQ(SaveAsPicture(picture, SaveAsKind::ColourBmp, dir.filePath(name)), SaveAsResult::Written);
        const QByteArray bytes = test::ReadBytes(dir.filePath(name));
        EXPECT_EQ(QString(name).endsWith("gif") ? DecodeGif(bytes) : DecodeBmp(bytes), picture) << name;
    }
    // A GIF of the Prompt kind keeps its size of 60 x 40; the fitting to 400 pixels tested further
    // down applies to the BMP.
    ASSERT_EQ(SaveAsPicture(picture, SaveAsKind::Prompt, dir.filePath("p.gif")), SaveAsResult::Written);
    EXPECT_EQ(DecodeGif(test::ReadBytes(dir.filePath("p.gif"))), picture);
}

// The monochrome kind writes 1 bit per pixel: only pure black stays black,
// palette black and every colour are white.
TEST(SaveAsPicture, MonochromeKeepsOnlyPureBlack)
{
    QTemporaryDir dir;
    const Raster picture = ColouredPicture();
    ASSERT_EQ(SaveAsPicture(picture, SaveAsKind::Monochrome, dir.filePath("m.bmp")), SaveAsResult::Written);
    const QByteArray bytes = test::ReadBytes(dir.filePath("m.bmp"));
    EXPECT_EQ(BmpBitsPerPixel(bytes), 1);
    const auto back = DecodeBmp(bytes);
    ASSERT_TRUE(back);
    // The reverse of opening a template, where everything but white turns black. Here column 5,
    // palette black, and column 20, coloured, come back white below the top row.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(back->pixel(x, y), picture.pixel(x, y) == kOutlineBlack ? kOutlineBlack : kWhite)
                << x << "," << y;
}

TEST(SaveAsPicture, PromptFileIsFittedTo400PixelsOnItsLongerSide)
{
    // The shorter side is rounded down: 300 x 400 / 450 = 266.7 gives 266. It does not fall below
    // 1, as 2 x 400 / 3000 = 0.27 shows, and small pictures are enlarged, 200 x 100 to 400 x 200.
    const struct {
        int w, h, fittedW, fittedH;
    } cases[] = {
        {1000, 800, 400, 320}, {300, 450, 266, 400}, {200, 100, 400, 200},
        {500, 500, 400, 400},  {1, 1000, 1, 400},    {3000, 2, 400, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PromptFileSize(c.w, c.h), QSize(c.fittedW, c.fittedH)) << c.w << "x" << c.h;
        QTemporaryDir dir;
        ASSERT_EQ(SaveAsPicture(Raster(c.w, c.h, kPaletteBlack), SaveAsKind::Prompt, dir.filePath("p.bmp")),
                  SaveAsResult::Written);
        const auto back = DecodeBmp(test::ReadBytes(dir.filePath("p.bmp")));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width(), c.fittedW);
        EXPECT_EQ(back->height(), c.fittedH);
        EXPECT_EQ(back->pixel(0, 0), kPaletteBlack);
    }
}

// The quantisation tables of a quality-100 file are all 1.
std::vector<int> QuantisationTableValues(const QByteArray& jpeg)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    // The error manager must be set before jpeg_create_decompress, which already reports through
    // it. This one ends the process on a fatal error, so pass only whole files.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), jpeg.size());
    // The header is enough: the tables that stand before the first scan are loaded by it, and no
    // pixel is decoded.
    jpeg_read_header(&info, TRUE);
    std::vector<int> values;
    // The array has four slots, and those the file does not define are null.
    for (JQUANT_TBL* table : info.quant_tbl_ptrs)
        if (table)
            values.insert(values.end(), std::begin(table->quantval), std::end(table->quantval));
    jpeg_destroy_decompress(&info);
    return values;
}

TEST(SaveAsPicture, JpegHasQuality100)
{
    QTemporaryDir dir;
    const Raster picture = ColouredPicture();
    ASSERT_EQ(SaveAsPicture(picture, SaveAsKind::ColourGif, dir.filePath("a.jpg")), SaveAsResult::Written);
    const QByteArray bytes = test::ReadBytes(dir.filePath("a.jpg"));
    const std::vector<int> values = QuantisationTableValues(bytes);
    // Two tables of 64 values, one for brightness and one for colour. At quality 100 libjpeg
    // scales each divisor down to 1, the finest step.
    ASSERT_EQ(values.size(), 128u);
    EXPECT_EQ(std::count(values.begin(), values.end(), 1), 128);
    const auto back = DecodeJpeg(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), picture.width());
}

TEST(ProposedSaveName, FileNameCutBeforeItsFirstDot)
{
    // The first dot cuts, not the last, so cat.big.gif gives cat. A name without a dot gives an
    // empty text, even if its folder has one.
    EXPECT_EQ(ProposedSaveName("/p/Гость/cat.gif"), "cat");
    EXPECT_EQ(ProposedSaveName("/p/a.b/cat.big.gif"), "cat");
    EXPECT_EQ(ProposedSaveName("/p/a.b/noname"), "");
    EXPECT_EQ(ProposedSaveName(""), "");
}

TEST(DialogFilters, TextsAndKinds)
{
    const QStringList filters = SaveAsNameFilters();
    ASSERT_EQ(filters.size(), 4);
    EXPECT_EQ(filters[0], "Рисунок (*.gif)");
    EXPECT_EQ(filters[1], "Рисунок (*.bmp)");
    EXPECT_EQ(filters[2], "Монохромный рисунок (*.bmp - в папку \"Img\") (*.bmp)");
    EXPECT_EQ(filters[3], "Файл подсказки (*.bmp - в папку \"Img\\Help\") (*.bmp)");
    EXPECT_EQ(SaveAsFilters()[3].text, "Файл подсказки (*.bmp - в папку \"Img\\Help\")");
    // The chosen filter is known by its text, so each text has to lead back to its kind. Kinds
    // count from 1 and the list from 0; reordering the list breaks this.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<int>(SaveAsKindOfNameFilter(filters[i])), i + 1);
    EXPECT_EQ(OpenNameFilters(),
              (QStringList{"Все рисунки GIF, BMP (*.gif *.bmp)", "Рисунок (*.gif)", "Рисунок (*.bmp)"}));
}

}  // namespace
}  // namespace kol
