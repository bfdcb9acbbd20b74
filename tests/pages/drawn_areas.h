#pragma once

#include "page_test_support.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <string>
#include <vector>

// A template made from a found page, measured against the areas drawn on
// the page (labelled by another tool on the clean drawing).
namespace kol::test {

// The picture area of the main window at its first size: the template is
// shown fitted into it, and an area a child can hit there holds a square of
// kHitSide pixels.
inline constexpr QSize kWindowFit(723, 633);
inline constexpr int kHitSide = 6;

struct AreaComparison {
    int drawn = 0;              // areas drawn, however small
    int made = 0;               // areas of the template
    int leaks = 0;              // areas drawn, big enough to hit, that share a template area
    int lost = 0;               // areas drawn, big enough to hit, that the template made ink
    int smallNew = 0;           // template areas too small to hit that the drawing does not
                                // have (drawn smaller, or only just big enough)
    double inkOnPaper = 0;      // share of the paper well away from the lines made ink
    std::vector<QPoint> faults; // a pixel of each leak, lost or small new area

    std::string Describe() const;
};

// The areas drawn: a 16-bit grey picture, 0 on the lines, each area its own
// number. A null image when the file cannot be read.
QImage ReadDrawnAreas(const QString& path);

AreaComparison CompareAreas(const QImage& drawnAreas, const QImage& lineArt);

} // namespace kol::test
