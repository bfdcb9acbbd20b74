#include "ui/application/application_windows.h"

#include <QApplication>

namespace kol {

ApplicationWindows::ApplicationWindows(MainWindowHooks hooks)
    : main(std::move(hooks)), filter_(main, about, palette, help)
{
    main.SetSecondaryWindows(&about, &palette, &help);
    qApp->installEventFilter(&filter_);
}

ApplicationWindows::~ApplicationWindows()
{
    qApp->removeEventFilter(&filter_);
}

} // namespace kol
