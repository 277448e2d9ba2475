#pragma once
// Makes the rendering components known to scene files by their type names.

namespace engine {
class ComponentRegistry;
}

namespace engine::render {

// Camera, SpriteRenderer, SpriteMask, SortingGroup.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace engine::render
