/*
 * Drives one challenge entry: SetLevelState picks the panel for a state, fills in its text and
 * hides the others, and a tap on any of the entry's buttons becomes a request entity. The texts
 * come from levelInfo and levelStateHolder, so SetLevelScriptable and Init have to run before
 * SetLevelState. SetIndex has to run before the first tap, because the request carries the index.
 */
#include "game/flow/ChallengeLevelObject.h"

#include <string>

#include "engine/ecs/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ecs/ZelvoInject.h"
#include "game/data/DataManager.h"

void GridScreenObject::SetButtonLook(bool active) {
    if (!activeButton) return;
    auto* image = activeButton->GetComponent<engine::ui::Image>();
    const std::shared_ptr<engine::render::Sprite>& sprite = active ? activeButtonSprite : passiveButtonSprite;
    // A missing image or sprite leaves the button's present look alone instead of blanking it.
    if (image && sprite) image->sprite = sprite;
}

void ChallengeLevelObject::Start() {
    // A second call adds no listeners; otherwise one tap would create two requests.
    if (_listening) return;
    _listening = true;
    // The entry and each panel's own button all stand for the one tap.
    if (button) button->AddListener([this] { ButtonDown(); });
    for (GridScreenObject* panel :
         {successScreen, failScreen, lockNeedMoneyScreen, lockNeedLevelScreen, unlockScreen})
        if (panel && panel->activeButton) panel->activeButton->AddListener([this] { ButtonDown(); });
}

void ChallengeLevelObject::SetParent(engine::GameObject* parent) {
    if (gameObject()) gameObject()->SetParent(parent, false);
}

void ChallengeLevelObject::SetLevelState(Zelvo::LevelStates levelState) {
    levelStateHolder.levelState = levelState;
    GridScreenObject* shown = nullptr;
    std::string text;
    switch (levelState) {
        case Zelvo::LevelStates::LockNeedLevel:
            shown = lockNeedLevelScreen;
            text = std::to_string(levelInfo.activateLevelIndex);
            break;
        case Zelvo::LevelStates::LockNeedMoney: {
            shown = lockNeedMoneyScreen;
            text = std::to_string(levelInfo.costMoney);
            const engine::ecs::World* world = engine::ecs::World::Default();
            const int money =
                world ? Zelvo::Ecs::ZelvoInject::GetInjection<Zelvo::DataManager>(*world).GameData.money : 0;
            // The panel appears whether or not the player can pay, and only the button's look
            // differs: at a cost of 100, a balance of 99 looks passive and 100 active. Without a
            // world the balance counts as 0.
            if (shown) shown->SetButtonLook(money >= levelInfo.costMoney);
            break;
        }
        case Zelvo::LevelStates::Unlock:
            shown = unlockScreen;
            text = std::to_string(levelInfo.revenueMoney);
            break;
        case Zelvo::LevelStates::Success:
            shown = successScreen;
            text = std::to_string(levelStateHolder.bestMoveCount) + " Moves";
            break;
        case Zelvo::LevelStates::Fail:
            shown = failScreen;
            text = std::to_string(levelInfo.revenueMoney);
            break;
    }
    // The same pass hides the old panel and shows the new one, so an entry can go from one state
    // to another in any order.
    for (GridScreenObject* panel :
         {successScreen, failScreen, lockNeedMoneyScreen, lockNeedLevelScreen, unlockScreen})
        if (panel && panel->gameObject()) panel->gameObject()->SetActive(panel == shown);
    if (shown && shown->stateText) shown->stateText->text = text;
}

void ChallengeLevelObject::ButtonDown() {
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    // The request holds a plain pointer to this entry, so the entry must live until the request
    // has been handled.
    world->Set(world->CreateEntity(), ChallengeLevelObjectButtonDown{_levelIndex, this});
}
