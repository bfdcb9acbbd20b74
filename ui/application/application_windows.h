#pragma once

#include "ui/application/app_message_filter.h"
#include "ui/application/modal_windows_stay_up.h"
#include "ui/main_window/main_window.h"
#include "ui/palette/palette_dialog.h"
#include "ui/windows/about_window.h"
#include "ui/windows/help_window.h"

namespace kol {

// The program's windows, created in the program's order (the main window,
// About, the palette dialog, help), with the application filter and the
// watch that keeps modal windows from staying minimised installed on the
// running QApplication while they live.
class ApplicationWindows {
public:
    explicit ApplicationWindows(MainWindowHooks hooks = {});
    ~ApplicationWindows();
    ApplicationWindows(const ApplicationWindows&) = delete;
    ApplicationWindows& operator=(const ApplicationWindows&) = delete;

    MainWindow main;
    AboutWindow about;
    PaletteDialog palette;
    HelpWindow help;

private:
    AppMessageFilter filter_;
    ModalWindowsStayUp modalWatch_;
};

} // namespace kol
