#pragma once
// A content folder of its own for the scene and prefab targets: the shipped prefabs (linked, so a
// fuzzed scene can name them) and one file the fuzzer writes, loaded through the game's own scene
// manager with every component the game registers.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/physics/Physics2D.h"
#include "engine/physics/RegisterComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/board/BoardPhysicsSettings.h"
#include "game/installer/GameComponents.h"

namespace fuzz {

class SceneFolder {
  public:
    SceneFolder() {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "screw_fuzz_XXXXXX").string();
        if (!mkdtemp(pattern.data())) __builtin_trap();
        root = pattern;
        fs::create_directories(root / "scenes");
        fs::create_directories(root / "prefabs");
        for (const auto& entry : fs::directory_iterator(fs::path(SCREW_SOURCE_DIR) / "content" / "prefabs"))
            fs::create_symlink(entry.path(), root / "prefabs" / entry.path().filename());
        RegisterGameComponents(registry);
        engine::physics::RegisterComponents(registry);
        physics.SetCollisionMatrix(BoardPhysicsSettings::Matrix());
    }
    ~SceneFolder() { std::filesystem::remove_all(root); }

    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(root / relative, std::ios::binary | std::ios::trunc) << text;
    }

    // Loads scenes/<name>.json in a fresh manager (no prefab kept from the last input) and unloads it.
    void Load(const std::string& name) {
        engine::SceneManager scenes(root.string(), &registry);
        try {
            scenes.LoadScene(name);
        } catch (const engine::SceneLoadError&) {
        }
        scenes.Clear();
    }

    std::filesystem::path root;
    engine::ComponentRegistry registry;
    engine::physics::Physics2D physics;
};

}  // namespace fuzz
