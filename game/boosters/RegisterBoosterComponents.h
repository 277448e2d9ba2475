#pragma once

namespace engine {
class ComponentRegistry;
}

// The boosters' and themes' scene components, by the names scene files use.
void RegisterBoosterComponents(engine::ComponentRegistry& registry);
