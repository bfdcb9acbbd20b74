#pragma once

#include <QFont>

namespace kol {

// The typefaces the window design names. They do not exist on most Linux desktops, so each
// asks for the design's family first and falls back to a DejaVu family of similar metrics.
enum class DesignFamily {
    MsSansSerif,   // "MS Sans Serif", falls back to DejaVu Sans
    Arial,         // "Arial", falls back to DejaVu Sans
    TimesNewRoman, // "Times New Roman", falls back to DejaVu Serif
    CourierNew,    // "Courier New", falls back to DejaVu Sans Mono
};

enum class FontWeight { Normal, Bold };

// A font of the design family at an exact pixel height (the design gives heights in pixels).
QFont DesignFont(DesignFamily family, int pixelSize, FontWeight weight = FontWeight::Normal);

} // namespace kol
