// The gallery "Мои картинки" on its own: small pictures of files that other
// tools made, the window up before they come, the picture open now framed
// and in view, the choice by click, arrow keys and Enter, Esc, the wheel, the
// cache on the disk and what tells it a picture changed, and the bound on
// what is kept in memory.
#include "ui/windows/gallery_window.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QListView>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <atomic>

using kol::GalleryEntry;
using kol::GalleryMaking;
using kol::GalleryThumbnails;
using kol::GalleryWindow;
using kol::ThumbnailCache;

namespace {

constexpr int kSide = GalleryWindow::kThumbnailSide;
const QColor kRed(0xE0, 0x20, 0x20);
const QColor kBlue(0x20, 0x40, 0xC0);
// Making a small picture waits for the disk and the threads; on a busy
// machine that may take a while.
constexpr int kPatience = 60000;

QString FixturePath(const QString& name)
{
    return QStringLiteral(KOL_WINDOWS_FIXTURES "/gallery/") + name;
}

// A mouse click or a wheel turn at a point of a widget, given to its window
// so that Qt hands it to the widget under the cursor, as the desktop does.
void ClickAt(QWidget* widget, QPoint at)
{
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
}

void WheelAt(QWidget* widget, QPoint at, int delta)
{
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    QWheelEvent event(QPointF(inWindow), QPointF(window->mapToGlobal(inWindow)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(window->windowHandle(), &event);
}

void Key(QWidget* window, int key)
{
    QTest::keyClick(window->windowHandle(), Qt::Key(key));
}

// The small picture shown for a row, as the list gets it.
QImage ShownThumbnail(const GalleryWindow& gallery, int row)
{
    const GalleryThumbnails& thumbnails = gallery.thumbnails();
    return thumbnails.data(thumbnails.index(row), Qt::DecorationRole).value<QPixmap>().toImage();
}

// The part of the square that the picture covers (the rest is clear).
QRect PictureIn(const QImage& square)
{
    QRect covered;
    for (int y = 0; y < square.height(); ++y)
        for (int x = 0; x < square.width(); ++x)
            if (qAlpha(square.pixel(x, y)) == 255)
                covered |= QRect(x, y, 1, 1);
    return covered;
}

// Solid small pictures made at once, one colour a file; every call counted.
struct QuickMaker {
    std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);

    kol::ThumbnailMaker Maker() const
    {
        return [calls = calls](const QString& file, int side) {
            ++*calls;
            QImage image(side * 3 / 4, side, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(file.mid(1).toInt() * 7 % 360, 200, 220));
            return image;
        };
    }
};

std::vector<GalleryEntry> NumberedEntries(int count)
{
    std::vector<GalleryEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({QStringLiteral("картинка %1").arg(i), QStringLiteral("/%1").arg(i), {}});
    return entries;
}

// A gallery shown and waited for until every small picture has come.
void ShowAndFill(GalleryWindow& gallery)
{
    gallery.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gallery));
    QVERIFY(QTest::qWaitFor([&] { return gallery.thumbnails().AllTried(); }, kPatience));
}

// Sets the time of change of a file.
void SetChanged(const QString& path, const QDateTime& when)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

class GalleryWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Pictures of every kind a list holds, as other programs write them:
    // fitted into the square with their proportions, small ones at their
    // size, the colours of their halves kept.
    void smallPicturesOfFilesOtherToolsMade_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("fitted");
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("right");
        QTest::newRow("1-bit BMP") << "halves_600x800_1bit.bmp" << QSize(120, 160)
                                   << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("wide GIF") << "halves_800x400.gif" << QSize(160, 80) << kRed << kBlue;
        QTest::newRow("interlaced GIF")
            << "halves_600x800_interlaced.gif" << QSize(120, 160) << kRed << kBlue;
        // The right half is the part of the screen the frame leaves uncovered.
        QTest::newRow("GIF frame smaller than its screen")
            << "halves_framed_100x80.gif" << QSize(100, 80) << kRed << QColor(Qt::white);
        QTest::newRow("RLE8 BMP") << "halves_120x160_rle8.bmp" << QSize(120, 160) << kRed << kBlue;
        QTest::newRow("4-bit BMP") << "halves_120x160_4bit.bmp" << QSize(120, 160) << kRed << kBlue;
        QTest::newRow("24-bit BMP")
            << "halves_120x160_24bit.bmp" << QSize(120, 160) << kRed << kBlue;
    }
    void smallPicturesOfFilesOtherToolsMade()
    {
        QFETCH(QString, file);
        QFETCH(QSize, fitted);
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        GalleryWindow gallery({{QStringLiteral("halves"), FixturePath(file), {}}}, 0,
                              GalleryMaking{ThumbnailCache(), {}});
        ShowAndFill(gallery);
        QVERIFY(gallery.thumbnails().IsMade(0));
        const QImage square = ShownThumbnail(gallery, 0);
        QCOMPARE(square.size(), QSize(kSide, kSide));
        const QRect picture = PictureIn(square);
        QCOMPARE(picture.size(), fitted);
        QCOMPARE(picture.center(), QRect(0, 0, kSide, kSide).center());
        const int middle = picture.top() + picture.height() / 2;
        QCOMPARE(square.pixelColor(picture.left() + picture.width() / 4, middle), left);
        QCOMPARE(square.pixelColor(picture.left() + picture.width() * 3 / 4, middle), right);
    }

    // A file that cannot be read, or is not there, is shown crossed out and
    // the others still come.
    void aDamagedOrMissingFileIsCrossedOut()
    {
        GalleryWindow gallery(
            {{QStringLiteral("a"), FixturePath(QStringLiteral("damaged.gif")), {}},
             {QStringLiteral("b"), FixturePath(QStringLiteral("gone.gif")), {}},
             {QStringLiteral("c"), FixturePath(QStringLiteral("halves_800x400.gif")), {}}},
            0, GalleryMaking{ThumbnailCache(), {}});
        ShowAndFill(gallery);
        QVERIFY(!gallery.thumbnails().IsMade(0));
        QVERIFY(!gallery.thumbnails().IsMade(1));
        QVERIFY(gallery.thumbnails().IsMade(2));
        QCOMPARE(ShownThumbnail(gallery, 0), ShownThumbnail(gallery, 1));
        QVERIFY(ShownThumbnail(gallery, 0) != ShownThumbnail(gallery, 2));
    }

    // The window shows at once with blank sheets, while no small picture can
    // be made; they fill in afterwards, the names from the start.
    void theWindowIsUpAtOnceAndFillsIn()
    {
        auto gate = std::make_shared<QSemaphore>(0);
        const QuickMaker quick;
        GalleryMaking making{ThumbnailCache(),
                             [gate, maker = quick.Maker()](const QString& file, int side) {
                                 gate->acquire();
                                 gate->release();
                                 return maker(file, side);
                             }};
        GalleryWindow gallery(NumberedEntries(12), 0, making);
        // However the test ends, the makers are let go before the window,
        // which waits for them, is destroyed.
        const auto letGo = qScopeGuard([gate] { gate->release(); });
        gallery.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gallery));
        QCOMPARE(gallery.windowTitle(), QStringLiteral("Мои картинки"));
        const GalleryThumbnails& thumbnails = gallery.thumbnails();
        QCOMPARE(thumbnails.rowCount(), 12);
        QCOMPARE(thumbnails.data(thumbnails.index(5), Qt::DisplayRole).toString(),
                 QStringLiteral("картинка 5"));
        QCOMPARE(thumbnails.madeCount(), 0);
        const QImage blank = ShownThumbnail(gallery, 3);
        gate->release();
        QVERIFY(QTest::qWaitFor([&] { return thumbnails.AllTried(); }, kPatience));
        QCOMPARE(thumbnails.madeCount(), 12);
        QVERIFY(ShownThumbnail(gallery, 3) != blank);
    }

    // The picture open now is chosen, in view and framed, however far down
    // the list it is; the others are not framed.
    void thePictureOpenNowIsFramedChosenAndInView()
    {
        const QuickMaker quick;
        GalleryWindow gallery(NumberedEntries(90), 70,
                              GalleryMaking{ThumbnailCache(), quick.Maker()});
        gallery.resize(800, 500);
        ShowAndFill(gallery);
        QListView* list = gallery.pictureList();
        QCOMPARE(list->currentIndex().row(), 70);
        const QRect current = list->visualRect(gallery.thumbnails().index(70));
        QVERIFY(list->viewport()->rect().contains(current));
        QVERIFY(list->verticalScrollBar()->value() > 0);

        const QImage shown =
            list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto framed = [&](const QRect& cell) {
            int orange = 0;
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (shown.pixelColor(x, cell.top() + 2) == QColor(0xFF, 0x8C, 0x00))
                    ++orange;
            return orange > cell.width() / 2;
        };
        QVERIFY(framed(current));
        for (int row = 0; row < 90; ++row) {
            const QRect cell = list->visualRect(gallery.thumbnails().index(row));
            if (row != 70 && list->viewport()->rect().contains(cell))
                QVERIFY2(!framed(cell), qPrintable(QString::number(row)));
        }
    }

    // The arrow keys move the choice, Enter takes it; a click takes the
    // picture under it; Esc closes without a choice.
    void arrowsEnterClickAndEsc_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Right, Down, Enter") << "keys";
        QTest::newRow("click") << "click";
        QTest::newRow("Esc") << "esc";
    }
    void arrowsEnterClickAndEsc()
    {
        QFETCH(QString, way);
        const QuickMaker quick;
        GalleryWindow gallery(NumberedEntries(30), 2,
                              GalleryMaking{ThumbnailCache(), quick.Maker()});
        gallery.resize(800, 600);
        gallery.open();
        QVERIFY(QTest::qWaitForWindowActive(&gallery));
        QListView* list = gallery.pictureList();
        const GalleryThumbnails& thumbnails = gallery.thumbnails();
        const QRect start = list->visualRect(thumbnails.index(2));
        int expected = -1;
        if (way == "keys") {
            Key(&gallery, Qt::Key_Right);
            Key(&gallery, Qt::Key_Down);
            // The entry right of the start, then the one below that.
            const QRect right = list->visualRect(thumbnails.index(3));
            QCOMPARE(right.top(), start.top());
            for (int row = 4; row < thumbnails.rowCount() && expected < 0; ++row) {
                const QRect cell = list->visualRect(thumbnails.index(row));
                if (cell.left() == right.left() && cell.top() > right.top())
                    expected = row;
            }
            QVERIFY(expected > 3);
            Key(&gallery, Qt::Key_Return);
        } else if (way == "click") {
            expected = 7;
            const QRect cell = list->visualRect(thumbnails.index(expected));
            ClickAt(list->viewport(), cell.center());
        } else {
            Key(&gallery, Qt::Key_Escape);
        }
        QVERIFY(QTest::qWaitFor([&] { return !gallery.isVisible(); }));
        QCOMPARE(gallery.chosen(), expected);
        QCOMPARE(gallery.result(), int(expected >= 0 ? QDialog::Accepted : QDialog::Rejected));
    }

    void theWheelScrollsTheList()
    {
        const QuickMaker quick;
        GalleryWindow gallery(NumberedEntries(200), 0,
                              GalleryMaking{ThumbnailCache(), quick.Maker()});
        gallery.resize(800, 500);
        gallery.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gallery));
        QListView* list = gallery.pictureList();
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        WheelAt(list->viewport(), list->viewport()->rect().center(), -120);
        QVERIFY(QTest::qWaitFor([&] { return list->verticalScrollBar()->value() > 0; }));
    }

    // The cache on the disk is asked first; it is told a changed picture by
    // the time of change and by the size, and keeps each picture once.
    void theCacheKnowsAPictureChangedByItsTimeAndSize_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("fromCache");
        QTest::newRow("unchanged") << "none" << true;
        QTest::newRow("coloured since: a new time of change") << "time" << false;
        QTest::newRow("another size, the same time") << "size" << false;
    }
    void theCacheKnowsAPictureChangedByItsTimeAndSize()
    {
        QFETCH(QString, change);
        QFETCH(bool, fromCache);
        QTemporaryDir folder;
        const QString cacheFolder = folder.filePath(QStringLiteral("cache"));
        const QString picture = folder.filePath(QStringLiteral("Маша/car.gif"));
        QDir(folder.path()).mkpath(QStringLiteral("Маша"));
        QVERIFY(QFile::copy(FixturePath(QStringLiteral("halves_800x400.gif")), picture));
        const QDateTime changed = QDateTime::currentDateTime().addSecs(-3600);
        SetChanged(picture, changed);
        const std::vector<GalleryEntry> entries = {{QStringLiteral("car"), picture, {}}};
        {
            GalleryWindow first(entries, 0, GalleryMaking{ThumbnailCache(cacheFolder), {}});
            ShowAndFill(first);
            QCOMPARE(first.thumbnails().fromCacheCount(), 0);
        }
        const ThumbnailCache cache(cacheFolder);
        const QString kept = cache.FileOf(picture, kSide);
        QCOMPARE(QDir(cacheFolder).entryList(QDir::Files).size(), 1);
        // The kept small picture painted green, its notes on the picture
        // left as they are: shown green, it was read from the cache.
        QImageReader reader(kept);
        QMap<QString, QString> notes;
        for (const QString& key : reader.textKeys())
            notes.insert(key, reader.text(key));
        QCOMPARE(notes.size(), 3);
        QImage green = reader.read();
        QVERIFY(!green.isNull());
        green.fill(Qt::green);
        for (auto note = notes.cbegin(); note != notes.cend(); ++note)
            green.setText(note.key(), note.value());
        QVERIFY(QImageWriter(kept, "png").write(green));

        if (change == "time") {
            SetChanged(picture, changed.addSecs(60));
        } else if (change == "size") {
            QFile::remove(picture);
            QVERIFY(
                QFile::copy(FixturePath(QStringLiteral("halves_600x800_interlaced.gif")), picture));
            SetChanged(picture, changed);
        }
        GalleryWindow second(entries, 0, GalleryMaking{ThumbnailCache(cacheFolder), {}});
        ShowAndFill(second);
        QCOMPARE(second.thumbnails().fromCacheCount(), fromCache ? 1 : 0);
        const QImage square = ShownThumbnail(second, 0);
        const QRect shown = PictureIn(square);
        const QColor left =
            square.pixelColor(shown.left() + shown.width() / 4, shown.top() + shown.height() / 2);
        QCOMPARE(left, fromCache ? QColor(Qt::green) : kRed);
        // One file for the picture, the new small picture in it.
        QCOMPARE(QDir(cacheFolder).entryList(QDir::Files | QDir::Hidden).size(), 1);
        if (!fromCache)
            QCOMPARE(QImageReader(kept).read().pixelColor(1, 1), kRed);
    }

    // The picture open now is shown from memory, as it is on the screen, not
    // from its file, and is never cached.
    void aPictureInMemoryIsShownAsItIsAndNotCached()
    {
        QTemporaryDir folder;
        const QString cacheFolder = folder.filePath(QStringLiteral("cache"));
        QImage colouring(400, 300, QImage::Format_RGB32);
        colouring.fill(Qt::green);
        GalleryWindow gallery(
            {{QStringLiteral("car"), FixturePath(QStringLiteral("halves_800x400.gif")), colouring}},
            0, GalleryMaking{ThumbnailCache(cacheFolder), {}});
        ShowAndFill(gallery);
        const QImage square = ShownThumbnail(gallery, 0);
        QCOMPARE(PictureIn(square).size(), QSize(160, 120));
        QCOMPARE(square.pixelColor(kSide / 2, kSide / 2), QColor(Qt::green));
        QVERIFY(QDir(cacheFolder).entryList(QDir::Files).isEmpty());
    }

    // A long list keeps only so many small pictures, however far a child
    // scrolls; those dropped come back, from the cache, when scrolled to.
    void aLongListKeepsABoundedNumberOfPictures()
    {
        QTemporaryDir folder;
        const QuickMaker quick;
        std::vector<GalleryEntry> entries = NumberedEntries(1000);
        // Real files, so that the cache can note their state.
        for (GalleryEntry& entry : entries) {
            entry.file = folder.filePath(entry.file.mid(1) + QStringLiteral(".gif"));
            QFile file(entry.file);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const auto number = [](const QString& file, int side) {
            Q_UNUSED(side);
            return QFileInfo(file).completeBaseName();
        };
        GalleryMaking making{ThumbnailCache(folder.filePath(QStringLiteral("cache"))),
                             [maker = quick.Maker(), number](const QString& file, int side) {
                                 return maker(QLatin1Char('/') + number(file, side), side);
                             }};
        GalleryWindow gallery(entries, 0, making);
        gallery.resize(800, 500);
        gallery.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gallery));
        QListView* list = gallery.pictureList();
        const GalleryThumbnails& thumbnails = gallery.thumbnails();
        const auto shownRows = [&] {
            std::vector<int> rows;
            for (int row = 0; row < thumbnails.rowCount(); ++row)
                if (list->visualRect(thumbnails.index(row)).intersects(list->viewport()->rect()))
                    rows.push_back(row);
            return rows;
        };
        const auto allShownMade = [&] {
            for (int row : shownRows())
                if (!thumbnails.IsMade(row))
                    return false;
            return true;
        };
        QScrollBar* scroll = list->verticalScrollBar();
        for (int value = 0;; value += list->viewport()->height()) {
            scroll->setValue(value);
            QVERIFY(QTest::qWaitFor(allShownMade, kPatience));
            QVERIFY(thumbnails.keptCount() <= GalleryThumbnails::kMaxKept);
            if (value >= scroll->maximum())
                break;
        }
        QVERIFY(thumbnails.IsMade(999));
        QVERIFY(!thumbnails.IsMade(0));
        const int made = *quick.calls;
        scroll->setValue(0);
        QVERIFY(QTest::qWaitFor(allShownMade, kPatience));
        QVERIFY(thumbnails.IsMade(0));
        // Back at the top, the pictures came from the cache, none made anew.
        QCOMPARE(*quick.calls, made);
    }
};

QTEST_MAIN(GalleryWindowTest)
#include "gallery_window_test.moc"
