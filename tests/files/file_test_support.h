#pragma once

#include "core/raster.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

// Helpers shared by the tests of the files layer.
namespace kol::test {

QString FixturePath(const QString& name);
QByteArray ReadBytes(const QString& path);
QByteArray ReadFixture(const QString& name);
void WriteBytes(const QString& path, const QByteArray& bytes);

// ImageMagick's reading of a fixture (NAME.ppm), as a raster.
Raster ReferencePicture(const QString& ppmName);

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

}  // namespace kol::test
