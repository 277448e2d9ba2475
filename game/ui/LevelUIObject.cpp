/*
 * Puts one badge's look onto the scene objects its fields point to. The setters for the number,
 * the marks and the background skip a part the badge doesn't have, so a template may leave parts
 * out; SetScale works on the component's own transform instead. SetLevelState is the one that
 * needs the world, because the sprite names come from the injected PrefabHolder.
 */
#include "game/ui/LevelUIObject.h"

#include <string>

#include "engine/ecs/World.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ecs/ZelvoInject.h"
#include "game/core/PrefabHolder.h"

void LevelUIObject::SetActive(bool isActive) {
    if (parent) parent->SetActive(isActive);
}

void LevelUIObject::SetLevelIndex(int index) {
    if (levelIndexText) levelIndexText->text = std::to_string(index);
}

void LevelUIObject::SetAsHardLevel(bool isHardLevel) {
    if (levelStateParent) levelStateParent->SetActive(isHardLevel);
}

void LevelUIObject::SetAsBossLevel(bool offersBoss) {
    if (bossMark) bossMark->SetActive(offersBoss);
}

void LevelUIObject::SetLevelState(MonoObjects::LevelState levelState) {
    const engine::ecs::World* world = engine::ecs::World::Default();
    if (!levelBackground || !world) return;
    const auto& holder = Zelvo::Ecs::ZelvoInject::GetInjection<Zelvo::PrefabHolder>(*world);
    const std::string* name = nullptr;
    switch (levelState) {
        case MonoObjects::LevelState::previous:
            name = &holder.previousLevelObjectSprite;
            break;
        case MonoObjects::LevelState::current:
            name = &holder.currentLevelObjectSprite;
            break;
        case MonoObjects::LevelState::next:
            name = &holder.nextLevelObjectSprite;
            break;
    }
    // Still null for a value outside the three cases, such as 3 cast to the enum.
    if (!name) return;
    // A name the sprite library can't resolve leaves the background as it was.
    if (auto sprite = engine::render::SpriteLibrary::Find(*name)) levelBackground->sprite = std::move(sprite);
}

void LevelUIObject::SetScale(float scaleVal) {
    transform()->SetLocalScale({scaleVal, scaleVal, scaleVal});
}
