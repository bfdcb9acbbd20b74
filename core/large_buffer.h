#pragma once

#include <cstddef>
#include <new>

// Memory for the big buffers of a picture (a picture of 4096 x 4096 holds
// 64 MB, its palette indices 16 MB). A fresh buffer costs the system one
// page fault per page at its first write; a large one is asked for in huge
// pages where the system offers them on request, so that it takes a few
// dozen faults instead of thousands, and it goes back to the system as soon
// as it is freed.
namespace kol {

void* AllocateLargeBuffer(std::size_t bytes);
void FreeLargeBuffer(void* buffer, std::size_t bytes) noexcept;

template <class T> struct LargeBufferAllocator {
    using value_type = T;

    LargeBufferAllocator() = default;
    template <class U> LargeBufferAllocator(const LargeBufferAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(AllocateLargeBuffer(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeLargeBuffer(p, n * sizeof(T)); }

    template <class U> bool operator==(const LargeBufferAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace kol
