// The user name as a child and a parent meet it: clicked and typed through the
// window, pasted, stored in sys.ini by hand, and empty.
#include "files/cp1251.h"
#include "files/user_name.h"
#include "fixture.h"
#include "ui/main_window/window_design.h"
#include "ui/palette/palette_panel.h"
#include "ui/widgets/bar_panel.h"
#include "ui/widgets/click_label.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace kol;
using namespace kol::test;

namespace {

// How many pixels of a widget's picture have exactly this colour.
int PixelsOfColour(QWidget* widget, QColor colour)
{
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++count;
    return count;
}

} // namespace

class MainWindowUserNameTest : public MainWindowTestCase {
    Q_OBJECT

private:
    QWindow* Window() { return main().windowHandle(); }
    // A window point inside a control, x pixels from its left edge.
    QPoint PointIn(QWidget* control, int x)
    {
        return control->mapTo(&main(), QPoint(x, control->height() / 2));
    }
    // A click as the desktop sends it: to the window, at a point, so that Qt
    // gives it to the control under the cursor.
    void ClickAt(QPoint inWindow) { QTest::mouseClick(Window(), Qt::LeftButton, {}, inWindow); }
    // A click on the name, and "Новое имя..." in the list it opens.
    void ClickName()
    {
        ClickAt(PointIn(main().regions().topBar.userName, 10));
        ChooseNewName(main());
    }
    void Paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(Window(), Qt::Key_V, Qt::ControlModifier);
    }
    void Enter() { QTest::keyClick(Window(), Qt::Key_Return); }
    // A window point over a bar's own background: no control of the bar
    // (nor of the bar's background picture's siblings) lies under it.
    QPoint FreePointOf(QWidget* bar)
    {
        for (int y = 4; y < bar->height() - 4; y += 3)
            for (int x = 4; x < bar->width() - 4; x += 3) {
                const QPoint inWindow = bar->mapTo(&main(), QPoint(x, y));
                QWidget* under = main().childAt(inWindow);
                if (under == bar || (under != nullptr && under->parentWidget() == bar &&
                                     under->objectName() == QStringLiteral("paletteBackground")))
                    return inWindow;
            }
        return {};
    }
    // The name edit starts with the old name; a child selects it and types.
    void TypeNewName(const QString& text)
    {
        QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
        program().Type(text);
    }
    void StartWithStoredName(const QByteArray& name)
    {
        folder().AddText(QStringLiteral("Img/sys.ini"), "[WINDOW]\r\nName=" + name + "\r\n");
        Start();
    }

private slots:
    void init() { NewFolder({Fixture::kAreas, Fixture::kRing}); }

    void cleanup() { Stop(); }

    void aNameWhoseFolderCannotBeMadeIsRefusedWithTheReason_data()
    {
        QTest::addColumn<QString>("inPlace");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file beside Img")
            << QStringLiteral("file") << QStringLiteral("с таким именем уже есть файл");
        QTest::newRow("a link to a folder elsewhere")
            << QStringLiteral("link") << QStringLiteral("вместо папки стоит ссылка");
    }

    // A name whose folder cannot be made (a file of that name, or a link that
    // would carry the saves out of the program folder): the rename is refused
    // with the reason, nothing is written through it, and saving, leaving the
    // picture and closing go on working under the old name.
    void aNameWhoseFolderCannotBeMadeIsRefusedWithTheReason()
    {
        QFETCH(QString, inPlace);
        QFETCH(QString, reason);
        QTemporaryDir elsewhere;
        if (inPlace == QStringLiteral("file"))
            folder().AddText(QStringLiteral("afile"), "parent's notes");
        else
            QVERIFY(QFile::link(elsewhere.path(), folder().file(QStringLiteral("afile"))));
        Start();
        FillWith(0, kInA);
        ClickName();
        QVERIFY(!main().regions().topBar.nameEdit->isHidden());
        TypeNewName(QStringLiteral("afile"));
        Enter();

        QCOMPARE(program().notices.size(), 1);
        QVERIFY2(program().notices[0].contains(reason), qPrintable(program().notices[0]));
        QVERIFY(program().notices[0].contains(folder().file(QStringLiteral("afile"))));
        QCOMPARE(main().session().user().shownName, kGuest);
        QVERIFY(main().regions().topBar.nameEdit->isHidden());
        if (inPlace == QStringLiteral("file"))
            QCOMPARE(folder().Read(QStringLiteral("afile")), QByteArray("parent's notes"));

        ClickAt(PointIn(main().regions().topBar.next, 20));
        main().FinishBackgroundWrites();
        QCOMPARE(program().errors, QStringList());
        QVERIFY(folder().Exists(kGuest + QStringLiteral("/areas.gif")));
        QVERIFY(program().Close());
        QCOMPARE(program().closeQuestions, QStringList());
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // Control characters never reach the name: a paste loses them.
    void aPastedNameLosesItsControlCharacters()
    {
        Start();
        ClickName();
        QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
        Paste(QStringLiteral("Ма\x1B[2Jша\tВ\x7F\r\n"));
        QCOMPARE(main().regions().topBar.nameEdit->text(), QStringLiteral("Ма[2JшаВ"));
        Enter();
        QCOMPARE(program().notices, QStringList());
        QCOMPARE(main().session().user().shownName, QStringLiteral("Ма[2JшаВ"));
        QVERIFY(QFileInfo(folder().file(QStringLiteral("Ма[2JшаВ"))).isDir());
    }

    // Letters Windows-1251 has no place for make a name like any other; the
    // settings file then keeps it in UTF-8, and the next start reads it back.
    void aNameWithLettersOutsideWindows1251IsTakenAndComesBack()
    {
        Start();
        FillWith(0, kInA);
        ClickName();
        TypeNewName(QStringLiteral("Zoë 小明"));
        Enter();
        QCOMPARE(program().notices, QStringList());
        QCOMPARE(main().session().user().shownName, QStringLiteral("Zoë 小明"));
        QVERIFY(program().Close());
        QCOMPARE(program().errors, QStringList());
        const QByteArray written = folder().Read(QStringLiteral("Img/sys.ini"));
        QVERIFY(written.startsWith("\xEF\xBB\xBF"));
        QVERIFY(written.contains(QStringLiteral("Name=Zoë 小明\r\n").toUtf8()));

        program_.reset();
        Start();
        QCOMPARE(main().session().user().shownName, QStringLiteral("Zoë 小明"));
        QCOMPARE(Pixel(kInA), kRed);
    }

    void aStoredNameThatIsNoNameIsTheGuest_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("NUL") << QByteArray("notes.txt\0x", 11);
        QTest::newRow("escape") << QByteArray("\x1B[31mred");
        QTest::newRow("DEL") << QByteArray("a\x7F");
        QTest::newRow("tab") << QByteArray("a\tb");
        QTest::newRow("300 letters") << EncodeCp1251(QString(300, u'я')).value();
        QTest::newRow("51 letters") << EncodeCp1251(QString(kMaxUserNameLength + 1, u'я')).value();
    }

    // A name in sys.ini that the edit would never have taken is the guest: the
    // parent's notes.txt is left alone, and the window still closes.
    void aStoredNameThatIsNoNameIsTheGuest()
    {
        QFETCH(QByteArray, stored);
        folder().AddText(QStringLiteral("notes.txt"), "parent's notes");
        StartWithStoredName(stored);
        QCOMPARE(main().session().user().shownName, kGuest);
        FillWith(0, kInA);
        QVERIFY(program().Close());
        QCOMPARE(program().closeQuestions, QStringList());
        QCOMPARE(folder().Read(QStringLiteral("notes.txt")), QByteArray("parent's notes"));
        QVERIFY(folder().Exists(kGuest + QStringLiteral("/areas.gif")));
    }

    void aStoredNameOfFiftyLettersIsTaken()
    {
        const QString fifty(kMaxUserNameLength, u'я');
        StartWithStoredName(EncodeCp1251(fifty).value());
        QCOMPARE(main().session().user().shownName, fifty);
    }

    void aCancelledNameEditGivesTheKeyboardBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << QStringLiteral("Esc");
        QTest::newRow("top bar") << QStringLiteral("top bar");
        QTest::newRow("palette") << QStringLiteral("palette");
        QTest::newRow("left bar") << QStringLiteral("left bar");
    }

    // After Esc, or a click on a bar's background, the name shows as it was
    // and the keys are the window's again: Enter takes no name (nothing is
    // saved, no folder made) and Ctrl+Z undoes the colouring.
    void aCancelledNameEditGivesTheKeyboardBack()
    {
        QFETCH(QString, how);
        Start();
        FillWith(0, kInA);
        ClickName();
        QVERIFY(!main().regions().topBar.nameEdit->isHidden());
        TypeNewName(QStringLiteral("Вася"));
        QCOMPARE(main().regions().topBar.nameEdit->text(), QStringLiteral("Вася"));
        if (how == QStringLiteral("Esc")) {
            QTest::keyClick(Window(), Qt::Key_Escape);
        } else {
            QWidget* bar = main().regions().bars.left;
            if (how == QStringLiteral("top bar"))
                bar = main().regions().topBar.panel;
            else if (how == QStringLiteral("palette"))
                bar = main().regions().bars.palette;
            const QPoint free = FreePointOf(bar);
            QVERIFY(!free.isNull());
            ClickAt(free);
        }
        QVERIFY(main().regions().topBar.nameEdit->isHidden());
        QCOMPARE(main().session().user().shownName, kGuest);

        Enter();
        QCOMPARE(main().session().user().shownName, kGuest);
        QVERIFY(main().regions().topBar.nameEdit->isHidden());
        QVERIFY(!QFileInfo::exists(folder().file(QStringLiteral("Вася"))));
        QVERIFY(!folder().Exists(kGuest + QStringLiteral("/areas.gif")));
        QCOMPARE(Pixel(kInA), kRed);
        QTest::keyClick(Window(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Pixel(kInA), kWhite);
        QTest::keyClick(Window(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Pixel(kInA), kRed);
        QCOMPARE(program().errors, QStringList());
        QCOMPARE(program().notices, QStringList());
    }

    // The empty name keeps its meaning (the user folder is the program folder
    // itself), but its label can still be found: hovering underlines it and a
    // click opens the edit.
    void anEmptyNameCanBeHoveredAndChangedAgain()
    {
        StartWithStoredName("");
        QCOMPARE(main().session().user().shownName, QString());
        ClickLabel* label = main().regions().topBar.userName;
        QVERIFY(label->width() >= kUserNameMinimumWidth);
        QCOMPARE(PixelsOfColour(label, Qt::white), 0);

        QTest::mouseMove(Window(), PointIn(main().regions().topBar.next, 20));
        QTest::mouseMove(Window(), PointIn(label, 20));
        QVERIFY(WaitFor([&] { return label->font().underline(); }, 1000));
        QVERIFY(PixelsOfColour(label, Qt::white) >= kUserNameMinimumWidth / 2);
        QTest::mouseMove(Window(), PointIn(main().regions().topBar.next, 20));
        QVERIFY(WaitFor([&] { return !label->font().underline(); }, 1000));

        ClickAt(PointIn(label, 20));
        ChooseNewName(main());
        program().Type(QStringLiteral("Petya"));
        Enter();
        QCOMPARE(main().session().user().shownName, QStringLiteral("Petya"));
    }
};

QTEST_MAIN(MainWindowUserNameTest)
#include "user_name_test.moc"
