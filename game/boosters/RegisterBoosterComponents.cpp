/*
 * Binds the component types to the names that scene files use for them. A class can be renamed
 * freely, but changing a string breaks the scenes that contain it.
 */
#include "game/boosters/RegisterBoosterComponents.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/boosters/HammerHitParticleControl.h"
#include "game/boosters/HammerPositionProvider.h"
#include "game/theme/ThemeObjectComponent.h"

void RegisterBoosterComponents(engine::ComponentRegistry& registry) {
    registry.Register<HammerHitParticleControl>("HammerHitParticleControl");
    registry.Register<HammerPositionProvider>("HammerPositionProvider");
    registry.Register<ThemeObjectProvider>("ThemeObjectProvider");
}
