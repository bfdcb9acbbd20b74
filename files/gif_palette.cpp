/*
 * Gives each pixel of a raster an index into a palette of at most 256 colours. The first try
 * collects the distinct colours and gives up at the 257th; if it succeeds, the palette is exact.
 * Otherwise the pixels are counted into a histogram of coarse colour bins, which is cut into at
 * most 255 boxes; each box gives one mean colour, and entry 0 is kept for black. Both ways ignore
 * the top byte of a pixel and pad the palette to a power of two.
 */
#include "files/gif_palette.h"

#include <algorithm>
#include <array>

namespace kol {

namespace {

constexpr std::uint32_t kColourMask = 0x00FFFFFF;

PaletteColour PaletteColourOf(std::uint32_t rgb)
{
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

// giflib takes only palettes of a power-of-two size: 1 colour becomes 2, 5 become 8, 200 become
// 256. The added entries are black, and no index refers to them.
void PadPalette(std::vector<PaletteColour>& palette)
{
    std::size_t size = 2;
    while (size < palette.size())
        size *= 2;
    palette.resize(size);
}

// The colours of a picture that has at most 256 of them, found with a small
// open-addressing table keyed by the 0xRRGGBB value.
class ExactColours {
public:
    ExactColours() { keys_.fill(kEmpty); }

    // The index of the colour, or -1 when it would be the 257th.
    int IndexOf(std::uint32_t rgb)
    {
        std::uint32_t slot = (rgb * 0x9E3779B1u) >> (32 - kSlotBits);
        // Ends without a counter, because at most 256 of the 1024 slots are ever filled.
        while (keys_[slot] != kEmpty) {
            if (keys_[slot] == rgb)
                return indices_[slot];
            slot = (slot + 1) & (kSlots - 1);
        }
        // Tested after the search, so a full palette still finds its known colours. A new index is
        // at most 255 and fits a byte.
        if (palette_.size() == 256)
            return -1;
        keys_[slot] = rgb;
        indices_[slot] = static_cast<std::uint8_t>(palette_.size());
        palette_.push_back(PaletteColourOf(rgb));
        return indices_[slot];
    }

    std::vector<PaletteColour> TakePalette() { return std::move(palette_); }

private:
    static constexpr int kSlotBits = 10;
    static constexpr std::uint32_t kSlots = 1u << kSlotBits;
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;

    std::array<std::uint32_t, kSlots> keys_{};
    std::array<std::uint8_t, kSlots> indices_{};
    std::vector<PaletteColour> palette_;
};

bool IndexExactly(const Raster& raster, IndexedPicture& out)
{
    ExactColours colours;
    out.indices.resize(raster.pixelCount());
    std::uint8_t* index = out.indices.data();
    // A value no masked pixel has, so the first pixel is looked up; after that a run of one colour
    // costs one lookup.
    std::uint32_t lastRgb = 0xFFFFFFFF;
    std::uint8_t lastIndex = 0;
    const Pixel* pixel = raster.data();
    for (std::size_t i = 0; i < raster.pixelCount(); ++i) {
        const std::uint32_t rgb = pixel[i] & kColourMask;
        if (rgb != lastRgb) {
            const int found = colours.IndexOf(rgb);
            if (found < 0)
                return false;
            lastRgb = rgb;
            lastIndex = static_cast<std::uint8_t>(found);
        }
        index[i] = lastIndex;
    }
    out.palette = colours.TakePalette();
    PadPalette(out.palette);
    out.exact = true;
    return true;
}

// Median cut over a histogram of 5 bits per channel. Each bin keeps the sums
// of the exact colours that fell into it, so a box holding one flat colour
// gets that colour back exactly.
constexpr int kBinBits = 5;
constexpr int kBinsPerAxis = 1 << kBinBits;
constexpr int kBinCount = kBinsPerAxis * kBinsPerAxis * kBinsPerAxis;

// Keeps the top 5 bits of each channel: 0xFF8040 gives 31, 16 and 8, thus bin 31 * 1024 + 16 * 32
// + 8 = 32264. BinAt must use the same layout.
int BinOf(std::uint32_t rgb)
{
    const int r = static_cast<int>((rgb >> 16) & 0xFF) >> (8 - kBinBits);
    const int g = static_cast<int>((rgb >> 8) & 0xFF) >> (8 - kBinBits);
    const int b = static_cast<int>(rgb & 0xFF) >> (8 - kBinBits);
    return (r << (2 * kBinBits)) | (g << kBinBits) | b;
}

int BinAt(const std::array<int, 3>& c)
{
    return (c[0] << (2 * kBinBits)) | (c[1] << kBinBits) | c[2];
}

// The sums have 64 bits because about 16.8 million pixels of value 255 in one bin already fill 32.
struct Histogram {
    std::vector<std::uint64_t> count = std::vector<std::uint64_t>(kBinCount);
    std::vector<std::array<std::uint64_t, 3>> sum =
        std::vector<std::array<std::uint64_t, 3>>(kBinCount);
};

struct Box {
    std::array<int, 3> lo{0, 0, 0};
    std::array<int, 3> hi{kBinsPerAxis - 1, kBinsPerAxis - 1, kBinsPerAxis - 1};
    std::uint64_t count = 0;

    bool Splittable() const { return lo != hi; }
};

template <typename Visit> void ForEachBin(const Box& box, Visit visit)
{
    std::array<int, 3> c{};
    for (c[0] = box.lo[0]; c[0] <= box.hi[0]; ++c[0])
        for (c[1] = box.lo[1]; c[1] <= box.hi[1]; ++c[1])
            for (c[2] = box.lo[2]; c[2] <= box.hi[2]; ++c[2])
                visit(c, BinAt(c));
}

// Narrows the box to the bins that hold pixels and counts them.
void Shrink(Box& box, const Histogram& histogram)
{
    Box tight;
    // Inverted limits, so that the first filled bin sets both ends; a box without pixels keeps lo
    // above hi and count 0.
    tight.lo = {kBinsPerAxis, kBinsPerAxis, kBinsPerAxis};
    tight.hi = {-1, -1, -1};
    ForEachBin(box, [&](const std::array<int, 3>& c, int bin) {
        if (histogram.count[bin] == 0)
            return;
        tight.count += histogram.count[bin];
        for (int axis = 0; axis < 3; ++axis) {
            tight.lo[axis] = std::min(tight.lo[axis], c[axis]);
            tight.hi[axis] = std::max(tight.hi[axis], c[axis]);
        }
    });
    box = tight;
}

// Cuts the box across its longest axis where half of its pixels lie on each side.
std::pair<Box, Box> Split(const Box& box, const Histogram& histogram)
{
    int axis = 0;
    for (int a = 1; a < 3; ++a)
        if (box.hi[a] - box.lo[a] > box.hi[axis] - box.lo[axis])
            axis = a;
    std::vector<std::uint64_t> slice(kBinsPerAxis);
    ForEachBin(
        box, [&](const std::array<int, 3>& c, int bin) { slice[c[axis]] += histogram.count[bin]; });
    std::uint64_t below = 0;
    int cut = box.lo[axis];
    // Stops at hi - 1 at the latest, so the second part keeps a slice. A shrunk box has pixels in
    // its first and last slices, so neither part is empty. Slices of 1, 1, 5 and 3 pixels from 0
    // on give cut 2 and parts of 7 and 3 pixels.
    for (; cut < box.hi[axis] - 1; ++cut) {
        below += slice[cut];
        if (below * 2 >= box.count)
            break;
    }
    Box first = box;
    Box second = box;
    first.hi[axis] = cut;
    second.lo[axis] = cut + 1;
    Shrink(first, histogram);
    Shrink(second, histogram);
    return {first, second};
}

std::vector<Box> MedianCut(const Histogram& histogram, std::size_t maxBoxes)
{
    Box all;
    Shrink(all, histogram);
    std::vector<Box> boxes;
    if (all.count == 0)
        return boxes;
    boxes.push_back(all);
    while (boxes.size() < maxBoxes) {
        // Despite its name, this is the box with the most pixels among those of more than one bin.
        auto widest = boxes.end();
        for (auto it = boxes.begin(); it != boxes.end(); ++it)
            if (it->Splittable() && (widest == boxes.end() || it->count > widest->count))
                widest = it;
        if (widest == boxes.end())
            break;
        auto [first, second] = Split(*widest, histogram);
        *widest = first;
        // Comes after the assignment, as push_back may move the boxes and leave widest dangling.
        boxes.push_back(second);
    }
    return boxes;
}

PaletteColour MeanColour(const Box& box, const Histogram& histogram)
{
    std::array<std::uint64_t, 3> sum{0, 0, 0};
    ForEachBin(box, [&](const std::array<int, 3>&, int bin) {
        for (int channel = 0; channel < 3; ++channel)
            sum[channel] += histogram.sum[bin][channel];
    });
    // Rounds to nearest: a sum of 10 over 4 pixels gives (10 + 2) / 4 = 3. The box must hold
    // pixels, which MedianCut ensures.
    const auto mean = [&](int channel) {
        return static_cast<std::uint8_t>((sum[channel] + box.count / 2) / box.count);
    };
    // Pixels 0x000001, 0x000100 and 0x010000 in one box give sums of 1 and means of (1 + 1) / 3 =
    // 0, which would be black.
    PaletteColour colour{mean(0), mean(1), mean(2)};
    // Only outline black may be black; a dark area keeps the palette black.
    if (colour == PaletteColour{})
        colour = {1, 1, 1};
    return colour;
}

void IndexByMedianCut(const Raster& raster, IndexedPicture& out)
{
    Histogram histogram;
    const Pixel* pixel = raster.data();
    for (std::size_t i = 0; i < raster.pixelCount(); ++i) {
        const std::uint32_t rgb = pixel[i] & kColourMask;
        if (rgb == 0)
            continue;
        const int bin = BinOf(rgb);
        ++histogram.count[bin];
        histogram.sum[bin][0] += (rgb >> 16) & 0xFF;
        histogram.sum[bin][1] += (rgb >> 8) & 0xFF;
        histogram.sum[bin][2] += rgb & 0xFF;
    }

    // Entry 0 is outline black; the boxes take the other 255.
    out.palette.assign(1, PaletteColour{});
    std::vector<std::uint8_t> indexOfBin(kBinCount, 0);
    for (const Box& box : MedianCut(histogram, 255)) {
        const auto index = static_cast<std::uint8_t>(out.palette.size());
        out.palette.push_back(MeanColour(box, histogram));
        ForEachBin(box, [&](const std::array<int, 3>&, int bin) { indexOfBin[bin] = index; });
    }
    PadPalette(out.palette);

    out.indices.resize(raster.pixelCount());
    for (std::size_t i = 0; i < raster.pixelCount(); ++i) {
        const std::uint32_t rgb = pixel[i] & kColourMask;
        // Bin 0 also holds near-blacks such as 0x070707, so black is told apart by its exact value
        // before the bin is used.
        out.indices[i] = rgb == 0 ? 0 : indexOfBin[BinOf(rgb)];
    }
    out.exact = false;
}

} // namespace

// A failed exact try leaves indices partly filled; IndexByMedianCut then writes palette, indices
// and exact anew.
IndexedPicture IndexPicture(const Raster& raster)
{
    IndexedPicture out;
    if (!IndexExactly(raster, out))
        IndexByMedianCut(raster, out);
    return out;
}

} // namespace kol
