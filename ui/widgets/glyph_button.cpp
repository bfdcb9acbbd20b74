/*
 * Swaps the button's icon as it goes down and up, without taking the keyboard focus.
 */
#include "ui/widgets/glyph_button.h"

namespace kol {

// With an empty pressedGlyph both icons come from glyph, so a press changes nothing.
GlyphButton::GlyphButton(const QString& glyph, const QString& pressedGlyph, QWidget* parent)
    : QToolButton(parent), normal_(glyph), pressed_(pressedGlyph.isEmpty() ? glyph : pressedGlyph)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setIcon(normal_);
    connect(this, &QToolButton::pressed, this, [this] { setIcon(pressed_); });
    connect(this, &QToolButton::released, this, [this] { setIcon(normal_); });
}

} // namespace kol
