/*
 * Maps each template kind to its word in the picture list, its file extension and its need for
 * pure black and white.
 */
#include "template_kind.h"

namespace kol {

std::optional<TemplateKind> ParseTemplateKind(const QString& word)
{
    // Words match exactly, case included: "BMP8" reaches the final nullopt.
    if (word == QLatin1String("bmp8"))
        return TemplateKind::GreyBmp8;
    if (word == QLatin1String("bmp1"))
        return TemplateKind::MonoBmp1;
    if (word == QLatin1String("bmp24"))
        return TemplateKind::ColourBmp24;
    if (word == QLatin1String("gif"))
        return TemplateKind::Gif;
    return std::nullopt;
}

QString TemplateExtension(TemplateKind kind)
{
    return kind == TemplateKind::Gif ? QStringLiteral("gif") : QStringLiteral("bmp");
}

bool KeepsPureBlackAndWhite(TemplateKind kind)
{
    return kind == TemplateKind::MonoBmp1 || kind == TemplateKind::ColourBmp24;
}

} // namespace kol
