/*
 * Saves pictures to real files in temporary folders and checks what lands there. Two paths are
 * covered: SaveColouredCopy, which derives its GIF target from the current file and the user
 * folder, and SaveAsPicture, where a kind and a typed name decide the format. Results are read
 * back through the program's own decoders and also through libjpeg and the tools file, pngtopnm
 * and identify, which must be installed. Failing saves are judged by the message, by the old bytes
 * and by what the folder holds afterwards.
 */
#include "file_test_support.h"
#include "files/bmp_codec.h"
#include "files/gif_codec.h"
#include "files/jpeg_codec.h"
#include "files/picture_opening.h"
#include "files/picture_saving.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <gtest/gtest.h>
#include <jpeglib.h>

namespace kol {
namespace {

using test::ProgramFolder;

// Serves both as the user name and as the name of that user's folder below the program folder, so
// the same string is also used to build paths.
const QString kGuest = QStringLiteral("Гость");

// A coloured picture: outline, palette black, some colours.
Raster ColouredPicture(int width = 60, int height = 40)
{
    Raster raster(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // At 60 x 40, row 0 and columns 0 and 30 are outline, columns 1 to 14 palette black,
            // 15 to 29 coloured and 31 to 59 white. The outline is tested first, otherwise column
            // 0 would fall under width / 4 and turn palette black. The colour changes with y,
            // giving 39 shades and 42 colours in all, so a GIF palette of 256 can hold the picture
            // without loss. With green at 30 + y, the height must stay at or below 226.
            Colour c = kWhite;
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
    // Folders such as a.bmp.d and pictures.gif are there to catch a replacement that searches the
    // whole path for an extension instead of the end of the file name.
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
    // QString treats null and empty as equal, so either one passes as no target.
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
    ASSERT_TRUE(SaveColouredCopy(picture, currentFile, folder.path(), kGuest, &error))
        << error.toStdString();
    // The copy is opened through the normal opening path with the same program folder and user, so
    // saving and opening have to agree on where the copy lies.
    const auto reopened = OpenPictureFile(currentFile, {folder.path(), kGuest});
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->picture, picture);

    // A picture from another folder lands in the user folder; the original stays.
    const QString dog = folder.Path("dog.gif");
    // The original is a blank 3 x 3 picture, unlike the 60 x 40 one being saved, so a save that
    // went to the wrong file would change its bytes.
    ASSERT_TRUE(WriteGifFile(dog, Raster(3, 3)));
    const QByteArray dogBytes = test::ReadBytes(dog);
    // The error argument is optional and is left out here.
    ASSERT_TRUE(SaveColouredCopy(picture, dog, folder.path(), kGuest));
    EXPECT_EQ(test::ReadBytes(dog), dogBytes);
    // A failed decoding gives an empty result, which compares unequal to the picture, so no
    // separate check is needed.
    EXPECT_EQ(DecodeGif(test::ReadBytes(folder.Path(kGuest + "/dog.gif"))), picture);
}

// Having no target is not a failure: the call returns true and leaves the error empty, so a caller
// has nothing to report for an empty path, a PNG or a name without an extension.
TEST(SaveColouredCopy, NoTargetWritesNothingAndSucceeds)
{
    ProgramFolder folder;
    for (const QString currentFile : {"", "cat.png", "cat"}) {
        QString error;
        EXPECT_TRUE(
            SaveColouredCopy(ColouredPicture(), currentFile, folder.path(), kGuest, &error));
        EXPECT_TRUE(error.isEmpty());
    }
    // Listing a folder that does not exist also gives an empty list, so the check holds whether or
    // not the user folder was made.
    EXPECT_EQ(QDir(folder.Path(kGuest)).entryList(QDir::Files), QStringList());
}

// With a plain file in the place of the user folder no path below it can be opened. Unlike removed
// write permission, this fails for the root user too, so the test does not depend on the account
// running it.
TEST(SaveColouredCopy, FailureNamesTheTarget)
{
    ProgramFolder folder;
    test::WriteBytes(folder.Path(kGuest), "a file where the user folder should be");
    QString error;
    EXPECT_FALSE(SaveColouredCopy(ColouredPicture(), folder.Path(kGuest + "/cat.gif"),
                                  folder.path(), kGuest, &error));
    EXPECT_TRUE(error.contains(kGuest + "/cat.gif")) << error.toStdString();
}

// A write that fails half-way leaves the good file as it was.
TEST(SaveColouredCopy, AWriteThatFailsHalfWayKeepsTheOldFile)
{
    ProgramFolder folder;
    const QString currentFile = folder.Path(kGuest + "/cat.gif");
    ASSERT_TRUE(SaveColouredCopy(Raster(4, 4, kPaletteBlack), currentFile, folder.path(), kGuest));
    const QByteArray good = test::ReadBytes(currentFile);

    // The pixels must be varied. A flat 300 x 300 picture could compress to less than the 4096
    // byte limit below, and then the save would succeed.
    Raster noisy(300, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            noisy.setPixel(x, y, MakeColour(x * 37 % 256, y * 91 % 256, (x * y) % 256));
    // A file smaller than Qt's write buffer fails only at the final flush.
    const QString bmp = folder.Path(kGuest + "/small.bmp");
    // This save runs before the limit is set and gives the good file that the failing BMP save
    // must leave alone.
    ASSERT_EQ(SaveAsPicture(Raster(2, 2), SaveAsKind::ColourBmp, bmp), SaveAsResult::Written);
    const QByteArray goodBmp = test::ReadBytes(bmp);
    QString error;
    QString bmpError;
    {
        // The braces end the life of the limit before the files are read and compared.
        const test::FileSizeLimit limit(4096);
        EXPECT_FALSE(SaveColouredCopy(noisy, currentFile, folder.path(), kGuest, &error));
        // The pixels take 60 x 60 x 3 = 10800 bytes, which is above the limit of 4096 but below
        // Qt's write buffer of 16 KB. The individual writes therefore appear to succeed, and
        // Failed can be returned only if the result of the flush is checked as well.
        EXPECT_EQ(SaveAsPicture(ColouredPicture(60, 60), SaveAsKind::ColourBmp, bmp, &bmpError),
                  SaveAsResult::Failed);
    }
    EXPECT_TRUE(error.contains("cat.gif")) << error.toStdString();
    EXPECT_TRUE(bmpError.contains("small.bmp")) << bmpError.toStdString();
    EXPECT_EQ(test::ReadBytes(currentFile), good);
    EXPECT_EQ(test::ReadBytes(bmp), goodBmp);
    // The exact list also shows that no partly written file was left beside the two good ones.
    EXPECT_EQ(QDir(folder.Path(kGuest)).entryList(QDir::Files),
              (QStringList{"cat.gif", "small.bmp"}));
}

// What the file tool (`file -b`) says a written file is, cut to its kind:
// "GIF", "JPEG", "PNG", "BMP 24", "BMP 1"; "" for no file.
std::string KindOfFile(const QString& path)
{
    // For a missing path the tool prints a message of its own, which would otherwise be returned
    // as if it were a kind.
    if (!QFile::exists(path))
        return "";
    const QString said = QString::fromUtf8(test::ToolOutput("file", {"-b", path}));
    if (said.startsWith("GIF image data"))
        return "GIF";
    if (said.startsWith("JPEG image data"))
        return "JPEG";
    if (said.startsWith("PNG image data"))
        return "PNG";
    // For the text below, field 2 between the commas is " 60 x 40 x 24". Splitting it at " x "
    // gives 60, 40 and 24, and the last part makes "BMP 24". value(2) returns an empty string when
    // the part is missing, where an index would be out of range.
    if (said.startsWith("PC bitmap")) {
        // "PC bitmap, Windows 3.x format, 60 x 40 x 24, ..."
        const QStringList parts = said.section(',', 2, 2).split(" x ");
        return "BMP " + parts.value(2).trimmed().toStdString();
    }
    // An unknown kind is returned in full, so that a failed comparison shows what the tool said.
    return said.toStdString();
}

// The kind chooses the conversion for kinds 3 and 4 only; the colour kinds
// follow the extension of the name alone, in any letter case.
TEST(SaveAsPicture, WritesTheFormatOfKindAndExtension)
{
    const struct {
        SaveAsKind kind;
        const char* name;
        const char* written;
    } cases[] = {
        {SaveAsKind::ColourGif, "a.gif", "GIF"},    {SaveAsKind::ColourGif, "a.bmp", "BMP 24"},
        {SaveAsKind::ColourGif, "a.jpg", "JPEG"},   {SaveAsKind::ColourGif, "a.png", "PNG"},
        {SaveAsKind::ColourBmp, "a.gif", "GIF"},    {SaveAsKind::ColourBmp, "a.bmp", "BMP 24"},
        {SaveAsKind::ColourBmp, "a.jpeg", "JPEG"},  {SaveAsKind::ColourBmp, "a.PNG", "PNG"},
        {SaveAsKind::ColourBmp, "a.Bmp", "BMP 24"}, {SaveAsKind::ColourGif, "a.GIF", "GIF"},
        {SaveAsKind::ColourGif, "a.JPG", "JPEG"},   {SaveAsKind::ColourGif, "a.Jpe", "JPEG"},
        {SaveAsKind::ColourGif, "a.JPEG", "JPEG"},  {SaveAsKind::ColourPng, "a.png", "PNG"},
        {SaveAsKind::ColourPng, "a.gif", "GIF"},    {SaveAsKind::ColourPng, "a.jpe", "JPEG"},
        {SaveAsKind::Monochrome, "a.bmp", "BMP 1"}, {SaveAsKind::Monochrome, "a.BMP", "BMP 1"},
        {SaveAsKind::Prompt, "a.gif", "GIF"},       {SaveAsKind::Prompt, "a.bmp", "BMP 24"},
        {SaveAsKind::Prompt, "a.Bmp", "BMP 24"},
    };
    for (const auto& c : cases) {
        // A new folder for each case ensures that the file examined was written by this case and
        // not by an earlier one with the same name.
        QTemporaryDir dir;
        const QString path = dir.filePath(c.name);
        QString error;
        EXPECT_EQ(SaveAsPicture(ColouredPicture(), c.kind, path, &error), SaveAsResult::Written)
            << static_cast<int>(c.kind) << " " << c.name << " " << error.toStdString();
        EXPECT_EQ(KindOfFile(path), c.written) << static_cast<int>(c.kind) << " " << c.name;
        // SaveAsRefusal has to agree with SaveAsPicture: it is empty for each pair of kind and
        // name that was just written.
        EXPECT_TRUE(SaveAsRefusal(c.kind, path).isEmpty()) << c.name;
    }
}

// A name the kind does not write is refused with the reason, which names the
// file and what the kind can write, and nothing appears in the folder.
TEST(SaveAsPicture, OtherNamesAreRefusedWithTheKindsThatCanBeWritten)
{
    // These are parts of the messages shown to the user, so a change of wording or of the writable
    // formats has to be made here too.
    const QString colourKinds = "GIF (.gif), BMP (.bmp), JPEG (.jpg, .jpeg, .jpe) или PNG (.png)";
    // Only the last extension counts, so a.jpg.txt is refused. The name "a." has an empty
    // extension, which is not the same as having none, and is refused as well. TIFF and WebP
    // appear in the filters for opening but cannot be written.
    const struct {
        SaveAsKind kind;
        const char* name;
        QString named;
    } cases[] = {
        {SaveAsKind::ColourGif, "a.tiff", colourKinds},
        {SaveAsKind::ColourBmp, "a.webp", colourKinds},
        {SaveAsKind::ColourPng, "a.jpg.txt", colourKinds},
        {SaveAsKind::ColourGif, "a.", colourKinds},
        {SaveAsKind::Monochrome, "a.gif", "только в виде BMP (.bmp)"},
        {SaveAsKind::Monochrome, "a.png", "только в виде BMP (.bmp)"},
        {SaveAsKind::Prompt, "a.jpg", "BMP (.bmp) или GIF (.gif)"},
        {SaveAsKind::Prompt, "a.png", "BMP (.bmp) или GIF (.gif)"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(c.name);
        QString error;
        EXPECT_EQ(SaveAsPicture(ColouredPicture(), c.kind, path, &error), SaveAsResult::Refused)
            << c.name;
        EXPECT_EQ(error, SaveAsRefusal(c.kind, path));
        // The quotation marks stand directly around the name, so the message has to give the bare
        // file name without its folder.
        EXPECT_TRUE(error.contains(QString("«%1»").arg(c.name))) << error.toStdString();
        EXPECT_TRUE(error.contains(c.named)) << error.toStdString();
        // Hidden entries are listed too, so a temporary file with a leading dot would be noticed.
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList())
            << c.name;
    }
}

// A name typed without an extension takes the chosen kind's; any dot in the
// file name counts as an extension, one in a folder does not.
TEST(SaveAsPicture, ANameWithoutExtensionTakesTheKinds)
{
    // An existing extension wins over the kind: cat.gif stays as it is even for ColourPng. "cat."
    // and "cat.tiff" are not repaired here either, and SaveAsPicture then refuses such names.
    const struct {
        SaveAsKind kind;
        const char* path;
        const char* completed;
    } cases[] = {
        {SaveAsKind::ColourGif, "/p/cat", "/p/cat.gif"},
        {SaveAsKind::ColourBmp, "/p/cat", "/p/cat.bmp"},
        {SaveAsKind::Monochrome, "/p/cat", "/p/cat.bmp"},
        {SaveAsKind::Prompt, "/p/cat", "/p/cat.bmp"},
        {SaveAsKind::ColourPng, "/p/cat", "/p/cat.png"},
        {SaveAsKind::ColourPng, "/p.d/cat", "/p.d/cat.png"},
        {SaveAsKind::ColourPng, "/p/cat.gif", "/p/cat.gif"},
        {SaveAsKind::ColourGif, "/p/cat.", "/p/cat."},
        {SaveAsKind::ColourGif, "/p/cat.tiff", "/p/cat.tiff"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithSaveAsExtension(c.kind, c.path), QString(c.completed)) << c.path;
}

// A PNG holds every pixel as it was, as netpbm reads it back.
TEST(SaveAsPicture, PngKeepsEveryPixel)
{
    QTemporaryDir dir;
    const Raster picture = ColouredPicture();
    const QString path = dir.filePath("a.png");
    ASSERT_EQ(SaveAsPicture(picture, SaveAsKind::ColourPng, path), SaveAsResult::Written);
    // An outside decoder is used because an encoder and a decoder of the same program could share
    // a mistake and still agree with each other.
    EXPECT_EQ(test::ReadWithNetpbm("pngtopnm", path), picture);
}

TEST(SaveAsPicture, ColourFilesKeepTheirPixels)
{
    QTemporaryDir dir;
    const Raster picture = ColouredPicture();
    // Both names are saved with the same kind, so the extension alone selects the encoder.
    for (const char* name : {"a.gif", "a.bmp"}) {
        ASSERT_EQ(SaveAsPicture(picture, SaveAsKind::ColourBmp, dir.filePath(name)),
                  SaveAsResult::Written);
        const QByteArray bytes = test::ReadBytes(dir.filePath(name));
        EXPECT_EQ(QString(name).endsWith("gif") ? DecodeGif(bytes) : DecodeBmp(bytes), picture)
            << name;
    }
    // A prompt GIF keeps its 60 x 40 pixels. The fitting to 400 pixels shown further down is
    // tested on BMP names, where even the smaller 200 x 100 picture is enlarged.
    ASSERT_EQ(SaveAsPicture(picture, SaveAsKind::Prompt, dir.filePath("p.gif")),
              SaveAsResult::Written);
    EXPECT_EQ(DecodeGif(test::ReadBytes(dir.filePath("p.gif"))), picture);
}

// The monochrome kind writes 1 bit per pixel: only pure black stays black,
// palette black and every colour are white.
TEST(SaveAsPicture, MonochromeKeepsOnlyPureBlack)
{
    QTemporaryDir dir;
    const Raster picture = ColouredPicture();
    ASSERT_EQ(SaveAsPicture(picture, SaveAsKind::Monochrome, dir.filePath("m.bmp")),
              SaveAsResult::Written);
    const QByteArray bytes = test::ReadBytes(dir.filePath("m.bmp"));
    EXPECT_EQ(BmpBitsPerPixel(bytes), 1);
    const auto back = DecodeBmp(bytes);
    ASSERT_TRUE(back);
    // Of the 60 x 40 picture only row 0 and columns 0 and 30 may come back black. Columns 1 to 14
    // are palette black and must turn white, so a threshold on brightness would fail here.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(back->pixel(x, y),
                      picture.pixel(x, y) == kOutlineBlack ? kOutlineBlack : kWhite)
                << x << "," << y;
}

TEST(SaveAsPicture, PromptFileIsFittedTo400PixelsOnItsLongerSide)
{
    // The longer side becomes 400 and the other is scaled and rounded down: 300 x 450 gives 300 *
    // 400 / 450 = 266.67, so 266. A side never drops to 0: for 3000 x 2 the result 0.27 is raised
    // to 1. Smaller pictures are enlarged, as 200 x 100 to 400 x 200.
    const struct {
        int w, h, fittedW, fittedH;
    } cases[] = {
        {1000, 800, 400, 320}, {300, 450, 266, 400}, {200, 100, 400, 200},
        {500, 500, 400, 400},  {1, 1000, 1, 400},    {3000, 2, 400, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PromptFileSize(c.w, c.h), QSize(c.fittedW, c.fittedH)) << c.w << "x" << c.h;
        QTemporaryDir dir;
        ASSERT_EQ(SaveAsPicture(Raster(c.w, c.h, kPaletteBlack), SaveAsKind::Prompt,
                                dir.filePath("p.bmp")),
                  SaveAsResult::Written);
        const auto back = DecodeBmp(test::ReadBytes(dir.filePath("p.bmp")));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width(), c.fittedW);
        EXPECT_EQ(back->height(), c.fittedH);
        // Palette black has to survive the scaling as the exact colour, not as pure black.
        EXPECT_EQ(back->pixel(0, 0), kPaletteBlack);
    }
}

// The quantisation tables of a quality-100 file are all 1.
std::vector<int> QuantisationTableValues(const QByteArray& jpeg)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    // The error handler must be in place before the decompressor is created, because creating it
    // can already report errors. The standard handler ends the process on a fatal error, so the
    // bytes passed in must be a readable JPEG.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    // libjpeg reads straight from this memory, so the byte array has to outlive the decompressor.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), jpeg.size());
    // Reading the header is enough: the tables stand before the first scan, and no pixels need to
    // be decoded.
    jpeg_read_header(&info, TRUE);
    std::vector<int> values;
    // Unused table slots are null. Each used one adds 64 values, which are copied because
    // destroying the decompressor frees the tables.
    for (JQUANT_TBL* table : info.quant_tbl_ptrs)
        if (table)
            values.insert(values.end(), std::begin(table->quantval), std::end(table->quantval));
    jpeg_destroy_decompress(&info);
    return values;
}

// Every name of a JPEG file gives quality 100, as ImageMagick estimates it
// from the file's tables.
TEST(SaveAsPicture, JpegHasQuality100)
{
    QTemporaryDir dir;
    const Raster picture = ColouredPicture();
    for (const char* name : {"a.jpg", "b.JPEG", "c.jpe"}) {
        const QString path = dir.filePath(name);
        ASSERT_EQ(SaveAsPicture(picture, SaveAsKind::ColourGif, path), SaveAsResult::Written);
        const QByteArray bytes = test::ReadBytes(path);
        const std::vector<int> values = QuantisationTableValues(bytes);
        // A colour JPEG has one table for brightness and one for colour, so 2 x 64 = 128 values
        // are expected. The size is checked first, so that a missing table is not mistaken for a
        // wrong quality.
        ASSERT_EQ(values.size(), 128u) << name;
        EXPECT_EQ(std::count(values.begin(), values.end(), 1), 128) << name;
        EXPECT_EQ(test::ToolOutput("identify", {"-format", "%m %Q %w %h", path}), "JPEG 100 60 40")
            << name;
    }
}

// Only dots in the file name count, so the folder a.b is ignored and cat.big.gif gives cat. A file
// name without any dot gives an empty proposal, not the whole name.
TEST(ProposedSaveName, FileNameCutBeforeItsFirstDot)
{
    EXPECT_EQ(ProposedSaveName("/p/Гость/cat.gif"), "cat");
    EXPECT_EQ(ProposedSaveName("/p/a.b/cat.big.gif"), "cat");
    EXPECT_EQ(ProposedSaveName("/p/a.b/noname"), "");
    EXPECT_EQ(ProposedSaveName(""), "");
}

// The dialog hands back only the text of the chosen filter, and three of the filters share the
// pattern *.bmp. The kind therefore has to be found from the whole text, which must stay unique.
TEST(DialogFilters, TextsAndKinds)
{
    const QStringList filters = SaveAsNameFilters();
    ASSERT_EQ(filters.size(), 5);
    EXPECT_EQ(filters[0], "Рисунок (*.gif)");
    EXPECT_EQ(filters[1], "Рисунок (*.bmp)");
    EXPECT_EQ(filters[2], "Монохромный рисунок (*.bmp - в папку \"Img\") (*.bmp)");
    EXPECT_EQ(filters[3], "Файл подсказки (*.bmp - в папку \"Img\\Help\") (*.bmp)");
    EXPECT_EQ(filters[4], "Рисунок (*.png)");
    // The text of a filter lacks the final pattern in brackets, which SaveAsNameFilters adds for
    // the dialog.
    EXPECT_EQ(SaveAsFilters()[3].text, "Файл подсказки (*.bmp - в папку \"Img\\Help\")");
    // The place in the list and the value of the kind are tied together: filter 0 is kind 1 and
    // filter 4 is kind 5. Reordering one without the other breaks this.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(static_cast<int>(SaveAsKindOfNameFilter(filters[i])), i + 1);
    // The patterns are given in small and in capital letters, so that cat.GIF is found even where
    // the dialog matches by letter case.
    EXPECT_EQ(OpenNameFilters(),
              (QStringList{"Все рисунки: GIF, BMP, JPEG, PNG, WebP, TIFF (*.gif *.bmp *.jpg *.jpeg "
                           "*.jpe *.png *.webp *.tif *.tiff *.GIF *.BMP *.JPG *.JPEG *.JPE *.PNG "
                           "*.WEBP *.TIF *.TIFF)",
                           "Рисунок GIF (*.gif *.GIF)", "Рисунок BMP (*.bmp *.BMP)",
                           "Рисунок JPEG (*.jpg *.jpeg *.jpe *.JPG *.JPEG *.JPE)",
                           "Рисунок PNG (*.png *.PNG)", "Рисунок WebP (*.webp *.WEBP)",
                           "Рисунок TIFF (*.tif *.tiff *.TIF *.TIFF)", "Все файлы (*)"}));
}

} // namespace
} // namespace kol
