#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::ecs {

class IComponentStore {
  public:
    virtual ~IComponentStore() = default;
    // Drops the value held for an entity (at commit, once no filter can hand it out any more).
    virtual void Erase(uint32_t entityId) = 0;
    // Allocates the pages of ids below `ids` now, so that setting the component on any of them
    // later allocates nothing.
    virtual void Prepare(uint32_t ids) = 0;
};

// Values of one component type, indexed by entity id in fixed-size pages.
// A page never moves once allocated, so references handed out during a query walk
// stay valid while the walk adds the same component to other entities.
template <class T>
class ComponentStore final : public IComponentStore {
  public:
    static constexpr uint32_t kPageBits = 8;
    static constexpr uint32_t kPageSize = 1u << kPageBits;

    T& Slot(uint32_t id) {
        const uint32_t page = id >> kPageBits;
        if (page >= pages_.size()) pages_.resize(page + 1);
        if (!pages_[page]) pages_[page] = std::make_unique<T[]>(kPageSize);
        return pages_[page][id & (kPageSize - 1)];
    }

    // The slot must exist (the entity has, or had until the next commit, this component).
    T& At(uint32_t id) { return pages_[id >> kPageBits][id & (kPageSize - 1)]; }
    const T& At(uint32_t id) const { return pages_[id >> kPageBits][id & (kPageSize - 1)]; }

    void Erase(uint32_t id) override { At(id) = T{}; }

    void Prepare(uint32_t ids) override {
        if (ids == 0) return;
        const uint32_t pages = ((ids - 1) >> kPageBits) + 1;
        if (pages_.size() < pages) pages_.resize(pages);
        for (auto& page : pages_)
            if (!page) page = std::make_unique<T[]>(kPageSize);
    }

    size_t pageCount() const { return pages_.size(); }

  private:
    std::vector<std::unique_ptr<T[]>> pages_;
};

}  // namespace engine::ecs
