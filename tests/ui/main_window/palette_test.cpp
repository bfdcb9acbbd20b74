// The palette as the main window runs it, the colour indicator following the
// cursor, and the keys the application filter keeps.
#include "fixture.h"
#include "ui/palette/colour_indicator.h"
#include "ui/palette/palette_circle.h"
#include "ui/palette/palette_dialog.h"
#include "ui/palette/palette_panel.h"
#include "ui/palette/palette_square.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace kol;
using namespace kol::test;

namespace {

// Checks how a colour choice spreads from the palette to the selection, the marks, the indicator
// and the canvas brush, and how mouse and key events change the indicator, pencil mode and zoom
// state. Most palette tests call the main window's handlers directly and read the results from the
// widgets, while the cursor and key tests send events. AnswerDialog() must be called before a
// circle is chosen with the right button, because it decides how the dialog ends and records the
// colour it started from.
constexpr Colour kOrange = MakeColour(255, 128, 0);

} // namespace

class MainWindowPaletteTest : public MainWindowTestCase {
    Q_OBJECT

private:
    // The colour the palette dialog held when it came up. It is empty until a dialog has been
    // answered, so a comparison with a colour also proves that the dialog was opened.
    std::optional<Colour> dialogStart_;

    PalettePanel& palette() { return *main().regions().bars.palette; }
    Colour IndicatorBody() { return main().regions().overPicture.indicator->picture().pixel(5, 8); }

    // The palette dialog answers OK with the colour, or Cancel without one.
    void AnswerDialog(std::optional<Colour> choice)
    {
        // The choice is captured by value because the function runs later, after AnswerDialog()
        // has returned. The cast is unchecked, so this answer suits tests where the palette dialog
        // is the one that opens.
        program().modalAnswer = [this, choice](QDialog& dialog) {
            auto& form2 = static_cast<PaletteDialog&>(dialog);
            // Read before the sliders are set, otherwise it would give the answer instead of the
            // starting colour.
            dialogStart_ = form2.currentColour();
            if (!choice)
                return int(QDialog::Rejected);
            form2.SetSliders(*choice);
            return int(QDialog::Accepted);
        };
    }

private slots:
    void init()
    {
        NewFolder({Fixture::kAreas});
        Start();
        dialogStart_.reset();
        // Every test here starts from the indicator painted after showing;
        // its half-second wait is checked by the start test and cut short
        // here.
        main().regions().timers.indicatorDelay->setInterval(1);
        QVERIFY(WaitFor([&] { return !main().regions().timers.indicatorDelay->isActive(); }));
    }

    void cleanup() { Stop(); }

    void aSquareClickMarksItAndPaintsTheIndicator()
    {
        QCOMPARE(IndicatorBody(), kStartColour);
        main().modes().TogglePencilMode();
        ClickOn(palette().square(0));
        QVERIFY(!main().modes().PencilOn());
        QVERIFY(palette().square(0)->marked());
        QCOMPARE(main().session().selectedColour(), kRed);
        QCOMPARE(IndicatorBody(), kRed);
        QCOMPARE(main().windowSurface().canvas().brushColour(), kRed);
    }

    // A Ctrl press on an outline carries outline black, which the indicator
    // shows for the length of the copy. Its body is the fixed shape's: the
    // next colour fills rows 5 to 12 again, the white cap untouched, and the
    // panel shows it.
    void theIndicatorBodyComesBackAfterACopyOfOutlineBlack()
    {
        const QPoint outline = At(kOnOutline);
        program().Press(outline, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(main().gestures().CopiedColor(), kOutlineBlack);
        program().Release(outline, Qt::LeftButton, Qt::ControlModifier);
        QTest::mouseClick(main().windowHandle(), Qt::LeftButton, {},
                          palette().square(0)->mapTo(&main(), QPoint(27, 27)));
        QCOMPARE(main().session().selectedColour(), kRed);

        const char* const body[] = {"KMMKMMKMMK", "KMMMMMMMMK", "KMMMMMMMMK", "KMMMMMMMMK",
                                    "KMMMMMMMMK", "KMMMMMMMMK", "KMMMMMMMMK", "KMMMMMMMMK"};
        ColourIndicator& indicator = *main().regions().overPicture.indicator;
        indicator.show();
        const QImage shot = indicator.grab().toImage();
        for (int y = 0; y < 14; ++y) {
            for (int x = 0; x < 10; ++x) {
                const bool inBody = y >= 5 && y <= 12 && body[y - 5][x] == 'M';
                QCOMPARE(indicator.picture().pixel(x, y) == kRed, inBody);
                QCOMPARE(shot.pixelColor(x, y), inBody ? QColor(255, 0, 0) : QColor(Qt::white));
            }
        }
    }

    void aWhiteCircleStartsTheDialogFromTheSelectionAndTakesItsColour()
    {
        ClickOn(palette().square(0));
        AnswerDialog(kOrange);
        ClickOn(palette().circle(2), Qt::RightButton, Qt::NoModifier);
        QCOMPARE(dialogStart_, std::optional<Colour>(kRed));
        QCOMPARE(palette().circle(2)->colour(), kOrange);
        QCOMPARE(palette().circle(2)->hint(), QStringLiteral("255,128,0  FF8000"));
        QVERIFY(palette().circle(2)->marked());
        QVERIFY(!palette().circleMark()->isHidden());
        QVERIFY(!palette().square(0)->marked());
        QCOMPARE(main().session().selectedColour(), kOrange);
        QCOMPARE(IndicatorBody(), kOrange);
    }

    // Qt Test pairs this with the test of the same name without _data and runs that once per row,
    // with init() before each.
    void aColouredCircleStartsFromItsOwnColourUnlessShiftIsHeld_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::addColumn<Colour>("start");
        QTest::newRow("no key") << Qt::KeyboardModifiers() << kOrange;
        // With Shift the circle's own orange is passed over and the dialog starts from the
        // selection, still the start colour because nothing has been picked.
        QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << kStartColour;
    }

    void aColouredCircleStartsFromItsOwnColourUnlessShiftIsHeld()
    {
        QFETCH(Qt::KeyboardModifiers, keys);
        QFETCH(Colour, start);
        palette().setCircleColour(0, kOrange);
        AnswerDialog(std::nullopt);
        ClickOn(palette().circle(0), Qt::RightButton, keys);
        QCOMPARE(dialogStart_, std::optional<Colour>(start));
    }

    void cancelAndTheMiddleButtonChangeNothing()
    {
        ClickOn(palette().square(0));
        AnswerDialog(std::nullopt);
        ClickOn(palette().circle(1), Qt::RightButton, Qt::NoModifier);
        ClickOn(palette().circle(1), Qt::MiddleButton, Qt::NoModifier);
        QCOMPARE(palette().circle(1)->colour(), kWhite);
        QVERIFY(!palette().circle(1)->marked());
        QVERIFY(palette().square(0)->marked());
        QCOMPARE(main().session().selectedColour(), kRed);
    }

    void aLeftPressOnACircleSelectsItsColour()
    {
        palette().setCircleColour(4, kOrange);
        ClickOn(palette().circle(4), Qt::LeftButton, Qt::NoModifier);
        QCOMPARE(main().session().selectedColour(), kOrange);
        QVERIFY(palette().circle(4)->marked());
    }

    // The indicator sits 4 px right of and 18 px below the cursor and shows
    // once the cursor has rested; left of, above or below the picture it
    // hides, right of it it keeps following.
    void theIndicatorFollowsTheCursorOverThePicture()
    {
        const QPoint over = At(kInB);
        program().Move(over);
        QCOMPARE(main().regions().overPicture.indicator->pos(), over + QPoint(4, 18));
        QVERIFY(main().regions().overPicture.indicator->isHidden());
        QVERIFY(WaitFor([&] { return main().regions().overPicture.indicator->isVisible(); }, 1000));

        const Rect picture = main().view().PictureRect();
        program().Move(QPoint(picture.left - 3, over.y()));
        QVERIFY(main().regions().overPicture.indicator->isHidden());
        QVERIFY(!main().regions().overPicture.indicator->restTimer()->isActive());

        const QPoint right(picture.right() + 30, over.y());
        program().Move(right);
        QCOMPARE(main().regions().overPicture.indicator->pos(), right + QPoint(4, 18));
        QVERIFY(main().regions().overPicture.indicator->restTimer()->isActive());
    }

    // A pointer that leaves the window at once, with no move on the way, is
    // told by the desktop's leave: the indicator goes and does not come back.
    void theIndicatorGoesWhenThePointerLeavesTheWindow()
    {
        program().Move(At(kInB));
        QVERIFY(WaitFor([&] { return main().regions().overPicture.indicator->isVisible(); }, 1000));
        // The desktop's leave reaches the top-level window, which hands it
        // to the widgets it leaves.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(main().windowHandle(), &leave);
        QVERIFY(main().regions().overPicture.indicator->isHidden());
        // Nothing is left to show it again: its rest delay does not run.
        QCoreApplication::processEvents();
        QVERIFY(!main().regions().overPicture.indicator->restTimer()->isActive());
        QVERIFY(main().regions().overPicture.indicator->isHidden());
    }

    void withoutTheColourHintTheIndicatorNeverShows()
    {
        main().regions().menus.colourHint->trigger();
        QVERIFY(!main().regions().menus.colourHint->isChecked());
        program().Move(At(kInB));
        // Once the rest delay after the move has run out, it stays hidden.
        QVERIFY(WaitFor(
            [&] { return !main().regions().overPicture.indicator->restTimer()->isActive(); }));
        QVERIFY(main().regions().overPicture.indicator->isHidden());
        main().regions().menus.colourHint->trigger();
        program().Move(program().PointOfPixel(46, 30));
        QVERIFY(WaitFor([&] { return main().regions().overPicture.indicator->isVisible(); }, 1000));
    }

    void escLeavesPencilModeAndOnlyThat()
    {
        main().modes().TogglePencilMode();
        program().Key(Qt::Key_Escape);
        QVERIFY(!main().modes().PencilOn());
        QVERIFY(!main().regions().menus.pencilMode->isChecked());
        program().Key(Qt::Key_Escape);
        QVERIFY(!main().modes().PencilOn());
    }

    void shiftAndCtrlAreKeptForTheRestOfTheProgram()
    {
        program().KeyDown(Qt::Key_Shift);
        QVERIFY(main().modes().keys().shift);
        program().KeyUp(Qt::Key_Shift, Qt::ShiftModifier);
        QVERIFY(!main().modes().keys().shift);
        program().KeyDown(Qt::Key_Control);
        QVERIFY(main().modes().keys().ctrl);
        program().KeyUp(Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(!main().modes().keys().ctrl);
    }

    void movingOverAZoomButtonMakesTheNextZoomRestoreTheOffsets()
    {
        program().Wheel(At(kInB), 120);
        QVERIFY(main().view().ZoomAtCursor());
        const QPoint button = main().regions().topBar.zoomOut->geometry().center();
        program().Move(main().regions().topBar.zoomOut->parentWidget()->mapTo(
            main().regions().clientArea, button));
        QVERIFY(!main().view().ZoomAtCursor());
    }
};

QTEST_MAIN(MainWindowPaletteTest)
#include "palette_test.moc"
