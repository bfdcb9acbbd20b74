#pragma once

#include <cstddef>
#include <cstdint>

// What each fuzz target does with one input. The regular tests replay the
// kept corpus and crash files through the same functions.
namespace kol::fuzz {

// Pictures above this many pixels are refused before decoding, which keeps
// every input fast; the bound itself is tested in the regular tests.
inline constexpr std::int64_t kFuzzMaxPixels = std::int64_t{1} << 22;

void DecodeBmpInput(const std::uint8_t* data, std::size_t size);
void DecodeGifInput(const std::uint8_t* data, std::size_t size);
void DecodeJpegInput(const std::uint8_t* data, std::size_t size);
// Reads every settings key, stores them back and reads the result again.
void SettingsInput(const std::uint8_t* data, std::size_t size);

} // namespace kol::fuzz
