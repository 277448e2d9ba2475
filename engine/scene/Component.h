#pragma once
// Base of every behaviour on a scene object. The scene calls, for each component:
//
//   Awake       once, when its object is first active in a loaded scene (even if the component is disabled)
//   OnEnable    each time it becomes enabled on an active object (right after Awake the first time)
//   Start       once, before its first FixedUpdate / Update, if enabled by then
//   FixedUpdate each physics step;  Update each frame;  LateUpdate after every Update of the frame
//   OnDisable   each time it stops being enabled on an active object, and before OnDestroy
//   OnDestroy   once, when it or its object is destroyed (only if Awake ran)
//   OnApplicationPause(paused) when the window system pauses or resumes the game
//
// Within one activation objects are visited parent first, then children in order; components in the
// order they were added. Per-frame callbacks run in the order the components started.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The first call of one of these three that is not overridden takes the component off that
    // callback's list for good: the scene calls per frame only the components that do something.
    virtual void FixedUpdate() { _lacks |= kLacksFixedUpdate; }
    virtual void Update() { _lacks |= kLacksUpdate; }
    virtual void LateUpdate() { _lacks |= kLacksLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    GameObject* gameObject() const { return _gameObject; }
    inline Transform* transform() const;  // GameObject.h defines it

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy of a loaded scene.
    bool isActiveAndEnabled() const { return _live; }
    // Destroy() was called on it or its object; it goes at the end of the frame.
    bool isDestroyPending() const { return _destroyPending; }

    template <class T>
    T* GetComponent() const;

    // Grows each time any component is switched on or off, in any scene: what was worked out from
    // the live components (the interface's hit list) is still good while it is unchanged.
    static uint64_t liveChanges() { return s_liveChanges; }

  private:
    static inline uint64_t s_liveChanges = 0;

    friend class GameObject;
    friend class SceneManager;
    friend class SceneBuilder;

    // Per-frame callbacks, in the order the scene runs them; index into _frameSlot.
    enum FramePhase { kFixedPhase, kUpdatePhase, kLatePhase, kFramePhases };
    static constexpr uint8_t kLacksFixedUpdate = 1 << kFixedPhase;
    static constexpr uint8_t kLacksUpdate = 1 << kUpdatePhase;
    static constexpr uint8_t kLacksLateUpdate = 1 << kLatePhase;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  // OnEnable delivered without a matching OnDisable
    bool _destroyPending = false;
    uint8_t _lacks = 0;  // per-frame callbacks found not overridden
    int _tickSlot = -1;  // index in the manager's list of started live components, -1 when not ticking
    int _frameSlot[kFramePhases] = {-1, -1, -1};  // index in each per-frame callback's list
    int _startSlot = -1;                          // index in the manager's pending-Start list
};

}  // namespace engine

// Components are always used with their objects; GameObject.h defines the templates above.
#include "engine/scene/GameObject.h"
