/*
 * Writes analytics reports to the engine's info log, one line per call. The methods format their
 * own arguments and keep no state, so they may be called in whatever order the events arrive. Boss
 * and challenge reports made of a level and a level index share one helper, which keeps their
 * lines in the same shape for searching.
 */
#include "game/services/DebugAnalytics.h"

#include "engine/core/Log.h"

namespace Game::ManagerSystem {

namespace {
// Spells the flag with a capital, so an accepted offer reads "IsAccepted :True".
const char* Bool(bool b) {
    return b ? "True" : "False";
}
// Both numbers are plain ints, so swapping them still compiles and only the log shows it.
// BossLevelStart with 12 and 3 gives "BossLevelStart Level :12 LevelIndex :3".
void LevelIndexLine(const char* name, int level, int levelIndex) {
    engine::Log::Info("{} Level :{} LevelIndex :{}", name, level, levelIndex);
}
}  // namespace

// AnalyticsSystem passes an empty name when there is no level record, and the line then ends right
// after "LevelName :".
void DebugAnalytics::LevelStarted(int currentLevel, const std::string& levelName) {
    engine::Log::Info("LevelStarted Level :{} LevelName :{}", currentLevel, levelName);
}
void DebugAnalytics::LevelSuccess(int currentLevel, int score, const std::string& levelName) {
    engine::Log::Info("LevelSuccess Level :{} Score :{} LevelName :{}", currentLevel, score, levelName);
}
void DebugAnalytics::LevelFail(int currentLevel, int score, const std::string& levelName) {
    engine::Log::Info("LevelFail Level :{} Score :{} LevelName :{}", currentLevel, score, levelName);
}
void DebugAnalytics::RewardedResult(OmbraRewardedAdResult result) {
    engine::Log::Info("RewardedResult Result :{}", ToString(result));
}
void DebugAnalytics::BossOfferResult(bool isAccepted, int currentLevel) {
    engine::Log::Info("BossOfferResult IsAccepted :{} Level :{}", Bool(isAccepted), currentLevel);
}
// As called by AnalyticsSystem, the first number is the saved level counter and the second the
// level of the running boss record; in LevelStarted the single number is the record's level.
void DebugAnalytics::BossLevelStart(int currentLevel, int levelIndex) {
    LevelIndexLine("BossLevelStart", currentLevel, levelIndex);
}
void DebugAnalytics::BossLevelSuccess(int currentLevel, int levelIndex) {
    LevelIndexLine("BossLevelSuccess", currentLevel, levelIndex);
}
void DebugAnalytics::BossLevelFail(int currentLevel, int levelIndex) {
    LevelIndexLine("BossLevelFail", currentLevel, levelIndex);
}
void DebugAnalytics::ChallengeOfferResult(bool isAccepted, int levelIndex) {
    engine::Log::Info("ChallengeOfferResult IsAccepted :{} LevelIndex :{}", Bool(isAccepted), levelIndex);
}
void DebugAnalytics::ChallengeStart(int currentLevel, int levelIndex) {
    LevelIndexLine("ChallengeStart", currentLevel, levelIndex);
}
void DebugAnalytics::ChallengeSuccess(int currentLevel, int levelIndex) {
    LevelIndexLine("ChallengeSuccess", currentLevel, levelIndex);
}
void DebugAnalytics::ChallengeFail(int currentLevel, int levelIndex) {
    LevelIndexLine("ChallengeFail", currentLevel, levelIndex);
}
void DebugAnalytics::ChallengeUnlock(int currentLevel, int levelIndex) {
    LevelIndexLine("ChallengeUnlock", currentLevel, levelIndex);
}
void DebugAnalytics::ChallengePlayTap(int currentLevel, int levelIndex) {
    LevelIndexLine("ChallengePlayTap", currentLevel, levelIndex);
}
void DebugAnalytics::TapChallengeLiveEnd(int currentLevel, int levelIndex) {
    LevelIndexLine("TapChallengeLiveEnd", currentLevel, levelIndex);
}
// The leading :: is needed because inside the class the method's own name hides the event type of
// the same name.
void DebugAnalytics::BoosterUsedEvent(int currentLevel, const ::BoosterUsedEvent& boosterUsedEvent) {
    engine::Log::Info("BoosterUsedEvent Level :{} Booster :{}", currentLevel,
                      ToString(boosterUsedEvent.boosterType));
}
void DebugAnalytics::BoosterPurchasedEvent(int currentLevel,
                                           const ::BoosterPurchasedEvent& boosterPurchasedEvent) {
    engine::Log::Info("BoosterPurchasedEvent Level :{} Booster :{}", currentLevel,
                      ToString(boosterPurchasedEvent.boosterType));
}
// The event parameter is unnamed because only the level is logged.
void DebugAnalytics::GoldItemRemovedEvent(int currentLevel, const ::GoldItemRemovedEvent&) {
    engine::Log::Info("GoldItemRemovedEvent Level :{}", currentLevel);
}
void DebugAnalytics::EnergyPurchasedEvent(int currentLevel, const ::EnergyPurchasedEvent&) {
    engine::Log::Info("EnergyPurchasedEvent Level :{}", currentLevel);
}
// The index counts from zero: completing the first stage logs "LevelStateIndex :0".
void DebugAnalytics::LevelStateCompleteEvent(int currentLevel, int levelStateIndex) {
    engine::Log::Info("LevelStateCompleteEvent Level :{} LevelStateIndex :{}", currentLevel, levelStateIndex);
}

}  // namespace Game::ManagerSystem
