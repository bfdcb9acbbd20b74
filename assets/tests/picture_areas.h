#pragma once

#include "template_kind.h"

#include <QImage>

#include <vector>

namespace kol::test {

// The template as the program's opening leaves it: GIF and 8-bit BMP
// templates with every pixel that is not exactly white made black, 1-bit and
// 24-bit BMP templates unchanged. RGB32.
QImage AsOpened(const QImage& templateImage, TemplateKind kind);

// The areas a click can fill: the 4-connected groups of pixels that are not
// pure black, found with the program's border fill.
struct Areas {
    int width = 0;
    int height = 0;
    std::vector<int> label; // per pixel, row by row: area number, or -1 on black
    std::vector<int> size;  // pixels per area
};
Areas FindAreas(const QImage& opened);

// Per pixel, row by row: how many pixels (in the chessboard metric) it lies
// from the nearest pure black pixel; 0 on black. Pixels far from every outline
// are those whose colour in the sample no anti-aliased fringe can reach.
std::vector<int> DistanceToOutline(const QImage& opened);

// The share of pure black pixels that lie in no 3 x 3 square of pure black:
// about 0 for lines 3 pixels wide or more (only single pixels of the
// staircase along a line's edge count), about 1 for thinner lines.
double ShareOfThinOutline(const QImage& opened);

} // namespace kol::test
