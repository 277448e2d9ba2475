// The debug facade: silent when shipped, drawings queued on the scene helper in development, the
// drawing actions' shapes, the gizmo component and the source-text lookup.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/utilities/SimpleGizmo.h"
#include "framework/utilities/ZelvoDebug.h"
#include "framework/utilities/ZelvoMonoHelper.h"

using Zelvo::GizmoCanvas;
using Zelvo::GizmoShape;
using Zelvo::ZelvoDebug;

namespace {

class Debug : public testing::Test {
  protected:
    // The members' initialisers have run by now, so scene is ready. The helper must exist before a
    // test draws, since its static instance holds the queue.
    Debug() {
        scene->CreateGameObject("SceneHelper")->AddComponent<Zelvo::ZelvoMonoHelper>();
        GizmoCanvas::drawn().clear();
    }
    // The development flag and the canvas are statics; left as they are, they would carry one
    // test's mode and shapes into the next.
    ~Debug() override {
        ZelvoDebug::development = false;
        GizmoCanvas::drawn().clear();
    }
    // Runs what the helper queued, as a debug view does.
    const std::vector<GizmoShape>& Drawn() {
        // Cleared first, so the result holds this run's shapes only. The reference is to the
        // canvas's own list, so a later call changes what an earlier caller still holds.
        GizmoCanvas::drawn().clear();
        Zelvo::ZelvoMonoHelper::Instance->DrawGizmos();
        return GizmoCanvas::drawn();
    }
    engine::SceneManager scenes{"content"};
    engine::Scene* scene = scenes.CreateScene("t");
};

TEST_F(Debug, TheShippedFacadeQueuesNothing) {
    ZelvoDebug::development = false;
    ZelvoDebug::Cross({0, 0, 0}, 2, {1, 0, 0, 1});
    ZelvoDebug::DrawCube({0, 0, 0}, {1, 1, 1}, {1, 0, 0, 1});
    // The fixture did create a helper, so an empty list means the facade held the drawings back,
    // not that they had nowhere to go.
    EXPECT_TRUE(Zelvo::ZelvoMonoHelper::Instance->gizmosList().empty());
}

TEST_F(Debug, ACrossOfSizeTwoAtTheOriginIsTwoSlantedLines) {
    ZelvoDebug::development = true;
    ZelvoDebug::Cross({0, 0, 0}, 2, {1, 0, 0, 1});
    const auto& lines = Drawn();
    ASSERT_EQ(lines.size(), 2u);
    // Size 2 reaches 1 to either side of the centre in x and z. The first line stays flat, while
    // the second crosses it and climbs from -0.5 to 0.5 in y.
    EXPECT_EQ(lines[0].a, (engine::Vector3{-1, 0, -1}));
    EXPECT_EQ(lines[0].b, (engine::Vector3{1, 0, 1}));
    EXPECT_EQ(lines[1].a, (engine::Vector3{1, -0.5f, -1}));
    EXPECT_EQ(lines[1].b, (engine::Vector3{-1, 0.5f, 1}));
    EXPECT_EQ(lines[0].color, (engine::Color{1, 0, 0, 1})) << "drawn in the queued colour";
}

TEST_F(Debug, ABezierIsItsResolutionInLinesFromStartToEnd) {
    ZelvoDebug::development = true;
    ZelvoDebug::DrawBezier({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 4, {1, 1, 1, 1});
    const auto& lines = Drawn();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines.front().a, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(lines.back().b, (engine::Vector3{2, 0, 0}));
    // Four lines split the curve at quarters, so the second ends at t = 0.5: 0.25 * (0,0,0) + 0.5
    // * (1,2,0) + 0.25 * (2,0,0) = (1,1,0).
    EXPECT_EQ(lines[1].b, (engine::Vector3{1, 1, 0})) << "the middle of the curve";
}

TEST_F(Debug, AGizmoDrawsItsShapeInItsModesPassAndAMeshGizmoWithoutMeshDrawsNothing) {
    ZelvoDebug::development = true;
    engine::GameObject* object = scene->CreateGameObject("Gizmo");
    auto* gizmo = object->AddComponent<Zelvo::SimpleGizmo>();
    gizmo->shape = Zelvo::SimpleGizmo::Shape::Sphere;
    gizmo->wire = true;
    gizmo->color = {0, 1, 0, 1};
    gizmo->OnDrawGizmos();  // OnSelect: not in the every-object pass
    EXPECT_TRUE(Zelvo::ZelvoMonoHelper::Instance->gizmosList().empty());
    gizmo->OnDrawGizmosSelected();
    ASSERT_EQ(Drawn().size(), 1u);
    // Reads the canvas directly, as the Drawn call above has already filled it.
    EXPECT_EQ(GizmoCanvas::drawn()[0].kind, GizmoShape::Kind::WireSphere);
    EXPECT_FLOAT_EQ(GizmoCanvas::drawn()[0].radius, 0.5f);
    // Drawing a gizmo also leaves its colour behind as the facade's shared default.
    EXPECT_EQ(ZelvoDebug::_defaultColor, (engine::Color{0, 1, 0, 1}));

    // Without this the sphere's entry could still be queued, and the empty check below would not
    // speak for the mesh gizmo alone.
    Zelvo::ZelvoMonoHelper::Instance->Update();  // the helper empties its list each frame
    gizmo->shape = Zelvo::SimpleGizmo::Shape::Mesh;
    gizmo->OnDrawGizmosSelected();
    EXPECT_TRUE(Zelvo::ZelvoMonoHelper::Instance->gizmosList().empty());
    EXPECT_FALSE(gizmo->IsWire() && gizmo->IsRay());
}

TEST(NameOf, ReadsTheTextInsideTheFirstBracketsOfTheCallersLineAndIsEmptyWithoutSource) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "screw_nameof_source.cpp";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // lookup reads it.
    std::ofstream(file) << "int a;\n    Show(ZelvoDebug::NameOf(moveCount), 1);\n";
    // Lines count from 1. The text starts after the first opening bracket, the one of Show, and
    // stops at the next, so moveCount is not part of it.
    EXPECT_EQ(ZelvoDebug::NameOfLine(file.string(), 2), "ZelvoDebug::NameOf");
    std::ofstream(file) << "changed\n";
    EXPECT_EQ(ZelvoDebug::NameOfLine(file.string(), 2), "ZelvoDebug::NameOf")
        << "remembered by file and line";
    std::filesystem::remove(file);
    // A path not asked for before, so nothing is remembered; a file that cannot be read gives an
    // empty string instead of throwing.
    EXPECT_EQ(ZelvoDebug::NameOfLine("/no/such/file.cpp", 12), "");
}

}  // namespace
