#pragma once
// The recharge rules: how many points came back while the game was away, and where the running
// count-down stands.

#include "engine/core/WallClock.h"
#include "game/data/Data.h"

struct EnergyCatchUp {
    // Points to add now (0 when nothing is due; never takes points away).
    int amount = 0;
    // Seconds until the next point.
    float countDown = 0;
};

// For a record that has been stamped before. An unreadable stamp counts as "just now"; a clock set
// back gives a negative elapsed time, so nothing is gained and the count-down runs longer.
EnergyCatchUp CatchUpEnergy(const Zelvo::EnergyData& energy, engine::WallClock::TimePoint now, int maxEnergy,
                            int rechargeSeconds);
