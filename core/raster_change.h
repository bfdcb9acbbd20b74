#pragma once

#include "raster.h"
#include "xor_rows.h"

#include <cstdint>

namespace kol {

// What an operation wrote into a raster, as the difference of the rows
// before and after (see xor_rows.h), coded while it wrote them. It holds
// only from one version of that raster to another: when nothing else wrote
// in between, the undo ring takes it instead of comparing the rows again.
struct RasterChange {
    const Raster* raster = nullptr;
    std::uint64_t fromVersion = 0;
    std::uint64_t toVersion = 0;
    xor_rows::Words difference;

    // Whether it tells everything written into `r` since version `since`.
    bool Covers(const Raster& r, std::uint64_t since) const
    {
        return raster == &r && fromVersion == since && toVersion == r.version();
    }

    void Forget()
    {
        raster = nullptr;
        difference.clear();
    }
};

} // namespace kol
