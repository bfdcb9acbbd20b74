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

// The hint of a circle that was never given a colour.
inline const char* const kCircleDefaultHint = "Кликнуть правой кнопкой для выбора палитры";

// The palette panel Panel1 at the right edge of the main window, 253 px wide: a stretched
// background picture (Image4), 18 fixed colour squares, six palette circles Shape1..Shape6
// and the circle mark LabelP ("X" over the selected circle).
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

    // The squares in the palette's search order: Panel3 ... Panel18, Panel21, Panel22.
    PaletteSquare* square(int index) const { return squares_.at(index); }
    // Shape1 ... Shape6 for index 0 ... 5.
    PaletteCircle* circle(int index) const { return circles_.at(index); }
    QLabel* LabelP() const { return labelP_; }

    // Hides LabelP, gives every circle Tag 0 and pen width 1, unmarks every square.
    void ClearPaletteMarks() override;
    // Entries 0..17 are the squares in search order, 18..23 the circles Shape1..Shape6.
    Colour EntryColour(int index) const override;
    // A square gets its mark (MarkSquare), a circle becomes the marked circle (MarkCircle).
    void MarkEntry(int index) override;
    // Marks one square (border, lowered bevel, "X"); the other marks are left as they are.
    void MarkSquare(PaletteSquare* square);
    // Makes the circle the marked entry: every circle to Tag 0 and pen 1, LabelP centred
    // over the circle in the font colour its colour asks for, the circle to Tag 1 and pen 2,
    // every square unmarked.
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
    // A click on, or a mouse move over, the background picture Image4.
    void backgroundClicked();
    void backgroundMouseMoved();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildSquares();
    void BuildCircles();
    void BuildLabelP();

    SvgPicture* image4_ = nullptr;
    std::array<PaletteSquare*, kSquareCount> squares_{};
    std::array<PaletteCircle*, kCircleCount> circles_{};
    QLabel* labelP_ = nullptr;
};

// The font colour of LabelP over a circle of colour c: white when R + G + B < 300 and no
// byte exceeds 200, black otherwise.
Colour LabelPFontColour(Colour c);

} // namespace kol
