#pragma once

#include <QIcon>
#include <QSvgRenderer>
#include <QWidget>

namespace kol {

// An SVG resource drawn at one size as an icon (a button's glyph); a null icon when the
// resource does not exist.
QIcon SvgIcon(const QString& resource, QSize size);

// A picture control that shows one SVG resource. A resource that does not exist simply
// shows nothing, so the windows work before their artwork is there.
class SvgPicture : public QWidget {
    Q_OBJECT
public:
    enum class Fit {
        Stretch,         // fills the whole control (a bar's background)
        KeepProportions, // as large as fits, proportions kept, centred (an icon)
    };

    SvgPicture(const QString& resource, Fit fit, QWidget* parent = nullptr);

    bool hasPicture() const { return renderer_.isValid(); }

signals:
    // A left click on the picture (press and release over it).
    void clicked();
    // The mouse moved over the picture, with or without a button held.
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QSvgRenderer renderer_;
};

} // namespace kol
