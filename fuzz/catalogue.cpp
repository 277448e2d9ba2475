// The level catalogue, then every lookup the game makes with it once it has been accepted.

#include "engine/scene/SceneManager.h"
#include "framework/levels/LevelDatabase.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Scene names go through the loader's own rule; every name it accepts "exists".
    auto sceneExists = [](const std::string& scene) {
        (void)engine::SceneManager::ContentFilePath("content", "scenes", scene);
        return true;
    };
    Zelvo::LevelDatabase db;
    try {
        db = Zelvo::LevelDatabase::FromText(fuzz::Text(data, size), "level_database.json", sceneExists);
    } catch (const Zelvo::CatalogueError&) {
        return 0;
    }
    // An accepted catalogue answers every level number the saved record can hold.
    for (int level : {1, 2, 3, 50, 999, 1'000'000, 2'147'483'647}) {
        const Zelvo::SceneLevel& entry = db.GetNormalLevel(level);
        (void)entry.levelScenes.at(0);  // every level has a first stage
        (void)db.HasBossLevel(level);
        (void)db.GetBossLevelIndexFromNormalLevel(level);
    }
    return 0;
}
