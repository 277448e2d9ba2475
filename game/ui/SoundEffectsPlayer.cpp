#include "game/ui/SoundEffectsPlayer.h"

#include "framework/events/EventHub.h"
#include "game/core/LevelData.h"
#include "game/economy/MoneyEvents.h"
#include "game/services/GameSounds.h"
#include "game/types/BoardEvents.h"
#include "game/types/BoosterEvents.h"
#include "game/types/LevelEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

void SoundEffectsPlayer::Start() {
    GameSounds::RegisterAll();
    SoundSetting::Apply();
}

void SoundEffectsPlayer::Bind(engine::ecs::World& world) {
    _world = &world;
    _lifted = std::make_unique<Zelvo::Ecs::Query<CurrentScrew>>(world);
    _landed = std::make_unique<Zelvo::Ecs::Query<ScrewMovementCompletedComponent>>(world);
    _liftedScrew = {};
    _landedScrew = {};
    _liftedWasFlying = false;
    _eventMask = Events::WorldExtensions::EventHub(world)
                     .MaskOf<StickHasFellEvent, LevelStateSuccessEvent, LevelSuccessEvent, ClaimMoneyEvent,
                             MoneyEvent, BoosterUsedEvent, NotEnoughMoneyEvent>();
}

void SoundEffectsPlayer::LateUpdate() {
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    if (world != _world) Bind(*world);
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(*world);
    // No screw held or landed, now or last frame, and no event that sounds: nothing below would play
    // or change.
    if (_lifted->Filter()->empty() && _landed->Filter()->empty() && _liftedScrew.IsNull() &&
        _landedScrew.IsNull() && !hub.AnyVisible(_eventMask))
        return;

    engine::ecs::Entity lifted;
    _lifted->ForEach([&](engine::ecs::Entity e, CurrentScrew&) {
        if (world->Has<CurrentScrew>(e)) lifted = e;
    });
    if (!lifted.IsNull() && lifted != _liftedScrew) GameSounds::Play(SoundEffect::Pick);
    // Let go without a flight: put back (a flight ends in a landing instead).
    if (lifted.IsNull() && !_liftedScrew.IsNull() && !_liftedWasFlying)
        GameSounds::Play(SoundEffect::PutBack);
    // Sticky for the pick: the flight's mark goes a frame before the pick does.
    if (lifted != _liftedScrew) _liftedWasFlying = false;
    _liftedScrew = lifted;
    if (!lifted.IsNull() && world->Has<ScrewMovementComponent>(lifted)) _liftedWasFlying = true;

    engine::ecs::Entity landed;
    _landed->ForEach([&](engine::ecs::Entity e, ScrewMovementCompletedComponent&) { landed = e; });
    if (!landed.IsNull() && landed != _landedScrew) GameSounds::Play(SoundEffect::Land);
    _landedScrew = landed;

    // Most frames sound nothing more.
    if (!hub.AnyVisible(_eventMask)) return;
    if (hub.HasEvent<StickHasFellEvent>()) GameSounds::Play(SoundEffect::StickFall);
    // A stage won with more to come; the level's own win has its fanfare.
    if (hub.HasEvent<LevelStateSuccessEvent>() && LevelData::levelStateIndex + 1 < LevelData::levelStateCount)
        GameSounds::Play(SoundEffect::StageWon);
    if (hub.HasEvent<LevelSuccessEvent>()) GameSounds::Play(SoundEffect::LevelWon);
    if (hub.HasEvent<ClaimMoneyEvent>() || hub.HasEvent<MoneyEvent>()) GameSounds::Play(SoundEffect::Coins);
    for (const BoosterUsedEvent& e : hub.ListenEvent<BoosterUsedEvent>())
        if (e.boosterType == BoosterType::StickBooster) GameSounds::Play(SoundEffect::Hammer);
    if (hub.HasEvent<NotEnoughMoneyEvent>()) GameSounds::Play(SoundEffect::Refused);
}
