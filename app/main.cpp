#include "ui/application/application_windows.h"
#include "ui/main_window/window_design.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The program folder is the current directory at start; the program reads no
// arguments and no environment of its own.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(kol::kProgramTitle);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ui/icon.svg")));
    // Every text of the program is Russian, so Qt's own dialogs are too.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    kol::ApplicationWindows windows;
    windows.main.show();
    return QApplication::exec();
}
