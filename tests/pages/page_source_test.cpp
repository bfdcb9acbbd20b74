/*
 * Opens files of several kinds through PageSource and checks the kind, the page count, the pixel
 * size and the errors. Where the content matters, the page goes on through MakeLineArt and
 * FindAreas, so that a page of the right size but with a wrong picture fails on its number of
 * areas. Files that must be refused are written to a temporary folder first, mostly as cut or
 * altered copies of the good fixtures.
 */
#include "page_test_support.h"
#include "pages/line_art.h"
#include "pages/page_source.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kol {
namespace {

using test::FindAreas;
using test::PageFixture;

std::optional<PageSource> OpenFixture(const QString& name, QString* error = nullptr)
{
    return PageSource::Open(PageFixture(name), error);
}

// The same drawing in every picture format: 6 shapes and the paper.
class PictureFormats : public testing::TestWithParam<const char*> {};

TEST_P(PictureFormats, ReadAsTheSamePage)
{
    const QString name = QString::fromUtf8(GetParam());
    const QString suffix = QFileInfo(name).suffix().toLatin1();
    // Only webp and tif may be skipped when Qt has no reader for them. For the other formats a
    // missing reader does not skip the test, and the checks below decide.
    if (!QImageReader::supportedImageFormats().contains(suffix.toLatin1()) &&
        (suffix == QLatin1String("webp") || suffix == QLatin1String("tif")))
        GTEST_SKIP() << "no Qt image plugin for " << suffix.toStdString();
    QString error;
    const std::optional<PageSource> source = OpenFixture(name, &error);
    ASSERT_TRUE(source) << error.toStdString();
    EXPECT_EQ(source->kind(), PageKind::kPicture);
    EXPECT_EQ(source->pageCount(), 1);
    const QImage page = source->Page(0);
    ASSERT_EQ(page.size(), QSize(800, 600));
    EXPECT_EQ(FindAreas(MakeLineArt(page, {kDefaultThreshold, 6})).count(), 7);
}

INSTANTIATE_TEST_SUITE_P(Files, PictureFormats,
                         testing::Values("shapes.png", "shapes_q60.jpg", "shapes_8bit.bmp",
                                         "shapes.gif", "shapes.webp", "shapes.tif"));

TEST(Drawing, IsDrawnWithQtSvgAtLeastAThousandPixelsLong)
{
    QString error;
    const std::optional<PageSource> source = OpenFixture(QStringLiteral("shapes.svg"), &error);
    ASSERT_TRUE(source) << error.toStdString();
    EXPECT_EQ(source->kind(), PageKind::kDrawing);
    const QImage page = source->Page(0);
    // The longer side comes to 1000 px and the shape stays 4 : 3, as in the 800 x 600 pictures
    // above.
    ASSERT_EQ(page.size(), QSize(1000, 750));
    EXPECT_EQ(
        FindAreas(MakeLineArt(page, {kDefaultThreshold, DefaultGapWidth(page.size())})).count(), 7);
}

TEST(Document, HasEveryPageOfAPdfAtThreeHundredDotsPerInch)
{
    QString error;
    const std::optional<PageSource> source = OpenFixture(QStringLiteral("two_pages.pdf"), &error);
    ASSERT_TRUE(source) << error.toStdString();
    EXPECT_EQ(source->kind(), PageKind::kDocument);
    ASSERT_EQ(source->pageCount(), 2);
    // rsvg-convert made the 800 x 600 px drawing a page of 600 x 450 pt.
    const QImage first = source->Page(0);
    // A point is 1/72 inch, so 600 pt at 300 dots per inch are 600 / 72 * 300 = 2500 px, and 450
    // pt are 1875 px.
    EXPECT_EQ(first.size(), QSize(2500, 1875));
    EXPECT_EQ(
        FindAreas(MakeLineArt(first, {kDefaultThreshold, DefaultGapWidth(first.size())})).count(),
        7);
    const QImage second = source->Page(1);
    EXPECT_EQ(
        FindAreas(MakeLineArt(second, {kDefaultThreshold, DefaultGapWidth(second.size())})).count(),
        3);
    // The number passed is the length of the longer side, whichever that is, so the larger of
    // width and height is compared.
    for (int page = 0; page < 2; ++page) {
        const QImage thumbnail = source->Thumbnail(page, 120);
        EXPECT_EQ(std::max(thumbnail.width(), thumbnail.height()), 120);
    }
    // Pages are counted from 0 in calls but from 1 in messages: index 2, one past the last page,
    // is reported as page 3.
    EXPECT_TRUE(source->Page(2, &error).isNull());
    EXPECT_TRUE(error.contains(QStringLiteral("нет страницы 3")));
}

TEST(LargePicture, IsScaledDownToTheLargestPage)
{
    const std::optional<PageSource> source = OpenFixture(QStringLiteral("wide_6000.png"));
    ASSERT_TRUE(source);
    const QImage page = source->Page(0);
    EXPECT_EQ(page.size(), QSize(kMaxPageSide, 2000));
    EXPECT_EQ(
        FindAreas(MakeLineArt(page, {kDefaultThreshold, DefaultGapWidth(page.size())})).count(), 3);
    // A page whose sides both fit keeps its size. A larger one shrinks by one factor for both
    // sides: 8000 x 2000 is halved to 4000 x 1000.
    EXPECT_EQ(FittedPageSize({2480, 3508}), QSize(2480, 3508));
    EXPECT_EQ(FittedPageSize({8000, 2000}), QSize(4000, 1000));
}

// A file cut short, an empty file, text that is no picture: each is refused
// with a reason, and the message names the file.
struct BadSource {
    const char* name;
    // Makes the content of the file when the test runs; null means that no file is written at all.
    // A plain function pointer, so the lambdas in the list below cannot capture anything.
    QByteArray (*bytes)();
    // A part of the expected message, not the whole of it.
    const char* reason;
};

// Gives the raw bytes of a fixture, for a case to cut or change before they are written under
// another name.
QByteArray Fixture(const char* name)
{
    QFile file(PageFixture(QString::fromUtf8(name)));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

class BadSources : public testing::TestWithParam<BadSource> {};

TEST_P(BadSources, AreRefusedWithAReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8(GetParam().name));
    if (GetParam().bytes) {
        // The file lives only in this block: its destructor writes out what is still buffered and
        // closes it before Open reads the path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().bytes());
    }
    QString error;
    EXPECT_FALSE(PageSource::Open(path, &error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().reason))) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadSources,
    testing::Values(
        BadSource{"missing.png", nullptr, "файл не найден"},
        BadSource{"empty.png", [] { return QByteArray(); }, "файл пуст"},
        BadSource{"letter.png", [] { return QByteArray("Dear parents, ...\n"); }, "повреждён"},
        BadSource{"cut.png", [] { return Fixture("shapes.png").left(9000); }, "повреждён"},
        BadSource{"cut.jpg", [] { return Fixture("shapes_q60.jpg").left(5000); }, "обрывается"},
        BadSource{"cut.pdf", [] { return Fixture("two_pages.pdf").left(700); }, "PDF повреждён"},
        BadSource{"cut.svg", [] { return Fixture("shapes.svg").left(200); }, "SVG повреждён"},
        // Pictures of kinds no reader here knows, made by ImageMagick; the
        // name does not decide what a file is.
        BadSource{"drawing.psd", [] { return Fixture("shapes.psd"); },
                  "такой вид картинки не поддерживается"},
        BadSource{"photo.heic", [] { return Fixture("shapes.heic"); },
                  "такой вид картинки не поддерживается"},
        BadSource{"photo.jpg", [] { return Fixture("shapes.heic"); },
                  "такой вид картинки не поддерживается"},
        // A PNG whose header says it is 40000 px wide.
        BadSource{"wide.png",
                  [] {
                      // In a PNG the width stands in bytes 16 to 19, highest byte first, after the
                      // signature and the length and name of the first chunk. 00 00 9C 40 is
                      // 40000, and the height of 600 in the next four bytes stays. The chunk's
                      // checksum is not renewed, yet the message expected is the one about the
                      // size.
                      QByteArray png = Fixture("shapes.png");
                      png[16] = 0;
                      png[17] = 0;
                      png[18] = char(0x9C);
                      png[19] = 0x40;
                      return png;
                  },
                  "рисунок 40000 x 600 слишком велик"}));

} // namespace
} // namespace kol
