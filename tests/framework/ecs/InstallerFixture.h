/*
 * Gives the frame-loop tests an installer and systems that write to a shared log, so that a test
 * can compare the order of calls as a list of strings. Tests put their systems in through
 * callbacks and then advance whole frames by hand.
 */
#pragma once
// A tiny installer whose systems record what they saw, for the frame-loop tests.

#include <functional>
#include <string>
#include <vector>

#include "framework/ecs/BaseInstaller.h"
#include "framework/events/EventHub.h"

namespace test {

using Log = std::vector<std::string>;

struct Ping : Zelvo::Ecs::EventSystem::IEvent {
    int frame = 0;
};

// Runs `body` on update and records "name:awake" / "name:update".
class ProbeSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    // The log is held by reference, so it must outlive the system. The name is written before the
    // body runs, so entries made by the body come after it.
    ProbeSystem(std::string name, Log& log, std::function<void(ProbeSystem&)> body = {})
        : name_(std::move(name)), log_(log), body_(std::move(body)) {}
    void OnAwake() override { log_.push_back(name_ + ":awake"); }
    void OnUpdate(float) override {
        log_.push_back(name_ + ":update");
        if (body_) body_(*this);
    }
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    Log& log_;
    std::function<void(ProbeSystem&)> body_;
};

// Base chooses the phase in which the probe runs. It logs the bare name, without a suffix, and
// does not record OnAwake.
template <class Base>
class PhaseProbe : public Base {
  public:
    PhaseProbe(std::string name, Log& log, std::function<void()> body = {})
        : name_(std::move(name)), log_(log), body_(std::move(body)) {}
    void OnUpdate(float) override {
        log_.push_back(name_);
        if (body_) body_();
    }

  private:
    std::string name_;
    Log& log_;
    std::function<void()> body_;
};

// Three groups; each test fills them through `setup`.
class TestInstaller : public Zelvo::Ecs::BaseInstaller {
  public:
    std::function<void(engine::ecs::World&)> setup;
    std::function<void()> inject;
    bool disabled = false;

    // Runs one frame in loop order: physics steps of 0.02 seconds, the frame, then the after-frame
    // phase. Passing 0 gives a frame without physics.
    void Step(int physicsSteps = 1) {
        for (int i = 0; i < physicsSteps; ++i) PhysicsStep(0.02f);
        Frame(1.0f / 60);
        AfterFrame(1.0f / 60);
    }
    using BaseInstaller::AddInjection;

  protected:
    void SystemsInit() override {
        // An unset callback is skipped, since calling an empty std::function throws.
        if (setup) setup(*World());
    }
    void InjectInit() override {
        if (inject) inject();
    }
    void InstallerDisable() override {
        disabled = true;
        // The world goes away here, so pointers to systems taken in setup must not be used
        // afterwards.
        DisposeWorld();
    }
};

}  // namespace test
