#pragma once
// A small state machine of short clips, driven by bool and trigger parameters. Each state plays one
// clip on the object: scale, a position offset from where the object stood, a turn about z, and
// the alpha of its graphics. A transition fires when its parameter matches; a trigger is used up
// by the transition it fires.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::ui {

struct AnimationKey {
    float time = 0;
    Vector3 value;
    template <class V>
    void Visit(V& v) {
        v("time", time);
        v("value", value);
    }
};

struct AnimationClip {
    std::string name;
    float duration = 0.25f;
    bool loop = false;
    std::vector<AnimationKey> scale;     // absolute local scale
    std::vector<AnimationKey> position;  // offset from the rest position
    std::vector<AnimationKey> rotation;  // x holds degrees about z
    std::vector<AnimationKey> alpha;     // x holds alpha
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("duration", duration);
        v("loop", loop);
        v("scale", scale);
        v("position", position);
        v("rotation", rotation);
        v("alpha", alpha);
    }
};

struct AnimatorTransition {
    std::string from = "*";  // "*": from any state
    std::string to;
    std::string parameter;
    bool value = true;      // for a bool parameter
    bool trigger = false;   // the parameter is a trigger
    bool afterEnd = false;  // waits for a non-looping clip to finish (parameter may be empty)
    template <class V>
    void Visit(V& v) {
        v("from", from);
        v("to", to);
        v("parameter", parameter);
        v("value", value);
        v("trigger", trigger);
        v("afterEnd", afterEnd);
    }
};

class Animator : public Component {
  public:
    std::vector<AnimationClip> clips;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;

    template <class V>
    void Visit(V& v) {
        v("clips", clips);
        v("transitions", transitions);
        v("defaultState", defaultState);
    }

    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    void ResetTrigger(const std::string& name) { triggers_[name] = false; }
    const std::string& currentState() const { return state_; }
    float stateTime() const { return time_; }
    void Play(const std::string& state);

    // Advances by dt seconds: takes at most one transition, then samples the clip.
    void Step(float dt);
    void Awake() override;
    void Update() override;

  private:
    const AnimationClip* Clip(const std::string& name) const;
    void Apply(const AnimationClip& clip, float t);

    std::map<std::string, bool> bools_, triggers_;
    std::string state_;
    float time_ = 0;
    bool restKnown_ = false;
    Vector3 restPosition_;
    Vector2 restAnchored_;
};

}  // namespace engine::ui
