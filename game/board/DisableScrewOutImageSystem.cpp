/*
 * Checks every screw each frame, but the flag on the screw limits the hiding to one time.
 */
#include "game/board/DisableScrewOutImageSystem.h"

#include "game/board/SceneEntityProvider.h"

void DisableScrewOutImageSystem::OnUpdate(float) {
    _screwQuery.ForEach([](engine::ecs::Entity, ScrewComponent& screw) {
        if (screw.hasOutPlusImageDisabled) return;
        SceneEntityProvider* out = screw.screwPlusImageOutEntity;
        if (!out || !out->HasEntity()) return;  // tried again next frame
        out->gameObject()->SetActive(false);
        // Set only after the hiding, so a screw whose image was not ready stays eligible.
        screw.hasOutPlusImageDisabled = true;
    });
}
