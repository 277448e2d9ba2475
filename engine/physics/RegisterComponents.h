#pragma once
// Makes the physics components known to scene and prefab files by their type names.

namespace engine {
class ComponentRegistry;
}

namespace engine::physics {

void RegisterComponents(ComponentRegistry& registry);

}  // namespace engine::physics
