/*
 * Turns a record into JSON text and back, raises counters that fell below their floor, and folds
 * the record of one launch into a stored one. The steps are independent: FromText returns what the
 * text held without repairing it, so a caller that wants the floors applied runs Sanitize on the
 * result.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/core/JsonVisit.h"
#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/Saturating.h"

// The record's text form and its repairs: everything about a record that needs no store.

namespace Zelvo {

namespace {

// Sets changed only when it raises a value and never clears it, so one flag can gather the result
// of many calls.
void RaiseTo(int& value, int lowest, const char* name, bool& changed) {
    if (value >= lowest) return;
    engine::Log::Warning("saved data: {} {} is below {}; using {}", name, value, lowest, lowest);
    value = lowest;
    changed = true;
}

}  // namespace

std::string DataManager::ToText(const Data& data) {
    return engine::ToJson(data).dump();
}

Data DataManager::FromText(const std::string& text) {
    // Measured before the parser runs, so an oversized text costs no parsing; a text of exactly
    // kMaxRecordText bytes is still read.
    if (text.size() > kMaxRecordText)
        throw std::length_error("the record text is " + std::to_string(text.size()) + " bytes, at most " +
                                std::to_string(kMaxRecordText) + " are read");
    Data data;
    engine::FromJson(engine::Json::parse(text), data);
    return data;
}

bool DataManager::Sanitize(Data& data) {
    bool changed = false;
    RaiseTo(data.level, 1, "level", changed);
    RaiseTo(data.money, 0, "money", changed);
    RaiseTo(data.challengeLevelCountIndex, 1, "challengeLevelCountIndex", changed);
    RaiseTo(data.energyData.currentEnergy, 0, "energyData.currentEnergy", changed);
    RaiseTo(data.stickRemoveBoosterCount, 0, "stickRemoveBoosterCount", changed);
    RaiseTo(data.screwRemoveBoosterCount, 0, "screwRemoveBoosterCount", changed);
    return changed;
}

Data DataManager::Merge(const Data& stored, const Data& launch) {
    const Data fresh;
    Data out = stored;
    // The level never goes back; counts gain what the launch gained on top of a new record.
    out.level = std::max(stored.level, launch.level);
    // Only the launch's difference from a new record counts. If a new record held 100, stored 500
    // and launch 130 give 530; stored 20 and launch 40 give -40, which the floor turns into 0.
    out.money = std::max(0, SaturatingAdd(stored.money, SaturatingAdd(launch.money, -fresh.money)));
    out.challengeLevelCountIndex =
        SaturatingAdd(stored.challengeLevelCountIndex,
                      SaturatingAdd(launch.challengeLevelCountIndex, -fresh.challengeLevelCountIndex));
    out.stickRemoveBoosterCount = std::max(
        0, SaturatingAdd(stored.stickRemoveBoosterCount,
                         SaturatingAdd(launch.stickRemoveBoosterCount, -fresh.stickRemoveBoosterCount)));
    out.screwRemoveBoosterCount = std::max(
        0, SaturatingAdd(stored.screwRemoveBoosterCount,
                         SaturatingAdd(launch.screwRemoveBoosterCount, -fresh.screwRemoveBoosterCount)));
    // Energy recharges by the clock; a launch that saw a new player granted the first energy.
    if (!stored.energyData.saved) out.energyData = launch.energyData;
    // A value that differs from a new record's was changed during the launch, so it wins;
    // otherwise the stored choice stays.
    if (launch.hapticActive != fresh.hapticActive) out.hapticActive = launch.hapticActive;
    out.isStickRemoveBoosterActive = stored.isStickRemoveBoosterActive || launch.isStickRemoveBoosterActive;
    out.isScrewRemoveBoosterActive = stored.isScrewRemoveBoosterActive || launch.isScrewRemoveBoosterActive;
    // Once false in either record, it stays false.
    out.showRateUsActive = stored.showRateUsActive && launch.showRateUsActive;
    for (int level : launch.bossLevelOfferList)
        if (std::find(out.bossLevelOfferList.begin(), out.bossLevelOfferList.end(), level) ==
            out.bossLevelOfferList.end())
            out.bossLevelOfferList.push_back(level);
    for (const LevelStateHolder& held : launch.challengeLevelStates) {
        // Searches the growing output, so a name already stored keeps its stored state and a name
        // repeated within the launch is added once.
        const bool known =
            std::any_of(out.challengeLevelStates.begin(), out.challengeLevelStates.end(),
                        [&](const LevelStateHolder& h) { return h.levelName == held.levelName; });
        if (!known) out.challengeLevelStates.push_back(held);
    }
    return out;
}

}  // namespace Zelvo
