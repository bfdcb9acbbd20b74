/*
 * Builds a window that shows one long, fixed help text. Three local functions each return a list
 * of translated paragraphs, and the constructor joins the lists into a single plain text for the
 * box that fills the window. The text is put together once, during construction, so a folder or
 * language that changes later does not reach a window that already exists. The folder passed in is
 * the only part of the text that varies.
 */
#include "ui/windows/help_window.h"

#include "ui/widgets/design_font.h"
#include "ui/widgets/outer_geometry.h"

#include <QFrame>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kol {
namespace {

// The help text, one paragraph per entry, empty entries for the empty lines.
QStringList HelpLines()
{
    // Neighbouring literals are joined at compile time, so tr() receives each paragraph as one
    // whole string. That whole string is the translation key: changing any piece of it, even a
    // space, detaches the existing translation. The texts go through HelpWindow::tr because a free
    // function has no translation context of its own. An empty QString() becomes an empty line
    // once the entries are joined: "a", "", "b" gives "a", a blank line, then "b".
    return {
        HelpWindow::tr("Предварительно необходимо задать своё имя для того, чтобы в папку с данным "
                       "именем сохранялись все Ваши рисунки."),
        HelpWindow::tr("Кликните левой кнопкой мыши на квадрате с цветом, необходимым Вам. При "
                       "этом на квадратике появится крестик."),
        HelpWindow::tr("Последующий клик левой кнопкой мыши на рисунке приведёт к закрашиванию "
                       "данным цветом ограниченной области."),
        HelpWindow::tr("Если удерживать при клике клавишу \"Shift\", то произойдёт замена цвета и "
                       "в других областях рисунка, имеющих до этого одинаковую окраску."),
        QString(),
        HelpWindow::tr("Вы можете выбирать цвет из своей палитры. Чтобы задать свой цвет, "
                       "необходимо кликнуть правой кнопкой мыши на одном из кружочков (удерживая  "
                       "клавишу \"Shift\" можно сразу присвоить текущий цвет)."),
        HelpWindow::tr("В открывшемся окне можно бегунками регулировать уровень компонентов цвета "
                       "(с помощью кнопки \"Shift\" можно перемещать сразу все бегунки)."),
        HelpWindow::tr(
            "Вы можете копировать цвет методом переноса, то есть, нажав клавишу \"Ctrl\" и левую "
            "кнопку мыши, и, не отпуская их, переместите курсор в требуемую область для закраски "
            "копируемым цветом, затем отпустите палец с кнопки."),
        HelpWindow::tr("Если удерживать клавишу \"Ctrl\" и кликнуть правой кнопкой мыши по "
                       "рисунку, то текущий цвет сменится на тот, что был под курсором (если нет "
                       "масштабирования, то можно просто кликнуть правой кнопкой мыши)."),
        HelpWindow::tr("Колёсиком мыши можно переключать масштаб в 2 раза (до 16 - если удерживать "
                       "клавишу \"Ctrl\")."),
        HelpWindow::tr("При масштабировании можно двигать рисунок: нажмите правую кнопку мыши и, "
                       "не отпуская ее, переместите курсор."),
        QString(),
        HelpWindow::tr("Режим \"Карандаш\" предназначен для незначительной правки изображений."),
        HelpWindow::tr("Быстрое переключение в этот режим и из него производится при удержании "
                       "клавиши \"Alt\" и нажатии правой кнопки мыши."),
        HelpWindow::tr(
            "Удержание клавиши \"Shift\" в режиме \"Карандаш\" позволяет стирать изображение."),
        HelpWindow::tr("Удержание клавиши \"Alt\" в режиме \"Карандаш\" позволяет рисовать линии."),
        QString(),
        HelpWindow::tr(
            "Все открываемые Вами файлы автоматически сохраняются в папке с вашим именем."),
        HelpWindow::tr("С помощью кнопок стрелок вы можете переходить только по файлам, имена "
                       "которых содержатся в папке \"Img\"."),
        QString(),
        HelpWindow::tr(
            "Нажатие пункта меню \"Файл\" с удержанием клавиши \"Shift\" открывает скрытые опции "
            "меню \"Очистить изображение\" и \"Преобразовать все цвета в чёрные\"."),
        HelpWindow::tr("После очистки изображения остаются только белые и черные цвета."),
    };
}

// The paragraphs on adding a picture and on printing, shown after the help
// text and an empty line.
QStringList AddedHelpLines()
{
    // The list neither starts nor ends with an empty entry, because the constructor puts the
    // separating lines between the lists. The menu names and the Ctrl+P key are plain words here,
    // so a menu that is renamed needs a change in this text too.
    return {
        HelpWindow::tr("Пункт меню \"Файл\" - \"Добавить картинку...\" делает из найденной "
                       "раскраски (картинки, рисунка SVG или страницы документа PDF) чистый "
                       "шаблон в папке \"Img\": рядом с картинкой видно, какие области "
                       "закрасятся одним кликом, а ползунками задаются порог и ширина "
                       "закрываемых разрывов в линиях."),
        HelpWindow::tr("Пункт меню \"Файл\" - \"Печать...\" (Ctrl+P) печатает рисунок таким, "
                       "каким он раскрашен сейчас."),
    };
}

// Where the pictures are kept, and the keys: what families ask first. The
// program folder is named when it is known.
QStringList FamilyHelpLines(const QString& programFolder)
{
    // The value is a whole phrase and not just a path, so that either form fits the same place in
    // the sentence below. With "C:/Kol" it ends in the quoted path, and with an empty string, the
    // constructor's default, the quotes are left out as well.
    const QString folder = programFolder.isEmpty()
                               ? HelpWindow::tr("в папке программы")
                               : HelpWindow::tr("в папке программы \"%1\"").arg(programFolder);
    // The folder was already put into its phrase, and that phrase is now the argument and no
    // longer the pattern. A "%1" that happens to be in a folder's name therefore stays as it is
    // and is not replaced again.
    return {
        HelpWindow::tr("Все картинки хранятся %1: в папке \"Img\" лежат картинки для раскраски и "
                       "настройки, в папке \"Img/Help\" - раскрашенные образцы для подсказки, а "
                       "у каждого ребёнка рядом с \"Img\" есть своя папка с его именем, куда "
                       "сохраняются его раскрашенные картинки.")
            .arg(folder),
        HelpWindow::tr("Клавиши: F1 - справка, F2 - подсказка по закраске, Ctrl+Z - отменить, "
                       "Ctrl+X (или Ctrl+Y, Ctrl+Shift+Z) - повторить, Ctrl+M - заблокировать или "
                       "разблокировать меню (пока меню заблокировано, F1 и F2 не действуют, а "
                       "отменять и повторять можно). На весь экран игру разворачивает пункт меню "
                       "\"Параметры\" - \"Скрыть панель задач и игра на весь экран\"."),
    };
}

} // namespace

// Every widget made here has a parent, so Qt deletes them with the window; text_ is a plain
// pointer that owns nothing and is set for as long as the window lives.
HelpWindow::HelpWindow(const QString& programFolder, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(HelpWindow::tr("Справка"));
    // Child widgets inherit this font unless they set their own, as the text box does below.
    setFont(DesignFont(DesignFamily::MsSansSerif, 14));
    // 800 x 589 with its frame, centred on the screen at every showing.
    OuterGeometry::Wanted outer;
    outer.size = QSize(800, 589);
    new OuterGeometry(*this, outer);
    setSizeGripEnabled(true);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("helpFrame"));
    frame->setFrameShape(QFrame::NoFrame);

    text_ = new QTextEdit(frame);
    text_->setObjectName(QStringLiteral("helpText"));
    // Read-only still lets the reader scroll, select and copy the text.
    text_->setReadOnly(true);
    text_->setLineWidth(2);
    text_->setFont(DesignFont(DesignFamily::TimesNewRoman, 20));
    // Lines wrap at the width of the box, so the paragraphs flow anew whenever the window is
    // resized.
    text_->setLineWrapMode(QTextEdit::WidgetWidth);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // QStringList{QString()} is a list with one empty string, which gives one blank line between
    // the parts. An empty list in its place would add nothing, and the parts would run on without
    // a gap.
    const QStringList paragraphs = HelpLines() + QStringList{QString()} + AddedHelpLines() +
                                   QStringList{QString()} + FamilyHelpLines(programFolder);
    // Set as plain text, so that characters such as "<" or "&" in the folder's name show as they
    // are and are not read as markup. Each newline starts a new paragraph.
    text_->setPlainText(paragraphs.join(QLatin1Char('\n')));

    // The box fills the frame and the frame fills the window, both without margins, so the text
    // takes all the room the window gets.
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(text_);
    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(frame);
}

} // namespace kol
