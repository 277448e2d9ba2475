/*
 * Plain data for entities; where a struct has a Visit, it offers its fields to a visitor under
 * fixed names, and those strings must stay in step with the data being visited.
 */
#pragma once
// Themed objects, the level's scale, the background and the hammer.

#include "game/board/ObjectType.h"

namespace engine::render {
class SpriteRenderer;
}
namespace engine::ui {
class Animator;
}

struct ObjectComponent {
    ObjectType objectType = ObjectType::Circle;

    template <class V>
    void Visit(V& v) {
        v("objectType", objectType);
    }
};

struct SceneScaleComponent {
    float scale = 1;

    template <class V>
    void Visit(V& v) {
        v("scale", scale);
    }
};

// Follows the level's scale.
struct SceneObjectComponent {};

// Has no Visit, so a visitor is not offered the renderer here.
struct BackgroundComponent {
    engine::render::SpriteRenderer* spriteRenderer = nullptr;
};

struct HammerComponent {
    engine::ui::Animator* animatorController = nullptr;

    template <class V>
    void Visit(V& v) {
        v("animatorController", animatorController);
    }
};
