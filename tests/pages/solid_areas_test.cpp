/*
 * Checks what HasSolidAreasNotDrawnBlack answers for pairs of a page and a threshold. Each case
 * converts its page at that threshold and passes both the page and the line art on, so the answer
 * can depend on the conversion too.
 */
#include "page_test_support.h"
#include "pages/line_art.h"
#include "pages/page_source.h"
#include "pages/solid_areas.h"

#include <gtest/gtest.h>

namespace kol {
namespace {

QImage Page(const char* name)
{
    QString error;
    const std::optional<PageSource> source =
        PageSource::Open(test::PageFixture(QString::fromUtf8(name)), &error);
    EXPECT_TRUE(source) << error.toStdString();
    // A page that fails to open is reported above and becomes a null image.
    return source ? source->Page(0) : QImage();
}

TEST(SolidAreas, AreNoticedWhereThePageIsGreyButNotWhereItIsBlack)
{
    struct Case {
        const char* page;
        int threshold;
        bool noticed;
    };
    // The first two cases differ only in the threshold: the same grey disc is noticed at the
    // highest one and not at the default.
    for (const Case& c : {Case{"grey_disc.png", kMaxThreshold, true},
                          Case{"grey_disc.png", kDefaultThreshold, false},
                          Case{"black_disc.jpg", kDefaultThreshold, false},
                          Case{"shapes.png", kDefaultThreshold, false},
                          // Outlines 26 px wide in grey, around pale colours.
                          Case{"house_grey_outline.png", kDefaultThreshold, false}}) {
        SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.threshold));
        const QImage page = Page(c.page);
        const QImage lineArt = MakeLineArt(page, {c.threshold, DefaultGapWidth(page.size())});
        EXPECT_EQ(HasSolidAreasNotDrawnBlack(page, lineArt), c.noticed);
    }
}

} // namespace
} // namespace kol
