/*
 * Creates a QApplication from static arguments, which must outlive it, unless the process already
 * has one.
 */
#include "qt_application.h"

#include <QApplication>

namespace kol::bench {

void NeedApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qApp == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

} // namespace kol::bench
