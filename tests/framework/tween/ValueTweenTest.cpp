/*
 * Checks the one-call helpers that animate a Transform without the caller building any component.
 * Each returns an entity standing for the running animation; the callback comes one pass after the
 * final value is written, and the entity is then disposed. Kill takes the same entity to stop the
 * animation early.
 */
#include "framework/tween/ValueTween.h"

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "framework/tween/TweenComponents.h"

using engine::Vector3;
using Zelvo::Ecs::Tween::Ease;
using Zelvo::Ecs::Tween::TransformTweenComponent;
using Zelvo::Ecs::Tween::ValueTween;

TEST_F(TweenFixture, ValueTweenReportsCompletionOnceAndCleansUp) {
    engine::Transform* camera = MakeObject({-5, -0.3f, -10});
    int completed = 0;
    // The start is read from the object: half of the way from -5 to 0 is -2.5, while y and z keep
    // their values.
    const auto tween = ValueTween::MoveX(world, *camera, 0, 0.25f, Ease::Linear, [&] { ++completed; });
    Frames(1, 0.125f);
    EXPECT_FLOAT_EQ(camera->position().x, -2.5f);
    EXPECT_FLOAT_EQ(camera->position().y, -0.3f);
    EXPECT_FLOAT_EQ(camera->position().z, -10);
    Frames(1, 0.125f);  // arrives; the callback waits for the next pass
    EXPECT_FLOAT_EQ(camera->position().x, 0);
    EXPECT_EQ(completed, 0);
    Frames(1, 0.125f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(world.IsDisposed(tween));
    Frames(3, 0.125f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, ValueTweenScalesAndCanBeKilled) {
    engine::Transform* mask = MakeObject();
    mask->SetLocalScale({10, 10, 10});
    bool done = false;
    ValueTween::Scale(world, *mask, {1, 1, 1}, 0.2f, Ease::EaseInQuad, [&] { done = true; });
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(mask->localScale().x, 10 - 9 * 0.25f);
    // The first of these frames arrives at scale 1 and the second runs the callback.
    Frames(2, 0.1f);
    EXPECT_TRUE(done);
    EXPECT_EQ(mask->localScale(), (Vector3{1, 1, 1}));

    engine::Transform* other = MakeObject();
    bool killedDone = false;
    const auto killed =
        ValueTween::LocalMove(world, *other, {4, 0, 0}, 1, Ease::Linear, [&] { killedDone = true; });
    Frames(1, 0.5f);
    // Killing stops the object where it is, at 2 on the way from 0 to 4, and the callback is never
    // called.
    ValueTween::Kill(world, killed);
    ValueTween::Kill(world, killed);  // harmless twice
    Frames(3, 0.5f);
    EXPECT_FALSE(killedDone);
    EXPECT_FLOAT_EQ(other->localPosition().x, 2);
}
