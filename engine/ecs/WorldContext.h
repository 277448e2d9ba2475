#pragma once
// What belongs to one world besides its entities (its event hub, its services, the error log of
// the game it runs in): one value per type, found by type, living exactly as long as the world.
// A world made afresh starts with an empty context, so nothing leaks from one world to the next.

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
        Put(Key<T>(), &object, std::move(owned));
        return object;
    }
    // Points the context at a T that somebody else owns and keeps alive longer than the world.
    template <class T>
    void Link(T& object) {
        Put(Key<T>(), &object, nullptr);
    }
    template <class T>
    T* Find() const {
        for (const Entry& e : entries_)
            if (e.key == Key<T>()) return static_cast<T*>(e.object);
        return nullptr;
    }
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        throw std::logic_error(std::string("the world holds no ") + typeid(T).name());
    }
    template <class T>
    void Erase() {
        std::erase_if(entries_, [](const Entry& e) { return e.key == Key<T>(); });
    }

  private:
    struct Entry {
        const void* key;
        void* object;
        std::shared_ptr<void> owned;
    };
    // One address per type: cheaper to compare than type names on the per-frame paths.
    template <class T>
    static const void* Key() {
        static const char key = 0;
        return &key;
    }
    void Put(const void* key, void* object, std::shared_ptr<void> owned) {
        for (Entry& e : entries_)
            if (e.key == key) {
                e.object = object;
                e.owned = std::move(owned);
                return;
            }
        entries_.push_back({key, object, std::move(owned)});
    }

    std::vector<Entry> entries_;
};

}  // namespace engine::ecs
