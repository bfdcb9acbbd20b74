#include "pages/leptonica_pix.h"

#include <QPainter>

#include <algorithm>
#include <cassert>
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

PixPtr InkGreyPixOf(const QImage& image)
{
    const QImage rgb = OpaqueRgb32(image);
    PixPtr grey(pixCreate(rgb.width(), rgb.height(), 8));
    if (!grey)
        return grey;
    l_uint32* data = pixGetData(grey.get());
    const int wpl = pixGetWpl(grey.get());
    const int width = rgb.width();
    const int height = rgb.height();
    for (int y = 0; y < height; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        l_uint32* out = data + static_cast<std::size_t>(y) * wpl;
        for (int x = 0; x < width; ++x) {
            const QRgb c = in[x];
            const int luminance =
                (qRed(c) * 19595 + qGreen(c) * 38470 + qBlue(c) * 7471 + 32768) >> 16;
            const int chroma =
                std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
            SET_DATA_BYTE(out, x, std::min(255, luminance + kChromaWeight * chroma));
        }
    }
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
