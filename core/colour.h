#pragma once

#include <cstdint>

namespace kol {

// A colour as the whole program speaks of it: 0x00BBGGRR, red in the low byte.
// Colours are compared for exact equality, never with a tolerance.
using Colour = std::uint32_t;

// The only colour that stops a fill; it draws the outlines of a picture.
inline constexpr Colour kOutlineBlack = 0x00000000;
// The black of the palette: looks black, but an area filled with it stays an area.
inline constexpr Colour kPaletteBlack = 0x00010101;
inline constexpr Colour kWhite = 0x00FFFFFF;
// The one-pixel frame drawn around the picture on the window.
inline constexpr Colour kFrameGrey = 0x00808080;
// The selected colour when the program starts.
inline constexpr Colour kStartColour = 0x00008000;
// What a read outside a raster or outside the window surface gives back.
inline constexpr Colour kNoColour = 0xFFFFFFFF;

constexpr int RedOf(Colour c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Colour c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Colour c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr Colour MakeColour(int r, int g, int b)
{
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// Rasters store pixels as 0xFFRRGGBB, the layout the screen paints from
// (the same as a 32-bit RGB image of Qt), so that painting copies words
// without converting them. Conversion happens only at the edge.
using Pixel = std::uint32_t;

inline constexpr Pixel kOpaque = 0xFF000000;

constexpr Pixel ToPixel(Colour c)
{
    return kOpaque | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

constexpr Colour ToColour(Pixel p)
{
    return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

inline constexpr Pixel kOutlinePixel = ToPixel(kOutlineBlack);

} // namespace kol
