#pragma once

namespace engine {
class ComponentRegistry;
}

// The money counters', coin burst's and claim bar's scene components by the names scene files use.
void RegisterEconomyComponents(engine::ComponentRegistry& registry);
