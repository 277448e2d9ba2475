#pragma once
// Paying for one booster use: from the stock while there is any, otherwise with money. A use is
// only started when it can be paid, and the money never goes below zero.

#include "engine/ecs/World.h"
#include "game/data/DataManager.h"
#include "game/types/BoosterType.h"

namespace boosters {

struct BoosterPrice {
    BoosterType type;
    int stock;  // the player's stock of this booster
    int price;  // the money price of one use
};

// The price and stock of a screw or stick booster now.
BoosterPrice PriceOf(BoosterType type, const Zelvo::DataManager& dataManager);
bool CanPay(const BoosterPrice& price, int money);
// Sends NotEnoughMoneyEvent (the money counters shake) and writes the refusal to the log.
void RefuseForMoney(engine::ecs::World& world, BoosterType type);
// Takes one from the stock, or the price from the money (never more than the balance), and sends
// the update, purchase and use events.
void Pay(engine::ecs::World& world, Zelvo::DataManager& dataManager, BoosterType type);
// The level is won, lost or moves to its next stage in this frame: an armed booster is put away.
bool LevelEnds(const engine::ecs::World& world);

}  // namespace boosters
