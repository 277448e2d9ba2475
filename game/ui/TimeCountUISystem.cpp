/*
 * Writes the timer's count to the counter displays and also drives the out-of-time screen, which
 * gets its turn first in each run.
 */
#include "game/ui/TimeCountUISystem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHub.h"
#include "game/types/LevelEvents.h"
#include "game/types/ResultScreenEvents.h"
#include "game/ui/CountsText.h"

namespace Game::UI::System {

void TimeCountUISystem::OnAwake() {
    Zelvo::Ecs::EventSystem::RunOnlyOnEvents<TimeCountFinishEvent, CloseTimeFailUIEvent>(*this);
    // A matching timer keeps the clock running; the two events are registered as well because the
    // out-of-time screen has to open or close even when no timer matches.
    _timeCountQuery.WakeWhenMatching(*this);
}

void TimeCountUISystem::OnUpdate(float) {
    TimeFailUIScreen::OnUpdate(*World, _timeFailUIQuery, _levelDataQuery);
    // Without a timer the displays are left as they are; nothing here hides them again.
    _timeCountQuery.ForEach([&](engine::ecs::Entity, TimeCountComponent& timer) {
        _challengeCountsQuery.ForEach([&](engine::ecs::Entity, ChallengeCountsComponent& counts) {
            // Kept shown every frame; looked at before being set, as they almost always are.
            if (counts.parent && !counts.parent->activeSelf()) counts.parent->SetActive(true);
            if (counts.time && !counts.time->activeSelf()) counts.time->SetActive(true);
            if (counts.timeText) CountsText::SetClock(*counts.timeText, timer.count);
        });
    });
}

}  // namespace Game::UI::System
