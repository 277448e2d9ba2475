#pragma once
// A keyframed curve: keys with time, value, in / out tangents and in / out weights. Between two
// keys the curve is a cubic Hermite segment, or a cubic Bezier in (time, value) when the left key's
// out side or the right key's in side is weighted. Outside the keys it holds the first / last value.
// An infinite tangent makes the segment a step (the left key's value up to the right key).

#include <vector>

namespace engine {

enum class WeightedMode : int { None = 0, In = 1, Out = 2, Both = 3 };

struct Keyframe {
    static constexpr float kDefaultWeight = 1.0f / 3.0f;

    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    float inWeight = kDefaultWeight;
    float outWeight = kDefaultWeight;
    WeightedMode weightedMode = WeightedMode::None;

    Keyframe() = default;
    Keyframe(float t, float v, float inT = 0, float outT = 0)
        : time(t), value(v), inTangent(inT), outTangent(outT) {}
    Keyframe(float t, float v, float inT, float outT, float inW, float outW,
             WeightedMode mode = WeightedMode::Both)
        : time(t),
          value(v),
          inTangent(inT),
          outTangent(outT),
          inWeight(inW),
          outWeight(outW),
          weightedMode(mode) {}

    bool inWeighted() const { return weightedMode == WeightedMode::In || weightedMode == WeightedMode::Both; }
    bool outWeighted() const {
        return weightedMode == WeightedMode::Out || weightedMode == WeightedMode::Both;
    }

    template <class V>
    void Visit(V& v) {
        v("time", time);
        v("value", value);
        v("inTangent", inTangent);
        v("outTangent", outTangent);
        v("inWeight", inWeight);
        v("outWeight", outWeight);
        v("weightedMode", weightedMode);
    }
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;
    // Inserts by time; returns the index, or -1 when a key already sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }

    template <class V>
    void Visit(V& v) {
        v("keys", _keys);
        if constexpr (requires { v.path(); }) Sort();  // a reader may hand keys in any order
    }

  private:
    void Sort();
    std::vector<Keyframe> _keys;
};

}  // namespace engine
