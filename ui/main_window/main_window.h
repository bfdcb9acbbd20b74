#pragma once

#include "core/canvas.h"
#include "core/gesture_controller.h"
#include "core/surface.h"
#include "core/undo_ring.h"
#include "core/view.h"
#include "core/window_modes.h"
#include "session/picture_session.h"
#include "ui/main_window/picture_surface.h"
#include "ui/main_window/window_regions.h"
#include "ui/widgets/screen_cursor.h"
#include "ui/windows/error_report.h"
#include "ui/windows/gallery_thumbnails.h"
#include "ui/windows/picture_dialogs.h"

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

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

// The main window, a view over the picture session (the pictures, their files
// and the picture being coloured) and the window's modes. Its handlers are
// short: they turn Qt's events into calls of the session, the core (the
// gesture controller, view, undo) and files (the settings), and show what
// came of them. They are split by concern across the files of
// ui/main_window/, one each.
class MainWindow : public QMainWindow, private SurfaceEvents, private GestureHost {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowHooks hooks = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The secondary windows, created after this one; each may be missing.
    void SetSecondaryWindows(AboutWindow* about, PaletteDialog* palette, HelpWindow* help);

    // The window's widgets, region by region, for the application filter and
    // the tests, which give them their input as the desktop does.
    WindowRegions regions() const { return {clientArea, topBar, bars, overPicture, menus, timers}; }
    // The pictures, the picture being coloured and its undo ring, the user.
    const PictureSession& session() const { return session_; }
    // The window's modes; a change made there is shown at once.
    WindowModes& modes() { return modes_; }
    const ViewGeometry& view() const { return view_; }
    const GestureController& gestures() const { return gestures_; }
    const Surface& windowSurface() const { return surface_; }
    // The picture rectangle in screen coordinates.
    QRect PictureRectOnScreen() const;

    // Where the window is in its start: the first activation has run, and
    // the settle timer's one-time part.
    bool activated() const { return state_.activated; }
    bool settingsApplied() const { return state_.settled; }

    // Commands of the window that its widgets and keys do not give alone.
    // Opens a picture file, or the template at the list place for an empty
    // path. A failure changes nothing and gives false with the reason.
    bool OpenPicture(const QString& path, QString* error = nullptr);
    // Goes to the picture at a place of the list, as previous and next do.
    void GoToPicture(int index);
    // Waits for every write on a thread of its own, and shows the failures;
    // when the write of the picture left at a step failed, that picture
    // comes back.
    void FinishBackgroundWrites();
    void SetSelectedColor(Colour c);
    // Shift let go: the eraser outline goes.
    void HideEraserOutline();
    // The zoom of the buttons and the wheel (view.cpp): in from fit, one
    // step further in (direction 1) or out (0) while zoomed, back to fit;
    // at the cursor when the wheel asks for it.
    void ZoomIn();
    void ZoomStep(int direction);
    void ReturnToFit();
    void SetZoomAtCursor(bool atCursor) { view_.SetZoomAtCursor(atCursor); }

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

    // The commands of the menus, the buttons and the keys.
    void Exit();
    void Undo();
    void Redo();
    // The two clean-up commands: every colour to white, or every colour to
    // outline black (edit.cpp).
    void ClearColours();
    void ColoursToBlack();
    // Files (files.cpp).
    void OpenFromDialog();
    void ReloadUncoloured();
    // The automatic save; a failure is shown and gives false, and the command
    // that asked for the save stops.
    bool Save();
    void SaveAs();
    void PreviousPicture();
    void NextPicture();
    // "Мои картинки": the gallery of the list, and the picture chosen in it
    // opened as previous and next open theirs (gallery.cpp).
    void ShowGallery();
    // A colouring page found elsewhere made a template, and the picture
    // printed (pages.cpp, printing.cpp).
    void AddPicture();
    void Print();
    // The user name (user.cpp): the list of the children's names, and the
    // edit box of a new one.
    void ShowNameChoice();
    void StartNameEdit();
    void AcceptNameEdit();
    void TakeUserName(const QString& typed);
    void CancelNameEdit();
    // The palette (palette.cpp).
    void SelectSquare(PaletteSquare* square);
    void ChooseCircle(PaletteCircle* circle, Qt::MouseButton button, Qt::KeyboardModifiers keys);
    // The prompt (prompt.cpp).
    void TogglePrompt();
    bool PromptShown() const;
    // The hidden menu items (screen.cpp).
    void PrepareFileMenu();
    // Help and About (menu.cpp).
    void ShowHelp();
    void ShowAbout();

    // The window's regions (window_regions.h), named as a table of contents.
    // The client area carries all the others; "window client coordinates"
    // are its coordinates.
    PictureSurface* clientArea = nullptr;
    TopBar topBar;
    Bars bars;
    OverPicture overPicture;
    Menus menus;
    Timers timers;

    // Painting (paint.cpp).
    void PaintPicture() override;
    void ClearAndPaintPicture();
    void RecordUndoPicture() override;
    void EndGesture();
    void Relayout();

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
    // What a command of the session did, shown: the picture it opened or
    // brought back, the undo state, the failures on the way. Gives whether
    // the command was done; WithReason also shows why it was not.
    bool ShowOutcome(const SessionOutcome& outcome);
    bool ShowOutcomeWithReason(const SessionOutcome& outcome);
    void ShowSessionPicture();
    // The automatic save without its error box; the failure's message in *error.
    bool SaveQuietly(QString* error);
    void StepThroughList(int (*step)(int index, int count));
    void ForgetSavedOffsets();
    std::vector<GalleryEntry> GalleryEntries() const;
    bool ShowsListPicture(int index) const;
    std::optional<QImage> ChoosePage(const PageSource& source, std::optional<double>* dotsPerInch);
    void OpenNewTemplate(const QString& path);
    SessionHooks SessionHooksOfWindow();
    void ReportEndedWrites();

    // The user name (user.cpp).
    void UnderlineUserName(bool underline);
    void CloseNameEdit();
    void ShowUserName();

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
    void RunFirstActivation();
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

    // The pictures and their files; the picture being coloured (its brush
    // colour is the selected colour) and its undo ring are the session's.
    PictureSession session_;
    Canvas& picture_;
    UndoRing& undo_;
    // The window surface, the view's boxes and what works on them.
    Surface surface_;
    ViewGeometry view_;
    GestureController gestures_;

    WindowModes modes_;
    FileDialogMemory dialogs_;
    WindowState state_;
};

} // namespace kol
