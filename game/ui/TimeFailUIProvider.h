#pragma once
// The out-of-time screen: extra time for a rewarded ad, or give up.

#include "engine/ecs/World.h"
#include "framework/query/Query.h"
#include "game/economy/LateEntityProvider.h"
#include "game/flow/LevelComponents.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

struct TimeFailUIComponent {
    engine::GameObject* parent = nullptr;
    engine::ui::Text* extraTimeText = nullptr;

    template <class V>
    void Visit(V& v) {
        v("parent", parent);
        v("extraTimeText", extraTimeText);
    }
};

class TimeFailUIProvider : public LateEntityProvider<TimeFailUIComponent> {
  public:
    engine::ui::Button* ClaimTimeButton = nullptr;  // the extra-time button
    engine::ui::Button* ContinueTimeButton = nullptr;

    template <class V>
    void Visit(V& v) {
        LateEntityProvider<TimeFailUIComponent>::Visit(v);
        v("ClaimTimeButton", ClaimTimeButton);
        v("ContinueTimeButton", ContinueTimeButton);
    }
    void Start() override;

    // The screen closes on the tap, whether or not the ad starts.
    void ExtraTime();
    void TimeRewardSuccess();
    void TimeRewardSkipped();
    // Give up: the stage being played reloads.
    void Continue();

  private:
    void SetButtons(bool interactable);
};

namespace Game::UI {

// Opens the screen when the time runs out (offering the level's extra seconds) and closes it on
// its close event; run by the time counter's screen system.
struct TimeFailUIScreen {
    static void OnUpdate(engine::ecs::World& world, Zelvo::Ecs::Query<TimeFailUIComponent>& screens,
                         Zelvo::Ecs::Query<LevelDataComponent>& level);
};

}  // namespace Game::UI
