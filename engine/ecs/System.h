#pragma once
#include <cstdint>

namespace engine::ecs {

class World;

enum class SystemKind { PerFrame, PhysicsStep, AfterFrame, Cleanup };

// A system belongs to one group of one world; its kind decides which pass runs it.
class ISystem {
  public:
    virtual ~ISystem() = default;

    virtual SystemKind Kind() const { return SystemKind::PerFrame; }
    virtual void OnAwake() {}
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void Dispose() {}

    ecs::World* World = nullptr;

    // A system that acts only on some signals (a word of flags that something else keeps, such as
    // the event hub's visible event types) can say so: while no bit of `mask` is set in `*signals`,
    // the frame passes skip its update as if it had returned at once. The word must live as long
    // as the system's world; a null word runs the system every pass again.
    void RunOnlyWhen(const uint64_t* signals, uint64_t mask) {
        signals_ = signals;
        signalMask_ = mask;
    }
    // True when the pass would skip the update now.
    bool Idle() const { return signals_ != nullptr && (*signals_ & signalMask_) == 0; }

  private:
    const uint64_t* signals_ = nullptr;
    uint64_t signalMask_ = 0;
};

class IPhysicsStepSystem : public ISystem {
  public:
    SystemKind Kind() const override { return SystemKind::PhysicsStep; }
};
class IAfterFrameSystem : public ISystem {
  public:
    SystemKind Kind() const override { return SystemKind::AfterFrame; }
};
class ICleanupSystem : public ISystem {
  public:
    SystemKind Kind() const override { return SystemKind::Cleanup; }
};

}  // namespace engine::ecs
