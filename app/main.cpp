#include "ui/application_windows.h"
#include "ui/window_design.h"

#include <QApplication>
#include <QIcon>

// The program folder is the current directory at start; the program reads no
// arguments and no environment of its own.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(kol::kProgramTitle);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ui/icon.svg")));
    kol::ApplicationWindows windows;
    windows.main.show();
    return QApplication::exec();
}
