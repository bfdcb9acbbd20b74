// The program in English: its words change, its folders and settings do not.
// The guest is shown as "Guest" and keeps the folder "Гость", also when its
// name is edited and left as it was; a reason made below the window comes in
// English too.
#include "files/cp1251.h"
#include "fixture.h"
#include "ui/application/interface_language.h"
#include "ui/widgets/click_label.h"
#include "ui/windows/name_choice_menu.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace kol;
using namespace kol::test;

// Each test runs with the English texts installed before the window is built and removed after it
// is gone.
class MainWindowEnglishTest : public MainWindowTestCase {
    Q_OBJECT

private:
    // Held by pointer so that cleanup can take the translators away between tests; they work only
    // while this object lives.
    std::unique_ptr<InterfaceTexts> texts_;

    QWindow* Window() { return main().windowHandle(); }
    void ClickName()
    {
        // The click is sent to the window, so a point 10 pixels inside the label, at half its
        // height, is first mapped to the window's coordinates.
        QWidget* name = main().regions().topBar.userName;
        QTest::mouseClick(Window(), Qt::LeftButton, {},
                          name->mapTo(&main(), QPoint(10, name->height() / 2)));
        ChooseNewName(main());
    }

private slots:
    void init()
    {
        texts_ = std::make_unique<InterfaceTexts>();
        QVERIFY(texts_->Load(QStringLiteral("en"), QStringLiteral(KOL_TRANSLATIONS_FOLDER)));
        texts_->Install();
        NewFolder({Fixture::kAreas});
        Start();
    }

    void cleanup()
    {
        // The window goes first, while its texts are still installed.
        Stop();
        texts_.reset();
    }

    void theGuestIsShownInEnglishAndKeepsItsFolder()
    {
        QCOMPARE(main().regions().topBar.userName->text(), QStringLiteral("Guest"));
        FillWith(0, kInA);
        ClickName();
        QVERIFY(main().regions().topBar.nameEdit->isVisible());
        QCOMPARE(main().regions().topBar.nameEdit->text(), QStringLiteral("Guest"));
        // Return is pressed with the shown name untouched. "Guest" must be understood as the same
        // guest, not as a new user of that name.
        QTest::keyClick(Window(), Qt::Key_Return);
        QCOMPARE(main().regions().topBar.userName->text(), QStringLiteral("Guest"));
        QVERIFY(program().Close());
        // Closing has saved the colouring under the Russian folder name, and no folder "Guest" has
        // appeared beside it.
        QVERIFY(folder().Exists(kGuest + QStringLiteral("/areas.gif")));
        QVERIFY(!folder().Exists(QStringLiteral("Guest")));
        // The settings file is in CP1251, so the expected name is encoded before the bytes are
        // compared.
        QVERIFY(folder()
                    .Read(QStringLiteral("Img/sys.ini"))
                    .contains("Name=" + EncodeCp1251(kGuest).value() + "\r\n"));
    }

    // The list of names shows the guest's folder as the guest is shown, and
    // choosing it keeps the guest's folder.
    void theListShowsTheGuestInEnglish()
    {
        // Both folders are filled before the list is opened, as it shows the users found on disk.
        folder().AddFixture(QStringLiteral("areas_coloured.gif"), QStringLiteral("Маша/areas.gif"));
        folder().AddFixture(QStringLiteral("areas_coloured.gif"), kGuest + "/areas.gif");
        NameChoiceMenu* list = OpenNameList(main());
        QVERIFY(list != nullptr);
        QStringList shown;
        // Separators have no name to compare; the tick is added as a word so that one comparison
        // checks names, order and the chosen user.
        for (QAction* item : list->actions())
            if (!item->isSeparator())
                shown << item->text() + (item->isChecked() ? QStringLiteral(" ticked") : QString());
        QCOMPARE(shown, (QStringList{"Guest ticked", "Маша", "New name..."}));
        ClickMenuItem(list, list->actions().constFirst());
        // The menu may be deleted a little after the click, so its disappearance is waited for.
        QVERIFY(WaitFor([&] { return main().findChild<NameChoiceMenu*>() == nullptr; }));
        QCOMPARE(main().session().user().folder, kGuest);
        QCOMPARE(main().regions().topBar.userName->text(), QStringLiteral("Guest"));
        QVERIFY(!folder().Exists(QStringLiteral("Guest")));
    }

    void aReasonFromBelowTheWindowIsEnglish()
    {
        ClickName();
        // Selecting all makes the typed text replace the old name instead of joining it.
        QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
        program().Type(QStringLiteral("a/b"));
        QTest::keyClick(Window(), Qt::Key_Return);
        QCOMPARE(program().notices.size(), 1);
        QVERIFY2(program().notices.constFirst().contains(
                     QStringLiteral("A name cannot contain the characters / \\ :")),
                 qPrintable(program().notices.constFirst()));
    }
};

QTEST_MAIN(MainWindowEnglishTest)
#include "english_test.moc"
