#pragma once
// Small boards built straight on the physics world: sticks from the shape catalogue with holes,
// screws as kinematic circles in those holes, plate-hole triggers and a checker below.
// Shared by the physics tests and bench/physics_bench.

#include <cstdint>
#include <vector>

#include "engine/geometry/StickShapes.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace board_fixture {

using namespace engine;
using namespace engine::physics;

inline constexpr int kScrewLayer = 6;
inline constexpr int kHoleTriggerLayer = 7;
inline constexpr int kFirstStickLayer = 8;  // ten colours: 8..17
inline constexpr int kStickLayers = 10;
inline constexpr int kCheckerLayer = 20;
inline constexpr float kScrewRadius = 0.13f;
inline constexpr float kHoleRadius = 0.18f;

// Sticks meet their own colour, every screw, the plate-hole triggers and the checker.
// Screws meet no trigger, so a hole with a screw in it does not count as covered by the screw.
inline CollisionMatrix BoardMatrix() {
    CollisionMatrix m;
    for (int a = 0; a < kLayerCount; ++a) m.SetMask(a, 0);
    for (int s = kFirstStickLayer; s < kFirstStickLayer + kStickLayers; ++s) {
        m.Set(s, s, true);
        m.Set(s, kScrewLayer, true);
        m.Set(s, kHoleTriggerLayer, true);
        m.Set(s, kCheckerLayer, true);
    }
    return m;
}

// A deterministic generator that does not depend on the standard library's distributions.
struct Rng {
    uint64_t state;
    explicit Rng(uint64_t seed) : state(seed * 2654435761u + 1) {}
    uint32_t Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() % 1000000) / 1e6f; }
};

inline BodyId AddStick(PhysicsWorld2D& w, int objectType, Vector2 position, float degrees, int layer,
                       const std::vector<Vector2>& holes, float angularDamping = 2.0f) {
    const geometry::StickShape& shape = geometry::StickShapes::Get(objectType);
    std::vector<geometry::Path> paths{shape.outline};
    for (Vector2 h : holes) paths.push_back(geometry::HolePath(h, kHoleRadius));
    BodyDef def;
    def.position = position;
    def.rotation = degrees;
    def.angularDamping = angularDamping;
    BodyId b = w.CreateBody(def);
    ColliderDef cd;
    cd.layer = layer;
    w.AddPolygon(b, paths, cd);
    return b;
}

inline Vector2 ToWorld(Vector2 local, Vector2 position, float degrees) {
    float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    return {position.x + local.x * c - local.y * s, position.y + local.x * s + local.y * c};
}

inline BodyId AddScrew(PhysicsWorld2D& w, Vector2 at) {
    BodyDef def;
    def.type = BodyType::Kinematic;
    def.position = at;
    BodyId b = w.CreateBody(def);
    ColliderDef cd;
    cd.layer = kScrewLayer;
    w.AddCircle(b, {}, kScrewRadius, cd);
    return b;
}

inline ColliderId AddHoleTrigger(PhysicsWorld2D& w, Vector2 at, float radius = 0.1f) {
    BodyDef def;
    def.type = BodyType::Static;
    def.position = at;
    ColliderDef cd;
    cd.layer = kHoleTriggerLayer;
    cd.isTrigger = true;
    return w.AddCircle(w.CreateBody(def), {}, radius, cd);
}

inline ColliderId AddChecker(PhysicsWorld2D& w, Vector2 centre, Vector2 size) {
    BodyDef def;
    def.type = BodyType::Static;
    def.position = centre;
    ColliderDef cd;
    cd.layer = kCheckerLayer;
    cd.isTrigger = true;
    return w.AddBox(w.CreateBody(def), {}, size, 0, cd);
}

struct GeneratedBoard {
    std::vector<BodyId> sticks;
    std::vector<BodyId> screws;
    std::vector<Vector2> screwPositions;
    ColliderId checker = 0;
};

// `stickCount` sticks of mixed shapes, each pinned by two screws, spread over a 3.6 x 6.4 board in
// ten colour layers. No stick's material covers another stick's screw, as on an authored level.
inline GeneratedBoard GenerateBoard(PhysicsWorld2D& w, int stickCount, uint64_t seed) {
    static const int kShapes[] = {2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 7, 6, 16};
    Rng rng(seed);
    GeneratedBoard board;
    struct Placed {
        const geometry::StickShape* shape;
        Vector2 pos;
        float deg;
        int layer;
    };
    std::vector<Placed> placed;
    auto inMaterial = [](const Placed& p, Vector2 worldPoint, float margin) {
        float c = std::cos(-p.deg * kDeg2Rad), s = std::sin(-p.deg * kDeg2Rad);
        Vector2 d = worldPoint - p.pos;
        Vector2 local{d.x * c - d.y * s, d.x * s + d.y * c};
        return geometry::SignedDistance(p.shape->outline, {}, local) < margin;
    };
    for (int i = 0; i < stickCount; ++i) {
        for (int attempt = 0; attempt < 2000; ++attempt) {
            const auto& shape = geometry::StickShapes::Get(kShapes[rng.Next() % std::size(kShapes)]);
            Placed p{&shape,
                     {rng.Range(-1.2f, 1.2f), rng.Range(-2.4f, 2.6f)},
                     rng.Range(-60, 60),
                     kFirstStickLayer + i % kStickLayers};
            std::vector<Vector2> taken;
            for (Vector2 slot : {shape.holeSlots.front(), shape.holeSlots.back()}) {
                if (geometry::HoleFits(slot, kHoleRadius, taken)) taken.push_back(slot);
            }
            if (taken.size() < 2) continue;
            std::vector<Vector2> screws;
            for (Vector2 t : taken) screws.push_back(ToWorld(t, p.pos, p.deg));
            bool ok = true;
            for (const Placed& q : placed) {
                for (Vector2 sp : screws) ok = ok && !inMaterial(q, sp, kHoleRadius + 0.05f);
                if (q.layer == p.layer && (q.pos - p.pos).magnitude() < 2.3f) ok = false;
            }
            for (Vector2 sp : board.screwPositions) ok = ok && !inMaterial(p, sp, kHoleRadius + 0.05f);
            if (!ok) continue;
            placed.push_back(p);
            board.sticks.push_back(AddStick(w, shape.objectType, p.pos, p.deg, p.layer, taken));
            for (Vector2 sp : screws) {
                board.screws.push_back(AddScrew(w, sp));
                board.screwPositions.push_back(sp);
                AddHoleTrigger(w, sp);
            }
            break;
        }
    }
    board.checker = AddChecker(w, {0, -6}, {12, 2});
    return board;
}

}  // namespace board_fixture
