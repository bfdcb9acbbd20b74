// The settings file: the first read at the first activation, the second at
// Timer1's first tick, and the write at closing.
#include "files/settings.h"

#include "files/ini_file.h"
#include "files/picture_navigation.h"
#include "files/program_folders.h"
#include "ui/main_window/main_window.h"
#include "ui/palette/palette_panel.h"
#include "ui/windows/prompt_panel.h"

#include <QAction>
#include <QComboBox>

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

void TForm1::ReportAll(const QStringList& messages)
{
    if (!messages.isEmpty())
        guardReport_(messages.join(QLatin1Char('\n')));
}

// With a settings file: its values, then the last picture (or the template at
// the stored position). Without one: the first template, or the guest's copy.
void TForm1::ReadFirstSettingsAndOpen()
{
    QStringList errors;
    const std::optional<IniFile> ini = LoadSettings(ProgramFolder, errors);
    if (!ini) {
        ReportAll(errors);
        OpenFirstStartPicture();
        return;
    }
    const FirstReadSettings settings = ReadFirstSettings(*ini, PictureList.size(), &errors);
    ReportAll(errors);
    ApplyFirstSettings(settings);
    const QString templateName = PictureList.value(PictureIndex);
    const QString path = StartPicturePath(ProgramFolder, CurrentFile, templateName);
    if (path.isEmpty() || OpenPicture(path))
        return;
    // The stored picture could not be opened: nothing may stay pointing at
    // it, or the next save would replace it with whatever is on screen.
    CurrentFile.clear();
    const QString fallback = StartPicturePath(ProgramFolder, QString(), templateName);
    if (!fallback.isEmpty() && fallback != path)
        OpenPicture(fallback);
}

void TForm1::ApplyFirstSettings(const FirstReadSettings& settings)
{
    for (int i = 0; i < kPaletteCircles; ++i) {
        Panel1->setCircleColour(i, settings.circleColours[i]);
        Panel1->setCircleHint(i, settings.circleHints[i]);
    }
    ComboBox1->setCurrentIndex(settings.pencilWidthPosition - 1);
    ComboBox2->setCurrentIndex(settings.rubberWidthPosition - 1);
    pencil_.setPencilWidth(WidthAt(ComboBox1->currentIndex()));
    pencil_.setEraserWidth(WidthAt(ComboBox2->currentIndex()));
    NColorFill->setChecked(settings.colourIndicator);
    CurrentFile = settings.currentFile;
    PictureIndex = settings.pictureIndex;
    SetUserName(settings.userName);
    if (settings.windowState == 1)
        setWindowState(windowState() | Qt::WindowMinimized);
    else if (settings.windowState == 2)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::OpenFirstStartPicture()
{
    PictureIndex = 0;
    const QString path =
        FirstStartPicturePath(ProgramFolder, UserName(), PictureList.value(PictureIndex));
    if (!path.isEmpty())
        OpenPicture(path);
}

void TForm1::ReadSecondSettings()
{
    QStringList errors;
    const std::optional<IniFile> ini = LoadSettings(ProgramFolder, errors);
    if (ini)
        ApplySecondSettings(kol::ReadSecondSettings(*ini, &errors));
    ReportAll(errors);
}

void TForm1::ApplySecondSettings(const SecondReadSettings& settings)
{
    if (settings.promptVisible) {
        PanelPrompt->show();
        ActionPrompt->setChecked(true);
    }
    PanelPrompt->setPromptPosition({settings.promptLeft, settings.promptTop});
    if (settings.fullScreen)
        ActionFullScExecute();
    if (settings.menuLocked)
        ActionMenuLockExecute();
    PanelPrompt->RestorePromptPosition();
}

AllSettings TForm1::CollectSettings() const
{
    AllSettings all;
    FirstReadSettings& first = all.first;
    for (int i = 0; i < kPaletteCircles; ++i) {
        first.circleColours[i] = Panel1->circleColour(i);
        first.circleHints[i] = Panel1->circleHint(i);
    }
    first.pencilWidthPosition = ComboBox1->currentIndex() + 1;
    first.rubberWidthPosition = ComboBox2->currentIndex() + 1;
    first.colourIndicator = NColorFill->isChecked();
    first.currentFile = CurrentFile;
    first.pictureIndex = PictureIndex;
    first.userName = UserName();
    first.windowState = StoredWindowState(windowState());
    SecondReadSettings& second = all.second;
    second.promptVisible = PromptShown();
    second.promptLeft = PanelPrompt->x();
    second.promptTop = PanelPrompt->y();
    second.fullScreen = FullScreenOn();
    second.menuLocked = MenuLocked();
    return all;
}

void TForm1::WriteSettings()
{
    QStringList errors;
    WriteSettingsFile(SettingsFilePath(ProgramFolder), CollectSettings(), &errors);
    ReportAll(errors);
}

} // namespace kol
