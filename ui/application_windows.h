#pragma once

#include "about_window.h"
#include "app_message_filter.h"
#include "help_window.h"
#include "main_window.h"
#include "palette_dialog.h"

namespace kol {

// The program's windows, created in the program's order (the main window,
// About, the palette dialog, help), with the application filter installed
// on the running QApplication while they live.
class ApplicationWindows {
public:
    explicit ApplicationWindows(MainWindowHooks hooks = {});
    ~ApplicationWindows();
    ApplicationWindows(const ApplicationWindows&) = delete;
    ApplicationWindows& operator=(const ApplicationWindows&) = delete;

    TForm1 main;
    TFormAbout about;
    TForm2 palette;
    TForm3 help;

private:
    AppMessageFilter filter_;
};

} // namespace kol
