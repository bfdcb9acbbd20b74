#include "file_test_support.h"
#include "files/jpeg_codec.h"
#include "files/jpeg_scans.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <vector>

// Progressive JPEGs with many scans, written by libjpeg with scan scripts of
// our own: each scan is another pass of the decoder over the whole picture.
namespace kol {
namespace {

void AddScan(std::vector<jpeg_scan_info>& script, int first, int last, int ah, int al)
{
    jpeg_scan_info scan{};
    scan.comps_in_scan = 1;
    scan.component_index[0] = 0;
    scan.Ss = first;
    scan.Se = last;
    scan.Ah = ah;
    scan.Al = al;
    script.push_back(scan);
}

// A valid progression of `count` scans (3 to 884) for one grey component:
// the DC coefficients in two scans, then the 63 AC coefficients in bands or,
// for many scans, each coefficient alone, refined bit by bit.
std::vector<jpeg_scan_info> ScanScript(int count)
{
    std::vector<jpeg_scan_info> script;
    AddScan(script, 0, 0, 0, 1);
    AddScan(script, 0, 0, 1, 0);
    const int acScans = count - 2;
    if (acScans < 63) {
        for (int band = 0, first = 1; band < acScans; ++band) {
            const int last = band == acScans - 1 ? 63 : first + 63 / acScans - 1;
            AddScan(script, first, last, 0, 0);
            first = last + 1;
        }
        return script;
    }
    for (int k = 1; k <= 63; ++k) {
        const int scans = acScans / 63 + (k - 1 < acScans % 63 ? 1 : 0);
        AddScan(script, k, k, 0, scans - 1);
        for (int al = scans - 1; al > 0; --al)
            AddScan(script, k, k, al, al - 1);
    }
    return script;
}

// A white grey picture; with scans > 0 progressive after ScanScript(scans),
// with scans == 0 libjpeg's own progression.
QByteArray ProgressiveJpeg(int width, int height, int scans)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    const std::vector<jpeg_scan_info> script = ScanScript(scans);
    if (scans > 0) {
        info.scan_info = script.data();
        info.num_scans = static_cast<int>(script.size());
    } else {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width), 255);
    JSAMPROW rows[1] = {row.data()};
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray jpeg(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    std::free(bytes);
    return jpeg;
}

// The picture's height as its frame header states it. Writing all the rows
// of an 8192 x 8192 picture 499 times takes libjpeg half a minute, so the
// test writes a picture one block row high and makes it claim 8192 rows: the
// decoder then goes through the same scans over the whole height.
QByteArray ClaimingHeight(QByteArray jpeg, int height)
{
    const qsizetype frame = jpeg.indexOf("\xFF\xC2");
    EXPECT_GT(frame, 0);
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height & 0xFF);
    return jpeg;
}

// The last scan of the file once more and once more, until it has `scans`.
QByteArray WithLastScanRepeated(const QByteArray& jpeg, int scans)
{
    const qsizetype lastScan = jpeg.lastIndexOf("\xFF\xDA");
    const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
    QByteArray longer = jpeg.left(end);
    const QByteArray scan = jpeg.mid(lastScan, end - lastScan);
    for (int i = CountJpegScans(reinterpret_cast<const unsigned char*>(jpeg.constData()),
                                static_cast<std::size_t>(jpeg.size()));
         i < scans; ++i)
        longer += scan;
    return longer + "\xFF\xD9";
}

int ScansOf(const QByteArray& jpeg)
{
    return CountJpegScans(reinterpret_cast<const unsigned char*>(jpeg.constData()),
                          static_cast<std::size_t>(jpeg.size()));
}

// The files of ImageMagick and of libjpeg have the scans that djpeg -verbose
// lists for them ("Start Of Scan" lines).
TEST(CountJpegScans, CountsTheScansOfFilesThatOtherToolsWrote)
{
    EXPECT_EQ(ScansOf(test::ReadFixture("template.jpg")), 1);
    EXPECT_EQ(ScansOf(test::ReadFixture("progressive.jpg")), 10);
    EXPECT_EQ(ScansOf(test::ReadFixture("cmyk.jpg")), 1);
    EXPECT_EQ(ScansOf(ProgressiveJpeg(64, 64, 0)), 6);
    EXPECT_EQ(ScansOf(ProgressiveJpeg(64, 64, 499)), 499);
    EXPECT_EQ(ScansOf(WithLastScanRepeated(ProgressiveJpeg(64, 64, 100), 10010)), 10010);
}

// Going through so many scans would hold the window for half a minute, also
// at start, so such files are refused before the decoder goes through them.
TEST(DecodeJpeg, RefusesMoreScansThanThePictureMayHave)
{
    const struct {
        const char* name;
        QByteArray jpeg;
    } cases[] = {
        {"8192 x 8192, 499 scans", ClaimingHeight(ProgressiveJpeg(8192, 8, 499), 8192)},
        {"8192 x 8192, 10010 scans",
         ClaimingHeight(WithLastScanRepeated(ProgressiveJpeg(8192, 8, 100), 10010), 8192)},
        {"8192 x 8192, 33 scans", ClaimingHeight(ProgressiveJpeg(8192, 8, 33), 8192)},
        {"8192 x 4096, 65 scans", ClaimingHeight(ProgressiveJpeg(8192, 8, 65), 4096)},
        {"64 x 64, 101 scans", ProgressiveJpeg(64, 64, 101)},
        {"64 x 64, 10010 scans", WithLastScanRepeated(ProgressiveJpeg(64, 64, 100), 10010)},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(DecodeJpeg(c.jpeg, &error)) << c.name;
        EXPECT_EQ(error, "в файле JPEG слишком много проходов") << c.name;
    }
}

// Pictures with as many scans as their size allows open, the largest one
// with libjpeg's own progression too.
TEST(DecodeJpeg, OpensPicturesWithinTheScanBound)
{
    EXPECT_EQ(MaxJpegScans(8192 * 8192), 32);
    EXPECT_EQ(MaxJpegScans(8192 * 4096), 64);
    EXPECT_EQ(MaxJpegScans(64 * 64), 100);
    const struct {
        int width, height, scans;
    } cases[] = {{64, 64, 100}, {512, 512, 100}, {8192, 8192, 0}};
    for (const auto& c : cases) {
        QString error;
        const auto picture = DecodeJpeg(ProgressiveJpeg(c.width, c.height, c.scans), &error);
        ASSERT_TRUE(picture) << c.width << " x " << c.height << ": " << error.toStdString();
        EXPECT_EQ(picture->width(), c.width);
        EXPECT_EQ(picture->pixel(c.width - 1, c.height - 1), kWhite);
    }
}

} // namespace
} // namespace kol
