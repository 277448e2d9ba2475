/*
 * Declares the back end that divides the reports between two service clients. Each interface call
 * is overridden and forwarded at once, with no queue or state of its own besides the clients.
 * Events that differ only in name and carry a level index share one private helper.
 */
#pragma once
// The production back end: the game analytics service for levels and named events, the app event
// service for the milestones and the watched rewarded ads.

#include "engine/services/AnalyticsClients.h"
#include "game/services/IAnalytics.h"

namespace Game::ManagerSystem {

// The overrides must keep the exact signatures of IAnalytics; the override keyword turns any
// mismatch into a compile error.
class TinyAnalytics : public IAnalytics {
  public:
    // Uses default-constructed clients.
    TinyAnalytics() = default;
    // Takes ready-made clients instead, for a caller that wants the reports to go through its own.
    // They are copied into the members.
    TinyAnalytics(engine::GameAnalyticsClient game, engine::AppEventsClient app) : _game(game), _app(app) {}

    void LevelStarted(int currentLevel, const std::string& levelName) override;
    // The score is part of the interface but is not forwarded, here or in LevelFail.
    void LevelSuccess(int currentLevel, int score, const std::string& levelName) override;
    void LevelFail(int currentLevel, int score, const std::string& levelName) override;
    void RewardedResult(OmbraRewardedAdResult result) override;
    void BossOfferResult(bool isAccepted, int currentLevel) override;
    void BossLevelStart(int currentLevel, int levelIndex) override;
    void BossLevelSuccess(int currentLevel, int levelIndex) override;
    void BossLevelFail(int currentLevel, int levelIndex) override;
    void ChallengeOfferResult(bool isAccepted, int levelIndex) override;
    void ChallengeStart(int currentLevel, int levelIndex) override;
    void ChallengeSuccess(int currentLevel, int levelIndex) override;
    void ChallengeFail(int currentLevel, int levelIndex) override;
    void ChallengeUnlock(int currentLevel, int levelIndex) override;
    void ChallengePlayTap(int currentLevel, int levelIndex) override;
    void TapChallengeLiveEnd(int currentLevel, int levelIndex) override;
    void BoosterUsedEvent(int currentLevel, const ::BoosterUsedEvent& boosterUsedEvent) override;
    void BoosterPurchasedEvent(int currentLevel,
                               const ::BoosterPurchasedEvent& boosterPurchasedEvent) override;
    void GoldItemRemovedEvent(int currentLevel, const ::GoldItemRemovedEvent& goldItemRemovedEvent) override;
    void EnergyPurchasedEvent(int currentLevel, const ::EnergyPurchasedEvent& energyPurchasedEvent) override;
    void LevelStateCompleteEvent(int currentLevel, int levelStateIndex) override;

  private:
    // Not part of the interface: the boss and challenge overrides call it with their event name.
    void LevelIndexEvent(const char* name, int currentLevel, int levelIndex);

    // Held by value, so the clients live exactly as long as this object.
    engine::GameAnalyticsClient _game;
    engine::AppEventsClient _app;
};

}  // namespace Game::ManagerSystem
