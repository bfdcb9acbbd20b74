#include "files/jpeg_codec.h"

#include "files/exif_orientation.h"
#include "files/file_messages.h"
#include "files/jpeg_scans.h"
#include "files/whole_file.h"

#include <QCoreApplication>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jerror.h>
#include <jpeglib.h>
#include <new>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class JpegTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::JpegFiles)
};

// Beyond this the library would need temporary files, which it does not
// have here, and so it fails instead of taking all memory.
constexpr long kMaxLibraryMemory = 1024L * 1024 * 1024;
constexpr int kJpegMaxSide = JPEG_MAX_DIMENSION;
// What a progressive file's coefficients may take: the rest of the library's
// memory is for its own work.
constexpr std::int64_t kMaxProgressiveBytes = kMaxLibraryMemory / 4 * 3;

enum class Failure {
    None,
    Library,
    Truncated,
    TooManyScans,
    TooLarge,
    SideTooLarge,
    TooManyCoefficients,
    Empty,
    NoMemory
};

// The library reports fatal errors through error_exit, which must not return;
// ours jumps back to the setjmp of the call that started the work.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    Failure failure = Failure::Library;
};

[[noreturn]] void Abort(j_common_ptr info, Failure failure)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    manager->failure = failure;
    std::longjmp(manager->jump, 1);
}

[[noreturn]] void ExitWithJump(j_common_ptr info)
{
    Abort(info, Failure::Library);
}

// Warnings have level -1. A file that ends early is a failure; other damage
// is decoded as well as the library can, as every viewer does.
void EmitMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    if (info->err->msg_code == JWRN_JPEG_EOF)
        Abort(info, Failure::Truncated);
    ++info->err->num_warnings;
}

// The library calls the monitor as it goes through the scans; it stops the
// decoding once there are more scans than the picture may have, should the
// count before decoding have missed some.
struct ScanLimit {
    jpeg_progress_mgr base;
    int maxScans = kMaxJpegScans;
};

void LimitScans(j_common_ptr info)
{
    const auto* limit = reinterpret_cast<const ScanLimit*>(info->progress);
    if (info->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > limit->maxScans)
        Abort(info, Failure::TooManyScans);
}

void InstallErrorManager(jpeg_common_struct& info, ErrorManager& errors)
{
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ExitWithJump;
    errors.base.emit_message = EmitMessage;
}

// Adobe writes CMYK inverted, which is how almost every CMYK JPEG is stored.
void CmykToPixels(const JSAMPLE* cmyk, Pixel* out, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        const auto ink = [&](int i) { return inverted ? cmyk[i] : 255 - cmyk[i]; };
        const int k = ink(3);
        out[x] = kOpaque | (Pixel(ink(0) * k / 255) << 16) | (Pixel(ink(1) * k / 255) << 8) |
                 Pixel(ink(2) * k / 255);
    }
}

bool StartRaster(Raster* raster, int width, int height)
{
    try {
        raster->reset(width, height);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// The orientation of the first APP1 segment that holds EXIF data; the
// library kept the segments read with the header.
ExifOrientation OrientationOf(const jpeg_decompress_struct& info)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next)
        if (marker->marker == JPEG_APP0 + 1) {
            const ExifOrientation orientation =
                ExifOrientationOf(marker->data, marker->data_length);
            if (orientation != ExifOrientation::kUpright)
                return orientation;
        }
    return ExifOrientation::kUpright;
}

// How the picture is decoded: whole, or reduced to reach a longer side.
struct Decoding {
    std::int64_t maxPixels = kMaxPicturePixels;
    int longerSide = 0; // 0: the whole picture
};

// The library's scale for the decoding: n/8 with the smallest n at which the
// longer side still reaches the side asked for.
void ChooseScale(jpeg_decompress_struct& info, const Decoding& decoding)
{
    const std::int64_t longer = std::max(info.image_width, info.image_height);
    if (decoding.longerSide <= 0 || longer <= decoding.longerSide)
        return;
    info.scale_denom = 8;
    info.scale_num = static_cast<unsigned int>(std::clamp<std::int64_t>(
        (8 * std::int64_t{decoding.longerSide} + longer - 1) / longer, 1, 8));
}

// The memory a progressive file's coefficients take: the library keeps all
// of them while the scans come in.
std::int64_t CoefficientBytes(const jpeg_decompress_struct& info)
{
    std::int64_t bytes = 0;
    for (int c = 0; c < info.num_components; ++c)
        bytes += std::int64_t{info.comp_info[c].width_in_blocks} *
                 info.comp_info[c].height_in_blocks * DCTSIZE2 * sizeof(JCOEF);
    return bytes;
}

// Whether the picture the header describes may be decoded at all. Every
// scan is another pass over the whole picture, so a file with more scans than
// its size allows is refused before any of them is decoded.
Failure SizeFailure(const QByteArray& data, const jpeg_decompress_struct& info,
                    const Decoding& decoding, int maxScans)
{
    const std::int64_t width = info.image_width;
    const std::int64_t height = info.image_height;
    if (width <= 0 || height <= 0)
        return Failure::Empty;
    if (decoding.longerSide > 0 && (width > kMaxPictureSide || height > kMaxPictureSide))
        return Failure::SideTooLarge;
    if (!PictureSizeAllowed(info.output_width, info.output_height, decoding.maxPixels))
        return Failure::TooLarge;
    if (info.progressive_mode && CoefficientBytes(info) > kMaxProgressiveBytes)
        return Failure::TooManyCoefficients;
    if (CountJpegScans(reinterpret_cast<const unsigned char*>(data.constData()),
                       static_cast<std::size_t>(data.size())) > maxScans)
        return Failure::TooManyScans;
    return Failure::None;
}

// Holds nothing with a destructor: a longjmp from the library leaves it at any
// call, and only plain values may be skipped over.
Failure DecodeInto(const QByteArray& data, const Decoding& decoding, Raster* raster,
                   std::int64_t* width, std::int64_t* height, ExifOrientation* orientation)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    ScanLimit progress{};
    progress.base.progress_monitor = LimitScans;
    InstallErrorManager(*reinterpret_cast<jpeg_common_struct*>(&info), errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return errors.failure;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress.base;
    info.mem->max_memory_to_use = kMaxLibraryMemory;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    *orientation = OrientationOf(info);
    *width = info.image_width;
    *height = info.image_height;
    progress.maxScans = MaxJpegScans(*width * *height);
    ChooseScale(info, decoding);
    jpeg_calc_output_dimensions(&info);
    const Failure failure = SizeFailure(data, info, decoding, progress.maxScans);
    if (failure != Failure::None) {
        jpeg_destroy_decompress(&info);
        return failure;
    }

    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    if (!StartRaster(raster, static_cast<int>(info.output_width),
                     static_cast<int>(info.output_height))) {
        jpeg_destroy_decompress(&info);
        return Failure::NoMemory;
    }
    JSAMPARRAY cmykRow = cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                                          JPOOL_IMAGE, info.output_width * 4, 1)
                              : nullptr;
    while (info.output_scanline < info.output_height) {
        Pixel* out = raster->row(static_cast<int>(info.output_scanline));
        JSAMPROW row = cmyk ? cmykRow[0] : reinterpret_cast<JSAMPROW>(out);
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk)
            CmykToPixels(row, out, info.output_width, info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return Failure::None;
}

Failure EncodeInto(const Raster& raster, unsigned char** bytes, unsigned long* size)
{
    jpeg_compress_struct info;
    ErrorManager errors;
    InstallErrorManager(*reinterpret_cast<jpeg_common_struct*>(&info), errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return errors.failure;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, bytes, size);
    info.image_width = static_cast<JDIMENSION>(raster.width());
    info.image_height = static_cast<JDIMENSION>(raster.height());
    // The raster's 0xFFRRGGBB words are the bytes B, G, R, X in memory.
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kJpegQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The library only reads the rows it is given.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(
            const_cast<Pixel*>(raster.row(static_cast<int>(info.next_scanline))));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return Failure::None;
}

QString ReasonOf(Failure failure, std::int64_t width, std::int64_t height)
{
    switch (failure) {
    case Failure::Truncated:
        return JpegTexts::tr("файл JPEG обрывается раньше конца рисунка");
    case Failure::TooManyScans:
        return JpegTexts::tr("в файле JPEG слишком много проходов");
    case Failure::TooLarge:
        return TooLargePictureReason(width, height);
    case Failure::SideTooLarge:
        return TooLargeSideReason(width, height);
    case Failure::TooManyCoefficients:
        return JpegTexts::tr("рисунок %1 x %2 слишком велик для файла JPEG с прогрессивным "
                             "кодированием: чтобы его прочитать, нужно больше %3 МБ памяти")
            .arg(width)
            .arg(height)
            .arg(kMaxProgressiveBytes / (1024 * 1024));
    case Failure::Empty:
        return EmptyPictureReason();
    case Failure::NoMemory:
        return NotEnoughMemoryReason();
    case Failure::None:
    case Failure::Library:
        break;
    }
    return DamagedPictureReason();
}

std::optional<Raster> Decode(const QByteArray& data, const Decoding& decoding, QString* error,
                             QSize* wholeSize = nullptr)
{
    Raster raster;
    std::int64_t width = 0;
    std::int64_t height = 0;
    ExifOrientation orientation = ExifOrientation::kUpright;
    const Failure failure = DecodeInto(data, decoding, &raster, &width, &height, &orientation);
    if (failure != Failure::None) {
        Fail(error, ReasonOf(failure, width, height));
        return std::nullopt;
    }
    if (wholeSize)
        *wholeSize = orientation >= ExifOrientation::kTransposed
                         ? QSize(static_cast<int>(height), static_cast<int>(width))
                         : QSize(static_cast<int>(width), static_cast<int>(height));
    if (orientation == ExifOrientation::kUpright)
        return raster;
    // A photo taken sideways shows upright, as in every viewer. The
    // turned copy needs room for a second picture of the same size.
    try {
        return TurnedUpright(raster, orientation);
    } catch (const std::bad_alloc&) {
        Fail(error, NotEnoughMemoryReason());
        return std::nullopt;
    }
}

} // namespace

std::optional<Raster> DecodeJpeg(const QByteArray& data, QString* error, std::int64_t maxPixels)
{
    return Decode(data, {maxPixels, 0}, error);
}

std::optional<Raster> DecodeJpegReduced(const QByteArray& data, int longerSide, QString* error,
                                        std::int64_t maxPixels, QSize* wholeSize)
{
    return Decode(data, {maxPixels, longerSide}, error, wholeSize);
}

std::optional<QByteArray> EncodeJpeg(const Raster& raster, QString* error)
{
    if (raster.empty()) {
        Fail(error, EmptyPictureReason());
        return std::nullopt;
    }
    if (raster.width() > kJpegMaxSide || raster.height() > kJpegMaxSide) {
        Fail(error, JpegTexts::tr("в JPEG нельзя записать рисунок шире или выше %1 точек")
                        .arg(kJpegMaxSide));
        return std::nullopt;
    }
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    const Failure failure = EncodeInto(raster, &bytes, &size);
    std::optional<QByteArray> result;
    if (failure == Failure::None)
        result = QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    else
        Fail(error, ReasonOf(failure, raster.width(), raster.height()));
    std::free(bytes);
    return result;
}

bool WriteJpegFile(const QString& path, const Raster& raster, QString* error)
{
    QString reason;
    const std::optional<QByteArray> bytes = EncodeJpeg(raster, &reason);
    if (!bytes)
        return Fail(error, CannotWriteMessage(path, reason));
    return WriteWholeFile(path, *bytes, error);
}

} // namespace kol
