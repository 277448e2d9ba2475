#pragma once
#include <cstdint>
#include <stdexcept>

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

    // A system that acts only on some signals (a word of flags or a count that something else
    // keeps, such as the event hub's visible event types or a filter's size) can say so: while no
    // bit of `mask` is set in `*signals`, nor in any word added by AlsoRunWhen, the frame passes
    // skip its update as if it had returned at once. The words must live as long as the system's
    // world; a null word runs the system every pass again.
    void RunOnlyWhen(const uint64_t* signals, uint64_t mask) {
        signalCount_ = 0;
        if (signals) AlsoRunWhen(signals, mask);
    }
    // One more word that wakes the system; the first word a system gets starts the skipping.
    void AlsoRunWhen(const uint64_t* signals, uint64_t mask) {
        if (signalCount_ == 0 && !signals) return;
        if (signalCount_ == kMaxSignals) throw std::length_error("a system waits on at most four signals");
        signals_[signalCount_++] = {signals, mask};
    }
    // True when the pass would skip the update now.
    bool Idle() const {
        if (signalCount_ == 0) return false;
        for (int i = 0; i < signalCount_; ++i)
            if ((*signals_[i].word & signals_[i].mask) != 0) return false;
        return true;
    }

  private:
    struct Signal {
        const uint64_t* word;
        uint64_t mask;
    };
    static constexpr int kMaxSignals = 4;
    int signalCount_ = 0;
    Signal signals_[kMaxSignals] = {};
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
