/*
 * Supplies the tests with fixture bytes, pictures decoded by outside tools, a temporary program
 * folder and a cap on file sizes. The file and tool helpers record failures with ADD_FAILURE,
 * which marks the test as failed but lets it run on, so they still return a value, empty where
 * nothing could be read. Pictures from Qt or netpbm go through ToRaster, so that tests can compare
 * them with the program's own rasters pixel by pixel.
 */
#include "file_test_support.h"

#include "files/raster_image.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>

namespace kol::test {

QString FixturePath(const QString& name)
{
    return QStringLiteral(KOL_FILES_FIXTURES "/") + name;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << path.toStdString();
    return file.readAll();
}

QByteArray ReadFixture(const QString& name)
{
    return ReadBytes(FixturePath(name));
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

QByteArray ToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // The wait is false both when the program cannot start and when 60 seconds run out. An exit
    // code means something only after a normal exit, so that is tested first.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << tool.readAllStandardError().toStdString();
        return {};
    }
    return tool.readAllStandardOutput();
}

Raster ReadWithNetpbm(const QString& converter, const QString& path)
{
    // A PPM that Qt reads; netpbm decoded the file, not our code.
    const QByteArray ppm = ToolOutput(converter, {path});
    QImage image;
    if (ppm.isEmpty() || !image.loadFromData(ppm)) {
        ADD_FAILURE() << converter.toStdString() << " gave no picture for " << path.toStdString();
        return {};
    }
    return ToRaster(image);
}

Raster ReferencePicture(const QString& ppmName)
{
    const QImage image(FixturePath(ppmName));
    if (image.isNull())
        ADD_FAILURE() << "cannot read reference " << ppmName.toStdString();
    return ToRaster(image);
}

Raster Bmp16Picture(Bmp16Layout layout)
{
    Raster picture(40, 30, kWhite);
    for (int x = 3; x <= 36; ++x) {
        picture.setPixel(x, 3, kOutlineBlack);
        picture.setPixel(x, 26, kOutlineBlack);
    }
    for (int y = 3; y <= 26; ++y) {
        picture.setPixel(3, y, kOutlineBlack);
        picture.setPixel(36, y, kOutlineBlack);
    }
    const auto square = [&](int left, int top, Colour colour) {
        for (int y = top; y < top + 5; ++y)
            for (int x = left; x < left + 5; ++x)
                picture.setPixel(x, y, colour);
    };
    square(8, 8, MakeColour(255, 0, 0));
    square(15, 8, MakeColour(0, 255, 0));
    square(22, 8, MakeColour(0, 0, 255));
    // Five bits keep 66 as 8, which widens to 8 * 8 + 8 / 4 = 66; six bits keep it as 16, which
    // widens to 16 * 4 + 16 / 16 = 65. Red and blue have five bits in both layouts: 132 is kept as
    // 16 and widens to 128 + 4.
    square(8, 16, MakeColour(132, layout == Bmp16Layout::Rgb555 ? 66 : 65, 132));
    return picture;
}

// Takes the worst single channel, not a sum: (10, 20, 30) against (12, 15, 30) gives 5.
int MaxChannelDifference(const Raster& a, const Raster& b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return -1;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Colour p = a.pixel(x, y);
            const Colour q = b.pixel(x, y);
            worst = std::max({worst, std::abs(RedOf(p) - RedOf(q)),
                              std::abs(GreenOf(p) - GreenOf(q)), std::abs(BlueOf(p) - BlueOf(q))});
        }
    return worst;
}

bool IsBlackAndWhite(const Raster& raster)
{
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if (raster.pixel(x, y) != kWhite && raster.pixel(x, y) != kOutlineBlack)
                return false;
    return true;
}

FileSizeLimit::FileSizeLimit(rlim_t maxBytes)
{
    // Without this the kernel ends the process instead of failing the write.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    // Only the soft limit is lowered. An unprivileged process could not raise a lowered hard limit
    // again, and the destructor could not restore it.
    limit.rlim_cur = maxBytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    // The limit goes back first, so that SIGXFSZ stays ignored for as long as the low limit holds.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}

ProgramFolder::ProgramFolder()
{
    QDir(path()).mkpath(QStringLiteral("Img/Help"));
}

QString ProgramFolder::img() const
{
    return Path(QStringLiteral("Img"));
}

QString ProgramFolder::help() const
{
    return Path(QStringLiteral("Img/Help"));
}

QString ProgramFolder::Path(const QString& relative) const
{
    return path() + QLatin1Char('/') + relative;
}

QString ProgramFolder::AddTemplate(const QString& fixture, const QString& name)
{
    const QString target = img() + QLatin1Char('/') + name;
    // QFile::copy does not overwrite, so adding the same name twice to one folder fails the test.
    if (!QFile::copy(FixturePath(fixture), target))
        ADD_FAILURE() << "cannot copy " << fixture.toStdString();
    return target;
}

} // namespace kol::test
