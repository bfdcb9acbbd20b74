// Every text of the windows and dialogs fits its widget, in Russian and in
// English, with the main window at its least size: a label's or a button's
// text is no wider than the room the widget gives it, the menu bar shows
// every menu, and no two controls of the top bar overlap. In English no text
// is left in Russian.
#include "fixture.h"
#include "pages/page_source.h"
#include "ui/application/interface_language.h"
#include "ui/widgets/bar_panel.h"
#include "ui/windows/gallery_window.h"
#include "ui/windows/name_choice_menu.h"
#include "ui/windows/page_choice_dialog.h"
#include "ui/windows/page_import_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <memory>

using namespace kol;
using namespace kol::test;

namespace {

// A mnemonic's "&" takes no room; "&&" is one "&".
QString Shown(QString text)
{
    text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return text;
}

int Advance(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : Shown(text).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString Describe(const QWidget* widget, const QString& text)
{
    QString path;
    for (const QObject* o = widget; o; o = o->parent())
        path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                               : o->objectName())
            .prepend(QLatin1Char('/'));
    const QRect place = widget->geometry();
    return QStringLiteral("%1 \"%2\" at %3,%4 %5 x %6")
        .arg(path, text)
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}

// The width a widget's text needs and the width it has; none for a widget
// without a text of a fixed room (edits, the help's scrolling text, ...).
struct Room {
    QString text;
    int needed = 0;
    int given = 0;
};

std::optional<Room> LabelRoom(const QLabel* label)
{
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return std::nullopt;
    const QRect inside = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                        -label->margin(), -label->margin());
    if (label->wordWrap()) {
        // A wrapped text must fit the height its width leaves.
        return Room{label->text(), label->heightForWidth(label->width()), label->height()};
    }
    return Room{label->text(), Advance(label->fontMetrics(), label->text()), inside.width()};
}

std::optional<Room> ButtonRoom(const QAbstractButton* button)
{
    if (button->text().isEmpty())
        return std::nullopt;
    int needed = Advance(button->fontMetrics(), button->text());
    if (!button->icon().isNull())
        needed += button->iconSize().width() + 4;
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.rect = push->rect();
        const QRect contents =
            push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        return Room{button->text(), needed, contents.width()};
    }
    return Room{button->text(), needed, button->width()};
}

std::optional<Room> ListRoom(const QComboBox* list)
{
    if (list->count() == 0)
        return std::nullopt;
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.rect = list->rect();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, Advance(list->fontMetrics(), list->itemText(i)));
    return Room{list->currentText(), widest, field.width()};
}

std::optional<Room> RoomOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return LabelRoom(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return ButtonRoom(button);
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        return ListRoom(list);
    return std::nullopt;
}

const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

} // namespace

class TextsFitTest : public MainWindowTestCase {
    Q_OBJECT

private:
    std::unique_ptr<InterfaceTexts> texts_;
    QString language_;
    QStringList faults_;

    void CheckText(const QWidget* widget, const QString& text, const char* what)
    {
        if (language_ != QLatin1String("ru") && text.contains(kCyrillic))
            faults_ << QStringLiteral("%1 in Russian: %2")
                           .arg(QLatin1String(what), Describe(widget, text));
    }

    // Every widget of the window, shown or not, whose text has a room: a
    // hidden control is laid out as well, for the moment it shows.
    void CheckWidgets(const QWidget* window)
    {
        QList<const QWidget*> widgets{window};
        for (const QWidget* child : window->findChildren<QWidget*>())
            widgets << child;
        for (const QWidget* widget : widgets) {
            CheckText(widget, widget->toolTip(), "tool tip");
            if (widget->isWindow())
                CheckText(widget, widget->windowTitle(), "title");
            // A single letter ("X" on the marked circle, "R", "G", "B" before
            // the sliders) is a symbol the design places by its own rule, the
            // same in every language.
            const std::optional<Room> room = RoomOf(widget);
            if (!room || Shown(room->text).size() < 2)
                continue;
            CheckText(widget, room->text, "text");
            // A text widget of a window of fixed size must not run past the
            // side of what holds it. (The design lifts the mode words one
            // pixel above the bar, so only the sides count.)
            const QWidget* holder = widget->parentWidget();
            if (holder && widget->isVisibleTo(window) &&
                (widget->x() < 0 || widget->geometry().right() >= holder->width()))
                faults_ << QStringLiteral("%1 runs past the side of its %2 px")
                               .arg(Describe(widget, room->text))
                               .arg(holder->width());
            if (widget->width() > 0 && room->needed > room->given)
                faults_ << QStringLiteral("%1 needs %2 px, has %3")
                               .arg(Describe(widget, room->text))
                               .arg(room->needed)
                               .arg(room->given);
        }
    }

    void CheckMenus()
    {
        QMenuBar* bar = main().menuBar();
        for (QAction* menu : bar->actions()) {
            const QRect place = bar->actionGeometry(menu);
            if (place.isEmpty() || !bar->rect().contains(place))
                faults_ << QStringLiteral("the menu \"%1\" is not on the menu bar of %2 px")
                               .arg(menu->text())
                               .arg(bar->width());
            CheckText(bar, menu->text(), "menu");
            if (menu->menu())
                for (QAction* item : menu->menu()->actions())
                    CheckText(menu->menu(), item->text(), "menu item");
        }
    }

    // No two shown texts of the top bar cover each other, nor a text the
    // arrows. The design lays the mode words one pixel row into the lists
    // below them, whose frames show no text there. (Where the other buttons
    // stand by the words is the design's own, the same in every language.)
    void CheckTopBarOverlaps()
    {
        const QWidget* bar = main().regions().topBar.panel;
        const QList<const QWidget*> arrows{main().regions().topBar.previous,
                                           main().regions().topBar.next};
        QList<const QWidget*> shown;
        for (const QWidget* child : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && (RoomOf(child) || arrows.contains(child)))
                shown << child;
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                if (const QRect both = shown[i]->geometry() & shown[j]->geometry();
                    both.width() > 1 && both.height() > 1)
                    faults_ << QStringLiteral("%1 overlaps %2")
                                   .arg(Describe(shown[i], shown[i]->toolTip()),
                                        Describe(shown[j], shown[j]->toolTip()));
    }

    QAction* Action(const char* text)
    {
        const QString shown = QCoreApplication::translate("kol::MainWindow", text);
        for (QAction* action : main().findChildren<QAction*>())
            if (action->text() == shown)
                return action;
        return nullptr;
    }

private slots:
    void init()
    {
        QFETCH_GLOBAL(QString, language);
        language_ = language;
        texts_ = std::make_unique<InterfaceTexts>();
        QVERIFY(texts_->Load(language, QStringLiteral(KOL_TRANSLATIONS_FOLDER)));
        texts_->Install();
        NewFolder({Fixture::kAreas, Fixture::kAreasSample});
        Start();
        main().resize(main().minimumSize());
        QVERIFY(WaitFor([&] { return main().size() == main().minimumSize(); }));
        faults_.clear();
    }

    void cleanup()
    {
        Stop();
        texts_.reset();
    }

    void initTestCase_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("ru") << QStringLiteral("ru");
        QTest::newRow("en") << QStringLiteral("en");
    }

    void theMainWindowAtItsLeastSize()
    {
        CheckWidgets(&main());
        CheckMenus();
        CheckTopBarOverlaps();
        // Pencil mode shows the mode words and the width lists; the prompt
        // panel shows its buttons; a wheel turn zooms in.
        QAction* pencil = Action("Режим \"Карандаш\"");
        QVERIFY(pencil);
        pencil->trigger();
        program().Key(Qt::Key_F2);
        program().Wheel(At(kInB), 120);
        QVERIFY(pencil->isChecked());
        CheckWidgets(&main());
        CheckTopBarOverlaps();
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(QLatin1Char('\n'))));
    }

    void theSecondaryWindows()
    {
        for (QWidget* window : {static_cast<QWidget*>(&program().windows().about),
                                static_cast<QWidget*>(&program().windows().palette),
                                static_cast<QWidget*>(&program().windows().help)}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            CheckWidgets(window);
            window->hide();
        }
        // The gallery shows the pictures' names, which are file names and
        // stay as they are; its own words are its title.
        GalleryWindow gallery(
            {{QStringLiteral("areas"), folder().file(QStringLiteral("Img/areas.bmp")), {}}}, 0,
            GalleryMaking{ThumbnailCache(), {}});
        gallery.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gallery));
        CheckWidgets(&gallery);
        // The names list: the children's names are data, "New name..." is
        // the program's.
        NameChoiceMenu names({QStringLiteral("Маша")}, QStringLiteral("Маша"));
        CheckText(&names, names.newNameItem()->text(), "menu item");
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(QLatin1Char('\n'))));
    }

    void thePageDialogs()
    {
        QImage page(600, 800, QImage::Format_RGB32);
        page.fill(Qt::white);
        PageImportDialog import(page, QStringLiteral("page.png"));
        import.show();
        QVERIFY(QTest::qWaitForWindowExposed(&import));
        CheckWidgets(&import);

        QString error;
        std::optional<PageSource> source = PageSource::Open(
            QStringLiteral(KOL_PAGES_FIXTURES) + QStringLiteral("/two_pages.pdf"), &error);
        QVERIFY2(source, qPrintable(error));
        PageChoiceDialog choice(*source);
        choice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&choice));
        CheckWidgets(&choice);
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TextsFitTest)
#include "texts_fit_test.moc"
