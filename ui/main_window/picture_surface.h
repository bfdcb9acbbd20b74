#pragma once

#include <QWidget>

namespace kol {

class Raster;

// What the window surface hands on: its mouse events in its own (client)
// coordinates and the moments it needs the picture painted.
class SurfaceEvents {
public:
    virtual void SurfaceMouseDown(QMouseEvent* event) = 0;
    virtual void SurfaceMouseMove(QMouseEvent* event) = 0;
    virtual void SurfaceMouseUp(QMouseEvent* event) = 0;
    // A mouse event over one of the surface's child controls that reached the
    // surface (pressed buttons keep moves on the widget they were pressed on).
    virtual void ControlMouseMove(QWidget* control) = 0;
    virtual void ControlMousePress(QWidget* control) = 0;
    virtual void SurfaceResized() = 0;

protected:
    ~SurfaceEvents() = default;
};

// The main window's client area: it shows the window surface raster as it
// is (a 32-bit RGB image over the raster's own buffer, no conversion) and
// carries the bars and floating panels as its children.
class PictureSurface : public QWidget {
    Q_OBJECT
public:
    PictureSurface(SurfaceEvents& events, QWidget* parent = nullptr);

    // The raster shown; it must stay alive and keep the widget's size.
    void SetRaster(const Raster* raster) { raster_ = raster; }
    // A modal window took the mouse while a button was held: the release of
    // the press will not come here.
    void ForgetPress() { pressedHere_ = false; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* ControlAt(QMouseEvent* event) const;

    SurfaceEvents& events_;
    const Raster* raster_ = nullptr;
    // The press that started on the surface itself; releases of presses made on
    // a child control arrive here too and are not the surface's.
    bool pressedHere_ = false;
};

} // namespace kol
