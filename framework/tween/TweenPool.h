#pragma once
// Memory for tweens kept from one use to the next, so that starting a tween in the middle of play
// allocates nothing: boxed tweens and their end actions take fixed-size blocks handed back when
// they go, and tween lists are reused once nothing holds them. Reserve() fills the pools up front;
// they grow by chunks when a burst needs more and never shrink.

#include <cstddef>
#include <new>

namespace Zelvo::Ecs::Tween {

class TweenBlocks {
  public:
    static constexpr std::size_t kLargest = 512;  // bigger ones come from the heap every time
    static constexpr std::size_t kAlignment = alignof(std::max_align_t);

    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;
    // Enough blocks for `count` objects of each size class, and `lists` idle tween lists.
    static void Reserve(int count, int lists);
};

// Lets shared pointers (end actions) take their object and count from the blocks.
template <class T>
struct TweenAllocator {
    using value_type = T;
    static_assert(alignof(T) <= TweenBlocks::kAlignment);

    TweenAllocator() = default;
    template <class U>
    TweenAllocator(const TweenAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(TweenBlocks::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { TweenBlocks::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const TweenAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace Zelvo::Ecs::Tween
