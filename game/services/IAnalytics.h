/*
 * Declares the reporting surface as pure virtual calls that return nothing, so a caller states a
 * fact and gets no answer about whether it was delivered. The numbers and names of a report come
 * in as arguments; an implementation needs no access to the game's state for them. Level results,
 * ad results, offers and board events each have their own operation. The two ToString functions
 * turn enum values into text for the reports.
 */
#pragma once
// One operation per fact the game reports. Back ends: TinyAnalytics (the two analytics services)
// and DebugAnalytics (log lines).

#include <string>

#include "game/services/AdEvents.h"
#include "game/types/BoardEvents.h"
#include "game/types/BoosterEvents.h"
#include "game/types/EnergyEvents.h"

namespace Game::ManagerSystem {

// Most operations take two plain ints, so swapped arguments compile without complaint. The order
// is the current level first, then the index.
class IAnalytics {
  public:
    // Virtual, so that a back end deleted through an IAnalytics pointer runs its own destructor.
    virtual ~IAnalytics() = default;
    virtual void LevelStarted(int currentLevel, const std::string& levelName) = 0;
    virtual void LevelSuccess(int currentLevel, int score, const std::string& levelName) = 0;
    virtual void LevelFail(int currentLevel, int score, const std::string& levelName) = 0;
    virtual void RewardedResult(OmbraRewardedAdResult result) = 0;
    virtual void BossOfferResult(bool isAccepted, int currentLevel) = 0;
    virtual void BossLevelStart(int currentLevel, int levelIndex) = 0;
    virtual void BossLevelSuccess(int currentLevel, int levelIndex) = 0;
    virtual void BossLevelFail(int currentLevel, int levelIndex) = 0;
    // Takes the level index alone, while BossOfferResult takes the current level.
    virtual void ChallengeOfferResult(bool isAccepted, int levelIndex) = 0;
    virtual void ChallengeStart(int currentLevel, int levelIndex) = 0;
    virtual void ChallengeSuccess(int currentLevel, int levelIndex) = 0;
    virtual void ChallengeFail(int currentLevel, int levelIndex) = 0;
    virtual void ChallengeUnlock(int currentLevel, int levelIndex) = 0;
    virtual void ChallengePlayTap(int currentLevel, int levelIndex) = 0;
    virtual void TapChallengeLiveEnd(int currentLevel, int levelIndex) = 0;
    // The leading :: is needed: inside the class the plain name means this method, which hides the
    // event type of the same name.
    virtual void BoosterUsedEvent(int currentLevel, const ::BoosterUsedEvent& boosterUsedEvent) = 0;
    virtual void BoosterPurchasedEvent(int currentLevel,
                                       const ::BoosterPurchasedEvent& boosterPurchasedEvent) = 0;
    virtual void GoldItemRemovedEvent(int currentLevel,
                                      const ::GoldItemRemovedEvent& goldItemRemovedEvent) = 0;
    virtual void EnergyPurchasedEvent(int currentLevel,
                                      const ::EnergyPurchasedEvent& energyPurchasedEvent) = 0;
    virtual void LevelStateCompleteEvent(int currentLevel, int levelStateIndex) = 0;
};

// Both return string literals, so the caller never frees them.
const char* ToString(OmbraRewardedAdResult result);
const char* ToString(BoosterType type);

}  // namespace Game::ManagerSystem
