#pragma once

#include <QChar>
#include <QString>

#include <array>
#include <optional>

namespace kol {

// The text rules of the palette colour dialog's edits, apart from the widgets.

// What a decimal edit accepts: the digits 0..9; nothing else.
std::optional<QChar> DecimalEditChar(QChar c);

// What the hexadecimal edit accepts: 0..9 and A..F. A lower-case a..f becomes upper case,
// and a Cyrillic letter on the same key of the Russian layout becomes that key's Latin
// letter, in both cases (Ф A, И B, С C, В D, У E, А F).
std::optional<QChar> HexEditChar(QChar c);

// Where the caret goes after a decimal edit's text was corrected.
enum class DecimalCaret {
    Keep,           // the text was fine and stays as it is
    StartSelectAll, // "0" for an empty or negative text: caret at the start, all selected
    AfterThird,     // "255" for a number of 256 or more: caret after the third character
};

// The change rule of a decimal edit: the text to show, the caret, and the slider value
// (none when the text cannot be read as a number; then nothing changes).
struct DecimalEditFix {
    QString text;
    DecimalCaret caret = DecimalCaret::Keep;
    std::optional<int> value;
};
DecimalEditFix FixDecimalText(const QString& text);

// Red, green and blue of a six-digit upper-case hexadecimal text "RRGGBB"; none when the
// text is not exactly six such digits.
std::optional<std::array<int, 3>> ParseHexColour(const QString& text);

// "RRGGBB" in upper case for the three levels.
QString HexColourText(int red, int green, int blue);

// The hint of a palette circle: "R,G,B", two spaces, the hexadecimal text.
QString FormatCircleHint(int red, int green, int blue, const QString& hexText);

} // namespace kol
