/*
 * Serves tween blocks and tween lists from one set of pools shared by the whole process. A block
 * request is rounded up to a size class and popped from that class's free list, which a new chunk
 * refills when it runs dry. Free finds the list again from the size alone, so it needs the size
 * given to Allocate. Lists are not handed back: Make finds an idle one by its reference count.
 * Where both locks are held, listLock is taken first.
 */
#include "framework/tween/TweenPool.h"

#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/tween/TweenComponents.h"

namespace Zelvo::Ecs::Tween {

namespace {

// Ascending, because ClassOf takes the first class that fits.
constexpr std::size_t kClasses[] = {32, 64, 128, 256, TweenBlocks::kLargest};
constexpr int kChunkBlocks = 32;

struct Pools {
    std::mutex lock;
    std::array<std::vector<void*>, std::size(kClasses)> free;
    std::vector<std::unique_ptr<std::byte[]>> chunks;
    std::mutex listLock;  // apart: clearing a list hands its tweens' blocks back under `lock`
    std::vector<TweenListPtr> lists;
};

Pools& Shared() {
    static Pools* pools = new Pools;  // outlives every static tween list
    return *pools;
}

// Index of the smallest class that holds size: 100 gives 2 (128 bytes), 600 gives -1, meaning the
// heap.
int ClassOf(std::size_t size) {
    for (size_t i = 0; i < std::size(kClasses); ++i)
        if (size <= kClasses[i]) return static_cast<int>(i);
    return -1;
}

void AddChunk(Pools& pools, int cls, int blocks) {
    const std::size_t size = kClasses[cls];
    auto chunk = std::make_unique<std::byte[]>(size * static_cast<std::size_t>(blocks));
    std::vector<void*>& free = pools.free[static_cast<std::size_t>(cls)];
    free.reserve(free.size() + static_cast<std::size_t>(blocks));
    for (int i = 0; i < blocks; ++i) free.push_back(chunk.get() + size * static_cast<std::size_t>(i));
    pools.chunks.push_back(std::move(chunk));
}

}  // namespace

void* TweenBlocks::Allocate(std::size_t size) {
    const int cls = ClassOf(size);
    if (cls < 0) return ::operator new(size);
    Pools& pools = Shared();
    std::lock_guard guard(pools.lock);
    std::vector<void*>& free = pools.free[static_cast<std::size_t>(cls)];
    if (free.empty()) AddChunk(pools, cls, kChunkBlocks);
    void* block = free.back();
    free.pop_back();
    return block;
}

void TweenBlocks::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    const int cls = ClassOf(size);
    if (cls < 0) {
        ::operator delete(block);
        return;
    }
    Pools& pools = Shared();
    std::lock_guard guard(pools.lock);
    // Never grows: every block came from a chunk that reserved room for it.
    pools.free[static_cast<std::size_t>(cls)].push_back(block);
}

void TweenBlocks::Reserve(int count, int lists) {
    Pools& pools = Shared();
    {
        std::lock_guard guard(pools.lock);
        for (size_t cls = 0; cls < std::size(kClasses); ++cls) {
            const int have = static_cast<int>(pools.free[cls].size());
            // Only free blocks count, not those in use: with 10 free and a count of 64, one chunk
            // of 54 is added.
            if (have < count) AddChunk(pools, static_cast<int>(cls), count - have);
        }
    }
    std::lock_guard guard(pools.listLock);
    while (static_cast<int>(pools.lists.size()) < lists) {
        auto list = std::make_shared<TweenList>();
        list->reserve(4);
        pools.lists.push_back(std::move(list));
    }
}

TweenListPtr TweenList::Make() {
    Pools& pools = Shared();
    std::lock_guard guard(pools.listLock);
    std::vector<TweenListPtr>& lists = pools.lists;
    // A list only the pool holds is idle.
    for (const TweenListPtr& list : lists) {
        if (list.use_count() == 1) {
            // Tweens left by the last holder are destroyed here, not when it let go; the vector
            // keeps its capacity.
            list->_tweens.clear();
            // The returned copy raises the count to 2 before the lock is released, so another Make
            // passes this list over.
            return list;
        }
    }
    auto list = std::make_shared<TweenList>();
    list->reserve(4);
    lists.push_back(list);
    return list;
}

}  // namespace Zelvo::Ecs::Tween
