#pragma once

#include <QIcon>
#include <QToolButton>

namespace kol {

// A flat button of the top bar with a glyph for its normal and, optionally,
// its pressed state; Qt greys the glyph while the button is disabled. A move
// over it goes on to its parents even while it is disabled, so that the
// window always learns that the mouse left the picture.
class GlyphButton : public QToolButton {
    Q_OBJECT
public:
    GlyphButton(const QString& glyph, const QString& pressedGlyph, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    QIcon normal_;
    QIcon pressed_;
};

} // namespace kol
