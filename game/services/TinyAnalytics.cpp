/*
 * Translates the game's reports into calls on two clients. Level starts and results go to the game
 * analytics client through its dedicated calls, and the other gameplay facts go there as named
 * events with at most one parameter. The app events client gets only the milestone levels and the
 * rewarded ads watched to the end. Nothing is stored between calls, so a repeated report is sent
 * again. The event names are fixed strings, and changing one changes what the service receives.
 */
#include "game/services/TinyAnalytics.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace Game::ManagerSystem {

namespace {
// Levels whose start is reported to the app service as a milestone.
constexpr std::array<int, 12> kMilestoneLevels{5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100};
}  // namespace

// The switch has no default, so a compiler can warn when a new enumerator is left out. A value
// outside the enumerators falls through to "Unknown".
const char* ToString(OmbraRewardedAdResult result) {
    switch (result) {
        case OmbraRewardedAdResult::Failed:
            return "Failed";
        case OmbraRewardedAdResult::Skipped:
            return "Skipped";
        case OmbraRewardedAdResult::Finished:
            return "Finished";
    }
    return "Unknown";
}

// The text becomes the "booster_type" parameter of the booster events, so a renamed string shows
// up in the reported data.
const char* ToString(BoosterType type) {
    switch (type) {
        case BoosterType::ScrewBooster:
            return "ScrewBooster";
        case BoosterType::StickBooster:
            return "StickBooster";
        case BoosterType::UnlockingBooster:
            return "UnlockingBooster";
    }
    return "Unknown";
}

// Common form of the boss and challenge events: the current level as the event's number and the
// index as its single "level_index" parameter.
void TinyAnalytics::LevelIndexEvent(const char* name, int currentLevel, int levelIndex) {
    _game.NewEvent(name, currentLevel, "level_index", levelIndex);
}

// Every start goes to the game client; a milestone start goes to the app client as well.
void TinyAnalytics::LevelStarted(int currentLevel, const std::string& levelName) {
    _game.LevelStarted(currentLevel, levelName);
    // An exact match: level 20 sends "level_completed_20", while level 25 sends nothing more.
    // Above 100 there are no milestones.
    if (std::find(kMilestoneLevels.begin(), kMilestoneLevels.end(), currentLevel) != kMilestoneLevels.end()) {
        // The fixed text has 16 characters and an int needs at most 11, so with the terminator 28
        // bytes are enough. The text is never cut, and n is its true length.
        char event[40];
        const int n = std::snprintf(event, sizeof event, "level_completed_%d", currentLevel);
        _app.LogEvent(std::string_view(event, static_cast<size_t>(n)));
    }
}

// The score is left unnamed because it is not sent; the same holds for LevelFail.
void TinyAnalytics::LevelSuccess(int currentLevel, int, const std::string& levelName) {
    _game.LevelCompleted(currentLevel, levelName);
}

void TinyAnalytics::LevelFail(int currentLevel, int, const std::string& levelName) {
    _game.LevelFailed(currentLevel, levelName);
}

void TinyAnalytics::RewardedResult(OmbraRewardedAdResult result) {
    // Failed and skipped ads leave no trace in either service.
    if (result == OmbraRewardedAdResult::Finished) _app.LogEvent("watch_rewarded");
}

void TinyAnalytics::BossOfferResult(bool isAccepted, int currentLevel) {
    _game.NewEvent(isAccepted ? "boss_offer_accepted" : "boss_offer_reject", currentLevel);
}

void TinyAnalytics::BossLevelStart(int currentLevel, int levelIndex) {
    LevelIndexEvent("boss_start", currentLevel, levelIndex);
}
void TinyAnalytics::BossLevelSuccess(int currentLevel, int levelIndex) {
    LevelIndexEvent("boss_success", currentLevel, levelIndex);
}
void TinyAnalytics::BossLevelFail(int currentLevel, int levelIndex) {
    LevelIndexEvent("boss_fail", currentLevel, levelIndex);
}

// The level index takes the place where the boss offer sends the current level, so the numbers of
// the two offer events do not mean the same thing.
void TinyAnalytics::ChallengeOfferResult(bool isAccepted, int levelIndex) {
    _game.NewEvent(isAccepted ? "challenge_offer_accept" : "challenge_offer_reject", levelIndex);
}

void TinyAnalytics::ChallengeStart(int currentLevel, int levelIndex) {
    LevelIndexEvent("challenge_start", currentLevel, levelIndex);
}
void TinyAnalytics::ChallengeSuccess(int currentLevel, int levelIndex) {
    LevelIndexEvent("challenge_success", currentLevel, levelIndex);
}
void TinyAnalytics::ChallengeFail(int currentLevel, int levelIndex) {
    LevelIndexEvent("challenge_fail", currentLevel, levelIndex);
}
void TinyAnalytics::ChallengeUnlock(int currentLevel, int levelIndex) {
    LevelIndexEvent("challenge_unlock", currentLevel, levelIndex);
}
void TinyAnalytics::ChallengePlayTap(int currentLevel, int levelIndex) {
    LevelIndexEvent("challenge_play_tap", currentLevel, levelIndex);
}
void TinyAnalytics::TapChallengeLiveEnd(int currentLevel, int levelIndex) {
    LevelIndexEvent("tap_challenge_live_end", currentLevel, levelIndex);
}

// Sends the booster's type as text rather than as its enum number, so reordering the enumerators
// does not alter the reported data.
void TinyAnalytics::BoosterUsedEvent(int currentLevel, const ::BoosterUsedEvent& boosterUsedEvent) {
    _game.NewEvent("booster_used", currentLevel,
                   engine::AnalyticsParameters().Add("booster_type",
                                                     std::string(ToString(boosterUsedEvent.boosterType))));
}

void TinyAnalytics::BoosterPurchasedEvent(int currentLevel,
                                          const ::BoosterPurchasedEvent& boosterPurchasedEvent) {
    _game.NewEvent("booster_purchased", currentLevel,
                   engine::AnalyticsParameters().Add(
                       "booster_type", std::string(ToString(boosterPurchasedEvent.boosterType))));
}

// Only the fact and the level are sent; the event's own contents are ignored, as they are for an
// energy purchase.
void TinyAnalytics::GoldItemRemovedEvent(int currentLevel, const ::GoldItemRemovedEvent&) {
    _game.NewEvent("gold_item_removed", currentLevel);
}

void TinyAnalytics::EnergyPurchasedEvent(int currentLevel, const ::EnergyPurchasedEvent&) {
    _game.NewEvent("energy_purchase", currentLevel);
}

void TinyAnalytics::LevelStateCompleteEvent(int currentLevel, int levelStateIndex) {
    _game.NewEvent("level_state_complete", currentLevel, "level_state_index", levelStateIndex);
}

}  // namespace Game::ManagerSystem
