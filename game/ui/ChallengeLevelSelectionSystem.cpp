/*
 * Handles taps on challenge entries, which arrive as ChallengeLevelObjectButtonDown components. An
 * update goes through the pending taps, branches on the entry's state, changes gold or energy
 * through the data manager and sends the matching event. A start goes through PlayChallengeLevel,
 * which hands the chosen level on in LevelData's statics.
 */
#include "game/ui/ChallengeLevelSelectionSystem.h"

#include "engine/core/Log.h"
#include "framework/events/EventHub.h"
#include "game/core/LevelData.h"
#include "game/flow/ChallengeEvents.h"
#include "game/types/EnergyEvents.h"
#include "game/types/LevelEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;
using Zelvo::LevelStates;

// The target is written before LevelEndEvent is sent, so its handlers find it in place. The +1
// turns a 0-based entry into a 1-based level: entry 0 gives level 1.
void ChallengeLevelSelectionSystem::PlayChallengeLevel(int levelIndex) {
    LevelData::nextLevelType = LevelType::Challenge;
    LevelData::levelIndex = levelIndex + 1;
    Events::SendEvent(*World, LevelEndEvent{});
}

void ChallengeLevelSelectionSystem::OnAwake() {
    _challengeLevelObjectButtonDownQuery.WakeWhenMatching(*this);
}

void ChallengeLevelSelectionSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    _challengeLevelObjectButtonDownQuery.ForEach(
        [&](engine::ecs::Entity e, ChallengeLevelObjectButtonDown& tap) {
            ChallengeLevelObject* entry = tap.self;
            if (entry) {
                const Zelvo::ChallengeLevel& challenge = entry->levelInfo;
                const LevelStates state = entry->levelStateHolder.levelState;
                // The state was read before any change, so a tap that buys does not also start the
                // level.
                if (state == LevelStates::LockNeedMoney) {
                    // The exact price is enough: 100 gold against a cost of 100 leaves 0 and
                    // passes.
                    if (_dataManager->GameData.money - challenge.costMoney < 0) {
                        engine::Log::Info(" not Enough Money screen");
                    } else {
                        _dataManager->EarnMoney(-challenge.costMoney);
                        entry->SetLevelState(LevelStates::Unlock);
                        engine::Log::Info(" Buy screen");
                        Events::SendEvent(world, ChallengeLevelUnlockEvent{{}, tap.index});
                    }
                } else if (state != LevelStates::LockNeedLevel) {
                    if (_dataManager->GameData.energyData.currentEnergy - challenge.costEnergy < 0) {
                        engine::Log::Info(" not Enough Energy screen");
                        Events::SendEvent(world, ChallengeTapLivesEndEvent{{}, tap.index});
                        Events::SendEvent(world, OpenEnergyMenu{});
                    } else {
                        engine::Log::Info(" Play");
                        PlayChallengeLevel(tap.index);
                        _dataManager->EarnEnergy(-1);
                        Events::SendEvent(world, ChallengeLevelTapPlayEvent{{}, tap.index});
                    }
                }
                // The purchase above is saved with the new state at once.
                _dataManager->UpdateChallengeLevelState(entry->levelStateHolder);
            }
            // Removed for a null entry too; a tap left in place would be handled again on the next
            // update.
            world.Remove<ChallengeLevelObjectButtonDown>(e);
        });
}
