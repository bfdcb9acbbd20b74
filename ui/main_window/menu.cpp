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
template <class Handler> void TForm1::ConnectAction(QAction* action, Handler handler)
{
    connect(action, &QAction::triggered, this, [this, action, handler] {
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        Guarded([&] { (this->*handler)(); });
    });
}

void TForm1::BuildMenu()
{
    const QString file = QStringLiteral("Файл");
    ActionOpen = MakeAction(this, QStringLiteral("Открыть..."), file, QKeySequence("Ctrl+O"));
    ActionSave = MakeAction(this, QStringLiteral("Сохранить"), file, QKeySequence("Ctrl+S"),
                            QStringLiteral(":/ui/save.svg"));
    ActionSaveAs = MakeAction(this, QStringLiteral("Сохранить как..."), file, {},
                              QStringLiteral(":/ui/save_as.svg"));
    ActionClearFile = MakeAction(this, QStringLiteral("Загрузить не раскрашенным"), file);
    ActionClearImg = MakeAction(this, QStringLiteral("Очистить изображение"), file);
    ActionImgBlack = MakeAction(this, QStringLiteral("Преобразовать всё цвета в черные"), file);
    ActionExit = MakeAction(this, QStringLiteral("Выход"), file);

    const QString history = QStringLiteral("История");
    ActionUndo = MakeAction(this, QStringLiteral("Отменить"), history, QKeySequence("Ctrl+Z"),
                            QStringLiteral(":/ui/undo.svg"));
    ActionRedo = MakeAction(this, QStringLiteral("Повторить"), history, QKeySequence("Ctrl+X"),
                            QStringLiteral(":/ui/redo.svg"));
    ActionUndo->setEnabled(false);
    ActionRedo->setEnabled(false);

    const QString settings = QStringLiteral("Настройки");
    ActionPencil = MakeAction(this, QStringLiteral("Режим \"Карандаш\""), settings);
    ActionPencil->setCheckable(true);
    ActionFullSc =
        MakeAction(this, QStringLiteral("Скрыть панель задач и игра на весь экран"), settings);
    ActionFullSc->setCheckable(true);
    // Ctrl+M must keep working while its menu item is hidden by the lock, and Qt
    // drops the shortcut of a hidden action: the shortcut lives on an action of
    // the window itself, the menu item only names it.
    ActionMenuLock = MakeAction(this, QStringLiteral("Блокировать или разблокировать меню"),
                                settings, QKeySequence("Ctrl+M"));
    addAction(ActionMenuLock);

    const QString help = QStringLiteral("Справка");
    ActionPrompt = MakeAction(this, QStringLiteral("Показать или скрыть подсказку по закраске"),
                              help, QKeySequence(Qt::Key_F2));
    ActionPrompt->setCheckable(true);
    ActionHelp = MakeAction(this, QStringLiteral("Справка..."), help, QKeySequence(Qt::Key_F1));
    ActionAbout = MakeAction(this, QStringLiteral("О программе..."), help);

    Afk1 = menuBar()->addMenu(QStringLiteral("&Файл"));
    Afk1->addAction(ActionOpen);
    Afk1->addSeparator();
    Afk1->addAction(ActionSave);
    Afk1->addAction(ActionSaveAs);
    Afk1->addSeparator();
    Afk1->addAction(ActionClearFile);
    Afk1->addSeparator();
    N24 = Afk1->addAction(QStringLiteral("- НИЖЕ ВЫ ВИДИТЕ СКРЫТЫЕ ОПЦИИ МЕНЮ -"));
    N25 = Afk1->addSeparator();
    Afk1->addAction(ActionClearImg);
    Afk1->addAction(ActionImgBlack);
    Afk1->addSeparator();
    Afk1->addAction(ActionExit);

    N15 = menuBar()->addMenu(QStringLiteral("История"));
    N15->addAction(ActionUndo);
    N15->addAction(ActionRedo);

    MenuOptions = menuBar()->addMenu(QStringLiteral("Параметры"));
    MenuOptions->addAction(ActionPencil);
    MenuOptions->addSeparator();
    NColorFill = MenuOptions->addAction(QIcon(QStringLiteral(":/ui/hint_colour.svg")),
                                        QStringLiteral("Подсказывать цвет "));
    NColorFill->setCheckable(true);
    NColorFill->setChecked(true);
    MenuOptions->addSeparator();
    MenuOptions->addAction(ActionFullSc);
    N12 = MenuOptions->addAction(ActionMenuLock->text() + QLatin1Char('\t') +
                                 ActionMenuLock->shortcut().toString(QKeySequence::NativeText));
    CtrlM1 = MenuOptions->addAction(QStringLiteral("Для разблокирования меню нажмите Ctrl+M"));
    CtrlM1->setEnabled(false);
    CtrlM1->setVisible(false);

    N6 = menuBar()->addMenu(QStringLiteral("Справка"));
    N6->addAction(ActionPrompt);
    N6->addSeparator();
    N6->addAction(ActionHelp);
    N6->addSeparator();
    N6->addAction(ActionAbout);

    connect(N12, &QAction::triggered, ActionMenuLock, &QAction::trigger);
    connect(Afk1, &QMenu::aboutToShow, this, GuardedSlot([this] { Afk1Click(); }));
    ConnectMenuActions();
}

void TForm1::ConnectMenuActions()
{
    ConnectAction(ActionOpen, &TForm1::ActionOpenExecute);
    ConnectAction(ActionSave, &TForm1::ActionSaveExecute);
    ConnectAction(ActionSaveAs, &TForm1::ActionSaveAsExecute);
    ConnectAction(ActionClearFile, &TForm1::ActionClearFileExecute);
    ConnectAction(ActionClearImg, &TForm1::ActionClearImgExecute);
    ConnectAction(ActionImgBlack, &TForm1::ActionImgBlackExecute);
    ConnectAction(ActionExit, &TForm1::ActionExitExecute);
    ConnectAction(ActionUndo, &TForm1::ActionUndoExecute);
    ConnectAction(ActionRedo, &TForm1::ActionRedoExecute);
    ConnectAction(ActionPencil, &TForm1::ActionPencilExecute);
    ConnectAction(ActionFullSc, &TForm1::ActionFullScExecute);
    ConnectAction(ActionMenuLock, &TForm1::ActionMenuLockExecute);
    ConnectAction(ActionPrompt, &TForm1::ActionPromptExecute);
    ConnectAction(ActionHelp, &TForm1::ActionHelpExecute);
    ConnectAction(ActionAbout, &TForm1::ActionAboutExecute);
}

int TForm1::RunModal(QDialog& dialog)
{
    const int result = hooks_.runModal(dialog);
    activateWindow();
    return result;
}

void TForm1::ActionHelpExecute()
{
    if (form3_ != nullptr)
        RunModal(*form3_);
}

void TForm1::ActionAboutExecute()
{
    if (formAbout_ != nullptr)
        RunModal(*formAbout_);
}

// Connects an action to its handler under the error guard. A checkable action
// has already switched its tick when it fires; the handlers switch the tick
// themselves (they are also called directly), so the automatic switch is undone.
} // namespace kol
