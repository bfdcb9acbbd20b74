/*
 * Converts whole pages at the default settings and compares the areas that come out with the areas
 * drawn. The parameterised test opens a page, reads the picture of its areas, makes the line art
 * and hands both to CompareAreas. A page with a dust list then goes through DustLeft, which looks
 * at the same two pictures around each speck. The areas picture must be as large as the page,
 * because the two are matched pixel by pixel.
 */
#include "drawn_areas.h"
#include "page_test_support.h"
#include "pages/line_art.h"
#include "pages/page_source.h"

#include <QFile>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace kol {
namespace {

using test::AreaComparison;
using test::PageFixture;

// Pages drawn by others and turned by other tools into what a parent finds
// (see fixtures/make_found_pages.sh), each beside the areas drawn on it.
struct FoundPage {
    const char* file;
    const char* areas;
    // The specks of dust put on the page: x, y and diameter per line.
    const char* dust = nullptr;
};

void PrintTo(const FoundPage& page, std::ostream* out)
{
    *out << page.file;
}

// How many of the specks of dust listed in the file, each well away from
// the lines drawn, left ink in the template.
int DustLeft(const QImage& lineArt, const QImage& drawn, const QString& list)
{
    QFile file(list);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream specks(&file);
    const auto inside = [&](int x, int y) { return lineArt.rect().contains(x, y); };
    int left = 0;
    int x = 0;
    int y = 0;
    int diameter = 0;
    int listed = 0;
    for (;;) {
        specks >> x >> y >> diameter;
        // The end of the list and a line that is no number both stop the loop here.
        if (specks.status() != QTextStream::Ok)
            break;
        ++listed;
        // A speck with a drawn line inside this square is not counted, since the ink there may be
        // the line's own. A diameter of 3 gives a margin of 15, a square of 31 x 31 px.
        const int margin = diameter + 12;
        bool nearLine = false;
        bool ink = false;
        for (int dy = -margin; dy <= margin; ++dy)
            for (int dx = -margin; dx <= margin; ++dx) {
                if (!inside(x + dx, y + dy))
                    continue;
                // The areas picture is read as 16 bits per pixel, where 0 counts as a line. The
                // row is read without a check of its own, so the picture must cover the line art's
                // rectangle tested above.
                const auto* row = reinterpret_cast<const quint16*>(drawn.constScanLine(y + dy));
                nearLine = nearLine || row[x + dx] == 0;
                // Ink counts only close to the speck: for a diameter of 3, within 3 px each way, a
                // square of 7 x 7.
                if (std::abs(dx) <= diameter && std::abs(dy) <= diameter)
                    ink = ink || test::IsInk(lineArt, {x + dx, y + dy});
            }
        left += !nearLine && ink ? 1 : 0;
    }
    // With an empty or misread list nothing would be left over and the test would pass without
    // looking at any dust.
    EXPECT_GT(listed, 100);
    return left;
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

    // A page that states no resolution is converted with 0 dots per inch.
    const QImage lineArt = MakeLineArt(page, {kDefaultThreshold, DefaultGapWidth(page.size()),
                                              source->DotsPerInch(0).value_or(0)});
    const AreaComparison found = test::CompareAreas(drawn, lineArt);
    SCOPED_TRACE(found.Describe());
    EXPECT_EQ(found.leaks, 0);
    EXPECT_EQ(found.lost, 0);
    EXPECT_EQ(found.smallNew, 0);
    // Up to 15 percent more areas than drawn are accepted, rounded down: 33 drawn areas allow 37.
    EXPECT_LE(found.made, found.drawn * 115 / 100);
    EXPECT_LT(found.inkOnPaper, 0.01);
    if (GetParam().dust) {
        EXPECT_EQ(DustLeft(lineArt, drawn, PageFixture(QString::fromUtf8(GetParam().dust))), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    OtherPeoplesDrawings, FoundPages,
    testing::Values(FoundPage{"muffin_screen.png", "muffin_screen.areas.png"},
                    FoundPage{"cone_q40.jpg", "cone_q40.areas.png"},
                    FoundPage{"pie_scan300.jpg", "pie_scan300.areas.png", "pie_scan300.dust.txt"},
                    FoundPage{"crawfish_vector.pdf", "crawfish_vector.areas.png"},
                    FoundPage{"car_coloured.png", "car_coloured.areas.png"},
                    FoundPage{"juice_coloured.jpg", "juice_coloured.areas.png"},
                    FoundPage{"chalet_coloured.png", "chalet_coloured.areas.png"},
                    FoundPage{"chalet_grey_outline.png", "chalet_grey_outline.areas.png"},
                    FoundPage{"stained_glass_vector.pdf", "stained_glass_vector.areas.png"},
                    FoundPage{"house_grey_outline.png", "house_grey_outline.areas.png"},
                    FoundPage{"car_dashes_slats_hatching.png",
                              "car_dashes_slats_hatching.areas.png"}));

} // namespace
} // namespace kol
