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
    return *s;
}

void SystemsGroup::AwakeNewSystems() {
    if (notAwake_.empty()) return;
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

void SystemsGroup::RunPass(SystemKind kind, float deltaTime) {
    const auto& list = lists_[static_cast<int>(kind)];
    if (list.empty()) return;
    world_->Commit();
    for (ISystem* s : list) {
        world_->SetRunningSystem(s);
        s->OnUpdate(deltaTime);
        world_->Commit();
    }
    world_->SetRunningSystem(nullptr);
}

void SystemsGroup::DisposeSystems() {
    if (disposed_) return;
    disposed_ = true;
    for (auto& s : all_) s->Dispose();
}

}  // namespace engine::ecs
