#pragma once

namespace engine {
class ComponentRegistry;
}

// The result screens' and the fake ad panels' scene components by the names scene files use.
void RegisterResultScreenComponents(engine::ComponentRegistry& registry);
