/*
 * Start lets the base class take the entity if it has none yet, then listens for finished coins;
 * each one creates a new entity carrying a haptic request.
 */
#include "game/economy/CoinParticleProvider.h"

#include "engine/ui/UIParticleSystem.h"
#include "game/services/HapticComponent.h"

void CoinParticleProvider::Start() {
    LateEntityProvider::Start();
    if (value.particleImage) value.particleImage->AddParticleEndListener([this] { CoinEachEnd(); });
}

void CoinParticleProvider::CoinEachEnd() {
    engine::ecs::World* world = engine::ecs::World::Default();
    if (!world) return;
    world->Set(world->CreateEntity(), HapticComponent{HapticPreset::LightImpact, 0.05f});
}
