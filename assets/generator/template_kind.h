#pragma once

#include <QString>

#include <optional>

namespace kol {

// How a template is delivered. The opening of the program treats them
// differently: GIF and 8-bit BMP templates are made black and white (every
// pixel that is not exactly white becomes black), so their anti-aliased grey
// lines are fine; 1-bit and 24-bit BMP templates are taken over as they are,
// so they must hold nothing but pure black and pure white.
enum class TemplateKind {
    GreyBmp8,
    MonoBmp1,
    ColourBmp24,
    Gif,
};

// The kind's name in the picture list: "bmp8", "bmp1", "bmp24" or "gif".
std::optional<TemplateKind> ParseTemplateKind(const QString& word);

// "bmp" or "gif", without the dot.
QString TemplateExtension(TemplateKind kind);

// True for the kinds that the opening takes over unchanged.
bool KeepsPureBlackAndWhite(TemplateKind kind);

} // namespace kol
