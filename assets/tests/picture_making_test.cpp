/*
 * Checks the steps that make a picture's files: an SVG drawing recoloured into black outlines on
 * white and rendered, the size and 256-colour palette of its sample, and the text list that names
 * the pictures and their template kinds. Inputs are built in memory, and files go to temporary
 * directories, so the tests share no state. Where a call can fail, the tests look at both the
 * missing result and the error text.
 */
#include "picture_files.h"
#include "picture_list.h"
#include "sample_image.h"
#include "svg_drawing.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kol {
namespace {

// The viewBox equals the width and height, so one unit in the shapes is one pixel at the drawing's
// own size.
QByteArray Drawing(const QByteArray& shapes)
{
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" "
           "height=\"20\" viewBox=\"0 0 40 20\">" +
           shapes + "</svg>";
}

TEST(WithWhiteFills, ColoursBecomeOutlinesOnWhite)
{
    struct Case {
        const char* shape;
        const char* expected;
    };
    // Fills turn white unless they are black or none, and black keeps the spelling it had; strokes
    // turn black unless they are none. The url case needs the x delimiter because its text
    // contains the characters that would end a plain raw string.
    const Case cases[] = {
        {R"(<rect fill="#ff0000"/>)", R"(<rect fill="#ffffff"/>)"},
        {R"x(<rect fill="url(#sky)"/>)x", R"(<rect fill="#ffffff"/>)"},
        {R"(<rect fill="#000000"/>)", R"(<rect fill="#000000"/>)"},
        {R"(<rect fill="#000"/>)", R"(<rect fill="#000"/>)"},
        {R"(<rect fill="black"/>)", R"(<rect fill="black"/>)"},
        {R"(<rect fill="none"/>)", R"(<rect fill="none"/>)"},
        {R"(<rect stroke="#3366ff"/>)", R"(<rect stroke="#000000"/>)"},
        {R"(<rect stroke="none"/>)", R"(<rect stroke="none"/>)"},
        {R"(<g fill="#00ff00" stroke-width="8"><rect/></g>)",
         R"(<g fill="#ffffff" stroke-width="8"><rect/></g>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        QString error;
        const std::optional<QByteArray> result = WithWhiteFills(Drawing(c.shape), &error);
        ASSERT_TRUE(result.has_value()) << qPrintable(error);
        EXPECT_TRUE(result->contains(c.expected)) << result->constData();
        // The namespace has to survive the rewriting, or the result would no longer be read as
        // SVG.
        EXPECT_TRUE(result->contains("xmlns=\"http://www.w3.org/2000/svg\""));
    }
}

TEST(WithWhiteFills, RefusesColoursItCannotChangeAndBrokenFiles)
{
    // The first two set a colour inside a style attribute, which is refused rather than left in
    // the template unchanged; the third closes its tags in the wrong order.
    for (const QByteArray& svg :
         {Drawing(R"(<rect style="fill:#ff0000"/>)"), Drawing(R"(<rect style="stroke: red"/>)"),
          QByteArray("<svg><rect></svg>")}) {
        SCOPED_TRACE(svg.constData());
        QString error;
        EXPECT_FALSE(WithWhiteFills(svg, &error).has_value());
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(WithWhiteFills, TheTemplateRendersAsBlackOutlineAroundWhite)
{
    QString error;
    const auto outlines = WithWhiteFills(
        Drawing(
            R"(<rect x="5" y="5" width="30" height="10" fill="#ff0000" stroke="#0000ff" stroke-width="4"/>)"),
        &error);
    ASSERT_TRUE(outlines.has_value());
    ASSERT_EQ(DrawingSize(*outlines), QSize(40, 20));
    // Rendering at twice the drawing's size doubles the coordinates: the top edge at y = 5 with a
    // stroke of 4 covers 3 to 7, so rows 6 to 13 of the image, and pixel (2, 2) lies outside the
    // stroke.
    const QImage image = RenderDrawing(*outlines, QSize(80, 40));
    ASSERT_EQ(image.size(), QSize(80, 40));
    EXPECT_EQ(image.pixel(40, 20), qRgb(255, 255, 255)); // inside the rectangle
    EXPECT_EQ(image.pixel(40, 10), qRgb(0, 0, 0));       // on its top edge
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));   // the paper
}

TEST(SampleSize, KeepsProportionsWithTheLongerSideAtTheSampleSize)
{
    // The shorter side is rounded: 800 * 400 / 1200 = 266.7 gives 267, and 800 * 400 / 1150 =
    // 278.3 gives 278. For 4000 x 5 it would be 0.5, and one row must remain.
    EXPECT_EQ(SampleSize({1200, 800}), QSize(400, 267));
    EXPECT_EQ(SampleSize({800, 1150}), QSize(278, 400));
    EXPECT_EQ(SampleSize({4000, 5}), QSize(400, 1));
    EXPECT_TRUE(SampleSize({0, 0}).isEmpty());
}

// A sample of at most 256 colours keeps every pixel; the written file is
// then read back by Qt's BMP reader as an 8-bit BMP.
TEST(SamplePalette, KeepsASampleOfFewColoursExactly)
{
    // Red follows x and green follows y, so the 256 pixels have 256 different colours, the most an
    // 8-bit palette can hold.
    QImage sample(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            sample.setPixel(x, y, qRgb(x * 16, y * 16, (x * y) % 256));
    const QImage indexed = ToSamplePalette(sample);
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.convertToFormat(QImage::Format_RGB32), sample);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sample.bmp"));
    QString error;
    ASSERT_TRUE(WriteSample(sample, path, &error)) << qPrintable(error);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(30).at(28), 8); // bits per pixel in the BMP header
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), sample);
}

// Flat colours cover most of a sample and stay exact; an edge colour that
// only a pixel or two have becomes the palette colour nearest to it.
TEST(SamplePalette, KeepsTheCommonColoursAndGivesRareOnesTheNearest)
{
    constexpr int kCommon = 256;
    constexpr int kRare = 40;
    QImage sample(kCommon + kRare, 3, QImage::Format_RGB32);
    // Red alone makes the 256 common colours distinct. Blue is a multiple of 4 in each, so setting
    // its lowest bit below gives a colour that is not among them: common(6) is (6, 249, 24) and
    // its rare neighbour has blue 25. With 296 colours in all, 40 must give way.
    const auto common = [](int i) { return qRgb(i, 255 - i, (i * 4) % 256); };
    for (int x = 0; x < kCommon; ++x)
        for (int y = 0; y < 3; ++y)
            sample.setPixel(x, y, common(x));
    // A rare colour one step of blue from a common one, once a column.
    for (int i = 0; i < kRare; ++i)
        for (int y = 0; y < 3; ++y)
            sample.setPixel(kCommon + i, y, y == 0 ? common(i * 6) | 1 : common(i * 6));

    const QImage result = ToSamplePalette(sample).convertToFormat(QImage::Format_RGB32);
    for (int x = 0; x < kCommon; ++x)
        EXPECT_EQ(result.pixel(x, 1), common(x)) << x;
    for (int i = 0; i < kRare; ++i)
        EXPECT_EQ(result.pixel(kCommon + i, 0), common(i * 6)) << i;
}

// Each test gets a fresh fixture and so a directory of its own, removed when the test ends.
class PictureListFile : public testing::Test {
protected:
    std::optional<QList<PictureEntry>> Read(const QByteArray& text, QString* error)
    {
        const QString path = dir_.filePath(QStringLiteral("pictures.txt"));
        QFile file(path);
        // Opening for writing empties the file, so a test can call Read repeatedly. This is an
        // EXPECT because gtest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Closing flushes the text to disk before the reader opens the same path.
        file.close();
        return ReadPictureList(path, error);
    }
    QTemporaryDir dir_;
};

TEST_F(PictureListFile, ReadsNamesAndKindsSkippingCommentsAndBlankLines)
{
    QString error;
    const auto entries =
        Read("# the pictures\n\ncat   gif\n  fish\tbmp8\nsun bmp1\nhouse bmp24\n", &error);
    ASSERT_TRUE(entries.has_value()) << qPrintable(error);
    ASSERT_EQ(entries->size(), 4);
    EXPECT_EQ((*entries)[0].name, QStringLiteral("cat"));
    EXPECT_EQ((*entries)[0].kind, TemplateKind::Gif);
    EXPECT_EQ((*entries)[1].kind, TemplateKind::GreyBmp8);
    EXPECT_EQ((*entries)[2].kind, TemplateKind::MonoBmp1);
    EXPECT_EQ((*entries)[3].kind, TemplateKind::ColourBmp24);
}

TEST_F(PictureListFile, NamesTheLineItCannotRead)
{
    for (const QByteArray& bad :
         {QByteArray("cat gif\ncat bmp8\n"), QByteArray("cat gif\nfish png\n"),
          QByteArray("cat gif\nfish bmp8 big\n"), QByteArray("cat gif\nFish bmp8\n"),
          QByteArray("cat gif\n../fish bmp8\n")}) {
        SCOPED_TRACE(bad.constData());
        QString error;
        EXPECT_FALSE(Read(bad, &error).has_value());
        EXPECT_TRUE(error.contains(QStringLiteral(":2:"))) << qPrintable(error);
    }
}

TEST(PictureList, AMissingFileIsAnError)
{
    QString error;
    EXPECT_FALSE(ReadPictureList(QStringLiteral("/nonexistent/pictures.txt"), &error).has_value());
    EXPECT_TRUE(error.contains(QStringLiteral("/nonexistent/pictures.txt")));
}

} // namespace
} // namespace kol
