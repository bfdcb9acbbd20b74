#pragma once

#include <QIcon>
#include <QToolButton>

namespace kol {

// A flat button of the top bar with a glyph for its normal and, optionally,
// its pressed state.
class GlyphButton : public QToolButton {
    Q_OBJECT
public:
    GlyphButton(const QString& glyph, const QString& pressedGlyph, QWidget* parent = nullptr);

private:
    QIcon normal_;
    QIcon pressed_;
};

} // namespace kol
