/*
 * Puts the main window together: hooks left empty get real dialogs and message boxes, the regions,
 * the menu and the timers are built, and then the widgets' signals are joined to the handlers. The
 * order matters, because the connections dereference widgets and actions that the builders make.
 * Handlers run through Guarded, whose errors go to guardReport_ and from there to
 * hooks_.reportError.
 */
#include "ui/main_window/main_window.h"

#include "files/program_folders.h"
#include "ui/main_window/window_design.h"
#include "ui/palette/colour_indicator.h"
#include "ui/palette/palette_circle.h"
#include "ui/palette/palette_panel.h"
#include "ui/palette/palette_square.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/design_font.h"
#include "ui/windows/prompt_panel.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace kol {
namespace {

// Each hook is tested on its own, so a caller may replace just one, say runModal, and keep the
// real dialogs for the others. The defaults that take the window pointer must not be called after
// the window is gone.
MainWindowHooks WithDefaults(MainWindowHooks hooks, QWidget* window)
{
    if (!hooks.reportError)
        hooks.reportError = CriticalBoxReport(window);
    if (!hooks.tellUser)
        hooks.tellUser = [window](const QString& message) {
            QMessageBox::warning(window, ProgramTitle(), message);
        };
    if (!hooks.closeWithoutSaving)
        hooks.closeWithoutSaving = CloseWithoutSavingBox(window);
    if (!hooks.chooseOpenFile)
        hooks.chooseOpenFile = ShowOpenPictureDialog;
    if (!hooks.chooseSaveFile)
        hooks.chooseSaveFile = ShowSavePictureDialog;
    if (!hooks.choosePageSource)
        hooks.choosePageSource = ShowPageSourceDialog;
    // exec() runs an event loop of its own until the dialog closes, so the main window's timers go
    // on firing meanwhile.
    if (!hooks.runModal)
        hooks.runModal = [](QDialog& dialog) { return dialog.exec(); };
    return hooks;
}

// The picture box's picture until the first opening: white with a small mark.
Raster InitialPicture()
{
    Raster raster(100, 100, kWhite);
    // Both arms run from 46 to 54 and cross at (50, 50), so the mark has 17 distinct pixels, all
    // inside the 100 by 100 raster.
    for (int d = -4; d <= 4; ++d) {
        raster.setPixel(50 + d, 50, kFrameGrey);
        raster.setPixel(50, 50 + d, kFrameGrey);
    }
    return raster;
}

} // namespace

// Members are initialised in the order the header declares them. session_ must stay before
// picture_ and undo_, which refer into it, and surface_ and view_ before gestures_.
// SessionHooksOfWindow() runs while those later members do not exist yet, so it must not use them
// during the call itself.
MainWindow::MainWindow(MainWindowHooks hooks, QWidget* parent)
    : QMainWindow(parent), hooks_(WithDefaults(std::move(hooks), this)),
      session_(CurrentProgramFolder(), SessionHooksOfWindow()), picture_(session_.canvas()),
      undo_(session_.undo()), gestures_(picture_, surface_, view_, *this)
{
    // The cursor is reset first because the default error box blocks until it is dismissed.
    guardReport_ = [this](const QString& message) {
        SetCursor(Cursor::kNormal);
        hooks_.reportError(message);
    };
    picture_.raster() = InitialPicture();
    setWindowTitle(DesignCaption());
    setFont(DesignFont(DesignFamily::MsSansSerif, 14));
    modes_.SetListener([this](WindowMode changed) { ShowMode(changed); });
    BuildSurfaceAndBars();
    clientArea->SetRaster(&surface_.raster());
    BuildMenu();
    BuildTimers();
    // Needs BuildMenu to have run: the undo and redo buttons copy the state of their actions.
    ConnectControls();
    PlaceAtDesignSize();
    ShowUserName();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildTimers()
{
    timers.settle = new QTimer(this);
    // Settle returns early while the window is neither activated nor visible, so this short tick
    // acts as a poll for the first moment it can work. No tick comes before the event loop runs,
    // hence none during construction. Settle itself lengthens the interval to 300.
    timers.settle->setInterval(1);
    connect(timers.settle, &QTimer::timeout, this, [this] { Guarded([this] { Settle(); }); });
    timers.settle->start();

    timers.promptHold = new QTimer(this);
    timers.promptHold->setSingleShot(true);
    timers.promptHold->setInterval(300);

    timers.indicatorDelay = new QTimer(this);
    // Not single-shot: once started it repeats every 500 ms until stopped. It is not started here
    // but by RestartIndicatorDelay, when the program shows the window.
    timers.indicatorDelay->setInterval(500);
    connect(timers.indicatorDelay, &QTimer::timeout, this,
            [this] { Guarded([this] { PaintIndicatorAfterShow(); }); });
}

void MainWindow::ConnectControls()
{
    // The returned lambda outlives this function, so it copies the member pointer. It suits
    // handlers without arguments only; those that need an index or a square get a lambda of their
    // own.
    const auto guardedCall = [this](void (MainWindow::*handler)()) {
        return [this, handler] { Guarded([&] { (this->*handler)(); }); };
    };
    connect(topBar.pencilLabel, &ClickLabel::clicked, this,
            guardedCall(&MainWindow::TogglePencilMode));
    connect(topBar.eraserLabel, &ClickLabel::clicked, this,
            guardedCall(&MainWindow::TogglePencilMode));
    // activated comes only from a choice by the user, not from setCurrentIndex, so code that sets
    // the box's index does not call the handler.
    connect(topBar.pencilWidths, &QComboBox::activated, this,
            [this](int index) { Guarded([&] { ChoosePencilWidth(index); }); });
    connect(topBar.eraserWidths, &QComboBox::activated, this,
            [this](int index) { Guarded([&] { ChooseEraserWidth(index); }); });
    connect(topBar.zoomOut, &QToolButton::clicked, this, guardedCall(&MainWindow::ReturnToFit));
    connect(topBar.zoomIn, &QToolButton::clicked, this, guardedCall(&MainWindow::ZoomIn));
    connect(topBar.previous, &QToolButton::clicked, this,
            guardedCall(&MainWindow::PreviousPicture));
    connect(topBar.next, &QToolButton::clicked, this, guardedCall(&MainWindow::NextPicture));
    connect(topBar.gallery, &QToolButton::clicked, this, guardedCall(&MainWindow::ShowGallery));
    connect(topBar.userName, &ClickLabel::clicked, this, guardedCall(&MainWindow::ShowNameChoice));
    connect(topBar.userName, &ClickLabel::entered, this,
            GuardedSlot([this] { UnderlineUserName(true); }));
    connect(topBar.userName, &ClickLabel::left, this,
            GuardedSlot([this] { UnderlineUserName(false); }));
    topBar.nameEdit->installEventFilter(this);
    ConnectUndoButtons();
    ConnectPanels();
}

// The buttons do what their actions do, and only when the actions may: an
// action that is switched off is never triggered through its button.
void MainWindow::ConnectUndoButtons()
{
    for (const auto& [button, action] :
         {std::pair{topBar.undo, menus.undo}, std::pair{topBar.redo, menus.redo}}) {
        // enabledChanged reports changes only, so the present state has to be copied once by hand.
        button->setEnabled(action->isEnabled());
        connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
    }
}

void MainWindow::ConnectPanels()
{
    connect(bars.palette, &PalettePanel::squareClicked, this,
            [this](PaletteSquare* square) { Guarded([&] { SelectSquare(square); }); });
    connect(bars.palette, &PalettePanel::circlePressed, this,
            [this](PaletteCircle* circle, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
                Guarded([&] { ChooseCircle(circle, button, keys); });
            });
    connect(bars.palette, &PalettePanel::backgroundClicked, this,
            GuardedSlot([this] { CancelNameEdit(); }));
    connect(bars.palette, &PalettePanel::backgroundMouseMoved, this,
            GuardedSlot([this] { EndGesture(); }));
    connect(overPicture.prompt, &PromptPanel::closeRequested, this,
            GuardedSlot([this] { TogglePrompt(); }));
    connect(overPicture.prompt, &PromptPanel::mouseMovedOverPrompt, this,
            GuardedSlot([this] { PromptMouseMoved(); }));
    // The failure arrives as a message, not as an error thrown by a handler, so it goes straight
    // to the report.
    connect(overPicture.prompt, &PromptPanel::loadFailed, this,
            [this](const QString& message) { guardReport_(message); });
    // The condition reads the mode each time it is called, so it needs no update when the mode
    // changes.
    overPicture.indicator->setShowWhen([this] { return modes_.colourHint(); });
}

// Stores the pointers without taking ownership. Until this is called they are null, and ShowHelp
// and ShowAbout then do nothing.
void MainWindow::SetSecondaryWindows(AboutWindow* about, PaletteDialog* palette, HelpWindow* help)
{
    aboutWindow_ = about;
    paletteDialog_ = palette;
    helpWindow_ = help;
}

} // namespace kol
