/*
 * Reacts to LevelLoadedEvent by reading the level's type, choosing a sprite name from the prefab
 * holder and putting that sprite on the background renderers. The sprite is looked up by name at
 * each load, and nothing is kept between loads.
 */
#include "game/board/BackgroundChangeSystem.h"

#include <stdexcept>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventHub.h"
#include "game/types/LevelEvents.h"

namespace Events = Zelvo::Ecs::EventSystem;

const std::string& BackgroundChangeSystem::SpriteFor(const Zelvo::PrefabHolder& holder, LevelType type) {
    switch (type) {
        case LevelType::Boss:
            return holder.bossBackgroundSprite;
        case LevelType::Challenge:
            return holder.challengeBackgroundSprite;
        default:
            return holder.normalBackgroundSprite;
    }
}

void BackgroundChangeSystem::OnAwake() {
    Events::RunOnlyOnEvents<LevelLoadedEvent>(*this);
}

void BackgroundChangeSystem::OnUpdate(float) {
    if (!Events::HasEvent<LevelLoadedEvent>(*World)) return;
    // Without a LevelDataComponent the type stays Normal, so the normal picture is shown.
    LevelType type = LevelType::Normal;
    _levelDataQuery.ForEach([&](engine::ecs::Entity, LevelDataComponent& data) { type = data.levelType; });
    const std::string& name = SpriteFor(*_prefabHolder, type);
    _backgroundQuery.ForEach([&](engine::ecs::Entity, BackgroundComponent& background) {
        if (!background.spriteRenderer) return;
        std::shared_ptr<engine::render::Sprite> sprite = engine::render::SpriteLibrary::Find(name);
        // The check comes before the assignment, so a name without a sprite throws and leaves the
        // renderer's old picture in place.
        if (!sprite)
            throw std::runtime_error("prefab_holder.json: no background picture named \"" + name + "\"");
        background.spriteRenderer->sprite = std::move(sprite);
    });
}
