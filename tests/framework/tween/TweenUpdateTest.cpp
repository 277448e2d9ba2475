/*
 * Checks tweens at work: their loop timing and end actions on their own, then the systems that
 * advance them in a world. A system pass waits out a tween's delay, takes the start value from the
 * scene object, moves time on and writes the result. Completion and cleanup are separate steps: a
 * tween that finishes in one pass normally has its end action run and is dropped from its list in
 * the following one, and a component left without tweens is removed. Tests therefore count frames
 * closely, and many run one more just to see the cleanup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "TweenFixture.h"
#include "engine/core/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/EaseCurveDatabase.h"
#include "framework/tween/TweenComponents.h"
#include "framework/tween/TweenExtension.h"
#include "framework/tween/TweenLib.h"

using engine::Vector3;
using engine::ecs::Entity;
using namespace Zelvo::Ecs::Tween;

namespace {

// Empty tags for end actions to add or remove, so that Has shows which action has run.
struct DoneA {};
struct DoneB {};
struct Marker {};
// Carries a value, unlike the tags, so an overwrite can be told from a first set.
struct Counter {
    int value = 0;
};

const engine::AnimationCurve& Linear() {
    return EaseCurveDatabase::Linear();
}

// Moves the given tweens into a new list in argument order, so index 0 is the first one passed.
// The tweens may be of different kinds.
TweenListPtr ListOf(auto... tweens) {
    auto list = std::make_shared<TweenList>();
    (list->Add(std::move(tweens)), ...);
    return list;
}

// Gives no start, so the start comes from the animated object once the delay is over.
TweenLib::MoveTween MoveX(float target, float duration, float delay = 0) {
    return TweenLib::MoveTween(Linear(), duration, Vector3{target, 0, 0}, delay);
}

}  // namespace

TEST(TweenTime, LoopsAndCompletion) {
    // One-second tweens, so the time equals the number of passes done. PingPong at 1.25 is a
    // quarter into its second pass and running backwards, hence 0.75. At 41.5 it is in pass 42,
    // also a backward one, and halfway through.
    struct Case {
        TweenLoopType loop;
        int32_t count;
        float time;
        float expectedCurveTime;
        bool complete;
    };
    const Case cases[] = {
        {TweenLoopType::None, 0, 0.5f, 0.5f, false},
        {TweenLoopType::None, 0, 2.0f, 1.0f, true},  // the curve holds its last value
        {TweenLoopType::Linear, 2, 1.25f, 0.25f, false},
        {TweenLoopType::Linear, 2, 2.0f, 1.0f, true},
        {TweenLoopType::Linear, -1, 7.5f, 0.5f, false},  // endless
        {TweenLoopType::Linear, 0, 0.0f, 1.0f, true},    // no passes: done at once
        {TweenLoopType::PingPong, 3, 0.25f, 0.25f, false},
        {TweenLoopType::PingPong, 3, 1.25f, 0.75f, false},  // on the way back
        {TweenLoopType::PingPong, 3, 2.5f, 0.5f, false},
        {TweenLoopType::PingPong, 3, 3.0f, 1.0f, true},  // odd count ends at the far end
        {TweenLoopType::PingPong, 2, 2.0f, 0.0f, true},  // even count ends back home
        {TweenLoopType::PingPong, -1, 41.5f, 0.5f, false},
    };
    for (const auto& c : cases) {
        auto tween = TweenExtension::SetLoop(MoveX(1, 1), c.count, c.loop);
        tween.CurrentTime = c.time;
        EXPECT_NEAR(tween.EvaluateTime(), c.expectedCurveTime, 1e-5f)
            << "loop " << static_cast<int>(c.loop) << " count " << c.count << " time " << c.time;
        EXPECT_EQ(tween.IsComplete(), c.complete)
            << "loop " << static_cast<int>(c.loop) << " count " << c.count << " time " << c.time;
    }
    // 3 is not a loop type. Both functions must reject it instead of falling into one of the known
    // modes.
    auto bad = TweenExtension::SetLoop(MoveX(1, 1), 1, static_cast<TweenLoopType>(3));
    EXPECT_THROW(bad.EvaluateTime(), std::out_of_range);
    EXPECT_THROW((void)bad.IsComplete(), std::out_of_range);
}

TEST(TweenEndActions, ChainRunsFromTheLastAttached) {
    engine::ecs::World world;
    const Entity e = world.CreateEntity();
    world.Set(e, DoneA{});

    // The inner call attaches the removal first. The outer one becomes the tween's holder and
    // keeps the removal as its parent.
    auto tween =
        TweenExtension::OnEndAddComponent<DoneB>(TweenExtension::OnEndRemoveComponent<DoneA>(MoveX(1, 1)));
    ASSERT_TRUE(tween.HasComponentHolder);
    EXPECT_EQ(tween.ComponentHolder->HolderType(), HolderType::Add);
    ASSERT_TRUE(tween.ComponentHolder->HasParent);
    EXPECT_EQ(tween.ComponentHolder->Parent->HolderType(), HolderType::Remove);
    // Works on the world directly, and the result shows without a commit.
    tween.ComponentHolder->Apply(world, e);
    EXPECT_TRUE(world.Has<DoneB>(e));
    EXPECT_FALSE(world.Has<DoneA>(e));

    // Order shows on one type: add then remove leaves nothing, remove then add leaves it.
    auto addThenRemove =
        TweenExtension::OnEndAddComponent<Marker>(TweenExtension::OnEndRemoveComponent<Marker>(MoveX(1, 1)));
    // The outer add runs first and the inner remove after it, the reverse of the order in which
    // they were attached.
    addThenRemove.ComponentHolder->Apply(world, e);
    EXPECT_FALSE(world.Has<Marker>(e));
    auto removeThenAdd =
        TweenExtension::OnEndRemoveComponent<Marker>(TweenExtension::OnEndAddComponent<Marker>(MoveX(1, 1)));
    removeThenAdd.ComponentHolder->Apply(world, e);
    EXPECT_TRUE(world.Has<Marker>(e));

    // Set adds when absent and overwrites when present; a named tween comes back by reference.
    auto named = MoveX(1, 1);
    auto& same = TweenExtension::OnEndSetComponent(named, Counter{5});
    EXPECT_EQ(&same, &named);
    named.ComponentHolder->Apply(world, e);
    EXPECT_EQ(world.Get<Counter>(e).value, 5);
    world.Set(e, Counter{9});
    // Holders can be applied again: the second run puts 5 back over the 9 set in between.
    named.ComponentHolder->Apply(world, e);
    EXPECT_EQ(world.Get<Counter>(e).value, 5);

    // An unknown holder type is accepted by the constructor and fails when applied.
    ComponentTypeHolder<Marker> unknown(static_cast<HolderType>(7));
    EXPECT_THROW(unknown.Apply(world, e), std::out_of_range);
}

TEST_F(TweenFixture, DelayWritesNothingThenCarriesItsOvershootIntoTheRun) {
    const Entity e = Animated({3, 0, 0});
    world.Set(e, TransformTweenComponent(ListOf(MoveX(4, 1, 0.5f))));
    // Refers to the tween inside the component's list, so later frames can be observed through it.
    ITween& tween = (*world.Get<TransformTweenComponent>(e).TweenList)[0];

    Frames(1, 0.2f);
    TransformOf(e).SetPosition({5, 0, 0});  // moved while waiting: the start is read after the delay
    Frames(1, 0.2f);
    EXPECT_FALSE(tween.StartValueAssigned);
    EXPECT_EQ(tween.CurrentTime, 0.0f);
    EXPECT_EQ(TransformOf(e).position(), (Vector3{5, 0, 0}));

    Frames(1, 0.2f);
    // Three frames of 0.2 make 0.6 against a delay of 0.5, and the 0.1 left over counts as running
    // time. From 5 towards 4 that gives 4.9.
    EXPECT_NEAR(tween.CurrentTime, 0.1f, 1e-5f);
    EXPECT_TRUE(tween.StartValueAssigned);
    EXPECT_NEAR(TransformOf(e).position().x, 4.9f, 1e-5f);
}

TEST_F(TweenFixture, EndActionsRunOnePassAfterCompletionAndTheEmptiedComponentGoes) {
    const Entity e = Animated();
    // Two kinds of different lengths share one list, so one of them finishes while the other still
    // runs.
    world.Set(e, TransformTweenComponent(ListOf(TweenExtension::OnEndAddComponent<DoneA>(MoveX(2, 0.5f)),
                                                TweenExtension::OnEndAddComponent<DoneB>(TweenLib::ScaleTween(
                                                    Linear(), 1, Vector3{3, 3, 3}, 0)))));
    // A second hold on the list, so its size can be read independently of the component.
    auto list = world.Get<TransformTweenComponent>(e).TweenList;

    Frames(1, 0.5f);  // the move completes, written at its end
    EXPECT_EQ(TransformOf(e).position(), (Vector3{2, 0, 0}));
    // The move has reached its target, but its action waits for the next pass and the finished
    // tween is still listed.
    EXPECT_FALSE(world.Has<DoneA>(e));
    EXPECT_EQ(list->size(), 2u);

    Frames(1, 0.5f);  // the move is cleaned; the scale completes
    EXPECT_TRUE(world.Has<DoneA>(e));
    EXPECT_FALSE(world.Has<DoneB>(e));
    EXPECT_EQ(list->size(), 1u);
    EXPECT_EQ(TransformOf(e).localScale(), (Vector3{3, 3, 3}));
    EXPECT_TRUE(world.Has<TransformTweenComponent>(e));

    // The scale finished last frame. Cleaning it runs its action and empties the list, which takes
    // the component away in the same pass.
    Frames(1, 0.5f);
    EXPECT_TRUE(world.Has<DoneB>(e));
    EXPECT_FALSE(world.Has<TransformTweenComponent>(e));
}

TEST_F(TweenFixture, EmptyAndMissingListsAreRemovedAtTheNextPass) {
    // Two ways of having nothing to animate: a list without tweens, and a component constructed
    // without a list. The pass must remove both without touching a tween.
    const Entity empty = Animated();
    world.Set(empty, TransformTweenComponent(std::make_shared<TweenList>()));
    const Entity none = Animated();
    world.Set(none, TransformTweenComponent());
    Frames(1, 0.1f);  // committed after the pass ran
    Frames(1, 0.1f);
    EXPECT_FALSE(world.Has<TransformTweenComponent>(empty));
    EXPECT_FALSE(world.Has<TransformTweenComponent>(none));
}

TEST_F(TweenFixture, LoopingEnds) {
    struct Case {
        TweenLoopType loop;
        int32_t count;
        float expectedX;  // start 0, target 1
    };
    const Case cases[] = {
        {TweenLoopType::Linear, 2, 1}, {TweenLoopType::PingPong, 3, 1}, {TweenLoopType::PingPong, 2, 0}};
    for (const auto& c : cases) {
        const Entity e = Animated();
        world.Set(e, TransformTweenComponent(ListOf(TweenExtension::SetLoop(MoveX(1, 1), c.count, c.loop))));
        ITween& tween = (*world.Get<TransformTweenComponent>(e).TweenList)[0];
        // Four frames per pass, less one. For three passes that is 11 frames, or 2.75, one step
        // short of the end. A step of 0.25 adds up exactly in a float, so the next frame lands on
        // the count without rounding.
        Frames(c.count * 4 - 1, 0.25f);
        EXPECT_FALSE(tween.IsComplete());
        Frames(1, 0.25f);
        EXPECT_TRUE(tween.IsComplete());
        EXPECT_FLOAT_EQ(tween.CurrentTime, static_cast<float>(c.count));
        // An even PingPong count finishes back at the start, so two passes give 0 while three give
        // 1.
        EXPECT_NEAR(TransformOf(e).position().x, c.expectedX, 1e-5f) << "count " << c.count;
        Frames(1, 0.25f);
        EXPECT_FALSE(world.Has<TransformTweenComponent>(e));
    }

    const Entity endless = Animated();
    world.Set(endless, TransformTweenComponent(
                           ListOf(TweenExtension::SetLoop(MoveX(1, 1), -1, TweenLoopType::Linear))));
    // Ten full passes without the tween being counted as finished.
    Frames(40, 0.25f);
    EXPECT_TRUE(world.Has<TransformTweenComponent>(endless));
}

// Two identical tweens differ only in the tag, so whatever sets them apart below comes from it.
TEST_F(TweenFixture, FixedTagMovesTweensToThePhysicsStepAndGoesWithThem) {
    const Entity fixed = Animated();
    world.Set(fixed, TransformTweenComponent(ListOf(MoveX(1, 0.5f))));
    world.Set(fixed, TweenFixedTag{});
    const Entity perFrame = Animated();
    world.Set(perFrame, TransformTweenComponent(ListOf(MoveX(1, 0.5f))));
    // Brings the components and the tag into the queries before the first physics step.
    world.Commit();

    world.FixedUpdate(0.25f);
    // A zero-length frame runs the per-frame pass without adding time. The tagged tween stays at
    // half way, 0.25 of 0.5, and the untagged one at its start.
    Frames(1, 0.0f);
    EXPECT_NEAR(TransformOf(fixed).position().x, 0.5f, 1e-5f);
    EXPECT_EQ(TransformOf(perFrame).position().x, 0.0f);

    world.FixedUpdate(0.25f);  // completes
    // Completed but not yet cleaned, so the tag must still be there to keep the tween in the
    // physics step.
    EXPECT_TRUE(world.Has<TweenFixedTag>(fixed));
    world.FixedUpdate(0.25f);  // cleaned, and the tag goes in the same step
    EXPECT_FALSE(world.Has<TransformTweenComponent>(fixed));
    EXPECT_FALSE(world.Has<TweenFixedTag>(fixed));
    // It has been given no frame time, and the physics steps must have left it alone.
    EXPECT_TRUE(world.Has<TransformTweenComponent>(perFrame));
}

TEST_F(TweenFixture, CloseTagsStopAdvancingOrCleaning) {
    const Entity frozen = Animated();
    world.Set(frozen, TransformTweenComponent(ListOf(MoveX(1, 0.5f))));
    // Stops time for this entity, so three frames longer than the tween leave it at zero.
    world.Set(frozen, TweenCloseUpdateTag{});
    const Entity kept = Animated();
    world.Set(kept,
              TransformTweenComponent(ListOf(TweenExtension::OnEndAddComponent<DoneA>(MoveX(1, 0.5f)))));
    // Leaves advancing on but holds back the cleanup, and the end action with it.
    world.Set(kept, TweenCloseCleanTag{});

    Frames(3, 0.5f);
    EXPECT_EQ((*world.Get<TransformTweenComponent>(frozen).TweenList)[0].CurrentTime, 0.0f);
    EXPECT_EQ(TransformOf(frozen).position().x, 0.0f);

    // Complete but never cleaned: no end action, and it keeps writing its end value.
    EXPECT_FALSE(world.Has<DoneA>(kept));
    // Moved away on purpose: seeing it return to 1 proves that the finished tween is still being
    // written.
    TransformOf(kept).SetPosition({9, 0, 0});
    Frames(1, 0.5f);
    EXPECT_EQ(TransformOf(kept).position().x, 1.0f);
    EXPECT_TRUE(world.Has<TransformTweenComponent>(kept));
}

TEST_F(TweenFixture, AddOrSetAppendsAndRunningTweensKeepTheirTimes) {
    const Entity e = Animated();
    TweenExtension::AddOrSetTransformTween(world, e, ListOf(MoveX(4, 2)));
    Frames(2, 0.5f);
    auto extra = ListOf(TweenLib::ScaleTween(Linear(), 1, Vector3{2, 2, 2}, 0));
    // The entity already has the component, so the scale joins the running list instead of
    // replacing it.
    const auto& component = TweenExtension::AddOrSetTransformTween(world, e, extra);
    ASSERT_EQ(component.TweenList->size(), 2u);
    // The tweens were moved over, so the list passed in comes back empty and must not be expected
    // to still hold them.
    EXPECT_TRUE(extra->empty());
    EXPECT_FLOAT_EQ((*component.TweenList)[0].CurrentTime, 1.0f);
    Frames(1, 0.5f);
    // The move is at 1.5 of its 2 seconds, three quarters of the way to 4. The scale began with
    // this frame and is halfway from 1 to 2.
    EXPECT_FLOAT_EQ(TransformOf(e).position().x, 3.0f);
    EXPECT_FLOAT_EQ(TransformOf(e).localScale().x, 1.5f);

    // Setting a new component instead discards the old tweens without their end actions.
    world.Set(e, TransformTweenComponent(ListOf(MoveX(0, 1))));
    // Enough for the new one-second move to finish and be cleaned.
    Frames(4, 0.5f);
    EXPECT_FALSE(world.Has<DoneA>(e));
    EXPECT_FALSE(world.Has<TransformTweenComponent>(e));
}

TEST_F(TweenFixture, EntitiesWithoutATransformWait) {
    const Entity bare = world.CreateEntity();
    world.Set(bare, TransformTweenComponent(ListOf(MoveX(1, 0.5f))));
    Frames(3, 0.5f);
    // Time must not pass while there is nothing to write to, or the tween would be over before its
    // object arrives.
    EXPECT_EQ((*world.Get<TransformTweenComponent>(bare).TweenList)[0].CurrentTime, 0.0f);
    world.Set(bare, engine::ecs::EngineRef<engine::Transform>{MakeObject()});
    // The wait did not use up any of the tween, so it now plays its full half second.
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(TransformOf(bare).position().x, 1.0f);
}

// An end action may start the next animation by setting a fresh tween component on the same entity:
// the pass must neither free the list it is walking nor remove the new component.
TEST_F(TweenFixture, EndActionReplacingTheComponentKeepsTheNewTweens) {
    const Entity e = Animated();
    // Copies of the component share one list, which lets the test compare the pointer later and
    // tell the new list from the old.
    const TransformTweenComponent next(ListOf(MoveX(-1, 1)));
    world.Set(e, TransformTweenComponent(ListOf(TweenExtension::OnEndSetComponent(MoveX(1, 0.5f), next))));
    // The first frame ends the move at 1. The second runs its action, which swaps in the new
    // component while the pass is still at work on the old one.
    Frames(2, 0.5f);
    ASSERT_TRUE(world.Has<TransformTweenComponent>(e));
    EXPECT_EQ(world.Get<TransformTweenComponent>(e).TweenList, next.TweenList);
    // The entity stays in the pass's queries, so the new tween already ran in the cleaning pass.
    EXPECT_FLOAT_EQ(TransformOf(e).position().x, 0.0f);  // from 1 halfway to -1
    // The second half second completes the new move, from 1 to -1.
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(TransformOf(e).position().x, -1.0f);
}

// A kind with nothing to run at the start of a pass can be given tweens by another kind's end
// action; they still advance in that pass, as a list set by hand before it would.
TEST_F(TweenFixture, EndActionStartingAnotherKindAdvancesItInTheSamePass) {
    const Entity e = Animated();
    world.Set(e, TransformTweenComponent(ListOf(
                     TweenExtension::OnEndSetComponent(MoveX(1, 0.5f), BasicTweenComponent(Linear(), 1)))));
    Frames(1, 0.5f);
    // The move is complete but its action has not run, so the timer cannot be there yet.
    ASSERT_FALSE(world.Has<BasicTweenComponent>(e));
    Frames(1, 0.25f);
    ASSERT_TRUE(world.Has<BasicTweenComponent>(e));
    // The cleanup and the timer's first step share this frame, so its whole 0.25 already counts.
    EXPECT_FLOAT_EQ(world.Get<BasicTweenComponent>(e).currentTime, 0.25f);
}

TEST_F(TweenFixture, BasicTweensAreTimersRemovedOnceDone) {
    const Entity e = world.CreateEntity();
    world.Set(e, BasicTweenComponent(EaseCurveDatabase::EaseInQuad(), 1));
    // No time passes in this frame, so the timer still reads zero when the half-second step
    // begins.
    Frames(1, 0.0f);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(world.Get<BasicTweenComponent>(e).currentTime, 0.5f);
    // The quadratic curve squares its input: 0.5 gives 0.25.
    EXPECT_NEAR(world.Get<BasicTweenComponent>(e).EvaluateTime(), 0.25f, 1e-4f);
    // Takes the time to 1.25, past the one-second length, so the check below sees the curve held
    // at its last value. The timer is still present and goes in the next frame.
    Frames(1, 0.75f);
    EXPECT_TRUE(world.Get<BasicTweenComponent>(e).IsComplete());
    EXPECT_NEAR(world.Get<BasicTweenComponent>(e).EvaluateTime(), 1.0f, 1e-5f);  // capped at the end
    Frames(1, 0.5f);
    EXPECT_FALSE(world.Has<BasicTweenComponent>(e));
}

TEST(TweenPlugin, EveryNewWorldGetsTheTweenSystems) {
    // The plugin list is shared by worlds created later, so it is cleared before the test and
    // again right after the world is made. The world created in between keeps its systems.
    engine::ecs::World::ClearWorldPlugins();
    TweenPlugin::AddPlugin();
    auto world = engine::ecs::World::Create("plugged");
    engine::ecs::World::ClearWorldPlugins();
    world->Update(0);
    const Entity e = world->CreateEntity();
    world->Set(e, BasicTweenComponent(EaseCurveDatabase::Linear(), 1));
    world->Update(0.25f);  // the frame commits before each system, so the timer runs at once
    EXPECT_FLOAT_EQ(world->Get<BasicTweenComponent>(e).currentTime, 0.25f);
    world->Set(e, TweenFixedTag{});
    world->Update(0.25f);
    world->FixedUpdate(0.5f);
    // The tag moved the timer to the physics step: the 0.25 frame after it added nothing and the
    // 0.5 step did, so 0.25 + 0.5 = 0.75.
    EXPECT_FLOAT_EQ(world->Get<BasicTweenComponent>(e).currentTime, 0.75f);
}

TEST_F(TweenFixture, UiRectTweensDriveTheAnchoredPositionAndTheRectanglesTransform) {
    engine::GameObject* object = scene->CreateGameObject("panel");
    // The test owns neither pointer here; both belong to the scene object, which has to outlive
    // the frames below.
    auto* rect = object->AddComponent<engine::ui::RectTransform>();
    rect->anchoredPosition = {10, 20};
    const Entity e = world.CreateEntity();
    world.Set(e, engine::ecs::EngineRef<engine::ui::RectTransform>{rect});
    // One list drives two targets: the anchored position goes to the rectangle and the scale to
    // the transform of the same object.
    TweenExtension::AddOrSetUiRectTween(
        world, e,
        ListOf(TweenLib::AnchoredPositionTween(Linear(), 1, Vector3{30, 0, 5}, 0),
               TweenExtension::OnEndAddComponent<DoneA>(
                   TweenLib::ScaleTween(Linear(), 0.5f, Vector3{2, 2, 2}, 0))));
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 20);  // start read as (10, 20, 0)
    // Halfway between 20 and 0 in y, as x is halfway between 10 and 30.
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 10);
    EXPECT_EQ(object->transform()->localScale(), (Vector3{2, 2, 2}));
    Frames(1, 0.5f);
    // The scale was done after the first half second, so its action runs now, while the position
    // is only just reaching its end.
    EXPECT_TRUE(world.Has<DoneA>(e));
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 30);
    Frames(1, 0.5f);
    EXPECT_FALSE(world.Has<UiRectTweenComponent>(e));
}

// A tween with no length is complete before it runs: the pass ends it without writing it, and
// reading its curve time gives its end rather than 0/0 (which the curve cannot take).
TEST_F(TweenFixture, ZeroDurationTweensEndAtOnce) {
    const Entity e = Animated({1, 0, 0});
    world.Set(e, TransformTweenComponent(ListOf(TweenExtension::OnEndAddComponent<DoneA>(MoveX(3, 0)))));
    // One pass both ends and cleans this tween, unlike one with a length, which is cleaned a pass
    // later. The object keeps its x of 1 because the target 3 is not written.
    Frames(1, 0.0f);
    EXPECT_TRUE(world.Has<DoneA>(e));
    EXPECT_FALSE(world.Has<TransformTweenComponent>(e));
    EXPECT_FLOAT_EQ(TransformOf(e).position().x, 1.0f);

    struct Case {
        TweenLoopType loop;
        int32_t count;
    };
    // The endless loops matter here: with no length there is no pass to be inside of, and they
    // still have to report the end of the curve.
    for (const Case c :
         {Case{TweenLoopType::None, 0}, Case{TweenLoopType::Linear, -1}, Case{TweenLoopType::PingPong, -1}}) {
        auto tween = TweenExtension::SetLoop(MoveX(3, 0), c.count, c.loop);
        EXPECT_FLOAT_EQ(tween.EvaluateTime(), 1.0f) << static_cast<int>(c.loop);
    }
    EXPECT_FLOAT_EQ(BasicTweenComponent(Linear(), 0).EvaluateTime(), 1.0f);
}
