#include "command_line.h"
#include "files/leftover_temporaries.h"
#include "files/program_folders.h"
#include "ui/application/application_windows.h"
#include "ui/application/interface_language.h"
#include "ui/application/one_program_per_folder.h"
#include "ui/widgets/design_palette.h"

#include <QApplication>
#include <QIcon>

// The program folder is the current directory at start; the program reads no
// environment of its own beyond the desktop's language, and of arguments only
// --lang, --help and --version.
int main(int argc, char* argv[])
{
    kol::NameTheProgram();
    // The texts in one language, read once for the terminal's answers and
    // the windows alike.
    kol::InterfaceTexts texts;
    kol::ChooseLanguageAndAnswer(argc, argv, texts);
    // The design is laid out in device pixels and the picture is painted one
    // raster pixel per screen pixel: a desktop's larger text size (Xft.dpi,
    // QT_FONT_DPI) makes texts larger but does not scale the window. A scale
    // the user asks Qt for on purpose (QT_SCALE_FACTOR) still applies.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ui/icon.svg")));
    // The design's colours whatever the desktop's theme, so that its coloured
    // texts stay readable.
    kol::UseDesignPalette();
    texts.Install();
    kol::RefuseUnknownArguments(app);
    // A second start on the same folder shows the running program's window
    // and ends. The claim outlives the windows, so the folder stays held
    // until the last picture is written.
    const QString programFolder = kol::CurrentProgramFolder();
    kol::OneProgramPerFolder claim(programFolder);
    switch (claim.Claim()) {
    case kol::OneProgramPerFolder::Start::HandedOver:
        return 0;
    case kol::OneProgramPerFolder::Start::OtherSilent:
        kol::TellFolderIsBusy(programFolder);
        return 1;
    case kol::OneProgramPerFolder::Start::HoldsFolder:
        // No other program writes here now: what temporary files are found
        // were left by one that was killed.
        kol::RemoveLeftoverTemporaries(programFolder);
        break;
    case kol::OneProgramPerFolder::Start::NoLock:
        break;
    }
    kol::ApplicationWindows windows;
    claim.RaiseOnRequest(windows.main);
    windows.main.show();
    return QApplication::exec();
}
