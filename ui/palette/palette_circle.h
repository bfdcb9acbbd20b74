#pragma once

#include "core/colour.h"

#include <QWidget>

namespace kol {

// One of the six palette circles, the user's own colours: a circle in the control's square,
// outlined in maroon 0x00000080, filled with the circle's colour (its brush colour). The
// selected circle is marked and has a pen 2 px wide, the others a pen 1 px wide.
// The hint is kept as the settings store it and shown as the control's tool tip; the hint
// of a circle never given a colour is stored in Russian and shown translated.
class PaletteCircle : public QWidget {
    Q_OBJECT
public:
    explicit PaletteCircle(QWidget* parent);

    Colour colour() const { return colour_; }
    void setColour(Colour colour);

    bool marked() const { return marked_; }
    void setMarked(bool marked) { marked_ = marked; }
    int penWidth() const { return penWidth_; }
    void setPenWidth(int width);

    QString hint() const { return hint_; }
    void setHint(const QString& hint);

signals:
    // Any mouse button went down over the circle, with the keys held at that moment.
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Colour colour_ = kWhite;
    bool marked_ = false;
    int penWidth_ = 1;
    QString hint_;
};

} // namespace kol
