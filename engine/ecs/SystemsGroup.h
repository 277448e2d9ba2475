#pragma once
#include <memory>
#include <vector>

#include "engine/ecs/System.h"

namespace engine::ecs {

// Four ordered lists of systems, one per pass. Systems added after the group started are
// awakened at the start of the group's next per-frame pass.
class SystemsGroup {
  public:
    explicit SystemsGroup(ecs::World& world) : world_(&world) {}
    ~SystemsGroup();
    SystemsGroup(const SystemsGroup&) = delete;
    SystemsGroup& operator=(const SystemsGroup&) = delete;

    // Returns the system, which the group owns from now on.
    ISystem& AddSystem(std::unique_ptr<ISystem> system);
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(AddSystem(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    ecs::World& world() const { return *world_; }
    const std::vector<std::unique_ptr<ISystem>>& systems() const { return all_; }
    const std::vector<ISystem*>& List(SystemKind kind) const { return lists_[static_cast<int>(kind)]; }

    // Both are asked of every group several times a frame, most often with nothing to do: that
    // test is inline.
    void AwakeNewSystems() {
        if (!notAwake_.empty()) AwakeWaiting();
    }
    bool HasSystemsWaiting() const { return !notAwake_.empty(); }
    void RunPass(SystemKind kind, float deltaTime) {
        const auto& list = lists_[static_cast<int>(kind)];
        if (!list.empty()) RunList(list, deltaTime);
    }
    void DisposeSystems();

  private:
    void AwakeWaiting();
    void RunList(const std::vector<ISystem*>& list, float deltaTime);

    ecs::World* world_;
    std::vector<std::unique_ptr<ISystem>> all_;
    std::vector<ISystem*> lists_[4];
    std::vector<ISystem*> notAwake_;
    bool disposed_ = false;
};

}  // namespace engine::ecs
