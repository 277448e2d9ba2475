#pragma once
// A world with an event hub and a DataManager over a store in a fresh folder; systems are injected
// from it and run by hand, one frame at a time.

#include <memory>

#include <gtest/gtest.h>

#include "engine/ecs/World.h"
#include "engine/services/SettingsStore.h"
#include "framework/ecs/ZelvoInject.h"
#include "framework/events/EventHub.h"
#include "game/data/DataManager.h"
#include "tests/engine/services/TempFolder.h"

class ServicesFixture : public testing::Test {
  protected:
    ServicesFixture() { Zelvo::Ecs::EventSystem::EventHubWorldMapping::AddWorld(world); }
    ~ServicesFixture() override { Zelvo::Ecs::EventSystem::EventHubWorldMapping::RemoveWorld(world); }

    template <class S>
    void Inject(S& system) {
        system.World = &world;
        Zelvo::Ecs::WorldInjections injections{{typeid(Zelvo::DataManager), dataManager.get()}};
        Zelvo::Ecs::ZelvoInject::SystemInject(system, injections);
    }
    // One pass of a system as the frame loop runs it: commit, update, commit.
    template <class S>
    void Run(S& system, float dt) {
        world.Commit();
        system.OnUpdate(dt);
        world.Commit();
    }
    // A scene reload: the next scene's manager reads the stored record again.
    void NewScene() { dataManager = std::make_unique<Zelvo::DataManager>(world, *store); }
    Zelvo::Ecs::EventSystem::EventHub& hub() {
        return Zelvo::Ecs::EventSystem::EventHubWorldMapping::GetEventHub(world);
    }

    TempFolder dir;
    std::unique_ptr<engine::SettingsStore> store = std::make_unique<engine::SettingsStore>(dir.path / "s.db");
    engine::ecs::World world{"Services World"};
    std::unique_ptr<Zelvo::DataManager> dataManager = std::make_unique<Zelvo::DataManager>(world, *store);
};
