#pragma once

#include "core/raster.h"

#include <QImage>

// Conversions between Qt images and the picture raster. The raster stores
// 0xFFRRGGBB words, the layout of QImage::Format_RGB32, so these are copies
// without per-channel work.
namespace kol {

// A deep copy of the raster as an RGB32 image.
QImage ToQImage(const Raster& raster);

// An RGB32 image that reads the raster's own memory without copying it. It is
// valid only while the raster lives and keeps its size; writing to it detaches.
QImage RasterView(const Raster& raster);
// The same for lent pixels, valid while the loan is out.
QImage RasterView(const RasterLoan& pixels);

// Any image as a raster. Images with transparency are drawn over white, the
// way a picture drawn on a fresh white bitmap looks; the top byte of every
// stored pixel is 0xFF. A null image gives an empty raster.
Raster ToRaster(const QImage& image);

} // namespace kol
