// The main menu and its actions.
#include "ui/main_window/main_window.h"
#include "ui/windows/about_window.h"
#include "ui/windows/help_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kol {
namespace {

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
    connect(action, &QAction::triggered, this, [this, action, handler] {
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        Guarded([&] { (this->*handler)(); });
    });
}

void MainWindow::BuildMenu()
{
    const QString file = QStringLiteral("Файл");
    menus.open = MakeAction(this, QStringLiteral("Открыть..."), file, QKeySequence("Ctrl+O"));
    menus.addPicture = MakeAction(this, QStringLiteral("Добавить картинку..."), file);
    menus.save = MakeAction(this, QStringLiteral("Сохранить"), file, QKeySequence("Ctrl+S"),
                            QStringLiteral(":/ui/save.svg"));
    menus.saveAs = MakeAction(this, QStringLiteral("Сохранить как..."), file, {},
                              QStringLiteral(":/ui/save_as.svg"));
    menus.print = MakeAction(this, QStringLiteral("Печать..."), file, QKeySequence("Ctrl+P"));
    menus.reloadUncoloured = MakeAction(this, QStringLiteral("Загрузить не раскрашенным"), file);
    menus.clearColours = MakeAction(this, QStringLiteral("Очистить изображение"), file);
    menus.coloursToBlack =
        MakeAction(this, QStringLiteral("Преобразовать всё цвета в черные"), file);
    menus.exit = MakeAction(this, QStringLiteral("Выход"), file);

    const QString history = QStringLiteral("История");
    menus.undo = MakeAction(this, QStringLiteral("Отменить"), history, QKeySequence("Ctrl+Z"),
                            QStringLiteral(":/ui/undo.svg"));
    menus.redo = MakeAction(this, QStringLiteral("Повторить"), history, QKeySequence("Ctrl+X"),
                            QStringLiteral(":/ui/redo.svg"));
    menus.undo->setEnabled(false);
    menus.redo->setEnabled(false);

    const QString settings = QStringLiteral("Настройки");
    menus.pencilMode = MakeAction(this, QStringLiteral("Режим \"Карандаш\""), settings);
    menus.pencilMode->setCheckable(true);
    menus.fullScreen =
        MakeAction(this, QStringLiteral("Скрыть панель задач и игра на весь экран"), settings);
    menus.fullScreen->setCheckable(true);
    // Ctrl+M must keep working while its menu item is hidden by the lock, and Qt
    // drops the shortcut of a hidden action: the shortcut lives on an action of
    // the window itself, the menu item only names it.
    menus.menuLock = MakeAction(this, QStringLiteral("Блокировать или разблокировать меню"),
                                settings, QKeySequence("Ctrl+M"));
    addAction(menus.menuLock);

    const QString help = QStringLiteral("Справка");
    menus.prompt = MakeAction(this, QStringLiteral("Показать или скрыть подсказку по закраске"),
                              help, QKeySequence(Qt::Key_F2));
    menus.prompt->setCheckable(true);
    menus.help = MakeAction(this, QStringLiteral("Справка..."), help, QKeySequence(Qt::Key_F1));
    menus.about = MakeAction(this, QStringLiteral("О программе..."), help);

    menus.fileMenu = menuBar()->addMenu(QStringLiteral("&Файл"));
    menus.fileMenu->addAction(menus.open);
    menus.fileMenu->addAction(menus.addPicture);
    menus.fileMenu->addSeparator();
    menus.fileMenu->addAction(menus.save);
    menus.fileMenu->addAction(menus.saveAs);
    menus.fileMenu->addSeparator();
    menus.fileMenu->addAction(menus.print);
    menus.fileMenu->addSeparator();
    menus.fileMenu->addAction(menus.reloadUncoloured);
    menus.fileMenu->addSeparator();
    menus.hiddenHeading =
        menus.fileMenu->addAction(QStringLiteral("- НИЖЕ ВЫ ВИДИТЕ СКРЫТЫЕ ОПЦИИ МЕНЮ -"));
    menus.hiddenSeparator = menus.fileMenu->addSeparator();
    menus.fileMenu->addAction(menus.clearColours);
    menus.fileMenu->addAction(menus.coloursToBlack);
    menus.fileMenu->addSeparator();
    menus.fileMenu->addAction(menus.exit);

    menus.historyMenu = menuBar()->addMenu(QStringLiteral("История"));
    menus.historyMenu->addAction(menus.undo);
    menus.historyMenu->addAction(menus.redo);

    menus.optionsMenu = menuBar()->addMenu(QStringLiteral("Параметры"));
    menus.optionsMenu->addAction(menus.pencilMode);
    menus.optionsMenu->addSeparator();
    menus.colourHint = menus.optionsMenu->addAction(QIcon(QStringLiteral(":/ui/hint_colour.svg")),
                                                    QStringLiteral("Подсказывать цвет "));
    menus.colourHint->setCheckable(true);
    menus.colourHint->setChecked(modes_.colourHint());
    connect(menus.colourHint, &QAction::toggled, this,
            [this](bool on) { modes_.SetColourHint(on); });
    menus.optionsMenu->addSeparator();
    menus.optionsMenu->addAction(menus.fullScreen);
    menus.menuLockItem =
        menus.optionsMenu->addAction(menus.menuLock->text() + QLatin1Char('\t') +
                                     menus.menuLock->shortcut().toString(QKeySequence::NativeText));
    menus.unlockHint =
        menus.optionsMenu->addAction(QStringLiteral("Для разблокирования меню нажмите Ctrl+M"));
    menus.unlockHint->setEnabled(false);
    menus.unlockHint->setVisible(false);

    menus.helpMenu = menuBar()->addMenu(QStringLiteral("Справка"));
    menus.helpMenu->addAction(menus.prompt);
    menus.helpMenu->addSeparator();
    menus.helpMenu->addAction(menus.help);
    menus.helpMenu->addSeparator();
    menus.helpMenu->addAction(menus.about);

    connect(menus.menuLockItem, &QAction::triggered, menus.menuLock, &QAction::trigger);
    connect(menus.fileMenu, &QMenu::aboutToShow, this, GuardedSlot([this] { PrepareFileMenu(); }));
    ConnectMenuActions();
}

void MainWindow::ConnectMenuActions()
{
    ConnectAction(menus.open, &MainWindow::OpenFromDialog);
    ConnectAction(menus.addPicture, &MainWindow::AddPicture);
    ConnectAction(menus.print, &MainWindow::Print);
    ConnectAction(menus.save, &MainWindow::Save);
    ConnectAction(menus.saveAs, &MainWindow::SaveAs);
    ConnectAction(menus.reloadUncoloured, &MainWindow::ReloadUncoloured);
    ConnectAction(menus.clearColours, &MainWindow::ClearColours);
    ConnectAction(menus.coloursToBlack, &MainWindow::ColoursToBlack);
    ConnectAction(menus.exit, &MainWindow::Exit);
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
    const int result = hooks_.runModal(dialog);
    activateWindow();
    return result;
}

void MainWindow::ShowHelp()
{
    if (helpWindow_ != nullptr)
        RunModal(*helpWindow_);
}

void MainWindow::ShowAbout()
{
    if (aboutWindow_ != nullptr)
        RunModal(*aboutWindow_);
}

} // namespace kol
