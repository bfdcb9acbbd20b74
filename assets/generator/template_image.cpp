#include "template_image.h"

namespace kol {

namespace {

constexpr int kMiddleGrey = 128;

}  // namespace

QImage ToGreyIndexed(const QImage& rendered)
{
    QImage grey(rendered.size(), QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int level = 0; level < 256; ++level)
        palette.append(qRgb(level, level, level));
    grey.setColorTable(palette);
    for (int y = 0; y < rendered.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(rendered.constScanLine(y));
        uchar* out = grey.scanLine(y);
        for (int x = 0; x < rendered.width(); ++x)
            out[x] = static_cast<uchar>(qGray(in[x]));
    }
    return grey;
}

QImage ToPureBlackAndWhite(const QImage& rendered)
{
    QImage pure = rendered.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pure.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(pure.scanLine(y));
        for (int x = 0; x < pure.width(); ++x)
            line[x] = qGray(line[x]) < kMiddleGrey ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    return pure;
}

QImage ToMono(const QImage& pureBlackAndWhite)
{
    return pureBlackAndWhite.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

}  // namespace kol
