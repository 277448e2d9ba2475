#pragma once
// Small boards built straight on the physics world: sticks from the shape catalogue with holes,
// screws as kinematic circles in those holes, plate-hole triggers and a checker below.
// Shared by the physics tests and bench/physics_bench.

#include <algorithm>
#include <cmath>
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
inline constexpr int kHoleSegments = 8;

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
                       const std::vector<Vector2>& holes, float angularDamping = 2.0f, bool simplify = true) {
    const geometry::StickShape& shape = geometry::StickShapes::Get(objectType);
    std::vector<geometry::Path> paths{shape.outline};
    for (Vector2 h : holes) paths.push_back(geometry::HolePath(h, kHoleRadius, kHoleSegments));
    BodyDef def;
    def.position = position;
    def.rotation = degrees;
    def.angularDamping = angularDamping;
    BodyId b = w.CreateBody(def);
    ColliderDef cd;
    cd.layer = layer;
    cd.simplifyWhenFree = simplify;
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

inline float Reach(const geometry::StickShape& s) {
    float r = 0;
    for (Vector2 p : s.outline) r = std::max(r, p.magnitude());
    return r;
}

// `stickCount` sticks of mixed shapes in ten colour layers over a 3.6 x 6.4 board, each placed with
// two screws of its own. As on an authored level, wherever a screw passes through another stick's
// material that stick has a hole there too (so one screw may pin several sticks), and no material
// touches a screw otherwise.
struct PlacedStick {
    const geometry::StickShape* shape;
    Vector2 pos;
    float deg;
    int layer;
    std::vector<Vector2> holes;  // local
};

struct BoardPlan {
    std::vector<PlacedStick> sticks;
    std::vector<Vector2> screws;
};

inline BoardPlan PlanBoard(int stickCount, uint64_t seed) {
    static const int kShapes[] = {2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 7, 6, 16};
    Rng rng(seed);
    using Placed = PlacedStick;
    std::vector<Placed> placed;
    std::vector<Vector2> screws;
    auto local = [](const Placed& p, Vector2 worldPoint) {
        float c = std::cos(-p.deg * kDeg2Rad), s = std::sin(-p.deg * kDeg2Rad);
        Vector2 d = worldPoint - p.pos;
        return Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
    };
    // Same-colour sticks must start apart: does any outline point of b come near a's material?
    auto Touch = [&](const Placed& a, const Placed& b) {
        const auto& ob = b.shape->outline;
        std::vector<Vector2> pts;
        for (size_t k = 0; k < ob.size(); ++k) {
            Vector2 p0 = ob[k], p1 = ob[(k + 1) % ob.size()];
            for (int t = 0; t < 8; ++t)
                pts.push_back(local(a, ToWorld(Vector2::LerpUnclamped(p0, p1, t / 8.0f), b.pos, b.deg)));
        }
        for (Vector2 o : pts) {
            if (geometry::SignedDistance(a.shape->outline, {}, o) < 0.05f) return true;
        }
        return false;
    };
    // 0: clear of the material, 1: needs a hole there and one fits, -1: neither.
    auto relation = [&](const Placed& p, Vector2 screw) {
        Vector2 l = local(p, screw);
        for (Vector2 h : p.holes) {
            if ((h - l).magnitude() < 1e-4f) return 0;
        }
        float sd = geometry::SignedDistance(p.shape->outline, {}, l);
        if (sd > kScrewRadius + 0.02f) return 0;
        if (sd < -(kHoleRadius + geometry::kMinHoleRim) && geometry::HoleFits(l, kHoleRadius, p.holes))
            return 1;
        return -1;
    };
    for (int i = 0; i < stickCount; ++i) {
        for (int attempt = 0; attempt < 20000; ++attempt) {
            // Late sticks are the small ones that still find room on a crowded board.
            static const int kSmall[] = {2, 3, 7, 13, 14};
            int type = attempt < 5000 ? kShapes[rng.Next() % std::size(kShapes)]
                                      : kSmall[rng.Next() % std::size(kSmall)];
            const auto& shape = geometry::StickShapes::Get(type);
            Placed p{&shape,
                     {rng.Range(-2.1f, 2.1f), rng.Range(-3.6f, 3.6f)},
                     rng.Range(-90, 90),
                     kFirstStickLayer + i % kStickLayers,
                     {}};
            size_t n = shape.holeSlots.size();
            for (Vector2 slot : {shape.holeSlots[rng.Next() % n], shape.holeSlots[rng.Next() % n]}) {
                if (geometry::HoleFits(slot, kHoleRadius, p.holes)) p.holes.push_back(slot);
            }
            if (p.holes.size() < 2) continue;
            std::vector<Vector2> own;
            for (Vector2 h : p.holes) own.push_back(ToWorld(h, p.pos, p.deg));
            bool ok = true;
            std::vector<std::pair<size_t, Vector2>> cuts;  // holes to add to earlier sticks
            for (size_t q = 0; q < placed.size() && ok; ++q) {
                if (placed[q].layer == p.layer &&
                    (placed[q].pos - p.pos).magnitude() < Reach(*placed[q].shape) + Reach(shape))
                    ok = ok && !Touch(placed[q], p) && !Touch(p, placed[q]);
                for (Vector2 sp : own) {
                    int r = relation(placed[q], sp);
                    if (r < 0) ok = false;
                    if (r == 1) cuts.push_back({q, local(placed[q], sp)});
                }
            }
            for (Vector2 sp : screws) {
                if (!ok) break;
                for (Vector2 o : own)
                    ok = ok && (o - sp).magnitude() > 2 * kHoleRadius + geometry::kMinHoleRim;
                int r = relation(p, sp);
                if (r < 0) ok = false;
                if (r == 1) p.holes.push_back(local(p, sp));
            }
            // Two cuts into one stick must also keep their rim.
            for (size_t a = 0; a < cuts.size() && ok; ++a)
                for (size_t b = a + 1; b < cuts.size(); ++b)
                    if (cuts[a].first == cuts[b].first &&
                        !geometry::HoleFits(cuts[a].second, kHoleRadius,
                                            std::vector<Vector2>{cuts[b].second}))
                        ok = false;
            if (!ok) continue;
            for (auto& [q, at] : cuts) placed[q].holes.push_back(at);
            placed.push_back(std::move(p));
            for (Vector2 sp : own) screws.push_back(sp);
            break;
        }
    }
    return {std::move(placed), std::move(screws)};
}

inline GeneratedBoard GenerateBoard(PhysicsWorld2D& w, int stickCount, uint64_t seed, bool simplify = true) {
    auto [placed, screws] = PlanBoard(stickCount, seed);
    GeneratedBoard board;
    for (const PlacedStick& p : placed)
        board.sticks.push_back(
            AddStick(w, p.shape->objectType, p.pos, p.deg, p.layer, p.holes, 2.0f, simplify));
    for (Vector2 sp : screws) {
        board.screws.push_back(AddScrew(w, sp));
        board.screwPositions.push_back(sp);
        AddHoleTrigger(w, sp);
    }
    board.checker = AddChecker(w, {0, -7.5f}, {14, 2});
    return board;
}

}  // namespace board_fixture
