/*
 * Builds the main window in steps, bars and menu before timers, size and FormCreate, after giving
 * unset hooks their defaults.
 */
#include "main_window.h"

#include "window_design.h"

#include <QDialog>
#include <QTimer>

namespace kol {
namespace {

MainWindowHooks WithDefaults(MainWindowHooks hooks, QWidget* window)
{
    if (!hooks.reportError)
        hooks.reportError = CriticalBoxReport(window);
    // Calling an empty std::function throws, so an unset runModal is filled here and callers need
    // no check.
    if (!hooks.runModal)
        hooks.runModal = [](QDialog& dialog) { return dialog.exec(); };
    return hooks;
}

}  // namespace

TForm1::TForm1(MainWindowHooks hooks, QWidget* parent)
    : QMainWindow(parent), hooks_(WithDefaults(std::move(hooks), this))
{
    setWindowTitle(kDesignCaption);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(14);
    setFont(font);
    BuildSurfaceAndBars();
    BuildMenu();
    BuildTimers();
    PlaceAtDesignSize();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::BuildTimers()
{
    Timer1 = new QTimer(this);
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });
    // The first timeout waits for the event loop; start() itself does not run the handler.
    Timer1->start();

    // Not started here; once started it repeats every 500 ms until stopped.
    TimerFirstStart = new QTimer(this);
    TimerFirstStart->setInterval(500);
    connect(TimerFirstStart, &QTimer::timeout, this,
            [this] { Guarded([this] { TimerFirstStartTimer(); }); });
}

void TForm1::SurfaceResized()
{
    PlaceBars();
}

}  // namespace kol
