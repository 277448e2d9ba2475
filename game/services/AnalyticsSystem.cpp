#include "game/services/AnalyticsSystem.h"

#include <stdexcept>
#include <string>

#include "framework/events/EventHub.h"
#include "game/core/LevelData.h"
#include "game/flow/ChallengeEvents.h"
#include "game/services/AdEvents.h"
#include "game/services/TinyAnalytics.h"
#include "game/types/BoardEvents.h"
#include "game/types/BoosterEvents.h"
#include "game/types/EnergyEvents.h"
#include "game/types/LevelEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

namespace Game::ManagerSystem {

AnalyticsSystem::AnalyticsSystem() {
    analytics.push_back(std::make_unique<TinyAnalytics>());
}

const std::string& AnalyticsSystem::LevelName() const {
    static const std::string none;
    const Zelvo::SceneLevel* level = currentLevelData.currentLevel;
    if (!level) return none;
    // The first stage names a multi-stage level: the record's own scene is overwritten per stage.
    return level->levelScenes.empty() ? level->sceneName : level->levelScenes.front().sceneName;
}

void AnalyticsSystem::ReportLevelStarted() {
    // Later stages of a level report nothing.
    if (LevelData::levelStateIndex != 0) return;
    const int saved = _dataManager->GameData.level;
    const int level = currentLevelData.level;
    switch (currentLevelData.levelType) {
        case LevelType::Normal: {
            const std::string& name = LevelName();
            Each([&](IAnalytics& a) { a.LevelStarted(level, name); });
            break;
        }
        case LevelType::Boss:
            Each([&](IAnalytics& a) { a.BossLevelStart(saved, level); });
            break;
        case LevelType::Challenge:
            Each([&](IAnalytics& a) { a.ChallengeStart(saved, level); });
            break;
        case LevelType::RoadMap:
            // The road map has no level to report; a scripted or debug end there is not an error.
            break;
        default:
            throw std::logic_error("analytics: a level start on a level type that has none");
    }
}

void AnalyticsSystem::ReportLevelEnd(bool success) {
    const int saved = _dataManager->GameData.level;
    const int level = currentLevelData.level;
    const int score = currentLevelData.score;
    switch (currentLevelData.levelType) {
        case LevelType::Normal: {
            const std::string& name = LevelName();
            Each([&](IAnalytics& a) {
                if (success)
                    a.LevelSuccess(level, score, name);
                else
                    a.LevelFail(level, score, name);
            });
            break;
        }
        case LevelType::Boss:
            Each([&](IAnalytics& a) {
                if (success)
                    a.BossLevelSuccess(saved, level);
                else
                    a.BossLevelFail(saved, level);
            });
            break;
        case LevelType::Challenge:
            Each([&](IAnalytics& a) {
                if (success)
                    a.ChallengeSuccess(saved, level);
                else
                    a.ChallengeFail(saved, level);
            });
            break;
        case LevelType::RoadMap:
            // The road map has no level to report; a scripted or debug end there is not an error.
            break;
        default:
            throw std::logic_error("analytics: a level end on a level type that has none");
    }
}

void AnalyticsSystem::OnAwake() {
    // Most frames report nothing: the passes skip the system until one of these is visible.
    Events::RunOnlyOnEvents<LevelStartedEvent, LevelSuccessEvent, LevelFailEvent, OmbraRewardedAdResultEvent,
                            BossOfferResultEvent, ChallengeLevelUnlockEvent, ChallengeLevelTapPlayEvent,
                            ChallengeTapLivesEndEvent, ::BoosterUsedEvent, ::BoosterPurchasedEvent,
                            ::GoldItemRemovedEvent, ::EnergyPurchasedEvent, LevelStateSuccessEvent>(*this);
}

void AnalyticsSystem::OnUpdate(float) {
    // The level's record is set when the level is made and read only for a report.
    _levelDataQuery.ForEach([&](engine::ecs::Entity, LevelDataComponent& data) { currentLevelData = data; });
    const engine::ecs::World& world = *World;
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(world);
    const int level = currentLevelData.level;
    const int saved = _dataManager->GameData.level;

    // One report per frame however many start events were sent.
    if (hub.HasEvent<LevelStartedEvent>()) ReportLevelStarted();
    for (size_t i = 0; i < hub.ListenEvent<LevelSuccessEvent>().size(); ++i) ReportLevelEnd(true);
    for (size_t i = 0; i < hub.ListenEvent<LevelFailEvent>().size(); ++i) ReportLevelEnd(false);
    for (const auto& e : hub.ListenEvent<OmbraRewardedAdResultEvent>())
        Each([&](IAnalytics& a) { a.RewardedResult(e.result); });
    for (const auto& e : hub.ListenEvent<BossOfferResultEvent>())
        Each([&](IAnalytics& a) { a.BossOfferResult(e.isAccepted, level); });
    for (const auto& e : hub.ListenEvent<ChallengeLevelUnlockEvent>())
        Each([&](IAnalytics& a) { a.ChallengeUnlock(saved, e.challengeLevelIndex); });
    for (const auto& e : hub.ListenEvent<ChallengeLevelTapPlayEvent>())
        Each([&](IAnalytics& a) { a.ChallengePlayTap(saved, e.challengeLevelIndex); });
    for (const auto& e : hub.ListenEvent<ChallengeTapLivesEndEvent>())
        Each([&](IAnalytics& a) { a.TapChallengeLiveEnd(saved, e.challengeLevelIndex); });
    for (const auto& e : hub.ListenEvent<::BoosterUsedEvent>())
        Each([&](IAnalytics& a) { a.BoosterUsedEvent(level, e); });
    for (const auto& e : hub.ListenEvent<::BoosterPurchasedEvent>())
        Each([&](IAnalytics& a) { a.BoosterPurchasedEvent(level, e); });
    for (const auto& e : hub.ListenEvent<::GoldItemRemovedEvent>())
        Each([&](IAnalytics& a) { a.GoldItemRemovedEvent(level, e); });
    for (const auto& e : hub.ListenEvent<::EnergyPurchasedEvent>())
        Each([&](IAnalytics& a) { a.EnergyPurchasedEvent(level, e); });
    // Runs before the stage index moves on in this frame: the stage just completed.
    for (size_t i = 0; i < hub.ListenEvent<LevelStateSuccessEvent>().size(); ++i)
        Each([&](IAnalytics& a) { a.LevelStateCompleteEvent(level, LevelData::levelStateIndex); });
}

}  // namespace Game::ManagerSystem
