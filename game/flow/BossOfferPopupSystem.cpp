/*
 * Shows the boss offer when a suitable normal level loads, then acts on the answer, which arrives
 * as a tag on the offer's entity. Accepting points the static level data at the boss level and
 * ends the current level; declining just hides the pop-up. Either answer removes the offer
 * component, so the entity leaves all three queries and is handled once.
 */
#include "game/flow/BossOfferPopupSystem.h"

#include "engine/scene/GameObject.h"
#include "framework/events/EventHub.h"
#include "game/core/LevelData.h"
#include "game/types/LevelEvents.h"

using Zelvo::Ecs::QueryExtensions;
namespace Events = Zelvo::Ecs::EventSystem;

void BossOfferPopupSystem::OnAwake() {
    // An entity that has been offered no longer matches, so a second level load in the same world
    // cannot open it again.
    _bossOfferQuery.Without<BossOfferedTag>();
    _bossAcceptedQuery.With<BossAcceptedTag>();
    _bossDeclinedQuery.With<BossDeclinedTag>();
    // The offer is made only as a level loads; otherwise only an answer has something to do, and
    // the passes skip the system.
    Events::RunOnlyOnEvents<LevelLoadedEvent>(*this);
    _bossAcceptedQuery.WakeWhenMatching(*this);
    _bossDeclinedQuery.WakeWhenMatching(*this);
}

void BossOfferPopupSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    const bool loaded = Events::HasEvent<LevelLoadedEvent>(world);
    const engine::ecs::Entity levelEntity = QueryExtensions::FirstOrDefault(_levelDataQuery);
    if (levelEntity.IsNull()) return;
    // Taken as a copy, so the values hold still while the pass below adds tags to entities.
    const LevelDataComponent level = world.Get<LevelDataComponent>(levelEntity);

    if (level.levelType == LevelType::Normal && loaded && _levelDatabase->HasBossLevel(level.level) &&
        !_dataManager->IsBossLevelOffered(level.level))
        _bossOfferQuery.ForEach([&](engine::ecs::Entity e, BossOfferComponent& offer) {
            if (offer.parent) offer.parent->SetActive(true);
            world.Set(e, BossOfferedTag{});
            // Stored at once: the offer never comes back for this level number, answered or not.
            _dataManager->OfferedBossLevel(level.level);
        });

    _bossAcceptedQuery.ForEach([&](engine::ecs::Entity e, BossOfferComponent&) {
        // Type and index are both set before the level end is sent, so its handlers find the boss
        // level already chosen.
        LevelData::nextLevelType = LevelType::Boss;
        // Boss levels have an index of their own, so the normal level number is translated first.
        LevelData::levelIndex =
            _levelDatabase->GetBossLevelIndexFromNormalLevel(_dataManager->GameData.level);
        world.Remove<BossOfferComponent>(e);
        Events::SendEvent(world, LevelEndEvent{});
    });
    _bossDeclinedQuery.ForEach([&](engine::ecs::Entity e, BossOfferComponent& offer) {
        if (offer.parent) offer.parent->SetActive(false);
        world.Remove<BossOfferComponent>(e);
    });
}
