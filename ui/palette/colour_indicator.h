#pragma once

#include "core/colour.h"
#include "core/raster.h"

#include <QTimer>
#include <QWidget>

#include <functional>

namespace kol {

// The picture of the cursor colour indicator, 10 x 14: a white cap over a body outlined in
// outline black. The body starts magenta and takes the selected colour.
Raster IndicatorPicture();

// The cursor colour indicator: a white panel exactly the size of its picture, whose black
// pixels are transparent so the panel's white shows through. It is a child of the main
// window's client widget, hidden until the cursor rests over the picture.
//
// The application event filter calls HideAndStop() when the pointer leaves
// the main window, and on every mouse move:
//  - HideAndStop() when the cursor is left of, above or below the picture;
//  - otherwise FollowCursor(cursor, moved), with the cursor in screen coordinates and
//    `moved` true when it differs from the position at the previous mouse move.
// The rest timer (100 ms) then fires ShowAfterRest(), which shows the panel when the condition
// given to setShowWhen() holds (the main window passes the state of its "Подсказывать цвет "
// item).
class ColourIndicator : public QWidget {
    Q_OBJECT
public:
    explicit ColourIndicator(QWidget* parent);

    // Paints the body of the picture in the colour: a border fill from (5, 8) over the
    // fixed shape that stops at outline black, so the cap stays white.
    void ShowIndicatorColor(Colour colour);
    const Raster& picture() const { return picture_; }

    void FollowCursor(QPoint globalCursor, bool cursorMoved);
    void HideAndStop();
    void ShowAfterRest();

    // Decides at each tick whether the indicator may be shown; without one it always may.
    void setShowWhen(std::function<bool()> showWhen) { showWhen_ = std::move(showWhen); }
    QTimer* restTimer() { return &restTimer_; }

private:
    Raster picture_;
    QWidget* image_ = nullptr;
    QTimer restTimer_;
    std::function<bool()> showWhen_;
};

} // namespace kol
