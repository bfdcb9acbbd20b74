#pragma once

#include "error_report.h"
#include "picture_surface.h"
#include "screen_cursor.h"

#include <QMainWindow>
#include <QString>

#include <functional>

class QAction;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QToolButton;

namespace kol {

class BarPanel;
class ClickLabel;

// What the main window asks of the outside world, so that tests can stand in
// for the error box and the modal windows.
struct MainWindowHooks {
    // Shows an error; the default is the standard error box.
    ErrorReport reportError;
    // Shows a window modally and gives its result; the default runs exec().
    std::function<int(QDialog&)> runModal;
};

// The main window. It owns the program's state and keeps its handlers short:
// they delegate to the core (colouring, view, undo) and to files (opening,
// saving, settings). Its handlers are split by concern across the
// main_window_*.cpp files.
class TForm1 : public QMainWindow, private SurfaceEvents {
    Q_OBJECT
public:
    explicit TForm1(MainWindowHooks hooks = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The client area ("window client coordinates" are its coordinates).
    PictureSurface* Surface = nullptr;

    // Top bar.
    BarPanel* Panel20 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QLabel* Label2 = nullptr;
    ClickLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    ClickLabel* LabelPencil = nullptr;
    ClickLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    // Bottom and left bars, and the palette on the right.
    BarPanel* Panel2 = nullptr;
    BarPanel* Panel19 = nullptr;
    QWidget* Panel1 = nullptr;

    // Menus and their actions.
    QMenu* Afk1 = nullptr;
    QMenu* N15 = nullptr;
    QMenu* MenuOptions = nullptr;
    QMenu* N6 = nullptr;
    QAction* ActionOpen = nullptr;
    QAction* ActionSave = nullptr;
    QAction* ActionSaveAs = nullptr;
    QAction* ActionClearFile = nullptr;
    QAction* N24 = nullptr;
    QAction* N25 = nullptr;
    QAction* ActionClearImg = nullptr;
    QAction* ActionImgBlack = nullptr;
    QAction* ActionExit = nullptr;
    QAction* ActionUndo = nullptr;
    QAction* ActionRedo = nullptr;
    QAction* ActionPencil = nullptr;
    QAction* NColorFill = nullptr;
    QAction* ActionFullSc = nullptr;
    QAction* ActionMenuLock = nullptr;
    QAction* N12 = nullptr;
    QAction* CtrlM1 = nullptr;
    QAction* ActionPrompt = nullptr;
    QAction* ActionHelp = nullptr;
    QAction* ActionAbout = nullptr;

    QTimer* Timer1 = nullptr;
    QTimer* TimerFirstStart = nullptr;

    // The state a test or the event filter asks about.
    bool activated() const { return activated_; }
    bool closing() const { return Closing; }

    // Lifecycle.
    void FormActivate();
    void ActionExitExecute();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Building the window from its design (main_window_layout.cpp, _menu.cpp).
    void BuildSurfaceAndBars();
    void BuildTopBar();
    void BuildMenu();
    void BuildTimers();
    void PlaceBars();
    void PlaceAtDesignSize();

    // SurfaceEvents.
    void SurfaceMouseDown(QMouseEvent* event) override;
    void SurfaceMouseMove(QMouseEvent* event) override;
    void SurfaceMouseUp(QMouseEvent* event) override;
    void ControlMouseMove(QWidget* control) override;
    void ControlMousePress(QWidget* control) override;
    void SurfaceResized() override;

    // Lifecycle (main_window_lifecycle.cpp).
    void FormCreate();
    void FormShow();
    bool FormClose();
    void Timer1Timer();
    void TimerFirstStartTimer();

    // Runs a handler under the error guard.
    template <class Handler>
    void Guarded(Handler&& handler)
    {
        RunGuarded(hooks_.reportError, std::forward<Handler>(handler));
    }
    void ConnectAction(QAction* action, void (TForm1::*handler)());

    MainWindowHooks hooks_;
    ScreenCursor cursor_;

    bool Closing = false;
    bool activated_ = false;
};

}  // namespace kol
