#pragma once
// A debug shape drawn for its object in a level editor's views: a box, sphere, mesh, ray or curve.
// The running game draws none.

#include <memory>

#include "engine/core/Math.h"
#include "framework/utilities/ZelvoBehaviour.h"
#include "framework/utilities/ZelvoDebug.h"

namespace Zelvo {

class SimpleGizmo : public ZelvoBehaviour {
  public:
    enum class GizmoMode { OnSelect = 0, Always = 1 };
    enum class Shape { Cube = 0, Sphere = 1, Mesh = 2, Ray = 3, Bezier = 4 };

    GizmoMode mode = GizmoMode::OnSelect;
    Shape shape = Shape::Cube;
    bool wire = false;
    float radius = 0.5f;
    std::shared_ptr<const GizmoMesh> mesh;
    engine::Vector3 direction{0, 0, 0};
    engine::Vector3 midPoint{0, 0, 0};
    engine::Vector3 endPoint{0, 0, 0};
    int segmentCount = 10;
    engine::Color color{1, 1, 1, 1};

    template <class V>
    void Visit(V& v) {
        v("mode", mode);
        v("shape", shape);
        v("wire", wire);
        v("radius", radius);
        v("direction", direction);
        v("midPoint", midPoint);
        v("endPoint", endPoint);
        v("segmentCount", segmentCount);
        v("color", color);
    }

    // Which fields matter for the shape.
    bool IsSphere() const { return shape == Shape::Sphere; }
    bool IsMesh() const { return shape == Shape::Mesh; }
    bool IsRay() const { return shape == Shape::Ray; }
    bool IsBezier() const { return shape == Shape::Bezier; }
    bool IsWire() const { return shape != Shape::Ray && shape != Shape::Bezier; }

    // The two debug passes: every object, and the selected one.
    void OnDrawGizmos();
    void OnDrawGizmosSelected();

  private:
    void Draw();
};

}  // namespace Zelvo
