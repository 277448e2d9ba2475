/*
 * Debug logging and drawing, with the drawing done in two stages. A ZelvoDebug draw call wraps its
 * arguments in an action and queues it with a colour on the scene helper; when the action runs,
 * GizmoCanvas appends shapes to one shared list, stamped with the current Gizmos::color. Logging
 * and queueing do nothing unless the development flag is set. NameOfLine stands apart: it reads a
 * source file to recover the text of a call's argument, and caches what it finds.
 */
#include "framework/utilities/ZelvoDebug.h"

#include <fstream>

#include "engine/core/Log.h"
#include "framework/utilities/Extension.h"
#include "framework/utilities/ZelvoMonoHelper.h"

namespace Zelvo {

using engine::Vector3;

// One list for the whole program, created on first use. The draw calls only append; the reference
// is mutable, so a reader can also empty it.
std::vector<GizmoShape>& GizmoCanvas::drawn() {
    static std::vector<GizmoShape> shapes;
    return shapes;
}

void GizmoCanvas::DrawLine(Vector3 from, Vector3 to) {
    // The colour is copied as the shape is recorded, so Gizmos::color has to be set beforehand. A
    // line stores its two ends where a cube stores centre and size.
    drawn().push_back({GizmoShape::Kind::Line, from, to, 0, {}, Gizmos::color});
}
void GizmoCanvas::DrawCube(Vector3 center, Vector3 size, bool wire) {
    drawn().push_back(
        {wire ? GizmoShape::Kind::WireCube : GizmoShape::Kind::Cube, center, size, 0, {}, Gizmos::color});
}
void GizmoCanvas::DrawSphere(Vector3 center, float radius, bool wire) {
    drawn().push_back({wire ? GizmoShape::Kind::WireSphere : GizmoShape::Kind::Sphere,
                       center,
                       {},
                       radius,
                       {},
                       Gizmos::color});
}
// Records the placement and the wire flag only; the mesh itself is not kept in the shape.
void GizmoCanvas::DrawMesh(const GizmoMesh&, const ZelvoTransform& placement, bool wire) {
    drawn().push_back({wire ? GizmoShape::Kind::WireMesh : GizmoShape::Kind::Mesh, placement.position,
                       placement.scale, 0, placement.rotate, Gizmos::color});
}

void ZelvoDebug::Log(std::string_view message) {
    // The message goes in as an argument, not as the format, so braces in it are printed as they
    // are.
    if (development) engine::Log::Info("{}", message);
}
void ZelvoDebug::LogWithColor(std::string_view message, engine::Color) {
    if (development) engine::Log::Info("{}", message);
}
void ZelvoDebug::LogVariable(std::string_view message, LogLevel level) {
    if (!development) return;
    switch (level) {
        case LogLevel::Info:
            engine::Log::Info("{}", message);
            break;
        case LogLevel::Warning:
            engine::Log::Warning("{}", message);
            break;
        case LogLevel::Error:
            engine::Log::Error("{}", message);
            break;
    }
}
void ZelvoDebug::DebugMatrixPosition(std::string_view input) {
    if (development) engine::Log::Info("{}", input);
}
void ZelvoDebug::DrawGizmos(std::function<void()> action, engine::Color color) {
    // Without a scene helper there is no queue, and the drawing is dropped.
    if (!development || !ZelvoMonoHelper::Instance) return;
    ZelvoMonoHelper::Instance->GizmosAdd({std::move(action), color});
}
void ZelvoDebug::DrawLabel(Vector3 pos, std::string_view text, engine::Color) {
    // Goes straight to the log and not through the queue, so it needs no scene helper.
    if (development) engine::Log::Info("label at ({}, {}, {}): {}", pos.x, pos.y, pos.z, text);
}

void ZelvoDebug::DrawCube(Vector3 center, Vector3 size, engine::Color color) {
    // Captured by value because the action runs after this call has returned; references to the
    // parameters would dangle.
    DrawGizmos([=] { GizmoCanvas::DrawCube(center, size, false); }, color);
}
void ZelvoDebug::DrawWireCube(Vector3 center, Vector3 size, engine::Color color) {
    DrawGizmos([=] { GizmoCanvas::DrawCube(center, size, true); }, color);
}
void ZelvoDebug::DrawSphere(Vector3 center, float radius, engine::Color color) {
    DrawGizmos([=] { GizmoCanvas::DrawSphere(center, radius, false); }, color);
}
void ZelvoDebug::DrawWireSphere(Vector3 center, float radius, engine::Color color) {
    DrawGizmos([=] { GizmoCanvas::DrawSphere(center, radius, true); }, color);
}
void ZelvoDebug::DrawMesh(std::shared_ptr<const GizmoMesh> mesh, ZelvoTransform zelvoTransform,
                          engine::Color color) {
    // The captured shared pointer keeps the mesh alive until the action is destroyed. It is
    // dereferenced unchecked, so callers must pass a mesh.
    DrawGizmos([=] { GizmoCanvas::DrawMesh(*mesh, zelvoTransform, false); }, color);
}
void ZelvoDebug::DrawWireMesh(std::shared_ptr<const GizmoMesh> mesh, ZelvoTransform zelvoTransform,
                              engine::Color color) {
    DrawGizmos([=] { GizmoCanvas::DrawMesh(*mesh, zelvoTransform, true); }, color);
}
void ZelvoDebug::DrawLine(Vector3 from, Vector3 to, engine::Color color) {
    DrawGizmos([=] { GizmoCanvas::DrawLine(from, to); }, color);
}
void ZelvoDebug::Cross(Vector3 c, float size, engine::Color color) {
    const float a = size / 2;
    DrawGizmos(
        [=] {
            // Two diagonals through c. With c at the origin and size 2, a is 1: one runs level
            // from (-1,0,-1) to (1,0,1), the other rises from (1,-0.5,-1) to (-1,0.5,1).
            GizmoCanvas::DrawLine({c.x - a, c.y, c.z - a}, {c.x + a, c.y, c.z + a});
            GizmoCanvas::DrawLine({c.x + a, c.y - a / 2, c.z - a}, {c.x - a, c.y + a / 2, c.z + a});
        },
        color);
}
void ZelvoDebug::DrawBezier(Vector3 p0, Vector3 m0, Vector3 p1, int resolution, engine::Color color) {
    DrawGizmos(
        [=] {
            // Resolution 4 gives the spans 0 to 0.25, then on to 0.75 to 1. Neighbours compute
            // their shared point from the same fraction, so the curve has no gaps. Zero or less
            // draws nothing and does not reach the division.
            for (int i = 0; i < resolution; ++i) {
                const float t0 = static_cast<float>(i) / static_cast<float>(resolution);
                const float t1 = static_cast<float>(i + 1) / static_cast<float>(resolution);
                GizmoCanvas::DrawLine(Extension::GetPointOnBezier(p0, m0, p1, t0),
                                      Extension::GetPointOnBezier(p0, m0, p1, t1));
            }
        },
        color);
}

std::string ZelvoDebug::NameOfLine(const std::string& file, int line) {
    const std::string key = file + std::to_string(line);
    if (auto found = nameOfAlreadyAcessed.find(key); found != nameOfAlreadyAcessed.end())
        return found->second;
    std::ifstream in(file);
    if (!in) return {};
    std::string text;
    // Lines count from 1, so the wanted one is the last of `line` reads. A file that is too short
    // gives an empty name.
    for (int i = 0; i < line; ++i)
        if (!std::getline(in, text)) return {};
    // The second piece when the line is split at every bracket.
    const size_t open = text.find('(');
    if (open == std::string::npos) return {};
    // Stops at either kind of bracket: "Log(speed);" gives "speed", but "Log(Get(x));" gives
    // "Get". With no further bracket the rest of the line is taken.
    const size_t close = text.find_first_of("()", open + 1);
    std::string name =
        text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    // Only a completed lookup is cached; the early returns above leave no entry, so those files
    // are opened again on the next call.
    nameOfAlreadyAcessed[key] = name;
    return name;
}

}  // namespace Zelvo
