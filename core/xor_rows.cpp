#include "xor_rows.h"

#include "fill_pixels.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kol::xor_rows {
namespace {

constexpr int kGroup = 32;

// Runs of at least this many equal values are coded as one entry of two
// words; shorter ones go into literal entries.
constexpr std::uint32_t kMinRun = 3;

// The number of set bits. std::popcount is a library call on processors
// without a popcount instruction, which the baseline x86-64 is.
inline int BitCount(std::uint32_t v)
{
    v = v - ((v >> 1) & 0x55555555u);
    v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
    return static_cast<int>((((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

int MaskWords(int width)
{
    return (width + kGroup - 1) / kGroup;
}

int SummaryWords(int width)
{
    return (MaskWords(width) + kGroup - 1) / kGroup;
}

// Appends values as run and literal entries.
class RunWriter {
public:
    explicit RunWriter(Words& out) : out_(out) {}
    ~RunWriter() { Flush(); }

    void Add(std::uint32_t v, std::uint32_t n = 1)
    {
        if (count_ != 0 && v == value_) {
            count_ += n;
            return;
        }
        Flush();
        value_ = v;
        count_ = n;
    }

    // The value of the run being added, if any.
    bool InRun() const { return count_ != 0; }
    std::uint32_t RunValue() const { return value_; }
    // Adds n more values of the run being added.
    void AddToRun(std::uint32_t n) { count_ += n; }

    void Flush()
    {
        if (count_ == 0)
            return;
        if (count_ >= kMinRun) {
            literalHead_ = kNone;
            out_.insert(out_.end(), {count_, value_});
        } else {
            if (literalHead_ == kNone) {
                literalHead_ = out_.size();
                out_.push_back(kLiteral);
            }
            out_.insert(out_.end(), count_, value_);
            out_[literalHead_] += count_;
        }
        count_ = 0;
    }

private:
    static constexpr std::size_t kNone = ~std::size_t{0};
    Words& out_;
    std::size_t literalHead_ = kNone;
    std::uint32_t value_ = 0;
    std::uint32_t count_ = 0;
};

// Reads the values of run and literal entries in order.
class RunReader {
public:
    explicit RunReader(const std::uint32_t* p) : p_(p) {}

    std::uint32_t Next()
    {
        if (left_ == 0) {
            const std::uint32_t entry = *p_++;
            literal_ = (entry & kLiteral) != 0;
            left_ = entry & ~kLiteral;
            if (!literal_)
                value_ = *p_++;
        }
        --left_;
        return literal_ ? *p_++ : value_;
    }

    // Whether the next n values are all one value (then taken, and the
    // value returned in `v`).
    bool NextRun(std::uint32_t n, std::uint32_t& v)
    {
        if (left_ == 0 && (*p_ & kLiteral) == 0) {
            left_ = *p_++;
            value_ = *p_++;
            literal_ = false;
        }
        if (literal_ || left_ < n)
            return false;
        left_ -= n;
        v = value_;
        return true;
    }

    // How many of the next values are one run, returned in `v`, without
    // taking them (none inside a literal entry). Some value must be left.
    std::uint32_t RunLeft(std::uint32_t& v)
    {
        if (left_ == 0 && (*p_ & kLiteral) == 0) {
            left_ = *p_++;
            value_ = *p_++;
            literal_ = false;
        }
        v = value_;
        return literal_ ? 0 : left_;
    }
    // Takes n values of the run at hand.
    void TakeFromRun(std::uint32_t n) { left_ -= n; }

private:
    const std::uint32_t* p_;
    std::uint32_t left_ = 0;
    std::uint32_t value_ = 0;
    bool literal_ = false;
};

// The XOR values of two rows, or of a row and one value. A whole group of
// them is compared with one value at once where the processor has vector
// compares (SSE2, which every x86-64 has), pixel by pixel elsewhere.
struct TwoRows {
    const Pixel* a;
    const Pixel* b;
    std::uint32_t operator()(int x) const { return a[x] ^ b[x]; }
#if defined(__SSE2__)
    __m128i Four(int x) const
    {
        return _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x)),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x)));
    }
#endif
};

struct RowAndValue {
    const Pixel* a;
    Pixel value;
    std::uint32_t operator()(int x) const { return a[x] ^ value; }
#if defined(__SSE2__)
    __m128i Four(int x) const
    {
        return _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x)),
                             _mm_set1_epi32(static_cast<int>(value)));
    }
#endif
};

// The bits of the pixels of a whole group whose XOR value equals v.
template <class Source> std::uint32_t GroupEqualBits(const Source& at, int first, std::uint32_t v)
{
    std::uint32_t bits = 0;
#if defined(__SSE2__)
    const __m128i value = _mm_set1_epi32(static_cast<int>(v));
    for (int k = 0; k < kGroup; k += 4) {
        const __m128i equal = _mm_cmpeq_epi32(at.Four(first + k), value);
        bits |= static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(equal))) << k;
    }
#else
    for (int k = 0; k < kGroup; ++k)
        bits |= static_cast<std::uint32_t>(at(first + k) == v) << k;
#endif
    return bits;
}

// The bits of the pixels of one group whose XOR is not zero.
template <class Source> std::uint32_t GroupBits(const Source& at, int first, int count)
{
    if (count == kGroup)
        return ~GroupEqualBits(at, first, 0);
    std::uint32_t bits = 0;
    for (int k = 0; k < count; ++k)
        bits |= static_cast<std::uint32_t>(at(first + k) != 0) << k;
    return bits;
}

// Appends the summary and the mask words of the XOR values at(0) ..
// at(width - 1) that are not zero (see the header); returns how many values
// are not zero.
template <class Source> std::size_t AppendMask(int width, const Source& at, Words& out)
{
    const std::size_t summary = out.size();
    out.resize(summary + SummaryWords(width), 0);
    std::size_t changed = 0;
    for (int g = 0, first = 0; first < width; ++g, first += kGroup) {
        const std::uint32_t bits = GroupBits(at, first, std::min(kGroup, width - first));
        if (bits == 0)
            continue;
        out[summary + g / kGroup] |= 1u << (g % kGroup);
        out.push_back(bits);
        changed += static_cast<std::size_t>(BitCount(bits));
    }
    return changed;
}

// Appends the values of the set bits of the mask that starts at out[summary],
// in pixel order, as run and literal entries.
template <class Source>
void AppendMaskedValues(int width, const Source& at, std::size_t summary, Words& out)
{
    const int summaryWords = SummaryWords(width);
    RunWriter values(out);
    std::size_t m = summary + summaryWords;
    for (int s = 0; s < summaryWords; ++s) {
        std::uint32_t groups = out[summary + s];
        while (groups != 0) {
            const int g = s * kGroup + std::countr_zero(groups);
            groups &= groups - 1;
            std::uint32_t bits = out[m++];
            // The set pixels of a whole group that all go on with the run at
            // hand are added at once.
            if ((g + 1) * kGroup <= width && values.InRun() &&
                (GroupEqualBits(at, g * kGroup, values.RunValue()) & bits) == bits) {
                values.AddToRun(static_cast<std::uint32_t>(BitCount(bits)));
                continue;
            }
            while (bits != 0) {
                values.Add(at(g * kGroup + std::countr_zero(bits)));
                bits &= bits - 1;
            }
        }
    }
}

// Codes the XOR values at(0) .. at(width - 1): the mask in a first pass,
// then the values of its set bits; plain when that would be longer.
template <class Source> bool Append(int width, const Source& at, Words& out)
{
    const std::size_t head = out.size();
    out.push_back(kMasked);
    if (AppendMask(width, at, out) == 0) {
        out.resize(head);
        return false;
    }
    AppendMaskedValues(width, at, head + 1, out);
    if (out.size() - head > static_cast<std::size_t>(width) + 1) {
        out.resize(head);
        out.push_back(kPlain);
        for (int x = 0; x < width; ++x)
            out.push_back(at(x));
    }
    return true;
}

// XORs v into the pixels of a whole group whose bits are set.
void XorSetPixels(Pixel* p, std::uint32_t bits, std::uint32_t v)
{
#if defined(__SSE2__)
    if (bits == ~0u) {
        const __m128i value = _mm_set1_epi32(static_cast<int>(v));
        for (int k = 0; k < kGroup; k += 4) {
            __m128i* at = reinterpret_cast<__m128i*>(p + k);
            _mm_storeu_si128(at, _mm_xor_si128(_mm_loadu_si128(at), value));
        }
        return;
    }
    const __m128i lanes = _mm_set_epi32(8, 4, 2, 1);
    const __m128i value = _mm_set1_epi32(static_cast<int>(v));
    for (int k = 0; k < kGroup; k += 4) {
        const __m128i four = _mm_set1_epi32(static_cast<int>((bits >> k) & 0xF));
        const __m128i set = _mm_cmpeq_epi32(_mm_and_si128(four, lanes), lanes);
        __m128i* at = reinterpret_cast<__m128i*>(p + k);
        _mm_storeu_si128(at, _mm_xor_si128(_mm_loadu_si128(at), _mm_and_si128(set, value)));
    }
#else
    for (int k = 0; k < kGroup; ++k)
        p[k] ^= v & (0u - ((bits >> k) & 1u));
#endif
}

// The summary, mask and values of a masked coded row, read group by group.
struct MaskedReader {
    MaskedReader(const std::uint32_t* code, int width)
        : summary(code + 1), mask(summary + SummaryWords(width)), values(ValuesStart(width))
    {
    }

    const std::uint32_t* summary;
    const std::uint32_t* mask; // the mask word of the next group that has one
    RunReader values;

private:
    const std::uint32_t* ValuesStart(int width) const
    {
        int maskCount = 0;
        for (int s = 0; s < SummaryWords(width); ++s)
            maskCount += BitCount(summary[s]);
        return mask + maskCount;
    }
};

// The XOR of one group of two masked rows: a's values on the bits ma, b's
// on mb. Adds the values that are not zero to `out` in pixel order and
// returns their bits. A group whose values on each side are one run (a
// colour poured over an area, a base row of one colour between outlines)
// takes a few steps whatever its bits.
std::uint32_t CombineGroup(std::uint32_t ma, std::uint32_t mb, RunReader& a, RunReader& b,
                           RunWriter& out)
{
    const auto na = static_cast<std::uint32_t>(BitCount(ma));
    const auto nb = static_cast<std::uint32_t>(BitCount(mb));
    std::uint32_t va = 0;
    std::uint32_t vb = 0;
    const bool aOne = na == 0 || a.NextRun(na, va);
    const bool bOne = nb == 0 || b.NextRun(nb, vb);
    if (aOne && bOne) {
        const std::uint32_t bits = (ma ^ mb) | (va != vb ? ma & mb : 0);
        if (bits == 0)
            return 0;
        const auto n = static_cast<std::uint32_t>(BitCount(bits));
        if (ma == mb)
            out.Add(va ^ vb, n);
        else if ((bits & mb) == 0)
            out.Add(va, n);
        else if ((bits & ma) == 0)
            out.Add(vb, n);
        else
            for (std::uint32_t rest = bits; rest != 0; rest &= rest - 1) {
                const std::uint32_t one = rest & (0u - rest);
                out.Add(((ma & one) != 0 ? va : 0) ^ ((mb & one) != 0 ? vb : 0));
            }
        return bits;
    }
    std::uint32_t bits = 0;
    for (std::uint32_t rest = ma | mb; rest != 0; rest &= rest - 1) {
        const std::uint32_t one = rest & (0u - rest);
        const std::uint32_t x = (ma & one) == 0 ? 0 : aOne ? va : a.Next();
        const std::uint32_t y = (mb & one) == 0 ? 0 : bOne ? vb : b.Next();
        if (x != y) {
            bits |= one;
            out.Add(x ^ y);
        }
    }
    return bits;
}

// Builds a masked coded row group by group in one pass, for codes whose
// mask and values are found together: the mask words go into room kept for
// them after the summary, the values after that room, and what is left of
// the room is taken out at the end.
class MaskedBuilder {
public:
    MaskedBuilder(Words& out, int width, std::size_t room)
        : out_(out), head_(out.size()), width_(width), values_(out)
    {
        out.push_back(kMasked);
        summary_ = out.size();
        out.resize(summary_ + SummaryWords(width), 0);
        masks_ = out.size();
        room_ = room;
        out.resize(masks_ + room);
    }

    RunWriter& values() { return values_; }

    // Group g (in increasing order) has the values of these bits, already
    // added to values().
    void AddGroup(int g, std::uint32_t bits)
    {
        out_[summary_ + g / kGroup] |= 1u << (g % kGroup);
        out_[masks_ + kept_++] = bits;
    }

    // Ends the row; false, taking it out again, when no group was added. A
    // row longer than its plain form is made plain.
    bool Finish()
    {
        values_.Flush();
        if (kept_ == 0) {
            out_.resize(head_);
            return false;
        }
        out_.erase(out_.begin() + static_cast<std::ptrdiff_t>(masks_ + kept_),
                   out_.begin() + static_cast<std::ptrdiff_t>(masks_ + room_));
        if (out_.size() - head_ > static_cast<std::size_t>(width_) + 1)
            MakePlain();
        return true;
    }

private:
    void MakePlain()
    {
        std::vector<Pixel> row(static_cast<std::size_t>(width_), 0);
        XorInto(out_.data() + head_, out_.size() - head_, row.data(), width_);
        out_.resize(head_);
        out_.push_back(kPlain);
        out_.insert(out_.end(), row.begin(), row.end());
    }

    Words& out_;
    std::size_t head_;
    int width_;
    std::size_t summary_ = 0;
    std::size_t masks_ = 0;
    std::size_t room_ = 0;
    std::size_t kept_ = 0;
    RunWriter values_;
};

// The stretch of groups from group k of a summary word on that both rows
// have whole and within one run each (the inside of a large area, in a base
// row and in a fill's change) is combined at once; returns how many groups
// it took, none when group k is no such group. `both` holds the groups of
// the summary word that both rows have, `first` is the word's first group.
int CombineFullGroups(std::uint32_t both, int k, MaskedReader& a, MaskedReader& b, int first,
                      MaskedBuilder& out)
{
    if (((both >> k) & 1) == 0 || *a.mask != ~0u || *b.mask != ~0u)
        return 0;
    std::uint32_t va = 0;
    std::uint32_t vb = 0;
    const std::uint32_t left = std::min(a.values.RunLeft(va), b.values.RunLeft(vb));
    int n = 0;
    while (k + n < kGroup && static_cast<std::uint32_t>(n + 1) * kGroup <= left &&
           ((both >> (k + n)) & 1) != 0 && a.mask[n] == ~0u && b.mask[n] == ~0u)
        ++n;
    if (n == 0)
        return 0;
    const auto values = static_cast<std::uint32_t>(n) * kGroup;
    a.mask += n;
    b.mask += n;
    a.values.TakeFromRun(values);
    b.values.TakeFromRun(values);
    if (va != vb) {
        out.values().Add(va ^ vb, values);
        for (int i = 0; i < n; ++i)
            out.AddGroup(first + k + i, ~0u);
    }
    return n;
}

// The XOR of two coded rows through their pixels, for rows kept plain.
bool AppendCombinedPixels(const std::uint32_t* a, std::size_t countA, const std::uint32_t* b,
                          std::size_t countB, int width, Words& out)
{
    std::vector<Pixel> row(static_cast<std::size_t>(width), 0);
    XorInto(a, countA, row.data(), width);
    XorInto(b, countB, row.data(), width);
    return Append(width, RowAndValue{row.data(), 0}, out);
}

// Whether the 64 pixels from p all hold v: one pass of XORs, four pixels
// at a time with SSE2.
bool AllEqual64(const Pixel* p, Pixel v)
{
#if defined(__SSE2__)
    const __m128i value = _mm_set1_epi32(static_cast<int>(v));
    __m128i differ = _mm_setzero_si128();
    for (int k = 0; k < 64; k += 4)
        differ = _mm_or_si128(
            differ, _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k)), value));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(differ, _mm_setzero_si128())) == 0xFFFF;
#else
    Pixel differ = 0;
    for (int k = 0; k < 64; ++k)
        differ |= p[k] ^ v;
    return differ == 0;
#endif
}

// The bits of the pixels p[0..count-1] that hold v.
std::uint32_t EqualBits32(const Pixel* p, int count, Pixel v)
{
    if (count == kGroup)
        return GroupEqualBits(RowAndValue{p, v}, 0, 0);
    std::uint32_t bits = 0;
    for (int k = 0; k < count; ++k)
        bits |= static_cast<std::uint32_t>(p[k] == v) << k;
    return bits;
}

// The bits of the 32 pixels from p that hold v, and of those that hold w,
// in one pass over them: with SSE2 sixteen pixels are compared at once and
// their results packed down to a byte each.
void TwoEqualBits32(const Pixel* p, Pixel v, Pixel w, std::uint32_t& vBits, std::uint32_t& wBits)
{
#if defined(__SSE2__)
    const __m128i vs = _mm_set1_epi32(static_cast<int>(v));
    const __m128i ws = _mm_set1_epi32(static_cast<int>(w));
    vBits = 0;
    wBits = 0;
    for (int half = 0; half < 2; ++half) {
        const __m128i* q = reinterpret_cast<const __m128i*>(p + 16 * half);
        const __m128i a = _mm_loadu_si128(q);
        const __m128i b = _mm_loadu_si128(q + 1);
        const __m128i c = _mm_loadu_si128(q + 2);
        const __m128i d = _mm_loadu_si128(q + 3);
        auto sixteen = [&](__m128i x) {
            const __m128i low = _mm_packs_epi32(_mm_cmpeq_epi32(a, x), _mm_cmpeq_epi32(b, x));
            const __m128i high = _mm_packs_epi32(_mm_cmpeq_epi32(c, x), _mm_cmpeq_epi32(d, x));
            return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
        };
        vBits |= sixteen(vs) << (16 * half);
        wBits |= sixteen(ws) << (16 * half);
    }
#else
    vBits = EqualBits32(p, kGroup, v);
    wBits = EqualBits32(p, kGroup, w);
#endif
}

// Writes `fill` over the 32 pixels from p whose bits are set, four pixels
// at a time, each step a select between the pixel and the fill.
void BlendGroup(Pixel* p, std::uint32_t bits, Pixel fill)
{
#if defined(__SSE2__)
    const __m128i lanes = _mm_set_epi32(8, 4, 2, 1);
    const __m128i value = _mm_set1_epi32(static_cast<int>(fill));
    for (int k = 0; k < kGroup; k += 4) {
        const __m128i four = _mm_set1_epi32(static_cast<int>((bits >> k) & 0xF));
        const __m128i set = _mm_cmpeq_epi32(_mm_and_si128(four, lanes), lanes);
        __m128i* at = reinterpret_cast<__m128i*>(p + k);
        _mm_storeu_si128(at, _mm_or_si128(_mm_andnot_si128(set, _mm_loadu_si128(at)),
                                          _mm_and_si128(set, value)));
    }
#else
    for (std::uint32_t rest = bits; rest != 0; rest &= rest - 1)
        p[std::countr_zero(rest)] = fill;
#endif
}

// Codes and paints one group of a paint: the pixels of `set` that do not
// hold the fill yet change, and their values (old XOR fill) are added in
// pixel order; returns their bits.
std::uint32_t PaintGroup(Pixel* p, int count, std::uint32_t set, Pixel fill, RunWriter& values)
{
    if (count < kGroup) {
        const std::uint32_t changed = set & ~EqualBits32(p, count, fill);
        for (std::uint32_t rest = changed; rest != 0; rest &= rest - 1) {
            Pixel& pixel = p[std::countr_zero(rest)];
            values.Add(pixel ^ fill);
            pixel = fill;
        }
        return changed;
    }
    // The pixels that go on with the run of values at hand: those whose old
    // colour XOR the fill is its value.
    const bool inRun = values.InRun();
    std::uint32_t holdFill = 0;
    std::uint32_t goOn = 0;
    TwoEqualBits32(p, fill, inRun ? values.RunValue() ^ fill : fill, holdFill, goOn);
    const std::uint32_t changed = set & ~holdFill;
    if (changed == 0)
        return 0;
    if (inRun && (goOn & changed) == changed) {
        values.AddToRun(static_cast<std::uint32_t>(BitCount(changed)));
    } else {
        for (std::uint32_t rest = changed; rest != 0; rest &= rest - 1)
            values.Add(p[std::countr_zero(rest)] ^ fill);
    }
    if (changed == ~0u)
        FillPixels(p, kGroup, fill);
    else
        BlendGroup(p, changed, fill);
    return changed;
}

} // namespace

bool AppendXor(const Pixel* a, const Pixel* b, int width, Words& out)
{
    if (std::memcmp(a, b, static_cast<std::size_t>(width) * sizeof(Pixel)) == 0)
        return false;
    return Append(width, TwoRows{a, b}, out);
}

bool AppendXorWith(const Pixel* a, Pixel value, int width, Words& out)
{
    return Append(width, RowAndValue{a, value}, out);
}

void XorInto(const std::uint32_t* code, std::size_t count, Pixel* row, int width)
{
    if (count == 0)
        return;
    if (code[0] == kPlain) {
        // A row coded for another width would be read past its end.
        assert(count == static_cast<std::size_t>(width) + 1);
        for (int x = 0; x < width; ++x)
            row[x] ^= code[1 + x];
        return;
    }
    const int summaryWords = SummaryWords(width);
    const std::uint32_t* summary = code + 1;
    const std::uint32_t* mask = summary + summaryWords;
    int maskCount = 0;
    for (int s = 0; s < summaryWords; ++s)
        maskCount += BitCount(summary[s]);
    RunReader values(mask + maskCount);
    for (int s = 0; s < summaryWords; ++s) {
        std::uint32_t words = summary[s];
        while (words != 0) {
            const int g = s * kGroup + std::countr_zero(words);
            words &= words - 1;
            Pixel* p = row + g * kGroup;
            std::uint32_t bits = *mask++;
            std::uint32_t v;
            // The set bits of a whole group within one run are XORed at once.
            if ((g + 1) * kGroup <= width &&
                values.NextRun(static_cast<std::uint32_t>(BitCount(bits)), v)) {
                XorSetPixels(p, bits, v);
                continue;
            }
            while (bits != 0) {
                p[std::countr_zero(bits)] ^= values.Next();
                bits &= bits - 1;
            }
        }
    }
}

bool AppendCombined(const std::uint32_t* a, std::size_t countA, const std::uint32_t* b,
                    std::size_t countB, int width, Words& out)
{
    if (countA == 0 || countB == 0) {
        if (countA == 0 && countB == 0)
            return false;
        const std::uint32_t* other = countA == 0 ? b : a;
        out.insert(out.end(), other, other + (countA == 0 ? countB : countA));
        return true;
    }
    if (a[0] == kPlain || b[0] == kPlain)
        return AppendCombinedPixels(a, countA, b, countB, width, out);
    const int summaryWords = SummaryWords(width);
    MaskedReader ra(a, width);
    MaskedReader rb(b, width);
    std::size_t room = 0;
    for (int s = 0; s < summaryWords; ++s)
        room += static_cast<std::size_t>(BitCount(ra.summary[s] | rb.summary[s]));
    MaskedBuilder code(out, width, room);
    for (int s = 0; s < summaryWords; ++s) {
        const std::uint32_t sa = ra.summary[s];
        const std::uint32_t sb = rb.summary[s];
        std::uint32_t groups = sa | sb;
        while (groups != 0) {
            const int k = std::countr_zero(groups);
            const int taken = CombineFullGroups(sa & sb, k, ra, rb, s * kGroup, code);
            if (taken > 0) {
                groups &= taken + k >= kGroup ? 0 : ~0u << (taken + k);
                continue;
            }
            const std::uint32_t one = 1u << k;
            groups &= groups - 1;
            const std::uint32_t ma = (sa & one) != 0 ? *ra.mask++ : 0;
            const std::uint32_t mb = (sb & one) != 0 ? *rb.mask++ : 0;
            const std::uint32_t bits = CombineGroup(ma, mb, ra.values, rb.values, code.values());
            if (bits != 0)
                code.AddGroup(s * kGroup + k, bits);
        }
    }
    return code.Finish();
}

// One pass over the row: a word of 64 pixels all set and all of one colour
// (the inside of a large area) is told by one comparison and painted whole;
// any other is coded and painted a group at a time.
bool PaintAndAppendXor(Pixel* row, const std::uint64_t* bits, int width, Pixel fill, Words& out)
{
    const int words = (width + 63) / 64;
    std::size_t room = 0;
    for (int w = 0; w < words; ++w)
        room += static_cast<std::size_t>((bits[w] & 0xFFFFFFFFu) != 0) + ((bits[w] >> 32) != 0);
    if (room == 0)
        return false;
    MaskedBuilder code(out, width, room);
    RunWriter& values = code.values();
    for (int w = 0; w < words; ++w) {
        const std::uint64_t set = bits[w];
        if (set == 0)
            continue;
        Pixel* p = row + 64 * w;
        const int count = std::min(64, width - 64 * w);
        if (set == ~std::uint64_t{0} && AllEqual64(p, p[0])) {
            if (p[0] != fill) {
                values.Add(p[0] ^ fill, 64);
                code.AddGroup(2 * w, ~0u);
                code.AddGroup(2 * w + 1, ~0u);
                FillPixels(p, 64, fill);
            }
            continue;
        }
        for (int half = 0; half < 2 && 32 * half < count; ++half) {
            const auto part = static_cast<std::uint32_t>(set >> (32 * half));
            if (part == 0)
                continue;
            const std::uint32_t changed =
                PaintGroup(p + 32 * half, std::min(kGroup, count - 32 * half), part, fill, values);
            if (changed != 0)
                code.AddGroup(2 * w + half, changed);
        }
    }
    return code.Finish();
}

void PaintRow(int y, Pixel* row, const std::uint64_t* bits, int width, Pixel fill,
              Words& difference)
{
    const std::size_t head = difference.size();
    difference.insert(difference.end(), {static_cast<std::uint32_t>(y), 0});
    if (!PaintAndAppendXor(row, bits, width, fill, difference)) {
        difference.resize(head);
        return;
    }
    difference[head + 1] = static_cast<std::uint32_t>(difference.size() - head - 2);
}

void AppendRow(int y, const Pixel* a, const Pixel* b, int width, Words& difference)
{
    const std::size_t head = difference.size();
    difference.insert(difference.end(), {static_cast<std::uint32_t>(y), 0});
    if (!AppendXor(a, b, width, difference)) {
        difference.resize(head);
        return;
    }
    difference[head + 1] = static_cast<std::uint32_t>(difference.size() - head - 2);
}

void Apply(const Words& difference, Raster& raster)
{
    const int width = raster.width();
    ForEachRow(difference, [&](int y, const std::uint32_t* code, std::size_t count) {
        XorInto(code, count, raster.row(y), width);
    });
}

void AppendShared(RowWorkers& workers, int begin, int end, int minimumRows,
                  const std::function<void(int, int, Words&)>& part, Words& difference)
{
    constexpr int kMostStretches = 64;
    const int count = end - begin;
    if (count <= 0)
        return;
    const int stretches = std::clamp(count / std::max(minimumRows, 1), 1, kMostStretches);
    if (stretches == 1) {
        part(begin, end, difference);
        return;
    }
    const int stretchRows = (count + stretches - 1) / stretches;
    std::vector<Words> parts(static_cast<std::size_t>(stretches));
    workers.Run(0, stretches, 1, [&](int first, int last) {
        for (int i = first; i < last; ++i) {
            const int top = begin + i * stretchRows;
            if (top < end)
                part(top, std::min(top + stretchRows, end), parts[static_cast<std::size_t>(i)]);
        }
    });
    std::size_t total = difference.size();
    for (const Words& words : parts)
        total += words.size();
    difference.reserve(total);
    for (const Words& words : parts)
        difference.insert(difference.end(), words.begin(), words.end());
}

} // namespace kol::xor_rows
