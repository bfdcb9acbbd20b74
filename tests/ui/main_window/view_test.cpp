// The view through the real window: zoom buttons, the wheel table, pan and
// the re-layout after a resize.
#include "core/map_to_picture.h"
#include "fixture.h"

#include <QComboBox>
#include <QTest>
#include <QToolButton>

using namespace kol;
using namespace kol::test;

namespace {

// A 600 x 800 template: a frame and a cross, so every quarter is an area.
Raster TallPicture()
{
    Raster raster(600, 800, kWhite);
    // The frame is two pixels thick, while the cross is the single column 300 and the single row
    // 400, so the middle pixel (300, 400) is itself outline and not white.
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 600; ++x)
            if (x < 2 || y < 2 || x >= 598 || y >= 798 || x == 300 || y == 400)
                raster.setPixel(x, y, kOutlineBlack);
    return raster;
}

} // namespace

// Fit and zoomed are told apart by Zoomed() alone, because ZoomLevel() reads 0 at fit as well.
// Once zoomed, the level counts doublings from x2: 0 is x2, 1 is x4, 2 is x8 and 3 is x16.
class MainWindowViewTest : public MainWindowTestCase {
    Q_OBJECT

private:
    const ViewGeometry& view() { return main().view(); }
    QPoint Centre() { return program().PointOfPixel(300, 400); }

    // Zooms from fit to the given level with Ctrl and the wheel.
    void ZoomTo(int level)
    {
        // Must be called at fit, without pencil mode: the first plain notch gives x2, level 0, and
        // each further notch with Ctrl adds one level. The point is taken once, so every notch
        // lands on the same place in the window.
        const QPoint centre = Centre();
        program().Move(centre);
        program().Wheel(centre, 120);
        program().KeyDown(Qt::Key_Control);
        for (int i = 0; i < level; ++i)
            program().Wheel(centre, 120, Qt::ControlModifier);
        program().KeyUp(Qt::Key_Control);
        // A failed check here leaves only this helper; the calling test is marked as failed but
        // runs on.
        QCOMPARE(view().Zoomed(), true);
        QCOMPARE(main().view().ZoomLevel(), level);
    }

private slots:
    // Qt Test runs this before every test and every data row, so no zoom, scroll offset or pencil
    // mode carries over from one to the next.
    void init()
    {
        NewFolder();
        folder_->AddBmp(QStringLiteral("Img/tall.bmp"), TallPicture());
        Start();
        // The expected boxes and limits below are worked out from this client size; with another
        // one their numbers would not hold.
        QCOMPARE(main().regions().clientArea->size(), QSize(991, 689));
    }

    void cleanup() { Stop(); }

    void theZoomButtonsDoubleAndReturnToFit()
    {
        // The picture area is 991 - 268 = 723 wide and 633 high. The height decides the scale: 600
        // * 633 / 800 gives 474 whole pixels of width, and (723 - 474) / 2 puts the left edge at
        // 124.
        QCOMPARE(view().PictureBox(), (Rect{124, 0, 474, 633}));
        QVERIFY(main().regions().topBar.zoomOut->isHidden());
        main().regions().topBar.zoomIn->click();
        QVERIFY(view().Zoomed());
        QVERIFY(!main().regions().topBar.zoomOut->isHidden());
        QVERIFY(main().regions().topBar.zoomIn->isHidden());
        QCOMPARE(view().CanvasBox().size(), (Size{1200, 1600}));
        // The limits are what the canvas has beyond the picture area: 1200 - 723 = 477 across and
        // 1600 - 633 = 967 down.
        QCOMPARE(view().MaxX(), 477);
        QCOMPARE(view().MaxY(), 967);

        main().regions().topBar.zoomOut->click();
        QVERIFY(!view().Zoomed());
        QCOMPARE(view().PictureBox(), (Rect{124, 0, 474, 633}));
        QCOMPARE(view().ScrollX(), 0);
    }

    void aNotchDoesWhatTheWheelTableSays_data()
    {
        QTest::addColumn<bool>("pencil");
        QTest::addColumn<int>("startLevel"); // -1: at fit
        QTest::addColumn<int>("delta");
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::addColumn<Qt::MouseButtons>("held");
        QTest::addColumn<int>("endLevel"); // -1: at fit

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::MouseButtons free = Qt::NoButton;
        QTest::newRow("forward at fit") << false << -1 << 120 << none << free << 0;
        QTest::newRow("forward at x2, no key") << false << 0 << 120 << none << free << 0;
        QTest::newRow("forward at x2, Ctrl") << false << 0 << 120 << ctrl << free << 1;
        // x16 is the deepest level, so a further step forward changes nothing.
        QTest::newRow("forward at x16, Ctrl") << false << 3 << 120 << ctrl << free << 3;
        // Without Ctrl a notch back leaves the zoom altogether, from x8 straight to fit; with Ctrl
        // it takes one level at a time and reaches fit only from x2.
        QTest::newRow("back at x8, no key") << false << 2 << -120 << none << free << -1;
        QTest::newRow("back at x8, Ctrl") << false << 2 << -120 << ctrl << free << 1;
        QTest::newRow("back at x2, Ctrl") << false << 0 << -120 << ctrl << free << -1;
        QTest::newRow("back at fit") << false << -1 << -120 << none << free << -1;
        // In pencil mode a plain notch steps by one level, as Ctrl does outside it.
        QTest::newRow("pencil: forward at x2") << true << 0 << 120 << none << free << 1;
        QTest::newRow("pencil: back at x8") << true << 2 << -120 << none << free << 1;
        QTest::newRow("pencil: back at x2") << true << 0 << -120 << none << free << -1;
        // Shift blocks the zoom even together with Ctrl, and so does a held mouse button.
        QTest::newRow("Shift held")
            << false << -1 << 120 << Qt::KeyboardModifiers(Qt::ShiftModifier) << free << -1;
        QTest::newRow("Ctrl and Shift held")
            << false << 0 << 120 << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
            << free << 0;
        QTest::newRow("a mouse button held")
            << false << -1 << 120 << none << Qt::MouseButtons(Qt::LeftButton) << -1;
        // A notch is a delta of exactly 120 either way; 240 is not split into two steps, and 60
        // makes none.
        QTest::newRow("two notches in one event") << false << -1 << 240 << none << free << -1;
        QTest::newRow("a finer step") << false << -1 << 60 << none << free << -1;
    }

    void aNotchDoesWhatTheWheelTableSays()
    {
        QFETCH(bool, pencil);
        QFETCH(int, startLevel);
        QFETCH(int, delta);
        QFETCH(Qt::KeyboardModifiers, keys);
        QFETCH(Qt::MouseButtons, held);
        QFETCH(int, endLevel);
        // The zoom comes before pencil mode, since ZoomTo counts on the wheel's rules outside it.
        if (startLevel >= 0)
            ZoomTo(startLevel);
        if (pencil)
            main().modes().TogglePencilMode();
        // Ctrl is sent both as a key press and in the wheel event's modifiers, while Shift goes in
        // the modifiers alone.
        const bool ctrl = keys.testFlag(Qt::ControlModifier);
        if (ctrl)
            program().KeyDown(Qt::Key_Control);
        program().Wheel(Centre(), delta, keys, held);
        if (ctrl)
            program().KeyUp(Qt::Key_Control);
        QCOMPARE(view().Zoomed(), endLevel >= 0);
        // At fit the expected -1 becomes 0, the level reported there; the check of Zoomed() above
        // is what separates fit from x2.
        QCOMPARE(main().view().ZoomLevel(), std::max(endLevel, 0));
    }

    // The event goes to the label under the cursor, then to the bar and the
    // window behind it: still one step.
    void aNotchOverAControlMakesOneStep()
    {
        ZoomTo(0);
        program().KeyDown(Qt::Key_Control);
        program().Wheel(QPoint(170, 15), 120, Qt::ControlModifier);
        program().KeyUp(Qt::Key_Control);
        // Were the label, the bar and the window each to act on the notch, the level would be 3.
        QCOMPARE(main().view().ZoomLevel(), 1);
    }

    // A width list without the focus does not take the wheel: a notch over
    // it zooms by exactly one step, as over the picture, and the width stays.
    void aNotchOverAWidthListZoomsOnceAndKeepsTheWidth()
    {
        main().modes().TogglePencilMode();
        QComboBox* pencilWidths = main().regions().topBar.pencilWidths;
        QComboBox* eraserWidths = main().regions().topBar.eraserWidths;
        // The lists begin at width 1, so "5" is index 4 and "9" is index 8. Neither is at an end
        // of its list, so a stolen notch in either direction would show.
        ChooseItem(pencilWidths, QStringLiteral("5"));
        ChooseItem(eraserWidths, QStringLiteral("9"));
        auto over = [this](QWidget* list) {
            return list->mapTo(main().regions().clientArea, list->rect().center());
        };

        // Each notch: the zoom level after it, or -1 at fit.
        const std::pair<QComboBox*, int> notches[] = {
            {pencilWidths, -120}, {pencilWidths, 120}, {eraserWidths, 120}, {eraserWidths, -120}};
        // Pencil mode needs no Ctrl: back at fit does nothing, then forward gives x2, forward
        // again x4, and back x2.
        const int levels[] = {-1, 0, 1, 0};
        for (int i = 0; i < 4; ++i) {
            program().Wheel(over(notches[i].first), notches[i].second);
            QCOMPARE(view().Zoomed() ? main().view().ZoomLevel() : -1, levels[i]);
            QCOMPARE(pencilWidths->currentIndex(), 4);
            QCOMPARE(eraserWidths->currentIndex(), 8);
            QCOMPARE(main().gestures().pencil().pencilWidth(), 5);
            QCOMPARE(main().gestures().pencil().eraserWidth(), 9);
        }
    }

    void theWheelZoomPlacesTheOffsetsByTheCursor()
    {
        program().Move(program().PointOfPixel(0, 0));
        program().Wheel(program().PointOfPixel(0, 0), 120);
        QCOMPARE(view().ScrollX(), 0);
        QCOMPARE(view().ScrollY(), 0);
        program().Wheel(program().PointOfPixel(0, 0), -120);
        // This point lies 40 pixels right of the picture, in the empty margin but still inside the
        // picture area; zooming there ends at the right-hand limit.
        const QPoint right = program().PointOfPixel(599, 400) + QPoint(40, 0);
        program().Move(right);
        program().Wheel(right, 120);
        QCOMPARE(view().ScrollX(), view().MaxX());
    }

    void aRightDragPansUpToTheLimits()
    {
        const QPoint start = Centre();
        main().regions().topBar.zoomIn->click();
        program().Move(start);
        program().Press(start, Qt::RightButton);
        QVERIFY(main().gestures().Panning());
        // Dragging left and up raises the offsets by the distance moved. They start at 0 after the
        // zoom button, so they equal the drag: 100 and 40.
        program().Move(start - QPoint(100, 40), Qt::RightButton);
        QCOMPARE(view().ScrollX(), 100);
        QCOMPARE(view().ScrollY(), 40);
        // 700 and 1200 exceed the limits of 477 and 967, so both offsets stop there; the drag back
        // the other way stops at 0.
        program().Move(start - QPoint(700, 1200), Qt::RightButton);
        QCOMPARE(view().ScrollX(), view().MaxX());
        QCOMPARE(view().ScrollY(), view().MaxY());
        program().Move(start + QPoint(900, 900), Qt::RightButton);
        QCOMPARE(view().ScrollX(), 0);
        QCOMPARE(view().ScrollY(), 0);
        program().Release(start + QPoint(900, 900), Qt::RightButton);
        QVERIFY(!main().gestures().Panning());

        program().Move(start);
        // If the pan had outlived the release, this move would leave an offset of 50.
        program().Move(start - QPoint(50, 50));
        QCOMPARE(view().ScrollX(), 0);
    }

    void aRightClickPicksAtFitAndPansWhenZoomed()
    {
        // The shift by 30 keeps the click off the black cross, which runs through the centre, so
        // the colour picked is the white of a quarter.
        program().Click(Centre() + QPoint(30, 30), Qt::RightButton);
        QCOMPARE(main().session().selectedColour(), kWhite);
        QVERIFY(!main().gestures().Panning());
        const QPoint centre = Centre();
        main().regions().topBar.zoomIn->click();
        program().Press(centre, Qt::RightButton);
        QVERIFY(main().gestures().Panning());
        program().Release(centre, Qt::RightButton);
    }

    void aResizeWhileDeeplyZoomedEndsAtTwiceAndLevelZero()
    {
        ZoomTo(2);
        main().resize(main().width() + 120, main().height() + 60);
        // The new layout may arrive only after resize() returns, so the test waits for the client
        // width before it reads the view.
        QVERIFY(WaitFor([&] { return main().regions().clientArea->width() == 991 + 120; }));
        QVERIFY(view().Zoomed());
        QCOMPARE(main().view().ZoomLevel(), 0);
        QCOMPARE(view().PictureArea().width, 991 + 120 - 268);
    }

    void aResizeAtFitStaysAtFit()
    {
        main().resize(main().width() - 100, main().height());
        QVERIFY(WaitFor([&] { return main().regions().clientArea->width() == 891; }));
        QVERIFY(!view().Zoomed());
        // At fit the canvas box spans the whole picture area, 891 - 268 = 623, and not just the
        // narrower picture.
        QCOMPARE(view().CanvasBox().width, 891 - 268);
        QVERIFY(!main().regions().topBar.zoomIn->isHidden());
    }

    // At x16 the canvas box is thousands of pixels across and starts far left
    // of the window; what is painted over the picture area is still the
    // picture under each point (up to the frame's inset at pixel borders).
    void theDeepestZoomPaintsThePictureUnderTheCursor()
    {
        ZoomTo(3);
        QVERIFY(view().CanvasBox().width >= 600 * 16);
        QVERIFY(view().CanvasBox().left < -1000);
        const Rect area = view().PictureArea();
        const Size bitmap{main().session().picture().width(), main().session().picture().height()};
        int points = 0;
        int agreeing = 0;
        bool sawOutline = false;
        // Steps of 7 are shorter than the 16 window pixels of one picture pixel, so none of those
        // well inside the area is skipped; roughly 9000 points are compared.
        for (int y = area.top + 5; y < area.bottom() - 5; y += 7)
            for (int x = area.left + 5; x < area.right() - 5; x += 7) {
                const Point pixel = MapToPicture({x, y}, view().PictureRect(), bitmap);
                const Colour shown = main().windowSurface().DisplayedColour(x, y);
                ++points;
                agreeing += shown == main().session().picture().pixel(pixel.x, pixel.y) ? 1 : 0;
                sawOutline = sawOutline || shown == kOutlineBlack;
            }
        // Most of the picture is white, so a blank white area could agree nearly everywhere;
        // seeing the outline rules that out.
        QVERIFY(sawOutline);
        // Up to one point in twenty may differ, for those that fall on pixel borders.
        QVERIFY2(agreeing * 100 >= points * 95, qPrintable(QString::number(agreeing)));
    }
};

QTEST_MAIN(MainWindowViewTest)
#include "view_test.moc"
