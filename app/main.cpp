#include "command_line.h"
#include "ui/application/application_windows.h"
#include "ui/widgets/design_palette.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

// The program folder is the current directory at start; the program reads no
// environment of its own, and of arguments only --help and --version.
int main(int argc, char* argv[])
{
    kol::NameTheProgram();
    // Qt's texts in Russian, read once for the terminal's answers and the
    // windows alike.
    QTranslator qtTexts;
    kol::LoadQtTexts(qtTexts);
    kol::AnswerOnTerminal(argc, argv, qtTexts);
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
    if (!qtTexts.isEmpty())
        QApplication::installTranslator(&qtTexts);
    kol::RefuseUnknownArguments(app);
    kol::ApplicationWindows windows;
    windows.main.show();
    return QApplication::exec();
}
