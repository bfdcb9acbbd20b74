#pragma once

#include "core/canvas.h"
#include "core/colouring.h"
#include "core/pencil.h"
#include "core/surface.h"
#include "core/undo_ring.h"
#include "core/view.h"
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

// The state of the gesture in progress on the picture, besides what the
// pencil and the colour copy keep.
struct GestureState {
    // The gesture changed, or may have changed, the picture: the release
    // records an undo snapshot.
    bool PictureTouched = false;
    bool Panning = false;
    // The cursor at the previous move, measured from the window's outer
    // top-left corner; -1 for none, so that a new pan never jumps.
    int PanLastX = -1;
    int PanLastY = -1;
    // The window point of the last move over the surface: the zoom's anchor.
    int LastMouseX = 0;
    int LastMouseY = 0;
};

// The main window. It owns the program's state and keeps its handlers short:
// they delegate to the core (colouring, pencil, view, undo) and to files
// (opening, saving, settings). The handlers are split by concern across the
// main_window_*.cpp files.
class TForm1 : public QMainWindow, private SurfaceEvents, private ColouringHost {
    Q_OBJECT
public:
    explicit TForm1(MainWindowHooks hooks = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The client area ("window client coordinates" are its coordinates).
    PictureSurface* ClientArea = nullptr;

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

    // What the tests and the application filter ask about.
    bool activated() const { return activated_; }
    bool closing() const { return Closing; }
    bool PencilModeOn() const;
    const Raster& picture() const { return picture_.raster(); }
    Colour selectedColour() const { return picture_.brushColour(); }
    const ViewGeometry& view() const { return view_; }
    const UndoRing& undoRing() const { return undo_; }
    const Pencil& pencil() const { return pencil_; }
    const GestureState& gesture() const { return gesture_; }
    const Surface& windowSurface() const { return surface_; }
    Colour CopiedColor() const { return colouring_.CopiedColor(); }

    // Handlers that other parts of the program call.
    void FormActivate();
    void ActionExitExecute();
    void ActionPencilExecute();
    void ActionUndoExecute();
    void ActionRedoExecute();
    void EndGesture();
    void HideEraserOutline();
    void PaintPicture();
    void ClearAndPaintPicture();
    void RecordUndoPicture();
    void SetSelectedColor(Colour c);
    // Replaces the picture (an opening); the selected colour is kept.
    void SetPicture(Raster raster);
    void ActionClearImgExecute();
    void ActionImgBlackExecute();

    // The view (main_window_view.cpp).
    void SpeedButton4Click();
    void SpeedButton3Click();
    void ZoomStep(int direction);
    void FormResize();
    int ZoomLevel() const { return view_.ZoomLevel(); }
    void SetZoomLevel(int level) { view_.SetZoomLevel(level); }
    void SetZoomAtCursor(bool atCursor) { view_.SetZoomAtCursor(atCursor); }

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
    void ConnectControls();
    void PlaceBars();
    void PlaceAtDesignSize();

    // SurfaceEvents: the client area's mouse.
    void SurfaceMouseDown(QMouseEvent* event) override;
    void SurfaceMouseMove(QMouseEvent* event) override;
    void SurfaceMouseUp(QMouseEvent* event) override;
    void ControlMouseMove(QWidget* control) override;
    void ControlMousePress(QWidget* control) override;
    void SurfaceResized() override;

    // ColouringHost.
    void SetCursor(Cursor cursor) override;
    void Refresh() override;
    void ShowIndicatorColor(Colour c) override;

    // Gestures (main_window_gestures.cpp).
    void FormMouseDown(Qt::MouseButton button, Modifiers keys, Point p);
    void FormMouseMove(Modifiers keys, Point p, QPoint globalCursor);
    void FormMouseUp(Qt::MouseButton button, Modifiers keys, Point p);
    void PanMove(QPoint outerCursor);
    void CancelNameEdit();
    void ComboBox1Change();
    void ComboBox2Change();
    bool ApplyBackgroundRule();
    void RepaintWindow();
    void RaiseIndicator();
    PaletteMarks& paletteMarks();
    void Image3Click();

    // The prompt panel seen from the picture's side (main_window_prompt.cpp).
    bool IsPromptControl(const QWidget* control) const;
    void PromptMouseMoved();
    void PromptMouseLeft();

    // Undo and the clean-up passes (main_window_edit.cpp).
    void ShowUndoState();
    void RunPicturePass(void (*pass)(Raster&));

    // The view's inputs (main_window_view.cpp).
    Point LastMouse() const;
    Size ClientSize() const;
    Size BitmapSize() const;
    void ShowZoomButtons();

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
        RunGuarded(guardReport_, std::forward<Handler>(handler));
    }
    void ConnectAction(QAction* action, void (TForm1::*handler)());

    MainWindowHooks hooks_;
    // The error report of the handlers' guard: the busy cursor goes first.
    ErrorReport guardReport_;
    ScreenCursor cursor_;

    // The picture (ImageRis; its brush colour is the selected colour), the
    // window surface, the view's boxes and what works on them.
    Canvas picture_;
    Surface surface_;
    ViewGeometry view_;
    Colouring colouring_;
    Pencil pencil_;
    UndoRing undo_;
    GestureState gesture_;

    bool Closing = false;
    bool activated_ = false;
    // A picture has been opened: until then the view keeps its design layout.
    bool pictureOpened_ = false;
};

}  // namespace kol
