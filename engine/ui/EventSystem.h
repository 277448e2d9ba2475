#pragma once
// Routes the pointer to the interface: what lies under it (topmost first), presses and clicks on
// buttons, drags of scroll views. One enabled event system serves the scene.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiTree.h"

namespace engine {
struct InputState;
}

namespace engine::ui {

class Button;
class ScrollRect;

// Index of the layer named "UI" among the engine's built-in layers.
inline constexpr int kUILayer = 5;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    int depth = 0;  // position in draw order; higher is on top
    int sortingOrder = 0;
    Vector2 screenPosition;
};

class EventSystem : public Component {
  public:
    // Pixels the pointer must travel before a press turns into a drag.
    float dragThreshold = 10;

    template <class V>
    void Visit(V& v) {
        v("dragThreshold", dragThreshold);
    }

    static EventSystem* current();

    // Every raycast-target graphic under the screen point (pixels, origin bottom-left), topmost first.
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out) const;
    // The same list, kept: within one frame the interface is laid out and walked once per point,
    // and asked again it answers from the list unless a component was switched on or off since.
    const std::vector<RaycastResult>& HitsAt(Vector2 screenPosition) const;
    bool IsPointerOverGameObject() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Forgets a button or scroll view that is going away.
    static void Forget(const Component* component);

  private:
    void Route(const InputState& in);
    void KeepLayoutWhenQuiet();

    Button* pressed_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    bool dragging_ = false;
    Vector2 pressPosition_, lastPosition_;
    mutable std::vector<UiTreeEntry> tree_;
    std::vector<RaycastResult> hits_;
    mutable std::vector<RaycastResult> kept_;
    mutable int64_t keptFrame_ = -1;
    mutable uint64_t keptLiveChanges_ = 0;
    mutable Vector2 keptAt_;
    // Laying the interface out ahead of the first tap, a few tries per scene.
    int layoutTries_ = 0;
    uint64_t quietLive_ = 0;
};

// The hits under the current pointer position from the current event system (empty without one).
std::vector<RaycastResult> GetEventSystemRaycastResults();
// True at the first hit whose object is on the "UI" layer.
bool IsPointerOverUIElement(const std::vector<RaycastResult>& results, int uiLayer = kUILayer);
bool IsPointerOverUIElement();

}  // namespace engine::ui
