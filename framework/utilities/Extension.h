#pragma once
// General helpers: vector component edits, clamps, remapping, approach steps, curves and point
// lists, ray-to-plane points, transform snapshots. Stateless; the first argument is the value the
// helper works on. Divisions by zero (Remap over an empty range, a ray parallel to the plane)
// give infinities or NaN, as callers expect; nothing is guarded.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "framework/utilities/ZelvoTransform.h"

namespace engine {
class Transform;
}

namespace Zelvo::Extension {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Base-10 32-bit integer, surrounding white space and a sign allowed. Throws std::invalid_argument
// for text that is not an integer and std::out_of_range for one that does not fit.
int32_t ToInt(const std::string& input);

constexpr Vector2 ToVector2(Vector3 input) {
    return {input.x, input.y};
}
constexpr Vector3 ToVector3(Vector2 input) {
    return {input.x, input.y, 0};
}
constexpr Vector3 ToVector3(Vector2 input, int z) {
    return {input.x, input.y, static_cast<float>(z)};
}
constexpr Vector3 ChangeX(Vector3 input, float x) {
    return {x, input.y, input.z};
}
constexpr Vector3 ChangeY(Vector3 input, float y) {
    return {input.x, y, input.z};
}
constexpr Vector3 ChangeZ(Vector3 input, float z) {
    return {input.x, input.y, z};
}

// Each angle above 180 loses 360 (180 itself stays); written back and returned.
Vector3 NegativeAngle(Vector3& rotate);
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}
// Per component; the lower bound is tested first, so crossed bounds give the lower one.
Vector3 Clamp(Vector3 value, Vector3 min, Vector3 max);
Vector3 Clamp(Vector3 value, float min, float max);
Vector2 Clamp(Vector2 value, Vector2 min, Vector2 max);
Vector2 Clamp(Vector2 value, float min, float max);

// An element picked by the engine's random source. Throws std::out_of_range on an empty list.
template <class T>
const T& RandomElement(const std::vector<T>& list) {
    return list.at(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size()))));
}
template <class T>
T& RandomElement(std::vector<T>& list) {
    return list.at(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size()))));
}

// Whether the layer's bit (layer & 31) is set in the mask.
constexpr bool Contains(int32_t layerMask, int layer) {
    const int32_t bit = static_cast<int32_t>(1u << (layer & 31));
    return (layerMask | bit) == layerMask;
}
Vector3 RotateDistanceCenter(Vector3 center, Vector3 distance, Vector3 angles);

// Approach steps; `value` changes in place.
void LerpTo(float& value, float target, float distToEqual, float lerpVal);
bool LerpTo(Vector3& value, Vector3 target, float distToSnap, float lerpVal);
bool LerpTo(Quaternion& value, Quaternion target, float angleToSnap, float lerpVal);
void MoveTo(float& value, float target, float distToEqual, float delta);
bool RotateTo(Quaternion& value, Quaternion target, float angleToSnap, float slerpVal);

// Quadratic Bezier from p0 through control m0 to p1, time clamped to [0, 1].
Vector3 GetPointOnBezier(Vector3 p0, Vector3 m0, Vector3 p1, float normalizedTime);
// Piecewise-linear walk through the offsets (the last segment returns to the first point), added to
// startPoint. Throws std::out_of_range on an empty list.
Vector3 LerpVector3List(const std::vector<Vector3>& points, Vector3 startPoint, float time);
// 1 or less when point lies in the ellipse of full axes a, b around origin in the X-Z plane.
float PointInEllipse(Vector3 origin, Vector3 point, float a, float b);
// Points (cos c * a, 0, sin c * b) for c = 0, angle, 2 angle, ... below 360 degrees. angle > 0.
std::vector<Vector3> PointInEllipse(float a, float b, int angle);

// Where the ray's line meets the plane x = value (y, z); the point may lie behind the origin.
Vector3 RayToPointAtX(const engine::Ray& ray, float x);
Vector3 RayToPointAtY(const engine::Ray& ray, float y);
Vector3 RayToPointAtZ(const engine::Ray& ray, float z);

// Debug lines belong to a level editor's view; the running game draws none, so these do nothing.
void DrawLineTo(const engine::Transform* transform, Vector3 dir);
void DrawLineTo(const engine::Transform* transform, Vector3 dir, engine::Color color);

void ToTransform(const ZelvoTransform& zelvotransform, engine::Transform* transform);
void ToLocalTransform(const ZelvoTransform& zelvotransform, engine::Transform* transform);
ZelvoTransform ToZelvoTransform(const engine::Transform* transform);
ZelvoTransform ToLocalZelvoTransform(const engine::Transform* transform);

}  // namespace Zelvo::Extension
