#pragma once

namespace engine {
class ComponentRegistry;
}

// The road map's and the counts display's scene components by the names scene files use.
void RegisterScreenComponents(engine::ComponentRegistry& registry);
