#include "ui/widgets/glyph_button.h"

#include <QEvent>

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

// A disabled button takes every mouse event for itself, so that a click never
// goes through it to what lies below; only its moves are let through.
bool GlyphButton::event(QEvent* event)
{
    if (!isEnabled() && event->type() == QEvent::MouseMove) {
        event->ignore();
        return false;
    }
    return QToolButton::event(event);
}

} // namespace kol
