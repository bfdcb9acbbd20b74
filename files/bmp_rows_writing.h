#pragma once

#include "core/colour.h"

// A picture written as a 24-bit BMP straight into an open file, a few rows
// at a time: a 4096 x 4096 picture is never held as a 48 MB file in memory.
// The file is the one Qt writes for the picture (a 40-byte header, rows
// stored bottom row first), and every reader of BMP reads it.
namespace kol {

// Writes the BMP of the width x height pixels (stored layout, rows of width
// pixels) into fd; gives 0 or the errno of the failure.
int WriteBmpRows(int fd, const Pixel* pixels, int width, int height);

} // namespace kol
