#pragma once

#include "core/colour.h"
#include "core/keys_held.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QSlider;

namespace kol {

// Asks the user for a colour, starting from `initial`; nullopt when the user cancels.
// The dialog uses the system colour chooser unless a test or a caller gives another.
using ColourChooser = std::function<std::optional<Colour>(Colour initial, QWidget* parent)>;

// The palette colour dialog "Моя палитра", in which the user composes the colour of a
// palette circle with three sliders (red, green, blue), three decimal edits beside them, a
// six-digit hexadecimal edit (red first) or the system colour chooser ("Выбрать цвет", or a
// left click in the preview circle).
// One instance lives for the whole run; its controls keep their values between calls.
//
// How a palette circle uses it:
//     dialog->SetSliders(start);            // blue, green, red, in that order
//     if (dialog->exec() == QDialog::Accepted) {
//         circle colour = dialog->currentColour();
//         circle hint   = dialog->CircleHint();   // "255,128,0  FF8000"
//     }
// OK ("ОК") turns pure black 0x00000000 into the palette black 0x00010101, because pure
// black is the outline colour at which fills stop. Cancel ("Отмена") and Esc reject.
//
// The dialog reads the keys held that the application event filter keeps (setKeysHeld):
// with its Shift held (pressed while the dialog is shown), moving a slider that has the
// focus moves all three by the same amount. Every showing of the dialog lets that Shift and
// the wheel's Ctrl go.
class PaletteDialog : public QDialog {
    Q_OBJECT
public:
    explicit PaletteDialog(QWidget* parent = nullptr);

    // Sets the blue, green and red sliders, in that order, to the colour's bytes.
    void SetSliders(Colour start);

    // The current colour, red + green * 256 + blue * 65536 of the three sliders.
    Colour currentColour() const { return currentColour_; }
    int redValue() const;
    int greenValue() const;
    int blueValue() const;
    // The text of the hexadecimal edit, e.g. "FF8000".
    QString hexText() const;
    // The hint a palette circle takes after OK: "R,G,B", two spaces, the hexadecimal text.
    QString CircleHint() const;

    // The keys held, kept by the program's event filter; none are held without them.
    void setKeysHeld(KeysHeld* keys) { keys_ = keys; }

    // Replaces the system colour chooser (tests stand in for the user with it).
    void setColourChooser(ColourChooser chooser);

    // "Выбрать цвет": opens the colour chooser on the current colour; a confirmed colour
    // becomes the current colour.
    void ChooseFromSystem();
    // "ОК": pure black becomes 0x00010101, then the dialog closes with Accepted.
    void ConfirmColour();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void BuildControls();
    void SetSlidersFromProgram(Colour colour);
    void TakeSliderLevel(int index);
    void TakeDecimalText(int index);
    void TakeHexText();

    // Red, green, blue.
    QSlider* sliders_[3] = {};
    QLineEdit* decimalEdits_[3] = {};
    QLineEdit* hexEdit_ = nullptr;
    QPushButton* chooserButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* okButton_ = nullptr;

    Colour currentColour_ = kOutlineBlack;
    KeysHeld* keys_ = nullptr;
    bool settingLevels_ = false;
    ColourChooser chooser_;
};

// The system colour chooser (QColorDialog) as a ColourChooser.
std::optional<Colour> SystemColourChooser(Colour initial, QWidget* parent);

} // namespace kol
