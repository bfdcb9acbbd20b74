#pragma once

#include <QObject>
#include <QPoint>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace kol {

class AboutWindow;
class HelpWindow;
class MainWindow;
class PaletteDialog;

// The application-wide filter: it sees every event before its receiver and
// never stops one. It keeps the Shift and Ctrl keys held in the window's
// modes for the rest of the program, makes Esc leave pencil mode and close
// the help window, moves the colour indicator with the cursor and turns wheel
// notches into zoom steps of the picture or of the prompt.
//
// One user action reaches the filter several times: a key press goes to the
// window, then to the focused widget and on to its parents; a wheel turn goes
// to the window, to the widget under the cursor and on to its parents. What
// must happen once (the Esc toggle, a zoom step) is done only at the first
// widget that receives the event; the key and cursor tracking may repeat.
//
// Popup menus and the file, colour and message dialogs keep their Esc and
// their wheel: while one of them is active, Esc leaves pencil mode on and the
// wheel zooms nothing. The program's own windows (About, help, the palette
// dialog) are no such windows; the filter's rules for them stand.
class AppMessageFilter : public QObject {
    Q_OBJECT
public:
    AppMessageFilter(MainWindow& main, AboutWindow& about, PaletteDialog& palette, HelpWindow& help,
                     QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MouseMove(const QMouseEvent& event);
    void KeyDown(QObject* watched, const QKeyEvent& event);
    void KeyUp(const QKeyEvent& event);
    bool FirstKeyReceiver(QObject* watched, const QKeyEvent& event);
    void Wheel(QObject* watched, const QWheelEvent& event);
    void ForwardNotch();
    void BackNotch(bool ctrl);
    bool ForeignLoopActive() const;

    MainWindow& main_;
    AboutWindow& about_;
    PaletteDialog& palette_;
    HelpWindow& help_;
    QPoint lastCursor_;
    // The key press being delivered to a widget and its parents; only the
    // address is kept, to recognise the same event further up.
    const QKeyEvent* travellingPress_ = nullptr;
};

} // namespace kol
