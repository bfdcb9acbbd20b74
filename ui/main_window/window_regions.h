#pragma once

#include "files/picture_saving.h"

#include <QPoint>
#include <QString>
#include <QStringList>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QToolButton;

namespace kol {

class BarPanel;
class ClickLabel;
class ColourIndicator;
class PalettePanel;
class PictureSurface;
class PromptPanel;

// The main window's parts, region by region. The window builds them and keeps
// them for its whole life; the pointers are owned by Qt's parent chain.

// The top bar, left to right.
struct TopBar {
    BarPanel* panel = nullptr;
    QToolButton* previous = nullptr;
    QToolButton* next = nullptr;
    QLabel* nameCaption = nullptr; // "Имя:"
    ClickLabel* userName = nullptr;
    // Takes the user name's place while the name is being edited.
    QLineEdit* nameEdit = nullptr;
    // Opens "Мои картинки", the gallery of every picture; it works while the
    // menu is locked.
    QToolButton* gallery = nullptr;
    // Undo and redo for a child who cannot read the menu; enabled exactly
    // when their actions are.
    QToolButton* undo = nullptr;
    QToolButton* redo = nullptr;
    // The two mode labels and the two width lists show only in pencil mode.
    ClickLabel* pencilLabel = nullptr;
    ClickLabel* eraserLabel = nullptr;
    QComboBox* pencilWidths = nullptr;
    QComboBox* eraserWidths = nullptr;
    // Exactly one of the two shows: zoom out while zoomed, zoom in at fit.
    QToolButton* zoomOut = nullptr;
    QToolButton* zoomIn = nullptr;
};

// The other edges of the picture area: the plain bars below and to the left,
// the palette at the right.
struct Bars {
    BarPanel* bottom = nullptr;
    BarPanel* left = nullptr;
    PalettePanel* palette = nullptr;
};

// What floats over the picture.
struct OverPicture {
    PromptPanel* prompt = nullptr;
    // Follows the cursor and shows the colour a click would give.
    ColourIndicator* indicator = nullptr;
};

// The menus and their actions, in menu order.
struct Menus {
    QMenu* fileMenu = nullptr;
    QMenu* historyMenu = nullptr;
    QMenu* optionsMenu = nullptr;
    QMenu* helpMenu = nullptr;

    QAction* open = nullptr;
    QAction* gallery = nullptr;
    QAction* addPicture = nullptr;
    QAction* save = nullptr;
    QAction* saveAs = nullptr;
    QAction* print = nullptr;
    QAction* reloadUncoloured = nullptr;
    // The heading and separator of the two clean-up commands, which show only
    // when the File menu opens with Shift held.
    QAction* hiddenHeading = nullptr;
    QAction* hiddenSeparator = nullptr;
    QAction* clearColours = nullptr;
    QAction* coloursToBlack = nullptr;
    QAction* exit = nullptr;

    QAction* undo = nullptr;
    QAction* redo = nullptr;

    QAction* pencilMode = nullptr;
    // Whether the colour indicator may show.
    QAction* colourHint = nullptr;
    QAction* fullScreen = nullptr;
    // The lock itself lives on the window with its Ctrl+M, so that the
    // shortcut works while the menu item is hidden; the item only triggers it.
    QAction* menuLock = nullptr;
    QAction* menuLockItem = nullptr;
    // Shown instead of the lock item while the menu is locked.
    QAction* unlockHint = nullptr;

    QAction* prompt = nullptr;
    QAction* help = nullptr;
    QAction* about = nullptr;
};

struct Timers {
    // Settles the window after the start: its first tick reads the second
    // part of the settings, later ticks keep a full-screen window in place.
    QTimer* settle = nullptr;
    // Paints the colour indicator a moment after the window is shown.
    QTimer* indicatorDelay = nullptr;
    // Runs for a moment after a full-screen switch: the desktop resizes the
    // window in several steps, and the prompt goes back to its remembered
    // place after each of them.
    QTimer* promptHold = nullptr;
};

// The program folder, the picture being coloured and the template list.
struct Files {
    QString programFolder;
    QString currentFile;
    QStringList pictureList;
    int pictureIndex = -1;
};

// The regions as others reach them (MainWindow::regions()).
struct WindowRegions {
    PictureSurface* clientArea;
    const TopBar& topBar;
    const Bars& bars;
    const OverPicture& overPicture;
    const Menus& menus;
    const Timers& timers;
};

// The open and save dialogs remember their last file within one run.
struct FileDialogMemory {
    QString lastOpened;
    QString lastSaved;
    SaveAsKind lastKind = SaveAsKind::ColourGif;
    // The colouring page added last.
    QString lastPageSource;
};

// Where the window is in its life.
struct WindowState {
    bool closing = false;
    bool activated = false;
    // A picture has been opened: until then the view keeps its design layout.
    bool pictureOpened = false;
    // The settle timer's one-time part has run.
    bool settled = false;
    // Where the settle timer holds a full-screen window: where it first
    // found it.
    bool fullScreenPositionKnown = false;
    QPoint fullScreenPosition;
};

} // namespace kol
