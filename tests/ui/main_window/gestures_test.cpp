// Gestures on the picture through the real window: fill, replacement, colour
// copy, pick, pencil and straight line, and when a snapshot is recorded.
#include "fixture.h"
#include "ui/palette/palette_panel.h"
#include "ui/palette/palette_square.h"
#include "ui/widgets/click_label.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace kol;
using namespace kol::test;

namespace {

constexpr Colour kRed = 0x000000FF;
constexpr Colour kBlue = 0x00FF0000;

// Pixels inside the three areas of the fixture and one on an outline.
constexpr QPoint kInA(15, 30);
constexpr QPoint kInB(45, 30);
constexpr QPoint kInC(75, 30);
constexpr QPoint kOnOutline(29, 30);

enum class Gesture {
    FillOnOutline,
    Pick,
    MiddleClick,
    AltRightToggle,
    CopyDroppedOnOutline,
    PressThenCtrlAtRelease,
    PencilPressWithoutMotion,
    CancelledLine,
};

} // namespace

class MainWindowGesturesTest : public MainWindowTestCase {
    Q_OBJECT

private slots:
    void init()
    {
        folder_ = std::make_unique<ProgramFolder>();
        folder_->AddFixture(QStringLiteral("areas.bmp"), QStringLiteral("Img/areas.bmp"));
        program_ = std::make_unique<RunningProgram>();
        QCOMPARE(main().picture().width(), 90);
    }

    void cleanup() { Stop(); }

    void aClickFillsTheAreaAndUndoTakesItBack()
    {
        QCOMPARE(main().selectedColour(), kStartColour);
        program().Click(At(kInA), Qt::LeftButton);
        QCOMPARE(Pixel(kInA), kStartColour);
        QCOMPARE(Pixel({3, 3}), kStartColour);
        QCOMPARE(Pixel(kInB), kWhite);
        QCOMPARE(Pixel(kOnOutline), kOutlineBlack);
        QCOMPARE(main().undoRing().UndoIndex(), 1);
        QVERIFY(main().menus.undo->isEnabled());

        main().menus.undo->trigger();
        QCOMPARE(Pixel(kInA), kWhite);
        QVERIFY(!main().menus.undo->isEnabled());
        QVERIFY(main().menus.redo->isEnabled());
    }

    void aShiftClickRecoloursEveryAreaOfTheOldColour()
    {
        FillWith(0, kInA);
        Select(4);
        program().Click(At(kInB), Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(Pixel(kInA), kRed);
        QCOMPARE(Pixel(kInB), kBlue);
        QCOMPARE(Pixel(kInC), kBlue);
    }

    void aCtrlDragCarriesAColourAndKeepsTheSelection()
    {
        FillWith(0, kInA);
        Select(3);
        const int before = main().undoRing().UndoIndex();
        program().Press(At(kInA), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(main().CopiedColor(), kRed);
        program().Move(At(kInB), Qt::LeftButton, Qt::ControlModifier);
        program().Release(At(kInC), Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(Pixel(kInC), kRed);
        QCOMPARE(Pixel(kInB), kWhite);
        QCOMPARE(main().selectedColour(), kStartColour);
        QCOMPARE(main().undoRing().UndoIndex(), before + 1);
    }

    void aRightClickAtFitPicksTheColourAndMarksItsSquare()
    {
        FillWith(0, kInA);
        Select(3);
        const int before = main().undoRing().UndoIndex();
        program().Click(At(kInA), Qt::RightButton);
        QCOMPARE(main().selectedColour(), kRed);
        QVERIFY(main().bars.palette->square(0)->marked());
        QVERIFY(!main().bars.palette->square(3)->marked());
        QCOMPARE(main().undoRing().UndoIndex(), before);
    }

    void aPencilStrokeDrawsOutlineBlackThatSplitsTheArea()
    {
        main().TogglePencilMode();
        QVERIFY(main().PencilModeOn());
        QVERIFY(main().menus.pencilMode->isChecked());
        program().Press(At({40, 2}), Qt::LeftButton);
        program().Move(At({40, 30}), Qt::LeftButton);
        program().Move(At({40, 58}), Qt::LeftButton);
        program().Release(At({40, 58}), Qt::LeftButton);
        QCOMPARE(Pixel({40, 20}), kOutlineBlack);
        QCOMPARE(main().undoRing().UndoIndex(), 1);

        main().TogglePencilMode();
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
        main().TogglePencilMode();
        program().Press(At({35, 20}), Qt::LeftButton, Qt::AltModifier);
        program().Move(At({45, 20}), Qt::LeftButton, Qt::AltModifier);
        program().Move(At({55, 20}), Qt::LeftButton, Qt::AltModifier);
        QCOMPARE(Pixel({40, 20}), kOutlineBlack);
        program().Release(At({55, 20}), Qt::LeftButton,
                          altAtRelease ? Qt::AltModifier : Qt::NoModifier);
        const Colour expected = altAtRelease ? kOutlineBlack : kWhite;
        for (int x = 36; x < 55; ++x)
            QCOMPARE(Pixel({x, 20}), expected);
        QCOMPARE(Pixel({35, 21}), kWhite);
        QCOMPARE(main().undoRing().UndoIndex(), altAtRelease ? 1 : 0);
    }

    void theEraserDrawsWhiteWhileShiftIsHeld()
    {
        main().TogglePencilMode();
        main().topBar.eraserWidths->setCurrentIndex(6);
        emit main().topBar.eraserWidths->activated(6);
        program().Press(At({20, 30}), Qt::LeftButton);
        program().Move(At({40, 30}), Qt::LeftButton, Qt::ShiftModifier);
        program().Release(At({40, 30}), Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(Pixel({29, 30}), kWhite);
        QCOMPARE(Pixel({30, 31}), kWhite);
        QCOMPARE(Pixel({29, 10}), kOutlineBlack);
        QVERIFY(!main().pencil().EraserFrameShown());
    }

    // The eraser outline lives in the picture while it shows; saving and the
    // undo ring take it out first, so that it is never kept.
    void theEraserOutlineNeverStaysInASavedOrRestoredPicture()
    {
        main().TogglePencilMode();
        main().topBar.eraserWidths->setCurrentIndex(6);
        emit main().topBar.eraserWidths->activated(6);
        program().Move(At(kInA), Qt::NoButton, Qt::ShiftModifier);
        QVERIFY(main().pencil().EraserFrameShown());
        QVERIFY(!(main().picture() == ThreeAreas()));

        QVERIFY(main().Save());
        QVERIFY(!main().pencil().EraserFrameShown());
        QVERIFY(main().picture() == ThreeAreas());

        program().Click(At(kInB), Qt::LeftButton);
        program().Move(At(kInA), Qt::NoButton, Qt::ShiftModifier);
        QVERIFY(main().pencil().EraserFrameShown());
        main().menus.undo->trigger();
        QVERIFY(main().picture() == ThreeAreas());
        main().menus.redo->trigger();
        QCOMPARE(Pixel(kInA), kWhite);
    }

    void aSnapshotIsRecordedExactlyWhenTheGestureMayHaveChangedThePicture_data()
    {
        QTest::addColumn<int>("gesture");
        QTest::addColumn<bool>("snapshot");
        QTest::newRow("fill click on an outline") << int(Gesture::FillOnOutline) << true;
        QTest::newRow("pick") << int(Gesture::Pick) << false;
        QTest::newRow("middle click") << int(Gesture::MiddleClick) << false;
        QTest::newRow("Alt + right toggles pencil mode") << int(Gesture::AltRightToggle) << false;
        QTest::newRow("copy dropped on an outline") << int(Gesture::CopyDroppedOnOutline) << false;
        QTest::newRow("press, Ctrl held at the release")
            << int(Gesture::PressThenCtrlAtRelease) << true;
        QTest::newRow("pencil press without motion")
            << int(Gesture::PencilPressWithoutMotion) << true;
        QTest::newRow("line released after Alt") << int(Gesture::CancelledLine) << false;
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
            QVERIFY(main().PencilModeOn());
            break;
        case Gesture::CopyDroppedOnOutline:
            program().Press(At(kInA), Qt::LeftButton, Qt::ControlModifier);
            program().Release(At(kOnOutline), Qt::LeftButton, Qt::ControlModifier);
            break;
        case Gesture::PressThenCtrlAtRelease:
            program().Press(At(kInA), Qt::LeftButton);
            program().Release(At(kInB), Qt::LeftButton, Qt::ControlModifier);
            QCOMPARE(Pixel(kInB), kStartColour);
            break;
        case Gesture::PencilPressWithoutMotion:
            main().TogglePencilMode();
            program().Click(At(kInA), Qt::LeftButton);
            QCOMPARE(Pixel(kInA), kWhite);
            break;
        case Gesture::CancelledLine:
            main().TogglePencilMode();
            program().Press(At(kInA), Qt::LeftButton, Qt::AltModifier);
            program().Move(At({20, 40}), Qt::LeftButton, Qt::AltModifier);
            program().Release(At({20, 40}), Qt::LeftButton);
            break;
        }
        QCOMPARE(main().undoRing().UndoIndex(), snapshot ? 1 : 0);
    }

    // A pressed button keeps the moves on the client area; a move over a bar
    // still ends the stroke, and coming back with the button held draws nothing.
    void aMoveOverABarEndsTheStroke()
    {
        main().TogglePencilMode();
        program().Press(At({10, 20}), Qt::LeftButton);
        program().Move(At({20, 20}), Qt::LeftButton);
        QVERIFY(main().pencil().PencilDown());
        program().Move(QPoint(300, 20), Qt::LeftButton);
        QVERIFY(!main().pencil().PencilDown());
        program().Move(At({20, 40}), Qt::LeftButton);
        program().Release(At({20, 40}), Qt::LeftButton);
        QCOMPARE(Pixel({15, 20}), kOutlineBlack);
        QCOMPARE(Pixel({20, 30}), kWhite);
    }

    void aPressWhileTheNameIsEditedCancelsTheEdit()
    {
        main().StartNameEdit();
        QVERIFY(!main().topBar.nameEdit->isHidden());
        program().Click(At(kInA), Qt::LeftButton);
        QVERIFY(main().topBar.nameEdit->isHidden());
        QVERIFY(!main().topBar.userName->isHidden());
        QCOMPARE(Pixel(kInA), kStartColour);
    }
};

QTEST_MAIN(MainWindowGesturesTest)
#include "gestures_test.moc"
