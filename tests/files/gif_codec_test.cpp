/*
 * Checks the GIF codec by encoding rasters, decoding the bytes and comparing pixels, then checks
 * writing to disk, including a missing folder and an empty raster. The pictures are computed, not
 * loaded, so the expected pixels are known exactly.
 */
#include "files/gif_codec.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <set>

namespace kol {
namespace {

// A picture with every pixel a different colour from a given count.
Raster ColourRamp(int width, int height, int colours)
{
    Raster raster(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int i = (y * width + x) % colours;
            // 7 is odd, so i * 7 % 256 differs for each i below 256 and red alone keeps up to 256
            // colours apart. For i = 40 the colour is (24, 8, 20).
            raster.setPixel(x, y, MakeColour(i * 7 % 256, i * 13 % 256, i / 2 % 256));
        }
    return raster;
}

TEST(GifCodec, PicturesOfAtMost256ColoursReopenPixelForPixel)
{
    for (const int colours : {1, 2, 3, 17, 255, 256}) {
        // 37 * 23 is 851 pixels, enough for even 256 colours to all appear.
        const Raster picture = ColourRamp(37, 23, colours);
        const auto bytes = EncodeGif(picture);
        ASSERT_TRUE(bytes) << colours;
        const auto back = DecodeGif(*bytes);
        ASSERT_TRUE(back) << colours;
        EXPECT_EQ(*back, picture) << colours;
    }
}

TEST(GifCodec, ManyColoursKeepOutlineBlackAndMakeNoNewBlack)
{
    Raster picture(300, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            picture.setPixel(x, y, MakeColour(x % 8, (x + y) % 6, y % 5));
    // Drawn after the fill, whose channels reach only 7, 5 and 4, so the black row lies among
    // colours very close to it.
    for (int x = 0; x < 300; ++x)
        picture.setPixel(x, 100, kOutlineBlack);
    const auto back = DecodeGif(*EncodeGif(picture));
    ASSERT_TRUE(back);
    // The equality works both ways: a black pixel that changes fails, and so does another that
    // turns black.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(back->pixel(x, y) == kOutlineBlack, picture.pixel(x, y) == kOutlineBlack)
                << x << "," << y;
}

TEST(GifCodec, WriteGifFileReplacesTheFileAndReportsFailures)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cat.gif");
    const Raster picture = ColourRamp(10, 10, 5);
    QString error;
    ASSERT_TRUE(WriteGifFile(path, picture, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(DecodeGif(file.readAll()), picture);

    EXPECT_FALSE(WriteGifFile(dir.filePath("missing/cat.gif"), picture, &error));
    EXPECT_TRUE(error.contains("missing/cat.gif"));
    EXPECT_FALSE(WriteGifFile(dir.filePath("empty.gif"), Raster(), &error));
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.gif")));
}

} // namespace
} // namespace kol
