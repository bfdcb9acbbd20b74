// Writes the seed corpus of the fuzz targets with our own encoders:
// make_seed_corpus <corpus folder>, which receives bmp/, gif/, jpeg/, settings/.
#include "files/bmp_codec.h"
#include "files/gif_codec.h"
#include "files/jpeg_codec.h"
#include "files/raster_image.h"
#include "files/settings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>

#include <cstdio>

namespace {

using namespace kol;

Raster Picture(int width, int height, int colours)
{
    Raster raster(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Blocks 3 pixels wide and 2 high share an index. With 5 colours, pixel (7, 5) gives 2
            // + 2 = 4, while (12, 2) gives 4 + 1 = 5, which wraps to 0, the outline black. colours
            // must not be 0, as it is the divisor.
            const int i = (x / 3 + y / 2) % colours;
            raster.setPixel(x, y, i == 0 ? kOutlineBlack : MakeColour(i * 40, 255 - i * 9, i * 17));
        }
    return raster;
}

void Write(const QString& path, const QByteArray& bytes)
{
    // Opening with WriteOnly empties an existing file, so a repeated run replaces the seeds. A
    // failure is reported and the run goes on with the next seed.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Qt's writer picks the bit depth from the image's format, which is how one picture gives 1, 8 and
// 24 bit files.
QByteArray QtBmp(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "bmp").write(image);
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seed_corpus <corpus folder>\n");
        return 2;
    }
    const QString top = QString::fromLocal8Bit(argv[1]);
    // Write makes no folders, so they must exist first; mkpath also succeeds for those already
    // there.
    for (const char* kind : {"bmp", "gif", "jpeg", "settings"})
        QDir().mkpath(top + "/" + kind);

    // In the top row x / 3 already runs from 0 to 4, so all five colours occur. The odd width also
    // leaves padding in BMP rows: 13 * 3 = 39 bytes, filled up to 40.
    const Raster small = Picture(13, 7, 5);
    const Raster many = Picture(40, 9, 300);
    const QImage image = ToQImage(small);
    Write(top + "/bmp/rgb24.bmp", QtBmp(image));
    Write(top + "/bmp/mono.bmp", QtBmp(image.convertToFormat(QImage::Format_Mono)));
    Write(top + "/bmp/indexed8.bmp", QtBmp(image.convertToFormat(QImage::Format_Indexed8)));
    Write(top + "/gif/five_colours.gif", *EncodeGif(small));
    Write(top + "/gif/quantised.gif", *EncodeGif(many));
    Write(top + "/gif/one_pixel.gif", *EncodeGif(Raster(1, 1)));
    Write(top + "/jpeg/colour.jpg", *EncodeJpeg(small));
    Write(top + "/jpeg/many.jpg", *EncodeJpeg(many));

    // Only a name, one hint and a negative position differ from the defaults, which puts Cyrillic
    // text and a minus sign into the seed; StoreSettings writes the other keys with their
    // defaults.
    AllSettings settings;
    settings.first.userName = QStringLiteral("Маша");
    settings.first.circleHints[2] = QStringLiteral("Небо");
    settings.second.promptLeft = -5;
    IniFile ini;
    StoreSettings(ini, settings);
    Write(top + "/settings/sys.ini", ini.toBytes());
    return 0;
}
