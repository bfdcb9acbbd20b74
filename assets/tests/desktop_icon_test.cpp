// The PNG icons the build draws for the desktop's icon theme, compared with
// librsvg's drawing of the same SVG at each size.
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

QList<int> IconSizes()
{
    QList<int> sizes;
    for (const QString& size : QStringLiteral(KOL_ICON_SIZES).split(QLatin1Char(',')))
        sizes.append(size.toInt());
    return sizes;
}

QImage OurIcon(int size)
{
    return QImage(QStringLiteral(KOL_ICON_DIR "/%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

class DesktopIcon : public testing::TestWithParam<int> {};

TEST_P(DesktopIcon, IsTheDrawingAtItsSizeOnATransparentGround)
{
    const int size = GetParam();
    const QImage ours = OurIcon(size);
    ASSERT_EQ(ours.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(ours.pixel(0, 0)), 0) << "the corner outside the rounded square";
    EXPECT_EQ(qAlpha(ours.pixel(size / 2, size / 2)), 255);

    if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty())
        GTEST_SKIP()
            << "rsvg-convert is not installed (scripts/install-deps.sh --test installs it)";
    QTemporaryDir dir;
    const QString theirsPath = dir.filePath(QStringLiteral("theirs.png"));
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"),
               {QStringLiteral("-w"), QString::number(size), QStringLiteral("-h"),
                QString::number(size), QStringLiteral("-o"), theirsPath,
                QStringLiteral(KOL_ICON_SVG)});
    ASSERT_TRUE(rsvg.waitForFinished(30000));
    ASSERT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().constData();
    const QImage theirs = QImage(theirsPath).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(theirs.size(), ours.size());

    // Two renderers anti-alias edges a little differently (most at 16 px, an
    // average of 5.6 per channel); a shape out of place or a colour lost
    // gives many times that.
    long long difference = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb a = ours.pixel(x, y);
            const QRgb b = theirs.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    EXPECT_LT(double(difference) / (4.0 * size * size), 8.0);
}

INSTANTIATE_TEST_SUITE_P(Hicolor, DesktopIcon, testing::ValuesIn(IconSizes()),
                         [](const testing::TestParamInfo<int>& testCase) {
                             return std::to_string(testCase.param) + "px";
                         });

} // namespace
