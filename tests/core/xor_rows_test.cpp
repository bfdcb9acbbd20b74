/*
 * Checks that the exclusive-or of two pixel rows, coded into words, can be applied, combined,
 * built while painting and gathered for a whole picture without losing a pixel. Cases builds pairs
 * of rows at six widths, and RowsOfWidth regroups them by width for the combining and painting
 * tests. AppendXor is the yardstick: one test shows that its code carries either row to the other,
 * and the later ones demand the very same words from AppendCombined and PaintAndAppendXor. The
 * random generators have fixed seeds, so each run sees the same rows.
 */
#include "core/xor_rows.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace kol {
namespace {

using Row = std::vector<Pixel>;

Row Filled(int width, Pixel value)
{
    // Parentheses choose the constructor that takes a count and a value; braces would ask for a
    // row of two pixels.
    return Row(static_cast<std::size_t>(width), value);
}

// Rows that a picture's changes give: a few pixels, a run, every other pixel
// (a comb), scattered pixels of one colour (a maze), all different (noise),
// at widths that do and do not fill the last word of the mask.
struct RowCase {
    // Begins with the kind of change and ends with the width. The size test picks its rows by that
    // beginning, so a renamed kind would drop out of it unnoticed.
    std::string name;
    Row a;
    Row b;
};

std::vector<RowCase> Cases()
{
    std::vector<RowCase> cases;
    // Seeded anew in each call, so that every call returns the same rows, whichever test makes it.
    std::mt19937 random(7);
    for (int width : {1, 31, 32, 33, 1000, 4096}) {
        const Row white = Filled(width, ToPixel(kWhite));
        const std::string w = std::to_string(width);
        Row one = white;
        one[width / 2] = kOutlinePixel;
        cases.push_back({"one pixel " + w, white, one});
        Row run = white;
        // The + 1 keeps the run from being empty at width 1, where it covers pixel 0. At width
        // 1000 it covers pixels 250 to 750.
        for (int x = width / 4; x < width * 3 / 4 + 1 && x < width; ++x)
            run[x] = ToPixel(0x00123456);
        cases.push_back({"one run " + w, white, run});
        Row comb = white;
        // Starting at 1 leaves a row of width 1 all white, so that pair is equal and the tests
        // must allow for a pair without a difference.
        for (int x = 1; x < width; x += 2)
            comb[x] = ToPixel(0x000000FF);
        cases.push_back({"every other pixel " + w, white, comb});
        Row scattered = white;
        for (int x = 0; x < width; ++x)
            if (random() % 3 == 0)
                scattered[x] = ToPixel(0x00FF0000);
        cases.push_back({"scattered " + w, white, scattered});
        Row noise = white;
        Row other = white;
        for (int x = 0; x < width; ++x) {
            // Only the low 24 bits are random; kOpaque is set in both rows, so it cancels out in
            // their exclusive-or.
            noise[x] = kOpaque | (random() & 0xFFFFFF);
            other[x] = kOpaque | (random() & 0xFFFFFF);
        }
        cases.push_back({"all different " + w, noise, other});
        Row mixed = scattered;
        // Every fifth pixel gets a colour of its own, which breaks up the few repeated differences
        // between the comb and the scattered row.
        for (int x = 0; x < width; x += 5)
            mixed[x] = kOpaque | (random() & 0xFFFFFF);
        cases.push_back({"runs and literals " + w, comb, mixed});
    }
    return cases;
}

// Exclusive-or undoes itself, so one code serves both ways: applied to a it gives b, and applied
// again it gives a back. The length may exceed the row by one word at most, so 1000 pixels of
// noise may take 1001 words. For an equal pair the code stays empty and applying it must change
// nothing.
TEST(XorRows, ACodedRowTakesEitherRowToTheOtherAndIsNeverLongerThanTheRow)
{
    for (const RowCase& c : Cases()) {
        const int width = static_cast<int>(c.a.size());
        xor_rows::Words code;
        ASSERT_EQ(xor_rows::AppendXor(c.a.data(), c.b.data(), width, code), c.a != c.b) << c.name;
        EXPECT_LE(code.size(), static_cast<std::size_t>(width) + 1) << c.name;
        Row row = c.a;
        xor_rows::XorInto(code.data(), code.size(), row.data(), width);
        EXPECT_EQ(row, c.b) << c.name;
        xor_rows::XorInto(code.data(), code.size(), row.data(), width);
        EXPECT_EQ(row, c.a) << c.name;
    }
}

// Against white, these rows differ by one and the same value wherever they differ, so a bit for
// each pixel and a few words more can describe them. The limit is 31 + 8 = 39 words for 1000
// pixels and 128 + 8 = 136 for 4096.
TEST(XorRows, ScatteredChangesOfOneColourTakeAboutABitAPixel)
{
    for (const RowCase& c : Cases()) {
        const int width = static_cast<int>(c.a.size());
        // rfind from position 0 matches only at the start of the name, so this keeps the two
        // wanted kinds at widths 1000 and 4096.
        if (width < 1000 ||
            (c.name.rfind("every other", 0) != 0 && c.name.rfind("scattered", 0) != 0))
            continue;
        xor_rows::Words code;
        xor_rows::AppendXor(c.a.data(), c.b.data(), width, code);
        EXPECT_LE(code.size(), static_cast<std::size_t>(width) / 32 + 8) << c.name;
    }
}

// The word 42 is there beforehand, so the test sees both that nothing is added and that what the
// caller had already gathered is not cleared.
TEST(XorRows, EqualRowsCodeToNothing)
{
    const Row row = Filled(100, ToPixel(0x00ABCDEF));
    xor_rows::Words code{42};
    EXPECT_FALSE(xor_rows::AppendXor(row.data(), row.data(), 100, code));
    EXPECT_FALSE(xor_rows::AppendXorWith(row.data(), ToPixel(0x00ABCDEF), 100, code));
    EXPECT_EQ(code, xor_rows::Words{42});
}

// The rows of one width from the cases, with two that line art gives: all
// outline, and outlines every few pixels between areas of a few colours.
std::vector<Row> RowsOfWidth(int width)
{
    std::vector<Row> rows;
    // Only the widths listed in Cases find rows here. The painting test also asks for 64 and 65,
    // and for those it gets just the two rows added below.
    for (const RowCase& c : Cases())
        if (static_cast<int>(c.a.size()) == width) {
            rows.push_back(c.a);
            rows.push_back(c.b);
        }
    rows.push_back(Filled(width, kOutlinePixel));
    Row lineArt = Filled(width, ToPixel(kWhite));
    // Outlines are two pixels wide and start every 37 pixels. Of each three areas between them the
    // second is coloured: 2 to 36 is white, 39 to 73 coloured, 76 to 110 white.
    for (int x = 0; x < width; ++x)
        if (x % 37 == 0 || x % 37 == 1)
            lineArt[x] = kOutlinePixel;
        else if (x / 37 % 3 == 1)
            lineArt[x] = ToPixel(0x0000FF00);
    rows.push_back(lineArt);
    return rows;
}

// Combining the code from a to b with the code from b to c gives the code
// from a to c, word for word, without looking at a pixel.
TEST(XorRows, TwoCodedRowsCombineIntoTheCodeOfTheirXor)
{
    for (int width : {1, 31, 32, 33, 1000, 4096}) {
        const std::vector<Row> rows = RowsOfWidth(width);
        // The three loops also choose the same row twice or three times, so either code, or both,
        // may be empty, and two differences may cancel out when a equals c.
        for (const Row& a : rows)
            for (const Row& b : rows)
                for (const Row& c : rows) {
                    xor_rows::Words ab;
                    xor_rows::Words bc;
                    xor_rows::Words ac;
                    xor_rows::AppendXor(a.data(), b.data(), width, ab);
                    xor_rows::AppendXor(b.data(), c.data(), width, bc);
                    xor_rows::AppendXor(a.data(), c.data(), width, ac);
                    // The 7 stands for words of earlier rows: combining must append after it. It
                    // is taken off again before the comparison with ac.
                    xor_rows::Words combined{7};
                    ASSERT_EQ(xor_rows::AppendCombined(ab.data(), ab.size(), bc.data(), bc.size(),
                                                       width, combined),
                              a != c)
                        << width;
                    ASSERT_EQ(combined.front(), 7u);
                    combined.erase(combined.begin());
                    ASSERT_EQ(combined, ac) << width;
                    Row row = a;
                    xor_rows::XorInto(combined.data(), combined.size(), row.data(), width);
                    ASSERT_EQ(row, c) << width;
                }
    }
}

// Painting the pixels of a set of bits codes what changed: the row becomes
// the fill on those pixels, and the code is that of the row before against
// the row after (nothing where every such pixel held the fill already).
TEST(XorRows, APaintCodesExactlyWhatItChanged)
{
    std::mt19937 random(11);
    for (int width : {1, 31, 32, 33, 64, 65, 1000, 4096}) {
        // Rounded up to whole 64-bit words: 64 pixels take one word, 65 take two.
        const int words = (width + 63) / 64;
        std::vector<std::vector<std::uint64_t>> bitSets;
        // With no bit set the paint must leave the row alone and report no change.
        bitSets.emplace_back(words, 0);
        std::vector<std::uint64_t> all(words, ~std::uint64_t{0});
        std::vector<std::uint64_t> run(words, 0);
        std::vector<std::uint64_t> scattered(words, 0);
        for (int x = 0; x < width; ++x) {
            if (x >= width / 3 && x <= width * 2 / 3)
                run[x / 64] |= std::uint64_t{1} << (x % 64);
            if (random() % 3 != 0)
                scattered[x / 64] |= std::uint64_t{1} << (x % 64);
        }
        // Clears the bits past the end of the row; at width 65 the last word keeps one bit. A
        // width that fills its last word must be left out, since a shift by 0 would give 1 - 1 = 0
        // and clear the whole word.
        if (width % 64 != 0)
            all.back() = (std::uint64_t{1} << (width % 64)) - 1;
        bitSets.push_back(all);
        bitSets.push_back(run);
        bitSets.push_back(scattered);
        for (const Row& before : RowsOfWidth(width))
            for (const std::vector<std::uint64_t>& bits : bitSets)
                for (const Pixel fill : {ToPixel(kWhite), ToPixel(0x00123456), kOutlinePixel}) {
                    // The expected row is painted pixel by pixel, apart from the code under test,
                    // and AppendXor then gives the words to compare with.
                    Row after = before;
                    for (int x = 0; x < width; ++x)
                        if ((bits[x / 64] >> (x % 64)) & 1u)
                            after[x] = fill;
                    xor_rows::Words expected;
                    xor_rows::AppendXor(before.data(), after.data(), width, expected);
                    Row row = before;
                    xor_rows::Words code;
                    ASSERT_EQ(
                        xor_rows::PaintAndAppendXor(row.data(), bits.data(), width, fill, code),
                        before != after)
                        << width;
                    ASSERT_EQ(row, after) << width;
                    ASSERT_EQ(code, expected) << width;
                }
    }
}

TEST(XorRows, APictureDifferenceKeepsOnlyTheRowsThatDiffer)
{
    Raster a(70, 5);
    Raster b = a;
    b.setPixel(3, 1, kOutlineBlack);
    // The last pixel of the last row, so a row or column missed at the edge would show.
    b.setPixel(69, 4, 0x00010203);
    xor_rows::Words difference;
    // Each row is offered with its number, and rows that are equal must leave no entry behind.
    for (int y = 0; y < a.height(); ++y)
        xor_rows::AppendRow(y, a.row(y), b.row(y), a.width(), difference);
    std::vector<int> rows;
    xor_rows::ForEachRow(difference,
                         [&](int y, const std::uint32_t*, std::size_t) { rows.push_back(y); });
    EXPECT_EQ(rows, (std::vector<int>{1, 4}));
    // Changes a in place, so it has to come after a's rows have been read for the difference.
    xor_rows::Apply(difference, a);
    EXPECT_EQ(a, b);
}

} // namespace
} // namespace kol
