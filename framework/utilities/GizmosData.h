#pragma once
// A debug drawing queued on the scene helper: a colour and the code that draws.

#include <functional>

#include "engine/core/Math.h"

namespace Zelvo {

struct GizmosData {
    std::function<void()> action;
    engine::Color color = engine::Color::white();
};

// The colour debug drawings use; set before each queued action runs.
struct Gizmos {
    static inline engine::Color color = engine::Color::white();
};

}  // namespace Zelvo
