/*
 * Runs the out-of-moves screen from both ends. MoveFailUIScreen shows or hides the bound objects
 * in answer to events, and the provider turns button presses into events for the rest of the game.
 * An extra-move press goes through the ad service, whose two callbacks end in either a move boost
 * with a close event or a failed level. The buttons are locked while an ad request is pending.
 */
#include "game/ui/MoveFailUIProvider.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "game/boosters/BoosterRewardSystem.h"
#include "game/services/AdsWrapper.h"
#include "game/types/BoardEvents.h"
#include "game/types/LevelEvents.h"
#include "game/types/ResultScreenEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

void MoveFailUIProvider::Start() {
    // The base class's own Start must still run, since this override replaces it.
    LateEntityProvider::Start();
    if (ClaimTimeButton) ClaimTimeButton->AddListener([this] { ExtraMove(); });
    if (ContinueMoveButton) ContinueMoveButton->AddListener([this] { Continue(); });
}

void MoveFailUIProvider::SetButtons(bool interactable) {
    if (ClaimTimeButton) ClaimTimeButton->interactable = interactable;
    if (ContinueMoveButton) ContinueMoveButton->interactable = interactable;
}

void MoveFailUIProvider::ExtraMove() {
    engine::Log::Info(" Extra move");
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    // Off before asking: a back end that answers at once re-enables them in its handler.
    SetButtons(false);
    // A false return means the request was not taken up, so the buttons are unlocked here;
    // otherwise one of the two callbacks unlocks them.
    if (!Zelvo::Ecs::ZelvoInject::GetInjection<AdsWrapper>(*world).ShowRewarded(
            [this] { MoveRewardSuccess(); }, [this] { MoveRewardSkipped(); },
            AdCodes::RewardedCategoryBooster, AdCodes::RewardedSourceSpecialLevel,
            RewardImpressionType::rw_get_move))
        SetButtons(true);
}

void MoveFailUIProvider::MoveRewardSuccess() {
    if (engine::ecs::World* world = engine::ecs::World::Default()) {
        Events::SendEvent(*world, BoostMoveEvent{});
        Events::SendEvent(*world, CloseMoveFailUIEvent{});
    }
    // Outside the world check, so the buttons come back even when no event could be sent, and they
    // are usable the next time the screen opens.
    SetButtons(true);
}

void MoveFailUIProvider::MoveRewardSkipped() {
    if (engine::ecs::World* world = engine::ecs::World::Default()) {
        Events::SendEvent(*world, LevelFailEvent{});
        Events::SendEvent(*world, LevelEndEvent{});
    }
    SetButtons(true);
}

void MoveFailUIProvider::Continue() {
    if (engine::ecs::World* world = engine::ecs::World::Default())
        Events::SendEvent(*world, LevelStateFailEvent{});
}

namespace Game::UI {

void MoveFailUIScreen::OnUpdate(engine::ecs::World& world, Zelvo::Ecs::Query<MoveFailUIComponent>& screens,
                                Zelvo::Ecs::Query<LevelDataComponent>& level) {
    if (Events::HasEvent<MoveCountFinishEvent>(world)) {
        const engine::ecs::Entity levelEntity = Zelvo::Ecs::QueryExtensions::FirstOrDefault(level);
        // Without a level entity the offer reads "+0 Moves"; a level that grants 5 reads "+5
        // Moves".
        const int extra = levelEntity.IsNull()
                              ? 0
                              : BoosterRewardSystem::ExtraMoves(world.Get<LevelDataComponent>(levelEntity));
        screens.ForEach([&](engine::ecs::Entity, MoveFailUIComponent& screen) {
            if (screen.extraMoveText) screen.extraMoveText->text = "+" + std::to_string(extra) + " Moves";
            if (screen.parent) screen.parent->SetActive(true);
        });
    }
    // Tested after the opening, so if both events are visible in the same frame the screen ends up
    // hidden.
    if (Events::HasEvent<CloseMoveFailUIEvent>(world))
        screens.ForEach([&](engine::ecs::Entity, MoveFailUIComponent& screen) {
            if (screen.parent) screen.parent->SetActive(false);
        });
}

}  // namespace Game::UI
