// Undo and redo on the top bar and on the keys of other programs: clicked
// through the window, with the menu locked, and where the buttons stand.
#include "fixture.h"
#include "ui/main_window/window_design.h"
#include "ui/widgets/bar_panel.h"
#include "ui/widgets/click_label.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace kol;
using namespace kol::test;

class MainWindowUndoButtonsTest : public MainWindowTestCase {
    Q_OBJECT

    QToolButton* UndoButton() { return main().regions().topBar.undo; }
    QToolButton* RedoButton() { return main().regions().topBar.redo; }

    // Each button shows exactly its action's state.
    void CheckButtonsFollow(bool undo, bool redo)
    {
        QCOMPARE(main().regions().menus.undo->isEnabled(), undo);
        QCOMPARE(main().regions().menus.redo->isEnabled(), redo);
        QCOMPARE(UndoButton()->isEnabled(), undo);
        QCOMPARE(RedoButton()->isEnabled(), redo);
    }

    void ChangeName(const QString& name)
    {
        OpenNameEdit(main());
        QTest::keyClick(main().windowHandle(), Qt::Key_A, Qt::ControlModifier);
        program().Type(name);
        QTest::keyClick(main().windowHandle(), Qt::Key_Return);
        QVERIFY(main().regions().topBar.nameEdit->isHidden());
    }

    // The buttons lie clear of the user name and of the zoom button, and of
    // the pencil controls unless the window is too narrow for both.
    void CheckButtonsClear(bool ofPencilControls)
    {
        const TopBar& top = main().regions().topBar;
        const QRect name = top.userName->geometry();
        for (QToolButton* button : {UndoButton(), RedoButton()}) {
            const QRect place = button->geometry();
            QCOMPARE(place.size(), top.previous->size());
            QVERIFY2(place.left() >= name.right() + 1 + kTopBarGap,
                     qPrintable(QStringLiteral("%1 against a name ending at %2")
                                    .arg(place.left())
                                    .arg(name.right())));
            QVERIFY(place.right() + kTopBarGap < top.zoomIn->geometry().left());
            if (ofPencilControls)
                QVERIFY(place.right() + kTopBarGap < top.pencilWidths->geometry().left());
        }
        QVERIFY(UndoButton()->geometry().right() < RedoButton()->geometry().left());
    }

private slots:
    void init()
    {
        NewFolder({Fixture::kAreas});
        Start();
        QApplication::setActiveWindow(&main());
        QVERIFY(QTest::qWaitForWindowActive(&main()));
    }

    void cleanup() { Stop(); }

    // Clicked through the window, the buttons step back and forth exactly
    // through the states the picture went through, and follow the actions'
    // state at every step; a disabled button does nothing.
    void theButtonsFollowTheActionsAndStepExactly()
    {
        CheckButtonsFollow(false, false);
        const Raster opened = main().session().picture();
        FillWith(0, kInA);
        const Raster afterFirst = main().session().picture();
        FillWith(1, kInB);
        const Raster afterSecond = main().session().picture();
        QVERIFY(!(afterFirst == opened) && !(afterSecond == afterFirst));
        CheckButtonsFollow(true, false);

        ClickOn(UndoButton());
        QVERIFY(main().session().picture() == afterFirst);
        CheckButtonsFollow(true, true);
        ClickOn(UndoButton());
        QVERIFY(main().session().picture() == opened);
        CheckButtonsFollow(false, true);
        ClickOn(UndoButton());
        QVERIFY(main().session().picture() == opened);
        QCOMPARE(main().session().undo().UndoIndex(), 0);

        ClickOn(RedoButton());
        QVERIFY(main().session().picture() == afterFirst);
        CheckButtonsFollow(true, true);
        ClickOn(RedoButton());
        QVERIFY(main().session().picture() == afterSecond);
        CheckButtonsFollow(true, false);
        ClickOn(RedoButton());
        QVERIFY(main().session().picture() == afterSecond);

        // A new change drops what redo could reach, on the button as well.
        ClickOn(UndoButton());
        FillWith(2, kInC);
        CheckButtonsFollow(true, false);
        // The window shows what was restored, not only the raster.
        ClickOn(UndoButton());
        QCOMPARE(ShownPixel(kInC), kWhite);
        QCOMPARE(ShownPixel(kInA), kRed);
    }

    // Redo answers Ctrl+X and the keys other programs use, also while the
    // menu is locked; the undo button works then too.
    void redoAnswersEveryKeyAndTheButtonsWorkWhileLocked_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("keys");
        QTest::addColumn<bool>("locked");
        const int ctrl = int(Qt::ControlModifier);
        const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        for (bool locked : {false, true}) {
            const char* lock = locked ? ", locked" : "";
            QTest::addRow("Ctrl+X%s", lock) << int(Qt::Key_X) << ctrl << locked;
            QTest::addRow("Ctrl+Y%s", lock) << int(Qt::Key_Y) << ctrl << locked;
            QTest::addRow("Ctrl+Shift+Z%s", lock) << int(Qt::Key_Z) << ctrlShift << locked;
        }
    }
    void redoAnswersEveryKeyAndTheButtonsWorkWhileLocked()
    {
        QFETCH(int, key);
        QFETCH(int, keys);
        QFETCH(bool, locked);
        if (locked)
            program().Key(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(main().modes().menuLocked(), locked);
        FillWith(0, kInA);
        ClickOn(UndoButton());
        QCOMPARE(Pixel(kInA), kWhite);
        program().Key(key, Qt::KeyboardModifiers(keys));
        QCOMPARE(Pixel(kInA), kRed);
        CheckButtonsFollow(true, false);
        // Once nothing is left to redo, the key changes nothing.
        program().Key(key, Qt::KeyboardModifiers(keys));
        QCOMPARE(main().session().undo().UndoIndex(), 1);
        ClickOn(UndoButton());
        ClickOn(RedoButton());
        QCOMPARE(Pixel(kInA), kRed);
    }

    // Ctrl+Shift+Z is redo, never undo: the undo key with Shift held.
    void ctrlShiftZIsNoUndo()
    {
        FillWith(0, kInA);
        program().Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Pixel(kInA), kRed);
        QCOMPARE(main().session().undo().UndoIndex(), 1);
    }

    // A picture opened afresh starts its history: both buttons go off.
    void anOpeningSwitchesBothButtonsOff()
    {
        FillWith(0, kInA);
        FillWith(1, kInB);
        ClickOn(UndoButton());
        CheckButtonsFollow(true, true);
        ClickOn(main().regions().topBar.next);
        CheckButtonsFollow(false, false);
    }

    // At the design size the buttons stand in the free room between the name
    // edit and the pencil controls; a narrow window and a long name move them
    // but never over the name or the zoom button, and a name too long is cut
    // off before them.
    void theButtonsStandBetweenTheNameAndTheZoom()
    {
        const TopBar& top = main().regions().topBar;
        main().resize(kDesignClient.width(), main().height());
        QTRY_COMPARE(top.panel->width(), kDesignClient.width());
        QCOMPARE(UndoButton()->geometry(), kDesign.undoButton);
        QCOMPARE(RedoButton()->geometry(), kDesign.redoButton);
        QVERIFY(UndoButton()->geometry().left() > top.nameEdit->geometry().right());
        main().modes().TogglePencilMode();
        CheckButtonsClear(true);

        main().resize(kMinimumOuter);
        QTRY_COMPARE(top.panel->width(), main().regions().clientArea->width());
        QVERIFY(top.panel->width() < kDesignClient.width());
        CheckButtonsClear(false);

        main().resize(kDesignClient.width(), main().height());
        QTRY_COMPARE(top.panel->width(), kDesignClient.width());
        ChangeName(QStringLiteral("Александра Константиновна"));
        CheckButtonsClear(false);
        ChangeName(QStringLiteral("Александра Константиновна Великолепная Первая"));
        CheckButtonsClear(false);
        QVERIFY(top.userName->width() < top.userName->sizeHint().width());
        ChangeName(QStringLiteral("Аня"));
        QCOMPARE(UndoButton()->geometry(), kDesign.undoButton);
    }
};

QTEST_MAIN(MainWindowUndoButtonsTest)
#include "undo_buttons_test.moc"
