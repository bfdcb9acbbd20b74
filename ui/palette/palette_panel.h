#pragma once

#include "core/colour.h"
#include "core/colouring.h"
// The signals carry squares and circles: connecting to them needs the complete types.
#include "ui/palette/palette_circle.h"
#include "ui/palette/palette_square.h"

#include <QWidget>

#include <array>

class QLabel;

namespace kol {

class SvgPicture;

// The palette panel at the right edge of the main window, 253 px wide: a stretched
// background picture, 18 fixed colour squares, six palette circles (the user's own colours,
// top to bottom) and the circle mark ("X" over the selected circle).
//
// The panel shows the marks; the main window runs the selection itself:
//  - squareClicked(square): pencil mode off, then ClearPaletteMarks(), MarkSquare(square),
//    and the selected colour becomes square->colour();
//  - circlePressed(circle, button, modifiers): pencil mode off; the right button opens the
//    colour dialog (starting from the selected colour when the circle is white or Shift is
//    held, else from the circle's colour) and on OK sets the circle's colour and hint; then
//    for the left button and after OK: MarkCircle(circle) and the selected colour becomes
//    circle->colour(). The middle button does nothing more.
//  - a pick from the picture (Colouring::PickColor) searches and marks the entries
//    through the PaletteMarks interface, which the panel implements.
class PalettePanel : public QWidget, public PaletteMarks {
    Q_OBJECT
public:
    static constexpr int kWidth = 253;

    explicit PalettePanel(QWidget* parent = nullptr);

    // The squares in the order in which a pick looks for its colour (red, orange, yellow,
    // green, blue, dark blue, violet, pink, ..., red-orange, brown).
    PaletteSquare* square(int index) const { return squares_.at(index); }
    // The circles top to bottom, index 0 ... 5.
    PaletteCircle* circle(int index) const { return circles_.at(index); }
    QLabel* circleMark() const { return circleMark_; }

    // Hides the circle mark, unmarks every circle (pen width 1) and every square.
    void ClearPaletteMarks() override;
    // Entries 0..17 are the squares in search order, 18..23 the circles top to bottom.
    Colour EntryColour(int index) const override;
    // A square gets its mark (MarkSquare), a circle becomes the marked circle (MarkCircle).
    void MarkEntry(int index) override;
    // Marks one square (border, lowered bevel, "X"); the other marks are left as they are.
    void MarkSquare(PaletteSquare* square);
    // Makes the circle the marked entry: every other circle unmarked with pen 1, the circle
    // mark centred over the circle in the font colour its colour asks for, the circle marked
    // with pen 2, every square unmarked.
    void MarkCircle(PaletteCircle* circle);
    // Circle colours and hints, index 0 ... 5, for the settings file.
    Colour circleColour(int index) const;
    void setCircleColour(int index, Colour colour);
    QString circleHint(int index) const;
    void setCircleHint(int index, const QString& hint);

signals:
    void squareClicked(kol::PaletteSquare* square);
    void circlePressed(kol::PaletteCircle* circle, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers);
    // A click on, or a mouse move over, the background picture.
    void backgroundClicked();
    void backgroundMouseMoved();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildSquares();
    void BuildCircles();
    void BuildCircleMark();

    SvgPicture* background_ = nullptr;
    std::array<PaletteSquare*, kSquareCount> squares_{};
    std::array<PaletteCircle*, kCircleCount> circles_{};
    QLabel* circleMark_ = nullptr;
};

// The font colour of the circle mark over a circle of colour c: white when R + G + B < 300 and no
// byte exceeds 200, black otherwise.
Colour CircleMarkColour(Colour c);

} // namespace kol
