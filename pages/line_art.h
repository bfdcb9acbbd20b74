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
    // The page's pixels per inch of paper; 0 when not known, and then
    // estimated from its size.
    double dotsPerInch = 0;

    bool operator==(const LineArtSettings&) const = default;
};

// A template is first shown fitted into the picture area of the window at
// its first size; an area a child can hit there holds a square of
// kSmallestHit pixels.
inline constexpr QSize kFirstFit(723, 633);
inline constexpr int kSmallestHit = 6;
// That square's side in pixels of a page of the given size.
int HitSide(QSize page);

// About 1 % of the page's shorter side, at least 2 pixels.
int DefaultGapWidth(QSize page);
// The widest gap a parent may ask to close: 5 % of the shorter side.
int MaxGapWidth(QSize page);

// The template of a page: a two-colour image of the page's size (colour index
// 0 white, 1 black). The grey is how much each pixel looks like ink (colours
// read as paper); the threshold follows the paper's light across the page
// (Sauvola's local threshold, and a floor below which a pixel is ink whatever
// its neighbourhood); specks of ink that touch no line and are smaller than
// 1 mm of the paper (dust) are dropped, lines thinner than 2 pixels widened
// so that a 4-connected fill cannot slip between their pixels, gaps closed
// (taking back what would cut a piece too small to hit off an area), and
// pinholes and slivers of paper under 0.5 mm across filled. A null page
// gives a null image.
QImage MakeLineArt(const QImage& page, const LineArtSettings& settings);

} // namespace kol
