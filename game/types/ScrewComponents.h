#pragma once
// A screw and the marks its life on the board puts on it: picked, being bound to its hole,
// flying, just landed.

#include "engine/core/Math.h"
#include "engine/ecs/Entity.h"
#include "engine/render/SpriteLibrary.h"

namespace engine::render {
class SpriteRenderer;
}
namespace engine::physics {
class Collider2D;
}
class SceneEntityProvider;

struct ScrewComponent {
    bool hasCastedRay = false;
    engine::ecs::Entity belongedScrewHoleEntity;
    engine::render::SpriteRenderer* spriteRenderer = nullptr;
    bool hasOutPlusImageDisabled = false;
    engine::physics::Collider2D* screwCollider = nullptr;
    std::shared_ptr<engine::render::Sprite> initialSprite;
    std::shared_ptr<engine::render::Sprite> pickedSprite;
    SceneEntityProvider* screwImageEntity = nullptr;
    SceneEntityProvider* screwPlusImageInEntity = nullptr;
    SceneEntityProvider* screwPlusImageOutEntity = nullptr;

    template <class V>
    void Visit(V& v) {
        v("spriteRenderer", spriteRenderer);
        v("screwCollider", screwCollider);
        v("initialSprite", initialSprite);
        v("pickedSprite", pickedSprite);
        v("screwImageEntity", screwImageEntity);
        v("screwPlusImageInEntity", screwPlusImageInEntity);
        v("screwPlusImageOutEntity", screwPlusImageOutEntity);
    }
};

// The screw is lifted and waits for a target hole; at most one screw has it.
struct CurrentScrew {};
// The screw still has to be bound to the hole it was placed on.
struct ScrewCastRayComponent {};
// Marks of the one-time set-up a screw gets in its first frames, so that the systems doing it walk
// only the screws still waiting for it: the bind request is made, the lifted-slot image is hidden.
struct ScrewCastRayRequestedTag {};
struct ScrewOutImageHiddenTag {};
// The screw is flying to its new hole.
struct ScrewMovementComponent {};
// The flight ended this frame; counted as a move, then removed.
struct ScrewMovementCompletedComponent {};

// Holds the entity's collider offset at a fixed value every frame.
struct ConstantColliderPositionComponent {
    engine::Vector2 constantPosition;
};
