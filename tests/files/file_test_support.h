#pragma once

#include "core/raster.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/resource.h>

// Helpers shared by the tests of the files layer.
namespace kol::test {

QString FixturePath(const QString& name);
QByteArray ReadBytes(const QString& path);
QByteArray ReadFixture(const QString& name);
void WriteBytes(const QString& path, const QByteArray& bytes);

// What a program of another tool prints on its standard output for a file
// (`file -b`, `identify -format ...`); empty when it cannot be run.
QByteArray ToolOutput(const QString& program, const QStringList& arguments);

// A picture file as one of netpbm's converters reads it (pngtopnm,
// jpegtopnm, ...); an empty raster when the tool fails on it.
Raster ReadWithNetpbm(const QString& converter, const QString& path);

// ImageMagick's reading of a fixture (NAME.ppm), as a raster.
Raster ReferencePicture(const QString& ppmName);

// The two 16-bit layouts of BMP: five bits for each channel, or six for green.
enum class Bmp16Layout { Rgb555, Rgb565 };

// What the 16-bit fixtures show (make_bmp16_fixtures.sh): white paper, a black
// frame, full red, green and blue squares and a purple one, #844284, whose 5
// and 6 bits widen to 132,66,132 in 5-5-5 and to 132,65,132 in 5-6-5.
Raster Bmp16Picture(Bmp16Layout layout);

// The largest difference of one channel between two rasters of the same
// size; -1 when the sizes differ.
int MaxChannelDifference(const Raster& a, const Raster& b);

// True when every pixel is outline black or white.
bool IsBlackAndWhite(const Raster& raster);

// While it lives, every write beyond maxBytes fails, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t maxBytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// A fresh program folder with Img and Img/Help in a temporary directory.
class ProgramFolder {
public:
    ProgramFolder();
    QString path() const { return dir_.path(); }
    QString img() const;
    QString help() const;
    // Copies a fixture into Img under the given name; returns its path.
    QString AddTemplate(const QString& fixture, const QString& name);
    QString Path(const QString& relative) const;

private:
    QTemporaryDir dir_;
};

} // namespace kol::test
