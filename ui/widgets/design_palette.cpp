/*
 * Builds a palette from fixed colours and installs it for the whole application. Each role is
 * first given one colour for all widget states, then the text roles are greyed for disabled
 * widgets.
 */
#include "ui/widgets/design_palette.h"

#include <QApplication>

namespace kol {

QPalette DesignPalette()
{
    const QColor face(240, 240, 240);
    const QColor greyText(109, 109, 109);
    QPalette palette;
    // QPalette::All writes the Active, Inactive and Disabled groups at once, so a window keeps its
    // colours when it loses the focus.
    const auto set = [&palette](QPalette::ColorRole role, const QColor& colour) {
        palette.setColor(QPalette::All, role, colour);
    };
    set(QPalette::Window, face);
    set(QPalette::WindowText, Qt::black);
    set(QPalette::Base, Qt::white);
    set(QPalette::AlternateBase, QColor(245, 245, 245));
    set(QPalette::Text, Qt::black);
    set(QPalette::PlaceholderText, greyText);
    set(QPalette::Button, face);
    set(QPalette::ButtonText, Qt::black);
    set(QPalette::BrightText, Qt::white);
    set(QPalette::Light, Qt::white);
    set(QPalette::Midlight, QColor(227, 227, 227));
    set(QPalette::Mid, QColor(160, 160, 160));
    set(QPalette::Dark, QColor(160, 160, 160));
    set(QPalette::Shadow, QColor(105, 105, 105));
    set(QPalette::Highlight, QColor(0, 120, 215));
    set(QPalette::HighlightedText, Qt::white);
    set(QPalette::Link, Qt::blue);
    set(QPalette::LinkVisited, QColor(128, 0, 128));
    set(QPalette::ToolTipBase, QColor(255, 255, 225));
    set(QPalette::ToolTipText, Qt::black);
    // Must come after the calls above: they put black into the Disabled group too, and would
    // overwrite this grey, leaving disabled texts looking enabled.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, greyText);
    return palette;
}

void UseDesignPalette()
{
    QApplication::setPalette(DesignPalette());
}

} // namespace kol
