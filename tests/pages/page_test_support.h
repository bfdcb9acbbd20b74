#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

// Helpers shared by the tests of the page conversion.
namespace kol::test {

QString PageFixture(const QString& name);

// The areas a click can fill in a two-colour line art, found with the
// program's own border fill on the template the line art becomes.
struct FoundAreas {
    int width = 0;
    std::vector<int> label; // per pixel, row by row: area number, -1 on ink
    std::vector<int> size;  // pixels per area

    int count() const { return static_cast<int>(size.size()); }
    int at(QPoint p) const { return label[static_cast<std::size_t>(p.y()) * width + p.x()]; }
};
FoundAreas FindAreas(const QImage& lineArt);

bool IsInk(const QImage& lineArt, QPoint p);

} // namespace kol::test
