#include "xor_rows.h"

#include <algorithm>
#include <bit>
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

    void Add(std::uint32_t v)
    {
        if (count_ != 0 && v == value_) {
            ++count_;
            return;
        }
        Flush();
        value_ = v;
        count_ = 1;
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

} // namespace kol::xor_rows
