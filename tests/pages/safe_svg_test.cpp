// SVG drawings that name other files: what they name is read only when it is
// a regular file within the size limits, and nothing a drawing names can
// block the program.
#include "page_test_support.h"
#include "pages/line_art.h"
#include "pages/page_source.h"
#include "pages/safe_svg.h"
#include "watched_fifo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <cctype>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace kol {
namespace {

using test::PageFixture;
using test::WatchedFifo;

// A drawing of 1000 x 500 px: a frame drawn through a style sheet in CDATA
// and named through an entity, Inkscape's own elements, and an <image> of
// 300 x 300 at (100, 100). The picture black_disc.jpg (ImageMagick) has its
// disc in the middle, so that at (250, 250) the page is black when the
// picture is drawn and white when it is left out.
QByteArray Drawing(const QString& reference)
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE svg [ <!ENTITY frame "frame"> ]>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"
     width="1000" height="500">
  <style><![CDATA[ .frame { fill: none; stroke: black; stroke-width: 8 } ]]></style>
  <sodipodi:namedview pagecolor="#ffffff"/>
  <rect class="&frame;" x="10" y="10" width="980" height="480"/>
  <image x="100" y="100" width="300" height="300" xlink:href="%1"/>
</svg>
)")
        .arg(reference)
        .toUtf8();
}

QByteArray DataUri(const char* type, const QByteArray& bytes)
{
    return QByteArray("data:") + type + ";base64," + bytes.toBase64();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A folder with the drawing's neighbours: the picture "black disc.jpg", a
// drawing "inner.svg" that names it and one "fifo.svg" that names the FIFO,
// a file too big to be read, and the FIFO "fifo" itself.
class NamedFiles {
public:
    NamedFiles()
    {
        QFile::copy(PageFixture(QStringLiteral("black_disc.jpg")), Path("black disc.jpg"));
        WriteFile(Path("inner.svg"), InnerDrawing("black%20disc.jpg"));
        WriteFile(Path("fifo.svg"), InnerDrawing("fifo"));
        QFile big(Path("big.jpg"));
        big.open(QIODevice::WriteOnly);
        big.write(ReadFile(Path("black disc.jpg")));
        big.resize(kMaxSvgPictureBytes + 1);
    }

    QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    QString folder() const { return dir_.path(); }

    // A drawing of 300 x 300 that is only the picture it names.
    static QByteArray InnerDrawing(const char* reference)
    {
        return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                          R"(xmlns:xlink="http://www.w3.org/1999/xlink" width="300" height="300">)"
                          R"(<image width="300" height="300" xlink:href=")") +
               reference + "\"/></svg>";
    }

private:
    QTemporaryDir dir_;
};

struct Reference {
    const char* what;
    QByteArray (*reference)(const NamedFiles&);
    bool drawn;
    WatchedFifo::Place fifo = WatchedFifo::Place::kAtPath;
};

void PrintTo(const Reference& reference, std::ostream* out)
{
    *out << reference.what;
}

class References : public testing::TestWithParam<Reference> {};

TEST_P(References, AreDrawnWhenTheyAreSoundAndNeverBlock)
{
    NamedFiles files;
    const WatchedFifo fifo(files.Path("fifo"), GetParam().fifo);
    ASSERT_TRUE(fifo.made());
    const QString path = files.Path("drawing.svg");
    WriteFile(path, Drawing(QString::fromUtf8(GetParam().reference(files))));

    QString error;
    const std::optional<PageSource> source = PageSource::Open(path, &error);
    ASSERT_TRUE(source) << error.toStdString();
    const QImage page = source->Page(0);
    ASSERT_EQ(page.size(), QSize(1000, 500));
    EXPECT_FALSE(fifo.opened());
    EXPECT_EQ(qGray(page.pixel(250, 250)) < 128, GetParam().drawn);
    // The rest of the drawing is there either way: the frame and the paper.
    EXPECT_LT(qGray(page.pixel(12, 250)), 128);
    EXPECT_EQ(page.pixel(700, 250), qRgb(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, References,
    testing::Values(
        Reference{"beside the drawing",
                  [](const NamedFiles&) { return QByteArray("black%20disc.jpg"); }, true},
        Reference{"as a file address",
                  [](const NamedFiles& f) {
                      return QUrl::fromLocalFile(f.Path("black disc.jpg")).toEncoded();
                  },
                  true},
        Reference{"inside as data",
                  [](const NamedFiles& f) {
                      return DataUri("image/jpeg", ReadFile(f.Path("black disc.jpg")));
                  },
                  true},
        Reference{"a drawing naming a picture",
                  [](const NamedFiles&) { return QByteArray("inner.svg"); }, true},
        Reference{"a drawing inside naming a picture",
                  [](const NamedFiles& f) {
                      return DataUri("image/svg+xml", ReadFile(f.Path("inner.svg")));
                  },
                  true},
        Reference{"a FIFO beside the drawing", [](const NamedFiles&) { return QByteArray("fifo"); },
                  false},
        Reference{"a FIFO by its full path",
                  [](const NamedFiles& f) { return QFile::encodeName(f.Path("fifo")); }, false},
        Reference{
            "a FIFO as a file address",
            [](const NamedFiles& f) { return QUrl::fromLocalFile(f.Path("fifo")).toEncoded(); },
            false},
        Reference{"a drawing naming a FIFO",
                  [](const NamedFiles&) { return QByteArray("fifo.svg"); }, false},
        Reference{"a drawing inside naming a FIFO",
                  [](const NamedFiles& f) {
                      return DataUri("image/svg+xml",
                                     NamedFiles::InnerDrawing(QFile::encodeName(f.Path("fifo"))));
                  },
                  false},
        Reference{"standard input", [](const NamedFiles&) { return QByteArray("/dev/stdin"); },
                  false, WatchedFifo::Place::kStdin},
        Reference{"a device", [](const NamedFiles&) { return QByteArray("/dev/zero"); }, false},
        Reference{"a folder", [](const NamedFiles& f) { return QFile::encodeName(f.folder()); },
                  false},
        Reference{"a missing file", [](const NamedFiles&) { return QByteArray("missing.png"); },
                  false},
        Reference{"a file too big", [](const NamedFiles&) { return QByteArray("big.jpg"); }, false},
        Reference{"a web address",
                  [](const NamedFiles&) { return QByteArray("http://example.com/disc.jpg"); },
                  false}),
    [](const testing::TestParamInfo<Reference>& testCase) {
        std::string name;
        for (const char c : std::string(testCase.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Groups nested 20 000 deep: refused as too complex, with the file named,
// and the program goes on. A nesting a real drawing could have opens.
TEST(NestedDrawing, TooDeepIsTooComplexAndDeepEnoughOpens)
{
    QTemporaryDir dir;
    const auto nested = [&](int depth) {
        QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="500">)";
        svg += QByteArray("<g>").repeated(depth);
        svg += R"(<rect x="10" y="10" width="980" height="480" fill="none" stroke="black"/>)";
        svg += QByteArray("</g>").repeated(depth);
        svg += "</svg>";
        const QString path = dir.filePath(QStringLiteral("nested_%1.svg").arg(depth));
        WriteFile(path, svg);
        return path;
    };
    QString error;
    const QString deep = nested(20000);
    EXPECT_FALSE(PageSource::Open(deep, &error));
    EXPECT_TRUE(error.contains(deep)) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("слишком сложный рисунок"))) << error.toStdString();

    const std::optional<PageSource> fair = PageSource::Open(nested(300), &error);
    ASSERT_TRUE(fair) << error.toStdString();
    EXPECT_EQ(test::FindAreas(MakeLineArt(fair->Page(0), {kDefaultThreshold, 6})).count(), 2);
}

// shapes.svgz is shapes.svg packed by gzip: the same page.
TEST(PackedDrawing, OpensAsTheDrawing)
{
    QString error;
    const std::optional<PageSource> source =
        PageSource::Open(PageFixture(QStringLiteral("shapes.svgz")), &error);
    ASSERT_TRUE(source) << error.toStdString();
    const QImage page = source->Page(0);
    ASSERT_EQ(page.size(), QSize(1000, 750));
    EXPECT_EQ(test::FindAreas(MakeLineArt(page, {kDefaultThreshold, DefaultGapWidth(page.size())}))
                  .count(),
              7);
}

} // namespace
} // namespace kol
