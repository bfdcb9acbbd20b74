// Gestures on the picture through the real window: fill, replacement, colour
// copy, pick, pencil and straight line, and when a snapshot is recorded.
#include "fixture.h"
#include "ui/palette/palette_panel.h"
#include "ui/palette/palette_square.h"
#include "ui/widgets/bar_panel.h"
#include "ui/widgets/click_label.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace kol;
using namespace kol::test;

namespace {

// Colours are packed with blue in the high byte and red in the low one, so 0x00FF0000 is pure blue
// and the cyan expected further down is 0x00FFFF00. Square 4 of the palette has to hold this
// value, since tests call Select(4) and then compare with kBlue.
constexpr Colour kBlue = 0x00FF0000;

// One value for each row of the snapshot test. The row carries it as an int and the test casts it
// back for its switch, so a new value needs both a data row and a case.
enum class Gesture {
    FillOnOutline,
    Pick,
    MiddleClick,
    AltRightToggle,
    CopyDroppedOnOutline,
    PressThenCtrlAtRelease,
    PencilPressWithoutMotion,
    CancelledLine,
    AltPressCtrlRelease,
    CtrlAltPressCtrlRelease,
    FillThenDropOnOutline,
    // Has to be drawn with a wide pencil, so that the drop point lies well inside the stroke's own
    // black.
    WideStrokeDroppedOnItself,
};

// A command a child may give by key while the mouse button is still down.
enum class Command { Undo, Redo, Save, ClearColours };

} // namespace

// Each test drives the running window through program() and then reads two separate things: Pixel
// gives the colour stored in the picture, ShownPixel the colour on the window. The two differ
// while a rubber band or the eraser outline is up, and several tests depend on that. Picture
// points go through At before they are used as mouse positions. Undo indexes are compared with 0
// or 1 when nothing was painted beforehand, otherwise with a value read just before the gesture.
class MainWindowGesturesTest : public MainWindowTestCase {
    Q_OBJECT

    // A client point over one of the controls around the picture.
    QPoint PointOver(const QString& control)
    {
        // All results are in client area coordinates, the same ones At delivers to the mouse
        // helpers, so each widget point is mapped up to the client area first.
        const TopBar& top = main().regions().topBar;
        auto centre = [this](QWidget* widget) {
            return widget->mapTo(main().regions().clientArea, widget->rect().center());
        };
        if (control == "bottom bar")
            return centre(main().regions().bars.bottom);
        if (control == "left bar")
            return centre(main().regions().bars.left);
        // The centre of the top bar could fall on one of its controls. A point 4 pixels to the
        // left of the "previous" button and 4 below its top edge is off that button, on the bar
        // beside it.
        if (control == "top bar")
            return top.previous->mapTo(main().regions().clientArea, QPoint(-4, 4));
        if (control == "palette background")
            return main().regions().bars.palette->mapTo(main().regions().clientArea,
                                                        QPoint(5, 630));
        // The names must match the row names of the hover test letter for letter, because the
        // lookup below compares whole strings.
        const std::pair<const char*, QWidget*> named[] = {
            {"previous", top.previous},
            {"next", top.next},
            {"zoom in", top.zoomIn},
            {"name caption", top.nameCaption},
            {"user name", top.userName},
            {"pencil label", top.pencilLabel},
            {"eraser label", top.eraserLabel},
            {"undo", top.undo},
            {"redo", top.redo},
        };
        for (const auto& [name, widget] : named)
            if (control == name)
                return centre(widget);
        // An unknown name gives the point (0, 0) and no failure. The copy test relies on this for
        // "beside": it calls here for every row and then replaces the point.
        return {};
    }

    // Chooses a width in a width list as a child does, by a click on its item.
    static void ChooseWidth(QComboBox* list, int width)
    {
        // The item is found by its text, so the width must be one of the numbers the list offers.
        ChooseItem(list, QString::number(width));
    }

private slots:
    // Qt Test runs this before every test function and again before every data row, so no row sees
    // the picture, modes or undo steps left by another.
    void init()
    {
        NewFolder({Fixture::kAreas});
        Start();
        // The width of 90 shows that the picture from the new folder is open. A failure here makes
        // Qt Test skip the test body, which would otherwise click on the wrong picture.
        QCOMPARE(main().session().picture().width(), 90);
    }

    // Runs after a failed test too, so a check that returns early does not leave the window
    // running for the next row.
    void cleanup() { Stop(); }

    void aClickFillsTheAreaAndUndoTakesItBack()
    {
        // Later checks use kStartColour as the fill colour, which only holds if it is the
        // selection when the window opens.
        QCOMPARE(main().session().selectedColour(), kStartColour);
        program().Click(At(kInA), Qt::LeftButton);
        QCOMPARE(Pixel(kInA), kStartColour);
        // The point (3, 3) is far from the click but in the same area, so it shows that the fill
        // spread. The next two checks show that it stopped at the outline.
        QCOMPARE(Pixel({3, 3}), kStartColour);
        QCOMPARE(Pixel(kInB), kWhite);
        QCOMPARE(Pixel(kOnOutline), kOutlineBlack);
        // The index starts at 0 for a freshly opened picture, so 1 means that the click recorded
        // exactly one step.
        QCOMPARE(main().session().undo().UndoIndex(), 1);
        QVERIFY(main().regions().menus.undo->isEnabled());

        main().regions().menus.undo->trigger();
        QCOMPARE(Pixel(kInA), kWhite);
        QVERIFY(!main().regions().menus.undo->isEnabled());
        QVERIFY(main().regions().menus.redo->isEnabled());
    }

    void aShiftClickRecoloursEveryAreaOfTheOldColour()
    {
        FillWith(0, kInA);
        Select(4);
        // B and C are both white at this point and A is red. With Shift the click replaces the
        // clicked colour wherever an area has it, so C turns blue without being touched and A
        // stays red.
        program().Click(At(kInB), Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(Pixel(kInA), kRed);
        QCOMPARE(Pixel(kInB), kBlue);
        QCOMPARE(Pixel(kInC), kBlue);
    }

    void aCtrlDragCarriesAColourAndKeepsTheSelection()
    {
        FillWith(0, kInA);
        // The selection is moved off red, so that red arriving in C can only come from the copy
        // and not from the selected colour.
        Select(3);
        // The fill of A has already recorded a step, so the drop is counted from here.
        const int before = main().session().undo().UndoIndex();
        program().Press(At(kInA), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(main().gestures().CopiedColor(), kRed);
        // The cursor passes over B on its way to C. B must stay white, because the colour lands
        // only where the button is let go.
        program().Move(At(kInB), Qt::LeftButton, Qt::ControlModifier);
        program().Release(At(kInC), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(Pixel(kInC), kRed);
        QCOMPARE(Pixel(kInB), kWhite);
        QCOMPARE(main().session().selectedColour(), kStartColour);
        QCOMPARE(main().session().undo().UndoIndex(), before + 1);
    }

    // Four bars, each with and without Shift, make eight rows; two rows over the enlarged picture
    // and one beside the picture bring the total to eleven.
    void aCopyReleasedOverABarPaintsNothing_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("zoomed");
        for (const char* bar : {"top bar", "left bar", "bottom bar", "palette background"})
            for (const bool shift : {false, true})
                QTest::addRow("%s%s", bar, shift ? ", Shift" : "")
                    << QString(bar) << shift << false;
        QTest::newRow("top bar over the enlarged picture") << QString("top bar") << false << true;
        QTest::newRow("left bar over the enlarged picture, Shift")
            << QString("left bar") << true << true;
        QTest::newRow("beside the picture, Shift") << QString("beside") << true << false;
    }

    // A colour carried off the picture and let go over a bar, or beside the
    // picture, paints nothing: not the areas of the background's colour
    // (with Shift), nor the part of the enlarged picture a bar hides.
    void aCopyReleasedOverABarPaintsNothing()
    {
        QFETCH(QString, bar);
        QFETCH(bool, shift);
        QFETCH(bool, zoomed);
        // Paper at the top-left corner makes the window's background white,
        // the colour of the right half's area.
        Raster halves(90, 60, kWhite);
        // The black column at x = 45 cuts the 90 pixel wide picture into a left part, 0 to 44, and
        // a right part, 46 to 89. Only the left one is filled below, so the right one keeps the
        // white that a Shift replacement of the background's colour would hit.
        for (int y = 0; y < 60; ++y)
            halves.setPixel(45, y, kOutlineBlack);
        folder().AddBmp(QStringLiteral("halves.bmp"), halves);
        // The answer for the open dialog has to be set before the menu action is triggered,
        // because the action asks for the file while it runs.
        program().openAnswer = folder().file(QStringLiteral("halves.bmp"));
        main().regions().menus.open->trigger();
        QCOMPARE(main().windowSurface().backgroundColour(), kWhite);
        const QPoint left(22, 30);
        FillWith(0, left);
        if (zoomed) {
            // Enlarged about the middle, the picture reaches under every bar.
            program().Move(At(left));
            program().Wheel(At(left), 120);
            QVERIFY(main().view().Zoomed());
            // An offset on both axes is needed for these rows to mean anything: the drop has to be
            // over picture that a bar covers.
            QVERIFY(main().view().ScrollX() > 0 && main().view().ScrollY() > 0);
        }
        // Taken after the fill and the zoom, so the comparison at the end covers only the copy. It
        // compares the whole picture, which also catches paint far from the drop point.
        const Raster before = main().session().picture();
        const int undoIndex = main().session().undo().UndoIndex();
        QPoint drop = PointOver(bar);
        if (bar == "top bar")
            drop =
                main().regions().topBar.panel->mapTo(main().regions().clientArea, QPoint(500, 20));
        if (bar == "beside") {
            // The point is 10 pixels above the middle of the picture's top edge. It must still be
            // inside the area kept for the picture, or the row would test a bar once more.
            const Rect r = main().view().PictureRect();
            drop = QPoint(r.left + r.width / 2, r.top - 10);
            QVERIFY(main().view().PictureArea().contains({drop.x(), drop.y()}));
        } else {
            // A child widget under the point proves that the drop is over a control and not on the
            // bare client area.
            QVERIFY(main().regions().clientArea->childAt(drop) != nullptr);
        }
        const Qt::KeyboardModifiers keys =
            Qt::ControlModifier | (shift ? Qt::ShiftModifier : Qt::NoModifier);
        program().Press(At(left), Qt::LeftButton, keys);
        // Without a colour in hand the release would paint nothing for the wrong reason.
        QCOMPARE(main().gestures().CopiedColor(), kRed);
        program().Move(drop, Qt::LeftButton, keys);
        program().Release(drop, Qt::LeftButton, keys);
        QVERIFY(main().session().picture() == before);
        QCOMPARE(main().session().undo().UndoIndex(), undoIndex);
        QCOMPARE(main().session().selectedColour(), kRed);
    }

    void aRightClickAtFitPicksTheColourAndMarksItsSquare()
    {
        FillWith(0, kInA);
        // Moves the selection and its mark away from square 0, so that the pick has to bring both
        // back.
        Select(3);
        const int before = main().session().undo().UndoIndex();
        program().Click(At(kInA), Qt::RightButton);
        QCOMPARE(main().session().selectedColour(), kRed);
        QVERIFY(main().regions().bars.palette->square(0)->marked());
        QVERIFY(!main().regions().bars.palette->square(3)->marked());
        QCOMPARE(main().session().undo().UndoIndex(), before);
    }

    void aPencilStrokeDrawsOutlineBlackThatSplitsTheArea()
    {
        main().modes().TogglePencilMode();
        QVERIFY(main().modes().PencilOn());
        QVERIFY(main().regions().menus.pencilMode->isChecked());
        program().Press(At({40, 2}), Qt::LeftButton);
        // The moves are 28 pixels apart and the check at y = 20 lies between two of them, so the
        // pencil must join the points it is given with lines.
        program().Move(At({40, 30}), Qt::LeftButton);
        program().Move(At({40, 58}), Qt::LeftButton);
        program().Release(At({40, 58}), Qt::LeftButton);
        QCOMPARE(Pixel({40, 20}), kOutlineBlack);
        QCOMPARE(main().session().undo().UndoIndex(), 1);

        // Back in fill mode, the click at x = 35 must stop at the stroke. A gap in the stroke or
        // at either end would let the colour run round to x = 50.
        main().modes().TogglePencilMode();
        program().Click(At({35, 30}), Qt::LeftButton);
        QCOMPARE(Pixel({35, 30}), kStartColour);
        QCOMPARE(Pixel({50, 30}), kWhite);
    }

    void anAltLineCommitsOrCancelsAtTheRelease_data()
    {
        QTest::addColumn<bool>("altAtRelease");
        QTest::newRow("Alt held: the line stays") << true;
        QTest::newRow("Alt let go: the line is cancelled") << false;
    }

    void anAltLineCommitsOrCancelsAtTheRelease()
    {
        QFETCH(bool, altAtRelease);
        main().modes().TogglePencilMode();
        program().Press(At({35, 20}), Qt::LeftButton, Qt::AltModifier);
        program().Move(At({45, 20}), Qt::LeftButton, Qt::AltModifier);
        program().Move(At({55, 20}), Qt::LeftButton, Qt::AltModifier);
        // While the button is down the line is only shown: the window has it in black and the
        // picture is still white.
        QCOMPARE(ShownPixel({40, 20}), kOutlineBlack);
        QCOMPARE(Pixel({40, 20}), kWhite);
        // The keys held at the release decide, not those at the press, since every row presses
        // with Alt.
        program().Release(At({55, 20}), Qt::LeftButton,
                          altAtRelease ? Qt::AltModifier : Qt::NoModifier);
        const Colour expected = altAtRelease ? kOutlineBlack : kWhite;
        // Checks x = 36 to 54, leaving out the two end points at 35 and 55.
        for (int x = 36; x < 55; ++x)
            QCOMPARE(Pixel({x, 20}), expected);
        // A pixel just below the start stays white, so the line has not spread to the next row.
        QCOMPARE(Pixel({35, 21}), kWhite);
        QCOMPARE(main().session().undo().UndoIndex(), altAtRelease ? 1 : 0);
    }

    void theEraserDrawsWhiteWhileShiftIsHeld()
    {
        main().modes().TogglePencilMode();
        ChooseItem(main().regions().topBar.eraserWidths, QStringLiteral("7"));
        // The press is made without Shift, so the stroke starts as a pencil stroke and turns into
        // the eraser when Shift is seen on the move.
        program().Press(At({20, 30}), Qt::LeftButton);
        program().Move(At({40, 30}), Qt::LeftButton, Qt::ShiftModifier);
        program().Release(At({40, 30}), Qt::LeftButton, Qt::ShiftModifier);
        // The stroke along y = 30 crosses the outline at x = 29 and wipes it there. The eraser is
        // only 7 pixels wide, so the same outline at y = 10 stays black.
        QCOMPARE(Pixel({29, 30}), kWhite);
        QCOMPARE(Pixel({30, 31}), kWhite);
        QCOMPARE(Pixel({29, 10}), kOutlineBlack);
        QVERIFY(!main().gestures().pencil().EraserFrameShown());
    }

    // The eraser outline shows over the picture, never in it: a save and
    // the undo ring keep the picture as it is coloured, with no outline.
    void theEraserOutlineNeverStaysInASavedOrRestoredPicture()
    {
        main().modes().TogglePencilMode();
        ChooseItem(main().regions().topBar.eraserWidths, QStringLiteral("7"));
        program().Move(At(kInA), Qt::NoButton, Qt::ShiftModifier);
        QVERIFY(main().gestures().pencil().EraserFrameShown());
        // Inverting white gives black, so a black pixel on the window over a white picture is the
        // eraser outline itself.
        QCOMPARE(ShownPixel(kInA), kOutlineBlack);
        QVERIFY(main().session().picture() == ThreeAreas());

        program().Key(Qt::Key_S, Qt::ControlModifier);
        // Checked before the file is read, so that a failed save is reported as such and not as a
        // wrong pixel.
        QVERIFY(program().errors.isEmpty());
        const QString saved = folder().file(kGuest + QStringLiteral("/areas.gif"));
        QCOMPARE(PixelInFile(saved, kInA), kWhite);
        QCOMPARE(PixelInFile(saved, kInA + QPoint(3, 0)), kWhite);
        QVERIFY(main().session().picture() == ThreeAreas());

        // A pencil click records a step even without motion, which gives the undo below something
        // to take back. The outline is then shown again, so that undo and redo both run while it
        // is up.
        program().Click(At(kInB), Qt::LeftButton);
        program().Move(At(kInA), Qt::NoButton, Qt::ShiftModifier);
        QVERIFY(main().gestures().pencil().EraserFrameShown());
        main().regions().menus.undo->trigger();
        QVERIFY(main().session().picture() == ThreeAreas());
        main().regions().menus.redo->trigger();
        QCOMPARE(Pixel(kInA), kWhite);
    }

    void aSnapshotIsRecordedExactlyWhenTheGestureMayHaveChangedThePicture_data()
    {
        // The gesture travels as an int, a type that Qt's test tables know without registration.
        QTest::addColumn<int>("gesture");
        QTest::addColumn<bool>("snapshot");
        QTest::newRow("fill click on an outline") << int(Gesture::FillOnOutline) << true;
        QTest::newRow("pick") << int(Gesture::Pick) << false;
        QTest::newRow("middle click") << int(Gesture::MiddleClick) << false;
        QTest::newRow("Alt + right toggles pencil mode") << int(Gesture::AltRightToggle) << false;
        QTest::newRow("copy dropped on an outline") << int(Gesture::CopyDroppedOnOutline) << false;
        QTest::newRow("press, Ctrl held at the release")
            << int(Gesture::PressThenCtrlAtRelease) << true;
        // A press in pencil mode counts as a possible change: kInA is still white afterwards, yet
        // a step is recorded.
        QTest::newRow("pencil press without motion")
            << int(Gesture::PencilPressWithoutMotion) << true;
        QTest::newRow("line released after Alt") << int(Gesture::CancelledLine) << false;
        QTest::newRow("Alt press, Ctrl at the release fills")
            << int(Gesture::AltPressCtrlRelease) << true;
        QTest::newRow("Ctrl + Alt press, Ctrl at the release fills")
            << int(Gesture::CtrlAltPressCtrlRelease) << true;
        QTest::newRow("fill at the press, dropped on an outline")
            << int(Gesture::FillThenDropOnOutline) << true;
        QTest::newRow("wide stroke, dropped on its own black")
            << int(Gesture::WideStrokeDroppedOnItself) << true;
    }

    void aSnapshotIsRecordedExactlyWhenTheGestureMayHaveChangedThePicture()
    {
        QFETCH(int, gesture);
        QFETCH(bool, snapshot);
        switch (static_cast<Gesture>(gesture)) {
        case Gesture::FillOnOutline:
            program().Click(At(kOnOutline), Qt::LeftButton);
            break;
        case Gesture::Pick:
            program().Click(At(kInA), Qt::RightButton);
            break;
        case Gesture::MiddleClick:
            program().Click(At(kInA), Qt::MiddleButton);
            break;
        case Gesture::AltRightToggle:
            program().Click(At(kInA), Qt::RightButton, Qt::AltModifier);
            // Shows that the click did its work, so the missing snapshot is not due to an ignored
            // click.
            QVERIFY(main().modes().PencilOn());
            break;
        case Gesture::CopyDroppedOnOutline:
            program().Press(At(kInA), Qt::LeftButton, Qt::ControlModifier);
            program().Release(At(kOnOutline), Qt::LeftButton, Qt::ControlModifier);
            break;
        case Gesture::PressThenCtrlAtRelease:
            program().Press(At(kInA), Qt::LeftButton);
            // The plain press has already filled A, and Ctrl at the release drops the same colour
            // on B. Both changes must fit in one step, as a single undo has to restore the whole
            // picture.
            program().Release(At(kInB), Qt::LeftButton, Qt::ControlModifier);
            QCOMPARE(Pixel(kInB), kStartColour);
            break;
        case Gesture::PencilPressWithoutMotion:
            main().modes().TogglePencilMode();
            program().Click(At(kInA), Qt::LeftButton);
            QCOMPARE(Pixel(kInA), kWhite);
            break;
        case Gesture::CancelledLine:
            main().modes().TogglePencilMode();
            program().Press(At(kInA), Qt::LeftButton, Qt::AltModifier);
            program().Move(At({20, 40}), Qt::LeftButton, Qt::AltModifier);
            // Alt is let go before the button, which cancels the line and leaves nothing to
            // record.
            program().Release(At({20, 40}), Qt::LeftButton);
            break;
        case Gesture::AltPressCtrlRelease:
        // Both cases run the same steps and differ only in the keys at the press. Neither press
        // paints; Ctrl at the release then fills B with the selected colour.
        case Gesture::CtrlAltPressCtrlRelease: {
            const Qt::KeyboardModifiers press =
                static_cast<Gesture>(gesture) == Gesture::AltPressCtrlRelease
                    ? Qt::AltModifier
                    : Qt::ControlModifier | Qt::AltModifier;
            program().Press(At(kInA), Qt::LeftButton, press);
            QCOMPARE(Pixel(kInA), kWhite);
            program().Release(At(kInB), Qt::LeftButton, Qt::ControlModifier);
            QCOMPARE(Pixel(kInB), kStartColour);
            break;
        }
        case Gesture::FillThenDropOnOutline:
            program().Press(At(kInA), Qt::LeftButton);
            // The drop on the outline records nothing by itself, as the plain copy case shows, but
            // the fill made at the press must still get its snapshot.
            program().Release(At(kOnOutline), Qt::LeftButton, Qt::ControlModifier);
            QCOMPARE(Pixel(kInA), kStartColour);
            break;
        case Gesture::WideStrokeDroppedOnItself:
            main().modes().TogglePencilMode();
            ChooseWidth(main().regions().topBar.pencilWidths, 17);
            program().Press(At({45, 10}), Qt::LeftButton);
            program().Move(At({45, 50}), Qt::LeftButton);
            // The release point (45, 30) is on the stroke just drawn. The pixel at x = 38 is 7 to
            // the left of its middle, inside the 17 pixel width, and staying black shows that the
            // drop did not recolour the stroke.
            program().Release(At({45, 30}), Qt::LeftButton, Qt::ControlModifier);
            QCOMPARE(Pixel({45, 30}), kOutlineBlack);
            QCOMPARE(Pixel({38, 30}), kOutlineBlack);
            break;
        }
        // Each gesture starts from a fresh picture with index 0, so even gestures that paint twice
        // must end at 1 and never at 2.
        QCOMPARE(main().session().undo().UndoIndex(), snapshot ? 1 : 0);
        if (!snapshot)
            return;
        // What the gesture did is taken back by one undo.
        main().regions().menus.undo->trigger();
        QVERIFY(main().session().picture() == ThreeAreas());
    }

    // The eraser outline inverts the picture under it (red shows as cyan);
    // a colour copy or a pick pressed while it shows takes the picture's red.
    void aCopyOrAPickUnderTheEraserOutlineTakesThePicturesColour_data()
    {
        QTest::addColumn<bool>("pick");
        QTest::newRow("Ctrl + Shift + left: copy") << false;
        QTest::newRow("Ctrl + Shift + right: pick") << true;
    }

    void aCopyOrAPickUnderTheEraserOutlineTakesThePicturesColour()
    {
        QFETCH(bool, pick);
        const QPoint kUnderOutline(18, 30);
        FillWith(0, kInA);
        // Blue becomes the selection, so a pick must visibly change it to red and a copy must
        // leave it alone.
        Select(4);
        main().modes().TogglePencilMode();
        ChooseWidth(main().regions().topBar.eraserWidths, 17);
        program().Move(At(kUnderOutline), Qt::NoButton, Qt::ShiftModifier);
        QVERIFY(main().gestures().pencil().EraserFrameShown());
        // Red 0x000000FF inverted in its three colour bytes gives 0x00FFFF00. This confirms that
        // the cursor point really shows the wrong colour before the copy or pick is made there.
        QCOMPARE(
            main().windowSurface().DisplayedColour(At(kUnderOutline).x(), At(kUnderOutline).y()),
            Colour(0x00FFFF00));

        const Qt::KeyboardModifiers keys = Qt::ControlModifier | Qt::ShiftModifier;
        if (pick) {
            program().Click(At(kUnderOutline), Qt::RightButton, keys);
            QCOMPARE(main().session().selectedColour(), kRed);
            QVERIFY(main().regions().bars.palette->square(0)->marked());
            return;
        }
        program().Press(At(kUnderOutline), Qt::LeftButton, keys);
        QCOMPARE(main().gestures().CopiedColor(), kRed);
        // Shift is let go before the drop, so the release is a plain Ctrl copy into C.
        program().Release(At(kInC), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(Pixel(kInC), kRed);
        QCOMPARE(Pixel(kInA), kRed);
        QCOMPARE(main().session().selectedColour(), kBlue);
    }

    // Undo, redo, a save or a clean-up given while the button is held finds
    // the rubber band only shown over the picture; the line goes on and is
    // drawn at the release, from its start to the release point.
    void aCommandDuringALineLetsTheLineGoOn_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("Ctrl+Z") << int(Command::Undo);
        QTest::newRow("Ctrl+X") << int(Command::Redo);
        QTest::newRow("Ctrl+S") << int(Command::Save);
        QTest::newRow("clean-up") << int(Command::ClearColours);
    }

    void aCommandDuringALineLetsTheLineGoOn()
    {
        QFETCH(int, command);
        FillWith(0, kInB);
        // Redo needs a step that was taken back, so for this row the fill of B is undone before
        // the line starts.
        if (static_cast<Command>(command) == Command::Redo)
            main().regions().menus.undo->trigger();
        main().modes().TogglePencilMode();
        program().Press(At({10, 20}), Qt::LeftButton, Qt::AltModifier);
        program().Move(At({20, 40}), Qt::LeftButton, Qt::AltModifier);
        // kInA lies on the line from (10, 20) to (20, 40), so it is black on the window and still
        // white in the picture.
        QCOMPARE(ShownPixel(kInA), kOutlineBlack);
        QCOMPARE(Pixel(kInA), kWhite);
        switch (static_cast<Command>(command)) {
        case Command::Undo:
            program().Key(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(Pixel(kInB), kWhite);
            break;
        case Command::Redo:
            program().Key(Qt::Key_X, Qt::ControlModifier);
            QCOMPARE(Pixel(kInB), kRed);
            break;
        case Command::Save:
            program().Key(Qt::Key_S, Qt::ControlModifier);
            QVERIFY(folder().Exists(kGuest + QStringLiteral("/areas.gif")));
            break;
        case Command::ClearColours:
            // Triggered from the menu action while the button is still down; B losing its red
            // shows that the clean-up took place.
            main().regions().menus.clearColours->trigger();
            QCOMPARE(Pixel(kInB), kWhite);
            break;
        }
        QCOMPARE(Pixel(kInA), kWhite);
        // The white kInA shows that the command did not put the band into the picture, and the
        // pencil must still be down for the line to go on.
        QVERIFY(main().gestures().pencil().PencilDown());
        // Read after the command, because undo, redo and clean-up may move the index themselves.
        const int before = main().session().undo().UndoIndex();

        program().Move(At({20, 50}), Qt::LeftButton, Qt::AltModifier);
        program().Release(At({20, 50}), Qt::LeftButton, Qt::AltModifier);
        // The final line goes from (10, 20) to (20, 50), three rows down for each column: k = 1
        // gives (11, 23) and k = 9 gives (19, 47). kInA was on the earlier band but is off this
        // line, so it must be white.
        for (int k = 1; k < 10; ++k)
            QCOMPARE(Pixel({10 + k, 20 + 3 * k}), kOutlineBlack);
        QCOMPARE(Pixel(kInA), kWhite);
        QCOMPARE(main().session().undo().UndoIndex(), before + 1);
    }

    // A second button pressed and let go in the middle of a stroke ends it;
    // what the stroke drew is still recorded, and one undo takes it back.
    void aSecondButtonInTheMiddleOfAStrokeKeepsItsSnapshot()
    {
        main().modes().TogglePencilMode();
        program().Press(At({10, 20}), Qt::LeftButton);
        program().Move(At({10, 40}), Qt::LeftButton);
        program().Press(At({10, 40}), Qt::RightButton);
        program().Release(At({10, 40}), Qt::RightButton);
        // The left button is let go after the stroke has ended already. The index of 1 below shows
        // that this late release does not record a second step.
        program().Release(At({10, 40}), Qt::LeftButton);
        QCOMPARE(Pixel({10, 30}), kOutlineBlack);
        QCOMPARE(main().session().undo().UndoIndex(), 1);
        main().regions().menus.undo->trigger();
        QVERIFY(main().session().picture() == ThreeAreas());
    }

    // The help window opened by F1 in the middle of a stroke takes the mouse;
    // the release never reaches the picture, and the stroke must not go on
    // drawing under a cursor that no button holds.
    void aModalWindowOpenedDuringAStrokeEndsIt()
    {
        program().modalAnswer = [](QDialog& dialog) {
            // The timer is set before exec, which blocks until the dialog closes. It fires once
            // the dialog's own event loop runs, so the window really opens and then shuts itself.
            QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
            return dialog.exec();
        };
        main().modes().TogglePencilMode();
        program().Press(At({10, 20}), Qt::LeftButton);
        program().Move(At({10, 30}), Qt::LeftButton);
        program().Key(Qt::Key_F1);
        QVERIFY(!main().gestures().pencil().PencilDown());
        // These moves carry no button. A stroke still alive would draw down x = 20, which the
        // check at (20, 40) would catch.
        program().Move(At({20, 30}));
        program().Move(At({20, 50}));
        QCOMPARE(Pixel({10, 25}), kOutlineBlack);
        QCOMPARE(Pixel({20, 40}), kWhite);
        // A pick records nothing, so an index of 1 after it means that the interrupted stroke was
        // recorded once and that the next click added nothing.
        program().Click(At({50, 30}), Qt::RightButton);
        QCOMPARE(main().session().undo().UndoIndex(), 1);
    }

    // A freehand stroke goes on after an undo from its last point.
    void anUndoDuringAFreehandStrokeLetsItGoOn()
    {
        FillWith(0, kInB);
        main().modes().TogglePencilMode();
        program().Press(At({10, 20}), Qt::LeftButton);
        program().Move(At({10, 30}), Qt::LeftButton);
        program().Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Pixel(kInB), kWhite);
        // The stroke resumes at (10, 30), its last point before the undo, so y = 35 becomes black
        // although the part above was taken back.
        program().Move(At({10, 40}), Qt::LeftButton);
        program().Release(At({10, 40}), Qt::LeftButton);
        QCOMPARE(Pixel({10, 35}), kOutlineBlack);
        // The undo took back what the stroke drew before it.
        QCOMPARE(Pixel({10, 25}), kWhite);
    }

    // A pressed button keeps the moves on the client area; a move over a bar
    // still ends the stroke, and coming back with the button held draws nothing.
    void aMoveOverABarEndsTheStroke()
    {
        main().modes().TogglePencilMode();
        program().Press(At({10, 20}), Qt::LeftButton);
        program().Move(At({20, 20}), Qt::LeftButton);
        QVERIFY(main().gestures().pencil().PencilDown());
        // This is a raw client area point over the top bar, not a picture point, so it does not go
        // through At.
        program().Move(QPoint(300, 20), Qt::LeftButton);
        QVERIFY(!main().gestures().pencil().PencilDown());
        program().Move(At({20, 40}), Qt::LeftButton);
        program().Release(At({20, 40}), Qt::LeftButton);
        QCOMPARE(Pixel({15, 20}), kOutlineBlack);
        // The point (20, 30) lies between the last point drawn, (20, 20), and the one where the
        // cursor returns, (20, 40). A stroke that resumed would have joined them through it.
        QCOMPARE(Pixel({20, 30}), kWhite);
    }

    // Qt gives a move without a button only to a widget that tracks the
    // mouse. Every control around the picture must get it: reaching one with
    // Shift held takes the eraser outline away.
    void aHoverOntoAControlAroundThePictureEndsTheGesture_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name :
             {"bottom bar", "left bar", "top bar", "previous", "next", "zoom in", "name caption",
              "user name", "pencil label", "eraser label", "palette background", "undo", "redo"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void aHoverOntoAControlAroundThePictureEndsTheGesture()
    {
        QFETCH(QString, control);
        main().modes().TogglePencilMode();
        ChooseWidth(main().regions().topBar.eraserWidths, 17);
        program().Move(At(kInA), Qt::NoButton, Qt::ShiftModifier);
        QVERIFY(main().gestures().pencil().EraserFrameShown());
        const QPoint point = PointOver(control);
        // A child must lie under the point. If the move went to the bare client area, the row
        // would say nothing about whether the control tracks the mouse.
        QCOMPARE(main().regions().clientArea->childAt(point) != nullptr, true);
        program().Move(point, Qt::NoButton, Qt::ShiftModifier);
        QVERIFY(!main().gestures().pencil().EraserFrameShown());
        QVERIFY(main().session().picture() == ThreeAreas());
    }

    void aPressWhileTheNameIsEditedCancelsTheEdit()
    {
        OpenNameEdit(main());
        program().Click(At(kInA), Qt::LeftButton);
        // isHidden tells whether the widget itself was hidden, whatever the state of its parents,
        // so the check does not depend on the window being on screen.
        QVERIFY(main().regions().topBar.nameEdit->isHidden());
        QVERIFY(!main().regions().topBar.userName->isHidden());
        // The click that closes the edit is not swallowed: it also fills the area as usual.
        QCOMPARE(Pixel(kInA), kStartColour);
    }
};

// Supplies main with a QApplication and runs the private slots, pairing each test with the slot of
// the same name ending in _data. The class is declared in a .cpp file, so its moc output has to be
// included after it.
QTEST_MAIN(MainWindowGesturesTest)
#include "gestures_test.moc"
