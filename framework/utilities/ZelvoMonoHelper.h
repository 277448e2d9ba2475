#pragma once
// The scene helper: hosts routines for systems (which have no frame callbacks of their own) and
// collects debug drawings.

#include <memory>
#include <vector>

#include "engine/scene/RoutineRunner.h"
#include "framework/utilities/GizmosData.h"
#include "framework/utilities/ZelvoBehaviour.h"

namespace Zelvo {

class ZelvoMonoHelper : public ZelvoBehaviour {
  public:
    // The last enabled helper, while it is enabled.
    static inline ZelvoMonoHelper* Instance = nullptr;
    // Empties the drawing list every frame while set (the debug facade's switch; on by default).
    static inline bool gizmosClear = true;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void GizmosAdd(GizmosData data) { _gizmosList.push_back(std::move(data)); }
    // Runs each queued drawing in order with its colour (a debug view calls this).
    void DrawGizmos() const;
    const std::vector<GizmosData>& gizmosList() const { return _gizmosList; }

    engine::RoutineRunner::Handle StartCoroutine(std::unique_ptr<engine::IRoutine> routine) {
        return _routines.Start(std::move(routine));
    }
    void StopCoroutine(engine::RoutineRunner::Handle routine) { _routines.Stop(routine); }
    void StopAllCoroutines() { _routines.StopAll(); }

  private:
    std::vector<GizmosData> _gizmosList;
    engine::RoutineRunner _routines;
};

}  // namespace Zelvo
