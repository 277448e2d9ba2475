/*
 * Checks three-dimensional ray and sphere casts, the pointer helpers that wrap them, and the area
 * test that uses either a ray or a navigation mesh. Each test builds its own small scene with a
 * ball in front of a crate on the z axis, so layer and tag changes stay inside one test. Queries
 * are made without stepping the physics first, so they must see objects as they were just placed.
 */
#include "engine/physics/Physics3D.h"

#include <gtest/gtest.h>

#include "engine/physics/Layers.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using namespace engine::physics;

namespace {

struct Marker : Component {};

struct World3D {
    SceneManager scenes{"content"};
    Physics3D physics;
    Scene* scene = scenes.CreateScene("t");
    SphereCollider* sphere = nullptr;
    BoxCollider* box = nullptr;
    World3D() {
        GameObject* s = scene->CreateGameObject("Ball");
        s->transform()->SetPosition({0, 0, 5});
        sphere = s->AddComponent<SphereCollider>();
        s->AddComponent<Marker>();
        GameObject* b = scene->CreateGameObject("Crate");
        b->transform()->SetPosition({0, 0, 10});
        b->transform()->SetLocalScale({2, 2, 2});
        box = b->AddComponent<BoxCollider>();
    }
};

}  // namespace

TEST(Physics3D, RaysAndSphereCastsFindTheNearestShape) {
    World3D w;
    RaycastHit hit;
    ASSERT_TRUE(w.physics.Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider, w.sphere);
    // The ball's centre is at z = 5 and its radius is 0.5 by default, so the near side is at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);

    // Beside the ball, the crate (scaled to 2 wide) is hit on its near face.
    ASSERT_TRUE(w.physics.Raycast({{0.8f, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider, w.box);
    // The ray at x = 0.8 clears the ball's radius of 0.5 but not the crate's half width of 1,
    // whose near face is at 10 - 1 = 9.
    EXPECT_NEAR(hit.distance, 9, 1e-4f);
    // A sphere of radius 0.4 swept there grazes the ball.
    ASSERT_TRUE(w.physics.SphereCast({{0.8f, 0, 0}, {0, 0, 1}}, 0.4f, hit));
    // The radii add up to 0.5 + 0.4 = 0.9, more than the 0.8 between the path and the ball's
    // centre.
    EXPECT_EQ(hit.collider, w.sphere);

    EXPECT_FALSE(w.physics.Raycast({{0, 0, 0}, {0, 0, 1}}, hit, 4.0f)) << "too short";
    w.box->gameObject()->SetLayer(3);
    EXPECT_FALSE(w.physics.Raycast({{0.8f, 0, 0}, {0, 0, 1}}, hit, 100, ~(1u << 3))) << "masked out";
    // A miss has to clear the result, or the caller would read a collider from an earlier cast.
    EXPECT_EQ(hit.collider, nullptr);
}

TEST(Physics3D, PointerHelpersWrapTheQueries) {
    World3D w;
    RaycastHit hit = GetHitFromMouse(w.physics, Ray{{0, 0, 0}, {0, 0, 1}}, kAllLayers);
    Marker* marker = nullptr;
    EXPECT_TRUE(IsHitTo(hit, marker));
    EXPECT_EQ(marker, w.sphere->GetComponent<Marker>());
    hit = GetHitFromMouse(w.physics, Ray{{5, 0, 0}, {0, 0, 1}}, kAllLayers);
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(hit.distance, 0);
    EXPECT_FALSE(IsHitTo(hit, marker));
    EXPECT_TRUE(ScreenCastPointerSphere(w.physics, {{0.8f, 0, 0}, {0, 0, 1}}, hit, 0.4f, kAllLayers));
}

TEST(Physics3D, InAreaByRayOrNavigationMesh) {
    World3D w;
    GameObject* floor = w.scene->CreateGameObject("Floor");
    floor->SetTag("Plane");
    floor->transform()->SetPosition({20, -1, 0});
    floor->AddComponent<BoxCollider>()->size = {10, 0.2f, 10};
    // The floor covers x from 15 to 25, so 19 is above it and 40 is not.
    EXPECT_TRUE(InArea(w.physics, nullptr, {19, 0, 0}, {1, 0, 0}, false));
    EXPECT_FALSE(InArea(w.physics, nullptr, {40, 0, 0}, {1, 0, 0}, false)) << "nothing below";
    floor->SetTag("Untagged");
    EXPECT_FALSE(InArea(w.physics, nullptr, {19, 0, 0}, {1, 0, 0}, false));

    NavMesh mesh;
    EXPECT_FALSE(InArea(w.physics, &mesh, {0, 0, 0}, {}, true)) << "an empty mesh has no edge";
    // Two squares side by side: the edge they share is not a boundary.
    mesh.AddPolygon({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    mesh.AddPolygon({{1, 0, 0}, {1, 0, 1}, {2, 0, 1}, {2, 0, 0}});
    NavMeshHit edge;
    ASSERT_TRUE(mesh.FindClosestEdge({1.05f, 0, 0.5f}, edge));
    // The shared side is just 0.05 away, so counting it would give 0.05 instead of 0.5.
    EXPECT_NEAR(edge.distance, 0.5f, 1e-5f) << "nearest boundary is the top or bottom, not x = 1";
    EXPECT_TRUE(InArea(w.physics, &mesh, {0.5f, 0, 0.5f}, {}, true));
    EXPECT_FALSE(mesh.FindClosestEdge({0.5f, 0, 0.5f}, edge, 1 << 3)) << "no polygon in that area";
}
