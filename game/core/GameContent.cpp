/*
 * Reads the three authored records from JSON and hands out references into a cache that lives as
 * long as the process. The key is the content root plus the three file names, so a repeated Load
 * with the same four strings opens no file.
 */
#include "game/core/GameContent.h"

#include <filesystem>
#include <map>
#include <tuple>

#include "engine/scene/SceneManager.h"

namespace {
using Key = std::tuple<std::string, std::string, std::string, std::string>;
std::map<Key, std::unique_ptr<GameContent>>& Cache() {
    static std::map<Key, std::unique_ptr<GameContent>> cache;
    return cache;
}
GameContent*& Last() {
    static GameContent* last = nullptr;
    return last;
}
}  // namespace

GameContent& GameContent::Load(const std::string& contentRoot, const std::string& levelDatabase,
                               const std::string& prefabHolder, const std::string& setting) {
    const Key key{contentRoot, levelDatabase, prefabHolder, setting};
    if (auto it = Cache().find(key); it != Cache().end()) return *(Last() = it->second.get());
    namespace fs = std::filesystem;
    const fs::path root(contentRoot);
    auto content = std::make_unique<GameContent>();
    // The scene loader's own name rule: a name it would refuse stops the start here.
    auto sceneExists = [&](const std::string& scene) {
        return fs::is_regular_file(engine::SceneManager::ContentFilePath(contentRoot, "scenes", scene));
    };
    content->levelDatabase =
        Zelvo::LevelDatabase::LoadFile((root / (levelDatabase + ".json")).string(), sceneExists);
    content->prefabHolder = Zelvo::PrefabHolder::Load(root / (prefabHolder + ".json"));
    content->setting = Setting::Load(root / (setting + ".json"));
    // Taken before the move: the pointer changes owner but the record keeps its address.
    GameContent& loaded = *content;
    // Reached only when all three reads succeeded; a throw above leaves the cache and Last() as
    // they were.
    Cache().emplace(key, std::move(content));
    return *(Last() = &loaded);
}

GameContent* GameContent::Loaded() {
    return Last();
}
void GameContent::Forget() {
    // Destroys the records, so references from earlier Loads dangle.
    Cache().clear();
    Last() = nullptr;
}
