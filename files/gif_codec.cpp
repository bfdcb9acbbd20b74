/*
 * Turns rasters into GIF data and back through giflib, whose output and input run through
 * callbacks on a QByteArray. Encoding reduces the raster to palette indices, hands giflib a colour
 * map and the rows, and counts as done only when closing has succeeded too. Decoding walks the
 * records, remembering the transparent index of the last graphic control block, until the first
 * image. Its rows go to a GifRows, which decides where they are stored: it gets Start before any
 * row, then Row and RowDone for each row. DecodeGif is the same reading with a raster as the
 * target.
 */
#include "files/gif_codec.h"

#include "files/file_messages.h"
#include "files/gif_palette.h"
#include "files/whole_file.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstring>
#include <gif_lib.h>
#include <memory>
#include <vector>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class GifTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::GifFiles)
};

constexpr int kGifMaxSide = 65535;

QString GifFailureReason(int gifError)
{
    if (gifError == D_GIF_ERR_READ_FAILED)
        return GifTexts::tr("файл GIF обрывается раньше конца рисунка");
    if (gifError == E_GIF_ERR_NOT_ENOUGH_MEM || gifError == D_GIF_ERR_NOT_ENOUGH_MEM)
        return NotEnoughMemoryReason();
    return DamagedPictureReason();
}

// The output callback for EGifOpen. UserData is the QByteArray that EncodeGif passes in; giflib
// takes a count other than length as a failed write, so the full length is returned.
int AppendToByteArray(GifFileType* gif, const GifByteType* bytes, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapDeleter>;

// giflib makes a map only for a power-of-two number of colours and gives null otherwise, so the
// palette must already be padded (5 colours to 8). The caller has to check for null, which also
// stands for lack of memory.
ColourMap MakeColourMap(const std::vector<PaletteColour>& palette)
{
    std::vector<GifColorType> colours(palette.size());
    for (std::size_t i = 0; i < palette.size(); ++i)
        colours[i] = {palette[i].red, palette[i].green, palette[i].blue};
    return ColourMap(GifMakeMapObject(static_cast<int>(colours.size()), colours.data()));
}

// Writes screen, image and lines; the caller closes the file in every case.
bool PutPicture(GifFileType* gif, int width, int height, const ColorMapObject* map,
                IndexedPicture& picture)
{
    if (EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_ERROR)
        return false;
    if (EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_ERROR)
        return false;
    for (int y = 0; y < height; ++y) {
        // The offset is computed in size_t because 65535 * 65535 does not fit a 32-bit int. giflib
        // asks for a non-const line, which is why picture is not const.
        GifPixelType* line = picture.indices.data() + static_cast<std::size_t>(y) * width;
        if (EGifPutLine(gif, line, width) == GIF_ERROR)
            return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> EncodeGif(const Raster& raster, QString* error)
{
    if (raster.empty()) {
        Fail(error, EmptyPictureReason());
        return std::nullopt;
    }
    if (raster.width() > kGifMaxSide || raster.height() > kGifMaxSide) {
        Fail(error,
             GifTexts::tr("в GIF нельзя записать рисунок шире или выше %1 точек").arg(kGifMaxSide));
        return std::nullopt;
    }
    IndexedPicture picture = IndexPicture(raster);
    const ColourMap map = MakeColourMap(picture.palette);
    if (!map) {
        Fail(error, GifFailureReason(E_GIF_ERR_NOT_ENOUGH_MEM));
        return std::nullopt;
    }

    QByteArray bytes;
    int gifError = 0;
    GifFileType* gif = EGifOpen(&bytes, AppendToByteArray, &gifError);
    if (!gif) {
        Fail(error, GifFailureReason(gifError));
        return std::nullopt;
    }
    const bool written = PutPicture(gif, raster.width(), raster.height(), map.get(), picture);
    // The error must be read here, as gif is gone after the close.
    if (!written)
        gifError = gif->Error;
    // Closing writes the trailer and frees the file in every case.
    int closeError = 0;
    // A close error counts only when the picture went in, so the first failure is the one
    // reported.
    if (EGifCloseFile(gif, &closeError) == GIF_ERROR && written)
        gifError = closeError;
    if (!written || gifError != 0) {
        Fail(error, GifFailureReason(gifError));
        return std::nullopt;
    }
    return bytes;
}

bool WriteGifFile(const QString& path, const kol::Raster& raster, QString* error)
{
    QString reason;
    const std::optional<QByteArray> bytes = EncodeGif(raster, &reason);
    if (!bytes)
        return Fail(error, CannotWriteMessage(path, reason));
    return WriteWholeFile(path, *bytes, error);
}

namespace {

// Holds a reference, so the QByteArray must outlive the reader. position never passes data.size().
struct MemorySource {
    const QByteArray& data;
    qsizetype position = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length)
{
    auto* source = static_cast<MemorySource*>(gif->UserData);
    const auto available = source->data.size() - source->position;
    // With 10 bytes left and 256 asked for, 10 are copied and the next call gives 0; the short
    // count tells giflib that the data has ended.
    const int count = static_cast<int>(std::min<qsizetype>(std::max(length, 0), available));
    std::memcpy(buffer, source->data.constData() + source->position, count);
    source->position += count;
    return count;
}

struct GifCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifReader = std::unique_ptr<GifFileType, GifCloser>;

// Reads an extension and its sub-blocks; a graphic control block sets the
// transparent index of the frame that follows it.
bool ReadExtension(GifFileType* gif, int& transparentIndex)
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
        return false;
    // block[0] is the length of the sub-block, and its bytes start at block + 1. Without the
    // transparency flag giflib sets TransparentColor to NO_TRANSPARENT_COLOR, so a later block can
    // also clear an earlier index.
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        GraphicsControlBlock control;
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            transparentIndex = control.TransparentColor;
    }
    // The sub-blocks must be read to their end, where block becomes null; otherwise the next
    // record would be looked for in the middle of the extension.
    while (block) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
            return false;
    }
    return true;
}

// The rows of a frame in the order they are stored: interlaced frames keep
// every 8th row from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
std::vector<int> RowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    rows.reserve(height);
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    constexpr std::array<int, 4> kStart{0, 4, 2, 1};
    constexpr std::array<int, 4> kStep{8, 8, 4, 2};
    // A height of 10 gives 0, 8, 4, 2, 6, 1, 3, 5, 7, 9: each row once. A pass that starts beyond
    // the height adds nothing.
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass])
            rows.push_back(y);
    return rows;
}

bool ReadFirstFrame(GifFileType* gif, int transparentIndex, std::int64_t maxPixels, GifRows& rows,
                    QString* error)
{
    if (DGifGetImageDesc(gif) == GIF_ERROR) {
        Fail(error, GifFailureReason(gif->Error));
        return false;
    }
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!map || map->ColorCount <= 0 || map->ColorCount > 256) {
        Fail(error, GifTexts::tr("в файле GIF нет палитры"));
        return false;
    }
    // A screen 100 wide with a frame 20 wide at 90 gives a picture 110 wide, so the frame fits and
    // its rows need no clipping.
    const std::int64_t width =
        std::max<std::int64_t>(gif->SWidth, std::int64_t{frame.Left} + frame.Width);
    const std::int64_t height =
        std::max<std::int64_t>(gif->SHeight, std::int64_t{frame.Top} + frame.Height);
    if (width <= 0 || height <= 0) {
        Fail(error, EmptyPictureReason());
        return false;
    }
    // The size comes from the file, so it is checked before Start can allocate for it.
    if (!PictureSizeAllowed(width, height, maxPixels)) {
        Fail(error, TooLargePictureReason(width, height));
        return false;
    }

    std::array<Pixel, 256> colours{};
    for (int i = 0; i < map->ColorCount; ++i) {
        const GifColorType& c = map->Colors[i];
        colours[i] = kOpaque | (Pixel{c.Red} << 16) | (Pixel{c.Green} << 8) | c.Blue;
    }
    if (!rows.Start(static_cast<int>(width), static_cast<int>(height)))
        return false;
    // What the frame leaves uncovered, and its transparent pixels, are white.
    const Pixel white = ToPixel(kWhite);
    const auto blankRow = [&](int y) {
        Pixel* out = rows.Row(y);
        std::fill(out, out + width, white);
        rows.RowDone(y);
    };
    // Turns a row of palette indices into row frame.Top + y.
    const auto frameRow = [&](int y, const GifPixelType* line) {
        Pixel* out = rows.Row(frame.Top + y);
        std::fill(out, out + frame.Left, white);
        std::fill(out + frame.Left + frame.Width, out + width, white);
        out += frame.Left;
        for (int x = 0; x < frame.Width; ++x) {
            const int index = line[x];
            // A line can hold an index beyond a short palette, such as 7 with 4 colours; that ends
            // the reading.
            if (index >= map->ColorCount) {
                Fail(error, DamagedPictureReason());
                return false;
            }
            out[x] = index != transparentIndex ? colours[index] : white;
        }
        rows.RowDone(frame.Top + y);
        return true;
    };

    for (int y = 0; y < frame.Top; ++y)
        blankRow(y);
    const std::vector<int> order = RowOrder(frame.Height, frame.Interlace);
    // Only an interlaced frame has to be held, since the other kind is stored top to bottom
    // already. When not held, lines is a single row that the loop below reuses.
    const bool held = frame.Interlace && rows.TopToBottom();
    // An interlaced frame comes in passes; a reader that takes the rows top
    // to bottom gets them once the last pass is in, from their indices.
    std::vector<GifPixelType> lines(held ? std::size_t(frame.Width) * frame.Height
                                         : std::size_t(std::max(frame.Width, 0)));
    for (const int y : order) {
        GifPixelType* line = held ? lines.data() + std::size_t(y) * frame.Width : lines.data();
        // giflib decodes the lines strictly in sequence, so y only says where a line belongs. A
        // frame of width 0 has nothing to decode, and its rows become all white.
        if (frame.Width > 0 && DGifGetLine(gif, line, frame.Width) == GIF_ERROR) {
            Fail(error, GifFailureReason(gif->Error));
            return false;
        }
        if (!held && !frameRow(y, line))
            return false;
    }
    if (held)
        for (int y = 0; y < frame.Height; ++y)
            if (!frameRow(y, lines.data() + std::size_t(y) * frame.Width))
                return false;
    for (int y = frame.Top + frame.Height; y < height; ++y)
        blankRow(y);
    return true;
}

// The rows written into a raster of the picture's size, in any order.
class RasterRows : public GifRows {
public:
    bool Start(int width, int height) override
    {
        raster.emplace(width, height);
        return true;
    }
    Pixel* Row(int y) override { return raster->row(y); }

    std::optional<Raster> raster;
};

} // namespace

bool ReadGifRows(const QByteArray& data, GifRows& rows, QString* error, std::int64_t maxPixels)
{
    // Declared before gif so that it outlives the reader, whose callback points to it.
    MemorySource source{data};
    int gifError = 0;
    const GifReader gif(DGifOpen(&source, ReadFromMemory, &gifError));
    if (!gif) {
        Fail(error, GifFailureReason(gifError));
        return false;
    }
    // Equals no palette index, so without a control block no pixel counts as transparent.
    int transparentIndex = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) {
            Fail(error, GifFailureReason(gif->Error));
            return false;
        }
        if (type == IMAGE_DESC_RECORD_TYPE)
            return ReadFirstFrame(gif.get(), transparentIndex, maxPixels, rows, error);
        if (type == EXTENSION_RECORD_TYPE) {
            if (!ReadExtension(gif.get(), transparentIndex)) {
                Fail(error, GifFailureReason(gif->Error));
                return false;
            }
            continue;
        }
        Fail(error, GifTexts::tr("в файле GIF нет рисунка"));
        return false;
    }
}

std::optional<Raster> DecodeGif(const QByteArray& data, QString* error, std::int64_t maxPixels)
{
    RasterRows rows;
    if (!ReadGifRows(data, rows, error, maxPixels))
        return std::nullopt;
    // rows.raster is a member and would be copied without the move. It is set here, since a
    // successful reading has called Start.
    return std::move(rows.raster);
}

} // namespace kol
