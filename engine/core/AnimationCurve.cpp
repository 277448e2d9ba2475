/*
 * Builds keyframe curves and samples them at a given time. Evaluate first settles times outside
 * the keys, then finds the two neighbouring keys by binary search and hands them to a step, a
 * weighted Bezier or a Hermite formula. That search needs the keys in time order, so the
 * constructor sorts them and AddKey inserts at the sorted place.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Hermite(const Keyframe& a, const Keyframe& b, float t) {
    const float dt = b.time - a.time;
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float Bezier(float p0, float p1, float p2, float p3, float u) {
    const float v = 1 - u;
    return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
}

float WeightedBezier(const Keyframe& a, const Keyframe& b, float t) {
    const float dt = b.time - a.time;
    // An unweighted side falls back to one third, the weight at which the Bezier form matches the
    // Hermite one.
    const float wa = a.outWeighted() ? a.outWeight : Keyframe::kDefaultWeight;
    const float wb = b.inWeighted() ? b.inWeight : Keyframe::kDefaultWeight;
    // Control points in (time, value); weights are fractions of the segment's duration.
    const float x0 = a.time, x1 = a.time + wa * dt, x2 = b.time - wb * dt, x3 = b.time;
    // The inner points lie on the tangent lines: with dt = 2, a weight of 0.5 and a slope of 3,
    // the second point is 1 later and 3 higher than the first key.
    const float y0 = a.value, y1 = a.value + wa * dt * a.outTangent, y2 = b.value - wb * dt * b.inTangent,
                y3 = b.value;
    // Solve x(u) = t: bisection keeps it safe when the time polynomial is not monotonic.
    float lo = 0, hi = 1, u = (t - x0) / dt;
    // The first guess is the linear fraction, which is already exact when both weights are one
    // third. The cap of 40 halvings bounds the work if the tolerance is never met.
    for (int i = 0; i < 40; ++i) {
        const float x = Bezier(x0, x1, x2, x3, u);
        if (std::fabs(x - t) < 1e-6f * std::max(1.0f, std::fabs(dt))) break;
        if (x < t)
            lo = u;
        else
            hi = u;
        u = 0.5f * (lo + hi);
    }
    return Bezier(y0, y1, y2, y3, u);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    Sort();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below, so the curve becomes a single key that holds v0, and
    // v1 is dropped.
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

void AnimationCurve::Sort() {
    // A stable sort keeps keys that share a time in the order given, which decides the values on
    // either side of the jump there.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(Keyframe key) {
    // Finds the first key that is not earlier, so a key at the same time can only be this one, and
    // inserting here keeps the order.
    auto it = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != _keys.end() && it->time == key.time) return -1;
    it = _keys.insert(it, key);
    return static_cast<int>(it - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) _keys.erase(_keys.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Not-a-number fails every comparison below and would walk past the keys.
    if (std::isnan(time)) return _keys.front().value;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // Time is now strictly between the first and last keys, so the result is neither begin nor end
    // and both it and its predecessor can be read.
    auto it = std::upper_bound(_keys.begin(), _keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    if (b.time - a.time <= 0) return b.value;
    // Must come before the formulas, where an infinite tangent would give infinite or not-a-number
    // results.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    if (a.outWeighted() || b.inWeighted()) return WeightedBezier(a, b, time);
    return Hermite(a, b, time);
}

}  // namespace engine
