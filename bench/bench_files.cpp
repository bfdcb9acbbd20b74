// Figures of the files layer are registered here.
#include "core/surface.h"
#include "core/undo_ring.h"
#include "core/view.h"
#include "figures.h"
#include "files/picture_opening.h"
#include "files/picture_saving.h"
#include "files/program_folders.h"
#include "line_art.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace kol::bench {
namespace {

constexpr int kSide = 4096;
const QString kUser = QStringLiteral("Гость");

// A program folder with one 8-bit template: black outlines with grey
// anti-aliasing on white, cells of 64 pixels.
struct TemplateFolder {
    QTemporaryDir dir;
    QString templatePath;

    TemplateFolder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Img"));
        templatePath = dir.filePath(QStringLiteral("Img/cell.bmp"));
        QImage image(kSide, kSide, QImage::Format_Indexed8);
        image.setColorTable(
            {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(220, 220, 220)});
        for (int y = 0; y < kSide; ++y) {
            uchar* row = image.scanLine(y);
            for (int x = 0; x < kSide; ++x) {
                const int dx = x % 64;
                const int dy = y % 64;
                row[x] = dx == 0 || dy == 0   ? 1
                         : dx == 1 || dy == 1 ? 2
                         : dx == 2 || dy == 2 ? 3
                                              : 0;
            }
        }
        image.save(templatePath, "BMP");
    }
};

// A coloured 4096 x 4096 picture of about 20 colours between black outlines.
Raster ColouredPicture()
{
    Raster raster(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int cell = (x / 64) * 7 + (y / 64) * 3;
            const Colour c =
                x % 64 == 0 || y % 64 == 0
                    ? kOutlineBlack
                    : MakeColour(40 + cell % 19 * 11, 200 - cell % 19 * 9, cell % 19 * 13);
            raster.setPixel(x, y, c);
        }
    return raster;
}

// Plain file I/O moving the given numbers of bytes, as the reference.
void ReadAndWrite(const QString& readPath, const QString& writePath, qint64 writeBytes,
                  std::vector<char>& buffer)
{
    if (std::FILE* in = std::fopen(QFile::encodeName(readPath).constData(), "rb")) {
        while (std::fread(buffer.data(), 1, buffer.size(), in) == buffer.size()) {
        }
        std::fclose(in);
    }
    if (writeBytes <= 0)
        return;
    if (std::FILE* out = std::fopen(QFile::encodeName(writePath).constData(), "wb")) {
        for (qint64 left = writeBytes; left > 0; left -= static_cast<qint64>(buffer.size()))
            std::fwrite(buffer.data(), 1, std::min<qint64>(left, buffer.size()), out);
        std::fclose(out);
    }
}

// Opening reads the template and writes the working copy, so the reference
// reads and writes the same numbers of bytes.
void OpenTemplate(benchmark::State& state)
{
    static TemplateFolder folder;
    for (auto _ : state) {
        auto opened = OpenPictureFile(folder.templatePath, {folder.dir.path(), kUser});
        if (!opened || !opened->convertedToBlackAndWhite)
            state.SkipWithError("opening failed");
        benchmark::DoNotOptimize(opened);
    }
}

void OpenTemplateFileIo(benchmark::State& state)
{
    static TemplateFolder folder;
    static std::vector<char> buffer(1 << 20);
    const QString copy = folder.dir.filePath(QStringLiteral("copy.bin"));
    const qint64 workingCopyBytes = 54 + qint64{kSide} * kSide * 3;
    for (auto _ : state)
        ReadAndWrite(folder.templatePath, copy, workingCopyBytes, buffer);
}

void SaveColouredCopyOurs(benchmark::State& state)
{
    static const Raster picture = ColouredPicture();
    static QTemporaryDir dir;
    const QString currentFile = dir.filePath(kUser + QStringLiteral("/cell.gif"));
    for (auto _ : state)
        if (!SaveColouredCopy(picture, currentFile, dir.path(), kUser))
            state.SkipWithError("saving failed");
}

// Writing as many bytes as the coloured copy has, with plain file I/O.
void SaveColouredCopyFileIo(benchmark::State& state)
{
    static const Raster picture = ColouredPicture();
    static QTemporaryDir dir;
    static std::vector<char> buffer(1 << 20);
    const QString currentFile = dir.filePath(kUser + QStringLiteral("/cell.gif"));
    SaveColouredCopy(picture, currentFile, dir.path(), kUser);
    const qint64 bytes = QFileInfo(currentFile).size();
    const QString copy = dir.filePath(QStringLiteral("copy.bin"));
    for (auto _ : state)
        ReadAndWrite(QString(), copy, bytes, buffer);
}

// The process's resident bytes, from /proc/self/statm. Memory freed before
// is handed back first, so that only what is held counts.
double ResidentBytes()
{
    malloc_trim(0);
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// What opening an 8000 x 8000 template leaves resident, against the bytes of
// its raster: the picture, the undo ring's first snapshot and the window
// surface with the picture painted at fit, as the window holds them.
double ResidentAfterOpen8000()
{
    const int side = 8000;
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Img"));
    const QString path = dir.filePath(QStringLiteral("Img/flowers.bmp"));
    if (!WriteLineArtTemplate(QStringLiteral("flowers"), side, path))
        return 0;
    const Size client{1920, 1080};
    Surface surface;
    surface.Resize(client);
    const double before = ResidentBytes();
    auto opened = OpenPictureFile(path, {dir.path(), kUser});
    if (!opened)
        return 0;
    const Raster picture = std::move(opened->picture);
    opened.reset();
    UndoRing ring;
    ring.ResetUndoIndex();
    ring.RecordUndoPicture(picture);
    ViewGeometry view;
    view.Relayout(client, {0, 0}, {side, side});
    view.FitPicture({side, side});
    surface.PaintPicture(picture, view.PictureRect());
    const double after = ResidentBytes();
    return (after - before) / static_cast<double>(picture.byteSize());
}

const bool kRegistered = [] {
    AddFigure("open_template_4096", "fileio", OpenTemplate, OpenTemplateFileIo);
    AddFigure("save_coloured_copy_4096", "fileio", SaveColouredCopyOurs, SaveColouredCopyFileIo);
    AddValue("resident_after_open_8000", "raster", ResidentAfterOpen8000);
    return true;
}();

} // namespace
} // namespace kol::bench
