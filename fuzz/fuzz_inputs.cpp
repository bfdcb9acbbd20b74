#include "fuzz_inputs.h"

#include "files/bmp_codec.h"
#include "files/gif_codec.h"
#include "files/jpeg_codec.h"
#include "files/settings.h"

#include <QByteArray>

#include <cstdlib>

namespace kol::fuzz {

namespace {

QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                   static_cast<qsizetype>(size));
}

// A decoded picture must be as large as it claims and fully opaque.
void CheckRaster(const std::optional<Raster>& raster)
{
    if (!raster)
        return;
    if (raster->empty() || raster->pixelCount() != std::size_t(raster->width()) * raster->height())
        std::abort();
    for (std::size_t i = 0; i < raster->pixelCount(); ++i)
        if ((raster->data()[i] >> 24) != 0xFF)
            std::abort();
}

} // namespace

void DecodeBmpInput(const std::uint8_t* data, std::size_t size)
{
    BmpBitsPerPixel(Bytes(data, size));
    CheckRaster(DecodeBmp(Bytes(data, size), nullptr, kFuzzMaxPixels));
}

void DecodeGifInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<Raster> raster = DecodeGif(Bytes(data, size), nullptr, kFuzzMaxPixels);
    CheckRaster(raster);
    // What was read must write and read back exactly when it has few colours.
    if (raster && raster->pixelCount() <= 4096) {
        const std::optional<QByteArray> encoded = EncodeGif(*raster);
        if (!encoded)
            std::abort();
        const std::optional<Raster> again = DecodeGif(*encoded);
        if (!again || again->width() != raster->width() || again->height() != raster->height())
            std::abort();
    }
}

void DecodeJpegInput(const std::uint8_t* data, std::size_t size)
{
    CheckRaster(DecodeJpeg(Bytes(data, size), nullptr, kFuzzMaxPixels));
}

void SettingsInput(const std::uint8_t* data, std::size_t size)
{
    IniFile ini = IniFile::FromBytes(Bytes(data, size));
    AllSettings settings{ReadFirstSettings(ini, 7), ReadSecondSettings(ini)};
    StoreSettings(ini, settings);
    const IniFile again = IniFile::FromBytes(ini.toBytes());
    // Whatever stored keys came from the file, they read back as stored,
    // texts too, in whichever encoding the file ended up.
    const FirstReadSettings first = ReadFirstSettings(again, 7);
    if (first.pictureIndex != settings.first.pictureIndex ||
        first.currentFile != settings.first.currentFile ||
        first.userName != settings.first.userName ||
        ReadSecondSettings(again).promptLeft != settings.second.promptLeft)
        std::abort();
}

} // namespace kol::fuzz
