/*
 * Three queries watch the same offer component and differ only in the tags OnAwake narrows them
 * by, so one entity passes from waiting to accepted or declined as its tags change. The level
 * query supplies the type and number that decide whether an offer is due.
 */
#pragma once
// Offers a boss level once per normal level number, and plays it when the player accepts.

#include <cstdint>

#include "framework/ecs/ZelvoInject.h"
#include "framework/levels/LevelDatabase.h"
#include "framework/query/Query.h"
#include "game/data/DataManager.h"
#include "game/flow/BossOfferProvider.h"
#include "game/flow/LevelComponents.h"

class BossOfferPopupSystem : public Zelvo::Ecs::UpdateSystem {
  public:
    Zelvo::LevelDatabase* _levelDatabase = nullptr;
    Zelvo::DataManager* _dataManager = nullptr;
    Zelvo::Ecs::Query<BossOfferComponent> _bossOfferQuery;
    Zelvo::Ecs::Query<BossOfferComponent> _bossAcceptedQuery;
    Zelvo::Ecs::Query<BossOfferComponent> _bossDeclinedQuery;
    Zelvo::Ecs::Query<LevelDataComponent> _levelDataQuery;

    // OnUpdate uses both services without a null check, so they must be injected before the first
    // update.
    void Inject(Zelvo::Ecs::Injector& in) override {
        in(_levelDatabase);
        in(_dataManager);
        in(_bossOfferQuery);
        in(_bossAcceptedQuery);
        in(_bossDeclinedQuery);
        in(_levelDataQuery);
    }
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;
};
