/*
 * Each frame Update passes the elapsed time to Step, which picks a transition, advances the
 * state's clock and has Apply write the sampled tracks to the object. Play enters a state and
 * shows its first frame at once. States are just names: one without a matching clip is allowed and
 * leaves the object as it is.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Needs at least one key, in ascending time; times outside the keys hold the end values. With keys
// 1 at 0 s and 2 at 0.2 s, t = 0.05 gives k = 0.25 and the value 1.25.
Vector3 Sample(const std::vector<AnimationKey>& keys, float t) {
    if (keys.size() == 1 || t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const AnimationKey &a = keys[i - 1], &b = keys[i];
            float span = b.time - a.time;
            float k = span > 0 ? (t - a.time) / span : 1;
            return Vector3::LerpUnclamped(a.value, b.value, k);
        }
    }
    return keys.back().value;
}
}  // namespace

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

const AnimationClip* Animator::Clip(const std::string& name) const {
    for (const AnimationClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

void Animator::Awake() {
    // A state chosen by Play before Awake is kept.
    if (state_.empty()) Play(defaultState.empty() && !clips.empty() ? clips.front().name : defaultState);
}

void Animator::Play(const std::string& state) {
    // The rest position is taken once, before any clip moves the object, so replayed offsets do
    // not add up.
    if (!restKnown_ && gameObject()) {
        restPosition_ = transform()->localPosition();
        if (auto* rt = GetComponent<RectTransform>()) restAnchored_ = rt->anchoredPosition;
        restKnown_ = true;
    }
    state_ = state;
    time_ = 0;
    if (const AnimationClip* c = Clip(state_)) Apply(*c, 0);
}

void Animator::Update() {
    Step(Time::deltaTime());
}

void Animator::Step(float dt) {
    const AnimationClip* clip = Clip(state_);
    // Judged on the time before dt is added, so an afterEnd transition fires on the step after the
    // clip reached its end. A missing clip counts as ended.
    bool ended = !clip || (!clip->loop && time_ >= clip->duration);
    for (const AnimatorTransition& tr : transitions) {
        if (tr.from != "*" && tr.from != state_) continue;
        // Otherwise a "*" transition whose bool stays true would restart its own state every step.
        if (tr.to == state_ && tr.from == "*") continue;
        if (tr.afterEnd && !ended) continue;
        bool fire;
        if (tr.parameter.empty())
            fire = tr.afterEnd;
        else if (tr.trigger)
            fire = triggers_[tr.parameter];
        else
            fire = GetBool(tr.parameter) == tr.value;
        if (!fire) continue;
        if (tr.trigger) triggers_[tr.parameter] = false;
        Play(tr.to);
        clip = Clip(state_);
        // List order is priority: the first transition that fires wins, and other triggers stay
        // set.
        break;
    }
    if (!clip) return;
    time_ += dt;
    // A loop of 0.5 s at time 1.2 samples 0.2; the duration test keeps fmod from dividing by zero.
    float t =
        clip->loop && clip->duration > 0 ? std::fmod(time_, clip->duration) : std::min(time_, clip->duration);
    Apply(*clip, t);
}

void Animator::Apply(const AnimationClip& clip, float t) {
    if (!gameObject()) return;
    Transform* tr = transform();
    if (!clip.scale.empty()) tr->SetLocalScale(Sample(clip.scale, t));
    if (!clip.position.empty()) {
        // Interface objects are placed by their rectangle, others by their transform.
        Vector3 offset = Sample(clip.position, t);
        if (auto* rt = GetComponent<RectTransform>())
            rt->anchoredPosition = restAnchored_ + offset.xy();
        else
            tr->SetLocalPosition(restPosition_ + offset);
    }
    if (!clip.rotation.empty()) tr->SetLocalEulerAngles({0, 0, Sample(clip.rotation, t).x});
    if (!clip.alpha.empty()) {
        float a = Clamp01(Sample(clip.alpha, t).x);
        for (const auto& c : gameObject()->components())
            if (auto* g = dynamic_cast<Graphic*>(c.get())) g->color.a = a;
    }
}

}  // namespace engine::ui
