#pragma once
// A manager over a store in a fresh folder, on a world with an event hub.

#include <memory>

#include <gtest/gtest.h>

#include "engine/ecs/World.h"
#include "engine/services/SettingsStore.h"
#include "framework/events/EventHub.h"
#include "game/data/DataManager.h"
#include "tests/engine/services/TempFolder.h"

class DataManagerFixture : public testing::Test {
  protected:
    DataManagerFixture() : store(std::make_unique<engine::SettingsStore>(dir.path / "s.db")) {
        Zelvo::Ecs::EventSystem::EventHubWorldMapping::AddWorld(world);
    }
    ~DataManagerFixture() override { Zelvo::Ecs::EventSystem::EventHubWorldMapping::RemoveWorld(world); }

    // A new manager, as the next scene start makes one.
    Zelvo::DataManager Fresh() { return Zelvo::DataManager(world, *store); }
    std::optional<std::string> Stored() { return store->GetString("Save"); }
    Zelvo::Ecs::EventSystem::EventHub& hub() {
        return Zelvo::Ecs::EventSystem::EventHubWorldMapping::GetEventHub(world);
    }

    TempFolder dir;
    std::unique_ptr<engine::SettingsStore> store;
    engine::ecs::World world{"Data World"};
};
