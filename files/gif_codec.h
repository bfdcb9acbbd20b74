#pragma once

#include "core/raster.h"
#include "files/picture_limits.h"

#include <QByteArray>
#include <QString>

#include <optional>

// GIF pictures through giflib, in memory in both directions.
namespace kol {

// Encodes the raster as a GIF. A picture of at most 256 colours keeps every
// colour exactly, so it reopens pixel for pixel. With more colours it is
// reduced to 256; outline black 0x00000000 stays exactly outline black and no
// other pixel becomes 0x00000000. Fails (with a reason in *error) for an empty
// raster or one wider or taller than GIF allows.
std::optional<QByteArray> EncodeGif(const Raster& raster, QString* error = nullptr);

// Writes the raster as a GIF file (see EncodeGif). The file is written beside
// the target under a temporary name and renamed over it, so a failure never
// leaves a half-written file in place of a good one. On failure *error names
// the file and the reason.
bool WriteGifFile(const QString& path, const kol::Raster& raster, QString* error = nullptr);

// Where the rows of a GIF's first picture go, for a reader that need not
// hold it whole (a small picture made from a big one).
class GifRows {
public:
    virtual ~GifRows() = default;
    // The picture's size, before any row; false stops the reading (no memory
    // for it) without a reason.
    virtual bool Start(int width, int height) = 0;
    // Where row y is to be written: the picture's width of 0xFFRRGGBB pixels.
    virtual Pixel* Row(int y) = 0;
    // Row y is written.
    virtual void RowDone(int y) { static_cast<void>(y); }
    // Whether the rows must come top to bottom. An interlaced picture is then
    // held as its palette indices, a byte a pixel, until its last pass is in;
    // otherwise its rows come in the order they are stored.
    virtual bool TopToBottom() const { return false; }
};

// Reads the first picture of a GIF into rows, every row once, as DecodeGif
// gives them. Fails as DecodeGif does; rows already handed out are then of
// no use.
bool ReadGifRows(const QByteArray& data, GifRows& rows, QString* error = nullptr,
                 std::int64_t maxPixels = kMaxPicturePixels);

// Decodes the first picture of a GIF. The picture has the size of the GIF's
// screen (grown to hold the first frame); what the frame leaves uncovered and
// its transparent pixels are white, as when it is drawn on white paper.
// Corrupt, truncated or oversized data gives std::nullopt and a reason.
std::optional<Raster> DecodeGif(const QByteArray& data, QString* error = nullptr,
                                std::int64_t maxPixels = kMaxPicturePixels);

} // namespace kol
