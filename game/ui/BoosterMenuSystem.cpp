/*
 * Keeps the booster bar in step with the player data and the level's events. The first update that
 * finds the bar sets it up from the current level and stock; from then on a frame's events are
 * read into flags once and applied to the bar in a fixed order. Whether a booster is in use is
 * judged by the presence of its component in the world, not by the button event, which is the same
 * for arming and putting away.
 */
#include "game/ui/BoosterMenuSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHub.h"
#include "game/core/LevelData.h"
#include "game/data/DataManagerEvents.h"
#include "game/services/RemoteManager.h"
#include "game/types/BoosterEvents.h"
#include "game/types/LevelEvents.h"
#include "game/types/MenuEvents.h"
#include "game/types/ResultScreenEvents.h"

using Zelvo::Ecs::QueryExtensions;
namespace Events = Zelvo::Ecs::EventSystem;

namespace Game::UI::System {

namespace {

// Passes over unbound objects and those already in the wanted state, so callers can repeat a
// request freely.
void SetActive(engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

// Assigns the text when it differs, so an unchanged number leaves the label untouched.
void SetNumber(engine::ui::Text* text, int value) {
    if (!text) return;
    std::string shown = std::to_string(value);
    if (text->text != shown) text->text = std::move(shown);
}

// One booster's buttons: in-use mark off; the stock, or the price when there is none.
void Refresh(engine::GameObject* inUse, engine::GameObject* counter, engine::ui::Text* countText,
             engine::GameObject* money, engine::ui::Text* moneyText, int stock, int price) {
    // Since a refresh clears the in-use mark, OnUpdate has to run it before the button branches
    // that may set the mark again.
    SetActive(inUse, false);
    // The two panels exclude each other: a stock of 2 shows the counter with 2, a stock of 0 shows
    // the price.
    SetActive(counter, stock > 0);
    SetActive(money, stock <= 0);
    if (stock > 0)
        SetNumber(countText, stock);
    else
        SetNumber(moneyText, price);
}

void RefreshScrew(BoosterMenuComponent& m, const Zelvo::Data& data) {
    Refresh(m.removeScrewBoosterParent, m.removeScrewBoosterCounterParent, m.removeScrewBoosterCountText,
            m.removeScrewBoosterMoneyParent, m.removeScrewBoosterMoneyText, data.screwRemoveBoosterCount,
            RemoteManager::RemoveScrewBoosterPrice);
}

void RefreshStick(BoosterMenuComponent& m, const Zelvo::Data& data) {
    Refresh(m.removeStickBoosterParent, m.removeStickBoosterCounterParent, m.removeStickBoosterCountText,
            m.removeStickBoosterMoneyParent, m.removeStickBoosterMoneyText, data.stickRemoveBoosterCount,
            RemoteManager::RemoveStickBoosterPrice);
}

}  // namespace

// Hides both boosters, then brings back those whose threshold the player's level has reached: with
// a threshold of 5, level 4 leaves the button hidden and level 5 shows it.
void BoosterMenuSystem::Introduce(BoosterMenuComponent& menu) {
    engine::ecs::World& world = *World;
    const Zelvo::Data& data = _dataManager->GameData;
    SetActive(menu.screwParent, false);
    SetActive(menu.stickParent, false);
    // The caller marks the bar as introduced after this early return too, so this system does not
    // repeat the set-up once the road map is gone.
    if (LevelData::showRoadMap) return;
    if (data.level >= RemoteManager::RemoveScrewBoosterLevel) {
        SetActive(menu.screwParent, true);
        RefreshScrew(menu, data);
        // The flag in the player data, not one in this system, decides whether the pop-up is still
        // due.
        if (!data.isScrewRemoveBoosterActive) {
            _dataManager->ActivateScrewRemoveBooster();
            Events::SendEvent(world, ActivateScrewBoosterPopUpEvent{});
            engine::Log::Info(" Show ScrewBooster pop up");
        }
    }
    if (data.level >= RemoteManager::RemoveStickBoosterLevel) {
        SetActive(menu.stickParent, true);
        RefreshStick(menu, data);
        if (!data.isStickRemoveBoosterActive) {
            _dataManager->ActivateStickRemoveBooster();
            Events::SendEvent(world, ActivateStickBoosterPopUpEvent{});
            engine::Log::Info(" Show StickBooster pop up");
        }
    }
}

void BoosterMenuSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(world);
    // The bar is a main-scene object that takes its entity late: it is set up the first time it is seen.
    if (!_introduced) {
        _boosterMenuQuery.ForEach([&](engine::ecs::Entity, BoosterMenuComponent& menu) {
            Introduce(menu);
            _introduced = true;
        });
    }
    // Zero means the mask is not built yet. A new HasEvent check below needs its event listed here
    // too, or that event alone would not get past the mask test.
    if (_eventMask == 0)
        _eventMask =
            hub.MaskOf<BoosterUsedEvent, ScrewRemoveBoosterButtonActive, StickRemoveBoosterButtonActive,
                       BeforeLevelEndEvent, LevelPauseEvent, LevelSuccessEvent, CloseMoveFailUIEvent,
                       ScrewRemoveBoosterUpdateEvent, StickRemoveBoosterUpdateEvent>();
    // The bar changes only on one of these events; once it is set up the passes need not call us
    // on frames without them.
    if (_introduced) RunOnlyWhen(hub.VisibleTypes(), _eventMask);
    if (!hub.AnyVisible(_eventMask)) return;
    const Zelvo::Data& data = _dataManager->GameData;
    const bool used = hub.HasEvent<BoosterUsedEvent>();
    // A used booster re-evaluates both sides, because the event's boosterType is not read here.
    const bool screwButton = hub.HasEvent<ScrewRemoveBoosterButtonActive>() || used;
    const bool stickButton = hub.HasEvent<StickRemoveBoosterButtonActive>() || used;
    const bool hide = hub.HasEvent<BeforeLevelEndEvent>() || hub.HasEvent<LevelPauseEvent>() ||
                      hub.HasEvent<LevelSuccessEvent>();
    const bool show = hub.HasEvent<CloseMoveFailUIEvent>();
    const bool screwUpdate = hub.HasEvent<ScrewRemoveBoosterUpdateEvent>();
    const bool stickUpdate = hub.HasEvent<StickRemoveBoosterUpdateEvent>();
    if (!screwButton && !stickButton && !hide && !show && !screwUpdate && !stickUpdate) return;

    // Taken once before the loop; a button event with the component present means armed, and with
    // it absent means put away or used.
    const bool screwInUse = !QueryExtensions::IsEmpty(_screwRemoveBoosterQuery);
    const bool stickInUse = !QueryExtensions::IsEmpty(_stickRemoveBoosterQuery);
    _boosterMenuQuery.ForEach([&](engine::ecs::Entity, BoosterMenuComponent& menu) {
        // The order matters. Refreshes clear the in-use marks, the button branches then set them
        // from the component state, and hide and show come last so that they override the bar's
        // visibility; if both arrive in one frame, show wins.
        if (screwUpdate) RefreshScrew(menu, data);
        if (stickUpdate) RefreshStick(menu, data);
        if (screwButton) {
            // Armed: mark on, bar hidden. Put away: mark off, bar back.
            SetActive(menu.removeScrewBoosterParent, screwInUse);
            SetActive(menu.parent, !screwInUse);
        }
        if (stickButton) {
            SetActive(menu.removeStickBoosterParent, stickInUse);
            SetActive(menu.parent, !stickInUse);
        }
        if (hide) SetActive(menu.parent, false);
        if (show) SetActive(menu.parent, true);
    });
}

}  // namespace Game::UI::System
