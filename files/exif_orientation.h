#pragma once

#include "core/raster.h"

#include <cstddef>

// The orientation a camera or phone records in a JPEG's EXIF data (tag
// 0x0112): the rows are stored as the sensor saw them, and the tag says how
// to turn them so that the picture shows upright. The values are the tag's.
namespace kol {

enum class ExifOrientation {
    kUpright = 1,
    kMirrored = 2,           // left and right swapped
    kUpsideDown = 3,         // turned by 180 degrees
    kMirroredUpsideDown = 4, // top and bottom swapped
    kTransposed = 5,         // rows and columns swapped
    kTurnedLeft = 6,         // shows upright when turned 90 degrees clockwise
    kTransverse = 7,         // rows and columns swapped across the other diagonal
    kTurnedRight = 8,        // shows upright when turned 90 degrees anticlockwise
};

// The orientation held by the body of a JPEG APP1 segment (the bytes after
// its length, starting "Exif\0\0"), in either TIFF byte order. Anything else,
// a damaged segment or a value outside 1..8 reads as upright.
ExifOrientation ExifOrientationOf(const unsigned char* segment, std::size_t size);

// The stored picture turned as the orientation says; for kTransposed and the
// later values the width and height swap. Throws std::bad_alloc when the
// second raster does not fit.
Raster TurnedUpright(const Raster& stored, ExifOrientation orientation);

} // namespace kol
