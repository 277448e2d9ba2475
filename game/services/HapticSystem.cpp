/*
 * Folds the frame's requests into one preset by their place in the priority list. The spacing
 * clock restarts only when a preset is handed to the player, so dropped or muted requests do not
 * hold back later ones.
 */
#include "game/services/HapticSystem.h"

namespace Game::ManagerSystem {

namespace {
int PriorityOf(HapticPreset preset) {
    for (size_t i = 0; i < HapticSystem::hapticPriority.size(); ++i)
        if (HapticSystem::hapticPriority[i] == preset) return static_cast<int>(i);
    // Below index 0, which is how an unlisted preset outranks even Success.
    return -1;
}
}  // namespace

HapticPreset HapticSystem::GetHaptic(HapticPreset currentHaptic, HapticPreset sourceHaptic) {
    return PriorityOf(currentHaptic) < PriorityOf(sourceHaptic) ? currentHaptic : sourceHaptic;
}

void HapticSystem::OnUpdate(float deltaTime) {
    hapticTime += deltaTime;
    HapticPreset chosen = HapticPreset::None;
    engine::ecs::World& world = *World;
    _hapticQuery.ForEach([&](Zelvo::Ecs::Entity e, HapticComponent& request) {
        // The fold starts from None at index 8; LightImpact (6) replaces it, then Warning (2)
        // replaces that.
        if (request.intervalTime < hapticTime) chosen = GetHaptic(chosen, request.hapticTypes);
        world.Remove<HapticComponent>(e);
    });
    if (chosen != HapticPreset::None && _dataManager->GameData.hapticActive) {
        haptics->Play(chosen);
        hapticTime = 0;
    }
}

}  // namespace Game::ManagerSystem
