#include "game/board/DisableScrewOutImageSystem.h"

#include "game/board/SceneEntityProvider.h"

void DisableScrewOutImageSystem::OnAwake() {
    _screwQuery.Without<ScrewOutImageHiddenTag>();
    // Every screw's image seen to: the passes skip the system until a new screw comes.
    _screwQuery.WakeWhenMatching(*this);
}

void DisableScrewOutImageSystem::OnUpdate(float) {
    if (_screwQuery.Filter()->empty()) return;  // every screw's image is seen to
    engine::ecs::World& world = *World;
    _screwQuery.ForEach([&](engine::ecs::Entity e, ScrewComponent& screw) {
        if (!screw.hasOutPlusImageDisabled) {
            SceneEntityProvider* out = screw.screwPlusImageOutEntity;
            if (!out || !out->HasEntity()) return;  // tried again next frame
            out->gameObject()->SetActive(false);
            screw.hasOutPlusImageDisabled = true;
        }
        world.Set(e, ScrewOutImageHiddenTag{});
    });
}
