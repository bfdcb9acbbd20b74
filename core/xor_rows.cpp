#include "xor_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kol::xor_rows {
namespace {

constexpr int kGroup = 32;

// Runs of at least this many equal values are coded as one entry of two
// words; shorter ones go into literal entries.
constexpr std::uint32_t kMinRun = 3;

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

    // Whether the next n values are all one value (then returned in `v`).
    bool NextRun(std::uint32_t n, std::uint32_t& v)
    {
        if (left_ == 0 || literal_ || left_ < n)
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

// The bits of the pixels of one group whose XOR is not zero.
template <class XorAt> std::uint32_t GroupBits(XorAt at, int first, int count)
{
    std::uint32_t bits = 0;
    if (count == kGroup) {
        for (int k = 0; k < kGroup; ++k)
            bits |= static_cast<std::uint32_t>(at(first + k) != 0) << k;
    } else {
        for (int k = 0; k < count; ++k)
            bits |= static_cast<std::uint32_t>(at(first + k) != 0) << k;
    }
    return bits;
}

// Codes the XOR values at(0) .. at(width - 1): the mask in a first pass,
// then the values of its set bits.
template <class XorAt> bool Append(int width, XorAt at, Words& out)
{
    const std::size_t head = out.size();
    const int summaryWords = SummaryWords(width);
    out.push_back(kMasked);
    out.resize(out.size() + summaryWords, 0);
    std::size_t changed = 0;
    for (int g = 0, first = 0; first < width; ++g, first += kGroup) {
        const std::uint32_t bits = GroupBits(at, first, std::min(kGroup, width - first));
        if (bits == 0)
            continue;
        out[head + 1 + g / kGroup] |= 1u << (g % kGroup);
        out.push_back(bits);
        changed += static_cast<std::size_t>(std::popcount(bits));
    }
    if (changed == 0) {
        out.resize(head);
        return false;
    }
    {
        RunWriter values(out);
        std::size_t m = head + 1 + summaryWords;
        for (int s = 0; s < summaryWords; ++s) {
            std::uint32_t summary = out[head + 1 + s];
            while (summary != 0) {
                const int g = s * kGroup + std::countr_zero(summary);
                summary &= summary - 1;
                std::uint32_t bits = out[m++];
                while (bits != 0) {
                    values.Add(at(g * kGroup + std::countr_zero(bits)));
                    bits &= bits - 1;
                }
            }
        }
    }
    if (out.size() - head > static_cast<std::size_t>(width) + 1) {
        out.resize(head);
        out.push_back(kPlain);
        for (int x = 0; x < width; ++x)
            out.push_back(at(x));
    }
    return true;
}

} // namespace

bool AppendXor(const Pixel* a, const Pixel* b, int width, Words& out)
{
    if (std::memcmp(a, b, static_cast<std::size_t>(width) * sizeof(Pixel)) == 0)
        return false;
    return Append(
        width, [a, b](int x) { return a[x] ^ b[x]; }, out);
}

bool AppendXorWith(const Pixel* a, Pixel value, int width, Words& out)
{
    return Append(
        width, [a, value](int x) { return a[x] ^ value; }, out);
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
        maskCount += std::popcount(summary[s]);
    RunReader values(mask + maskCount);
    for (int s = 0; s < summaryWords; ++s) {
        std::uint32_t words = summary[s];
        while (words != 0) {
            const int g = s * kGroup + std::countr_zero(words);
            words &= words - 1;
            Pixel* p = row + g * kGroup;
            std::uint32_t bits = *mask++;
            std::uint32_t v;
            if (bits == ~0u && values.NextRun(kGroup, v)) {
                for (int k = 0; k < kGroup; ++k)
                    p[k] ^= v;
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
