#include "game/ui/MoveCountUISystem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/ui/CountsText.h"

namespace Game::UI::System {

void MoveCountUISystem::OnUpdate(float) {
    MoveFailUIScreen::OnUpdate(*World, _moveFailUIQuery, _levelDataQuery);
    _moveCountQuery.ForEach([&](engine::ecs::Entity, MoveCountComponent& counter) {
        _challengeCountsQuery.ForEach([&](engine::ecs::Entity, ChallengeCountsComponent& counts) {
            // Kept shown every frame; looked at before being set, as they almost always are.
            if (counts.parent && !counts.parent->activeSelf()) counts.parent->SetActive(true);
            if (counts.moves && !counts.moves->activeSelf()) counts.moves->SetActive(true);
            if (counts.moveText) CountsText::SetNumber(*counts.moveText, counter.moveCount);
            if (counts.startAnim && counts.startAnim->enabled()) counts.startAnim->SetEnabled(false);
        });
    });
}

}  // namespace Game::UI::System
