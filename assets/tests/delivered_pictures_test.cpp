// Checks every picture the build delivers in Img and Img/Help, read back with
// Qt's own image readers, with netpbm and with the program's opening, none of
// which is the code that wrote them.
#include "files/picture_opening.h"
#include "files/raster_image.h"
#include "netpbm_reader.h"
#include "picture_areas.h"
#include "picture_list.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace kol {

void PrintTo(const PictureEntry& entry, std::ostream* out)
{
    *out << entry.name.toStdString();
}

namespace {

QList<PictureEntry> DeliveredPictures()
{
    QString error;
    const auto entries = ReadPictureList(QStringLiteral(KOL_PICTURE_LIST), &error);
    return entries ? *entries : QList<PictureEntry>{};
}

QString TemplatePath(const PictureEntry& entry)
{
    return QDir(QStringLiteral(KOL_IMG_DIR))
        .filePath(entry.name + QLatin1Char('.') + TemplateExtension(entry.kind));
}

QString SamplePath(const PictureEntry& entry)
{
    return QDir(QStringLiteral(KOL_IMG_DIR))
        .filePath(QStringLiteral("Help/") + entry.name + QStringLiteral(".bmp"));
}

// The bits per pixel in a BMP file's header, or 0 when it is not a BMP.
int BmpBitsPerPixel(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(30);
    if (head.size() < 30 || !head.startsWith("BM"))
        return 0;
    return static_cast<unsigned char>(head[28]) | static_cast<unsigned char>(head[29]) << 8;
}

int LongerSide(const QImage& image)
{
    return std::max(image.width(), image.height());
}

// The pictures go every way of the opening: GIF and 8-bit BMP templates made
// black and white, 1-bit BMP templates taken over. A 24-bit template would
// take 3 bytes a pixel in every child's home, so none is delivered.
TEST(DeliveredPictures, AtLeastEightPicturesOfTheThreeSmallKinds)
{
    const QList<PictureEntry> entries = DeliveredPictures();
    EXPECT_GE(entries.size(), 8);
    QSet<TemplateKind> kinds;
    int portrait = 0;
    for (const PictureEntry& entry : entries) {
        kinds.insert(entry.kind);
        const QImage image(TemplatePath(entry));
        portrait += image.height() > image.width() ? 1 : 0;
    }
    EXPECT_EQ(kinds, (QSet<TemplateKind>{TemplateKind::Gif, TemplateKind::GreyBmp8,
                                         TemplateKind::MonoBmp1}));
    EXPECT_GE(portrait, 2);
    EXPECT_LE(portrait, entries.size() - 2);
}

// The folder is installed with the program and copied into the home of every
// user who starts it.
TEST(DeliveredPictures, TakeAtMostThreeMegabytes)
{
    qint64 bytes = 0;
    QDirIterator files(QStringLiteral(KOL_IMG_DIR), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        bytes += files.nextFileInfo().size();
    EXPECT_GT(bytes, 0);
    EXPECT_LE(bytes, 3'000'000);
}

class DeliveredPicture : public testing::TestWithParam<PictureEntry> {};

TEST_P(DeliveredPicture, TemplateHasOnlyTheColoursItsKindPromises)
{
    const PictureEntry& entry = GetParam();
    const QString path = TemplatePath(entry);
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull()) << qPrintable(path);
    EXPECT_GE(LongerSide(image), 800);
    EXPECT_LE(LongerSide(image), 1200);

    switch (entry.kind) {
    case TemplateKind::GreyBmp8:
        EXPECT_EQ(BmpBitsPerPixel(path), 8);
        break;
    case TemplateKind::MonoBmp1:
        EXPECT_EQ(BmpBitsPerPixel(path), 1);
        break;
    case TemplateKind::ColourBmp24:
        EXPECT_EQ(BmpBitsPerPixel(path), 24);
        break;
    case TemplateKind::Gif:
        EXPECT_EQ(BmpBitsPerPixel(path), 0);
        break;
    }

    QMap<QRgb, qsizetype> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++colours[image.pixel(x, y)];
    ASSERT_TRUE(colours.contains(qRgb(0, 0, 0)));
    ASSERT_TRUE(colours.contains(qRgb(255, 255, 255)));
    if (KeepsPureBlackAndWhite(entry.kind)) {
        EXPECT_EQ(colours.size(), 2) << "a grey pixel would be a hole in an outline";
        return;
    }
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        EXPECT_TRUE(qRed(it.key()) == qGreen(it.key()) && qGreen(it.key()) == qBlue(it.key()))
            << std::hex << it.key();
    EXPECT_GT(colours.size(), 16) << "the lines should be anti-aliased";
}

TEST_P(DeliveredPicture, SampleIsAnEightBitBmpOfTheTemplatesProportions)
{
    const PictureEntry& entry = GetParam();
    const QImage sample(SamplePath(entry));
    const QImage image(TemplatePath(entry));
    ASSERT_FALSE(sample.isNull()) << qPrintable(SamplePath(entry));
    EXPECT_EQ(BmpBitsPerPixel(SamplePath(entry)), 8);
    EXPECT_GE(LongerSide(sample), 300);
    EXPECT_LE(LongerSide(sample), 500);
    const double scale = double(sample.width()) / image.width();
    EXPECT_NEAR(sample.height(), image.height() * scale, 1.0);
}

// Each area a click would fill must be one colour in the sample; a gap in an
// outline would join areas that the sample colours differently. Only pixels
// far enough from the outline are compared, because the smaller sample's
// anti-aliased outline reaches a little into every area.
TEST_P(DeliveredPicture, EveryAreaIsOneColourInTheSample)
{
    const PictureEntry& entry = GetParam();
    const QImage opened = test::AsOpened(QImage(TemplatePath(entry)), entry.kind);
    const QImage sample = QImage(SamplePath(entry)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(opened.isNull());
    ASSERT_FALSE(sample.isNull());
    const test::Areas areas = test::FindAreas(opened);
    const std::vector<int> distance = test::DistanceToOutline(opened);
    const double scale = double(sample.width()) / opened.width();
    const int margin = static_cast<int>(std::ceil(3.0 / scale));

    std::vector<QMap<QRgb, int>> colours(areas.size.size());
    for (int y = 0; y < opened.height(); ++y) {
        for (int x = 0; x < opened.width(); ++x) {
            const int index = y * opened.width() + x;
            if (areas.label[index] < 0 || distance[index] <= margin)
                continue;
            const int sx = std::min(sample.width() - 1, int(x * scale));
            const int sy = std::min(sample.height() - 1, int(y * scale));
            ++colours[areas.label[index]][sample.pixel(sx, sy)];
        }
    }

    int largeAreas = 0;
    QSet<QRgb> areaColours;
    for (std::size_t area = 0; area < areas.size.size(); ++area) {
        if (areas.size[area] < 400)
            continue;
        ++largeAreas;
        int total = 0;
        auto main = colours[area].cbegin();
        for (auto it = colours[area].cbegin(); it != colours[area].cend(); ++it) {
            total += it.value();
            if (it.value() > main.value())
                main = it;
        }
        if (total < 20)
            continue; // a thin area: it has no pixels far from its outline
        areaColours.insert(main.key());
        EXPECT_GE(main.value(), 0.98 * total)
            << "area " << area << " of " << areas.size[area] << " pixels, around the pixel ("
            << (std::find(areas.label.begin(), areas.label.end(), int(area)) -
                areas.label.begin()) %
                   opened.width()
            << ", "
            << (std::find(areas.label.begin(), areas.label.end(), int(area)) -
                areas.label.begin()) /
                   opened.width()
            << "), is " << main.value() << " of " << total << " times colour " << std::hex
            << main.key();
    }
    EXPECT_GE(largeAreas, 8) << "too few areas for a child to colour";
    EXPECT_GE(areaColours.size(), 4) << "the sample should be coloured in";
}

// Outlines 3 pixels wide or more stay closed however the picture is scaled on
// screen, and a child sees where one area ends.
TEST_P(DeliveredPicture, OutlinesAreAtLeastThreePixelsWide)
{
    const PictureEntry& entry = GetParam();
    const QImage opened = test::AsOpened(QImage(TemplatePath(entry)), entry.kind);
    ASSERT_FALSE(opened.isNull());
    EXPECT_LT(test::ShareOfThinOutline(opened), 0.01);
}

// The program's own opening, in a program folder of its own: templates of the
// grey kinds are made black and white, the pure kinds are taken over, both
// give the picture the area checks above work on, and the sample is found.
TEST_P(DeliveredPicture, TheProgramOpensItAsItsKindPromises)
{
    const PictureEntry& entry = GetParam();
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    const QDir folder(program.path());
    ASSERT_TRUE(folder.mkpath(QStringLiteral("Img/Help")));
    const QString templateCopy =
        folder.filePath(QStringLiteral("Img/") + QFileInfo(TemplatePath(entry)).fileName());
    ASSERT_TRUE(QFile::copy(TemplatePath(entry), templateCopy));
    ASSERT_TRUE(QFile::copy(
        SamplePath(entry),
        folder.filePath(QStringLiteral("Img/Help/") + entry.name + QStringLiteral(".bmp"))));

    QString error;
    const std::optional<OpenedPicture> opened = OpenPictureFile(
        templateCopy, PictureFolders{program.path(), QStringLiteral("Гость")}, &error);
    ASSERT_TRUE(opened.has_value()) << qPrintable(error);
    EXPECT_EQ(opened->convertedToBlackAndWhite, !KeepsPureBlackAndWhite(entry.kind));
    EXPECT_TRUE(opened->picture ==
                ToRaster(test::AsOpened(QImage(TemplatePath(entry)), entry.kind)));
    EXPECT_TRUE(QFile::exists(opened->samplePath)) << qPrintable(opened->samplePath);
}

TEST_P(DeliveredPicture, NetpbmReadsTheFilesAsQtDoes)
{
    if (!test::HaveNetpbm())
        GTEST_SKIP() << "netpbm is not installed (scripts/install-deps.sh --test installs it)";
    const PictureEntry& entry = GetParam();
    for (const QString& path : {TemplatePath(entry), SamplePath(entry)}) {
        SCOPED_TRACE(qPrintable(path));
        const std::optional<QImage> theirs = test::ReadWithNetpbm(path);
        ASSERT_TRUE(theirs.has_value());
        EXPECT_TRUE(*theirs == QImage(path).convertToFormat(QImage::Format_RGB32));
    }
}

INSTANTIATE_TEST_SUITE_P(Img, DeliveredPicture, testing::ValuesIn(DeliveredPictures()),
                         [](const testing::TestParamInfo<PictureEntry>& testCase) {
                             return testCase.param.name.toStdString();
                         });

} // namespace
} // namespace kol
