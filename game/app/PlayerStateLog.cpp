/*
 * Condenses the player's record and the default world's components into a small key after each
 * frame, and appends a JSON entry only when that key differs from the last one logged. The
 * count-down text and the per-hole states are gathered after that comparison, so an unchanged
 * frame builds no JSON.
 */
#include "game/app/PlayerStateLog.h"

#include <typeindex>

#include "engine/ecs/EngineRef.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/board/HoleLockViews.h"
#include "game/board/ScrewHoleComponents.h"
#include "game/data/DataManager.h"
#include "game/economy/EnergyComponents.h"
#include "game/flow/LevelComponents.h"

namespace {
using TransformRef = engine::ecs::EngineRef<engine::Transform>;

// Between a scene's unload and the next world's services there is no record to read.
const Zelvo::DataManager* FindRecord(const engine::ecs::World& world) {
    for (const auto& injection : Zelvo::Ecs::ZelvoInject::GetWorldInjections(world))
        if (injection.type == std::type_index(typeid(Zelvo::DataManager)))
            return dynamic_cast<const Zelvo::DataManager*>(injection.object);
    return nullptr;
}
}  // namespace

void PlayerStateLog::OnAfterFrame(float) {
    // Counted before the early returns, so frames without a world or record still advance the
    // number later entries carry.
    const int64_t frame = frame_++;
    engine::ecs::World* world = engine::ecs::World::Default();
    const Zelvo::DataManager* record = world ? FindRecord(*world) : nullptr;
    if (!record) return;
    const Zelvo::Data& data = record->GameData;

    Key key;
    key.energy = data.energyData.currentEnergy;
    key.money = data.money;
    Zelvo::Ecs::Query<EnergyMenuComponent>(*world).ForEach([&](engine::ecs::Entity, EnergyMenuComponent& m) {
        key.refillMenu = key.refillMenu || (m.parent && m.parent->activeInHierarchy());
    });
    Zelvo::Ecs::Query<LevelStateComponent>(*world).ForEach(
        [&](engine::ecs::Entity, LevelStateComponent& s) { key.state = static_cast<int>(s.levelState); });
    int index = 0;
    Zelvo::Ecs::Query<ScrewHoleComponent>(*world).ForEach([&](engine::ecs::Entity e, ScrewHoleComponent& h) {
        // Low half holds locks, high half occupancy: the third hole visited (index 2) flips bit 2
        // when locked and bit 34 when occupied. Index 32 wraps to bit 0; with XOR, one hole
        // changing still alters the key there, where OR could hide it.
        const int bit = index++ % 32;
        if (world->Has<ScrewHoleLockComponent>(e)) key.holes ^= uint64_t{1} << bit;
        if (h.isOccupied) key.holes ^= uint64_t{1} << (32 + bit);
    });
    // any_ lets the first readable frame through even if its key equals the initial last_.
    if (any_ && key == last_) return;
    any_ = true;
    last_ = key;

    // The count-down as the top bar shows it at that moment; its ticking alone writes no line.
    std::string countDown;
    // The first non-empty text wins; later ones are ignored.
    Zelvo::Ecs::Query<EnergyTimeTextComponent>(*world).ForEach(
        [&](engine::ecs::Entity, EnergyTimeTextComponent& t) {
            if (countDown.empty() && t.timeText) countDown = t.timeText->text;
        });
    engine::Json locks = engine::Json::object();
    Zelvo::Ecs::Query<ScrewHoleComponent, TransformRef>(*world).ForEach(
        [&](engine::ecs::Entity e, ScrewHoleComponent& h, TransformRef& t) {
            engine::GameObject* hole = t ? t->gameObject() : nullptr;
            // Only holes carrying a lock provider are listed, though the key covers them all.
            // Locked takes precedence over occupied.
            if (!hole || !hole->GetComponent<ScrewHoleLockProvider>()) return;
            locks[hole->name()] = world->Has<ScrewHoleLockComponent>(e) ? "locked"
                                  : h.isOccupied                        ? "occupied"
                                                                        : "free";
        });
    entries_.push_back({{"frame", frame},
                        {"energy", key.energy},
                        {"money", key.money},
                        {"energyTime", countDown},
                        {"refillMenu", key.refillMenu},
                        {"state", key.state >= 0 ? ToString(static_cast<LevelState>(key.state)) : "none"},
                        {"lockedHoles", std::move(locks)}});
}
