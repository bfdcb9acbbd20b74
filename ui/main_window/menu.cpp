// The main menu and its actions.
#include "ui/main_window/main_window.h"
#include "ui/windows/about_window.h"
#include "ui/windows/help_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kol {
namespace {

// The owner deletes the action. An action made here is in no menu yet, and its shortcut works only
// once it has been added to a menu or a widget. An empty glyph leaves it without an icon.
QAction* MakeAction(QObject* owner, const QString& caption, const QString& category,
                    const QKeySequence& shortcut = {}, const QString& glyph = {})
{
    auto* action = new QAction(caption, owner);
    action->setProperty("category", category);
    action->setShortcut(shortcut);
    if (!glyph.isEmpty())
        action->setIcon(QIcon(glyph));
    return action;
}

} // namespace

// Connects an action to its handler under the error guard. A checkable action
// has already switched its tick when it fires; the handlers switch the tick
// themselves (they are also called directly), so the automatic switch is undone.
template <class Handler> void MainWindow::ConnectAction(QAction* action, Handler handler)
{
    // The template is defined in this source file, so it can be used only here. A handler's result
    // is dropped, as with the bool of Save.
    connect(action, &QAction::triggered, this, [this, action, handler] {
        // Example: the pencil item is unticked and the user clicks it. Qt ticks it, this line
        // unticks it, and the handler then starts from the state before the click. If the handler
        // fails before changing anything, the tick is still right. setChecked emits toggled but
        // not triggered, so this does not call itself.
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        Guarded([&] { (this->*handler)(); });
    });
}

// The actions' categories name them as the original program grouped them;
// they are kept as data and never shown, so they are not translated.
void MainWindow::BuildMenu()
{
    // The actions are made first, then placed in the menus, and connected last, since
    // ConnectMenuActions needs every pointer it passes to be set.
    const QString file = QStringLiteral("Файл");
    menus.open = MakeAction(this, tr("Открыть..."), file, QKeySequence("Ctrl+O"));
    menus.gallery = MakeAction(this, tr("Мои картинки..."), file);
    menus.addPicture = MakeAction(this, tr("Добавить картинку..."), file);
    menus.save = MakeAction(this, tr("Сохранить"), file, QKeySequence("Ctrl+S"),
                            QStringLiteral(":/ui/save.svg"));
    menus.saveAs =
        MakeAction(this, tr("Сохранить как..."), file, {}, QStringLiteral(":/ui/save_as.svg"));
    menus.print = MakeAction(this, tr("Печать..."), file, QKeySequence("Ctrl+P"));
    menus.reloadUncoloured = MakeAction(this, tr("Загрузить не раскрашенным"), file);
    menus.clearColours = MakeAction(this, tr("Очистить изображение"), file);
    menus.coloursToBlack = MakeAction(this, tr("Преобразовать всё цвета в черные"), file);
    menus.exit = MakeAction(this, tr("Выход"), file);

    const QString history = QStringLiteral("История");
    menus.undo = MakeAction(this, tr("Отменить"), history, QKeySequence("Ctrl+Z"),
                            QStringLiteral(":/ui/undo.svg"));
    menus.redo = MakeAction(this, tr("Повторить"), history, QKeySequence("Ctrl+X"),
                            QStringLiteral(":/ui/redo.svg"));
    // Other programs redo with Ctrl+Y or Ctrl+Shift+Z; a child used to them
    // finds them here too.
    menus.redo->setShortcuts(
        {QKeySequence("Ctrl+X"), QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")});
    // Both start switched off; ConnectUndoButtons later copies this to the buttons of the top bar
    // and keeps them in step.
    menus.undo->setEnabled(false);
    menus.redo->setEnabled(false);

    const QString settings = QStringLiteral("Настройки");
    menus.pencilMode = MakeAction(this, tr("Режим \"Карандаш\""), settings);
    // The checkable flag is also what ConnectAction looks at to decide whether a tick has to be
    // switched back.
    menus.pencilMode->setCheckable(true);
    menus.fullScreen = MakeAction(this, tr("Скрыть панель задач и игра на весь экран"), settings);
    menus.fullScreen->setCheckable(true);
    // Ctrl+M must keep working while its menu item is hidden by the lock, and Qt
    // drops the shortcut of a hidden action: the shortcut lives on an action of
    // the window itself, the menu item only names it.
    menus.menuLock = MakeAction(this, tr("Блокировать или разблокировать меню"), settings,
                                QKeySequence("Ctrl+M"));
    addAction(menus.menuLock);

    const QString help = QStringLiteral("Справка");
    menus.prompt = MakeAction(this, tr("Показать или скрыть подсказку по закраске"), help,
                              QKeySequence(Qt::Key_F2));
    menus.prompt->setCheckable(true);
    menus.help = MakeAction(this, tr("Справка..."), help, QKeySequence(Qt::Key_F1));
    menus.about = MakeAction(this, tr("О программе..."), help);

    menus.fileMenu = menuBar()->addMenu(tr("&Файл"));
    menus.fileMenu->addAction(menus.open);
    menus.fileMenu->addAction(menus.gallery);
    menus.fileMenu->addAction(menus.addPicture);
    menus.fileMenu->addSeparator();
    menus.fileMenu->addAction(menus.save);
    menus.fileMenu->addAction(menus.saveAs);
    menus.fileMenu->addSeparator();
    menus.fileMenu->addAction(menus.print);
    menus.fileMenu->addSeparator();
    menus.fileMenu->addAction(menus.reloadUncoloured);
    menus.fileMenu->addSeparator();
    // The heading and the separator after it are kept in menus, unlike the other separators here,
    // so that they can be reached after the menu is built.
    menus.hiddenHeading = menus.fileMenu->addAction(tr("- НИЖЕ ВЫ ВИДИТЕ СКРЫТЫЕ ОПЦИИ МЕНЮ -"));
    menus.hiddenSeparator = menus.fileMenu->addSeparator();
    menus.fileMenu->addAction(menus.clearColours);
    menus.fileMenu->addAction(menus.coloursToBlack);
    menus.fileMenu->addSeparator();
    menus.fileMenu->addAction(menus.exit);

    menus.historyMenu = menuBar()->addMenu(tr("История"));
    menus.historyMenu->addAction(menus.undo);
    menus.historyMenu->addAction(menus.redo);

    menus.optionsMenu = menuBar()->addMenu(tr("Параметры"));
    menus.optionsMenu->addAction(menus.pencilMode);
    menus.optionsMenu->addSeparator();
    menus.colourHint = menus.optionsMenu->addAction(QIcon(QStringLiteral(":/ui/hint_colour.svg")),
                                                    tr("Подсказывать цвет "));
    menus.colourHint->setCheckable(true);
    // Set before the connection below, so taking over the mode's starting value does not call
    // SetColourHint.
    menus.colourHint->setChecked(modes_.colourHint());
    // Here the tick leads and the mode follows, the other way round from ConnectAction, so the
    // automatic switch must stand. Setting a tick to the value it already has emits nothing, so
    // showing the mode in the tick cannot start a loop.
    connect(menus.colourHint, &QAction::toggled, this,
            [this](bool on) { modes_.SetColourHint(on); });
    menus.optionsMenu->addSeparator();
    menus.optionsMenu->addAction(menus.fullScreen);
    // Qt draws the text after a tab in the shortcut column, so the item shows the key without
    // owning it. Giving it the shortcut as well would make Ctrl+M ambiguous between two actions,
    // and neither would be triggered. The text is read from menuLock, which must therefore be made
    // first.
    menus.menuLockItem =
        menus.optionsMenu->addAction(menus.menuLock->text() + QLatin1Char('\t') +
                                     menus.menuLock->shortcut().toString(QKeySequence::NativeText));
    menus.unlockHint = menus.optionsMenu->addAction(tr("Для разблокирования меню нажмите Ctrl+M"));
    // Disabled, so that the line can be read but not chosen.
    menus.unlockHint->setEnabled(false);
    menus.unlockHint->setVisible(false);

    menus.helpMenu = menuBar()->addMenu(tr("Справка"));
    menus.helpMenu->addAction(menus.prompt);
    menus.helpMenu->addSeparator();
    menus.helpMenu->addAction(menus.help);
    menus.helpMenu->addSeparator();
    menus.helpMenu->addAction(menus.about);

    // A click on the item takes the same path as the key, through menuLock to ToggleMenuLock.
    // trigger() does nothing on a disabled action, so menuLock has to stay enabled for either to
    // work.
    connect(menus.menuLockItem, &QAction::triggered, menus.menuLock, &QAction::trigger);
    // aboutToShow comes before the menu appears, so what PrepareFileMenu changes is already seen
    // in the same opening.
    connect(menus.fileMenu, &QMenu::aboutToShow, this, GuardedSlot([this] { PrepareFileMenu(); }));
    ConnectMenuActions();
}

// Must run once only, since a second pass would connect each handler twice and a toggle would then
// cancel itself. colourHint and menuLockItem are absent because BuildMenu connects them itself.
void MainWindow::ConnectMenuActions()
{
    ConnectAction(menus.open, &MainWindow::OpenFromDialog);
    ConnectAction(menus.gallery, &MainWindow::ShowGallery);
    ConnectAction(menus.addPicture, &MainWindow::AddPicture);
    ConnectAction(menus.print, &MainWindow::Print);
    ConnectAction(menus.save, &MainWindow::Save);
    ConnectAction(menus.saveAs, &MainWindow::SaveAs);
    ConnectAction(menus.reloadUncoloured, &MainWindow::ReloadUncoloured);
    ConnectAction(menus.clearColours, &MainWindow::ClearColours);
    ConnectAction(menus.coloursToBlack, &MainWindow::ColoursToBlack);
    ConnectAction(menus.exit, &MainWindow::Exit);
    // The buttons of the top bar trigger these two actions, so button, key and menu item all
    // arrive at the same handler.
    ConnectAction(menus.undo, &MainWindow::Undo);
    ConnectAction(menus.redo, &MainWindow::Redo);
    ConnectAction(menus.pencilMode, &MainWindow::TogglePencilMode);
    ConnectAction(menus.fullScreen, &MainWindow::ToggleFullScreen);
    ConnectAction(menus.menuLock, &MainWindow::ToggleMenuLock);
    ConnectAction(menus.prompt, &MainWindow::TogglePrompt);
    ConnectAction(menus.help, &MainWindow::ShowHelp);
    ConnectAction(menus.about, &MainWindow::ShowAbout);
}

int MainWindow::RunModal(QDialog& dialog)
{
    // With the default hook this returns only after the dialog has closed, so the activation below
    // comes after it. That activation does not repeat the start-up work, which state_.activated
    // limits to one run.
    const int result = hooks_.runModal(dialog);
    activateWindow();
    return result;
}

// The pointer is null until SetSecondaryWindows has given a window, and F1 then has no effect. The
// window belongs to someone else and is only run here, so it can be shown again.
void MainWindow::ShowHelp()
{
    if (helpWindow_ != nullptr)
        RunModal(*helpWindow_);
}

// Follows ShowHelp: a missing window is passed over silently, without an error box.
void MainWindow::ShowAbout()
{
    if (aboutWindow_ != nullptr)
        RunModal(*aboutWindow_);
}

} // namespace kol
