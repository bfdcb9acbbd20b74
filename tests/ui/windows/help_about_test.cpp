/*
 * Checks the texts, sizes, layout and closing of the help and about windows. Each test builds its
 * own window on the stack and finds its parts by object name, so the only thing the tests share is
 * the constant list of help paragraphs. Texts and fixed sizes are read from a window not yet
 * shown, while wrapping, keys and clicks need it shown and exposed or active first. Input goes to
 * the native window, and Qt picks the widget that gets it. The help's opening paragraphs are
 * compared word for word, its last two only searched for phrases, since one depends on the folder.
 */
#include "ui/windows/about_window.h"
#include "ui/windows/help_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

using kol::AboutWindow;
using kol::HelpWindow;

namespace {

// The help window's text, paragraph by paragraph; "" is an empty line.
const QStringList kHelpParagraphs = {
    QStringLiteral("Предварительно необходимо задать своё имя для того, чтобы в папку с данным "
                   "именем сохранялись все Ваши рисунки."),
    QStringLiteral("Кликните левой кнопкой мыши на квадрате с цветом, необходимым Вам. При этом на "
                   "квадратике появится крестик."),
    QStringLiteral("Последующий клик левой кнопкой мыши на рисунке приведёт к закрашиванию данным "
                   "цветом ограниченной области."),
    QStringLiteral("Если удерживать при клике клавишу \"Shift\", то произойдёт замена цвета и в "
                   "других областях рисунка, имеющих до этого одинаковую окраску."),
    QString(),
    QStringLiteral("Вы можете выбирать цвет из своей палитры. Чтобы задать свой цвет, необходимо "
                   "кликнуть правой кнопкой мыши на одном из кружочков (удерживая  клавишу "
                   "\"Shift\" можно сразу присвоить текущий цвет)."),
    QStringLiteral("В открывшемся окне можно бегунками регулировать уровень компонентов цвета (с "
                   "помощью кнопки \"Shift\" можно перемещать сразу все бегунки)."),
    QStringLiteral("Вы можете копировать цвет методом переноса, то есть, нажав клавишу \"Ctrl\" и "
                   "левую кнопку мыши, и, не отпуская их, переместите курсор в требуемую область "
                   "для закраски копируемым цветом, затем отпустите палец с кнопки."),
    QStringLiteral("Если удерживать клавишу \"Ctrl\" и кликнуть правой кнопкой мыши по рисунку, то "
                   "текущий цвет сменится на тот, что был под курсором (если нет масштабирования, "
                   "то можно просто кликнуть правой кнопкой мыши)."),
    QStringLiteral("Колёсиком мыши можно переключать масштаб в 2 раза (до 16 - если удерживать "
                   "клавишу \"Ctrl\")."),
    QStringLiteral("При масштабировании можно двигать рисунок: нажмите правую кнопку мыши и, не "
                   "отпуская ее, переместите курсор."),
    QString(),
    QStringLiteral("Режим \"Карандаш\" предназначен для незначительной правки изображений."),
    QStringLiteral("Быстрое переключение в этот режим и из него производится при удержании клавиши "
                   "\"Alt\" и нажатии правой кнопки мыши."),
    QStringLiteral(
        "Удержание клавиши \"Shift\" в режиме \"Карандаш\" позволяет стирать изображение."),
    QStringLiteral("Удержание клавиши \"Alt\" в режиме \"Карандаш\" позволяет рисовать линии."),
    QString(),
    QStringLiteral("Все открываемые Вами файлы автоматически сохраняются в папке с вашим именем."),
    QStringLiteral("С помощью кнопок стрелок вы можете переходить только по файлам, имена которых "
                   "содержатся в папке \"Img\"."),
    QString(),
    QStringLiteral("Нажатие пункта меню \"Файл\" с удержанием клавиши \"Shift\" открывает скрытые "
                   "опции меню \"Очистить изображение\" и \"Преобразовать все цвета в чёрные\"."),
    QStringLiteral("После очистки изображения остаются только белые и черные цвета."),
    QString(),
    QStringLiteral("Пункт меню \"Файл\" - \"Добавить картинку...\" делает из найденной раскраски "
                   "(картинки, рисунка SVG или страницы документа PDF) чистый шаблон в папке "
                   "\"Img\": рядом с картинкой видно, какие области закрасятся одним кликом, а "
                   "ползунками задаются порог и ширина закрываемых разрывов в линиях."),
    QStringLiteral("Пункт меню \"Файл\" - \"Печать...\" (Ctrl+P) печатает рисунок таким, каким он "
                   "раскрашен сейчас."),
};

// The paragraphs after those, on where the pictures are and on the keys.
constexpr int kFamilyParagraphs = 2;

// A mouse event at a point of a window's widget, given to the window so that
// Qt hands it to the widget under the cursor, as the desktop does.
void MouseOn(QTest::MouseAction action, QWidget* widget, Qt::MouseButton button, QPoint at)
{
    // The native window exists only once the widget has been shown, so callers show it and wait
    // first. mapTo() moves the point into the window's coordinates: (5, 5) in a button placed at
    // (100, 200) becomes (105, 205).
    QWidget* window = widget->window();
    QTest::mouseEvent(action, window->windowHandle(), button, {}, widget->mapTo(window, at));
}

} // namespace

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data is
// not a test but fills the table for the slot of the same name without that ending.
class HelpAboutTest : public QObject {
    Q_OBJECT

private slots:
    void helpHoldsTheTwentyTwoParagraphsAndThenTheLaterCommands()
    {
        HelpWindow help(QStringLiteral("/home/masha/.local/share/kolorashka"));
        QCOMPARE(help.windowTitle(), QStringLiteral("Справка"));
        QCOMPARE(help.size(), QSize(800, 589));
        QTextEdit* text = help.findChild<QTextEdit*>("helpText");
        QVERIFY(text);
        QVERIFY(text->isReadOnly());

        // The document's blocks are read rather than the plain text, so a paragraph counts as one
        // however many lines it wraps to.
        const QTextDocument* document = text->document();
        QStringList paragraphs;
        for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
            paragraphs << b.text();
        // 25 listed paragraphs, one empty line and 2 more make 28. A failed QCOMPARE leaves the
        // test at once, so the fixed indexes below are reached only when the list is long enough
        // for them.
        QCOMPARE(paragraphs.size(), kHelpParagraphs.size() + 1 + kFamilyParagraphs);
        QCOMPARE(paragraphs.mid(0, kHelpParagraphs.size()), kHelpParagraphs);
        QVERIFY(paragraphs[kHelpParagraphs.size()].isEmpty());
        QVERIFY(paragraphs[23].contains(QStringLiteral("\"Добавить картинку...\"")));
        QVERIFY(paragraphs[24].contains(QStringLiteral("\"Печать...\" (Ctrl+P)")));
        // Indexes count from 0 and the failure message from 1, so index 4 is reported as paragraph
        // 5.
        for (int empty : {4, 11, 16, 19})
            QVERIFY2(paragraphs[empty].isEmpty(), qPrintable(QString::number(empty + 1)));
        QVERIFY(
            paragraphs[0].startsWith(QStringLiteral("Предварительно необходимо задать своё имя")));
        // The two spaces after "удерживая" belong to the expected text. The loop below therefore
        // passes over index 5 and refuses a double space in the other listed paragraphs.
        QVERIFY(paragraphs[5].contains(QStringLiteral("(удерживая  клавишу \"Shift\" можно")));
        QCOMPARE(paragraphs[21],
                 QStringLiteral("После очистки изображения остаются только белые и черные цвета."));
        for (int i = 0; i < kHelpParagraphs.size(); ++i) {
            if (i != 5)
                QVERIFY2(!paragraphs[i].contains(QStringLiteral("  ")), qPrintable(paragraphs[i]));
        }
    }

    void helpRewrapsWhenResized()
    {
        HelpWindow help;
        help.show();
        // The text is wrapped to the viewport's width, which is settled only when the window is
        // laid out and shown. The first height would mean little before that.
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QTextEdit* text = help.findChild<QTextEdit*>("helpText");
        QCOMPARE(text->lineWrapMode(), QTextEdit::WidgetWidth);
        const qreal wideHeight = text->document()->size().height();
        help.resize(400, 589);
        // The new layout may come with later events, so the check is repeated until it holds or
        // times out. Half the width nearly doubles the lines of long paragraphs, but empty ones
        // stay one line high, hence a factor of 1.5 and not 2.
        QTRY_VERIFY(text->document()->size().height() > wideHeight * 1.5);
        // The document's width is a fraction and the viewport's a whole number of pixels, so one
        // pixel is left for rounding. Anything wider would mean text cut off at the side.
        QVERIFY(text->document()->size().width() <= text->viewport()->width() + 1);
        QVERIFY(text->verticalScrollBar()->maximum() > 0);
    }

    void escClosesHelp()
    {
        HelpWindow help;
        // open() returns at once, where exec() would hold the test in the dialog's own event loop.
        // The key is sent only when the window is active, so that it has the focus to receive it.
        help.open();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QTest::keyClick(help.windowHandle(), Qt::Key_Escape);
        QVERIFY(!help.isVisible());
    }

    // Where the pictures are kept names the folder the program uses, the
    // pictures' folders and the children's; the keys paragraph names every
    // key a family asks about, redo's other keys among them.
    void helpEndsWithWhereThePicturesAreAndTheKeys_data()
    {
        // With the empty folder the paragraph must still read as a whole: the quoted path is not
        // looked for, but the other phrases are, and no "%1" may be left in the text.
        QTest::addColumn<QString>("folder");
        QTest::newRow("folder known") << QStringLiteral("/home/masha/.local/share/kolorashka");
        QTest::newRow("folder unknown") << QString();
    }
    void helpEndsWithWhereThePicturesAreAndTheKeys()
    {
        QFETCH(QString, folder);
        HelpWindow help(folder);
        const QStringList paragraphs =
            help.findChild<QTextEdit*>("helpText")->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(paragraphs.size(), kHelpParagraphs.size() + 1 + kFamilyParagraphs);
        // Of the 28 paragraphs this is index 26, and the keys are the last, index 27.
        const QString& where = paragraphs[paragraphs.size() - 2];
        QVERIFY2(where.contains(QStringLiteral("в папке программы")), qPrintable(where));
        if (!folder.isEmpty())
            QVERIFY(where.contains(QLatin1Char('"') + folder + QLatin1Char('"')));
        QVERIFY(!where.contains(QStringLiteral("%1")));
        // The quotes are part of what is searched for: "Img/Help" does not contain "Img" with its
        // closing quote, so each folder has to be named by itself.
        for (const char* named : {"\"Img\"", "\"Img/Help\"", "с его именем"})
            QVERIFY2(where.contains(QString::fromUtf8(named)), named);
        const QString& keys = paragraphs.last();
        for (const char* key : {"F1", "F2", "Ctrl+Z", "Ctrl+X", "Ctrl+Y", "Ctrl+Shift+Z", "Ctrl+M",
                                "\"Скрыть панель задач и игра на весь экран\""})
            QVERIFY2(keys.contains(QString::fromUtf8(key)), key);
    }

    // Nothing made up: no address of any kind, the version the build names.
    void aboutNamesTheBuildsVersionAndTheLicenceAndNoAddress()
    {
        AboutWindow about;
        // KOL_VERSION comes from the build as a string literal, so a new version needs no change
        // here. Two spaces stand between it and the year.
        QCOMPARE(about.findChild<QLabel*>("version")->text(),
                 QStringLiteral("v%1  2016 г.").arg(QStringLiteral(KOL_VERSION)));
        QCOMPARE(about.findChild<QLabel*>("licence")->text(), QStringLiteral("Лицензия MIT"));
        QStringList texts;
        // The search goes through all levels of children, so a label added later is checked too.
        // The note is a text box and not a label, and is added separately.
        for (const QLabel* label : about.findChildren<QLabel*>())
            texts << label->text();
        texts << about.findChild<QTextEdit*>("note")->toPlainText();
        for (const QString& text : texts)
            for (const char* made : {"@", "www", "http", "example", "e-mail"})
                QVERIFY2(!text.contains(QLatin1String(made)), qPrintable(text));
        // The comparison minds the case: the note has the word inside a sentence with a small
        // letter, the label above begins with a capital.
        QVERIFY(about.findChild<QTextEdit*>("note")->toPlainText().contains(
            QStringLiteral("лицензия MIT")));
    }

    void aboutLayoutAndTexts()
    {
        AboutWindow about;
        QCOMPARE(about.windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(about.size(), QSize(358, 330));
        QVERIFY(about.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(about.findChild<QLabel*>("title")->text(), QStringLiteral("Колорашка"));
        // QRect::right() is the last pixel inside, one less than the edge, so 1 is added. The
        // caption ends at 53, which leaves 6 pixels before the column at 59 where the author and
        // the licence begin.
        QCOMPARE(about.findChild<QLabel*>("authorCaption")->geometry().right() + 1, 53);
        QCOMPARE(about.findChild<QLabel*>("author")->geometry().topLeft(), QPoint(59, 76));
        QCOMPARE(about.findChild<QLabel*>("licence")->geometry().topLeft(), QPoint(59, 100));
        QCOMPARE(about.findChild<QWidget*>("icon")->geometry(), QRect(30, 20, 39, 39));
        QTextEdit* note = about.findChild<QTextEdit*>("note");
        QVERIFY(note->isReadOnly());
        // Without a focus policy neither Tab nor a click moves the keyboard focus into the note.
        QCOMPARE(note->focusPolicy(), Qt::NoFocus);
        const QStringList lines = note->toPlainText().split(QLatin1Char('\n'));
        // One line of text, an empty one, three of text, an empty one and a last line of text make
        // the 7.
        QCOMPARE(lines.size(), 7);
        QVERIFY(lines[1].isEmpty() && lines[5].isEmpty());
        for (int i : {0, 2, 3, 4, 6})
            QVERIFY(!lines[i].isEmpty());
        // Every line fits the box's width and the whole note its height.
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(note->document()->lineCount(), 7);
        // A paragraph too long for the box would wrap and have 2 lines in its layout. The scroll
        // bar's maximum of 0 then shows that nothing is hidden below.
        for (QTextBlock b = note->document()->begin(); b.isValid(); b = b.next())
            QCOMPARE(b.layout()->lineCount(), 1);
        QCOMPARE(note->verticalScrollBar()->maximum(), 0);
    }

    void aboutClosesWithTheButtonAndEsc()
    {
        AboutWindow about;
        about.open();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        auto* close = about.findChild<QPushButton*>("closeButton");
        QCOMPARE(close->text(), QStringLiteral("Закрыть"));
        MouseOn(QTest::MouseClick, close, Qt::LeftButton, close->rect().center());
        // Rejected is 0, which is also the result open() starts from, so this rules out an accept.
        // That the dialog has closed is shown by the next check.
        QCOMPARE(about.result(), int(QDialog::Rejected));
        QVERIFY(!about.isVisible());

        // Closing only hides the dialog, so the same object can be opened again, and has to become
        // active again before it gets the key.
        about.open();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QTest::keyClick(about.windowHandle(), Qt::Key_Escape);
        QVERIFY(!about.isVisible());
    }
};

QTEST_MAIN(HelpAboutTest)
#include "help_about_test.moc"
