/*
 * Passes an object's debug shape to ZelvoDebug, reading the placement from its transform at each
 * draw. The two hooks test opposite modes, so an object is drawn by one of them and not twice when
 * both run.
 */
#include "framework/utilities/SimpleGizmo.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/utilities/Extension.h"

namespace Zelvo {

void SimpleGizmo::OnDrawGizmos() {
    if (mode == GizmoMode::Always) Draw();
}

void SimpleGizmo::OnDrawGizmosSelected() {
    if (mode == GizmoMode::OnSelect) Draw();
}

void SimpleGizmo::Draw() {
    // A static shared by all gizmos, so the colour stays set after Draw returns; the calls below
    // pass none.
    ZelvoDebug::_defaultColor = color;
    const engine::Transform* t = transform();
    const engine::Vector3 position = t->position();
    const engine::Color none{0, 0, 0, 0};
    switch (shape) {
        case Shape::Cube:
            if (wire)
                ZelvoDebug::DrawWireCube(position, t->lossyScale(), none);
            else
                ZelvoDebug::DrawCube(position, t->lossyScale(), none);
            break;
        case Shape::Sphere:
            if (wire)
                ZelvoDebug::DrawWireSphere(position, radius, none);
            else
                ZelvoDebug::DrawSphere(position, radius, none);
            break;
        case Shape::Mesh:
            // The queued drawing dereferences the mesh later, so a null one has to stop here.
            if (!mesh) return;
            if (wire)
                ZelvoDebug::DrawWireMesh(mesh, Extension::ToZelvoTransform(t), none);
            else
                ZelvoDebug::DrawMesh(mesh, Extension::ToZelvoTransform(t), none);
            break;
        case Shape::Ray:
            // The direction is a world-space offset whose length counts and which ignores the
            // object's rotation: (1,0,0) with (0,2,0) ends at (1,2,0).
            ZelvoDebug::DrawLine(position, position + direction, none);
            break;
        case Shape::Bezier:
            // The mid and end points are used as world positions, so only the start follows the
            // object.
            ZelvoDebug::DrawBezier(position, midPoint, endPoint, segmentCount, none);
            break;
    }
}

}  // namespace Zelvo
