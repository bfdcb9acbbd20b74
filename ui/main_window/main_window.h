#pragma once

#include "core/canvas.h"
#include "core/gesture_controller.h"
#include "core/surface.h"
#include "core/undo_ring.h"
#include "core/view.h"
#include "core/window_modes.h"
#include "files/background_writes.h"
#include "files/left_picture.h"
#include "ui/main_window/picture_surface.h"
#include "ui/main_window/window_regions.h"
#include "ui/widgets/screen_cursor.h"
#include "ui/windows/error_report.h"
#include "ui/windows/picture_dialogs.h"

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QDialog;

namespace kol {

class AboutWindow;
class HelpWindow;
class PaletteCircle;
class PaletteDialog;
class PaletteSquare;
class PageSource;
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
    // A closing whose picture could not be saved: true closes without saving;
    // the default is an error box with "Закрыть без сохранения" and "Отмена".
    GoOnQuestion closeWithoutSaving;
    // Shows a window modally and gives its result; the default runs exec().
    std::function<int(QDialog&)> runModal;
    // The open and save dialogs; the defaults show them with a preview.
    OpenPictureDialog chooseOpenFile;
    SavePictureDialog chooseSaveFile;
    // The choice of a colouring page to add; the default shows a file dialog.
    OpenPictureDialog choosePageSource;
};

// The main window. It owns the program's state and keeps its handlers short:
// they delegate to the core (the gesture controller, view, undo) and to files
// (opening, saving, settings). The handlers are split by concern across the
// files of ui/main_window/, one each.
class MainWindow : public QMainWindow, private SurfaceEvents, private GestureHost {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowHooks hooks = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The secondary windows, created after this one; each may be missing.
    void SetSecondaryWindows(AboutWindow* about, PaletteDialog* palette, HelpWindow* help);
    PaletteDialog* paletteDialog() const { return paletteDialog_; }
    HelpWindow* helpWindow() const { return helpWindow_; }

    // The window's regions (window_regions.h). The client area carries all
    // the others; "window client coordinates" are its coordinates.
    PictureSurface* clientArea = nullptr;
    TopBar topBar;
    Bars bars;
    OverPicture overPicture;
    Menus menus;
    Timers timers;
    Files files;

    // What the tests and the application filter ask about.
    QString UserName() const;
    bool activated() const { return state_.activated; }
    bool closing() const { return state_.closing; }
    bool settingsApplied() const { return state_.settled; }
    // The window's modes; a change made there is shown at once.
    WindowModes& modes() { return modes_; }
    const Raster& picture() const { return picture_.raster(); }
    Colour selectedColour() const { return picture_.brushColour(); }
    const ViewGeometry& view() const { return view_; }
    const UndoRing& undoRing() const { return undo_; }
    const GestureController& gestures() const { return gestures_; }
    const Surface& windowSurface() const { return surface_; }
    // The picture rectangle in screen coordinates.
    QRect PictureRectOnScreen() const;

    // Commands that other parts of the program call.
    void RunFirstActivation();
    void Exit();
    void Undo();
    void Redo();
    void EndGesture();
    void HideEraserOutline();
    void PaintPicture() override;
    void ClearAndPaintPicture();
    void RecordUndoPicture() override;
    void SetSelectedColor(Colour c);
    // Replaces the picture (an opening); the selected colour is kept.
    void SetPicture(Raster raster);
    // The two clean-up commands: every colour to white, or every colour to
    // outline black (edit.cpp).
    void ClearColours();
    void ColoursToBlack();

    // Files (files.cpp).
    // Opens a picture file, or the template at files.pictureIndex for an empty
    // path. A failure changes nothing and gives false with the reason.
    bool OpenPicture(const QString& path, QString* error = nullptr);
    // Waits for the background writes of path (of all files when empty), as
    // a later save, an opening of the same file and closing do, and shows the
    // failure of any of them in the error box; when the write of the picture
    // left at a step failed, the window goes back to that picture.
    void FinishBackgroundWrites(const QString& path = QString());
    void OpenFromDialog();
    void ReloadUncoloured();
    // The automatic save; a failure is shown and gives false, and the command
    // that asked for the save stops.
    bool Save();
    void SaveAs();
    void OpenListPicture();
    void PreviousPicture();
    void NextPicture();

    // A colouring page found elsewhere made a template, and the picture
    // printed (pages.cpp, printing.cpp).
    void AddPicture();
    void Print();

    // The user name (user.cpp).
    void StartNameEdit();
    void AcceptNameEdit();
    void CancelNameEdit();

    // The view (view.cpp).
    void ZoomIn();
    void ReturnToFit();
    void ZoomStep(int direction);
    void Relayout();
    int ZoomLevel() const { return view_.ZoomLevel(); }
    void SetZoomLevel(int level) { view_.SetZoomLevel(level); }
    void SetZoomAtCursor(bool atCursor) { view_.SetZoomAtCursor(atCursor); }

    // The palette (palette.cpp).
    void SelectSquare(PaletteSquare* square);
    void ChooseCircle(PaletteCircle* circle, Qt::MouseButton button, Qt::KeyboardModifiers keys);

    // The prompt (prompt.cpp).
    void TogglePrompt();
    void PromptEnlarge();
    void PromptReduce();
    bool PromptEnlargeShown() const;
    bool PromptReduceShown() const;
    bool PromptShown() const;

    // The hidden menu items (screen.cpp).
    void PrepareFileMenu();

    // Help and About (menu.cpp).
    void ShowHelp();
    void ShowAbout();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window from its design (layout.cpp, menu.cpp).
    void BuildSurfaceAndBars();
    void BuildTopBar();
    void TrackHoverOverBars();
    void BuildMenu();
    void BuildTimers();
    void ConnectControls();
    void ConnectPanels();
    void ConnectUndoButtons();
    void PlaceBars();
    void PlaceUserNameAndButtons();
    void PlaceAtDesignSize();

    // SurfaceEvents: the client area's mouse.
    void SurfaceMouseDown(QMouseEvent* event) override;
    void SurfaceMouseMove(QMouseEvent* event) override;
    void SurfaceMouseUp(QMouseEvent* event) override;
    void ControlMouseMove(QWidget* control) override;
    void ControlMousePress(QWidget* control) override;
    void SurfaceResized() override;

    // GestureHost (and the ColouringHost it extends).
    void SetCursor(Cursor cursor) override;
    void Refresh() override;
    void ShowIndicatorColor(Colour c) override;
    void ApplyBackgroundRule() override;
    PaletteMarks& paletteMarks() override;

    // Gestures (gestures.cpp): the mouse handed on to the gesture controller.
    void TakeFocusFromControls();
    void RepaintWindow();
    void RaiseIndicator();

    // The prompt seen from the picture's side (prompt.cpp).
    bool IsPromptControl(const QWidget* control) const;
    void PromptMouseMoved();
    void PromptMouseLeft();
    void LoadPromptPicture();

    // Files (files.cpp).
    // The automatic save without its error box; the failure's message in *error.
    bool SaveQuietly(QString* error);
    // Whether an opening starts the undo history afresh or adds the opened
    // picture to it, so that an undo gives back the picture shown before.
    enum class UndoHistory { kFresh, kContinued };
    bool OpenPictureThen(const QString& path, QString* error,
                         const std::function<void()>& beforeTaking,
                         UndoHistory history = UndoHistory::kFresh);
    bool OpenListPictureThen(const std::function<void()>& beforeTaking);
    bool SaveAsWrite(SaveAsKind kind, const QString& path, QString* error);
    void TakeOpenedPicture(OpenedPicture& opened, UndoHistory history);
    void ShowPicture(Raster picture, const QString& caption, const QString& currentFile);
    void ForgetSavedOffsets();
    void StepThroughList(int (*step)(int index, int count));
    std::optional<QImage> ChoosePage(const PageSource& source, std::optional<double>* dotsPerInch);
    void OpenNewTemplate(const QString& path);

    // The writes on threads of their own, and the picture left at a step
    // (background_saves.cpp). The automatic save of the picture being left
    // for another one is written on a thread of its own (see
    // BackgroundWrites), the picture kept in left_ meanwhile. Every command
    // but a further step that changes the picture or its files settles the
    // picture left first and stops when the window went back to it.
    bool PrepareBackgroundSave(QString* target);
    void StartBackgroundSave(const QString& target, const QString& currentFile,
                             std::shared_ptr<const Raster> picture);
    void WriteWorkingCopyInBackground();
    void StartBackgroundWrite(const QString& path, BackgroundWrites::Write write);
    void ReportEndedWrites();
    void LeavePicture(const QString& colouredCopy, int pictureIndex);
    void KeepLeftPicture(const QString& colouredCopy, int pictureIndex);
    bool SettleLeftPicture(QString* error);
    bool SettleLeftPictureOrSay();
    void GoBackToLeftPicture();

    // The user name (user.cpp).
    void UnderlineUserName(bool underline);
    void CloseNameEdit();
    void SetUserName(const QString& name);

    // Settings (settings.cpp).
    void ReadFirstSettingsAndOpen();
    void ApplyFirstSettings(const FirstReadSettings& settings);
    void OpenFirstStartPicture();
    void ReadSecondSettings();
    void ApplySecondSettings(const SecondReadSettings& settings);
    QPoint StoredPromptPlace(const SecondReadSettings& settings) const;
    AllSettings CollectSettings() const;
    void WriteSettings();
    void ReportAll(const QStringList& messages);

    // Undo and the clean-up passes (edit.cpp).
    void ShowUndoState();
    void RestoreFromUndoRing(void (UndoRing::*step)(Raster&));
    void FitRestoredPicture();
    void RunPicturePass(void (*pass)(Raster&));

    // The view's inputs (view.cpp).
    Point LastMouse() const;
    Size ClientSize() const;
    Size BitmapSize() const;
    void ShowZoomButtons();

    // The modes shown in the widgets (modes.cpp), and the commands that
    // change them.
    void ShowMode(WindowMode changed);
    void ShowPencilMode();
    void ShowWidths();
    void ShowMenuLock();
    void ShowFullScreen();
    void TogglePencilMode() override;
    bool PencilModeOn() const { return modes_.PencilOn(); }
    void ChoosePencilWidth(int index);
    void ChooseEraserWidth(int index);
    void ToggleFullScreen();
    void ToggleMenuLock();

    // Full screen (screen.cpp).
    void KeepFullScreenInPlace();

    // Lifecycle (lifecycle.cpp).
    void ReadProgramFolder();
    void RestartIndicatorDelay();
    bool PrepareToClose();
    void Settle();
    void PaintIndicatorAfterShow();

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
    AboutWindow* aboutWindow_ = nullptr;
    PaletteDialog* paletteDialog_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;

    // The picture (its brush colour is the selected colour), the window
    // surface, the view's boxes and what works on them.
    Canvas picture_;
    Surface surface_;
    ViewGeometry view_;
    GestureController gestures_;
    UndoRing undo_;

    WindowModes modes_;
    FileDialogMemory dialogs_;
    WindowState state_;
    // The picture left at the last step while its coloured copy is written.
    std::optional<LeftPicture> left_;
    // Last, so that it is destroyed first: its destructor waits for every
    // write, while the window can still take the news of their end.
    BackgroundWrites backgroundWrites_;
};

} // namespace kol
