/*
 * Passes libFuzzer's inputs to the GIF check, which aborts on failure.
 */
#include "fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kol::fuzz::DecodeGifInput(data, size);
    return 0;
}
