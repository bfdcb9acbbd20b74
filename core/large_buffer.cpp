#include "large_buffer.h"

#include <cstdint>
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

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build keeps every buffer on the heap, where it watches the
// bounds of each one.
constexpr bool kMapped = false;
#else
constexpr bool kMapped = true;
#endif

// Mapped on its own, aligned to a huge page, rather than taken from the
// heap: the heap may keep a freed buffer of some megabytes for later, which
// the picture opened next would then hold on top of its own. A mapping goes
// back to the system the moment it is freed.
void* MapAligned(std::size_t size)
{
    void* region =
        mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (region == MAP_FAILED)
        throw std::bad_alloc();
    const auto first = reinterpret_cast<std::uintptr_t>(region);
    const std::uintptr_t start = (first + kHugePage - 1) / kHugePage * kHugePage;
    if (start > first)
        munmap(region, start - first);
    const std::uintptr_t end = first + size + kHugePage;
    if (end > start + size)
        munmap(reinterpret_cast<void*>(start + size), end - (start + size));
    return reinterpret_cast<void*>(start);
}

} // namespace

void* AllocateLargeBuffer(std::size_t bytes)
{
    if (bytes < kLargeBytes) {
        if (void* p = std::malloc(bytes == 0 ? 1 : bytes))
            return p;
        throw std::bad_alloc();
    }
    void* p = nullptr;
    if constexpr (kMapped) {
        p = MapAligned(RoundedUp(bytes));
    } else {
        p = std::aligned_alloc(kHugePage, RoundedUp(bytes));
        if (p == nullptr)
            throw std::bad_alloc();
    }
    // Only advice: where the system has no huge pages to give, the buffer
    // works in ordinary ones.
    madvise(p, RoundedUp(bytes), MADV_HUGEPAGE);
    return p;
}

void FreeLargeBuffer(void* buffer, std::size_t bytes) noexcept
{
    if (kMapped && bytes >= kLargeBytes)
        munmap(buffer, RoundedUp(bytes));
    else
        std::free(buffer);
}

} // namespace kol
