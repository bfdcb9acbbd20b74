// The settings file: the first read at the first activation, the second at
// the settle timer's first tick, and the write at closing.
#include "files/settings.h"

#include "files/ini_file.h"
#include "files/picture_navigation.h"
#include "files/program_folders.h"
#include "ui/main_window/main_window.h"
#include "ui/palette/palette_panel.h"
#include "ui/windows/prompt_panel.h"

#include <QAction>
#include <QComboBox>
#include <QScreen>

namespace kol {
namespace {

// The settings file, or nothing when it is missing or cannot be read (which
// is reported).
std::optional<IniFile> LoadSettings(const QString& programFolder, QStringList& errors)
{
    QString error;
    std::optional<IniFile> ini = IniFile::Load(SettingsFilePath(programFolder), &error);
    if (!ini) {
        errors.append(error);
        return std::nullopt;
    }
    if (!ini->exists())
        return std::nullopt;
    return ini;
}

int StoredWindowState(Qt::WindowStates state)
{
    if (state.testFlag(Qt::WindowMinimized))
        return 1;
    if (state.testFlag(Qt::WindowMaximized) || state.testFlag(Qt::WindowFullScreen))
        return 2;
    return 0;
}

} // namespace

void MainWindow::ReportAll(const QStringList& messages)
{
    if (!messages.isEmpty())
        guardReport_(messages.join(QLatin1Char('\n')));
}

// With a settings file: its values, then the last picture (or the template at
// the stored position). Without one: the first template, or the guest's copy.
void MainWindow::ReadFirstSettingsAndOpen()
{
    QStringList errors;
    const std::optional<IniFile> ini = LoadSettings(session_.programFolder(), errors);
    if (!ini) {
        ReportAll(errors);
        OpenFirstStartPicture();
        return;
    }
    const FirstReadSettings settings =
        ReadFirstSettings(*ini, session_.pictureList().size(), &errors);
    ReportAll(errors);
    ApplyFirstSettings(settings);
    ShowOutcome(session_.OpenAtStart());
}

void MainWindow::ApplyFirstSettings(const FirstReadSettings& settings)
{
    for (int i = 0; i < kPaletteCircles; ++i) {
        bars.palette->setCircleColour(i, settings.circleColours[i]);
        bars.palette->setCircleHint(i, settings.circleHints[i]);
    }
    modes_.SetPencilWidthIndex(settings.pencilWidthPosition - 1);
    modes_.SetEraserWidthIndex(settings.rubberWidthPosition - 1);
    modes_.SetColourHint(settings.colourIndicator);
    session_.RestoreStored(settings.currentFile, settings.pictureIndex,
                           StoredUser(settings.userName));
    ShowUserName();
    if (settings.windowState == 1)
        setWindowState(windowState() | Qt::WindowMinimized);
    else if (settings.windowState == 2)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::OpenFirstStartPicture()
{
    ShowOutcome(session_.OpenAtFirstStart());
}

void MainWindow::ReadSecondSettings()
{
    QStringList errors;
    const std::optional<IniFile> ini = LoadSettings(session_.programFolder(), errors);
    if (ini)
        ApplySecondSettings(kol::ReadSecondSettings(*ini, &errors));
    ReportAll(errors);
}

// The stored place of the prompt, kept on the screens: a file edited by hand (or
// left by a window on a screen that has gone) must not hide the panel far away.
QPoint MainWindow::StoredPromptPlace(const SecondReadSettings& settings) const
{
    const QScreen* display = screen();
    if (!display)
        return {settings.promptLeft, settings.promptTop};
    const QRect desktop = display->virtualGeometry();
    const QRect inClient(clientArea->mapFromGlobal(desktop.topLeft()), desktop.size());
    return PromptPlaceOnScreen({settings.promptLeft, settings.promptTop},
                               overPicture.prompt->size(), inClient);
}

void MainWindow::ApplySecondSettings(const SecondReadSettings& settings)
{
    if (settings.promptVisible) {
        overPicture.prompt->show();
        menus.prompt->setChecked(true);
    }
    overPicture.prompt->setPromptPosition(StoredPromptPlace(settings));
    if (settings.fullScreen)
        ToggleFullScreen();
    if (settings.menuLocked)
        ToggleMenuLock();
    overPicture.prompt->RestorePromptPosition();
}

AllSettings MainWindow::CollectSettings() const
{
    AllSettings all;
    FirstReadSettings& first = all.first;
    for (int i = 0; i < kPaletteCircles; ++i) {
        first.circleColours[i] = bars.palette->circleColour(i);
        first.circleHints[i] = bars.palette->circleHint(i);
    }
    first.pencilWidthPosition = modes_.pencilWidthIndex() + 1;
    first.rubberWidthPosition = modes_.eraserWidthIndex() + 1;
    first.colourIndicator = modes_.colourHint();
    first.currentFile = session_.currentFile();
    first.pictureIndex = session_.pictureIndex();
    first.userName = session_.user().folder;
    first.windowState = StoredWindowState(windowState());
    SecondReadSettings& second = all.second;
    second.promptVisible = PromptShown();
    second.promptLeft = overPicture.prompt->x();
    second.promptTop = overPicture.prompt->y();
    second.fullScreen = modes_.fullScreen();
    second.menuLocked = modes_.menuLocked();
    return all;
}

void MainWindow::WriteSettings()
{
    QStringList errors;
    const QString& programFolder = session_.programFolder();
    const QString path = SettingsFilePath(programFolder);
    QString error;
    if (MayWriteInto(programFolder, ImgFolder(programFolder), path, &error))
        WriteSettingsFile(path, CollectSettings(), &errors);
    else
        errors << error;
    ReportAll(errors);
}

} // namespace kol
