#include "large_buffer.h"

#include <cstdlib>
#include <sys/mman.h>

namespace kol {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Below this a buffer comes from the ordinary heap.
constexpr std::size_t kLargeBytes = 4 * kHugePage;

std::size_t RoundedUp(std::size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

} // namespace

void* AllocateLargeBuffer(std::size_t bytes)
{
    if (bytes < kLargeBytes) {
        if (void* p = std::malloc(bytes == 0 ? 1 : bytes))
            return p;
        throw std::bad_alloc();
    }
    void* p = std::aligned_alloc(kHugePage, RoundedUp(bytes));
    if (p == nullptr)
        throw std::bad_alloc();
    // Only advice: where the system has no huge pages to give, the buffer
    // works in ordinary ones.
    madvise(p, RoundedUp(bytes), MADV_HUGEPAGE);
    return p;
}

void FreeLargeBuffer(void* buffer, std::size_t) noexcept
{
    std::free(buffer);
}

} // namespace kol
