#pragma once

#include <QImage>
#include <QSize>

// Turning a colouring page (a scan, a photo, a rendered drawing) into a
// template: pure black outlines on white that a fill cannot leak through.
namespace kol {

// How dark a grey still counts as a line, from 0 (only the darkest ink) to
// 100 (faint pencil too).
inline constexpr int kMinThreshold = 0;
inline constexpr int kMaxThreshold = 100;
inline constexpr int kDefaultThreshold = 50;

struct LineArtSettings {
    int threshold = kDefaultThreshold;
    // Gaps in the outline up to this many pixels wide are closed; 0 closes none.
    int gapWidth = 0;

    bool operator==(const LineArtSettings&) const = default;
};

// About 1 % of the page's shorter side, at least 2 pixels.
int DefaultGapWidth(QSize page);
// The widest gap a parent may ask to close: 5 % of the shorter side.
int MaxGapWidth(QSize page);

// The template of a page: a two-colour image of the page's size (colour index
// 0 white, 1 black). The grey is the page's luminance; the threshold follows
// the paper's light across the page (Sauvola's local threshold, and a floor
// below which a pixel is ink whatever its neighbourhood); specks of ink of a
// few pixels are dropped, lines thinner than 2 pixels widened so that a
// 4-connected fill cannot slip between their pixels, and gaps closed. A null
// page gives a null image.
QImage MakeLineArt(const QImage& page, const LineArtSettings& settings);

} // namespace kol
