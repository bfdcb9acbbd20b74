/*
 * Checks a small cursor-following indicator in two respects: its 10 x 14 picture and the timing of
 * its appearance. The letter map kPicture is the reference for the picture tests: Expected() turns
 * a letter into a colour, and ComparePicture() holds every pixel against it after each fill. The
 * timing test moves the indicator by FollowCursor() and lets its rest timer, or a direct call,
 * decide whether it shows.
 */
#include "ui/palette/colour_indicator.h"

#include <QTest>

using kol::Colour;
using kol::ColourIndicator;
using kol::MakeColour;

namespace {

// The picture row by row: W white, K black, M the body (magenta before any fill).
const char* const kPicture[] = {
    "WKKKKKKKKW", "KWWWWWWWWK", "KWWWWWWWWK", "KWWWWWWWWK", "KKKWKKWKKK",
    "KMMKMMKMMK", "KMMMMMMMMK", "KMMMMMMMMK", "KMMMMMMMMK", "KMMMMMMMMK",
    "KMMMMMMMMK", "KMMMMMMMMK", "KMMMMMMMMK", "KKKKKKKKKK",
};

Colour Expected(char letter, Colour body)
{
    return letter == 'K' ? kol::kOutlineBlack : letter == 'W' ? kol::kWhite : body;
}

} // namespace

class ColourIndicatorTest : public QObject {
    Q_OBJECT

private:
    void ComparePicture(const kol::Raster& picture, Colour body)
    {
        QCOMPARE(picture.width(), 10);
        QCOMPARE(picture.height(), 14);
        for (int y = 0; y < 14; ++y) {
            for (int x = 0; x < 10; ++x) {
                const Colour want = Expected(kPicture[y][x], body);
                QVERIFY2(picture.pixel(x, y) == want,
                         qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            }
        }
    }

private slots:
    void pictureAsDesigned() { ComparePicture(kol::IndicatorPicture(), 0x00FF00FF); }

    void fillPaintsExactlyTheBody()
    {
        QWidget window;
        ColourIndicator indicator(&window);
        QCOMPARE(indicator.size(), QSize(10, 14));
        // isVisible() would be false here in any case, as the window is not shown; isVisibleTo()
        // tells that the indicator itself starts hidden.
        QVERIFY(!indicator.isVisibleTo(&window));
        // Refilling must reach the whole body even when it already has the colour, and
        // white (the cap's colour) must not leak into the cap's neighbours.
        const Colour sequence[] = {MakeColour(255, 0, 0), kol::kWhite, kol::kWhite,
                                   kol::kPaletteBlack, MakeColour(0, 128, 0)};
        // One indicator takes all the fills in turn, so each starts from the colour the last one
        // left, not from the magenta of the untouched picture.
        for (Colour c : sequence) {
            indicator.ShowIndicatorColor(c);
            ComparePicture(indicator.picture(), c);
        }
    }

    void blackShowsThePanelsWhite()
    {
        QWidget window;
        ColourIndicator indicator(&window);
        indicator.ShowIndicatorColor(MakeColour(0, 0, 255));
        indicator.show();
        const QImage shot = indicator.grab().toImage();
        for (int y = 0; y < 14; ++y) {
            for (int x = 0; x < 10; ++x) {
                // The raster keeps its black outline, but the widget shows those pixels white, so
                // both K and W are expected as white here.
                const QColor want = kPicture[y][x] == 'M' ? QColor(0, 0, 255) : QColor(Qt::white);
                QVERIFY2(shot.pixelColor(x, y) == want,
                         qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            }
        }
    }

    void restTimerShowsAfterTheCursorStops()
    {
        QWidget window;
        window.resize(300, 200);
        window.show();
        // A child counts as visible only while its window is, so the window has to be up before
        // the isVisible() checks mean anything.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ColourIndicator indicator(&window);
        bool hintOn = true;
        // The condition is held by reference, so changing hintOn further down takes effect without
        // setting it again.
        indicator.setShowWhen([&] { return hintOn; });
        QCOMPARE(indicator.restTimer()->interval(), 100);

        indicator.FollowCursor(window.mapToGlobal(QPoint(100, 50)), true);
        // The indicator stands 4 pixels right of the cursor and 18 below it, in the window's
        // coordinates: (100 + 4, 50 + 18).
        QCOMPARE(indicator.pos(), QPoint(104, 68));
        QVERIFY(!indicator.isVisible());
        QVERIFY(indicator.restTimer()->isActive());
        QTRY_VERIFY(indicator.isVisible());
        QVERIFY(!indicator.restTimer()->isActive());

        // A move message without movement moves it to the same place and keeps it shown.
        indicator.FollowCursor(window.mapToGlobal(QPoint(100, 50)), false);
        QVERIFY(indicator.isVisible());
        QVERIFY(!indicator.restTimer()->isActive());

        // Movement hides it at once and waits anew.
        indicator.FollowCursor(window.mapToGlobal(QPoint(120, 60)), true);
        QCOMPARE(indicator.pos(), QPoint(124, 78));
        QVERIFY(!indicator.isVisible());
        indicator.HideAndStop();
        QVERIFY(!indicator.restTimer()->isActive());
        // Longer than the 100 ms interval, so a timer still running would have shown the indicator
        // by now.
        QTest::qWait(150);
        QVERIFY(!indicator.isVisible());

        hintOn = false;
        indicator.FollowCursor(window.mapToGlobal(QPoint(130, 60)), true);
        // Called directly in place of waiting for the timer: with the condition false it must stop
        // the timer and show nothing.
        indicator.ShowAfterRest();
        QVERIFY(!indicator.isVisible());
        QVERIFY(!indicator.restTimer()->isActive());
        hintOn = true;
        indicator.FollowCursor(window.mapToGlobal(QPoint(131, 60)), true);
        QTRY_VERIFY(indicator.isVisible());
    }
};

QTEST_MAIN(ColourIndicatorTest)
#include "colour_indicator_test.moc"
