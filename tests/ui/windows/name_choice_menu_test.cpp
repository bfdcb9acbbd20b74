// The list under the user name: its items, the tick on the current child,
// and a choice made with the mouse or the keyboard, or none with Esc.
#include "ui/windows/name_choice_menu.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

using kol::NameChoiceMenu;

namespace {

// Writes the menu as a list that can be compared in one step: "-" for a separator, "+" before a
// ticked item. The text is the action's own, so a doubled "&" stays doubled.
QStringList Items(const NameChoiceMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions())
        items << (action->isSeparator()
                      ? QStringLiteral("-")
                      : (action->isChecked() ? QStringLiteral("+") : QString()) + action->text());
    return items;
}

} // namespace

class NameChoiceMenuTest : public QObject {
    Q_OBJECT

private slots:
    // The current name ticked in its place, even before its folder holds a
    // picture; a name with "&" shown as it is written.
    void theChildrenTheCurrentOneTickedAndANewName_data()
    {
        // The rows below give their values in the order of these columns, and the types must match
        // those that QFETCH names.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("current among them")
            << QStringList{"Аня", "Маша", "Петя"} << "Маша"
            << QStringList{"Аня", "+Маша", "Петя", "-", "Новое имя..."};
        // By character code the small "г" comes after the capital "П", which would put this name
        // last. The row expects it between the two others, where the alphabet has it.
        QTest::newRow("current without pictures yet")
            << QStringList{"Аня", "Петя"} << "гость"
            << QStringList{"Аня", "+гость", "Петя", "-", "Новое имя..."};
        QTest::newRow("no child yet")
            << QStringList{} << "Гость" << QStringList{"+Гость", "-", "Новое имя..."};
        // In a menu a single "&" marks the next letter as a shortcut, and "&&" is drawn as one
        // "&". The doubled form is therefore expected in the action, though the name has only one.
        QTest::newRow("a name with &") << QStringList{"Том & Джерри"} << "Том & Джерри"
                                       << QStringList{"+Том && Джерри", "-", "Новое имя..."};
    }
    void theChildrenTheCurrentOneTickedAndANewName()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, current);
        QFETCH(QStringList, items);
        const NameChoiceMenu menu(names, current);
        QCOMPARE(Items(menu), items);
    }

    // A click on a name, Down and Enter on one, the last item, and Esc.
    void aChoiceByMouseOrKeysOrNone_data()
    {
        // An empty "chosen" means that no name may be reported. With "newName" false as well, as
        // for Esc, neither signal may come.
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("newName");
        QTest::newRow("click on Петя") << "click Петя"
                                       << "Петя" << false;
        QTest::newRow("Down, Down, Enter") << "keys"
                                           << "Маша" << false;
        QTest::newRow("click on the new name") << "click Новое имя..."
                                               << "" << true;
        QTest::newRow("Up, Enter: the new name") << "up"
                                                 << "" << true;
        QTest::newRow("Esc") << "esc"
                             << "" << false;
    }
    void aChoiceByMouseOrKeysOrNone()
    {
        QFETCH(QString, way);
        QFETCH(QString, chosen);
        QFETCH(bool, newName);
        NameChoiceMenu menu({"Аня", "Маша", "Петя"}, "Аня");
        QSignalSpy names(&menu, &NameChoiceMenu::nameChosen);
        QSignalSpy asked(&menu, &NameChoiceMenu::newNameAsked);
        // popup() returns at once, so the test can go on to send input. The native window and the
        // places of the items are ready only after the wait.
        menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QWindow* window = menu.windowHandle();
        if (way.startsWith("click ")) {
            // "click " is 6 characters long, so "click Петя" leaves "Петя", the text of the item
            // to click.
            const QString text = way.mid(6);
            for (QAction* action : menu.actions())
                if (action->text() == text)
                    QTest::mouseClick(window, Qt::LeftButton, {},
                                      menu.actionGeometry(action).center());
        } else if (way == "keys") {
            // Nothing is highlighted when the menu opens, even with "Аня" ticked: the first Down
            // goes to "Аня", the second to "Маша".
            QTest::keyClick(window, Qt::Key_Down);
            QTest::keyClick(window, Qt::Key_Down);
            QTest::keyClick(window, Qt::Key_Return);
        } else if (way == "up") {
            // From no highlighted item Up goes to the last one, the new name.
            QTest::keyClick(window, Qt::Key_Up);
            QTest::keyClick(window, Qt::Key_Return);
        } else {
            QTest::keyClick(window, Qt::Key_Escape);
        }
        QVERIFY(QTest::qWaitFor([&] { return !menu.isVisible(); }));
        // Exact counts also catch a signal sent twice, or a name reported along with the request
        // for a new one.
        QCOMPARE(names.size(), chosen.isEmpty() ? 0 : 1);
        if (!chosen.isEmpty())
            QCOMPARE(names.front().front().toString(), chosen);
        QCOMPARE(asked.size(), newName ? 1 : 0);
    }
};

QTEST_MAIN(NameChoiceMenuTest)
#include "name_choice_menu_test.moc"
