#pragma once
// Point-to-segment distance and line intersection in 3D.

#include "engine/core/Math.h"

namespace Zelvo::LineExtensions {

float DistanceToLine(engine::Vector3 point, engine::Vector3 start, engine::Vector3 end);
// lineProgress: the projection parameter along start -> end, not clamped.
float DistanceToLine(engine::Vector3 point, engine::Vector3 start, engine::Vector3 end, float& lineProgress);
float DistanceToLine(engine::Vector3 point, engine::Vector3 start, engine::Vector3 end, float& lineProgress,
                     engine::Vector3& closest);
// True for coplanar, non-parallel lines, with the meeting point; false and (0, 0, 0) otherwise.
bool LineLineIntersection(engine::Vector3& intersection, engine::Vector3 linePoint1, engine::Vector3 lineVec1,
                          engine::Vector3 linePoint2, engine::Vector3 lineVec2);

}  // namespace Zelvo::LineExtensions
