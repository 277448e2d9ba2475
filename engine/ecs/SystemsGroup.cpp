#include "engine/ecs/SystemsGroup.h"

#include "engine/ecs/World.h"

namespace engine::ecs {

SystemsGroup::~SystemsGroup() {
    DisposeSystems();
}

ISystem& SystemsGroup::AddSystem(std::unique_ptr<ISystem> system) {
    ISystem* s = system.get();
    s->World = world_;
    lists_[static_cast<int>(s->Kind())].push_back(s);
    notAwake_.push_back(s);
    all_.push_back(std::move(system));
    world_->NoteSystemAdded();
    return *s;
}

void SystemsGroup::AwakeWaiting() {
    // A system's OnAwake may add further systems; those are awakened in the same sweep.
    for (size_t i = 0; i < notAwake_.size(); ++i) {
        ISystem* s = notAwake_[i];
        world_->SetRunningSystem(s);
        s->OnAwake();
        world_->Commit();
    }
    notAwake_.clear();
    world_->SetRunningSystem(nullptr);
}

void SystemsGroup::RunList(const std::vector<ISystem*>& list, float deltaTime) {
    ecs::World& world = *world_;
    world.Commit();
    for (ISystem* s : list) {
        // Nothing has changed since the last commit, so a skipped system needs none either.
        if (s->Idle()) continue;
        world.SetRunningSystem(s);
        s->OnUpdate(deltaTime);
        world.Commit();
    }
    world.SetRunningSystem(nullptr);
}

void SystemsGroup::DisposeSystems() {
    if (disposed_) return;
    // Set first, so the destructor does not repeat an explicit disposal.
    disposed_ = true;
    for (auto& s : all_) s->Dispose();
}

}  // namespace engine::ecs
