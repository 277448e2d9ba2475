/*
 * Runs the challenge menu, its badge and open button, and the pop-up for a newly available
 * challenge. Build settles a state for each entry from the saved data and the player's level and
 * parks the results in entryStates; the first opening turns them into entry objects, whose own
 * state is read from then on. OnUpdate reads the frame's events into flags and applies them to the
 * menu, while _covered remembers between frames that another screen lies over the level. Build has
 * to come before MakeEntries, which has nothing to work from otherwise.
 */
#include "game/ui/ChallengeLevelMenuSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/events/EventHub.h"
#include "game/flow/ChallengeEvents.h"
#include "game/flow/ChallengeLevelObject.h"
#include "game/services/RemoteManager.h"
#include "game/types/BoardEvents.h"
#include "game/types/EnergyEvents.h"
#include "game/types/LevelEvents.h"
#include "game/types/MenuEvents.h"
#include "game/types/ResultScreenEvents.h"
#include "game/ui/ChallengeScreenEvents.h"

using Zelvo::LevelStates;
using Zelvo::Ecs::QueryExtensions;
namespace Events = Zelvo::Ecs::EventSystem;

namespace Game::UI::System {

// Returns 1 for the first row and falls by one row's share for each row below it. With 30 menu
// items, wins below 30 and a last index of 13, rows is 10 and lastRow is 4, so the result is 0.6.
float ChallengeLevelMenuSystem::ScrollPosition(int lastPlayableIndex, int wins, int menuItemCount,
                                               int objectCount) {
    // Rows of three, counted whole; only their ratio is fractional.
    const int n = wins < menuItemCount ? menuItemCount : objectCount;
    // Integer division drops a partial row: 31 items count as 10 rows, and index 30 falls in row
    // 10, which gives 0.
    const int rows = n / 3;
    // Fewer than three items make no whole row, and the division below would be by zero.
    if (rows == 0) return 1;
    const int lastRow = lastPlayableIndex / 3;
    return 1.0f - static_cast<float>(lastRow) / static_cast<float>(rows);
}

// Builds a menu that already has its entity; one that gets it later is built in OnUpdate.
void ChallengeLevelMenuSystem::OnAwake() {
    _challengeLevelMenuQuery.ForEach(
        [&](engine::ecs::Entity, ChallengeLevelMenuComponent& menu) { Build(menu); });
}

// With nothing available the old number stays in the text, hidden along with its parent.
void ChallengeLevelMenuSystem::ShowBadge(ChallengeLevelMenuComponent& menu, int available) {
    if (menu.unlockChallengeLevelCountParent) menu.unlockChallengeLevelCountParent->SetActive(available != 0);
    if (available != 0 && menu.unlockChallengeLevelCountText)
        menu.unlockChallengeLevelCountText->text = std::to_string(available);
}

// Uses the same test as ChallengeLevelMenuProvider::OpenEnergyMenu. Change both together, or the
// plus would show while its button does nothing.
void ChallengeLevelMenuSystem::ShowEnergyPlus(ChallengeLevelMenuComponent& menu) {
    if (menu.energyPlusObject)
        menu.energyPlusObject->SetActive(_dataManager->GameData.energyData.currentEnergy <
                                         RemoteManager::MaxEnergy);
}

// Settles the entry states and counts the available ones for the badge. Saved states are matched
// to database records by index, so reordering the records would hand a saved state to a different
// challenge.
void ChallengeLevelMenuSystem::Build(ChallengeLevelMenuComponent& menu) {
    _built = true;
    const int menuItems = _setting->challengeMenuItemCount;
    // The smaller of the two counts keeps every index below inside challengeLevelList.
    const int count = std::min(menuItems, static_cast<int>(_levelDatabase->challengeLevelList.size()));
    if (count > 0 && _prefabHolder->challengeLevelObject.empty())
        throw std::runtime_error(
            "prefab_holder.json: challengeLevelObject names no challenge entry template");
    // The entries themselves wait for the menu's first opening; a broken template still stops the
    // scene load here.
    if (count > 0) engine::SceneManager::Current()->LoadPrefabJson(_prefabHolder->challengeLevelObject);
    const int level = _dataManager->GameData.level;
    int available = 0, won = 0;
    bool announce = false;
    menu.entryStates.clear();
    menu.entryStates.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Zelvo::ChallengeLevel& record = _levelDatabase->challengeLevelList[static_cast<size_t>(i)];
        const std::vector<Zelvo::LevelStateHolder>& saved = _dataManager->GameData.challengeLevelStates;
        Zelvo::LevelStateHolder holder;
        if (static_cast<size_t>(i) < saved.size()) {
            holder = saved[static_cast<size_t>(i)];
            // The name comes from the current record, so a renamed scene is picked up despite the
            // saved name.
            holder.levelName = record.sceneName;
            if (holder.levelState != LevelStates::LockNeedLevel) {
                // Priced and unlocked entries count toward the badge; finished ones, won or
                // failed, do not.
                if (holder.levelState == LevelStates::LockNeedMoney ||
                    holder.levelState == LevelStates::Unlock)
                    ++available;
                // The short circuit raises won on Success alone, and the call is made as the count
                // reaches the full menu, such as the 30th win of 30. With fewer records than menu
                // items that number cannot be reached.
                if (holder.levelState == LevelStates::Success && ++won == menuItems)
                    _dataManager->ChallengeIndexUp();
            } else if (level >= record.activateLevelIndex) {
                // The level has caught up with this entry. For an activateLevelIndex of 10, level
                // 10 also asks for the pop-up, while level 12 changes the state and the badge
                // without it.
                holder.levelState = LevelStates::LockNeedMoney;
                ++available;
                if (level == record.activateLevelIndex) announce = true;
                // Stored, so the announcement is made once and not at every scene start of this level.
                _dataManager->UpdateChallengeLevelState(holder);
            }
        } else {
            // Records past the end of the saved list get their first state here. They are added in
            // index order, which the matching by index relies on.
            const LevelStates state =
                level >= record.activateLevelIndex ? LevelStates::LockNeedMoney : LevelStates::LockNeedLevel;
            if (state == LevelStates::LockNeedMoney) ++available;
            holder = Zelvo::LevelStateHolder{record.sceneName, state, 0, 0};
            _dataManager->AddChallengeLevelState(holder);
        }
        menu.entryStates.push_back(std::move(holder));
    }
    // One event is sent however many entries asked for the announcement.
    if (announce) Events::SendEvent(*World, ActivateChallengeLevelPopUpEvent{});
    ShowBadge(menu, available);
}

// Does its work once: it returns at once when the entries exist or when Build left no states to
// make them from.
void ChallengeLevelMenuSystem::MakeEntries(ChallengeLevelMenuComponent& menu) {
    if (!menu.levelObjectsList.empty() || menu.entryStates.empty()) return;
    menu.levelObjectsList.reserve(menu.entryStates.size());
    for (size_t i = 0; i < menu.entryStates.size(); ++i) {
        engine::GameObject* object = engine::SceneManager::Current()->Instantiate(
            _prefabHolder->challengeLevelObject, menu.challengeMenuContent);
        ChallengeLevelObject* entry = object ? object->GetComponent<ChallengeLevelObject>() : nullptr;
        // A failed instantiation and a template without the component end in the same error.
        if (!entry)
            throw std::runtime_error("prefab_holder.json: challengeLevelObject \"" +
                                     _prefabHolder->challengeLevelObject + "\" has no ChallengeLevelObject");
        object->SetName("Challenge " + std::to_string(i + 1));
        entry->SetIndex(static_cast<int>(i));
        entry->SetLevelScriptable(_levelDatabase->challengeLevelList[i]);
        entry->Init(menu.entryStates[i]);
        entry->SetLevelState(menu.entryStates[i].levelState);
        menu.levelObjectsList.push_back(entry);
    }
    // OnUpdate reads each entry's own levelStateHolder from here on, so the parked states have
    // served their purpose.
    menu.entryStates.clear();
}

void ChallengeLevelMenuSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(world);
    // Runs before the events are read, so a menu that appears together with an open request is
    // built in time for it.
    if (!_built)
        _challengeLevelMenuQuery.ForEach(
            [&](engine::ecs::Entity, ChallengeLevelMenuComponent& menu) { Build(menu); });
    // An event tested below but missing from this mask would not wake the system by itself, so the
    // two lists have to grow together.
    if (_eventMask == 0)
        _eventMask =
            hub.MaskOf<OpenChallengeMenu, ChallengeLevelUnlockEvent, CloseChallengeMenu, LevelLoadedEvent,
                       CloseEnergyMenu, LevelSuccessEvent, LevelFailEvent, MoveCountFinishEvent,
                       TimeCountFinishEvent, GoldItemRemovedEvent, ActivateScrewBoosterPopUpEvent,
                       ActivateStickBoosterPopUpEvent, BoostMoveEvent, BoostTimeEvent, GoldClaimUiClosedEvent,
                       DeactivateBoosterPopUpEvent>();
    // Nothing below happens without one of these events; once the menu is built the passes need
    // not call us on frames without them.
    if (_built) RunOnlyWhen(hub.VisibleTypes(), _eventMask);
    if (!hub.AnyVisible(_eventMask)) return;
    const bool open = hub.HasEvent<OpenChallengeMenu>();
    const bool unlocked = hub.HasEvent<ChallengeLevelUnlockEvent>();
    const bool close = hub.HasEvent<CloseChallengeMenu>();
    const bool loaded = hub.HasEvent<LevelLoadedEvent>();
    const bool energyClosed = hub.HasEvent<CloseEnergyMenu>();
    // A result screen, the gold pop-up or a booster introduction covers the level: the open button,
    // drawn above them, would let the player leave for a challenge mid-screen. It comes back when
    // play resumes.
    const bool covered = hub.HasEvent<LevelSuccessEvent>() || hub.HasEvent<LevelFailEvent>() ||
                         hub.HasEvent<MoveCountFinishEvent>() || hub.HasEvent<TimeCountFinishEvent>() ||
                         hub.HasEvent<GoldItemRemovedEvent>() ||
                         hub.HasEvent<ActivateScrewBoosterPopUpEvent>() ||
                         hub.HasEvent<ActivateStickBoosterPopUpEvent>();
    const bool resumed = hub.HasEvent<BoostMoveEvent>() || hub.HasEvent<BoostTimeEvent>() ||
                         hub.HasEvent<GoldClaimUiClosedEvent>() ||
                         hub.HasEvent<DeactivateBoosterPopUpEvent>();
    if (!open && !unlocked && !close && !loaded && !energyClosed && !covered && !resumed) return;
    // The flag outlasts the event, so later frames still know the level is covered. Resuming is
    // applied second and wins when both arrive in one frame.
    if (covered) _covered = true;
    if (resumed) _covered = false;

    bool special = false;
    if (loaded || resumed) {
        // The level type matters just when the open button might come back: Boss and Challenge
        // levels do not get it back here. With no level entity, special stays false.
        const engine::ecs::Entity levelEntity = QueryExtensions::FirstOrDefault(_levelDataQuery);
        if (!levelEntity.IsNull()) {
            const LevelType type = world.Get<LevelDataComponent>(levelEntity).levelType;
            special = type == LevelType::Boss || type == LevelType::Challenge;
        }
    }
    _challengeLevelMenuQuery.ForEach([&](engine::ecs::Entity, ChallengeLevelMenuComponent& menu) {
        if (open) {
            // Has to come before the loop, which reads the list this fills on the first opening.
            MakeEntries(menu);
            // The scroll target is the highest entry that is unlocked or already played; locked
            // ones do not move it. States Success, Fail, LockNeedMoney, Unlock give last 3 and
            // wins 1.
            int last = 0, wins = 0;
            for (size_t i = 0; i < menu.levelObjectsList.size(); ++i) {
                const LevelStates state = menu.levelObjectsList[i]->levelStateHolder.levelState;
                if (state == LevelStates::Unlock || state == LevelStates::Success ||
                    state == LevelStates::Fail)
                    last = static_cast<int>(i);
                if (state == LevelStates::Success) ++wins;
            }
            if (menu.scrollView)
                menu.scrollView->verticalNormalizedPosition =
                    ScrollPosition(last, wins, _setting->challengeMenuItemCount,
                                   static_cast<int>(menu.levelObjectsList.size()));
            if (menu.parent) menu.parent->SetActive(true);
            if (menu.challengeMenuOpenButton) menu.challengeMenuOpenButton->SetActive(false);
            ShowEnergyPlus(menu);
        } else if (unlocked) {
            // Recounts from the entry objects by the rule Build uses, so an entry that was just
            // unlocked still counts.
            int available = 0;
            for (ChallengeLevelObject* entry : menu.levelObjectsList) {
                const LevelStates state = entry->levelStateHolder.levelState;
                // The price's look follows the balance the purchase just lowered.
                if (state == LevelStates::LockNeedMoney) entry->SetLevelState(LevelStates::LockNeedMoney);
                if (state == LevelStates::LockNeedMoney || state == LevelStates::Unlock) ++available;
            }
            ShowBadge(menu, available);
        }
        // Checked apart from open and after it, so a frame with both events ends with the menu
        // closed.
        if (close) {
            if (menu.parent) menu.parent->SetActive(false);
            if (menu.challengeMenuOpenButton) menu.challengeMenuOpenButton->SetActive(true);
        }
        if ((loaded || resumed) && !special && !_covered && menu.challengeMenuOpenButton)
            menu.challengeMenuOpenButton->SetActive(true);
        // Comes after the branches that show the button, so closing the menu while another screen
        // covers the level leaves the button hidden.
        if (_covered && menu.challengeMenuOpenButton) menu.challengeMenuOpenButton->SetActive(false);
        if (energyClosed) ShowEnergyPlus(menu);
    });
}

// Keeps the system asleep on frames without these two events; another event read in OnUpdate would
// have to be added here.
void ChallengeLevelPopUpSystem::OnAwake() {
    Events::RunOnlyOnEvents<ActivateChallengeLevelPopUpEvent, DeactivateChallengeLevelPopUpEvent>(*this);
}

void ChallengeLevelPopUpSystem::OnUpdate(float) {
    engine::ecs::World& world = *World;
    const Events::EventHub& hub = Events::WorldExtensions::EventHub(world);
    const bool show = hub.HasEvent<ActivateChallengeLevelPopUpEvent>();
    const bool hide = hub.HasEvent<DeactivateChallengeLevelPopUpEvent>();
    if (!show && !hide) return;
    _challengeLevelPopUpQuery.ForEach([&](engine::ecs::Entity, ChallengeLevelPopUpComponent& popUp) {
        if (!popUp.parent) return;
        // Hide is applied after show, so a frame with both events leaves the pop-up closed.
        if (show) popUp.parent->SetActive(true);
        if (hide) popUp.parent->SetActive(false);
    });
}

}  // namespace Game::UI::System
