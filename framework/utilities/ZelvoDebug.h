#pragma once
// The debug facade. In the shipped game (development off) the log and drawing entry points do
// nothing. A development build (SCREW_DEVELOPMENT_TOOLS, or `development` set at run time) sends
// the logs to the engine log and the drawings to the scene helper's gizmo list.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "framework/utilities/GizmosData.h"
#include "framework/utilities/ZelvoMonoHelper.h"
#include "framework/utilities/ZelvoTransform.h"

namespace Zelvo {

struct GizmoMesh {
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;  // three vertex indices each
};

// What a gizmo drawing action draws, recorded in order (a debug view draws the list; tests read it).
struct GizmoShape {
    enum class Kind { Line, Cube, WireCube, Sphere, WireSphere, Mesh, WireMesh };
    Kind kind = Kind::Line;
    engine::Vector3 a, b;  // line ends; box centre and size; sphere or mesh centre in a
    float radius = 0;
    engine::Quaternion rotation;
    engine::Color color;
};

class GizmoCanvas {
  public:
    static void DrawLine(engine::Vector3 from, engine::Vector3 to);
    static void DrawCube(engine::Vector3 center, engine::Vector3 size, bool wire);
    static void DrawSphere(engine::Vector3 center, float radius, bool wire);
    static void DrawMesh(const GizmoMesh& mesh, const ZelvoTransform& placement, bool wire);
    static std::vector<GizmoShape>& drawn();
};

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class ZelvoDebug {
  public:
    static inline std::map<std::string, std::string> nameOfAlreadyAcessed;
    // The scene helper empties its gizmo list every frame while this is set.
    static inline bool& gizmosClear = ZelvoMonoHelper::gizmosClear;
    static inline engine::Color _defaultColor{0.5f, 0.5f, 0.5f, 1};
#ifdef SCREW_DEVELOPMENT_TOOLS
    static inline bool development = true;
#else
    static inline bool development = false;
#endif

    static void Log(std::string_view message);
    static void LogWithColor(std::string_view message, engine::Color color);
    static void LogVariable(std::string_view message, LogLevel level);
    static void DebugMatrixPosition(std::string_view input);
    static void DrawGizmos(std::function<void()> action, engine::Color color);
    static void DrawLabel(engine::Vector3 pos, std::string_view text, engine::Color color);
    static void ChangeDefaultColor(engine::Color color) {
        _defaultColor = color;
    }

    static void DrawCube(engine::Vector3 center, engine::Vector3 size, engine::Color color);
    static void DrawWireCube(engine::Vector3 center, engine::Vector3 size, engine::Color color);
    static void DrawSphere(engine::Vector3 center, float radius, engine::Color color);
    static void DrawWireSphere(engine::Vector3 center, float radius, engine::Color color);
    static void DrawMesh(std::shared_ptr<const GizmoMesh> mesh, ZelvoTransform zelvoTransform,
                         engine::Color color);
    static void DrawWireMesh(std::shared_ptr<const GizmoMesh> mesh, ZelvoTransform zelvoTransform,
                             engine::Color color);
    static void DrawLine(engine::Vector3 from, engine::Vector3 to, engine::Color color);
    static void Cross(engine::Vector3 center, float size, engine::Color color);
    static void DrawBezier(engine::Vector3 p0, engine::Vector3 m0, engine::Vector3 p1, int resolution,
                           engine::Color color);

    // The text between the first "(" and the next bracket on the caller's source line: the
    // expression passed. Only where the source file can be read; otherwise an empty text. The
    // builtins, unlike std::source_location, are known to every compiler our tools use.
    template <class T>
    static std::string NameOf(const T& /*obj*/, int /*level*/ = 1, const char* file = __builtin_FILE(),
                              int line = __builtin_LINE()) {
        return NameOfLine(file, line);
    }
    static std::string NameOfLine(const std::string& file, int line);
};

}  // namespace Zelvo
