/*
 * Checks the coding of the difference between two pixel rows as words that turn one row into the
 * other. A shared set of row pairs feeds a round-trip test and a size test. Equal rows and whole
 * rasters have tests of their own. Code is appended to the caller's vector, so each size check
 * starts from an empty one.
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
    return Row(static_cast<std::size_t>(width), value);
}

// Rows that a picture's changes give: a few pixels, a run, every other pixel
// (a comb), scattered pixels of one colour (a maze), all different (noise),
// at widths that do and do not fill the last word of the mask.
struct RowCase {
    std::string name;
    Row a;
    Row b;
};

std::vector<RowCase> Cases()
{
    std::vector<RowCase> cases;
    // The generator is local with a fixed seed, so each call builds the same rows and a failure
    // repeats. A new case that draws numbers changes the random rows after it.
    std::mt19937 random(7);
    for (int width : {1, 31, 32, 33, 1000, 4096}) {
        const Row white = Filled(width, ToPixel(kWhite));
        const std::string w = std::to_string(width);
        Row one = white;
        one[width / 2] = kOutlinePixel;
        cases.push_back({"one pixel " + w, white, one});
        Row run = white;
        // The run includes both ends: at width 1000 it covers 250 to 750, and at width 1 it still
        // covers pixel 0.
        for (int x = width / 4; x < width * 3 / 4 + 1 && x < width; ++x)
            run[x] = ToPixel(0x00123456);
        cases.push_back({"one run " + w, white, run});
        Row comb = white;
        // At width 1 the loop never runs, so this pair is equal and tests the path where nothing
        // is coded.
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
            noise[x] = kOpaque | (random() & 0xFFFFFF);
            other[x] = kOpaque | (random() & 0xFFFFFF);
        }
        cases.push_back({"all different " + w, noise, other});
        Row mixed = scattered;
        for (int x = 0; x < width; x += 5)
            mixed[x] = kOpaque | (random() & 0xFFFFFF);
        cases.push_back({"runs and literals " + w, comb, mixed});
    }
    return cases;
}

TEST(XorRows, ACodedRowTakesEitherRowToTheOtherAndIsNeverLongerThanTheRow)
{
    for (const RowCase& c : Cases()) {
        const int width = static_cast<int>(c.a.size());
        xor_rows::Words code;
        // Compared with the rows themselves, not with true, because some pairs at width 1 are
        // equal.
        ASSERT_EQ(xor_rows::AppendXor(c.a.data(), c.b.data(), width, code), c.a != c.b) << c.name;
        EXPECT_LE(code.size(), static_cast<std::size_t>(width) + 1) << c.name;
        Row row = c.a;
        xor_rows::XorInto(code.data(), code.size(), row.data(), width);
        EXPECT_EQ(row, c.b) << c.name;
        // Xor undoes itself, so the same code applied again leads back from b to a.
        xor_rows::XorInto(code.data(), code.size(), row.data(), width);
        EXPECT_EQ(row, c.a) << c.name;
    }
}

TEST(XorRows, ScatteredChangesOfOneColourTakeAboutABitAPixel)
{
    for (const RowCase& c : Cases()) {
        const int width = static_cast<int>(c.a.size());
        // The cases are chosen by how their names start, so a renamed case would silently drop out
        // here.
        if (width < 1000 ||
            (c.name.rfind("every other", 0) != 0 && c.name.rfind("scattered", 0) != 0))
            continue;
        xor_rows::Words code;
        xor_rows::AppendXor(c.a.data(), c.b.data(), width, code);
        // One bit a pixel is one word for 32 pixels, with 8 words to spare: 39 words at width
        // 1000, 136 at 4096.
        EXPECT_LE(code.size(), static_cast<std::size_t>(width) / 32 + 8) << c.name;
    }
}

TEST(XorRows, EqualRowsCodeToNothing)
{
    const Row row = Filled(100, ToPixel(0x00ABCDEF));
    // The word already there shows that equal rows leave earlier code untouched.
    xor_rows::Words code{42};
    EXPECT_FALSE(xor_rows::AppendXor(row.data(), row.data(), 100, code));
    EXPECT_FALSE(xor_rows::AppendXorWith(row.data(), ToPixel(0x00ABCDEF), 100, code));
    EXPECT_EQ(code, xor_rows::Words{42});
}

TEST(XorRows, APictureDifferenceKeepsOnlyTheRowsThatDiffer)
{
    Raster a(70, 5);
    Raster b = a;
    b.setPixel(3, 1, kOutlineBlack);
    // Last column of the last row: 69 is past two full groups of 32, so a partly filled group is
    // tested too.
    b.setPixel(69, 4, 0x00010203);
    xor_rows::Words difference;
    for (int y = 0; y < a.height(); ++y)
        xor_rows::AppendRow(y, a.row(y), b.row(y), a.width(), difference);
    std::vector<int> rows;
    xor_rows::ForEachRow(difference,
                         [&](int y, const std::uint32_t*, std::size_t) { rows.push_back(y); });
    EXPECT_EQ(rows, (std::vector<int>{1, 4}));
    xor_rows::Apply(difference, a);
    EXPECT_EQ(a, b);
}

} // namespace
} // namespace kol
