#pragma once

#include "colour.h"
#include "geometry.h"

namespace kol {

// What is drawn into the picture for a moment and taken out again (the
// eraser outline, the rubber band of a straight line). They invert the pixels
// under them, so the colour a pixel shows while they are there is not the
// picture's own.
class PicturePreviews {
public:
    virtual ~PicturePreviews() = default;

    // The picture's own colour at a pixel, as it is under the previews;
    // kNoColour outside the picture.
    virtual Colour OwnColour(Point pixel) = 0;
};

} // namespace kol
