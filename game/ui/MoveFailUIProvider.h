#pragma once
// The out-of-moves screen: extra moves for a rewarded ad, or give up.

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

struct MoveFailUIComponent {
    engine::GameObject* parent = nullptr;
    engine::ui::Text* extraMoveText = nullptr;

    template <class V>
    void Visit(V& v) {
        v("parent", parent);
        v("extraMoveText", extraMoveText);
    }
};

class MoveFailUIProvider : public LateEntityProvider<MoveFailUIComponent> {
  public:
    engine::ui::Button* ClaimTimeButton = nullptr;  // the extra-moves button
    engine::ui::Button* ContinueMoveButton = nullptr;

    template <class V>
    void Visit(V& v) {
        LateEntityProvider<MoveFailUIComponent>::Visit(v);
        v("ClaimTimeButton", ClaimTimeButton);
        v("ContinueMoveButton", ContinueMoveButton);
    }
    void Start() override;

    void ExtraMove();
    void MoveRewardSuccess();
    void MoveRewardSkipped();
    // Give up: a multi-stage level starts again from its first stage.
    void Continue();

  private:
    void SetButtons(bool interactable);
};

namespace Game::UI {

// Opens the screen when the moves run out (offering the level's extra moves) and closes it on
// its close event; run by the move counter's screen system.
struct MoveFailUIScreen {
    static void OnUpdate(engine::ecs::World& world, Zelvo::Ecs::Query<MoveFailUIComponent>& screens,
                         Zelvo::Ecs::Query<LevelDataComponent>& level);
};

}  // namespace Game::UI
