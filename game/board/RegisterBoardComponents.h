#pragma once

namespace engine {
class ComponentRegistry;
}

// The board's scene components by the names scene files use. Also installs the project's
// physics and sorting layers (BoardPhysicsSettings), which the board's scenes are read against.
void RegisterBoardComponents(engine::ComponentRegistry& registry);
