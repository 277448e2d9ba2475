#pragma once
// A stick, the holes cut into it, and the level-end checker that counts fallen sticks.

#include <vector>

#include "engine/ecs/Entity.h"

namespace engine::render {
class SpriteRenderer;
class SpriteMask;
}  // namespace engine::render

struct StickComponent {
    bool hasCollidedWithSuccessChecker = false;
    engine::render::SpriteMask* spriteMask = nullptr;
    engine::ecs::Entity shadowObject;
    engine::render::SpriteRenderer* stickSpriteRenderer = nullptr;
    std::vector<engine::render::SpriteRenderer*> holeInStickSpriteRendererList;
    std::vector<engine::ecs::Entity> holeShadowList;
    bool isGoldItem = false;

    template <class V>
    void Visit(V& v) {
        v("spriteMask", spriteMask);
        v("stickSpriteRenderer", stickSpriteRenderer);
        v("holeInStickSpriteRendererList", holeInStickSpriteRendererList);
        v("isGoldItem", isGoldItem);
    }
};

struct HoleInStickComponent {
    bool hasCollidedWithSuccessChecker = false;
    engine::ecs::Entity shadowObject;
};

// The stick takes part in the settle check after the last move.
struct MovingObjectControlComponent {};

// On the level-end checker, one per level.
struct FallenObjectCounterComponent {
    int collidedObjectCount = 0;
    int totalCollideObjectAmount = 0;
};
