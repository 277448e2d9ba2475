#pragma once
// A world with its event hub, the saved record over a fresh store, the authored tuning record and
// a scene to hang interface objects on. Systems are injected from the world's services and run by
// hand; Frame() is one frame of the loop: every system in order between commits, then the event
// swap, so what a frame sends is seen by the next.

#include <memory>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ecs/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/SettingsStore.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "framework/levels/LevelDatabase.h"
#include "framework/query/Query.h"
#include "game/core/Setting.h"
#include "game/data/DataManager.h"
#include "tests/engine/services/TempFolder.h"

class GameWorldFixture : public testing::Test {
  protected:
    GameWorldFixture() {
        Zelvo::Ecs::EventSystem::EventHubWorldMapping::AddWorld(world);
        Zelvo::Ecs::ZelvoInject::AddInjection(dataManager.get(), world);
        Zelvo::Ecs::ZelvoInject::AddInjection(&setting, world);
        Zelvo::Ecs::ZelvoInject::AddInjection(&levelDatabase, world);
        scene = scenes.CreateScene("fixture");
    }
    ~GameWorldFixture() override {
        scenes.Clear();
        Zelvo::Ecs::ZelvoInject::RemoveWorldInjections(world);
        Zelvo::Ecs::EventSystem::EventHubWorldMapping::RemoveWorld(world);
    }

    template <class S>
    S& Add() {
        auto system = std::make_unique<S>();
        system->World = &world;
        Zelvo::Ecs::ZelvoInject::SystemInject(*system, Zelvo::Ecs::ZelvoInject::GetWorldInjections(world));
        S& ref = *system;
        systems.push_back(std::move(system));
        return ref;
    }
    void Frame(float dt = 1.0f / 60) {
        for (auto& s : systems) {
            world.Commit();
            s->OnUpdate(dt);
        }
        world.Commit();
        hub().DispatchEvents();
    }
    template <class E>
    void Send(const E& e = {}) {
        hub().SendEvent(e);
    }
    // Makes what was sent visible, as the end of a frame does.
    void Dispatch() { hub().DispatchEvents(); }
    Zelvo::Ecs::EventSystem::EventHub& hub() {
        return Zelvo::Ecs::EventSystem::EventHubWorldMapping::GetEventHub(world);
    }
    // An object in the fixture scene with one component of type C.
    template <class C>
    C& Object(const char* name, engine::GameObject* parent = nullptr) {
        return *scene->CreateGameObject(name, parent)->AddComponent<C>();
    }
    // Entities with T, as the next system would see them.
    template <class T>
    int Count() {
        world.Commit();
        return Zelvo::Ecs::QueryExtensions::GetLengthSlow(Zelvo::Ecs::Query<T>(world));
    }

    TempFolder dir;
    std::unique_ptr<engine::SettingsStore> store = std::make_unique<engine::SettingsStore>(dir.path / "s.db");
    engine::ecs::World world{"Game World"};
    std::unique_ptr<Zelvo::DataManager> dataManager = std::make_unique<Zelvo::DataManager>(world, *store);
    Setting setting;
    Zelvo::LevelDatabase levelDatabase;  // empty: the systems under test read no level records
    engine::SceneManager scenes{"content"};
    engine::Scene* scene = nullptr;
    std::vector<std::unique_ptr<engine::ecs::ISystem>> systems;
};
