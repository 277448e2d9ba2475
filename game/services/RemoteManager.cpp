/*
 * Fills the shared tunables from the remote configuration and parses the level lists among them.
 * Numbers are read first, each with its current value as the fallback; the two lists follow,
 * passing through ReadList, ParseLevelList and ParseInteger. A list is built aside and moved into
 * place only when every piece parsed, so readers never see half of one.
 */
#include "game/services/RemoteManager.h"

#include <cstdint>
#include <limits>

#include "engine/core/Log.h"

namespace {

bool IsNumberSpace(char c) {
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Parses the half-open range from begin to end. Space is trimmed only at the outside, so " -12 "
// gives -12 while "- 12" is refused.
std::optional<int> ParseInteger(const std::string& text, size_t begin, size_t end) {
    while (begin < end && IsNumberSpace(text[begin])) ++begin;
    while (end > begin && IsNumberSpace(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) negative = text[begin++] == '-';
    // Nothing is left for a blank piece or a lone sign.
    if (begin == end) return std::nullopt;
    int64_t value = 0;
    for (size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // The limit is one above the largest int so that -2147483648 can still get through.
        // Testing after each digit also keeps the 64-bit value from overflowing on a long run of
        // digits.
        if (value > static_cast<int64_t>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    // Catches the one value let through above when it has no minus sign: 2147483648 is refused
    // here.
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

// False when the text was rejected; the list is then left as it was.
bool ReadList(const engine::RemoteConfig& remote, const char* key, const char* defaultText,
              std::vector<int>& list) {
    const std::string text = remote.Get(key, defaultText);
    std::optional<std::vector<int>> parsed = RemoteManager::ParseLevelList(text);
    if (!parsed) {
        engine::Log::Error(
            "RemoteManager: {} \"{}\" is not a comma-separated list of integers; keeping the "
            "current values",
            key, text);
        return false;
    }
    list = std::move(*parsed);
    return true;
}

}  // namespace

std::optional<std::vector<int>> RemoteManager::ParseLevelList(const std::string& text) {
    std::vector<int> values;
    size_t begin = 0;
    // For "3, 7 ,9" the pieces are "3", " 7 " and "9", and the last one, with no comma after it,
    // returns the list. A trailing comma leaves an empty piece, so "1,2," gives nothing, as does
    // an empty text.
    while (true) {
        size_t comma = text.find(',', begin);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        std::optional<int> value = ParseInteger(text, begin, end);
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (comma == std::string::npos) return values;
        begin = comma + 1;
    }
}

void RemoteManager::ReadRemoteValues(const engine::RemoteConfig& remote) {
    InterstitialIntervalTime = remote.GetInt("inter_frequency", InterstitialIntervalTime);
    FirstInterstitialLevel = remote.GetInt("inter_start_level", FirstInterstitialLevel);
    FirstStageInterstitialLevel =
        remote.GetInt("first_stage_interstitial_level", FirstStageInterstitialLevel);
    RateUsLevel = remote.GetInt("rate_us_level", RateUsLevel);
    MaxEnergy = remote.GetInt("max_energy", MaxEnergy);
    EnergyPrice = remote.GetInt("energy_price", EnergyPrice);
    EnergyRechargeTime = remote.GetInt("energy_recharge_time", EnergyRechargeTime);
    LevelGainGold = remote.GetInt("level_gain_gold", LevelGainGold);
    GoldItemGainGold = remote.GetInt("gold_item_gain_gold", GoldItemGainGold);
    UnlockScrewHolePrice = remote.GetInt("unlock_screw_hole_price", UnlockScrewHolePrice);
    RemoveScrewBoosterPrice = remote.GetInt("remove_screw_booster_price", RemoveScrewBoosterPrice);
    RemoveStickBoosterPrice = remote.GetInt("remove_stick_booster_price", RemoveStickBoosterPrice);
    RemoveScrewBoosterLevel = remote.GetInt("remove_screw_booster_level", RemoveScrewBoosterLevel);
    RemoveStickBoosterLevel = remote.GetInt("remove_stick_booster_level", RemoveStickBoosterLevel);
    SuccessGoldClaimLevel = remote.GetInt("success_gold_claim_level", SuccessGoldClaimLevel);
    // A rejected list stops the reading: what comes after it keeps its values.
    if (!ReadList(remote, "gold_items_levels", kGoldItemLevelsDefault, GoldItemLevelIndex)) return;
    // The result can be ignored because no value is read after this list.
    ReadList(remote, "locked_hole_levels", kLockedHoleLevelsDefault, LockedHoleLevelIndex);
}
