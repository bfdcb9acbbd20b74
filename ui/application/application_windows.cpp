/*
 * Connects the windows to each other and puts two event filters on the running application, which
 * must exist before construction.
 */
#include "ui/application/application_windows.h"

#include "files/program_folders.h"

#include <QApplication>

namespace kol {

ApplicationWindows::ApplicationWindows(MainWindowHooks hooks)
    : main(std::move(hooks)), help(CurrentProgramFolder()), filter_(main, about, palette, help)
{
    main.SetSecondaryWindows(&about, &palette, &help);
    palette.setKeysHeld(&main.modes().keys());
    qApp->installEventFilter(&filter_);
    // Qt runs the latest installed filter first, so modalWatch_ sees events before filter_.
    qApp->installEventFilter(&modalWatch_);
}

ApplicationWindows::~ApplicationWindows()
{
    qApp->removeEventFilter(&modalWatch_);
    qApp->removeEventFilter(&filter_);
}

} // namespace kol
