/*
 * Runs the out-of-moves screen first, then writes each move counter into each counts display.
 * Without a counter entity the display is left as it is.
 */
#include "game/ui/MoveCountUISystem.h"

#include <string>

#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/ui/CountsText.h"

namespace Game::UI::System {

void MoveCountUISystem::OnUpdate(float) {
    MoveFailUIScreen::OnUpdate(*World, _moveFailUIQuery, _levelDataQuery);
    _moveCountQuery.ForEach([&](engine::ecs::Entity, MoveCountComponent& counter) {
        _challengeCountsQuery.ForEach([&](engine::ecs::Entity, ChallengeCountsComponent& counts) {
            if (counts.parent) counts.parent->SetActive(true);
            if (counts.moves) counts.moves->SetActive(true);
            if (counts.moveText) CountsText::SetNumber(*counts.moveText, counter.moveCount);
            // Repeated on each update, so the animator stays off while a counter exists.
            if (counts.startAnim) counts.startAnim->SetEnabled(false);
        });
    });
}

}  // namespace Game::UI::System
