/*
 * Reads the live board out of the ECS world and turns it into JSON. ReadBoard fills a plain
 * BoardState that a caller may keep and reuse, going through holes first and then the screws that
 * refer to them by index. DescribeBoard reads into a fresh state, then adds what the state does
 * not carry: the clock, the saved record and the level event log. Both only look at the world and
 * change nothing on the board.
 */
#include "game/board/BoardReport.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ecs/EngineRef.h"
#include "engine/ecs/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/query/Query.h"
#include "game/board/ScrewHoleComponents.h"
#include "game/data/DataManager.h"
#include "game/flow/LevelEventLog.h"
#include "game/flow/MoveCountComponents.h"
#include "game/types/ScrewComponents.h"
#include "game/types/StickComponents.h"

namespace board {
namespace {

using TransformRef = engine::ecs::EngineRef<engine::Transform>;

engine::Vector2 ScreenPoint(const engine::render::OrthoView& view, engine::Vector3 world) {
    const engine::Vector3 v = view.WorldToViewportPoint(world);
    return {std::round(v.x * view.pixelWidth * 10) / 10, std::round((1 - v.y) * view.pixelHeight * 10) / 10};
}

// Writes into the caller's string instead of returning a new one, so a reused slot can keep its
// storage. A missing transform or object clears the name, otherwise the slot would still show its
// previous owner's.
void AssignName(const TransformRef& t, std::string& out) {
    if (t && t->gameObject())
        out.assign(t->gameObject()->name());
    else
        out.clear();
}

// The boxes of the sticks falling free (not yet counted out), each stretched down to the bottom of
// everything: a hole below one is only free until the stick comes past, and a screw landed there
// just then would catch it.
std::vector<engine::Rect> FallingStickPaths(engine::ecs::World& world) {
    constexpr float kFallingSpeed = 1.0f;  // units a second downwards; a swing is slower for long
    std::vector<engine::Rect> paths;
    Zelvo::Ecs::Query<StickComponent> sticks(world);
    sticks.ForEach([&](engine::ecs::Entity, StickComponent& s) {
        if (s.hasCollidedWithSuccessChecker || !s.stickSpriteRenderer) return;
        engine::GameObject* object = s.stickSpriteRenderer->gameObject();
        auto* body = object ? object->GetComponentInParent<engine::physics::Rigidbody2D>() : nullptr;
        // A sleeping body, or one moving down slower than the threshold, is not falling: -0.8 is
        // skipped, -1.5 counts.
        if (!body || !body->IsAwake() || body->velocity().y > -kFallingSpeed) return;
        const engine::Rect box = s.stickSpriteRenderer->bounds();
        // The height makes up for the lowered bottom edge, so the top stays at the stick's own: a
        // yMax of 2 gives a height of 1000002 from -1000000, which ends at 2 again.
        paths.push_back({box.x, -1e6f, box.width, box.yMax() + 1e6f});
    });
    return paths;
}

bool OnAnyPath(const std::vector<engine::Rect>& paths, engine::Vector3 p) {
    for (const engine::Rect& r : paths)
        if (p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax()) return true;
    return false;
}

}  // namespace

// Entries already in the vectors are overwritten in place and surplus ones cut off afterwards. The
// fallen-stick and move numbers are written only when their component exists, so in a reused state
// they may be old: read them only when hasCounter or hasMoveLimit is true.
void ReadBoard(engine::ecs::World& world, BoardState& out) {
    engine::render::OrthoView view;
    if (const engine::render::Camera* camera = engine::render::Camera::main()) view = camera->view();
    // The real window's pixel size is replaced, so positions come out on the reference screen
    // whatever the window measures.
    view.pixelWidth = 1080;
    view.pixelHeight = 1920;

    size_t holeCount = 0;
    const std::vector<engine::Rect> falling = FallingStickPaths(world);
    Zelvo::Ecs::Query<ScrewHoleComponent, TransformRef> holeQuery(world);
    holeQuery.ForEach([&](engine::ecs::Entity e, ScrewHoleComponent& hole, TransformRef& t) {
        if (holeCount == out.holes.size()) out.holes.emplace_back();
        BoardHole& h = out.holes[holeCount++];
        // The first match wins, so the order is the priority: a locked hole that is also covered
        // reads "locked", and a falling stick matters only for a hole that would otherwise be
        // free.
        h.state = world.Has<ScrewHoleLockComponent>(e)      ? "locked"
                  : hole.isOccupied                         ? "occupied"
                  : world.Has<ScrewHoleTriggerComponent>(e) ? "covered"
                  : OnAnyPath(falling, t->position())       ? "under a falling stick"
                                                            : "free";
        AssignName(t, h.name);
        h.screen = ScreenPoint(view, t->position());
        h.entity = e;
    });
    // Drops entries left from an earlier read with more holes. It must precede the screws, whose
    // hole indices point into this vector.
    out.holes.resize(holeCount);

    size_t screwCount = 0;
    Zelvo::Ecs::Query<ScrewComponent, TransformRef> screwQuery(world);
    screwQuery.ForEach([&](engine::ecs::Entity e, ScrewComponent& screw, TransformRef& t) {
        if (screwCount == out.screws.size()) out.screws.emplace_back();
        BoardScrew& s = out.screws[screwCount++];
        s.hole = -1;
        // The index is the hole's position in this read, not a lasting id. A screw whose entity
        // matches none of the holes keeps the -1 set above.
        for (size_t i = 0; i < holeCount; ++i)
            if (out.holes[i].entity == screw.belongedScrewHoleEntity) s.hole = static_cast<int>(i);
        AssignName(t, s.name);
        s.screen = ScreenPoint(view, t->position());
        s.picked = world.Has<CurrentScrew>(e);
        s.flying = world.Has<ScrewMovementComponent>(e);
    });
    out.screws.resize(screwCount);

    out.sticksLeft = 0;
    Zelvo::Ecs::Query<StickComponent> sticks(world);
    sticks.ForEach([&](engine::ecs::Entity, StickComponent& s) {
        // Sticks still in the air count as left until the checker has registered them.
        if (!s.hasCollidedWithSuccessChecker) ++out.sticksLeft;
    });
    out.hasCounter = false;
    Zelvo::Ecs::Query<FallenObjectCounterComponent> counters(world);
    counters.ForEach([&](engine::ecs::Entity, FallenObjectCounterComponent& c) {
        out.hasCounter = true;
        out.sticksFallen = c.collidedObjectCount;
        out.sticksTotal = c.totalCollideObjectAmount;
    });
    out.hasMoveLimit = false;
    Zelvo::Ecs::Query<MoveCountComponent> moves(world);
    moves.ForEach([&](engine::ecs::Entity, MoveCountComponent& m) {
        out.hasMoveLimit = true;
        out.movesLeft = m.moveCount;
    });
}

engine::Json DescribeBoard(engine::ecs::World& world) {
    BoardState board;
    ReadBoard(world, board);
    engine::Json out = engine::Json::object();
    engine::Json holes = engine::Json::array();
    for (const BoardHole& h : board.holes)
        holes.push_back({{"name", h.name}, {"screen", {h.screen.x, h.screen.y}}, {"state", h.state}});
    engine::Json screws = engine::Json::array();
    for (const BoardScrew& s : board.screws)
        screws.push_back({{"name", s.name},
                          {"screen", {s.screen.x, s.screen.y}},
                          {"hole", s.hole},
                          {"picked", s.picked},
                          {"flying", s.flying}});
    out["holes"] = std::move(holes);
    out["screws"] = std::move(screws);
    out["sticksLeft"] = board.sticksLeft;
    // Without a counter these two keys are left out altogether, unlike the move limit and the
    // clock below, which appear as null.
    if (board.hasCounter) {
        out["sticksFallen"] = board.sticksFallen;
        out["sticksTotal"] = board.sticksTotal;
    }
    // Set to null first so that the key exists, and keeps its place, even when there is no limit.
    out["movesLeft"] = nullptr;
    if (board.hasMoveLimit) out["movesLeft"] = board.movesLeft;
    out["timeLeft"] = nullptr;
    Zelvo::Ecs::Query<TimeCountComponent> clocks(world);
    clocks.ForEach([&](engine::ecs::Entity, TimeCountComponent& t) { out["timeLeft"] = t.count; });
    // The scene's own manager: a report reads the record, it does not load it again.
    // One at a time: the report keeps its members in the order they are made.
    out["savedLevel"] = nullptr;
    out["money"] = nullptr;
    out["energy"] = nullptr;
    try {
        // Goes through the world's injected services and picks out the DataManager by its type. If
        // there is none, the three keys stay null.
        for (const auto& injection : Zelvo::Ecs::ZelvoInject::GetWorldInjections(world))
            if (const auto* data = dynamic_cast<const Zelvo::DataManager*>(injection.object)) {
                out["savedLevel"] = data->GameData.level;
                out["money"] = data->GameData.money;
                out["energy"] = data->GameData.energyData.currentEnergy;
            }
    } catch (const std::logic_error&) {
        // A world without services (a sample scene) has no saved record to show.
    }
    // The log is static, not part of the world passed in, so the events are the same whichever
    // world is described.
    engine::Json events = engine::Json::array();
    for (const LevelEventLog::Entry& e : LevelEventLog::Entries())
        events.push_back({{"frame", e.frame}, {"event", e.event}});
    out["levelEvents"] = std::move(events);
    return out;
}

engine::Json DescribeBoard() {
    engine::ecs::World* world = engine::ecs::World::Default();
    return world ? DescribeBoard(*world) : engine::Json::object();
}

}  // namespace board
