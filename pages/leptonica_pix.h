#pragma once

#include <QImage>

#include <memory>

// Leptonica's picture type, as its headers declare it, so that our headers
// need not include the whole of Leptonica.
struct Pix;

namespace kol {

struct PixRelease {
    void operator()(Pix* pix) const;
};

// A Leptonica picture that is destroyed with its owner.
using PixPtr = std::unique_ptr<Pix, PixRelease>;

// The image as 8-bit grey by how much each pixel looks like ink: half way
// between its luminance (ITU-R BT.601 weights) and its darkest channel,
// made lighter by its colourfulness, so that lines of black or grey stay
// dark while the colours of an already coloured page, however dark, read as
// paper. Where the edge of a line is mixed with a colour, the darkest
// channel is mostly the line's own grey, so a thin line between colours
// keeps its ink. Transparent parts are laid over white paper.
PixPtr InkGreyPixOf(const QImage& image);

// A 1-bit picture (1 = black) as a two-colour image: index 0 white, 1 black.
QImage MonoImageOf(Pix* pix);

// The two-colour image made by MonoImageOf, back as a 1-bit picture.
PixPtr PixOfMono(const QImage& mono);

} // namespace kol
