#pragma once

#include "core/canvas.h"
#include "core/colouring.h"
#include "core/pencil.h"
#include "core/surface.h"
#include "core/undo_ring.h"
#include "core/view.h"
#include "ui/main_window/picture_surface.h"
#include "ui/widgets/screen_cursor.h"
#include "ui/windows/error_report.h"
#include "ui/windows/picture_dialogs.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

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
class ColourIndicator;
class PaletteCircle;
class PalettePanel;
class PaletteSquare;
class PromptPanel;
class TForm2;
class TForm3;
class TFormAbout;
struct FirstReadSettings;
struct OpenedPicture;
struct SecondReadSettings;
struct AllSettings;

// What the main window asks of the outside world, so that tests can stand in
// for the message boxes, the file dialogs and the modal windows.
struct MainWindowHooks {
    // Shows an error; the default is the standard error box.
    ErrorReport reportError;
    // Tells the user why something they asked for was not done (a refused
    // user name); the default is a warning box.
    ErrorReport tellUser;
    // Shows a window modally and gives its result; the default runs exec().
    std::function<int(QDialog&)> runModal;
    // The open and save dialogs; the defaults show them with a preview.
    OpenPictureDialog chooseOpenFile;
    SavePictureDialog chooseSaveFile;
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

    // The secondary windows, created after this one; each may be missing.
    void SetSecondaryWindows(TFormAbout* about, TForm2* palette, TForm3* help);
    TForm2* paletteDialog() const { return form2_; }
    TForm3* helpWindow() const { return form3_; }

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
    // Bottom and left bars, the palette on the right, the floating panels.
    BarPanel* Panel2 = nullptr;
    BarPanel* Panel19 = nullptr;
    PalettePanel* Panel1 = nullptr;
    PromptPanel* PanelPrompt = nullptr;
    ColourIndicator* PanelVD = nullptr;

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
    // Runs for a moment after a full-screen switch: the desktop resizes the
    // window in several steps, and the prompt goes back to its remembered
    // place after each of them.
    QTimer* PromptHold = nullptr;

    // Files and folders.
    QString ProgramFolder;
    QString CurrentFile;
    QStringList PictureList;
    int PictureIndex = -1;
    QString UserName() const;

    // Kept by the application filter.
    bool ShiftHeld = false;
    bool CursorOverPrompt = false;

    // What the tests and the application filter ask about.
    bool activated() const { return activated_; }
    bool closing() const { return Closing; }
    bool settingsApplied() const { return deferredSettingsDone_; }
    bool PencilModeOn() const;
    bool MenuLocked() const;
    bool FullScreenOn() const;
    const Raster& picture() const { return picture_.raster(); }
    Colour selectedColour() const { return picture_.brushColour(); }
    const ViewGeometry& view() const { return view_; }
    const UndoRing& undoRing() const { return undo_; }
    const Pencil& pencil() const { return pencil_; }
    const GestureState& gesture() const { return gesture_; }
    const Surface& windowSurface() const { return surface_; }
    Colour CopiedColor() const { return colouring_.CopiedColor(); }
    // The picture rectangle in screen coordinates.
    QRect PictureRectOnScreen() const;

    // Handlers that other parts of the program call.
    void FormActivate();
    void ActionExitExecute();
    void ActionPencilExecute();
    void ActionUndoExecute();
    void ActionRedoExecute();
    void EndGesture();
    void HideEraserOutline();
    void RemovePreviews();
    void PaintPicture();
    void ClearAndPaintPicture();
    void RecordUndoPicture();
    void SetSelectedColor(Colour c);
    // Replaces the picture (an opening); the selected colour is kept.
    void SetPicture(Raster raster);
    void ActionClearImgExecute();
    void ActionImgBlackExecute();

    // Files (main_window_files.cpp).
    // Opens a picture file, or the template at PictureIndex for an empty path.
    // A failure changes nothing and gives false with the reason.
    bool OpenPicture(const QString& path, QString* error = nullptr);
    void ActionOpenExecute();
    void ActionClearFileExecute();
    // The automatic save; a failure is shown and gives false, and the command
    // that asked for the save stops.
    bool ActionSaveExecute();
    void ActionSaveAsExecute();
    void OpenListPicture();
    void SpeedButton1Click();
    void SpeedButton2Click();

    // The user name (main_window_user.cpp).
    void Label3Click();
    void Edit1Enter();
    void CancelNameEdit();

    // The view (main_window_view.cpp).
    void SpeedButton4Click();
    void SpeedButton3Click();
    void ZoomStep(int direction);
    void FormResize();
    int ZoomLevel() const { return view_.ZoomLevel(); }
    void SetZoomLevel(int level) { view_.SetZoomLevel(level); }
    void SetZoomAtCursor(bool atCursor) { view_.SetZoomAtCursor(atCursor); }

    // The palette (main_window_palette.cpp).
    void Panel3Click(PaletteSquare* square);
    void Shape1MouseDown(PaletteCircle* circle, Qt::MouseButton button, Qt::KeyboardModifiers keys);

    // The prompt (main_window_prompt.cpp).
    void ActionPromptExecute();
    void PromptEnlarge();
    void PromptReduce();
    bool PromptEnlargeShown() const;
    bool PromptReduceShown() const;
    bool PromptShown() const;

    // Full screen, the menu lock and the hidden menu items (main_window_screen.cpp).
    void ActionFullScExecute();
    void ActionMenuLockExecute();
    void Afk1Click();

    // Help and About (main_window_menu.cpp).
    void ActionHelpExecute();
    void ActionAboutExecute();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window from its design (main_window_layout.cpp, _menu.cpp).
    void BuildSurfaceAndBars();
    void BuildTopBar();
    void BuildMenu();
    void BuildTimers();
    void ConnectControls();
    void ConnectPanels();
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
    void ComboBox1Change();
    void ComboBox2Change();
    void TakeFocusFromControls();
    bool ApplyBackgroundRule();
    void RepaintWindow();
    void RaiseIndicator();
    PaletteMarks& paletteMarks();
    void Image3Click();
    void Image4Click();

    // The prompt seen from the picture's side (main_window_prompt.cpp).
    bool IsPromptControl(const QWidget* control) const;
    void PromptMouseMoved();
    void PromptMouseLeft();
    void LoadPromptPicture();

    // Files (main_window_files.cpp).
    bool SaveAsWrite(SaveAsKind kind, const QString& path, QString* error);
    void TakeOpenedPicture(OpenedPicture& opened);
    void ForgetSavedOffsets();
    void StepThroughList(int (*step)(int index, int count));

    // The user name (main_window_user.cpp).
    void Label3MouseEnter();
    void Label3MouseLeave();
    void UnderlineUserName(bool underline);
    void SetUserName(const QString& name);

    // Settings (main_window_settings.cpp).
    void ReadFirstSettingsAndOpen();
    void ApplyFirstSettings(const FirstReadSettings& settings);
    void OpenFirstStartPicture();
    void ReadSecondSettings();
    void ApplySecondSettings(const SecondReadSettings& settings);
    AllSettings CollectSettings() const;
    void WriteSettings();
    void ReportAll(const QStringList& messages);

    // Undo and the clean-up passes (main_window_edit.cpp).
    void ShowUndoState();
    void RunPicturePass(void (*pass)(Raster&));

    // The view's inputs (main_window_view.cpp).
    Point LastMouse() const;
    Size ClientSize() const;
    Size BitmapSize() const;
    void ShowZoomButtons();

    // Full screen (main_window_screen.cpp).
    void KeepFullScreenInPlace();
    void SetMenuLocked(bool locked);

    // Lifecycle (main_window_lifecycle.cpp).
    void FormCreate();
    void FormShow();
    bool FormClose();
    void Timer1Timer();
    void TimerFirstStartTimer();

    // Runs a handler under the error guard.
    template <class Handler> void Guarded(Handler&& handler)
    {
        RunGuarded(guardReport_, std::forward<Handler>(handler));
    }
    template <class Handler> void ConnectAction(QAction* action, Handler handler);
    void ConnectMenuActions();
    // Shows a secondary window modally and gives the keyboard back to the main
    // window afterwards (the secondary windows have no owner to return it to).
    int RunModal(QDialog& dialog);
    template <class Handler> auto GuardedSlot(Handler handler)
    {
        return [this, handler] { Guarded(handler); };
    }

    MainWindowHooks hooks_;
    // The error report of the handlers' guard: the busy cursor goes first.
    ErrorReport guardReport_;
    ScreenCursor cursor_;
    TFormAbout* formAbout_ = nullptr;
    TForm2* form2_ = nullptr;
    TForm3* form3_ = nullptr;

    // The picture (ImageRis; its brush colour is the selected colour), the
    // window surface, the view's boxes and what works on them.
    Canvas picture_;
    Surface surface_;
    ViewGeometry view_;
    Colouring colouring_;
    Pencil pencil_;
    UndoRing undo_;
    GestureState gesture_;

    // The dialogs remember their last file within one run.
    QString lastOpenedFile_;
    QString lastSavedFile_;
    SaveAsKind lastSaveKind_ = SaveAsKind::ColourGif;

    bool Closing = false;
    bool activated_ = false;
    // A picture has been opened: until then the view keeps its design layout.
    bool pictureOpened_ = false;
    // Timer1's one-time part has started, and where it found the window maximized.
    bool deferredSettingsDone_ = false;
    bool maximizedPositionKnown_ = false;
    QPoint maximizedPosition_;
};

} // namespace kol
