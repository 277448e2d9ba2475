#pragma once
// Every scene-file component type of the game, engine types included, under its scene-file name.

namespace engine {
class ComponentRegistry;
}

void RegisterGameComponents(engine::ComponentRegistry& registry);
