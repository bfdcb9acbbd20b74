// Scans far larger than a page are read reduced while they are decoded, with
// the memory of the reduced page: an A3 scan at 600 dpi and a page of 400
// million pixels, made by netpbm and ImageMagick.
#include "memory_peak.h"
#include "page_test_support.h"
#include "pages/line_art.h"
#include "pages/page_source.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <ostream>

namespace kol {
namespace {

using test::PageFixture;

#if defined(__SANITIZE_ADDRESS__) || defined(KOL_THREAD_SANITIZER)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

struct BigPage {
    const char* name;
    QSize natural;
    // For the JPEGs: made by netpbm into the test's folder.
    bool madeHere = false;
};

void PrintTo(const BigPage& page, std::ostream* out)
{
    *out << page.name;
}

// pnmtojpeg of the page boxes_pgm.py draws at the page's size.
QString MadeJpeg(const QTemporaryDir& dir, const BigPage& page)
{
    const QString path = dir.filePath(QString::fromUtf8(page.name));
    QProcess shell;
    shell.start(QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("'%1' %2 %3 | pnmtojpeg --quality=85 > '%4'")
                                           .arg(PageFixture(QStringLiteral("boxes_pgm.py")))
                                           .arg(page.natural.width())
                                           .arg(page.natural.height())
                                           .arg(path)});
    if (!shell.waitForFinished(120000) || shell.exitCode() != 0)
        return {};
    return path;
}

class BigPages : public testing::TestWithParam<BigPage> {};

TEST_P(BigPages, AreReadReducedWithinTheMemoryOfThePage)
{
    if (kSanitized)
        GTEST_SKIP() << "a sanitizer's own memory is counted too, so the peak says nothing";
    const BigPage& big = GetParam();
    QTemporaryDir dir;
    QString path = PageFixture(QString::fromUtf8(big.name));
    if (big.madeHere) {
        if (QStandardPaths::findExecutable(QStringLiteral("pnmtojpeg")).isEmpty())
            GTEST_SKIP() << "no netpbm";
        path = MadeJpeg(dir, big);
        ASSERT_FALSE(path.isEmpty());
    }
    const test::MemoryPeak peak;
    ASSERT_TRUE(peak.valid());
    QString error;
    const std::optional<PageSource> source = PageSource::Open(path, &error);
    ASSERT_TRUE(source) << error.toStdString();
    const QImage page = source->Page(0);
    const qint64 taken = peak.bytes();

    // Every page is made at most 4000 px on its longer side.
    const double scale = 4000.0 / std::max(big.natural.width(), big.natural.height());
    EXPECT_EQ(page.size(),
              QSize(qRound(big.natural.width() * scale), qRound(big.natural.height() * scale)));
    // The page at 4000 x 4000 in full colour is 61 MiB; a 400 million pixel
    // picture decoded whole would be 1.5 GiB, the 16-bit one 512 MiB.
    EXPECT_LT(taken, qint64{200} * 1024 * 1024) << peak.mebibytes() << " MiB";
    EXPECT_EQ(test::FindAreas(MakeLineArt(page, {kDefaultThreshold, DefaultGapWidth(page.size())}))
                  .count(),
              3);
}

INSTANTIATE_TEST_SUITE_P(Scans, BigPages,
                         testing::Values(BigPage{"boxes_a3_600dpi.png", {7016, 9921}},
                                         BigPage{"boxes_a3_600dpi.tif", {7016, 9921}},
                                         BigPage{"boxes_a3_600dpi.jpg", {7016, 9921}, true},
                                         BigPage{"boxes_20000.png", {20000, 20000}},
                                         BigPage{"boxes_20000.jpg", {20000, 20000}, true},
                                         BigPage{"boxes_16bit_8192.png", {8192, 8192}}),
                         [](const testing::TestParamInfo<BigPage>& page) {
                             return QString::fromUtf8(page.param.name)
                                 .replace(QLatin1Char('.'), QLatin1Char('_'))
                                 .toStdString();
                         });

} // namespace
} // namespace kol
