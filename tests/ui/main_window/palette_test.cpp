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

constexpr Colour kRed = 0x000000FF;
constexpr Colour kOrange = MakeColour(255, 128, 0);

} // namespace

class MainWindowPaletteTest : public MainWindowTestCase {
    Q_OBJECT

private:
    std::optional<Colour> dialogStart_;

    PalettePanel& palette() { return *main().Panel1; }
    Colour IndicatorBody() { return main().PanelVD->picture().pixel(5, 8); }

    // The palette dialog answers OK with the colour, or Cancel without one.
    void AnswerDialog(std::optional<Colour> choice)
    {
        program().modalAnswer = [this, choice](QDialog& dialog) {
            auto& form2 = static_cast<TForm2&>(dialog);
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
        folder_ = std::make_unique<ProgramFolder>();
        folder_->AddFixture(QStringLiteral("areas.bmp"), QStringLiteral("Img/areas.bmp"));
        program_ = std::make_unique<RunningProgram>();
        dialogStart_.reset();
        QVERIFY(WaitFor([&] { return !main().TimerFirstStart->isActive(); }));
    }

    void cleanup() { Stop(); }

    void aSquareClickMarksItAndPaintsTheIndicator()
    {
        QCOMPARE(IndicatorBody(), kStartColour);
        main().ActionPencilExecute();
        main().Panel3Click(palette().square(0));
        QVERIFY(!main().PencilModeOn());
        QVERIFY(palette().square(0)->marked());
        QCOMPARE(main().selectedColour(), kRed);
        QCOMPARE(IndicatorBody(), kRed);
        QCOMPARE(main().windowSurface().canvas().brushColour(), kRed);
    }

    void aWhiteCircleStartsTheDialogFromTheSelectionAndTakesItsColour()
    {
        main().Panel3Click(palette().square(0));
        AnswerDialog(kOrange);
        main().Shape1MouseDown(palette().circle(2), Qt::RightButton, Qt::NoModifier);
        QCOMPARE(dialogStart_, std::optional<Colour>(kRed));
        QCOMPARE(palette().circle(2)->colour(), kOrange);
        QCOMPARE(palette().circle(2)->hint(), QStringLiteral("255,128,0  FF8000"));
        QCOMPARE(palette().circle(2)->Tag(), 1);
        QVERIFY(!palette().LabelP()->isHidden());
        QVERIFY(!palette().square(0)->marked());
        QCOMPARE(main().selectedColour(), kOrange);
        QCOMPARE(IndicatorBody(), kOrange);
    }

    void aColouredCircleStartsFromItsOwnColourUnlessShiftIsHeld_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::addColumn<Colour>("start");
        QTest::newRow("no key") << Qt::KeyboardModifiers() << kOrange;
        QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << kStartColour;
    }

    void aColouredCircleStartsFromItsOwnColourUnlessShiftIsHeld()
    {
        QFETCH(Qt::KeyboardModifiers, keys);
        QFETCH(Colour, start);
        palette().setCircleColour(0, kOrange);
        AnswerDialog(std::nullopt);
        main().Shape1MouseDown(palette().circle(0), Qt::RightButton, keys);
        QCOMPARE(dialogStart_, std::optional<Colour>(start));
    }

    void cancelAndTheMiddleButtonChangeNothing()
    {
        main().Panel3Click(palette().square(0));
        AnswerDialog(std::nullopt);
        main().Shape1MouseDown(palette().circle(1), Qt::RightButton, Qt::NoModifier);
        main().Shape1MouseDown(palette().circle(1), Qt::MiddleButton, Qt::NoModifier);
        QCOMPARE(palette().circle(1)->colour(), kWhite);
        QCOMPARE(palette().circle(1)->Tag(), 0);
        QVERIFY(palette().square(0)->marked());
        QCOMPARE(main().selectedColour(), kRed);
    }

    void aLeftPressOnACircleSelectsItsColour()
    {
        palette().setCircleColour(4, kOrange);
        main().Shape1MouseDown(palette().circle(4), Qt::LeftButton, Qt::NoModifier);
        QCOMPARE(main().selectedColour(), kOrange);
        QCOMPARE(palette().circle(4)->Tag(), 1);
    }

    // The indicator sits 4 px right of and 18 px below the cursor and shows
    // once the cursor has rested; left of, above or below the picture it
    // hides, right of it it keeps following.
    void theIndicatorFollowsTheCursorOverThePicture()
    {
        const QPoint over = program().PointOfPixel(45, 30);
        program().Move(over);
        QCOMPARE(main().PanelVD->pos(), over + QPoint(4, 18));
        QVERIFY(main().PanelVD->isHidden());
        QVERIFY(WaitFor([&] { return main().PanelVD->isVisible(); }, 1000));

        const Rect picture = main().view().PictureRect();
        program().Move(QPoint(picture.left - 3, over.y()));
        QVERIFY(main().PanelVD->isHidden());
        QVERIFY(!main().PanelVD->TimerVD()->isActive());

        const QPoint right(picture.right() + 30, over.y());
        program().Move(right);
        QCOMPARE(main().PanelVD->pos(), right + QPoint(4, 18));
        QVERIFY(main().PanelVD->TimerVD()->isActive());
    }

    void withoutTheColourHintTheIndicatorNeverShows()
    {
        main().NColorFill->trigger();
        QVERIFY(!main().NColorFill->isChecked());
        program().Move(program().PointOfPixel(45, 30));
        QTest::qWait(250);
        QVERIFY(main().PanelVD->isHidden());
        main().NColorFill->trigger();
        program().Move(program().PointOfPixel(46, 30));
        QVERIFY(WaitFor([&] { return main().PanelVD->isVisible(); }, 1000));
    }

    void escLeavesPencilModeAndOnlyThat()
    {
        main().ActionPencilExecute();
        program().Key(Qt::Key_Escape);
        QVERIFY(!main().PencilModeOn());
        QVERIFY(!main().ActionPencil->isChecked());
        program().Key(Qt::Key_Escape);
        QVERIFY(!main().PencilModeOn());
    }

    void shiftAndCtrlAreKeptForTheRestOfTheProgram()
    {
        program().KeyDown(Qt::Key_Shift);
        QVERIFY(main().ShiftHeld);
        program().KeyUp(Qt::Key_Shift, Qt::ShiftModifier);
        QVERIFY(!main().ShiftHeld);
        program().KeyDown(Qt::Key_Control);
        QVERIFY(program().windows().palette.CtrlHeld());
        program().KeyUp(Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(!program().windows().palette.CtrlHeld());
    }

    void movingOverAZoomButtonMakesTheNextZoomRestoreTheOffsets()
    {
        program().Wheel(program().PointOfPixel(45, 30), 120);
        QVERIFY(main().view().ZoomAtCursor());
        const QPoint button = main().SpeedButton3->geometry().center();
        program().Move(main().SpeedButton3->parentWidget()->mapTo(main().ClientArea, button));
        QVERIFY(!main().view().ZoomAtCursor());
    }
};

QTEST_MAIN(MainWindowPaletteTest)
#include "palette_test.moc"
