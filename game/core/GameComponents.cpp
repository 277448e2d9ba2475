/*
 * Fills the registry with the engine's render and UI components, then the game's own three, each
 * registered by its type together with a name string.
 */
#include "game/core/GameComponents.h"

#include "engine/render/RegisterComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RegisterComponents.h"
#include "framework/levels/LoadingUI.h"
#include "game/core/MainInstaller.h"

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    engine::render::RegisterComponents(registry);
    engine::ui::RegisterComponents(registry);
    registry.Register<MainInstaller>("MainInstaller");
    registry.Register<Zelvo::LoadingUI>("LoadingUI");
    registry.Register<Zelvo::Transition>("Transition");
}
