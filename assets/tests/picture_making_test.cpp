#include "picture_files.h"
#include "picture_list.h"
#include "svg_drawing.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kol {
namespace {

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
        EXPECT_TRUE(result->contains("xmlns=\"http://www.w3.org/2000/svg\""));
    }
}

TEST(WithWhiteFills, RefusesColoursItCannotChangeAndBrokenFiles)
{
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
    const QImage image = RenderDrawing(*outlines, QSize(80, 40));
    ASSERT_EQ(image.size(), QSize(80, 40));
    EXPECT_EQ(image.pixel(40, 20), qRgb(255, 255, 255)); // inside the rectangle
    EXPECT_EQ(image.pixel(40, 10), qRgb(0, 0, 0));       // on its top edge
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));   // the paper
}

TEST(SampleSize, KeepsProportionsWithTheLongerSideAtTheSampleSize)
{
    EXPECT_EQ(SampleSize({1200, 800}), QSize(400, 267));
    EXPECT_EQ(SampleSize({800, 1150}), QSize(278, 400));
    EXPECT_EQ(SampleSize({4000, 5}), QSize(400, 1));
    EXPECT_TRUE(SampleSize({0, 0}).isEmpty());
}

class PictureListFile : public testing::Test {
protected:
    std::optional<QList<PictureEntry>> Read(const QByteArray& text, QString* error)
    {
        const QString path = dir_.filePath(QStringLiteral("pictures.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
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
