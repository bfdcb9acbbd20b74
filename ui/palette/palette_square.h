#pragma once

#include "core/colour.h"

#include <QWidget>

namespace kol {

// One of the 18 fixed colour squares of the palette panel. Its colour never changes. A
// marked square has a single-line border, a lowered inner bevel and the caption "X" in its
// font colour; an unmarked one has none of them.
class PaletteSquare : public QWidget {
    Q_OBJECT
public:
    PaletteSquare(Colour colour, Colour fontColour, const QString& hint, QWidget* parent);

    Colour colour() const { return colour_; }
    // The colour of the "X" marker on this square.
    Colour fontColour() const { return fontColour_; }

    // The single-line border, the lowered inner bevel and the caption "X" together.
    void setMarked(bool marked);
    bool marked() const { return borderSingle_ && bevelLowered_ && caption_ == QLatin1String("X"); }

    // The three parts of the mark one by one (the window design shows a bare caption).
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    bool borderSingle() const { return borderSingle_; }
    bool bevelLowered() const { return bevelLowered_; }

signals:
    // A left click: the button went down and came up over the square.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Colour colour_;
    Colour fontColour_;
    QString caption_;
    bool borderSingle_ = false;
    bool bevelLowered_ = false;
};

} // namespace kol
