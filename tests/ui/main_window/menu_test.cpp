// The menu through its shortcuts: the lock and what it disables, the hidden
// File-menu items, help and About, the prompt on F2.
#include "fixture.h"
#include "ui/palette/palette_panel.h"
#include "ui/widgets/click_label.h"
#include "ui/windows/help_window.h"
#include "ui/windows/name_choice_menu.h"
#include "ui/windows/prompt_panel.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

using namespace kol;
using namespace kol::test;

namespace {

// Drives a real main window with shortcuts, clicks and wheel turns, then checks menu actions,
// saved files, pixels and the undo index. Every test starts from a fresh folder and window, with
// dialogs answered by a callback instead of a person. Tests that need a dialog to be really open
// replace that callback or the open-dialog hook before the key or action that brings it up. The
// later tests check who gets the wheel and Esc when something lies over the picture.
const QString kCopy = kGuest + QStringLiteral("/areas.gif");

} // namespace

// QtTest calls the private slots as tests, in the order of declaration, so the helpers stay above
// that section. A new slot there becomes a test by itself, while init() and cleanup() run around
// each one.
class MainWindowMenuTest : public MainWindowTestCase {
    Q_OBJECT

private:
    int modalShown_ = 0;

    void ColourAreaA() { FillWith(0, kInA); }
    // Opens and closes at once: popup() does not block, and visibility set on the actions as the
    // menu opens can still be read from them afterwards.
    void OpenFileMenu()
    {
        main().regions().menus.fileMenu->popup(main().mapToGlobal(QPoint(10, 10)));
        main().regions().menus.fileMenu->close();
    }

private slots:
    void init()
    {
        NewFolder({Fixture::kAreas, Fixture::kAreasSample});
        Start();
        modalShown_ = 0;
        // Counts each dialog and declines it, so a test can tell from the number alone whether a
        // shortcut got through. Tests that install their own answer leave the counter at 0.
        program().modalAnswer = [this](QDialog&) {
            ++modalShown_;
            return int(QDialog::Rejected);
        };
        program().openAnswer.clear();
        QApplication::setActiveWindow(&main());
        // Shortcuts reach only an active window, so a key sent before this wait could be lost and
        // look like a disabled command.
        QVERIFY(QTest::qWaitForWindowActive(&main()));
    }

    void cleanup() { Stop(); }

    void theShortcutsWorkWhileTheMenuIsOpen()
    {
        ColourAreaA();
        program().Key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(folder().Exists(kCopy));
        program().Key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(program().lastOpenFolder, folder().file(kGuest));
        program().Key(Qt::Key_F1);
        QCOMPARE(modalShown_, 1);
        program().Key(Qt::Key_Z, Qt::ControlModifier);
        // The fill took the index to 1, so Ctrl+Z brings it to 0 and Ctrl+X, which is redo here
        // and not cut, back to 1.
        QCOMPARE(main().session().undo().UndoIndex(), 0);
        program().Key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(main().session().undo().UndoIndex(), 1);
    }

    void theLockDisablesWhatItShouldAndCtrlMUndoesIt()
    {
        ColourAreaA();
        program().Key(Qt::Key_M, Qt::ControlModifier);
        QVERIFY(main().modes().menuLocked());
        QVERIFY(!main().regions().menus.unlockHint->isEnabled());
        QVERIFY(!main().regions().menus.menuLockItem->isVisible());
        QVERIFY(!main().regions().menus.fileMenu->menuAction()->isEnabled());
        QVERIFY(!main().regions().menus.helpMenu->menuAction()->isEnabled());
        QVERIFY(!main().regions().menus.pencilMode->isEnabled());
        QVERIFY(!main().regions().menus.fullScreen->isEnabled());

        // The same keys that work in the test above. The area was coloured before locking, so
        // there is a change to save and a missing file is not just an untouched picture.
        program().Key(Qt::Key_S, Qt::ControlModifier);
        program().Key(Qt::Key_O, Qt::ControlModifier);
        program().Key(Qt::Key_F1);
        program().Key(Qt::Key_F2);
        QVERIFY(!folder().Exists(kCopy));
        QVERIFY(program().lastOpenFolder.isEmpty());
        QCOMPARE(modalShown_, 0);
        QVERIFY(main().regions().overPicture.prompt->isHidden());
        // The lock covers the user name too: a click opens neither the edit box nor the list of
        // names.
        ClickOn(main().regions().topBar.userName);
        QVERIFY(main().regions().topBar.nameEdit->isHidden());
        QVERIFY(main().findChild<NameChoiceMenu*>() == nullptr);

        // Undo and redo are left out of the lock and go on working.
        program().Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(main().session().undo().UndoIndex(), 0);
        program().Key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(main().session().undo().UndoIndex(), 1);

        program().Key(Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!main().modes().menuLocked());
        QVERIFY(main().regions().menus.fileMenu->menuAction()->isEnabled());
        // Saving works again after the second Ctrl+M, which shows that the lock alone kept the
        // file from appearing before.
        program().Key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(folder().Exists(kCopy));
    }

    void thePromptsOwnCloseButtonWorksWhileLocked()
    {
        // The prompt has to be opened before locking, because F2 does nothing under the lock.
        program().Key(Qt::Key_F2);
        QVERIFY(!main().regions().overPicture.prompt->isHidden());
        program().Key(Qt::Key_M, Qt::ControlModifier);
        ClickOn(main().regions().overPicture.prompt->findChild<QToolButton*>(
            QStringLiteral("closeButton")));
        QVERIFY(main().regions().overPicture.prompt->isHidden());
        QVERIFY(!main().regions().menus.prompt->isChecked());
    }

    void theHiddenItemsShowOnlyWhenTheMenuOpensWithShift()
    {
        OpenFileMenu();
        QVERIFY(!main().regions().menus.clearColours->isVisible());
        QVERIFY(!main().regions().menus.hiddenHeading->isVisible());
        program().KeyDown(Qt::Key_Shift);
        QVERIFY(main().modes().keys().shift);
        OpenFileMenu();
        // Shift is released before the items are checked: what counts is the key's state when the
        // menu opens, and they stay visible until the next opening without it.
        program().KeyUp(Qt::Key_Shift, Qt::ShiftModifier);
        for (QAction* item :
             {main().regions().menus.hiddenHeading, main().regions().menus.hiddenSeparator,
              main().regions().menus.clearColours, main().regions().menus.coloursToBlack})
            QVERIFY(item->isVisible());
        OpenFileMenu();
        QVERIFY(!main().regions().menus.coloursToBlack->isVisible());
    }

    void theCleanUpCommandsAreUndoable()
    {
        ColourAreaA();
        main().regions().menus.coloursToBlack->trigger();
        QCOMPARE(Pixel(kInA), kOutlineBlack);
        QCOMPARE(main().session().undo().UndoIndex(), 2);
        main().regions().menus.clearColours->trigger();
        // Clearing leaves the area black, as colouring it black has made it the same colour as the
        // outline.
        QCOMPARE(Pixel(kInA), kOutlineBlack);
        // The fill is step 1, the blackening step 2 and the clearing step 3, so two undos return
        // to the red of step 1. Had the clearing recorded no step, they would go back past the
        // fill.
        main().regions().menus.undo->trigger();
        main().regions().menus.undo->trigger();
        QCOMPARE(Pixel(kInA), kRed);
    }

    void f2PlacesThePromptAtThePictureAreasCorner()
    {
        // Zoomed in first, to show that the zoom does not shift the corner where the prompt
        // appears.
        main().ZoomIn();
        program().Key(Qt::Key_F2);
        QVERIFY(!main().regions().overPicture.prompt->isHidden());
        QVERIFY(main().regions().menus.prompt->isChecked());
        QCOMPARE(main().regions().overPicture.prompt->pos(), QPoint(15, 41));
        QCOMPARE(main().regions().overPicture.prompt->size(), QSize(162, 112));
        // Moved away so that the next opening proves the position is set anew each time, not
        // remembered.
        main().regions().overPicture.prompt->setPromptPosition({200, 300});
        program().Key(Qt::Key_F2);
        QVERIFY(main().regions().overPicture.prompt->isHidden());
        program().Key(Qt::Key_F2);
        QCOMPARE(main().regions().overPicture.prompt->pos(), QPoint(15, 41));
    }

    void theWheelOverThePromptResizesItAndLeavesTheZoomAlone()
    {
        program().Key(Qt::Key_F2);
        const QPoint overPrompt = main().regions().overPicture.prompt->geometry().center();
        // The move comes before the wheel because it is what marks the cursor as over the prompt.
        program().Move(overPrompt);
        QVERIFY(main().modes().cursorOverPrompt());
        program().Wheel(overPrompt, 120);
        // One notch of 120 adds 150 to the width and 100 to the height, 162 x 112 becoming 312 x
        // 212, and a notch back takes off the same.
        QCOMPARE(main().regions().overPicture.prompt->size(), QSize(312, 212));
        QVERIFY(!main().view().Zoomed());
        program().Wheel(overPrompt, -120);
        QCOMPARE(main().regions().overPicture.prompt->size(), QSize(162, 112));
        program().Move(program().PointOfPixel(80, 50));
        QVERIFY(!main().modes().cursorOverPrompt());
        program().Wheel(program().PointOfPixel(80, 50), 120);
        QVERIFY(main().view().Zoomed());
    }

    void escClosesTheHelpWindowAndDoesNothingElse()
    {
        // Pencil mode is on so that an Esc leaking through to the main window would show.
        main().modes().TogglePencilMode();
        bool closedByEsc = false;
        program().modalAnswer = [&](QDialog& dialog) {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            // Turned over the picture, not the dialog: while help is open, the picture must not
            // zoom even there.
            program().Wheel(At(kInB), 120);
            program().Key(Qt::Key_Escape);
            closedByEsc = dialog.isHidden();
            return dialog.result();
        };
        program().Key(Qt::Key_F1);
        QVERIFY(closedByEsc);
        QVERIFY(main().modes().PencilOn());
        QVERIFY(!main().view().Zoomed());
    }

    // The open dialog keeps its wheel and its Esc: a notch over its file list
    // does not zoom the picture behind, and the Esc that closes it leaves
    // pencil mode on.
    void theOpenDialogKeepsTheWheelAndEscForItself()
    {
        main().modes().TogglePencilMode();
        program().Move(At(kInB));
        bool turnedOverTheList = false;
        program().openDialog = [&](QWidget* parent, const QString& folder) {
            // Registered before the dialog is run, since the wheel and Esc have to arrive while it
            // is open.
            WhenModalShown([&](QWidget* dialog) {
                auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
                if (list == nullptr)
                    return;
                WheelOver(list->viewport(), list->viewport()->rect().center(), 120);
                turnedOverTheList = true;
                program().Key(Qt::Key_Escape);
            });
            return ShowOpenPictureDialog(parent, folder);
        };
        program().Key(Qt::Key_O, Qt::ControlModifier);
        // Without this check the test could pass with the list never found and no wheel turned.
        QVERIFY(turnedOverTheList);
        QVERIFY(main().modes().PencilOn());
        QVERIFY(!main().view().Zoomed());
    }

    // A menu open from the menu bar keeps its wheel and its Esc likewise.
    void aMenuKeepsTheWheelAndEscForItself()
    {
        main().modes().TogglePencilMode();
        QMenuBar* bar = main().menuBar();
        const QRect item = bar->actionGeometry(main().regions().menus.fileMenu->menuAction());
        // The click goes to the native window at a point mapped from the bar, so it takes the path
        // of a real click and the menu opens as a popup.
        QTest::mouseClick(main().windowHandle(), Qt::LeftButton, {},
                          bar->mapTo(&main(), item.center()));
        QVERIFY(WaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        QWidget* menu = QApplication::activePopupWidget();
        WheelOver(menu, menu->rect().center(), 120);
        QVERIFY(!main().view().Zoomed());
        program().Key(Qt::Key_Escape);
        QVERIFY(WaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        QVERIFY(main().modes().PencilOn());
    }

    // Unlike help, About lets the wheel through to the picture.
    void theAboutWindowLetsTheWheelZoomBehindIt()
    {
        program().modalAnswer = [&](QDialog& dialog) {
            dialog.show();
            program().Move(At(kInB));
            program().Wheel(At(kInB), 120);
            dialog.hide();
            return int(QDialog::Rejected);
        };
        main().regions().menus.about->trigger();
        QVERIFY(main().view().Zoomed());
    }
};

// The test class is declared in this source file, so the moc output has to be included after it
// for its meta-object code to be built.
QTEST_MAIN(MainWindowMenuTest)
#include "menu_test.moc"
