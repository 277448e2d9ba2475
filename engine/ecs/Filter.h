#pragma once
#include <cstdint>
#include <vector>

#include "engine/ecs/Entity.h"

namespace engine::ecs {

// The entities whose committed component set holds every included type and no excluded one.
// Membership changes only at World::Commit(); iteration order is insertion order with swap-removal.
class Filter {
  public:
    Filter(ComponentMask include, ComponentMask exclude)
        : include_(include), exclude_(exclude), named_(include | exclude) {}

    const ComponentMask& include() const { return include_; }
    const ComponentMask& exclude() const { return exclude_; }

    bool Matches(const ComponentMask& m) const { return (m & include_) == include_ && (m & exclude_).none(); }

    size_t size() const { return ids_.size(); }
    bool empty() const { return ids_.empty(); }
    const std::vector<uint32_t>& ids() const { return ids_; }
    bool Contains(uint32_t id) const { return id < position_.size() && position_[id] != kAbsent; }
    // True while ids() is strictly ascending (no insertion out of order, no swap-removal yet),
    // which lets a walk find runs of consecutive ids by bisection.
    bool ascending() const { return ascending_; }
    // The member count as a word that lives with the filter, for a system that waits for members
    // (ISystem::RunOnlyWhen).
    const uint64_t* SizeWord() const { return &count_; }

  private:
    friend class World;
    static constexpr uint32_t kAbsent = UINT32_MAX;

    // Room for ids up to `entities` and for the first members, so that a component first set in
    // play (a flight, an event) grows nothing.
    void Reserve(size_t entities) {
        position_.reserve(entities);
        ids_.reserve(64);
    }

    void Insert(uint32_t id) {
        if (id >= position_.size()) position_.resize(id + 1, kAbsent);
        if (!ids_.empty() && id < ids_.back()) ascending_ = false;
        position_[id] = static_cast<uint32_t>(ids_.size());
        ids_.push_back(id);
        ++count_;
    }
    void Erase(uint32_t id) {
        const uint32_t at = position_[id];
        const uint32_t last = ids_.back();
        if (at + 1 != ids_.size()) ascending_ = false;
        ids_[at] = last;
        position_[last] = at;
        ids_.pop_back();
        --count_;
        position_[id] = kAbsent;
        if (ids_.empty()) ascending_ = true;
    }

    ComponentMask include_;
    ComponentMask exclude_;
    ComponentMask named_;  // include | exclude: only a change of these can move an entity in or out
    uint64_t visit_ = 0;   // the commit step that last looked at this filter
    std::vector<uint32_t> ids_;
    std::vector<uint32_t> position_;
    uint64_t count_ = 0;  // ids_.size()
    bool ascending_ = true;
};

}  // namespace engine::ecs
