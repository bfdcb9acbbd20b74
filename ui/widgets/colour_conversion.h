#pragma once

#include "core/colour.h"

#include <QColor>

namespace kol {

// A program colour (0x00BBGGRR) as a Qt colour, and back.
inline QColor QColorOf(Colour c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

inline Colour ColourOf(const QColor& c)
{
    return MakeColour(c.red(), c.green(), c.blue());
}

} // namespace kol
