#pragma once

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
