#include "file_test_support.h"
#include "files/exif_orientation.h"

#include <functional>
#include <gtest/gtest.h>

namespace kol {
namespace {

using test::ReadFixture;

// The body of the first APP1 segment of a JPEG: after the marker FF E1 and
// its two length bytes.
QByteArray ExifSegment(const QByteArray& jpeg)
{
    const qsizetype marker = jpeg.indexOf("\xFF\xE1");
    if (marker < 0)
        return {};
    const int length = static_cast<unsigned char>(jpeg[marker + 2]) << 8 |
                       static_cast<unsigned char>(jpeg[marker + 3]);
    return jpeg.mid(marker + 4, length - 2);
}

ExifOrientation OrientationOf(const QByteArray& segment)
{
    return ExifOrientationOf(reinterpret_cast<const unsigned char*>(segment.constData()),
                             static_cast<std::size_t>(segment.size()));
}

// The segments exiftool wrote, in Motorola order (6) and in Intel order (8).
TEST(ExifOrientation, ReadsTheTagInEitherByteOrder)
{
    EXPECT_EQ(OrientationOf(ExifSegment(ReadFixture("exif_orientation_6.jpg"))),
              ExifOrientation::kTurnedLeft);
    EXPECT_EQ(OrientationOf(ExifSegment(ReadFixture("exif_orientation_8.jpg"))),
              ExifOrientation::kTurnedRight);
    EXPECT_EQ(OrientationOf(ExifSegment(ReadFixture("template.jpg"))), ExifOrientation::kUpright);
}

// A segment cut anywhere is read without a read past its end (the sanitizer
// build would stop here) and gives either upright or the whole tag's value.
TEST(ExifOrientation, ACutSegmentIsReadWithinItsBounds)
{
    const QByteArray whole = ExifSegment(ReadFixture("exif_orientation_6.jpg"));
    ASSERT_FALSE(whole.isEmpty());
    for (qsizetype size = 0; size < whole.size(); ++size) {
        const QByteArray cut(whole.constData(), size);
        const ExifOrientation orientation = OrientationOf(cut);
        EXPECT_TRUE(orientation == ExifOrientation::kUpright ||
                    orientation == ExifOrientation::kTurnedLeft)
            << "cut at " << size;
    }
}

struct DamageCase {
    const char* name;
    std::function<void(QByteArray&)> damage;
};

class DamagedExif : public ::testing::TestWithParam<DamageCase> {};

// Motorola order: "Exif\0\0", then the TIFF header "MM", 42 and the offset of
// the first directory at 10, its entry count at 14 and its first entry at 16.
TEST_P(DamagedExif, ReadsAsUpright)
{
    QByteArray segment = ExifSegment(ReadFixture("exif_orientation_6.jpg"));
    ASSERT_EQ(OrientationOf(segment), ExifOrientation::kTurnedLeft);
    GetParam().damage(segment);
    EXPECT_EQ(OrientationOf(segment), ExifOrientation::kUpright);
}

void Put32(QByteArray& data, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// The orientation entry of the fixture's first directory.
qsizetype OrientationEntry(const QByteArray& segment)
{
    return segment.indexOf(QByteArray("\x01\x12\x00\x03", 4));
}

INSTANTIATE_TEST_SUITE_P(
    Segments, DamagedExif,
    ::testing::Values(
        DamageCase{"NotExif", [](QByteArray& s) { s[0] = 'X'; }},
        DamageCase{"UnknownByteOrder", [](QByteArray& s) { s[6] = 'X', s[7] = 'X'; }},
        DamageCase{"NotTiff", [](QByteArray& s) { s[9] = 43; }},
        DamageCase{"DirectoryBeyondTheEnd", [](QByteArray& s) { Put32(s, 10, 0xFFFFFFF0u); }},
        DamageCase{"MoreEntriesThanThere",
                   [](QByteArray& s) {
                       s[14] = '\xFF', s[15] = '\xFF';
                       s.truncate(18);
                   }},
        DamageCase{"ValueOutOfRange", [](QByteArray& s) { s[OrientationEntry(s) + 9] = 9; }},
        DamageCase{"NotAShort", [](QByteArray& s) { s[OrientationEntry(s) + 3] = 4; }},
        DamageCase{"MoreThanOneValue",
                   [](QByteArray& s) { Put32(s, OrientationEntry(s) + 4, 2); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace kol
