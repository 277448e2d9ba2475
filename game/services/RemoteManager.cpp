/*
 * Reads the tunable values from the remote configuration, refusing or limiting what makes no
 * sense. Numbers pass through a clamp, while list texts are parsed piece by piece and replace the
 * current list only when the whole text is valid. ReadRemoteValues drives both paths in a fixed
 * order, which matters because a bad first list ends the reading.
 */
#include "game/services/RemoteManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"

namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed. Unlike
// isspace, the test does not depend on the locale.
bool IsNumberSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Parses the half-open range [begin, end) of the text, without copying the piece out.
std::optional<int> ParseInteger(const std::string& text, size_t begin, size_t end) {
    while (begin < end && IsNumberSpace(text[begin])) ++begin;
    while (end > begin && IsNumberSpace(text[end - 1])) --end;
    bool negative = false;
    // The sign is consumed here, so a lone "-" is caught as empty just below. White space after
    // the sign, as in "- 5", fails the digit test.
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) negative = text[begin++] == '-';
    if (begin == end) return std::nullopt;
    int64_t value = 0;
    for (size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // One above the int maximum is let through, because -2147483648 is built as 2147483648 and
        // negated afterwards. Testing after each digit also keeps a long row of digits from
        // overflowing the 64-bit value.
        if (value > static_cast<int64_t>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    // Rejects 2147483648 without a minus sign, which the loop let pass.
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

// For "1,,2" the second piece is the empty range between the commas, so the whole text is refused.
// A trailing comma fails in the same way: the last search starts at the end of the text and leaves
// an empty piece.
std::optional<std::vector<int>> RemoteManager::ParseLevelList(const std::string& text) {
    std::vector<int> values;
    size_t begin = 0;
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
    // Each value within a range that makes sense for its meaning: a reward of 2147483647 gold or a
    // recharge time of 0 is a typo on the server, not a plan. Out of range is clamped, with a line.
    constexpr int kLevels = 1'000'000, kGold = 1'000'000;
    auto read = [&remote](const char* key, int& member, int lowest, int highest) {
        // The member's current value serves as the default for an absent key. It passes through
        // the clamp too.
        const int value = remote.GetInt(key, member);
        member = std::clamp(value, lowest, highest);
        if (member != value)
            engine::Log::Warning("RemoteManager: {} {} is outside {} to {}; using {}", key, value, lowest,
                                 highest, member);
    };
    read("inter_frequency", InterstitialIntervalTime, 0, 24 * 3600);
    read("inter_start_level", FirstInterstitialLevel, 0, kLevels);
    read("first_stage_interstitial_level", FirstStageInterstitialLevel, 0, kLevels);
    read("rate_us_level", RateUsLevel, 0, kLevels);
    read("max_energy", MaxEnergy, 0, 1000);
    read("energy_price", EnergyPrice, 0, kGold);
    // The lowest value is 1, unlike the other entries: a remote 0 becomes 1 and is logged.
    read("energy_recharge_time", EnergyRechargeTime, 1, 7 * 24 * 3600);
    read("level_gain_gold", LevelGainGold, 0, kGold);
    read("gold_item_gain_gold", GoldItemGainGold, 0, kGold);
    read("unlock_screw_hole_price", UnlockScrewHolePrice, 0, kGold);
    read("remove_screw_booster_price", RemoveScrewBoosterPrice, 0, kGold);
    read("remove_stick_booster_price", RemoveStickBoosterPrice, 0, kGold);
    read("remove_screw_booster_level", RemoveScrewBoosterLevel, 0, kLevels);
    read("remove_stick_booster_level", RemoveStickBoosterLevel, 0, kLevels);
    read("success_gold_claim_level", SuccessGoldClaimLevel, 0, kLevels);
    // A rejected list stops the reading: what comes after it keeps its values.
    if (!ReadList(remote, "gold_items_levels", kGoldItemLevelsDefault, GoldItemLevelIndex)) return;
    // The result is ignored because nothing is read after this list.
    ReadList(remote, "locked_hole_levels", kLockedHoleLevelsDefault, LockedHoleLevelIndex);
}
