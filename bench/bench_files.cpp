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

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <gif_lib.h>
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

// The palette indices of a picture of few colours, as any writer of a GIF
// finds them: a colour like the pixel before takes its index again, another
// one is looked up among those met so far.
void IndexFewColours(const Raster& raster, std::vector<GifColorType>& palette,
                     std::vector<GifByteType>& indices)
{
    palette.clear();
    std::vector<Pixel> met;
    Pixel last = 0;
    GifByteType lastIndex = 0;
    const Pixel* p = raster.data();
    for (std::size_t i = 0; i < raster.pixelCount(); ++i) {
        if (i == 0 || p[i] != last) {
            last = p[i];
            const auto found = std::find(met.begin(), met.end(), last);
            lastIndex = static_cast<GifByteType>(found - met.begin());
            if (found == met.end() && met.size() < 256) {
                met.push_back(last);
                const Colour c = ToColour(last);
                palette.push_back({static_cast<GifByteType>(c & 0xFF),
                                   static_cast<GifByteType>((c >> 8) & 0xFF),
                                   static_cast<GifByteType>((c >> 16) & 0xFF)});
            }
        }
        indices[i] = lastIndex;
    }
    palette.resize(256, GifColorType{0, 0, 0});
}

// giflib coding the same picture into a file, line by line, and the file
// synced to the disk: what the coloured copy needs at least.
void SaveColouredCopyGiflib(benchmark::State& state)
{
    static const Raster picture = ColouredPicture();
    static QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("reference.gif")));
    std::vector<GifColorType> palette;
    std::vector<GifByteType> indices(picture.pixelCount());
    for (auto _ : state) {
        IndexFewColours(picture, palette, indices);
        int error = 0;
        GifFileType* gif = EGifOpenFileName(path.constData(), false, &error);
        ColorMapObject* map = GifMakeMapObject(256, palette.data());
        bool written = gif != nullptr && map != nullptr &&
                       EGifPutScreenDesc(gif, kSide, kSide, 8, 0, map) != GIF_ERROR &&
                       EGifPutImageDesc(gif, 0, 0, kSide, kSide, false, nullptr) != GIF_ERROR;
        for (int y = 0; written && y < kSide; ++y)
            written = EGifPutLine(gif, indices.data() + static_cast<std::size_t>(y) * kSide,
                                  kSide) != GIF_ERROR;
        if (gif != nullptr)
            EGifCloseFile(gif, &error);
        GifFreeMapObject(map);
        const int file = ::open(path.constData(), O_RDONLY);
        if (!written || file < 0 || ::fsync(file) != 0)
            state.SkipWithError("the reference could not write its file");
        if (file >= 0)
            ::close(file);
    }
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
    AddFigure("save_coloured_copy_4096", "giflib", SaveColouredCopyOurs, SaveColouredCopyGiflib);
    AddValue("resident_after_open_8000", "raster", ResidentAfterOpen8000);
    return true;
}();

} // namespace
} // namespace kol::bench
