#pragma once

#include "core/colour.h"
#include "files/ini_file.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>

// The one list of settings keys in ProgramFolder/Img/sys.ini, read at two
// moments of the start and written whole at closing. The window fills and
// applies these plain structs; values that are missing take the defaults
// below. Both reads run only when the file exists (IniFile::exists()).
namespace kol {

inline const QString kGuestUserName = QStringLiteral("Гость");
// The hint of a circle that was never given a colour, as sys.ini stores it;
// the window shows its translation.
inline constexpr char kDefaultCircleHintText[] =
    QT_TRANSLATE_NOOP("kol::PaletteCircle", "Кликнуть правой кнопкой для выбора палитры");
inline const QString kDefaultCircleHint = QString::fromUtf8(kDefaultCircleHintText);
inline constexpr int kPaletteCircles = 6;
// The pencil and eraser width lists have 16 entries: "1" .. "11", "17", "23", "35", "53", "71".
inline constexpr int kWidthListEntries = 16;

// Read at the first activation, in the order C1..C6, C1_hint..C6_hint,
// PencilWidth, RubberWidth, NColorFill, File, Nfile, Name, State.
struct FirstReadSettings {
    std::array<Colour, kPaletteCircles> circleColours{kWhite, kWhite, kWhite,
                                                      kWhite, kWhite, kWhite};
    std::array<QString, kPaletteCircles> circleHints{kDefaultCircleHint, kDefaultCircleHint,
                                                     kDefaultCircleHint, kDefaultCircleHint,
                                                     kDefaultCircleHint, kDefaultCircleHint};
    // 1-based positions in the width lists (PencilWidth=12 selects "17").
    int pencilWidthPosition = 1;
    int rubberWidthPosition = 1;
    // The menu item "Подсказывать цвет " is ticked.
    bool colourIndicator = true;
    // File: the picture last coloured, opened at start when it exists.
    QString currentFile;
    // Nfile: the place in the template list, within 0 .. pictureCount - 1.
    int pictureIndex = 0;
    QString userName = kGuestUserName;
    // 0 normal, 1 minimized, 2 maximized.
    int windowState = 0;
};

// Read at the first tick of the window's settle timer: PanelPromptVisible,
// PanelPromptLeft, PanelPromptTop, FullScreen, MenuHide.
struct SecondReadSettings {
    bool promptVisible = false;
    int promptLeft = 12;
    int promptTop = 12;
    bool fullScreen = false;
    bool menuLocked = false;
};

struct AllSettings {
    FirstReadSettings first;
    SecondReadSettings second;
};

// The language of the texts a parent asked for ("en"), or nothing: the key
// Language in a section of its own, [INTERFACE], which the program reads and
// never writes, so that a file of the original program stays as it was.
QString ReadInterfaceLanguage(const IniFile& ini);

// The first read. A number that is not a whole number adds a message naming
// the key and the value to *errors and that key takes its default; the other
// keys are read as usual. Out-of-range values take the default: Nfile outside
// 0 .. pictureCount - 1, a width position outside 1 .. 16, a State outside
// 0 .. 2. A Name that the name edit would refuse (see IsAcceptableUserName:
// no single folder, a control character anywhere, longer than the edit
// takes) is "Гость"; the name "Img" becomes "Img2" as when it is typed.
FirstReadSettings ReadFirstSettings(const IniFile& ini, int pictureCount,
                                    QStringList* errors = nullptr);

// The second read, with the same handling of numbers that are not whole.
SecondReadSettings ReadSecondSettings(const IniFile& ini, QStringList* errors = nullptr);

// Sets every key in the closing order (File, Nfile, C1..C6, C1_hint..C6_hint,
// State, Name, FullScreen, PanelPromptVisible, PanelPromptLeft,
// PanelPromptTop, PencilWidth, RubberWidth, NColorFill, MenuHide), so a new
// file has its sections in the order FILE, COLOR, WINDOW, MODE.
// A value with a line break keeps its old line and adds a message to
// *errors; the other keys are set all the same. A value Windows-1251 cannot
// hold is stored in a file that becomes UTF-8 (IniFile).
void StoreSettings(IniFile& ini, const AllSettings& settings, QStringList* errors = nullptr);

// Loads the file at path (keeping its other lines), stores every key and
// writes it back in one piece. Returns false when the file could not be
// read or written (the Img folder missing, say), with the message in *errors.
bool WriteSettingsFile(const QString& path, const AllSettings& settings,
                       QStringList* errors = nullptr);

} // namespace kol
