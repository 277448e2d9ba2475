#include "framework/utilities/ZelvoMonoHelper.h"

#include "engine/core/Time.h"

namespace Zelvo {

void ZelvoMonoHelper::OnEnable() {
    _gizmosList = {};
    Instance = this;
}

// Routines belong to the helper that runs them; they stop with it. A helper that goes is no longer
// the one systems find.
void ZelvoMonoHelper::OnDisable() {
    _routines.StopAll();
    if (Instance == this) Instance = nullptr;
}

void ZelvoMonoHelper::Update() {
    if (gizmosClear) _gizmosList.clear();
}

// Routines resume after every script's Update of the frame.
void ZelvoMonoHelper::LateUpdate() {
    _routines.Tick(engine::Time::deltaTime());
}

void ZelvoMonoHelper::DrawGizmos() const {
    for (const GizmosData& g : _gizmosList) {
        Gizmos::color = g.color;
        if (g.action) g.action();
    }
}

}  // namespace Zelvo
