#include "pages/leptonica_pix.h"

#include <QPainter>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <leptonica/allheaders.h>

namespace kol {

void PixRelease::operator()(Pix* pix) const
{
    pixDestroy(&pix);
}

namespace {

// How much lighter a pixel reads per level of colour: a red, a dark blue or
// a brown as strong as (0, 0, 128) reads as paper.
constexpr int kChromaWeight = 2;

// Laid over white, so that a transparent page reads as paper.
QImage OpaqueRgb32(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.format() == QImage::Format_RGB32 ? image
                                                      : image.convertToFormat(QImage::Format_RGB32);
    QImage paper(image.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, image);
    return paper;
}

} // namespace

namespace {

// How much each pixel of a row looks like ink, from 0 (black) to 255
// (paper), one byte per pixel. Written in 16-bit steps without branches so
// that the compiler works on many pixels at once: this runs over every
// pixel of the page at each move of a slider.
void InkGreyRow(const QRgb* __restrict in, std::uint8_t* __restrict out, int width)
{
    for (int x = 0; x < width; ++x) {
        const QRgb c = in[x];
        const auto red = static_cast<std::uint16_t>((c >> 16) & 0xff);
        const auto green = static_cast<std::uint16_t>((c >> 8) & 0xff);
        const auto blue = static_cast<std::uint16_t>(c & 0xff);
        const std::uint16_t darkest = std::min(red, std::min(green, blue));
        const std::uint16_t brightest = std::max(red, std::max(green, blue));
        // ITU-R BT.601 weights in 256ths.
        const auto luminance =
            static_cast<std::uint16_t>((red * 77 + green * 150 + blue * 29 + 128) >> 8);
        const auto ink = static_cast<std::uint16_t>(((darkest + luminance) >> 1) +
                                                    kChromaWeight * (brightest - darkest));
        out[x] = static_cast<std::uint8_t>(std::min<std::uint16_t>(255, ink));
    }
}

} // namespace

PixPtr InkGreyPixOf(const QImage& image)
{
    const QImage rgb = OpaqueRgb32(image);
    PixPtr grey(pixCreateNoInit(rgb.width(), rgb.height(), 8));
    if (!grey)
        return grey;
    l_uint32* data = pixGetData(grey.get());
    const int wpl = pixGetWpl(grey.get());
    for (int y = 0; y < rgb.height(); ++y)
        InkGreyRow(reinterpret_cast<const QRgb*>(rgb.constScanLine(y)),
                   reinterpret_cast<std::uint8_t*>(data + static_cast<std::size_t>(y) * wpl),
                   rgb.width());
    // The rows were written in the order of memory; Leptonica keeps the
    // leftmost of four pixels in the top byte of a word.
    pixEndianByteSwap(grey.get());
    pixSetPadBits(grey.get(), 0);
    return grey;
}

QImage MonoImageOf(Pix* pix)
{
    const int width = pixGetWidth(pix);
    const int height = pixGetHeight(pix);
    QImage mono(width, height, QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // Leptonica keeps the leftmost pixel in the top bit of a 32-bit word;
    // Qt in the top bit of the first byte. Swapping the bytes of each word
    // turns one layout into the other.
    PixPtr swapped(pixEndianByteSwapNew(pix));
    const l_uint32* data = pixGetData(swapped.get());
    const int wpl = pixGetWpl(swapped.get());
    const int rowBytes = (width + 7) / 8;
    for (int y = 0; y < height; ++y)
        std::memcpy(mono.scanLine(y), data + static_cast<std::size_t>(y) * wpl, rowBytes);
    return mono;
}

PixPtr PixOfMono(const QImage& mono)
{
    // Rows of another layout would be copied as if they were bits.
    assert(mono.isNull() || mono.format() == QImage::Format_Mono);
    PixPtr pix(pixCreate(mono.width(), mono.height(), 1));
    if (!pix)
        return pix;
    l_uint32* data = pixGetData(pix.get());
    const int wpl = pixGetWpl(pix.get());
    const int rowBytes = (mono.width() + 7) / 8;
    const bool blackIsOne = mono.colorTable().value(1) == qRgb(0, 0, 0);
    for (int y = 0; y < mono.height(); ++y) {
        auto* out = reinterpret_cast<uchar*>(data + static_cast<std::size_t>(y) * wpl);
        std::memcpy(out, mono.constScanLine(y), rowBytes);
        if (!blackIsOne)
            for (int i = 0; i < rowBytes; ++i)
                out[i] = static_cast<uchar>(~out[i]);
    }
    pixEndianByteSwap(pix.get());
    // Bits past the last column must stay clear for Leptonica's counts.
    pixSetPadBits(pix.get(), 0);
    return pix;
}

} // namespace kol
