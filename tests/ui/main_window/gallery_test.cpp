// "Мои картинки" opened from the top bar and the File menu as a child opens
// it: what it shows of each picture, and the picture chosen in it opened as
// previous and next open theirs.
#include "fixture.h"
#include "ui/windows/gallery_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

using namespace kol;
using namespace kol::test;

namespace {

// The coloured copy of areas.bmp that ImageMagick made, its left area this
// colour (fixtures/README.md).
constexpr QRgb kColouredByOtherTool = 0x123456;

// Pixels of a small picture near a colour: the reduction blends the edges.
int PixelsNear(const QPixmap& thumbnail, QRgb colour)
{
    const QImage image = thumbnail.toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) <= 8 &&
                std::abs(qGreen(p) - qGreen(colour)) <= 8 &&
                std::abs(qBlue(p) - qBlue(colour)) <= 8)
                ++count;
        }
    return count;
}

QRgb RgbOf(Colour c)
{
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

// Inside and outside the ring of ring.gif.
constexpr QPoint kInRing(30, 20);
constexpr QPoint kOutsideRing(3, 3);

} // namespace

class MainWindowGalleryTest : public MainWindowTestCase {
    Q_OBJECT

    QTemporaryDir cache_;
    int shown_ = 0;

    int IndexOf(const QString& name) { return main().session().pictureList().indexOf(name); }

    // Opens the gallery with the button, runs `use` on it once it is up and
    // every small picture has come, and waits for it to close.
    void WithGallery(const std::function<void(GalleryWindow&)>& use,
                     const std::function<void()>& open = {})
    {
        shown_ = 0;
        program().modalAnswer = [this, use](QDialog& dialog) {
            auto* gallery = qobject_cast<GalleryWindow*>(&dialog);
            if (gallery == nullptr)
                return int(QDialog::Rejected);
            ++shown_;
            WhenModalShown([gallery, use](QWidget*) {
                QVERIFY(WaitFor([gallery] { return gallery->thumbnails().AllTried(); }));
                use(*gallery);
            });
            return dialog.exec();
        };
        if (open)
            open();
        else
            ClickOn(main().regions().topBar.gallery);
        QVERIFY(WaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    }

    // A click on a small picture, given to the gallery's window where it is.
    static void ClickPicture(GalleryWindow& gallery, int row)
    {
        QListView* list = gallery.pictureList();
        const QRect place = list->visualRect(gallery.thumbnails().index(row));
        QTest::mouseClick(gallery.windowHandle(), Qt::LeftButton, {},
                          list->viewport()->mapTo(&gallery, place.center()));
    }

    static QPixmap Thumbnail(GalleryWindow& gallery, int row)
    {
        return gallery.thumbnails().index(row).data(Qt::DecorationRole).value<QPixmap>();
    }

    void OpenWithTheFileMenu()
    {
        QMenuBar* bar = main().menuBar();
        QMenu* file = main().regions().menus.fileMenu;
        QTest::mouseClick(main().windowHandle(), Qt::LeftButton, {},
                          bar->mapTo(&main(), bar->actionGeometry(file->menuAction()).center()));
        QVERIFY(WaitFor([file] { return file->isVisible(); }));
        ClickMenuItem(file, main().regions().menus.gallery);
    }

private slots:
    void initTestCase()
    {
        // The small pictures are kept in a cache of the test's own.
        QVERIFY(cache_.isValid());
        qputenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit());
    }

    void init()
    {
        NewFolder({Fixture::kAreas, Fixture::kRing});
        folder().AddBmp(QStringLiteral("Img/zebra.bmp"), ThreeAreas());
    }

    void cleanup() { Stop(); }

    // The button and the File menu item, right after "Открыть...", open every
    // picture of the list in its order with its name, the one open now
    // marked; the menu lock takes the item away and leaves the button. Esc
    // closes the gallery and changes nothing.
    void theButtonAndTheItemShowTheListWithThePictureOpenMarked_data()
    {
        QTest::addColumn<bool>("withMenu");
        QTest::addColumn<bool>("locked");
        QTest::newRow("button") << false << false;
        QTest::newRow("File menu") << true << false;
        QTest::newRow("button, menu locked") << false << true;
    }
    void theButtonAndTheItemShowTheListWithThePictureOpenMarked()
    {
        QFETCH(bool, withMenu);
        QFETCH(bool, locked);
        Start();
        const Menus& menus = main().regions().menus;
        QCOMPARE(menus.fileMenu->actions().indexOf(menus.gallery),
                 menus.fileMenu->actions().indexOf(menus.open) + 1);
        QApplication::setActiveWindow(&main());
        QVERIFY(QTest::qWaitForWindowActive(&main()));
        ClickOn(main().regions().topBar.previous);
        QCOMPARE(main().session().pictureIndex(), IndexOf(QStringLiteral("ring.gif")));
        FillWith(0, kInRing);
        if (locked) {
            program().Key(Qt::Key_M, Qt::ControlModifier);
            QVERIFY(!menus.fileMenu->menuAction()->isEnabled());
        }
        const int undoBefore = main().session().undo().UndoIndex();
        QStringList names;
        int marked = -1;
        WithGallery(
            [&](GalleryWindow& gallery) {
                const GalleryThumbnails& pictures = gallery.thumbnails();
                for (int row = 0; row < pictures.rowCount(); ++row) {
                    names << pictures.index(row).data(Qt::DisplayRole).toString();
                    if (pictures.index(row).data(GalleryThumbnails::kCurrentRole).toBool())
                        marked = row;
                }
                QTest::keyClick(gallery.windowHandle(), Qt::Key_Escape);
            },
            withMenu ? std::function<void()>([this] { OpenWithTheFileMenu(); })
                     : std::function<void()>());
        QCOMPARE(shown_, 1);
        QStringList listed;
        for (const QString& name : main().session().pictureList())
            listed << QFileInfo(name).completeBaseName();
        QCOMPARE(names, listed);
        QCOMPARE(names.size(), 3);
        QCOMPARE(marked, IndexOf(QStringLiteral("ring.gif")));
        QCOMPARE(main().session().pictureIndex(), marked);
        QCOMPARE(main().session().undo().UndoIndex(), undoBefore);
        QCOMPARE(Pixel(kInRing), kRed);
        QCOMPARE(program().errors, QStringList());
    }

    // Each picture as this child has it: a coloured copy another tool made
    // shows its colour, a template shows none, the picture on the screen
    // shows the colouring not yet saved, and a picture coloured since the
    // last look shows its new colouring, not the small picture kept of it.
    void eachPictureIsShownAsTheChildHasColouredIt()
    {
        folder().AddFixture(QStringLiteral("areas_coloured.gif"), kGuest + "/areas.gif");
        Start();
        QCOMPARE(main().session().currentFile(), folder().file(kGuest + "/areas.gif"));
        const int areas = IndexOf(QStringLiteral("areas.bmp"));
        const int ring = IndexOf(QStringLiteral("ring.gif"));
        // The list ends with the GIF templates: previous from the first
        // picture reaches the ring, next goes back.
        ClickOn(main().regions().topBar.previous);
        QCOMPARE(main().session().pictureIndex(), ring);
        FillWith(0, kInRing);
        WithGallery([&](GalleryWindow& gallery) {
            QVERIFY(PixelsNear(Thumbnail(gallery, areas), kColouredByOtherTool) > 50);
            QVERIFY(PixelsNear(Thumbnail(gallery, ring), RgbOf(kRed)) > 20);
            QCOMPARE(PixelsNear(Thumbnail(gallery, IndexOf("zebra.bmp")), RgbOf(kRed)), 0);
            QTest::keyClick(gallery.windowHandle(), Qt::Key_Escape);
        });

        // The ring is written as the step leaves it, and read back from the
        // disk by the gallery; coloured again, it is shown anew.
        ClickOn(main().regions().topBar.next);
        WithGallery([&](GalleryWindow& gallery) {
            QVERIFY(PixelsNear(Thumbnail(gallery, ring), RgbOf(kRed)) > 20);
            QTest::keyClick(gallery.windowHandle(), Qt::Key_Escape);
        });
        ClickOn(main().regions().topBar.previous);
        Select(1);
        const Colour second = main().session().selectedColour();
        QVERIFY(second != kRed);
        program().Click(At(kOutsideRing), Qt::LeftButton);
        ClickOn(main().regions().topBar.next);
        WithGallery([&](GalleryWindow& gallery) {
            QVERIFY(PixelsNear(Thumbnail(gallery, ring), RgbOf(second)) > 200);
            QVERIFY(PixelsNear(Thumbnail(gallery, ring), RgbOf(kRed)) > 20);
            QTest::keyClick(gallery.windowHandle(), Qt::Key_Escape);
        });
        QCOMPARE(program().errors, QStringList());
    }

    // A click on a picture, or the arrow keys and Enter, open it as the
    // arrows would: the picture left is saved first, and the list place is
    // the new picture's, so that previous steps from there.
    void aChoiceOpensThatPictureAfterSavingTheOneLeft_data()
    {
        QTest::addColumn<bool>("withKeys");
        QTest::newRow("click") << false;
        QTest::newRow("arrow keys and Enter") << true;
    }
    void aChoiceOpensThatPictureAfterSavingTheOneLeft()
    {
        QFETCH(bool, withKeys);
        Start();
        QCOMPARE(main().session().pictureIndex(), IndexOf(QStringLiteral("areas.bmp")));
        FillWith(0, kInA);
        const int last = static_cast<int>(main().session().pictureList().size()) - 1;
        const QString chosen = main().session().pictureList().at(last);
        WithGallery([&](GalleryWindow& gallery) {
            if (withKeys) {
                QTest::keyClick(gallery.windowHandle(), Qt::Key_Right);
                QTest::keyClick(gallery.windowHandle(), Qt::Key_Right);
                QTest::keyClick(gallery.windowHandle(), Qt::Key_Return);
            } else {
                ClickPicture(gallery, last);
            }
        });
        QCOMPARE(program().errors, QStringList());
        QCOMPARE(main().session().pictureIndex(), last);
        QCOMPARE(main().session().currentFile(),
                 folder().file(kGuest + "/" + QFileInfo(chosen).completeBaseName() + ".gif"));
        QCOMPARE(main().session().undo().UndoIndex(), 0);
        main().FinishBackgroundWrites();
        QCOMPARE(PixelInFile(folder().file(kGuest + "/areas.gif"), kInA), kRed);
        ClickOn(main().regions().topBar.previous);
        QCOMPARE(main().session().pictureIndex(), last - 1);
    }

    // A save that cannot be made stops the choice: the picture stays with its
    // colouring and its place, and the reason is shown.
    void aFailedSaveKeepsThePicture()
    {
        QVERIFY(QDir().mkpath(folder().file(kGuest + "/areas.gif")));
        Start();
        FillWith(0, kInA);
        const int areas = main().session().pictureIndex();
        WithGallery([&](GalleryWindow& gallery) {
            ClickPicture(gallery, IndexOf(QStringLiteral("ring.gif")));
        });
        QCOMPARE(program().errors.size(), 1);
        QVERIFY2(program().errors.first().contains(QStringLiteral("areas.gif")),
                 qPrintable(program().errors.first()));
        QCOMPARE(main().session().pictureIndex(), areas);
        QCOMPARE(Pixel(kInA), kRed);
        QCOMPARE(main().session().undo().UndoIndex(), 1);
    }

    // The picture open now, chosen again, stays as it is: its undo history
    // and its zoom are kept, and nothing is opened.
    void choosingThePictureOpenKeepsIt()
    {
        Start();
        FillWith(0, kInA);
        program().Wheel(At(kInB), 120);
        QVERIFY(main().view().Zoomed());
        WithGallery([&](GalleryWindow& gallery) {
            QTest::keyClick(gallery.windowHandle(), Qt::Key_Return);
        });
        QCOMPARE(main().session().undo().UndoIndex(), 1);
        QCOMPARE(Pixel(kInA), kRed);
        QVERIFY(main().view().Zoomed());
    }
};

QTEST_MAIN(MainWindowGalleryTest)
#include "gallery_test.moc"
