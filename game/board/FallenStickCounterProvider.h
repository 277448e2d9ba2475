#pragma once
// The level-end checker below the board: counts each stick that falls into it once, removes it,
// and tells the level.

#include "engine/physics/TriggerListener.h"
#include "game/board/SceneEntityProvider.h"
#include "game/types/StickComponents.h"

class FallenStickCounterProvider : public board::BoardProvider<FallenObjectCounterComponent>,
                                   public engine::physics::ITriggerListener {
  public:
    static constexpr float kStickRemoveTime = 0.5f;
    static constexpr float kHoleRemoveTime = 0.1f;

    void OnTriggerEnter2D(engine::physics::Collider2D& other) override;
    void OnTriggerStay2D(engine::physics::Collider2D&) override {}
    void OnTriggerExit2D(engine::physics::Collider2D&) override {}

    // The checker's work for one object entering, for callers that hold the object.
    void ObjectEntered(engine::GameObject& object);
};
