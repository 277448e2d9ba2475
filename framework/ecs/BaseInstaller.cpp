/*
 * Owns one ECS world and drives it from the engine's callbacks. Enable creates the world before
 * the injection and system steps; the fixed, normal and late updates each run one pass through
 * Guarded, so a standard exception ends that pass but not the game loop. Disable withdraws the
 * injections and keeps the world; DisposeWorld destroys it, after which the passes do nothing.
 */
#include "framework/ecs/BaseInstaller.h"

#include <exception>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ecs/ApplicationPauseEvent.h"
#include "framework/ecs/SystemErrorLog.h"

namespace Zelvo::Ecs {

BaseInstaller::~BaseInstaller() {
    // Members are destroyed after this body, so a world not yet disposed still exists here.
    if (world_) ZelvoInject::RemoveWorldInjections(*world_);
}

void BaseInstaller::Enable() {
    EnsureUiInputDispatcher();
    world_ = engine::ecs::World::Create("Default World");
    RequestTargetFrameRate(60);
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
        // Read before the reset below, which keeps a later error from being blamed on this system.
        const engine::ecs::ISystem* system = world_->runningSystem();
        SystemError error{system ? ReadableTypeName(typeid(*system)) : std::string("the frame loop"),
                          e.what()};
        engine::Log::Error("system error in {}, rest of this frame's pass skipped: {}", error.system,
                           error.message);
        // The error is moved away here, so it must be printed first; without a log in the context
        // it is still counted and printed.
        if (SystemErrorLog* log = world_->context().Find<SystemErrorLog>()) log->Add(std::move(error));
        world_->SetRunningSystem(nullptr);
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
    // Updates are switched off before the systems go, and the world itself is released last.
    world_->CanUpdate = false;
    world_->DisposeSystems();
    world_.reset();
}

}  // namespace Zelvo::Ecs
