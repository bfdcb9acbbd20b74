// The list of the children's names under the user name, as a child who
// cannot type yet uses it: clicked through the window, chosen with the mouse
// and the keys, and compared with typing the name.
#include "files/cp1251.h"
#include "fixture.h"
#include "ui/widgets/click_label.h"
#include "ui/windows/name_choice_menu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

using namespace kol;
using namespace kol::test;

namespace {

const QString kMasha = QStringLiteral("Маша");
// The left area of the coloured copy ImageMagick made (fixtures/README.md).
constexpr Colour kMashasColour = MakeColour(0x12, 0x34, 0x56);

} // namespace

class MainWindowNamesListTest : public MainWindowTestCase {
    Q_OBJECT

    // The items as shown, a ticked one marked so.
    static QStringList ItemsOf(NameChoiceMenu* list)
    {
        QStringList items;
        for (QAction* item : list->actions())
            if (!item->isSeparator())
                items << item->text() + (item->isChecked() ? QStringLiteral(" ✓") : QString());
        return items;
    }

    static QAction* ItemNamed(NameChoiceMenu* list, const QString& text)
    {
        for (QAction* item : list->actions())
            if (item->text() == text)
                return item;
        return nullptr;
    }

    bool ListClosed() { return main().findChild<NameChoiceMenu*>() == nullptr; }

    void ChooseFromList(const QString& name)
    {
        NameChoiceMenu* list = OpenNameList(main());
        QVERIFY(list != nullptr);
        QAction* item = ItemNamed(list, name);
        QVERIFY(item != nullptr);
        ClickMenuItem(list, item);
        QVERIFY(WaitFor([this] { return ListClosed(); }));
    }

    // Typed at once, as a child does: the name the box opens with is chosen,
    // so the typing replaces it.
    void Type(const QString& name)
    {
        OpenNameEdit(main());
        program().Type(name);
        program().Key(Qt::Key_Return);
    }

private slots:
    void init()
    {
        NewFolder({Fixture::kAreas});
        folder().AddFixture(QStringLiteral("areas_coloured.gif"), kMasha + "/areas.gif");
    }

    void cleanup() { Stop(); }

    // The children with a coloured picture are listed in the order of their
    // names, the current one ticked in its place even before it has a
    // picture; a folder without one, a link and Img are not listed.
    void theListNamesTheChildrenAndTicksTheCurrent()
    {
        folder().AddFixture(QStringLiteral("ring.gif"), QStringLiteral("Петя/ring.gif"));
        folder().AddFixture(QStringLiteral("ring.gif"), QStringLiteral("anna/ring.gif"));
        QVERIFY(QDir().mkpath(folder().file(QStringLiteral("Пустой"))));
        QVERIFY(QFile::link(folder().file(kMasha), folder().file(QStringLiteral("Ссылка"))));
        Start();
        NameChoiceMenu* list = OpenNameList(main());
        QVERIFY(list != nullptr);
        QCOMPARE(ItemsOf(list), (QStringList{"anna", "Гость ✓", "Маша", "Петя", "Новое имя..."}));
        // Below the name.
        const QPoint nameBottom = main().regions().topBar.userName->mapToGlobal(
            QPoint(0, main().regions().topBar.userName->height()));
        QVERIFY(list->geometry().top() >= nameBottom.y() - 1);
        QTest::keyClick(list->windowHandle(), Qt::Key_Escape);
        QVERIFY(WaitFor([this] { return ListClosed(); }));

        ChooseFromList(kMasha);
        list = OpenNameList(main());
        QVERIFY(list != nullptr);
        QCOMPARE(ItemsOf(list), (QStringList{"anna", "Гость", "Маша ✓", "Петя", "Новое имя..."}));
        QTest::keyClick(list->windowHandle(), Qt::Key_Escape);
    }

    // Choosing a name does what typing it and pressing Enter does: the
    // picture is saved under the old name first, and the new child's own
    // copy of it opens.
    void choosingANameIsTypingIt_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("chosen from the list") << true;
        QTest::newRow("typed") << false;
    }
    void choosingANameIsTypingIt()
    {
        QFETCH(bool, chosen);
        Start();
        FillWith(0, kInA);
        if (chosen)
            ChooseFromList(kMasha);
        else
            Type(kMasha);
        QCOMPARE(program().errors, QStringList());
        QCOMPARE(program().notices, QStringList());
        QCOMPARE(main().session().user().folder, kMasha);
        QCOMPARE(main().regions().topBar.userName->text(), kMasha);
        QVERIFY(main().regions().topBar.nameEdit->isHidden());
        QCOMPARE(main().session().currentFile(), folder().file(kMasha + "/areas.gif"));
        QCOMPARE(Pixel(kInA), kMashasColour);
        main().FinishBackgroundWrites();
        QCOMPARE(PixelInFile(folder().file(kGuest + "/areas.gif"), kInA), kRed);
        QVERIFY(program().Close());
        QVERIFY(folder()
                    .Read(QStringLiteral("Img/sys.ini"))
                    .contains("Name=" + EncodeCp1251(kMasha).value() + "\r\n"));
    }

    // The keys work in the list: Down and Enter choose a name, Esc closes it
    // without a choice and gives the keys back to the window.
    void theKeysWorkInTheList_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Down and Enter") << false;
        QTest::newRow("Esc") << true;
    }
    void theKeysWorkInTheList()
    {
        QFETCH(bool, escape);
        Start();
        QApplication::setActiveWindow(&main());
        QVERIFY(QTest::qWaitForWindowActive(&main()));
        FillWith(0, kInA);
        NameChoiceMenu* list = OpenNameList(main());
        QVERIFY(list != nullptr);
        QWindow* keys = list->windowHandle();
        if (escape) {
            QTest::keyClick(keys, Qt::Key_Escape);
        } else {
            // "Гость", then "Маша".
            QTest::keyClick(keys, Qt::Key_Down);
            QTest::keyClick(keys, Qt::Key_Down);
            QCOMPARE(list->activeAction()->text(), kMasha);
            QTest::keyClick(keys, Qt::Key_Return);
        }
        QVERIFY(WaitFor([this] { return ListClosed(); }));
        QCOMPARE(main().session().user().folder, escape ? kGuest : kMasha);
        if (!escape)
            return;
        QCOMPARE(Pixel(kInA), kRed);
        program().Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Pixel(kInA), kWhite);
        QVERIFY(main().regions().topBar.nameEdit->isHidden());
    }

    // A save that cannot be made keeps the child and the picture as they
    // were, and says why.
    void aFailedSaveKeepsTheName()
    {
        QVERIFY(QDir().mkpath(folder().file(kGuest + "/areas.gif")));
        Start();
        FillWith(0, kInA);
        ChooseFromList(kMasha);
        QCOMPARE(program().errors.size(), 1);
        QCOMPARE(main().session().user().folder, kGuest);
        QCOMPARE(main().regions().topBar.userName->text(), kGuest);
        QCOMPARE(Pixel(kInA), kRed);
    }
};

QTEST_MAIN(MainWindowNamesListTest)
#include "names_list_test.moc"
