/*
 * Owns a scene's world and forwards the engine's callbacks to it. Enable builds the world, and the
 * fixed, normal and late passes then run through Guarded, which contains system exceptions.
 * Without a world, these passes, pausing and disabling do nothing.
 */
#include "framework/ecs/BaseInstaller.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "engine/core/Time.h"
#include "framework/ecs/ApplicationPauseEvent.h"

namespace Zelvo::Ecs {

BaseInstaller::~BaseInstaller() {
    // The registry is keyed by the world's address, so the entry goes while world_ is still alive;
    // members are destroyed after this body.
    if (world_) ZelvoInject::RemoveWorldInjections(*world_);
}

void BaseInstaller::Enable() {
    EnsureUiInputDispatcher();
    world_ = engine::ecs::World::Create("Default World");
    RequestTargetFrameRate(60);
    // Services come first, then systems; the injection pass last, since it fills only systems
    // already added.
    InjectInit();
    SystemsInit();
    SystemInjections();
}

template <class F>
void BaseInstaller::Guarded(F&& pass) {
    if (!world_) return;
    try {
        pass(*world_);
    } catch (const std::exception& e) {
        ++caughtErrors_;
        spdlog::error("system error, rest of this frame's pass skipped: {}", e.what());
    }
}

void BaseInstaller::FixedUpdate() {
    PhysicsStep(engine::Time::fixedDeltaTime());
}
void BaseInstaller::Update() {
    Frame(engine::Time::deltaTime());
}
void BaseInstaller::LateUpdate() {
    AfterFrame(engine::Time::deltaTime());
}

void BaseInstaller::PhysicsStep(float fixedDeltaTime) {
    Guarded([fixedDeltaTime](engine::ecs::World& w) { w.FixedUpdate(fixedDeltaTime); });
}

void BaseInstaller::Frame(float deltaTime) {
    Guarded([deltaTime](engine::ecs::World& w) { w.Update(deltaTime); });
}

void BaseInstaller::AfterFrame(float deltaTime) {
    Guarded([deltaTime](engine::ecs::World& w) { w.LateUpdate(deltaTime); });
}

void BaseInstaller::ApplicationPause(bool paused) {
    if (!world_) return;
    EventSystem::SendEvent(*world_, ApplicationPauseEvent{.pauseStatus = paused});
}

void BaseInstaller::Disable() {
    if (!world_) return;
    ZelvoInject::RemoveWorldInjections(*world_);
    InstallerDisable();
}

void BaseInstaller::DisposeWorld() {
    if (!world_) return;
    // Updates are switched off before the systems are disposed. After the reset, Guarded returns
    // early.
    world_->CanUpdate = false;
    world_->DisposeSystems();
    world_.reset();
}

}  // namespace Zelvo::Ecs
