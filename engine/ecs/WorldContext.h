#pragma once
// What belongs to one world besides its entities (its event hub, its services, the error log of
// the game it runs in): one value per type, found by type, living exactly as long as the world.
// A world made afresh starts with an empty context, so nothing leaks from one world to the next.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine::ecs {

class WorldContext {
  public:
    // Makes a T owned by the context, replacing any earlier one.
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        auto owned = std::make_shared<T>(std::forward<Args>(args)...);
        T& object = *owned;
        Put(Index<T>(), &object, std::move(owned));
        return object;
    }
    // Points the context at a T that somebody else owns and keeps alive longer than the world.
    template <class T>
    void Link(T& object) {
        Put(Index<T>(), &object, nullptr);
    }
    // One index step: systems look up the event hub and services many times a frame. A type never
    // put in any context has no index yet, and no index is in range.
    template <class T>
    T* Find() const {
        const size_t index = IndexSlot<T>::value.load(std::memory_order_acquire);
        return index < objects_.size() ? static_cast<T*>(objects_[index]) : nullptr;
    }
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        throw std::logic_error(std::string("the world holds no ") + typeid(T).name());
    }
    template <class T>
    void Erase() {
        const size_t index = Index<T>();
        if (index >= objects_.size()) return;
        objects_[index] = nullptr;
        owned_[index].reset();
    }

  private:
    // A dense number per type, taken on first use: the type's place in the tables below. The slot
    // is constant-initialised, so reading it needs no guard of a function's static.
    static constexpr size_t kNoIndex = SIZE_MAX;
    template <class T>
    struct IndexSlot {
        static inline std::atomic<size_t> value{kNoIndex};
    };
    static size_t NextIndex() {
        static std::atomic<size_t> next{0};
        return next.fetch_add(1);
    }
    template <class T>
    static size_t Index() {
        const size_t index = IndexSlot<T>::value.load(std::memory_order_acquire);
        return index != kNoIndex ? index : Claim(IndexSlot<T>::value);
    }
    // Two threads taking a type's first index agree on one; the other number is left unused.
    static size_t Claim(std::atomic<size_t>& slot) {
        size_t expected = kNoIndex;
        const size_t mine = NextIndex();
        return slot.compare_exchange_strong(expected, mine) ? mine : expected;
    }
    void Put(size_t index, void* object, std::shared_ptr<void> owned) {
        if (objects_.size() <= index) {
            objects_.resize(index + 1, nullptr);
            owned_.resize(index + 1);
        }
        objects_[index] = object;
        owned_[index] = std::move(owned);
    }

    std::vector<void*> objects_;  // null for a type not held
    std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace engine::ecs
