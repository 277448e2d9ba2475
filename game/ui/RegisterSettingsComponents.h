#pragma once
// The settings screen, the privacy view and the sound player of the main scene.

namespace engine {
class ComponentRegistry;
}

void RegisterSettingsComponents(engine::ComponentRegistry& registry);
