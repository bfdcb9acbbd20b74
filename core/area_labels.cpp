#include "area_labels.h"

#include "fill_pixels.h"
#include "pixel_bits.h"
#include "row_workers.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace kol {
namespace {

using Word = std::uint64_t;

constexpr Word kAll = ~Word{0};

// Bits 0..bit of a word.
Word UpTo(int bit)
{
    return kAll >> (63 - bit);
}

// Bits from..to-1 of a word, 0 <= from < to <= 64.
Word Between(int from, int to)
{
    const Word below = to == 64 ? kAll : (Word{1} << to) - 1;
    return below & (kAll << from);
}

// Calls piece(label, columns) for the parts of one word of a strip that
// belong to one interval each: the columns up to its first start belong to
// the interval that began before the word (label first - 1), and every start
// begins the next label. A part may hold columns that are not inside.
template <class PieceFn> void ForEachPiece(Word starts, AreaLabels::Label first, PieceFn piece)
{
    AreaLabels::Label label = first - 1;
    int from = 0;
    while (starts != 0) {
        const int to = std::countr_zero(starts);
        if (to > from)
            piece(label, Between(from, to));
        starts &= starts - 1;
        ++label;
        from = to;
    }
    piece(label, Between(from, 64));
}

// Paints `fill` over the 64 pixels from p that are not outline black, a
// select between two values that the compiler makes a few vector
// instructions for every four pixels.
void PaintInsideWord(Pixel* p, Pixel fill)
{
    for (int k = 0; k < 64; ++k)
        p[k] = p[k] == kOutlinePixel ? kOutlinePixel : fill;
}

// Paints `fill` over the pixels of p[0..count-1] whose bits are set. When
// the whole word is painted (wholeWord), its pixels set are those that are
// not outline black: then the pixels themselves tell what to paint.
void PaintBits(Pixel* p, Word bits, int count, Pixel fill, bool wholeWord)
{
    if (wholeWord && count == 64 && bits != kAll)
        PaintInsideWord(p, fill);
    else
        PaintBitPixels(p, bits, count, fill);
}

// Rem's union with splicing: both paths are climbed together, the one with
// the larger parent first, and every step hangs the node on the other path's
// smaller parent, so the paths shorten as they are walked. The smaller label
// always stays above, so every label's parent is at most the label itself,
// which the flattening relies on.
[[gnu::always_inline]] inline void Join(AreaLabels::Label* parent, AreaLabels::Label a,
                                        AreaLabels::Label b)
{
    while (parent[a] != parent[b]) {
        if (parent[a] < parent[b])
            std::swap(a, b);
        const AreaLabels::Label up = parent[a];
        parent[a] = parent[b];
        if (up == a)
            return;
        a = up;
    }
}

} // namespace

inline AreaLabels::Label AreaLabels::LabelAt(int strip, int x) const
{
    const std::size_t i = WordIndex(strip, x >> 6);
    return firstLabel_[i] + std::popcount(starts_[i] & UpTo(x & 63)) - 1;
}

inline AreaLabels::Label AreaLabels::Find(Label label)
{
    while (parent_[label] != label) {
        parent_[label] = parent_[parent_[label]];
        label = parent_[label];
    }
    return label;
}

// The inside pixels of row y (and those of the marked colour, when marking);
// none below the last row.
void AreaLabels::FindInside(const Raster& raster, int y, const OutlineBits* outline, Pixel marked)
{
    Word* inside = InsideRow(y);
    Word* hits = marking_ ? HitsRow(y) : nullptr;
    if (y >= height_) {
        std::fill(inside, inside + words_, 0);
        if (marking_)
            std::fill(hits, hits + words_, 0);
        return;
    }
    if (outline != nullptr && !marking_) {
        // Columns past the width count as outline there.
        const Word* border = outline->RowWords(y);
        for (int w = 0; w < words_; ++w)
            inside[w] = ~border[w];
        return;
    }
    if (marking_)
        EqualPixelBits(raster.row(y), width_, kOutlinePixel, inside, marked, hits);
    else
        EqualPixelBits(raster.row(y), width_, kOutlinePixel, inside);
    for (int w = 0; w < words_; ++w)
        inside[w] = ~inside[w];
    if (width_ % 64 != 0)
        inside[words_ - 1] &= UpTo(width_ % 64 - 1);
}

// Two columns of a strip next to each other belong to one interval when one
// of its rows is inside at both; a column where neither row is inside ends
// it. So an interval starts at every inside column that is not joined to
// the one on its left. Finds the inside pixels of the strip's two rows (and
// those of the marked colour, when marking) and the starts of its
// intervals, numbered from 0 at the strip's first one; returns how many
// there are. Writes only what belongs to the strip.
AreaLabels::Label AreaLabels::FindStripIntervals(const Raster& raster, int strip,
                                                 const OutlineBits* outline, Pixel marked)
{
    for (int row = 0; row < 2; ++row)
        FindInside(raster, 2 * strip + row, outline, marked);
    const Word* upper = InsideRow(2 * strip);
    const Word* lower = InsideRow(2 * strip + 1);
    Label next = 0;
    Word carryUpper = 0;
    Word carryLower = 0;
    for (int w = 0; w < words_; ++w) {
        const Word a = upper[w];
        const Word b = lower[w];
        const Word joinedLeft = (a & ((a << 1) | carryUpper)) | (b & ((b << 1) | carryLower));
        carryUpper = a >> 63;
        carryLower = b >> 63;
        const Word starts = (a | b) & ~joinedLeft;
        starts_[WordIndex(strip, w)] = starts;
        firstLabel_[WordIndex(strip, w)] = next;
        next += std::popcount(starts);
    }
    return next;
}

// Gives the intervals of the strip their labels from `first` on, each its
// own set, and marks those that hold a pixel of the marked colour.
void AreaLabels::NumberStrip(int strip, Label first)
{
    for (int w = 0; w < words_; ++w)
        firstLabel_[WordIndex(strip, w)] += first;
    const Label end = stripFirst_[static_cast<std::size_t>(strip) + 1];
    for (Label label = first; label < end; ++label)
        parent_[label] = label;
    if (marking_)
        MarkStrip(strip);
}

// Marks the intervals of the strip that hold a pixel of the marked colour.
void AreaLabels::MarkStrip(int strip)
{
    const Word* upper = HitsRow(2 * strip);
    const Word* lower = HitsRow(2 * strip + 1);
    for (int w = 0; w < words_; ++w) {
        const Word hits = upper[w] | lower[w];
        if (hits == 0)
            continue;
        const std::size_t i = WordIndex(strip, w);
        ForEachPiece(starts_[i], firstLabel_[i], [&](Label label, Word columns) {
            if ((hits & columns) != 0)
                marks_[label] = 1;
        });
    }
}

// Joins the intervals of this strip with those of the strip above wherever
// the last row above and the first row here are inside in the same column;
// one join for every stretch of such columns. Each join counts bits twice;
// Debian builds for the first x86-64, which has no instruction for that, so
// this loop is also built for processors that have one and the program picks
// its variant when it starts (not under ThreadSanitizer, which cannot start a
// program that picks variants).
#if defined(__x86_64__) && !defined(KOL_THREAD_SANITIZER)
[[gnu::target_clones("popcnt", "default")]]
#endif
void AreaLabels::JoinStrip(int strip)
{
    const Word* above = InsideRow(2 * strip - 1);
    const Word* here = InsideRow(2 * strip);
    const Word* startsAbove = starts_.data() + WordIndex(strip - 1, 0);
    const Word* startsHere = starts_.data() + WordIndex(strip, 0);
    const Label* firstAbove = firstLabel_.data() + WordIndex(strip - 1, 0);
    const Label* firstHere = firstLabel_.data() + WordIndex(strip, 0);
    Label* parent = parent_.data();
    Word carry = 0;
    for (int w = 0; w < words_; ++w) {
        const Word touching = above[w] & here[w];
        Word stretches = touching & ~((touching << 1) | carry);
        carry = touching >> 63;
        if (stretches == 0)
            continue;
        const Word upperStarts = startsAbove[w];
        const Word lowerStarts = startsHere[w];
        const Label upperBefore = firstAbove[w] - 1;
        const Label lowerBefore = firstHere[w] - 1;
        for (; stretches != 0; stretches &= stretches - 1) {
            const Word upTo = UpTo(std::countr_zero(stretches));
            Join(parent, upperBefore + std::popcount(upperStarts & upTo),
                 lowerBefore + std::popcount(lowerStarts & upTo));
        }
    }
}

// The strips are taken side by side by the row workers: first their
// intervals, then, once the number of labels before each strip is known,
// their labels. Joins within a block of strips only touch the labels of the
// block, so the blocks are joined side by side too, and then to each other.
// Whatever the order of the joins, every set ends with its smallest label as
// its root.
void AreaLabels::Build(const Raster& raster, Colour marked, const OutlineBits* outline)
{
    // Outline bits of another size would be read as rows they are not.
    assert(outline == nullptr ||
           (outline->width() == raster.width() && outline->height() == raster.height()));
    const bool marks = (marked & 0xFF000000u) == 0 && marked != kOutlineBlack;
    const std::uint64_t generation = outline != nullptr && !marks ? outline->generation() : 0;
    if (generation != 0 && generation == outlineGeneration_ && width_ == raster.width() &&
        height_ == raster.height())
        return;
    // Known again only once the labelling is whole.
    outlineGeneration_ = 0;
    width_ = raster.width();
    height_ = raster.height();
    words_ = (width_ + 63) / 64;
    strips_ = (height_ + 1) / 2;
    marking_ = marks;
    inside_.resize(static_cast<std::size_t>(2) * strips_ * words_);
    starts_.resize(static_cast<std::size_t>(strips_) * words_);
    firstLabel_.resize(starts_.size() + 1);
    hits_.resize(marking_ ? inside_.size() : 0);
    stripFirst_.assign(static_cast<std::size_t>(strips_) + 1, 0);
    RowWorkers& workers = RowWorkers::Shared();
    const int minimum = MinimumStripsPerPart();
    workers.Run(0, strips_, minimum, [&](int first, int end) {
        for (int strip = first; strip < end; ++strip)
            stripFirst_[static_cast<std::size_t>(strip) + 1] =
                FindStripIntervals(raster, strip, outline, ToPixel(marked));
    });
    for (std::size_t strip = 0; strip < static_cast<std::size_t>(strips_); ++strip)
        stripFirst_[strip + 1] += stripFirst_[strip];
    firstLabel_.back() = stripFirst_.back();
    parent_.resize(stripFirst_.back());
    marks_.assign(marking_ ? parent_.size() : 0, 0);
    workers.Run(0, strips_, minimum, [&](int first, int end) {
        for (int strip = first; strip < end; ++strip)
            NumberStrip(strip, stripFirst_[static_cast<std::size_t>(strip)]);
    });
    JoinStrips(workers, minimum);
    outlineGeneration_ = generation;
}

void AreaLabels::JoinStrips(RowWorkers& workers, int minimumStrips)
{
    constexpr int kMostBlocks = 64;
    const int blockStrips = std::max(minimumStrips, (strips_ + kMostBlocks - 1) / kMostBlocks);
    const int blocks = (strips_ + blockStrips - 1) / blockStrips;
    workers.Run(0, blocks, 1, [&](int first, int end) {
        for (int block = first; block < end; ++block) {
            const int last = std::min((block + 1) * blockStrips, strips_);
            for (int strip = block * blockStrips + 1; strip < last; ++strip)
                JoinStrip(strip);
        }
    });
    // Then neighbouring groups of blocks are joined pairwise, the groups
    // doubling at each step; the pairs of a step touch labels of their own.
    for (int group = 1; group < blocks; group *= 2) {
        workers.Run(0, (blocks + 2 * group - 1) / (2 * group), 1, [&](int first, int end) {
            for (int pair = first; pair < end; ++pair) {
                const int block = (2 * pair + 1) * group;
                if (block < blocks)
                    JoinStrip(block * blockStrips);
            }
        });
    }
}

AreaLabels::Label AreaLabels::AreaAt(int x, int y)
{
    // An outline pixel has no area: its column would be counted to the
    // interval beside it, and that area painted instead.
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    assert((InsideRow(y)[x >> 6] >> (x & 63)) & 1);
    return Find(LabelAt(y / 2, x));
}

// Every label's parent is at most the label, so one pass in label order
// points every label at its root.
void AreaLabels::Flatten()
{
    for (Label& parent : parent_)
        parent = parent_[parent];
}

// The labels are flattened (see Flatten) and those of the area counted in
// one pass.
void AreaLabels::PaintArea(Raster& raster, Label area, Colour fill, xor_rows::Words* difference)
{
    assert(area < parent_.size());
    const std::size_t count = parent_.size();
    chosenBefore_.resize(count + 1);
    chosenBefore_[0] = 0;
    for (std::size_t label = 0; label < count; ++label) {
        parent_[label] = parent_[parent_[label]];
        chosenBefore_[label + 1] = chosenBefore_[label] + (parent_[label] == area ? 1 : 0);
    }
    PaintChosen(raster, ToPixel(fill), difference);
}

void AreaLabels::PaintMarkedAreas(Raster& raster, Colour fill, xor_rows::Words* difference)
{
    if (!marking_)
        return;
    Flatten();
    for (std::size_t label = 0; label < parent_.size(); ++label)
        marks_[parent_[label]] |= marks_[label];
    const std::size_t count = parent_.size();
    chosenBefore_.resize(count + 1);
    chosenBefore_[0] = 0;
    for (std::size_t label = 0; label < count; ++label)
        chosenBefore_[label + 1] = chosenBefore_[label] + (marks_[parent_[label]] != 0 ? 1 : 0);
    PaintChosen(raster, ToPixel(fill), difference);
}

// The columns of one word of a strip whose intervals are painted. A word
// whose intervals are all painted, or none, is told by two counts.
std::uint64_t AreaLabels::ChosenColumns(int strip, int word) const
{
    const std::size_t i = WordIndex(strip, word);
    const Word inside = InsideRow(2 * strip)[word] | InsideRow(2 * strip + 1)[word];
    if (inside == 0)
        return 0;
    // Every start is inside, so the first inside column starts an interval
    // or carries on the one from the word before, and the last one lies in
    // the word's last interval.
    const int firstColumn = std::countr_zero(inside);
    const Label first = firstLabel_[i] - 1 + ((starts_[i] >> firstColumn) & 1);
    const Label last = firstLabel_[i + 1] - 1;
    const Label chosen = chosenBefore_[last + 1] - chosenBefore_[first];
    if (chosen == 0)
        return 0;
    if (chosen == last - first + 1)
        return kAll;
    Word columns = 0;
    ForEachPiece(starts_[i], firstLabel_[i], [&](Label label, Word piece) {
        if ((piece & inside) != 0 && chosenBefore_[label + 1] != chosenBefore_[label])
            columns |= piece;
    });
    return columns;
}

// Paints the intervals chosen, as chosenBefore_ counts them. The strips are
// painted side by side by the row workers, each part its rows one after the
// other, in memory order; with a difference, each part codes its rows into
// words of its own, joined in row order.
void AreaLabels::PaintChosen(Raster& raster, Pixel fill, xor_rows::Words* difference)
{
    // The strips are painted by the labelled size, whatever the raster's.
    assert(raster.width() == width_ && raster.height() == height_);
    // The parts write their own rows through one pointer; all rows count as
    // written.
    Pixel* const pixels = raster.data();
    RowWorkers& workers = RowWorkers::Shared();
    if (difference == nullptr) {
        workers.Run(0, strips_, MinimumStripsPerPart(), [&](int first, int end) {
            std::vector<Word> columns(static_cast<std::size_t>(words_));
            for (int strip = first; strip < end; ++strip)
                PaintStrip(pixels, strip, fill, columns.data());
        });
        return;
    }
    xor_rows::AppendShared(
        workers, 0, strips_, MinimumStripsPerPart(),
        [&](int first, int end, xor_rows::Words& words) {
            std::vector<Word> columns(static_cast<std::size_t>(2 * words_));
            for (int strip = first; strip < end; ++strip)
                PaintStripCoded(pixels, strip, fill, columns.data(), columns.data() + words_,
                                words);
        },
        *difference);
}

// Paints the chosen intervals of one strip; `columns` holds a word a word of
// the strip.
void AreaLabels::PaintStrip(Pixel* pixels, int strip, Pixel fill, Word* columns) const
{
    for (int w = 0; w < words_; ++w)
        columns[w] = ChosenColumns(strip, w);
    for (int y = 2 * strip; y < std::min(2 * strip + 2, height_); ++y) {
        const Word* inside = InsideRow(y);
        Pixel* row = pixels + static_cast<std::size_t>(y) * width_;
        for (int w = 0; w < words_; ++w) {
            const Word bits = inside[w] & columns[w];
            const int count = std::min(64, width_ - 64 * w);
            if (bits == 0)
                continue;
            PaintBits(row + 64 * w, bits, count, fill, columns[w] == kAll);
        }
    }
}

// The same, coding the rows that change into `difference`; `bits` holds a
// word a word of a row.
void AreaLabels::PaintStripCoded(Pixel* pixels, int strip, Pixel fill, Word* columns, Word* bits,
                                 xor_rows::Words& difference) const
{
    for (int w = 0; w < words_; ++w)
        columns[w] = ChosenColumns(strip, w);
    for (int y = 2 * strip; y < std::min(2 * strip + 2, height_); ++y) {
        const Word* inside = InsideRow(y);
        for (int w = 0; w < words_; ++w)
            bits[w] = inside[w] & columns[w];
        xor_rows::PaintRow(y, pixels + static_cast<std::size_t>(y) * width_, bits, width_, fill,
                           difference);
    }
}

// Parts of the shared work hold at least this many pixels, so that a small
// picture is done by the calling thread alone.
int AreaLabels::MinimumStripsPerPart() const
{
    constexpr int kPixelsPerPart = 16384;
    return std::max(1, kPixelsPerPart / std::max(2 * width_, 1));
}

} // namespace kol
