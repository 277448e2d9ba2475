/*
 * Measures how far a point is from a segment and finds where two lines meet. The shorter distance
 * overloads forward to the full one and drop the outputs their callers did not ask for.
 */
#include "framework/utilities/LineExtensions.h"

#include <cmath>

namespace Zelvo::LineExtensions {

using engine::Vector3;

float DistanceToLine(Vector3 point, Vector3 start, Vector3 end) {
    float progress;
    Vector3 closest;
    return DistanceToLine(point, start, end, progress, closest);
}

float DistanceToLine(Vector3 point, Vector3 start, Vector3 end, float& lineProgress) {
    Vector3 closest;
    return DistanceToLine(point, start, end, lineProgress, closest);
}

// A zero-length segment divides by zero: the result is NaN, passed on rather than hidden.
float DistanceToLine(Vector3 point, Vector3 start, Vector3 end, float& lineProgress, Vector3& closest) {
    // For (0,0,0) to (10,0,0), the point (3,4,0) gives 30/100 = 0.3, closest (3,0,0), distance 4.
    // The point (13,4,0) gives 1.3, so the end is closest and the distance is 5.
    Vector3 d = end - start;
    lineProgress = Vector3::Dot(point - start, d) / Vector3::Dot(d, d);
    if (lineProgress < 0) {
        closest = start;
    } else if (lineProgress > 1) {
        closest = end;
    } else {
        closest = start + d * lineProgress;
    }
    return Vector3::Distance(closest, point);
}

bool LineLineIntersection(Vector3& intersection, Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2,
                          Vector3 lineVec2) {
    Vector3 e = linePoint2 - linePoint1;
    Vector3 c12 = Vector3::Cross(lineVec1, lineVec2);
    Vector3 c32 = Vector3::Cross(e, lineVec2);
    float planar = Vector3::Dot(e, c12);
    float c12sq = Vector3::Dot(c12, c12);
    if (std::fabs(planar) < 0.0001f && c12sq > 0.0001f) {
        // The parameter along the first line, not limited to 0..1. From (0,0,0) along (1,0,0),
        // against (2,-1,0) along (0,1,0), c12 is (0,0,1) and c32 (0,0,2), so s = 2 and they meet
        // at (2,0,0).
        float s = Vector3::Dot(c32, c12) / c12sq;
        intersection = linePoint1 + lineVec1 * s;
        return true;
    }
    intersection = Vector3::zero();
    return false;
}

}  // namespace Zelvo::LineExtensions
