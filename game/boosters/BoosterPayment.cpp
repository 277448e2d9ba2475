/*
 * Prices a booster, tells whether the player can afford it, and takes the payment. Stock is spent
 * before money: PriceOf reads both stock and price, and CanPay and Pay apply the same order to
 * them. Pay does not ask CanPay or refuse by itself, so callers check first and use RefuseForMoney
 * when the answer is no. The outcome is announced through events, some of them also noted in the
 * level log.
 */
#include "game/boosters/BoosterPayment.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/events/EventHub.h"
#include "game/data/DataManagerEvents.h"
#include "game/economy/MoneyEvents.h"
#include "game/flow/LevelEventLog.h"
#include "game/services/RemoteManager.h"
#include "game/types/BoosterEvents.h"
#include "game/types/LevelEvents.h"

namespace boosters {

namespace Events = Zelvo::Ecs::EventSystem;

BoosterPrice PriceOf(BoosterType type, const Zelvo::DataManager& dataManager) {
    const Zelvo::Data& data = dataManager.GameData;
    if (type == BoosterType::StickBooster)
        return {type, data.stickRemoveBoosterCount, RemoteManager::RemoveStickBoosterPrice};
    return {type, data.screwRemoveBoosterCount, RemoteManager::RemoveScrewBoosterPrice};
}

bool CanPay(const BoosterPrice& price, int money) {
    // One in stock is enough even with no money; without stock, a balance equal to the price still
    // pays.
    return price.stock > 0 || money >= price.price;
}

void RefuseForMoney(engine::ecs::World& world, BoosterType type) {
    Events::SendEvent(world, NotEnoughMoneyEvent{});
    LevelEventLog::Note("NotEnoughMoneyEvent");
    if (type == BoosterType::StickBooster)
        engine::Log::Info(" not Enough Money for the stick booster");
    else
        engine::Log::Info(" not Enough Money for the screw booster");
}

void Pay(engine::ecs::World& world, Zelvo::DataManager& dataManager, BoosterType type) {
    const BoosterPrice price = PriceOf(type, dataManager);
    // Bought and used in one go, so the stock count is not touched on this path.
    if (price.stock <= 0) {
        const int money = dataManager.GameData.money;
        if (money < price.price)
            engine::Log::Warning(" booster paid with the whole balance ({} of {})", money, price.price);
        // Takes no more than there is: a price of 50 against 30 takes 30 and leaves 0, and a
        // negative balance is charged nothing.
        dataManager.EarnMoney(-std::min(price.price, std::max(money, 0)));
        if (type == BoosterType::StickBooster)
            Events::SendEvent(world, StickRemoveBoosterUpdateEvent{});
        else
            Events::SendEvent(world, ScrewRemoveBoosterUpdateEvent{});
        Events::SendEvent(world, BoosterPurchasedEvent{.boosterType = type});
        LevelEventLog::Note("BoosterPurchasedEvent");
    } else if (type == BoosterType::StickBooster) {
        dataManager.EarnStickRemoveBooster(-1);
    } else {
        dataManager.EarnScrewRemoveBooster(-1);
    }
    // Sent on both paths, after the purchase event if there was one.
    Events::SendEvent(world, BoosterUsedEvent{.boosterType = type});
    LevelEventLog::Note("BoosterUsedEvent");
}

bool LevelEnds(const engine::ecs::World& world) {
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(world);
    return hub.HasEvent<LevelSuccessEvent>() || hub.HasEvent<LevelFailEvent>() ||
           hub.HasEvent<BeforeLevelEndEvent>();
}

}  // namespace boosters
