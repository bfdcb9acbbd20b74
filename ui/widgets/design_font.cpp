/*
 * Builds a font from a design family, a pixel height and a weight; the family names go to Qt as an
 * ordered list, so the second is tried when the first is not installed.
 */
#include "ui/widgets/design_font.h"

#include <QStringList>

namespace kol {

namespace {

QStringList Families(DesignFamily family)
{
    switch (family) {
    case DesignFamily::MsSansSerif:
        return {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")};
    case DesignFamily::Arial:
        return {QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
    case DesignFamily::TimesNewRoman:
        return {QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif")};
    case DesignFamily::CourierNew:
        return {QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono")};
    }
    // Reached only by a value outside the enumerators; the empty list names no family to prefer.
    return {};
}

} // namespace

QFont DesignFont(DesignFamily family, int pixelSize, FontWeight weight)
{
    QFont font;
    font.setFamilies(Families(family));
    font.setPixelSize(pixelSize);
    font.setBold(weight == FontWeight::Bold);
    return font;
}

} // namespace kol
