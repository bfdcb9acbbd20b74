/*
 * Checks that picture files decode to the right pixels and that unusable ones are refused with a
 * reason. Tables of fixture names feed the parameterised tests, which read the bytes, pass them to
 * DecodePicture and compare the raster with a reference made outside the decoders. Further tests
 * call the smaller functions directly: channel widening, format detection, bit depth and size
 * limits. The damaged and unusual inputs are made in memory by overwriting header fields through
 * the little-endian and big-endian helpers, so the fixtures on disk stay untouched. One test also
 * runs ImageMagick and netpbm while it runs, to make and read big BMPs.
 */
#include "file_test_support.h"
#include "files/bmp16_decoding.h"
#include "files/bmp_codec.h"
#include "files/gif_codec.h"
#include "files/jpeg_codec.h"
#include "files/picture_decoding.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <tuple>

namespace kol {
namespace {

using test::Bmp16Layout;
using test::ReadFixture;
using test::ReferencePicture;

struct FixtureCase {
    const char* file;
    const char* reference;
    int bitsPerPixel; // from the BMP header, 0 for other formats
    // Zero for the formats that store exact colours. JPEG decoders may round differently, so those
    // cases allow 2 steps of 255, and the CMYK one 3.
    int tolerance;    // per channel, against ImageMagick's reading
};

// Every fixture decodes to what ImageMagick reads from it.
class DecodeFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(DecodeFixture, MatchesImageMagick)
{
    const FixtureCase& c = GetParam();
    QString error;
    const auto decoded = DecodePicture(c.file, ReadFixture(c.file), &error);
    // Must be an ASSERT: the lines below dereference the optional, which holds nothing after a
    // failed decoding.
    ASSERT_TRUE(decoded) << error.toStdString();
    EXPECT_EQ(decoded->bmpBitsPerPixel, c.bitsPerPixel);
    const Raster reference = ReferencePicture(c.reference);
    // The sizes are settled before the pixels, since a channel-by-channel comparison has a meaning
    // only for rasters of equal size.
    ASSERT_EQ(decoded->raster.width(), reference.width());
    ASSERT_EQ(decoded->raster.height(), reference.height());
    EXPECT_LE(test::MaxChannelDifference(decoded->raster, reference), c.tolerance);
    // The top byte is checked apart from the colour: a pixel with the right colour but another top
    // byte is a different 32-bit value. The ASSERT stops at the first bad pixel instead of
    // reporting each one.
    for (std::size_t i = 0; i < decoded->raster.pixelCount(); ++i)
        ASSERT_EQ(decoded->raster.data()[i] >> 24, 0xFFu) << "top byte at " << i;
}

// The references of template.jpg, grey.jpg and the other plain JPEGs end in _jpg.ppm, because
// template.gif and template.jpg share a base name and template.ppm already belongs to the GIF.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, DecodeFixture,
    ::testing::Values(FixtureCase{"template1.bmp", "template1.ppm", 1, 0},
                      FixtureCase{"template4.bmp", "template4.ppm", 4, 0},
                      FixtureCase{"template4_rle.bmp", "template4_rle.ppm", 4, 0},
                      FixtureCase{"template8.bmp", "template8.ppm", 8, 0},
                      FixtureCase{"template8_rle.bmp", "template8_rle.ppm", 8, 0},
                      FixtureCase{"os2_8.bmp", "os2_8.ppm", 8, 0},
                      FixtureCase{"template8_v5.bmp", "template8_v5.ppm", 8, 0},
                      // Rows padded to four bytes, from both tools.
                      FixtureCase{"odd8.bmp", "odd8.ppm", 8, 0},
                      FixtureCase{"netpbm_odd8.bmp", "netpbm_odd8.ppm", 8, 0},
                      FixtureCase{"template24.bmp", "template24.ppm", 24, 0},
                      FixtureCase{"odd24.bmp", "odd24.ppm", 24, 0},
                      FixtureCase{"netpbm_odd24.bmp", "netpbm_odd24.ppm", 24, 0},
                      FixtureCase{"template32.bmp", "template32.ppm", 32, 0},
                      FixtureCase{"template.gif", "template.ppm", 0, 0},
                      FixtureCase{"interlaced.gif", "interlaced.ppm", 0, 0},
                      FixtureCase{"transparent.gif", "transparent.ppm", 0, 0},
                      FixtureCase{"template.jpg", "template_jpg.ppm", 0, 2},
                      FixtureCase{"grey.jpg", "grey_jpg.ppm", 0, 2},
                      FixtureCase{"progressive.jpg", "progressive_jpg.ppm", 0, 2},
                      FixtureCase{"cmyk.jpg", "cmyk_jpg.ppm", 0, 3},
                      // A photo taken sideways is shown upright, as ImageMagick turns it.
                      FixtureCase{"exif_orientation_2.jpg", "exif_orientation_2.ppm", 0, 2},
                      FixtureCase{"exif_orientation_3.jpg", "exif_orientation_3.ppm", 0, 2},
                      FixtureCase{"exif_orientation_4.jpg", "exif_orientation_4.ppm", 0, 2},
                      FixtureCase{"exif_orientation_5.jpg", "exif_orientation_5.ppm", 0, 2},
                      FixtureCase{"exif_orientation_6.jpg", "exif_orientation_6.ppm", 0, 2},
                      FixtureCase{"exif_orientation_7.jpg", "exif_orientation_7.ppm", 0, 2},
                      FixtureCase{"exif_orientation_8.jpg", "exif_orientation_8.ppm", 0, 2},
                      FixtureCase{"tiff_orientation_6.tif", "tiff_orientation_6.ppm", 0, 0}),
    [](const auto& testCase) {
        // GoogleTest takes only letters, digits and underscores in a test name, so template1.bmp
        // becomes template1_bmp. The extension stays in the name, as template.gif and template.jpg
        // would otherwise give the same name twice, which GoogleTest refuses.
        std::string name = testCase.param.file;
        // The cast matters: std::isalnum is undefined for a negative char other than EOF.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

struct Bmp16Case {
    const char* file;
    Bmp16Layout layout;
};

// Every 16-bit BMP decodes to its known content, each channel at full
// scale: the paper is exactly white, so a 16-bit template stays a template.
class DecodeBmp16Fixture : public ::testing::TestWithParam<Bmp16Case> {};

// Compares with a picture built from the layout, not with a reference file, and demands equality
// with no tolerance. Files that share a layout must therefore give the same raster, whatever
// header form they use.
TEST_P(DecodeBmp16Fixture, ShowsItsKnownContentAtFullScale)
{
    const Bmp16Case& c = GetParam();
    QString error;
    const auto decoded = DecodePicture(c.file, ReadFixture(c.file), &error);
    ASSERT_TRUE(decoded) << error.toStdString();
    EXPECT_EQ(decoded->bmpBitsPerPixel, 16);
    // A 5-bit channel of 31 that was only shifted left by three would give 248, not 255. Such
    // paper is not exactly white, and the conversion to black and white would turn it black.
    EXPECT_EQ(decoded->raster.pixel(0, 0), kWhite);
    EXPECT_EQ(decoded->raster, test::Bmp16Picture(c.layout));
    for (std::size_t i = 0; i < decoded->raster.pixelCount(); ++i)
        ASSERT_EQ(decoded->raster.data()[i] >> 24, 0xFFu) << "top byte at " << i;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DecodeBmp16Fixture,
                         ::testing::Values(
                             // ImageMagick: bit masks in a V5 and in a V4 header.
                             Bmp16Case{"bmp16_555_v5.bmp", Bmp16Layout::Rgb555},
                             Bmp16Case{"bmp16_565_v5.bmp", Bmp16Layout::Rgb565},
                             Bmp16Case{"bmp16_555_v4.bmp", Bmp16Layout::Rgb555},
                             Bmp16Case{"bmp16_565_v4.bmp", Bmp16Layout::Rgb565},
                             // ImageMagick 6's bmp3: a 40-byte header that announces bit masks
                             // and leaves them out.
                             Bmp16Case{"bmp16_555_bmp3.bmp", Bmp16Layout::Rgb555},
                             Bmp16Case{"bmp16_565_bmp3.bmp", Bmp16Layout::Rgb565},
                             // Python: no masks (5-5-5), masks after a 40-byte header, and a
                             // 56-byte header with an alpha bit and the rows top down.
                             Bmp16Case{"bmp16_555_rgb.bmp", Bmp16Layout::Rgb555},
                             Bmp16Case{"bmp16_565_fields40.bmp", Bmp16Layout::Rgb565},
                             Bmp16Case{"bmp16_1555_v3_top_down.bmp", Bmp16Layout::Rgb555}),
                         [](const auto& testCase) {
                             // Dropping the extension is enough here: the base names differ from
                             // each other and hold only letters, digits and underscores.
                             return QFileInfo(testCase.param.file).completeBaseName().toStdString();
                         });

// Bit replication: a channel's bits repeated until they fill eight.
TEST(WidenChannel, RepeatsTheBitsToFullScale)
{
    // Worked by hand: 16 in 5 bits is 10000, repeated 10000100, which is 132. In 6 bits it is
    // 010000, giving 01000001 or 65. For 5 in 3 bits, 101 101 10 is 182. A channel wider than
    // eight bits keeps its top eight, so 512 of 10 bits gives 128.
    const struct {
        std::uint32_t value;
        int bits;
        int widened;
    } cases[] = {
        {31, 5, 255}, {63, 6, 255}, {0, 5, 0},   {0, 6, 0},     {16, 5, 132},    {16, 6, 65},
        {1, 5, 8},    {1, 1, 255},  {5, 3, 182}, {200, 8, 200}, {1023, 10, 255}, {512, 10, 128},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WidenChannel(c.value, c.bits), c.widened)
            << c.value << " of " << c.bits << " bits";
}

TEST(DetectPictureFormat, ExtensionFirstInAnyCaseThenContent)
{
    // GIF bytes stand behind the first three names. A known extension wins over them, and only the
    // unknown extension .picture lets the content decide.
    const QByteArray gif = ReadFixture("template.gif");
    EXPECT_EQ(DetectPictureFormat("a/CAT.BMP", gif), PictureFormat::Bmp);
    EXPECT_EQ(DetectPictureFormat("a/cat.Jpeg", gif), PictureFormat::Jpeg);
    EXPECT_EQ(DetectPictureFormat("a/cat.picture", gif), PictureFormat::Gif);
    EXPECT_EQ(DetectPictureFormat("a/cat", ReadFixture("template.jpg")), PictureFormat::Jpeg);
    EXPECT_EQ(DetectPictureFormat("a/cat", ReadFixture("template8.bmp")), PictureFormat::Bmp);
    EXPECT_EQ(DetectPictureFormat("a/cat.png", "\x89PNG"), PictureFormat::Other);
}

TEST(BmpBitsPerPixel, ReadsBothHeaderFormsAndRefusesOtherData)
{
    EXPECT_EQ(BmpBitsPerPixel(ReadFixture("bmp16_565_v5.bmp")), 16);
    EXPECT_EQ(BmpBitsPerPixel(ReadFixture("os2_8.bmp")), 8);
    EXPECT_EQ(BmpBitsPerPixel(ReadFixture("template.gif")), 0);
    // A signature with no header behind it has no bit depth to read, so the answer is 0, as for
    // data that is no BMP.
    EXPECT_EQ(BmpBitsPerPixel("BM\0\0"), 0);
    // These are the depths at which a BMP template becomes black and white. The 0 that stands for
    // other formats is refused below, so this function cannot be what decides for GIFs and JPEGs.
    for (const int bits : {4, 8, 16})
        EXPECT_TRUE(BmpBitsConvertToBlackAndWhite(bits)) << bits;
    for (const int bits : {0, 1, 2, 24, 32})
        EXPECT_FALSE(BmpBitsConvertToBlackAndWhite(bits)) << bits;
}

// Overwrites two bytes in place, low byte first. Both at and at + 1 must already lie inside the
// data.
void PutLittleEndian16(QByteArray& data, int at, int value)
{
    data[at] = static_cast<char>(value & 0xFF);
    data[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Writes the low half first, then the high half. A negative value comes out in two's complement:
// -30 is stored as E2 FF FF FF.
void PutLittleEndian32(QByteArray& data, int at, std::int64_t value)
{
    PutLittleEndian16(data, at, static_cast<int>(value & 0xFFFF));
    PutLittleEndian16(data, at + 2, static_cast<int>((value >> 16) & 0xFFFF));
}

// The high byte goes first, as JPEG stores its numbers: 60000 is EA60 in hex and is written as EA
// 60.
void PutBigEndian16(QByteArray& data, qsizetype at, int value)
{
    data[at] = static_cast<char>((value >> 8) & 0xFF);
    data[at + 1] = static_cast<char>(value & 0xFF);
}

// A negative height stores the rows top row first: the same rows then show
// upside down, as ImageMagick's flipped reading of the file has them.
TEST(DecodeBmp, ANegativeHeightReadsTheRowsTopFirst)
{
    for (const char* name : {"template8", "template24"}) {
        QByteArray data = ReadFixture(QString(name) + ".bmp");
        // Byte 22 is the height in a BMP with a 40-byte or longer info header. The fixtures have
        // 30 rows, so only the sign changes and the pixel bytes stay as they are.
        PutLittleEndian32(data, 22, -30);
        QString error;
        const std::optional<Raster> decoded = DecodeBmp(data, &error);
        ASSERT_TRUE(decoded) << name << ": " << error.toStdString();
        EXPECT_EQ(*decoded, ReferencePicture(QString(name) + "_flipped.ppm")) << name;
    }
}

// Pictures bigger than the first read of a file and than one piece of it,
// made by ImageMagick and read from their files as netpbm reads them; one of
// them with its pixels far behind its header.
TEST(ReadPictureFile, ReadsBigBmpsPieceByPieceAsNetpbmDoes)
{
    QTemporaryDir dir;
    const QString truecolour = dir.filePath("truecolour.bmp");
    const QString palette = dir.filePath("palette.bmp");
    test::ToolOutput("convert", {"-size", "701x600", "gradient:red-blue", "-swirl", "90", "-type",
                                 "truecolor", "bmp3:" + truecolour});
    test::ToolOutput("convert",
                     {"-size", "1501x800", "gradient:yellow-navy", "-swirl", "90", "-colors", "200",
                      "-type", "palette", "-compress", "none", "bmp3:" + palette});
    // The same pixels 100 000 bytes behind the headers.
    QByteArray moved = test::ReadBytes(truecolour);
    // The headers take 14 + 40 = 54 bytes and a 24-bit picture has no palette, so the filler lands
    // exactly between header and pixels. A reader that ignored the pixel offset would show the
    // filler as grey.
    moved.insert(54, QByteArray(100000, '\x55'));
    // The file size at byte 2 is taken after the insertion, so it counts the filler. The pixel
    // offset at byte 10 then moves by the same 100 000 bytes.
    PutLittleEndian32(moved, 2, moved.size());
    PutLittleEndian32(moved, 10, 54 + 100000);
    const QString far = dir.filePath("far.bmp");
    test::WriteBytes(far, moved);

    // Each entry holds the file to decode, the file netpbm reads for comparison and the expected
    // depth. The moved file is compared with the original, whose pixels it shares.
    for (const auto& [path, reference, bits] :
         {std::tuple{truecolour, truecolour, 24}, std::tuple{palette, palette, 8},
          std::tuple{far, truecolour, 24}}) {
        QString error;
        const std::optional<DecodedPicture> decoded = ReadPictureFile(path, &error);
        ASSERT_TRUE(decoded) << error.toStdString();
        EXPECT_EQ(decoded->bmpBitsPerPixel, bits);
        const Raster expected = test::ReadWithNetpbm("bmptopnm", reference);
        // Keeps the comparison from passing on two empty pictures; the real widths are 701 and
        // 1501.
        ASSERT_GT(expected.width(), 700);
        EXPECT_EQ(decoded->raster, expected) << path.toStdString();
    }
}

// One way to spoil a fixture. The name becomes the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct HostileCase {
    const char* name;
    const char* file;
    // Changes the bytes in place, on a copy read afresh for each case.
    std::function<void(QByteArray&)> damage;
};

// Damaged files fail with a reason; none crashes, hangs or reads past the data
// (the sanitizer build and the fuzz target watch the last two).
class HostileFile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileFile, FailsWithAReason)
{
    QByteArray data = ReadFixture(GetParam().file);
    GetParam().damage(data);
    QString error;
    // The file name is passed along with its extension, so even data that has been emptied still
    // arrives under a name of its format.
    EXPECT_FALSE(DecodePicture(GetParam().file, data, &error));
    EXPECT_FALSE(error.isEmpty());
}

// The GIF logical screen: width at 6, height at 8; the first image
// descriptor of our fixture follows the palette of 64 colours.
constexpr int kGifImageDescriptor = 13 + 3 * 64;
// The signature takes 6 bytes and the logical screen 7, which makes 13; 64 colours of 3 bytes add
// 192.
static_assert(kGifImageDescriptor == 205);

// Finds the first FF byte followed by the given marker code and returns the position of the FF.
// The result is -1 if there is none, so callers that write at an offset from it need a fixture
// that has the marker.
qsizetype JpegMarker(const QByteArray& data, unsigned char marker)
{
    return data.indexOf(QByteArray("\xFF") + static_cast<char>(marker));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, HostileFile,
    ::testing::Values(
        HostileCase{"EmptyBmp", "template8.bmp", [](QByteArray& d) { d.clear(); }},
        HostileCase{"TruncatedBmpHeader", "template8.bmp", [](QByteArray& d) { d.truncate(20); }},
        HostileCase{"TruncatedBmpRows", "template24.bmp",
                    [](QByteArray& d) { d.truncate(d.size() / 2); }},
        HostileCase{"TruncatedRle8Bmp", "template8_rle.bmp",
                    [](QByteArray& d) { d.truncate(d.size() * 9 / 10); }},
        HostileCase{"Truncated16BitBmp", "bmp16_565_fields40.bmp",
                    [](QByteArray& d) { d.truncate(d.size() - 2); }},
        HostileCase{"TruncatedRle4Bmp", "template4_rle.bmp",
                    [](QByteArray& d) { d.truncate(d.size() - 3); }},
        HostileCase{"HugeBmp", "template24.bmp",
                    [](QByteArray& d) {
                        // 100000 x 100000 is 10 000 000 000 pixels, a product that does not fit in
                        // 32 bits.
                        PutLittleEndian32(d, 18, 100000);
                        PutLittleEndian32(d, 22, 100000);
                    }},
        HostileCase{"ZeroWidthBmp", "template24.bmp",
                    [](QByteArray& d) { PutLittleEndian32(d, 18, 0); }},
        HostileCase{"NegativeWidthBmp", "template24.bmp",
                    [](QByteArray& d) { PutLittleEndian32(d, 18, -40); }},
        HostileCase{"BmpPaletteOffsetPastEnd", "template8.bmp",
                    [](QByteArray& d) { PutLittleEndian32(d, 10, 0x7FFFFFF0); }},
        HostileCase{"EmptyGif", "template.gif", [](QByteArray& d) { d.truncate(6); }},
        HostileCase{"TruncatedGif", "template.gif",
                    [](QByteArray& d) { d.truncate(d.size() / 2); }},
        HostileCase{"HugeGif", "template.gif",
                    [](QByteArray& d) {
                        // 65535 is the largest side a GIF can state. The product, 4 294 836 225,
                        // is beyond a signed 32-bit integer.
                        PutLittleEndian16(d, 6, 65535);
                        PutLittleEndian16(d, 8, 65535);
                    }},
        HostileCase{"ZeroSizeGif", "template.gif",
                    [](QByteArray& d) {
                        // The logical screen and the image descriptor both get a size of zero, so
                        // neither offers a usable size in place of the other.
                        PutLittleEndian16(d, 6, 0);
                        PutLittleEndian16(d, 8, 0);
                        PutLittleEndian16(d, kGifImageDescriptor + 5, 0);
                        PutLittleEndian16(d, kGifImageDescriptor + 7, 0);
                    }},
        HostileCase{"GifWithoutPalette", "template.gif",
                    [](QByteArray& d) {
                        // Clears the global-palette flag; the image has no palette of its own.
                        d[10] = static_cast<char>(d[10] & 0x7F);
                        // The palette bytes must go along with the flag; left in place, they would
                        // be read as the blocks that follow the header.
                        d.remove(13, 3 * 64);
                    }},
        HostileCase{"GifLzwGarbage", "template.gif",
                    [](QByteArray& d) {
                        // The descriptor takes 10 bytes, then come the LZW code size and the
                        // length of the first data block, so the overwriting starts at 12. The
                        // last two bytes, the block terminator and the trailer, are kept.
                        for (qsizetype i = kGifImageDescriptor + 12; i < d.size() - 2; ++i)
                            d[i] = static_cast<char>(0xFF);
                    }},
        HostileCase{"GifIndexOutsidePalette", "template.gif",
                    [](QByteArray& d) {
                        // A palette of 2 colours for pixels that use up to 64.
                        d[10] = static_cast<char>((d[10] & 0xF8) | 0);
                    }},
        HostileCase{"EmptyJpeg", "template.jpg", [](QByteArray& d) { d.truncate(2); }},
        HostileCase{"TruncatedJpeg", "template.jpg",
                    [](QByteArray& d) { d.truncate(d.size() * 2 / 3); }},
        HostileCase{"HugeJpeg", "template.jpg",
                    [](QByteArray& d) {
                        // C0 marks the baseline frame header. Counted from its FF, the height lies
                        // at 5, the width at 7 and the number of components at 9, after the length
                        // and the precision.
                        const qsizetype frame = JpegMarker(d, 0xC0);
                        PutBigEndian16(d, frame + 5, 60000);
                        PutBigEndian16(d, frame + 7, 60000);
                    }},
        HostileCase{"ZeroHeightJpeg", "template.jpg",
                    [](QByteArray& d) { PutBigEndian16(d, JpegMarker(d, 0xC0) + 5, 0); }},
        HostileCase{"JpegWithoutComponents", "template.jpg",
                    [](QByteArray& d) { d[JpegMarker(d, 0xC0) + 9] = 0; }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DecodeLimits, PicturesAboveTheBoundAreRefusedBeforeDecoding)
{
    QString error;
    // The last argument is the largest number of pixels allowed. The fixture has 40 x 30 = 1200,
    // so a bound of 1199 refuses it, while the JPEG call with exactly 1200 shows that the bound
    // itself is still allowed.
    EXPECT_FALSE(DecodeGif(ReadFixture("template.gif"), &error, 40 * 30 - 1));
    EXPECT_TRUE(error.contains("40 x 30"));
    EXPECT_FALSE(DecodeBmp(ReadFixture("template8.bmp"), &error, 100));
    EXPECT_FALSE(DecodeJpeg(ReadFixture("template.jpg"), &error, 100));
    EXPECT_TRUE(DecodeJpeg(ReadFixture("template.jpg"), &error, 40 * 30));
    EXPECT_TRUE(PictureSizeAllowed(8000, 8000));
    // 8000 x 8000 is 64 000 000 pixels and passes; 8193 x 8192 is 67 117 056 and does not. The
    // next line has a single row, so it is the length of one side that gets refused.
    EXPECT_FALSE(PictureSizeAllowed(8193, 8192));
    EXPECT_FALSE(PictureSizeAllowed(kMaxPictureSide + 1, 1));
}

// An 8000 x 8000 BMP, more than Qt's own 128 MiB bound, opens.
TEST(DecodeLimits, An8000By8000BmpOpens)
{
    Raster big(8000, 8000, kWhite);
    // The single black pixel sits in the far corner, so a picture that was cut short or had its
    // rows shifted would show another colour there.
    big.setPixel(7999, 7999, kOutlineBlack);
    QTemporaryDir dir;
    const QString path = dir.filePath("big.bmp");
    ASSERT_TRUE(WriteBmpFile(path, big));
    QString error;
    const auto decoded = DecodeBmp(test::ReadBytes(path), &error);
    ASSERT_TRUE(decoded) << error.toStdString();
    EXPECT_EQ(decoded->width(), 8000);
    EXPECT_EQ(decoded->pixel(7999, 7999), kOutlineBlack);
}

} // namespace
} // namespace kol
