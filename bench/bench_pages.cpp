// Figures of the page conversion are registered here.
#include "figures.h"
#include "pages/area_preview.h"
#include "pages/line_art.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cstring>
#include <vector>

namespace kol::bench {
namespace {

constexpr int kA4Width = 2480;
constexpr int kA4Height = 3508;

// A colouring page as a 300 dpi scan of A4 gives it: paper lit unevenly
// from one corner to the other, with noise, and anti-aliased outlines of
// many shapes 4 px wide, some of them broken by small gaps.
QImage ScannedA4Page()
{
    QImage page(kA4Width, kA4Height, QImage::Format_RGB32);
    QRandomGenerator random(14);
    for (int y = 0; y < kA4Height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < kA4Width; ++x) {
            const int light = 245 - (x + y) * 90 / (kA4Width + kA4Height);
            const int grey = std::clamp(light + static_cast<int>(random.bounded(17)) - 8, 0, 255);
            row[x] = qRgb(grey, grey, grey);
        }
    }
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 4));
    painter.setBrush(Qt::NoBrush);
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 5; ++column) {
            const QRectF box(120 + column * 460, 150 + row * 470, 380, 380);
            if ((row + column) % 3 == 0)
                painter.drawEllipse(box);
            else if ((row + column) % 3 == 1)
                painter.drawRoundedRect(box, 40, 40);
            else {
                QPainterPath star;
                star.moveTo(box.center().x(), box.top());
                star.lineTo(box.right(), box.bottom());
                star.lineTo(box.left(), box.top() + box.height() * 0.4);
                star.lineTo(box.right(), box.top() + box.height() * 0.4);
                star.lineTo(box.left(), box.bottom());
                star.closeSubpath();
                painter.drawPath(star);
            }
            // A gap of 6 px in every third shape's top.
            if ((row * 5 + column) % 3 == 0)
                painter.fillRect(QRectF(box.center().x() - 3, box.top() - 6, 6, 12),
                                 QColor(230, 230, 230));
        }
    return page;
}

// What the parent waits for at every move of a slider: the page made into
// line art and its areas coloured for the preview, shown 800 px high.
void ImportPage(benchmark::State& state)
{
    static const QImage page = ScannedA4Page();
    const LineArtSettings settings{kDefaultThreshold, DefaultGapWidth(page.size())};
    for (auto _ : state) {
        const QImage lineArt = MakeLineArt(page, settings);
        const QImage preview = AreaPreview(lineArt, {800, 800});
        benchmark::DoNotOptimize(preview.constBits());
    }
}

void CopyPageRaster(benchmark::State& state)
{
    const std::size_t bytes = std::size_t{kA4Width} * kA4Height * 4;
    std::vector<char> source(bytes, 1);
    std::vector<char> target(bytes, 0);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::ClobberMemory();
    }
}

const bool kRegistered = [] {
    AddFigure("import_page_a4_300dpi", "memcpy", ImportPage, CopyPageRaster);
    return true;
}();

} // namespace
} // namespace kol::bench
