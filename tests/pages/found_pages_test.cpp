#include "drawn_areas.h"
#include "page_test_support.h"
#include "pages/line_art.h"
#include "pages/page_source.h"

#include <QFile>
#include <QImage>
#include <QTextStream>

#include <gtest/gtest.h>

#include <iostream>

namespace kol {
namespace {

using test::AreaComparison;
using test::PageFixture;

// Pages drawn by others and turned by other tools into what a parent finds
// (see fixtures/make_found_pages.sh), each beside the areas drawn on it.
struct FoundPage {
    const char* file;
    const char* areas;
};

void PrintTo(const FoundPage& page, std::ostream* out)
{
    *out << page.file;
}

class FoundPages : public testing::TestWithParam<FoundPage> {};

TEST_P(FoundPages, GiveTheAreasDrawnAtTheDefaultSettings)
{
    QString error;
    const std::optional<PageSource> source =
        PageSource::Open(PageFixture(QString::fromUtf8(GetParam().file)), &error);
    ASSERT_TRUE(source) << error.toStdString();
    const QImage page = source->Page(0, &error);
    ASSERT_FALSE(page.isNull()) << error.toStdString();
    const QImage drawn = test::ReadDrawnAreas(PageFixture(QString::fromUtf8(GetParam().areas)));
    ASSERT_EQ(drawn.size(), page.size());

    const QImage lineArt = MakeLineArt(page, {kDefaultThreshold, DefaultGapWidth(page.size())});
    const AreaComparison found = test::CompareAreas(drawn, lineArt);
    std::cout << GetParam().file << ": " << found.Describe() << "\n";
    lineArt.save(QStringLiteral("/tmp/pq/out_") + QString::fromUtf8(GetParam().file) + ".png"); // DEBUG
    SCOPED_TRACE(found.Describe());
    EXPECT_EQ(found.leaks, 0);
    EXPECT_EQ(found.lost, 0);
    EXPECT_EQ(found.smallNew, 0);
    EXPECT_LE(found.made, found.drawn * 115 / 100);
    EXPECT_LT(found.inkOnPaper, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    OtherPeoplesDrawings, FoundPages,
    testing::Values(FoundPage{"muffin_screen.png", "muffin_screen.areas.png"},
                    FoundPage{"cone_q40.jpg", "cone_q40.areas.png"},
                    FoundPage{"pie_scan300.jpg", "pie_scan300.areas.png"},
                    FoundPage{"crawfish_vector.pdf", "crawfish_vector.areas.png"},
                    FoundPage{"car_coloured.png", "car_coloured.areas.png"},
                    FoundPage{"juice_coloured.jpg", "juice_coloured.areas.png"},
                    FoundPage{"chalet_coloured.png", "chalet_coloured.areas.png"},
                    FoundPage{"chalet_grey_outline.png", "chalet_grey_outline.areas.png"}));

} // namespace
} // namespace kol
