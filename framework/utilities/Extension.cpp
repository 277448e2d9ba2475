/*
 * Implements the helpers that are too long for the header. The approach functions edit their first
 * argument and snap to the target once it is near enough, so repeated calls can end on the exact
 * value; those that return bool give true when they snap. The transform snapshots come in a world
 * and a local pair, but both pairs carry the local scale.
 */
#include "framework/utilities/Extension.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/scene/Transform.h"

namespace Zelvo::Extension {

int32_t ToInt(const std::string& input) {
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    size_t b = 0, e = input.size();
    while (b < e && isSpace(input[b])) ++b;
    while (e > b && isSpace(input[e - 1])) --e;
    // std::from_chars accepts a minus but not a leading plus, so the plus is skipped by hand. The
    // inner test keeps "+-5" from being read as -5.
    if (b < e && input[b] == '+') {
        ++b;
        if (b < e && input[b] == '-') throw std::invalid_argument("not an integer: \"" + input + "\"");
    }
    int32_t out = 0;
    auto r = std::from_chars(input.data() + b, input.data() + e, out, 10);
    // Tested before the general failure below, which would otherwise report a number that is too
    // large as not being an integer.
    if (r.ec == std::errc::result_out_of_range)
        throw std::out_of_range("integer out of range: \"" + input + "\"");
    // A stop short of the end means trailing text, as in "12a".
    if (b == e || r.ec != std::errc() || r.ptr != input.data() + e)
        throw std::invalid_argument("not an integer: \"" + input + "\"");
    return out;
}

Vector3 NegativeAngle(Vector3& rotate) {
    // 270 becomes -90. Just one turn is taken off, so 725 becomes 365, and negative angles are
    // left alone.
    if (rotate.x > 180) rotate.x -= 360;
    if (rotate.y > 180) rotate.y -= 360;
    if (rotate.z > 180) rotate.z -= 360;
    return rotate;
}

namespace {
// A NaN component fails both comparisons and comes back unchanged.
constexpr float ClampOne(float c, float min, float max) {
    return c < min ? min : (c > max ? max : c);
}
}  // namespace

Vector3 Clamp(Vector3 v, Vector3 min, Vector3 max) {
    return {ClampOne(v.x, min.x, max.x), ClampOne(v.y, min.y, max.y), ClampOne(v.z, min.z, max.z)};
}
Vector3 Clamp(Vector3 v, float min, float max) {
    return {ClampOne(v.x, min, max), ClampOne(v.y, min, max), ClampOne(v.z, min, max)};
}
Vector2 Clamp(Vector2 v, Vector2 min, Vector2 max) {
    return {ClampOne(v.x, min.x, max.x), ClampOne(v.y, min.y, max.y)};
}
Vector2 Clamp(Vector2 v, float min, float max) {
    return {ClampOne(v.x, min, max), ClampOne(v.y, min, max)};
}

Vector3 RotateDistanceCenter(Vector3 center, Vector3 distance, Vector3 angles) {
    return center + Quaternion::Euler(angles) * distance;
}

void LerpTo(float& value, float target, float distToEqual, float lerpVal) {
    if (std::fabs(value - target) > distToEqual) {
        // The step shrinks with the gap: from 0 towards 10 with lerpVal 0.25 the values are 2.5,
        // then 4.375. The snap below is what ends the approach.
        value = value + (target - value) * engine::Clamp01(lerpVal);
    } else {
        value = target;
    }
}

bool LerpTo(Vector3& value, Vector3 target, float distToSnap, float lerpVal) {
    if (Vector3::Distance(value, target) > distToSnap) {
        value = Vector3::Lerp(value, target, engine::Clamp01(lerpVal));
        return false;
    }
    value = target;
    return true;
}

bool LerpTo(Quaternion& value, Quaternion target, float angleToSnap, float lerpVal) {
    if (Quaternion::Angle(value, target) > angleToSnap) {
        value = Quaternion::Lerp(value, target, lerpVal);
        return false;
    }
    value = target;
    return true;
}

void MoveTo(float& value, float target, float distToEqual, float delta) {
    const float gap = target - value;
    // The second test prevents overshoot: at 9 with target 10 and delta 3, the value becomes 10,
    // not 12.
    if (std::fabs(gap) > distToEqual && delta < std::fabs(gap)) {
        value += (gap >= 0 ? 1.0f : -1.0f) * delta;
    } else {
        value = target;
    }
}

bool RotateTo(Quaternion& value, Quaternion target, float angleToSnap, float slerpVal) {
    const float angle = Quaternion::Angle(value, target);
    if (angle > angleToSnap) {
        // slerpVal is an angle per call, turned into a fraction of what remains: 30 with 90 left
        // gives 1/3, then 30 with 60 left gives 1/2, so the turn keeps an even pace. The cap at 1
        // matters because the slerp itself is unclamped.
        value = Quaternion::SlerpUnclamped(value, target, std::min(1.0f, slerpVal / angle));
        return false;
    }
    value = target;
    return true;
}

Vector3 GetPointOnBezier(Vector3 p0, Vector3 m0, Vector3 p1, float normalizedTime) {
    const float t = engine::Clamp01(normalizedTime);
    // Interpolating twice gives the curve: at t = 0.5 the result is a quarter p0, half m0 and a
    // quarter p1.
    Vector3 a = Vector3::LerpUnclamped(p0, m0, t);
    Vector3 b = Vector3::LerpUnclamped(m0, p1, t);
    return Vector3::LerpUnclamped(a, b, t);
}

Vector3 LerpVector3List(const std::vector<Vector3>& points, Vector3 startPoint, float time) {
    const int n = static_cast<int>(points.size());
    const float step = 1.0f / static_cast<float>(n);
    // Each point owns an equal slice of the time. With four points and time 0.625, step is 0.25, i
    // is 2 and r is 0.125, which is halfway from points[2] to points[3].
    const int i = static_cast<int>(std::floor(time / step));
    const float r = std::fmod(time, step);
    if (i < n) {
        // A negative time gives a negative index, which at() refuses like any bad index.
        const Vector3& from = points.at(static_cast<size_t>(i));
        const Vector3& to = points.at(static_cast<size_t>((i + 1) % n));
        return startPoint + Vector3::Lerp(from, to, engine::Clamp01(r / step));
    }
    // Reached from time 1 on, where the loop has closed. An empty list also comes here, since
    // index 0 is not below 0, and at() throws.
    return startPoint + points.at(0);
}

float PointInEllipse(Vector3 origin, Vector3 point, float a, float b) {
    // The ellipse is turned so that its a axis lies along the line from the world origin to its
    // centre. A centre at x = z = 0 gives 0/0, hence the NaN test.
    float theta = std::atan(origin.z / origin.x);
    if (std::isnan(theta)) theta = 0;
    const float dx = point.x - origin.x, dz = point.z - origin.z;
    const float c = std::cos(theta), s = std::sin(theta);
    const float u = dx * c + dz * s;
    const float v = dx * s - dz * c;
    // The axes are full lengths, so they are halved: with a = 4 and centre (5, 0, 0), the point
    // (7, 0, 0) gives exactly 1.
    const float ha = a / 2, hb = b / 2;
    return u * u / (ha * ha) + v * v / (hb * hb);
}

std::vector<Vector3> PointInEllipse(float a, float b, int angle) {
    // A step of 0 or less would never reach 360.
    if (angle <= 0) throw std::invalid_argument("PointInEllipse: the angle step must be positive");
    std::vector<Vector3> out;
    for (int c = 0; c < 360; c += angle) {
        const float r = static_cast<float>(c) * engine::kDeg2Rad;
        // Here a and b act as half axes, unlike in the overload above.
        out.push_back({std::cos(r) * a, 0, std::sin(r) * b});
    }
    return out;
}

Vector3 RayToPointAtX(const engine::Ray& ray, float x) {
    // k counts direction lengths along the ray: origin x 10, direction x -2 and plane x = 4 give k
    // = 3. The y and z versions work the same way.
    const float k = (ray.origin.x - x) / -ray.direction.x;
    return ray.origin + ray.direction * k;
}
Vector3 RayToPointAtY(const engine::Ray& ray, float y) {
    const float k = (ray.origin.y - y) / -ray.direction.y;
    return ray.origin + ray.direction * k;
}
Vector3 RayToPointAtZ(const engine::Ray& ray, float z) {
    const float k = (ray.origin.z - z) / -ray.direction.z;
    return ray.origin + ray.direction * k;
}

void DrawLineTo(const engine::Transform*, Vector3) {}
void DrawLineTo(const engine::Transform*, Vector3, engine::Color) {}

void ToTransform(const ZelvoTransform& z, engine::Transform* t) {
    t->SetPosition(z.position);
    t->SetRotation(z.rotate);
    t->SetLocalScale(z.scale);
}

void ToLocalTransform(const ZelvoTransform& z, engine::Transform* t) {
    t->SetLocalPosition(z.position);
    t->SetLocalRotation(z.rotate);
    t->SetLocalScale(z.scale);
}

ZelvoTransform ToZelvoTransform(const engine::Transform* t) {
    return {t->position(), t->rotation(), t->localScale()};
}

ZelvoTransform ToLocalZelvoTransform(const engine::Transform* t) {
    return {t->localPosition(), t->localRotation(), t->localScale()};
}

}  // namespace Zelvo::Extension
