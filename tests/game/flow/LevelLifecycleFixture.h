/*
 * Gives each test its own game: SetUp empties a data folder, resets the process-wide state, builds
 * the harness and loads the main scene, and TearDown undoes this in reverse. Tests advance the
 * game with Frames and read it through helpers that ask for the current world on each call,
 * because a level end replaces the world.
 */
#pragma once
// The real main scene (installer, camera, a canvas) run frame by frame over a small catalogue:
// level 1 has one stage, level 2 three; a top bar of the canvas is interface.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "framework/query/Query.h"
#include "game/data/DataManager.h"
#include "game/flow/LevelComponents.h"
#include "tests/support/GameHarness.h"

namespace test {

class LevelLifecycle : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep parallel runs from sharing a save.
        dataDir = std::filesystem::temp_directory_path() /
                  ("screw_flow_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        test_support::ResetGameProcess(dataDir);
        game = std::make_unique<test_support::GameHarness>(std::string(SCREW_SOURCE_DIR) +
                                                           "/tests/game/flow/content");
        scenes = game->scenes.get();
        input = &game->input;
        scenes->LoadScene("main");
    }
    void TearDown() override {
        // The game goes first, so nothing it still holds or writes on shutdown outlives the
        // folder.
        game.reset();
        std::filesystem::remove_all(dataDir);
    }

    void Frames(int n) { game->Frames(n); }
    engine::ecs::World& world() { return game->world(); }
    // Throws when no entity has T; with several, the last one visited wins. Take the reference
    // anew after a scene reload, since it points into the old world.
    template <class T>
    T& Singleton() {
        T* found = nullptr;
        Zelvo::Ecs::Query<T> q(world());
        q.ForEach([&](engine::ecs::Entity, T& value) { found = &value; });
        if (!found) throw std::logic_error("no singleton");
        return *found;
    }
    LevelState State() { return Singleton<LevelStateComponent>().levelState; }
    int SavedLevel() {
        Zelvo::DataManager data(world());
        return data.GameData.level;
    }
    std::vector<std::string> OpenScenes() {
        std::vector<std::string> names;
        for (size_t i = 0; i < scenes->sceneCount(); ++i) names.push_back(scenes->GetSceneAt(i)->name());
        return names;
    }
    template <class E>
    void Send(E e = {}) {
        Zelvo::Ecs::EventSystem::SendEvent(world(), e);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<test_support::GameHarness> game;
    // Borrowed from game, so both pointers are dead once it is reset.
    engine::SceneManager* scenes = nullptr;
    test_support::TapSource* input = nullptr;
};

}  // namespace test
