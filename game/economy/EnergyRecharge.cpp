/*
 * Works out the points due and the next count-down from its arguments alone and changes no record.
 */
#include "game/economy/EnergyRecharge.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/data/EnergyTime.h"

EnergyCatchUp CatchUpEnergy(const Zelvo::EnergyData& energy, engine::WallClock::TimePoint now, int maxEnergy,
                            int rechargeSeconds) {
    // A period of 0 would break the division and the remainder below, so it is at least one
    // second.
    const int recharge = std::max(rechargeSeconds, 1);
    const engine::WallClock::TimePoint last = Zelvo::EnergyTime::Parse(energy.lastEnergyTime).value_or(now);
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now - last).count();
    const auto gained =
        static_cast<int64_t>(std::floor(static_cast<float>(seconds) / static_cast<float>(recharge)));
    // With 1 point, a limit of 5, a period of 1200 s and 3000 s elapsed, 2 points are due and 600
    // s remain. With 8 points the cap gives 5, and the amount is 0 rather than -3.
    const int64_t capped = std::min<int64_t>(energy.currentEnergy + gained, maxEnergy);
    EnergyCatchUp out;
    out.amount = static_cast<int>(std::max<int64_t>(capped - energy.currentEnergy, 0));
    out.countDown = static_cast<float>(recharge - seconds % recharge);
    return out;
}
