/*
 * Turns what is typed into the colour edits into characters, texts and levels, without touching a
 * widget. Two filters pass, translate or refuse a single character, while the other functions read
 * or build whole texts. Unreadable text comes back as nullopt, but a decimal number out of range
 * is replaced by the nearer bound. No state is kept between calls.
 */
#include "ui/palette/palette_dialog_rules.h"

namespace kol {

namespace {

// False when nothing follows `from`, so neither an empty text nor a lone minus sign counts as a
// number.
bool AllDigits(const QString& text, qsizetype from)
{
    if (from >= text.size())
        return false;
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return false;
    }
    return true;
}

// A whole number written with an optional minus sign and digits only. A number too long
// for 64 bits is still a number: its sign tells which way it is out of range.
std::optional<long long> ReadDecimal(const QString& text)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (!AllDigits(text, negative ? 1 : 0))
        return std::nullopt;
    bool ok = false;
    const long long n = text.toLongLong(&ok);
    if (ok)
        return n;
    // Only digits got this far, so the conversion failed by overflow. -1 and 256 lie just outside
    // 0..255, which is enough for FixDecimalText to choose a bound.
    return negative ? -1 : 256;
}

int HexValue(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

} // namespace

std::optional<QChar> DecimalEditChar(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c;
    return std::nullopt;
}

std::optional<QChar> HexEditChar(QChar c)
{
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.toUpper();
    // Folding to lower case lets one label serve both cases of a letter.
    switch (c.toLower().unicode()) {
    case u'ф':
        return QLatin1Char('A');
    case u'и':
        return QLatin1Char('B');
    case u'с':
        return QLatin1Char('C');
    case u'в':
        return QLatin1Char('D');
    case u'у':
        return QLatin1Char('E');
    case u'а':
        return QLatin1Char('F');
    default:
        break;
    }
    if (HexValue(c) >= 0)
        return c;
    return std::nullopt;
}

DecimalEditFix FixDecimalText(const QString& text)
{
    if (text.isEmpty())
        return {QStringLiteral("0"), DecimalCaret::StartSelectAll, 0};
    const std::optional<long long> n = ReadDecimal(text);
    if (!n)
        return {text, DecimalCaret::Keep, std::nullopt};
    if (*n < 0)
        return {QStringLiteral("0"), DecimalCaret::StartSelectAll, 0};
    if (*n >= 256)
        return {QStringLiteral("255"), DecimalCaret::AfterThird, 255};
    // The text stays as typed: "007" is still "007" while the value is 7.
    return {text, DecimalCaret::Keep, static_cast<int>(*n)};
}

std::optional<std::array<int, 3>> ParseHexColour(const QString& text)
{
    if (text.size() != 6)
        return std::nullopt;
    std::array<int, 3> levels{};
    for (int i = 0; i < 3; ++i) {
        const int high = HexValue(text[2 * i]);
        const int low = HexValue(text[2 * i + 1]);
        // HexValue also gives -1 for lower-case letters, so "ff8000" is refused while "FF8000"
        // gives 255, 128, 0.
        if (high < 0 || low < 0)
            return std::nullopt;
        levels[i] = high * 16 + low;
    }
    return levels;
}

QString HexColourText(int red, int green, int blue)
{
    // Zero padding keeps dark reds at six digits: 0, 128, 255 adds up to 33023 and is written
    // "0080FF".
    return QStringLiteral("%1")
        .arg(red * 65536 + green * 256 + blue, 6, 16, QLatin1Char('0'))
        .toUpper();
}

QString FormatCircleHint(int red, int green, int blue, const QString& hexText)
{
    return QStringLiteral("%1,%2,%3  %4").arg(red).arg(green).arg(blue).arg(hexText);
}

} // namespace kol
