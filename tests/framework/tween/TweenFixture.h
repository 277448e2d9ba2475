#pragma once
// A world with the tween systems and a scene to hold the animated objects.

#include <gtest/gtest.h>

#include <string>

#include "engine/ecs/EngineRef.h"
#include "engine/ecs/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "framework/tween/TweenPlugin.h"

struct TweenFixture : ::testing::Test {
    engine::SceneManager scenes;
    engine::Scene* scene = scenes.CreateScene("tweens");
    engine::ecs::World world;

    TweenFixture() {
        Zelvo::Ecs::Tween::TweenPlugin().Initialize(world);
        world.Update(0);  // wakes the systems
    }

    engine::Transform* MakeObject(engine::Vector3 position = {}) {
        engine::GameObject* object = scene->CreateGameObject("animated");
        object->transform()->SetPosition(position);
        return object->transform();
    }
    // An entity bound to a fresh scene object, as a provider would make it.
    engine::ecs::Entity Animated(engine::Vector3 position = {}) {
        const engine::ecs::Entity entity = world.CreateEntity();
        world.Set(entity, engine::ecs::EngineRef<engine::Transform>{MakeObject(position)});
        return entity;
    }
    engine::Transform& TransformOf(engine::ecs::Entity entity) {
        return *world.Get<engine::ecs::EngineRef<engine::Transform>>(entity).value;
    }
    void Frames(int count, float deltaTime) {
        for (int i = 0; i < count; ++i) world.Update(deltaTime);
    }
};
