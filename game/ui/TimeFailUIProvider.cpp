/*
 * Handles both halves of the out-of-time screen, which meet only through the world's events. The
 * provider turns button taps and ad results into events, and TimeFailUIScreen shows or hides the
 * screen on the finish and close events. A watched ad sends the time boost; a skipped ad or giving
 * up sends a level fail followed by a level end.
 */
#include "game/ui/TimeFailUIProvider.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "game/boosters/BoosterRewardSystem.h"
#include "game/services/AdsWrapper.h"
#include "game/types/LevelEvents.h"
#include "game/types/ResultScreenEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

void TimeFailUIProvider::Start() {
    LateEntityProvider::Start();
    if (ClaimTimeButton) ClaimTimeButton->AddListener([this] { ExtraTime(); });
    if (ContinueTimeButton) ContinueTimeButton->AddListener([this] { Continue(); });
}

void TimeFailUIProvider::SetButtons(bool interactable) {
    if (ClaimTimeButton) ClaimTimeButton->interactable = interactable;
    if (ContinueTimeButton) ContinueTimeButton->interactable = interactable;
}

void TimeFailUIProvider::ExtraTime() {
    engine::Log::Info(" Extra time");
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    // Off before asking: a back end that answers at once re-enables them in its handler.
    SetButtons(false);
    // A false return means that no ad started, so the buttons are switched on again here instead
    // of in one of the two handlers.
    if (!Zelvo::Ecs::ZelvoInject::GetInjection<AdsWrapper>(*world).ShowRewarded(
            [this] { TimeRewardSuccess(); }, [this] { TimeRewardSkipped(); },
            AdCodes::RewardedCategoryBooster, AdCodes::RewardedSourceSpecialLevel,
            RewardImpressionType::rw_get_time))
        SetButtons(true);
    // Hiding is left to TimeFailUIScreen, which acts on this event when its system next sees it.
    Events::SendEvent(*world, CloseTimeFailUIEvent{});
}

void TimeFailUIProvider::TimeRewardSuccess() {
    if (engine::ecs::World* world = engine::ecs::World::Default())
        Events::SendEvent(*world, BoostTimeEvent{});
    // The same buttons serve the next time the clock runs out, so they come back on even when
    // there was no world to send to.
    SetButtons(true);
}

// A skipped ad counts as giving up: it sends the same two events as Continue, in the same order.
void TimeFailUIProvider::TimeRewardSkipped() {
    if (engine::ecs::World* world = engine::ecs::World::Default()) {
        Events::SendEvent(*world, LevelFailEvent{});
        Events::SendEvent(*world, LevelEndEvent{});
    }
    SetButtons(true);
}

void TimeFailUIProvider::Continue() {
    if (engine::ecs::World* world = engine::ecs::World::Default()) {
        Events::SendEvent(*world, LevelFailEvent{});
        Events::SendEvent(*world, LevelEndEvent{});
    }
}

namespace Game::UI {

// The close is handled after the opening, so a frame with both events leaves the screen hidden.
void TimeFailUIScreen::OnUpdate(engine::ecs::World& world, Zelvo::Ecs::Query<TimeFailUIComponent>& screens,
                                Zelvo::Ecs::Query<LevelDataComponent>& level) {
    if (Events::HasEvent<TimeCountFinishEvent>(world)) {
        const engine::ecs::Entity levelEntity = Zelvo::Ecs::QueryExtensions::FirstOrDefault(level);
        // Without a level entity the offer reads "+0 Secs"; with 30 extra seconds it reads "+30
        // Secs".
        const int extra = levelEntity.IsNull()
                              ? 0
                              : BoosterRewardSystem::ExtraTime(world.Get<LevelDataComponent>(levelEntity));
        screens.ForEach([&](engine::ecs::Entity, TimeFailUIComponent& screen) {
            if (screen.extraTimeText) screen.extraTimeText->text = "+" + std::to_string(extra) + " Secs";
            if (screen.parent) screen.parent->SetActive(true);
        });
    }
    if (Events::HasEvent<CloseTimeFailUIEvent>(world))
        screens.ForEach([&](engine::ecs::Entity, TimeFailUIComponent& screen) {
            if (screen.parent) screen.parent->SetActive(false);
        });
}

}  // namespace Game::UI
