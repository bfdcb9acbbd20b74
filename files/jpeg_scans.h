#pragma once

#include <cstddef>
#include <cstdint>

// How many scans a progressive JPEG may have. Every scan is one more pass of
// the decoder over the whole picture, so the work grows with scans times
// pixels: a file of a few hundred kilobytes with 499 scans of 8192 x 8192
// takes half a minute. Real pictures have ten scans or fewer.
namespace kol {

// Any picture may have this many scans.
inline constexpr int kMaxJpegScans = 100;
// The largest picture may have this many; in between the bound falls with the
// number of pixels, so that scans times pixels stays below the work of this
// many passes over the largest picture.
inline constexpr int kMaxJpegScansOfTheLargestPicture = 32;

// The most scans a picture of `pixels` pixels may have.
int MaxJpegScans(std::int64_t pixels);

// The number of scans in JPEG data, counted by walking its markers and
// skipping the coded data of each scan, without decoding anything. Counting
// stops at the end of the picture or of the data.
int CountJpegScans(const unsigned char* data, std::size_t size);

} // namespace kol
