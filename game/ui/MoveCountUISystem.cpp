#include "game/ui/MoveCountUISystem.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHub.h"
#include "game/types/BoardEvents.h"
#include "game/types/ResultScreenEvents.h"
#include "game/ui/CountsText.h"

namespace Events = Zelvo::Ecs::EventSystem;

namespace Game::UI::System {

void MoveCountUISystem::OnUpdate(float) {
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(*World);
    if (_failScreenEvents == 0) _failScreenEvents = hub.MaskOf<MoveCountFinishEvent, CloseMoveFailUIEvent>();
    // The fail screen moves only on its events; the counter below is kept up every frame.
    if (hub.AnyVisible(_failScreenEvents))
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
