/*
 * Measures how well a template's areas match those drawn on the page. Both pictures are turned
 * into Labels, and OverlapsOf counts the pixels each pair of labels shares. CompareAreas then goes
 * over the drawn areas to find leaks and losses, and over the template's areas to find small new
 * ones, using Majority to pair the two sides and HoldSquares to tell what is big enough to hit.
 * Pixels are matched by index alone, so the two pictures must have the same size.
 */
#include "drawn_areas.h"

#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace kol::test {

namespace {

// Pixels of the page that stand for kHitSide pixels of the window's fit.
int HitSideOnPage(QSize page)
{
    // A page smaller than the window is not enlarged, hence the 1.0. For a page of 4000 x 3000 the
    // scale is min(0.18075, 0.211), and 6 / 0.18075 = 33.2 is rounded up to 34 pixels.
    const double scale = std::min({1.0, static_cast<double>(kWindowFit.width()) / page.width(),
                                   static_cast<double>(kWindowFit.height()) / page.height()});
    return static_cast<int>(std::ceil(kHitSide / scale));
}

// Pixels lie row by row, (x, y) at y * width + x. Labels run from 0 to count - 1 without holes, so
// they serve directly as indices into the per-label vectors.
struct Labels {
    int width = 0;
    int height = 0;
    int count = 0;
    std::vector<int> at; // -1 on the lines

    // A pixel of each label, the first in reading order.
    std::vector<QPoint> FirstPixels() const
    {
        // An x of -1 marks a label not met yet, so later pixels of the same label change nothing.
        // With a width of 10, index 23 becomes the point (3, 2).
        std::vector<QPoint> first(static_cast<std::size_t>(count), QPoint(-1, -1));
        for (std::size_t i = 0; i < at.size(); ++i)
            if (at[i] >= 0 && first[static_cast<std::size_t>(at[i])].x() < 0)
                first[static_cast<std::size_t>(at[i])] =
                    QPoint(static_cast<int>(i % width), static_cast<int>(i / width));
        return first;
    }
};

Labels DrawnLabels(const QImage& drawn)
{
    Labels labels{drawn.width(), drawn.height(), 0, {}};
    labels.at.resize(static_cast<std::size_t>(drawn.width()) * drawn.height());
    std::unordered_map<int, int> dense;
    for (int y = 0; y < drawn.height(); ++y) {
        // The rows are read as 16-bit values, so the picture must be in a 16-bit grey format, as
        // ReadDrawnAreas returns it.
        const auto* row = reinterpret_cast<const std::uint16_t*>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            int label = -1;
            if (row[x] != 0)
                label = dense.try_emplace(row[x], static_cast<int>(dense.size())).first->second;
            labels.at[static_cast<std::size_t>(y) * drawn.width() + x] = label;
        }
    }
    labels.count = static_cast<int>(dense.size());
    return labels;
}

Labels MadeLabels(const QImage& lineArt)
{
    FoundAreas found = FindAreas(lineArt);
    // A braced list is evaluated from left to right, so the count is read before the labels are
    // moved out.
    return {lineArt.width(), lineArt.height(), found.count(), std::move(found.label)};
}

// Per label, whether its pixels hold a square of side x side.
std::vector<bool> HoldSquares(const Labels& labels, int side)
{
    // For each pixel, run is the length of the same label to the right, and column is how many
    // rows in succession, ending here, had a run of at least side. When column reaches side, a
    // full square has its bottom left corner here. With side 2, an area 3 wide and 2 high gives
    // runs 3 2 1 and columns 1 1 0, then 2 2 0, and so holds one.
    std::vector<bool> holds(static_cast<std::size_t>(labels.count), false);
    std::vector<int> run(static_cast<std::size_t>(labels.width));
    std::vector<int> column(static_cast<std::size_t>(labels.width), 0);
    for (int y = 0; y < labels.height; ++y) {
        const int* row = labels.at.data() + static_cast<std::size_t>(y) * labels.width;
        // Goes from right to left, because each run builds on the one to its right.
        for (int x = labels.width - 1; x >= 0; --x)
            run[x] = x + 1 < labels.width && row[x + 1] == row[x] ? run[x + 1] + 1 : 1;
        for (int x = 0; x < labels.width; ++x) {
            if (row[x] < 0 || run[x] < side) {
                column[x] = 0;
                continue;
            }
            // The label above is compared too, since another area directly above may have left a
            // column that must not be carried on. The test of y comes first and keeps the read
            // inside the vector.
            const bool above = y > 0 && row[x - labels.width] == row[x] && column[x] > 0;
            column[x] = above ? column[x] + 1 : 1;
            if (column[x] >= side)
                holds[static_cast<std::size_t>(row[x])] = true;
        }
    }
    return holds;
}

// How many pixels each pair of a drawn label and a made label share.
using Overlaps = std::unordered_map<std::uint64_t, long long>;

std::uint64_t PairKey(int drawn, int made)
{
    // The cast to 32 bits keeps a made label of -1 from filling the upper half with ones: the pair
    // (2, -1) becomes 0x00000002ffffffff. Majority takes the halves apart again with the sign
    // restored.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(drawn)) << 32) |
           static_cast<std::uint32_t>(made);
}

Overlaps OverlapsOf(const Labels& drawn, const Labels& made)
{
    Overlaps overlaps;
    std::uint64_t lastKey = 0;
    long long run = 0;
    // Neighbouring pixels mostly have the same pair, so whole runs are added and the map is not
    // looked up for each pixel.
    for (std::size_t i = 0; i < drawn.at.size(); ++i) {
        const std::uint64_t key = PairKey(drawn.at[i], made.at[i]);
        if (run > 0 && key != lastKey) {
            overlaps[lastKey] += run;
            run = 0;
        }
        lastKey = key;
        ++run;
    }
    // The last run has no change of key after it and is added here; an empty picture has none.
    if (run > 0)
        overlaps[lastKey] += run;
    return overlaps;
}

// Per label of one side, the label of the other side it shares most pixels
// with (-1: the lines).
std::vector<int> Majority(const Overlaps& overlaps, int count, bool ofDrawn)
{
    std::vector<int> best(static_cast<std::size_t>(count), -1);
    std::vector<long long> most(static_cast<std::size_t>(count), 0);
    // The map has no fixed order, but only a greater weight replaces the best so far, so order
    // matters only between equal weights.
    for (const auto& [key, pixels] : overlaps) {
        const int drawn = static_cast<int>(static_cast<std::int32_t>(key >> 32));
        const int made = static_cast<int>(static_cast<std::int32_t>(key & 0xffffffffu));
        const int self = ofDrawn ? drawn : made;
        const int other = ofDrawn ? made : drawn;
        if (self < 0)
            continue;
        // A side's own lines count only when nothing else is under it.
        const long long weight = other < 0 ? pixels / 4 : pixels;
        // Line pixels weigh a quarter. An area with 70 pixels under lines and 30 under one label
        // compares 17 with 30 and goes to the label; with 90 and 10 it compares 22 with 10 and
        // goes to the lines.
        if (weight > most[static_cast<std::size_t>(self)]) {
            most[static_cast<std::size_t>(self)] = weight;
            best[static_cast<std::size_t>(self)] = other;
        }
    }
    return best;
}

// The share of the drawn paper farther than `margin` pixels from any drawn
// line that the template made ink.
double InkOnPaper(const Labels& drawn, const Labels& made, int margin)
{
    // Nearness is tested along rows, then along columns of that result, so each line pixel shields
    // a square around it: with a margin of 3, a line at (10, 10) covers 7 to 13 both ways.
    const int w = drawn.width;
    const int h = drawn.height;
    // Lines within `margin` along the row, then along the column.
    std::vector<std::uint8_t> nearRow(drawn.at.size(), 0);
    for (int y = 0; y < h; ++y) {
        // Stands for no line so far. It must stay farther from any coordinate than the margin, or
        // a row without lines would count as near one.
        int lastLine = -1000000;
        std::vector<int> lineAt(static_cast<std::size_t>(w));
        for (int x = 0; x < w; ++x) {
            if (drawn.at[static_cast<std::size_t>(y) * w + x] < 0)
                lastLine = x;
            lineAt[x] = lastLine;
        }
        int nextLine = 1000000;
        for (int x = w - 1; x >= 0; --x) {
            if (drawn.at[static_cast<std::size_t>(y) * w + x] < 0)
                nextLine = x;
            nearRow[static_cast<std::size_t>(y) * w + x] =
                x - lineAt[x] <= margin || nextLine - x <= margin;
        }
    }
    long long paper = 0;
    long long ink = 0;
    std::vector<int> lastNear(static_cast<std::size_t>(w), -1000000);
    // The next near row is found from the bottom up, so it is kept for every pixel; the last one
    // can be carried along in the downward pass below.
    std::vector<int> nextNear(static_cast<std::size_t>(w) * h);
    for (int x = 0; x < w; ++x) {
        int next = 1000000;
        for (int y = h - 1; y >= 0; --y) {
            if (nearRow[static_cast<std::size_t>(y) * w + x])
                next = y;
            nextNear[static_cast<std::size_t>(y) * w + x] = next;
        }
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            if (nearRow[i])
                lastNear[x] = y;
            if (y - lastNear[x] <= margin || nextNear[i] - y <= margin)
                continue;
            ++paper;
            ink += made.at[i] < 0 ? 1 : 0;
        }
    // Lines may leave no paper far enough away, and then the share is 0 and not a division by
    // zero.
    return paper == 0 ? 0 : static_cast<double>(ink) / static_cast<double>(paper);
}

} // namespace

std::string AreaComparison::Describe() const
{
    std::ostringstream text;
    // The share is kept as a fraction and shown in percent, 0.025 as 2.5.
    text << "drawn " << drawn << ", made " << made << ", leaks " << leaks << ", lost " << lost
         << ", small new " << smallNew << ", ink on paper " << inkOnPaper * 100 << " %";
    for (const QPoint& p : faults)
        text << " (" << p.x() << "," << p.y() << ")";
    return text.str();
}

QImage ReadDrawnAreas(const QString& path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_Grayscale16);
}

AreaComparison CompareAreas(const QImage& drawnAreas, const QImage& lineArt)
{
    AreaComparison result;
    // Pictures of different sizes give a result with drawn and made at 0 too, so a caller must
    // look at those and not only at the faults. A null picture from ReadDrawnAreas ends here as
    // well when the template is not empty.
    if (drawnAreas.size() != lineArt.size())
        return result;
    const Labels drawn = DrawnLabels(drawnAreas);
    const Labels made = MadeLabels(lineArt);
    result.drawn = drawn.count;
    result.made = made.count;
    const int side = HitSideOnPage(lineArt.size());
    const std::vector<bool> drawnHittable = HoldSquares(drawn, side);
    const std::vector<bool> madeHittable = HoldSquares(made, side);
    // A template's line may come out a pixel wider on each side than the
    // drawing's: an area drawn just big enough to hit that loses the square
    // by those pixels is as small on the page, not a new one.
    const std::vector<bool> drawnClearlyHittable = HoldSquares(drawn, side + 2);
    const Overlaps overlaps = OverlapsOf(drawn, made);

    const std::vector<int> madeOfDrawn = Majority(overlaps, drawn.count, true);
    const std::vector<QPoint> drawnPixels = drawn.FirstPixels();
    std::vector<int> seen;
    for (int d = 0; d < drawn.count; ++d) {
        if (!drawnHittable[static_cast<std::size_t>(d)])
            continue;
        const int m = madeOfDrawn[static_cast<std::size_t>(d)];
        // The first drawn area to fall on a template area claims it, and each later one counts as
        // a leak: three drawn areas run together make two leaks.
        if (m >= 0 && std::find(seen.begin(), seen.end(), m) == seen.end()) {
            seen.push_back(m);
            continue;
        }
        // No template area has the majority here, so the drawn area was lost to ink; otherwise its
        // template area was already claimed.
        ++(m < 0 ? result.lost : result.leaks);
        result.faults.push_back(drawnPixels[static_cast<std::size_t>(d)]);
    }
    const std::vector<int> drawnOfMade = Majority(overlaps, made.count, false);
    const std::vector<QPoint> madePixels = made.FirstPixels();
    for (int m = 0; m < made.count; ++m) {
        if (madeHittable[static_cast<std::size_t>(m)])
            continue;
        const int d = drawnOfMade[static_cast<std::size_t>(m)];
        // A small piece counts when it lies mostly on drawn lines or comes from an area with room
        // to spare. With a side of 34, a drawn area that holds a square of 34 but not of 36 is
        // excused.
        if (d < 0 || drawnClearlyHittable[static_cast<std::size_t>(d)]) {
            ++result.smallNew;
            result.faults.push_back(madePixels[static_cast<std::size_t>(m)]);
        }
    }
    // The margin grows with the page, so that lines a little wider than drawn are not taken for
    // ink on paper: 13 pixels at a width of 4000, and 3 at 600, where the division gives only 2.
    result.inkOnPaper = InkOnPaper(drawn, made, std::max(3, lineArt.width() / 300));
    return result;
}

} // namespace kol::test
