// The board's looks in the game's main scene: shadows that follow their sticks and holes, the
// level's scale, the backdrop, the glow on the holes a lifted screw can fly to, the off-screen
// indicator's placement; the success panel's fit to what it shows.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ecs/EngineRef.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/board/BoardCameraFit.h"
#include "game/board/IndicatorComponent.h"
#include "game/board/ObjectComponents.h"
#include "game/board/PickHighlight.h"
#include "game/board/ScrewHoleComponents.h"
#include "game/services/RemoteManager.h"
#include "game/types/LevelEvents.h"
#include "game/types/ScrewComponents.h"
#include "game/types/StickComponents.h"
#include "game/ui/BoosterMenuProvider.h"
#include "game/ui/SceneScaleSystem.h"
#include "tests/game/ui/HudGameFixture.h"

using hud_test::HudGame;
using TransformRef = engine::ecs::EngineRef<engine::Transform>;

namespace {

// Gives null both when the entity has no TransformRef and when the reference it has holds null, so
// a caller needs one check for either case.
engine::Transform* TransformOf(engine::ecs::World& world, engine::ecs::Entity e) {
    auto* t = world.TryGet<TransformRef>(e);
    return t ? t->value : nullptr;
}

// Allows 1e-4 on each axis because the expected positions are float sums. The three checks are
// EXPECTs, so one failure still reports the other axes.
void ExpectNear(engine::Vector3 a, engine::Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST_F(HudGame, ShadowsSitBelowAndBehindTheirSticksAndHolesAndFollowThem) {
    Play(1);
    // The counters guard against an empty query: a ForEach that visits nothing would pass without
    // running a single check.
    int sticks = 0, holes = 0;
    Zelvo::Ecs::Query<StickComponent, TransformRef> stickQuery(world());
    stickQuery.ForEach([&](engine::ecs::Entity, StickComponent& stick, TransformRef& t) {
        ++sticks;
        engine::Transform* shadow = TransformOf(world(), stick.shadowObject);
        // A failed ASSERT returns from this lambda only, which protects the lines below from a
        // null shadow, while the query goes on with the next stick.
        ASSERT_NE(shadow, nullptr) << "every stick has its shadow";
        // The offset is in world axes: 0.04 lower and 0.1 further along z.
        ExpectNear(shadow->position(), t->position() + engine::Vector3{0, -0.04f, 0.1f}, "stick shadow");
        EXPECT_EQ(stick.holeShadowList.size(), stick.holeInStickSpriteRendererList.size());
        // The stick swings: its shadow comes along after the frame.
        t->SetPosition(t->position() + engine::Vector3{0.3f, -0.2f, 0});
        // The turn shows that the offset does not rotate with the stick. Turned by 25 degrees, (0,
        // -0.04) would become about (0.017, -0.036), far outside the 1e-4 that ExpectNear allows.
        t->SetLocalEulerAngles({0, 0, 25});
        Frames(1);
        ExpectNear(shadow->position(), t->position() + engine::Vector3{0, -0.04f, 0.1f}, "after a move");
        EXPECT_NEAR(shadow->eulerAngles().z, t->eulerAngles().z, 1e-3f);
    });
    // By now each stick visited above has been moved and a frame has run, so the holes are checked
    // on the changed board, not on the board as loaded.
    Zelvo::Ecs::Query<HoleInStickComponent, TransformRef> holeQuery(world());
    holeQuery.ForEach([&](engine::ecs::Entity, HoleInStickComponent& hole, TransformRef& t) {
        ++holes;
        engine::Transform* shadow = TransformOf(world(), hole.shadowObject);
        ASSERT_NE(shadow, nullptr);
        // A hole's shadow drops by 0.025, less than the 0.04 of a stick's, at the same 0.1 in
        // depth.
        ExpectNear(shadow->position(), t->position() + engine::Vector3{0, -0.025f, 0.1f}, "hole shadow");
        const auto* own = t->gameObject()->GetComponent<engine::render::SpriteRenderer>();
        const auto* drawn = shadow->gameObject()->GetComponent<engine::render::SpriteRenderer>();
        EXPECT_EQ(drawn->sortingOrder, own->sortingOrder - 1) << "one sorting step below its hole";
    });
    EXPECT_GT(sticks, 0);
    EXPECT_GT(holes, 0);
}

// The fit is kept while nothing it reads changes; a new screen size or new bar heights fit again.
TEST_F(HudGame, TheBoardIsFittedAgainWhenTheScreenOrTheBarsChange) {
    Play(1);
    auto* camera = engine::render::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* fit = camera->gameObject()->GetComponent<BoardCameraFit>();
    ASSERT_NE(fit, nullptr);
    // Works out the expected frame anew at each call, from the settings and pixel size of that
    // moment, so the same check serves after every change below.
    auto expectFitted = [&](const char* what) {
        const board::BoardFrame frame =
            board::FitBoard(fit->settings, camera->pixelWidth(), camera->pixelHeight());
        EXPECT_NEAR(camera->orthographicSize, frame.orthographicSize, 1e-4f) << what;
        EXPECT_NEAR(camera->transform()->position().y, frame.cameraY, 1e-4f) << what;
    };
    expectFitted("as loaded");
    // Kept to prove that the new screen really asks for another size; if both screens gave the
    // same one, expectFitted would pass without any new fit.
    const float before = camera->orthographicSize;

    camera->SetPixelSize(1080, 2400);
    Frames(1);
    expectFitted("a taller screen");
    EXPECT_NE(camera->orthographicSize, before);

    // The screen stays at 1080 x 2400 here, so the bar height alone has to set off the new fit.
    fit->settings.topBar += 200;
    Frames(1);
    expectFitted("a taller top bar");
}

TEST_F(HudGame, ALevelsScaleSetsSceneObjectsBoosterButtonsAndTheCamerasSize) {
    Play(1);
    auto* camera = engine::render::Camera::main();
    ASSERT_NE(camera, nullptr);
    const auto* fit = camera->gameObject()->GetComponent<BoardCameraFit>();
    ASSERT_NE(fit, nullptr);
    // The size before any level scale. Both camera checks below are measured against it.
    const float fitted =
        board::FitBoard(fit->settings, camera->pixelWidth(), camera->pixelHeight()).orthographicSize;
    // The default scale, at 1, and the level's own, also 1, both applied.
    const int scales = Count<SceneScaleComponent>();
    EXPECT_GE(scales, 1);
    // A scale gets its tag when it is applied, so equal counts mean that no scale is still
    // waiting.
    EXPECT_EQ(Count<SceneScaleAdjustTag>(), scales);
    EXPECT_NEAR(camera->orthographicSize, fitted, 1e-4f);

    // A scene object put together by hand, so that the query below has at least one to measure. It
    // needs both the SceneObjectComponent and the TransformRef to be matched.
    engine::GameObject* piece = engine::CreateGameObject("Piece");
    const engine::ecs::Entity pieceEntity = world().CreateEntity();
    world().Set(pieceEntity, SceneObjectComponent{});
    world().Set(pieceEntity, TransformRef{piece->transform()});
    // A new scale is asked for by a component on an entity of its own; the entities of the earlier
    // scales are left as they are.
    world().Set(world().CreateEntity(), SceneScaleComponent{0.8f});
    Frames(2);
    EXPECT_EQ(Count<SceneScaleAdjustTag>(), scales + 1) << "each scale is applied once";
    EXPECT_NEAR(camera->orthographicSize, 0.8f * fitted, 1e-4f) << "3.2 x 0.8 = 2.56 at the design size";
    int objects = 0;
    Zelvo::Ecs::Query<SceneObjectComponent, TransformRef> sceneObjects(world());
    sceneObjects.ForEach([&](engine::ecs::Entity, SceneObjectComponent&, TransformRef& t) {
        ++objects;
        // The check covers every scene object the query finds, not just the piece made above.
        EXPECT_NEAR(t->localScale().x, 0.8f, 1e-5f);
    });
    EXPECT_GT(objects, 0);
    int buttons = 0;
    Zelvo::Ecs::Query<BoosterMenuComponent> menus(world());
    menus.ForEach([&](engine::ecs::Entity, BoosterMenuComponent& menu) {
        // Each menu gives two buttons, so the total of 2 expected below also says that there is a
        // single BoosterMenuComponent.
        for (engine::GameObject* button : {menu.removeScrewBoosterParent, menu.removeStickBoosterParent}) {
            ASSERT_NE(button, nullptr);
            ++buttons;
            EXPECT_NEAR(button->transform()->localScale().x, 0.8f, 1e-5f);
        }
    });
    EXPECT_EQ(buttons, 2);
}

TEST_F(HudGame, TheHolesALiftedScrewCanFlyToGlowAndCoveredOrLockedOnesDoNot) {
    Play(1);
    StartLevel();
    auto* highlight = Object("PickHighlight")->GetComponent<PickHighlight>();
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->litCount(), 0) << "nothing lifted, nothing glows";

    engine::Vector3 screwAt;
    Zelvo::Ecs::Query<ScrewComponent, TransformRef> screws(world());
    // Each screw overwrites the position of the one before, so the tap goes to the last screw the
    // query visits.
    screws.ForEach([&](engine::ecs::Entity, ScrewComponent&, TransformRef& t) { screwAt = t->position(); });
    Tap({screwAt.x, screwAt.y});
    Frames(2);
    // An ASSERT, because the rest of the test has no meaning unless the tap has lifted a screw.
    ASSERT_EQ(Count<CurrentScrew>(), 1);

    int targets = 0, holes = 0;
    engine::ecs::Entity freeHole;
    Zelvo::Ecs::Query<ScrewHoleComponent> holeQuery(world());
    holeQuery.ForEach([&](engine::ecs::Entity e, ScrewHoleComponent& hole) {
        ++holes;
        const bool target = PickHighlight::IsTarget(world(), e);
        // A hole is a target only if it is not occupied and carries neither a trigger nor a lock
        // component. The rule is written out here so that IsTarget is compared with something
        // other than itself.
        EXPECT_EQ(target, !hole.isOccupied && !world().Has<ScrewHoleTriggerComponent>(e) &&
                              !world().Has<ScrewHoleLockComponent>(e));
        if (target) {
            ++targets;
            // Keeps the last target found; this is the hole that gets the lock further down.
            freeHole = e;
        }
    });
    // Both bounds matter. With no target freeHole would stay unset, and with nothing but targets
    // the refusing side of the rule would go untested.
    ASSERT_GT(targets, 0);
    ASSERT_LT(targets, holes) << "the screw's own hole at least is taken";
    EXPECT_EQ(highlight->litCount(), targets);

    // The glows drawn, counted on the holes themselves.
    auto shown = [&] {
        int n = 0;
        Zelvo::Ecs::Query<ScrewHoleComponent, TransformRef> placed(world());
        // Counts the direct children named "Glow" whose renderer is enabled. This checks litCount,
        // the component's own number, against what the scene holds.
        placed.ForEach([&](engine::ecs::Entity, ScrewHoleComponent&, TransformRef& t) {
            for (const auto& child : t->gameObject()->children())
                if (child->name() == "Glow" &&
                    child->GetComponent<engine::render::SpriteRenderer>()->enabled())
                    ++n;
        });
        return n;
    };
    EXPECT_EQ(shown(), targets);

    // A lock on a free hole puts its glow out.
    world().Set(freeHole, ScrewHoleLockComponent{});
    Frames(1);
    EXPECT_EQ(highlight->litCount(), targets - 1);
    EXPECT_EQ(shown(), targets - 1);

    // Put back: every glow goes out and stays out.
    Tap({screwAt.x, screwAt.y});
    Frames(2);
    ASSERT_EQ(Count<CurrentScrew>(), 0);
    EXPECT_EQ(highlight->litCount(), 0);
    EXPECT_EQ(shown(), 0);
}

// Before the claim bar is earned the success panel is its head and Continue, with no empty middle;
// with the bar it grows to hold it, and nothing spills over its edges either way.
TEST_F(HudGame, TheSuccessPanelFitsWhatItShows) {
    const std::string panelPath = "Canvas/SuccessMenu/Screen/Panel";
    // A lambda that returns a value cannot use ASSERT, so a missing object is reported by EXPECT
    // and answered with an empty rectangle instead of reading through null.
    auto rectOf = [&](const std::string& path) {
        engine::GameObject* o = Object(panelPath + path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<engine::ui::RectTransform>()->canvasRect() : engine::Rect{};
    };
    // Wins level 1 with the given claim level and returns the height of the panel. With 6 the
    // player is still below the limit and the bar stays away; with 0 it shows.
    auto heightWon = [&](int claimLevel) {
        harness.reset();  // one session at a time
        Play(1);
        StartLevel();
        // Set before the success event goes out, since the panel is filled in the frames that
        // follow it.
        RemoteManager::SuccessGoldClaimLevel = claimLevel;
        Send<LevelSuccessEvent>();
        Frames(3);
        // Laid out as a drawn frame lays it out (a headless frame draws nothing).
        auto* canvas = Object("Canvas")->GetComponent<engine::ui::Canvas>();
        canvas->Layout(1080, 1920);
        canvas->Layout(1080, 1920);
        EXPECT_TRUE(Shown(panelPath));
        EXPECT_EQ(Shown(panelPath + "/GoldClaim"), claimLevel == 0);
        // A rectangle's y is its lower edge and grows upwards, so y + height is the top. "Above"
        // therefore means that one lower edge is greater than the other's top.
        const engine::Rect panel = rectOf(""), reward = rectOf("/Head/Reward"),
                           next = rectOf("/ContinueButton");
        EXPECT_GT(reward.y, next.y + next.height) << "the reward sits clear above Continue";
        EXPECT_GT(next.y, panel.y) << "Continue inside the panel";
        EXPECT_LT(reward.y + reward.height, panel.y + panel.height);
        if (claimLevel == 0) {
            // With the bar the order from the bottom up is Continue, claim button, reward, and
            // none of them may overlap.
            const engine::Rect claim = rectOf("/GoldClaim/ClaimButton");
            EXPECT_GT(claim.y, next.y + next.height);
            EXPECT_LT(claim.y + claim.height, reward.y);
        }
        return panel.height;
    };
    const float compact = heightWon(6);
    const float full = heightWon(0);
    // The claim level is static and outlasts this test, so it is set back to 6 for the tests that
    // run later.
    RemoteManager::SuccessGoldClaimLevel = 6;
    EXPECT_NEAR(full, 1240, 1) << "the panel as drawn with the bar";
    // With a full height of about 1240 the compact panel has to stay under about 868.
    EXPECT_LT(compact, 0.7f * full) << "without the bar the panel closes up";
}

TEST(IndicatorPlacement, ClampsToTheMarginsAndTurnsTowardsTheMiddle) {
    const engine::Vector2 canvas{1080, 1920};
    // `p` is the wanted position on the canvas and `at` the one expected after clamping.
    struct Case {
        engine::Vector2 p;
        bool doNotShowWhenIn;
        engine::Vector2 at;
        bool offScreen, visible;
        float angle;
    };
    // With a margin of 60 on this canvas, x may run from 60 to 1020 and y from 60 to 1860. A point
    // at (540, 3000) thus ends at (540, 1860), and one at (2000, 960) at (1020, 960).
    const Case cases[] = {
        {{540, 960}, true, {540, 960}, false, false, 0},    // on screen, hidden when in
        {{540, 960}, false, {540, 960}, false, true, 0},    // shown anyway, not turned
        {{540, 3000}, true, {540, 1860}, true, true, 180},  // above: clamped, points down
        {{-500, 960}, true, {60, 960}, true, true, -90},    // left: points right
        {{2000, 960}, false, {1020, 960}, true, true, 90},  // right: points left
        {{60, 960}, true, {60, 960}, false, false, 0},      // exactly on the margin is in
    };
    for (const Case& c : cases) {
        const IndicatorPlacement out = PlaceIndicator(c.p, canvas, 60, true, c.doNotShowWhenIn);
        EXPECT_NEAR(out.position.x, c.at.x, 1e-3f) << c.p.x << "," << c.p.y;
        EXPECT_NEAR(out.position.y, c.at.y, 1e-3f) << c.p.x << "," << c.p.y;
        EXPECT_EQ(out.offScreen, c.offScreen) << c.p.x << "," << c.p.y;
        EXPECT_EQ(out.visible, c.visible) << c.p.x << "," << c.p.y;
        // Angles are compared as directions: the remainder brings the difference into -180 to 180,
        // so 270 passes for -90, as their difference of 360 leaves 0.
        EXPECT_NEAR(std::remainder(out.angle - c.angle, 360.0f), 0, 1e-3f) << c.p.x << "," << c.p.y;
    }
    // The point lies off the left side, where an indicator that may turn gets -90, so the 0 comes
    // from the `false` alone.
    EXPECT_EQ(PlaceIndicator({-5, 960}, canvas, 60, false, true).angle, 0) << "a fixed indicator never turns";
}

}  // namespace
